#pragma once
// The tournament's top ten "Tournament Top Ten": the ten best members by
// score, rating or games, and the member's own place among them.

#include <QDialog>
#include <array>
#include <memory>

#include "club/tour_top_ten.h"
#include "settings/options.h"

namespace mt {

class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kTourTopTenSize(600, 450);

class TFormTourTop10 : public QDialog {
 public:
  // `own`: the member, whose value of the chosen kind is placed.
  TFormTourTop10(ClubPoster& poster, TZorClient own, const DesignOptions& design, QWidget* parent = nullptr);
  ~TFormTourTop10() override;

  void ChooseKind(TournamentKind kind);
  TournamentKind Kind() const { return kind_; }
  // What the window shows, as last read.
  const TourTopView& View() const { return view_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();

  ClubPoster& poster_;
  TZorClient own_;
  bool dark_;
  TournamentKind kind_ = TournamentKind::Score;
  TourTopView view_;
  std::unique_ptr<ClubLook> look_;
  std::array<TZorCardsButton*, 3> kinds_{};  // `ButtonKindS`, `ButtonKindR`, `ButtonKindK`
  TZorCardsButton* ok_;                      // `Button1`
};

}  // namespace mt
