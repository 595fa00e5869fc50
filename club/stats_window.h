#pragma once
// The statistics window "Statistics": the club's anonymous counters of this
// game and the player's like.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "club/club_session.h"
#include "club/results_requests.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class TZorCardsButton;
struct ClubLook;

inline constexpr QSize kStatsWindowSize(560, 470);

class TFStat : public QDialog {
 public:
  // `script`: the statistics script. `likeSent`: the player has liked the
  // game before; `liked` is called once the club took his like (the caller
  // keeps that in the settings, with the passport, whose nick a like may
  // have set).
  TFStat(ClubPoster& poster, std::string script, const ClubSession& session, WorldTopTen& passport, bool likeSent,
         const DesignOptions& design, std::function<void()> liked, QWidget* parent = nullptr);
  ~TFStat() override;

  const std::optional<TZorStat>& Stats() const { return stats_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relabel();
  void Like();
  // The nick of the like: the passport's, asked for while it is
  // "Incognito". Nothing when the player cancelled.
  std::optional<std::string> LikeNick();

  ClubPoster& poster_;
  std::string script_;
  const ClubSession& session_;
  WorldTopTen& passport_;
  std::function<void()> liked_;
  std::optional<TZorStat> stats_;
  std::unique_ptr<ClubLook> look_;
  QLabel* note_;
  TZorCardsButton* like_;   // `Button1`
  TZorCardsButton* close_;  // `Button2`
};

}  // namespace mt
