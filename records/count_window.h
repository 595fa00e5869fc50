#pragma once
// The count window "Player:  <name>": the seven texts of the player's
// standing in the game on the table; and the deal counter's balloon.

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/club_list.h"
#include "settings/options.h"

class QLabel;

namespace mt {

class TZorCardsButton;

// The deal counter's balloon in the current language: the title "Current
// game" and its lines, each label followed by a blank and the value.
struct DealBalloonText {
  QString title;
  QString text;
  bool operator==(const DealBalloonText&) const = default;
};
DealBalloonText DealBalloonTexts(CountGame game, const GameStanding& standing);

// "Player:  " and the name without its filling blanks; `playerName` is code
// page 1251.
QString CountCaption(std::string_view playerName);

class TFormCount : public QDialog {
 public:
  // `game`: the kind of game on the table, whose emblems stand beside the
  // counting abacus; in the dark design they are its neon ones. The
  // animations move when `animate` (the GIF animation option) is on and
  // stand on their first frames when it is off.
  TFormCount(std::string_view playerName, const TCount& count, CountGame game, const DesignOptions& design,
             bool animate, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relabel();

  std::string playerName_;
  QLabel* title_;
  // `Label1a`..`Label7a` and `Label1b`..`Label7b`, top to bottom.
  std::array<QLabel*, 7> names_;
  std::array<QLabel*, 7> values_;
  QLabel* abacus_;                 // "ImageCount"
  std::array<QLabel*, 2> clubs_;   // "ImageClub1", "ImageClub2": the emblems of the kind of game
  QLabel* account_;                // "ImageAccount", with its lamp "ImageLamp"
  TZorCardsButton* ok_;
};

}  // namespace mt
