/*
 * Checks the pictures the music buttons draw and the balloon that names the playing track.
 * MusicButtonPicture is given a plain square ground from Ground and a look from Look, and the
 * tests compare whole images or single pixels across looks: pressing shifts the drawing one pixel,
 * only the volume button writes a number, and only the play button follows playing. DifferingRows
 * finds the band of rows where two pictures differ, which locates the volume number. The last test
 * connects ShowTrackBalloons to a PictureControl and drives it with enter and leave events.
 */
#include "app/music_buttons.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QCoreApplication>
#include <QPointer>

#include "app/picture_control.h"
#include "util/balloon_hint.h"

namespace mt {
namespace {

QImage Ground(const QColor& colour) {
  // The ground is one colour, so any pixel of another colour was drawn by the button.
  QImage ground(kMusicButtonSize, kMusicButtonSize, QImage::Format_RGB32);
  ground.fill(colour);
  return ground;
}

// The font is fixed here, so the tests vary only pressed, playing and volume.
MusicButtonLook Look(bool pressed, bool playing, int volume) { return {pressed, playing, volume, "Comic Sans MS"}; }

// The rows in which two pictures differ; empty when they are the same.
std::pair<int, int> DifferingRows(const QImage& a, const QImage& b) {
  // Both stay at -1 when no pixel differs. Every pixel of a is read from b too, so b must be at
  // least as large as a.
  int first = -1, last = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        if (first < 0) first = y;
        // last is updated on each differing row, so it ends at the lowest one.
        last = y;
      }
  return {first, last};
}

TEST(MusicButtons, PressingShiftsThePictureOnePixelRightAndDown) {
  const QImage ground = Ground(QColor(20, 90, 50));
  for (const MusicButton which : {MusicButton::Play, MusicButton::Next, MusicButton::Volume}) {
    const QImage up = MusicButtonPicture(which, Look(false, false, 35), ground);
    const QImage down = MusicButtonPicture(which, Look(true, false, 35), ground);
    ASSERT_EQ(up.size(), QSize(kMusicButtonSize, kMusicButtonSize));
    ASSERT_NE(up, down);
    // Every pixel of the raised picture except the last row and column appears in the pressed
    // picture one to the right and one down; for example, up at (0, 0) is down at (1, 1).
    for (int y = 0; y + 1 < kMusicButtonSize; ++y)
      for (int x = 0; x + 1 < kMusicButtonSize; ++x)
        ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << static_cast<int>(which) << " at " << x << "," << y;
    // The row and column uncovered by the shift show the ground.
    for (int i = 0; i < kMusicButtonSize; ++i) {
      EXPECT_EQ(down.pixel(0, i), ground.pixel(0, i));
      EXPECT_EQ(down.pixel(i, 0), ground.pixel(i, 0));
    }
  }
}

TEST(MusicButtons, TheGroundShowsAroundTheRoundButton) {
  for (const QColor& colour : {QColor(200, 30, 30), QColor(30, 30, 200)}) {
    const QImage button = MusicButtonPicture(MusicButton::Next, Look(false, false, 50), Ground(colour));
    // (0, 0) and (60, 60) lie outside the round face and show the ground, while (30, 30) lies on
    // the face.
    EXPECT_EQ(button.pixelColor(0, 0), colour);
    EXPECT_EQ(button.pixelColor(60, 60), colour);
    EXPECT_NE(button.pixelColor(30, 30), colour);
  }
}

TEST(MusicButtons, VolumeIsWrittenInItsBand) {
  const QImage ground = Ground(Qt::black);
  struct Case {
    bool pressed;
    int top;
  };
  // Unpressed, the number starts no higher than row 23; pressed, it starts one row lower at 24,
  // following the one-pixel shift. Volumes 5 and 100 differ only in their number, so DifferingRows
  // finds its rows.
  for (const Case& c : {Case{false, 23}, Case{true, 24}}) {
    const QImage five = MusicButtonPicture(MusicButton::Volume, Look(c.pressed, false, 5), ground);
    const QImage hundred = MusicButtonPicture(MusicButton::Volume, Look(c.pressed, false, 100), ground);
    const auto [first, last] = DifferingRows(five, hundred);
    ASSERT_GE(first, c.top) << "the number starts at its row";
    EXPECT_LE(last, c.top + 17) << "and is 14 pixels high";
    // The number is yellow.
    bool yellow = false;
    for (int y = first; y <= last; ++y)
      for (int x = 0; x < kMusicButtonSize; ++x) {
        const QColor p = hundred.pixelColor(x, y);
        // A pixel counts as yellow when red and green are above 200 and blue is under 80; one such
        // pixel in the band is enough.
        yellow |= p.red() > 200 && p.green() > 200 && p.blue() < 80;
      }
    EXPECT_TRUE(yellow);
  }
  // The other buttons carry no number.
  for (const MusicButton which : {MusicButton::Play, MusicButton::Next})
    EXPECT_EQ(MusicButtonPicture(which, Look(false, false, 5), ground),
              MusicButtonPicture(which, Look(false, false, 100), ground));
}

TEST(MusicButtons, OnlyThePlayButtonFollowsPlaying) {
  const QImage ground = Ground(Qt::black);
  struct Case {
    MusicButton which;
    bool changes;
  };
  // Each button is drawn stopped and playing with everything else the same; only the play button's
  // two pictures differ.
  for (const Case& c : {Case{MusicButton::Play, true}, Case{MusicButton::Next, false}, Case{MusicButton::Volume, false}})
    EXPECT_EQ(MusicButtonPicture(c.which, Look(false, false, 50), ground) !=
                  MusicButtonPicture(c.which, Look(false, true, 50), ground),
              c.changes)
        << static_cast<int>(c.which);
  // Pause and play are different pictures, and neither is the next button's.
  const QImage play = MusicButtonPicture(MusicButton::Play, Look(false, false, 50), ground);
  const QImage pause = MusicButtonPicture(MusicButton::Play, Look(false, true, 50), ground);
  const QImage next = MusicButtonPicture(MusicButton::Next, Look(false, false, 50), ground);
  EXPECT_NE(play, next);
  EXPECT_NE(pause, next);
}

TEST(MusicButtons, TheTrackBalloonShowsOnEnterAndClosesOnLeave) {
  QWidget window;
  window.resize(300, 200);
  auto* play = new PictureControl(&window, "MusicButton1");
  play->setGeometry(10, 130, kMusicButtonSize, kMusicButtonSize);
  window.show();
  // The lambda captures track by reference, so resetting it below changes what the next enter
  // event finds.
  std::optional<Track> track = Track{"http://x/a.mp3", "Band Two", "Song Three"};
  ShowTrackBalloons(*play, [&] { return track; });

  // The enter event sits at (5, 5) inside the button, with window and global positions to match.
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 135), play->mapToGlobal(QPointF(5, 5)));
  QCoreApplication::sendEvent(play, &enter);
  // The QPointer turns null if the balloon is deleted, so the checks below never read a deleted
  // widget.
  QPointer<QWidget> balloon = CurrentBalloonHint();
  ASSERT_FALSE(balloon.isNull());
  EXPECT_EQ(balloon->accessibleName(), "Band Two");
  EXPECT_EQ(balloon->accessibleDescription(), "Song Three");

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(play, &leave);
  EXPECT_EQ(CurrentBalloonHint(), nullptr);

  track.reset();
  // The same enter event is sent again after the track is reset.
  QCoreApplication::sendEvent(play, &enter);
  EXPECT_EQ(CurrentBalloonHint(), nullptr) << "no playlist, no balloon";
}

}  // namespace
}  // namespace mt
