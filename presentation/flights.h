#pragma once
// Moving pictures drawn outside a window's regular repaint: cards flying
// across the table, the ripple under a click, and the small looping strips.
// A flight blocks its caller until it is done; between frames it waits on the
// program's clock, which keeps the window painting and its timers firing but
// holds back clicks and keys.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <string_view>
#include <vector>

class QPainter;

namespace mt {

class CardPictures;

// Where a flight shows its frames: the window gives a picture of its client
// area as it is when the flight begins, and shows each composed frame.
class FlightSurface {
 public:
  virtual ~FlightSurface() = default;
  // Client-area picture, client pixel size.
  virtual QImage Snapshot() = 0;
  // Show `frame`; only `dirty` changed since the previous one. The same
  // picture is painted again for the next frame: keep a pointer to it or copy
  // the dirty part, since holding a QImage copy makes every later frame copy
  // the whole picture.
  virtual void ShowFrame(const QImage& frame, const QRect& dirty) = 0;
};

inline constexpr int kSlowestFlight = 1;
inline constexpr int kFastestFlight = 6;
inline constexpr int kDefaultFlightSpeed = 4;

// What is left on the window when a single card has landed.
enum class FlightEnd {
  kCardStays,     // drawn where it landed until the window repaints
  kCardVanishes,  // the last frame shows the place without it
};

// One card flying from `from` to `to` (top-left corners of the card cell,
// client pixels). `picture` is the card (face or back) already at cell size.
// speed 1-6 (clamped); the card stays drawn where it landed.
void FlyCard(FlightSurface& surface, QPoint from, QPoint to, const QImage& picture, int speed);
void FlyCard(FlightSurface& surface, QPoint from, QPoint to, const QImage& picture, int speed, FlightEnd end);

// Up to twelve cards flying together (captured cards leaving the table), each
// on its own line, one step each per frame. A null picture (an entry "##")
// takes no part.
// The window's snapshot should already show the table without them; they are
// not left drawn at the end.
void FlyCardGroup(FlightSurface& surface, const std::vector<QPoint>& from, QPoint to,
                  const std::vector<QImage>& pictures, int speed);
void FlyCardGroup(FlightSurface& surface, const std::vector<QPoint>& from, const std::vector<QPoint>& to,
                  const std::vector<QImage>& pictures, int speed);

// The click ripple "GTouch" of the skin library centred on `centre` (client
// pixels); nothing happens when the library is missing.
void PlayTouchRipple(FlightSurface& surface, QPoint centre);

// The places a card passes on its way, one pixel along the longer axis per
// step, the other coordinate rounded onto the straight line; the start is not
// included, the end is the last entry (none when they are equal).
std::vector<QPoint> FlightPath(QPoint from, QPoint to);

// The pause after one step at a speed, in milliseconds: 2 at speed 1, 1 at
// speed 2, 1 after every second step at 3, after every third at 4, none at 5
// and 6. The count of steps carries over from one flight to the next.
int NextStepPauseMs(int speed);

// One flying card: its picture and where it is on the window.
class TSprite {
 public:
  TSprite(QPoint topLeft, const QImage& picture);

  QRect Rect() const { return rect_; }
  // Moves it without drawing (a group redraws all its cards together).
  void SetTopLeft(QPoint topLeft);
  // Erases the card from `work` by copying its place back from `clean`,
  // draws it at `topLeft`, and returns the area that changed.
  QRect MoveTo(QPoint topLeft, QImage& work, const QImage& clean);
  // Erases the card from `work`; returns the area that changed.
  QRect Remove(QImage& work, const QImage& clean) const;
  void Draw(QImage& work) const;

 private:
  QImage picture_;
  QRect rect_;
};

// The picture a card code flies with at the current cell size: a card's face,
// "00" the current back, any other mark ("--", "##", "No") an empty outline.
QImage FlightPicture(const CardPictures& pictures, std::string_view code);

// One step of a looping 48 x 48 strip animation: `frame` advances (back to 1
// after `frameCount`), and that frame of `strip` is drawn over the part of
// `background` under (x, y), at (x, y) on the canvas.
void DrawStripFrame(QPainter& canvas, int x, int y, const QImage& strip, const QImage& background, int frameCount,
                    int& frame);

}  // namespace mt
