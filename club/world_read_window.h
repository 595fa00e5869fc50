#pragma once
// The "World Top Ten" window: seven tables chosen by seven buttons, the
// club's rating and score tables, the tournament's top ten and the two
// local top tens. Each choice reads its table anew, waiting for the club.

#include <QDialog>
#include <array>
#include <memory>
#include <string>

#include "club/club_session.h"
#include "club/world_tables.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class PagePicture;
class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kWorldReadWindowSize(800, 600);

class TFormServerRead : public QDialog {
 public:
  // `script`: the records script; `programFolder` (ending in '/') holds the
  // player list files. The passport of `options` may be edited here.
  TFormServerRead(ClubPoster& poster, std::string script, const ClubSession& session, Options& options,
                  std::string programFolder, WorldTable opening, QWidget* parent = nullptr);
  ~TFormServerRead() override;

  // The table shown last, for the next opening.
  WorldTable Table() const { return table_; }
  // What the table shows, as last read.
  const WorldTableView& View() const { return view_; }

  void ChooseTable(WorldTable table);
  void ChooseKind(TournamentKind kind);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void ReadTable();
  void MarkChoice();
  void PaintTable();
  void EditPassport();

  ClubPoster& poster_;
  std::string script_;
  const ClubSession& session_;
  Options& options_;
  std::string programFolder_;
  WorldTable table_;
  TournamentKind kind_ = TournamentKind::Score;
  WorldTableView view_;
  std::unique_ptr<ClubLook> look_;
  std::array<TZorCardsButton*, kWorldTables> tableButtons_{};  // `ButtonTable1`-`ButtonTable7`
  std::array<TZorCardsButton*, 3> kindButtons_{};              // `ButtonKindS`, `ButtonKindR`, `ButtonKindK`
  QLabel* star_;              // `ImageStar`, beside the chosen table's button
  PagePicture* picture_;      // `Image1`
  TZorCardsButton* passport_;  // `Button2`
  TZorCardsButton* close_;     // `Button1`
};

}  // namespace mt
