#pragma once
// The program's own red mouse cursors, animated where they have frames, and
// the platform's standard ones shown when the player turns them off.

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <vector>

#include "platform/clock.h"

class QWidget;

namespace mt {

enum class CursorKind { kArrow, kHand, kWait, kEdit };

// The cursor of a kind: with `ownCursor` the program's own (the still picture
// of an animated one), else the platform's; the platform's too should the
// picture be missing.
QCursor ProgramCursor(CursorKind kind, bool ownCursor = true);

struct CursorFrame {
  QCursor cursor;
  int milliseconds = 0;  // how long it stays; 0 for a still cursor
};

// The frames of the program's own cursor of a kind in the order they play; a
// still cursor has one. Empty when its pictures are missing.
std::vector<CursorFrame> OwnCursorFrames(CursorKind kind);

// The hot spot a cursor picture carries in its text "HotSpot" ("x,y"); the
// centre when it is missing, malformed or outside the picture.
QPoint CursorHotSpot(const QImage& picture);

// Shows a kind of cursor on a widget and plays the frames of an animated one.
class AnimatedCursor : public QObject {
 public:
  // Becomes a child of the widget and lives as long as it.
  explicit AnimatedCursor(QWidget* widget);

  // Shows a kind of cursor; the one already showing goes on as it is.
  void Show(CursorKind kind, bool ownCursor);
  // The frame on the widget now (0 for a still cursor), and how many there are.
  int Frame() const { return static_cast<int>(frame_); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }

 private:
  void Advance();
  void ShowFrame();

  QWidget* widget_;
  bool shown_ = false;
  CursorKind kind_ = CursorKind::kArrow;
  bool ownCursor_ = false;
  std::vector<CursorFrame> frames_;
  std::size_t frame_ = 0;
  ClockTimer timer_;
};

}  // namespace mt
