#pragma once
// The end-of-game window "The completion of game": how a completed cycle
// ranked, with a celebration, a medal and the Zors a club game earned.

#include <QDialog>
#include <QImage>

#include "records/end_game_show.h"
#include "settings/options.h"

class QLabel;
class QMovie;

namespace mt {

class TZorCardsButton;

class TFormEndGame : public QDialog {
 public:
  // `animate`: the GIF animation option; without it the animation stands on
  // its still frame. `soundOn`: the sound option, for the sound of the
  // result played when the window first shows.
  TFormEndGame(const EndGameResult& result, const DesignOptions& design, bool animate, bool soundOn,
               QWidget* parent = nullptr);

  // What the window shows, in the language it was last labelled in.
  const EndGameShow& Show() const { return show_; }
  // The picture with the lines, as last painted.
  QImage Picture() const { return picture_; }

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Relabel();
  void PaintPicture();
  void PlaceReward();

  EndGameResult result_;
  DesignOptions design_;
  bool soundOn_;
  bool soundPlayed_ = false;
  EndGameShow show_;
  QImage picture_;
  QLabel* image_;       // "Image1"
  QLabel* animation_;   // "RxGIFAn1"
  QLabel* club_;        // "ImageClub"
  QLabel* medal_;       // "ImageMedal"
  QLabel* zors_;        // "ImageZors"
  QLabel* amount_;      // "LabelAmount"
  QLabel* zorsMark_;    // "ImageZorsT"
  QLabel* account_;     // "ImageAccount"
  TZorCardsButton* ok_;
};

}  // namespace mt
