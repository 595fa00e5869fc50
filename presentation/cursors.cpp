/*
 * Supplies the program's mouse cursors, either the platform's shapes or pictures loaded from the
 * resource library. A picture's text keys give its hot spot and frame duration. AnimatedCursor
 * loads all frames of a kind and steps through them on a timer, each frame lasting its own time.
 * It restarts only when the kind or the own-cursor choice changes.
 */
#include "presentation/cursors.h"

#include <QPixmap>
#include <QWidget>
#include <array>

#include "presentation/resource_library.h"

namespace mt {
namespace {

// A frame whose picture does not say how long it stays.
constexpr int kDefaultFrameMs = 100;
// Animated cursors number their frames from 01; more than this is never made.
constexpr int kMaxFrames = 99;

struct CursorInfo {
  const char* resource;
  Qt::CursorShape platform;
  bool animated;
};

// Indexed by CursorKind, so the rows must follow that enum's order.
const CursorInfo& Info(CursorKind kind) {
  static const std::array<CursorInfo, 4> table = {{
      {"CURARROW", Qt::ArrowCursor, false},
      {"CURHAND", Qt::PointingHandCursor, true},
      {"CURWAIT", Qt::WaitCursor, true},
      {"CUREDIT", Qt::IBeamCursor, true},
  }};
  // Only the arrow is a single still picture.
  return table[static_cast<std::size_t>(kind)];
}

QCursor CursorFromPicture(const QImage& picture) {
  const QPoint hotSpot = CursorHotSpot(picture);
  return QCursor(QPixmap::fromImage(picture), hotSpot.x(), hotSpot.y());
}

int FrameMs(const QImage& picture) {
  bool ok = false;
  const int ms = picture.text("FrameMs").toInt(&ok);
  // A missing, unreadable, zero or negative duration falls back to 100 ms.
  return ok && ms > 0 ? ms : kDefaultFrameMs;
}

}  // namespace

QPoint CursorHotSpot(const QImage& picture) {
  // The hot spot is stored as "x,y" text in the picture.
  const QStringList parts = picture.text("HotSpot").split(',');
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  if (parts.size() != 2) return centre;
  bool okX = false, okY = false;
  const QPoint spot(parts[0].trimmed().toInt(&okX), parts[1].trimmed().toInt(&okY));
  // A malformed spot, or one outside the picture, gives the centre instead: (16, 16) for a 32 by
  // 32 picture.
  return okX && okY && picture.rect().contains(spot) ? spot : centre;
}

QCursor ProgramCursor(CursorKind kind, bool ownCursor) {
  const CursorInfo& info = Info(kind);
  QImage picture;
  // Falls back to the platform shape when own cursors are off or the picture fails to load.
  if (!ownCursor || !LoadLibraryImage(info.resource, "", picture)) return QCursor(info.platform);
  return CursorFromPicture(picture);
}

std::vector<CursorFrame> OwnCursorFrames(CursorKind kind) {
  const CursorInfo& info = Info(kind);
  std::vector<CursorFrame> frames;
  QImage picture;
  if (!info.animated) {
    // A still cursor yields one frame with duration 0, or no frames if it is missing.
    if (LoadLibraryImage(info.resource, "", picture)) frames.push_back({CursorFromPicture(picture), 0});
    return frames;
  }
  for (int number = 1; number <= kMaxFrames; ++number) {
    // Frame names are the resource plus two digits, e.g. "CURHAND01", and loading stops at the
    // first missing number.
    const QString name = QString("%1%2").arg(info.resource).arg(number, 2, 10, QChar('0'));
    if (!LoadLibraryImage(name, "", picture)) break;
    frames.push_back({CursorFromPicture(picture), FrameMs(picture)});
  }
  return frames;
}

AnimatedCursor::AnimatedCursor(QWidget* widget)
    : QObject(widget), widget_(widget), timer_([this] { Advance(); }, true) {}

void AnimatedCursor::Show(CursorKind kind, bool ownCursor) {
  // Shown again as the mouse moves on, an animation runs on undisturbed.
  if (shown_ && kind == kind_ && ownCursor == ownCursor_) return;
  shown_ = true;
  kind_ = kind;
  ownCursor_ = ownCursor;
  // Stopped before frames_ is replaced, so a pending tick never steps through a stale list.
  timer_.Stop();
  frames_ = ownCursor ? OwnCursorFrames(kind) : std::vector<CursorFrame>();
  frame_ = 0;
  if (frames_.empty()) {
    widget_->setCursor(ProgramCursor(kind, false));
    return;
  }
  ShowFrame();
}

void AnimatedCursor::Advance() {
  // Wraps back to the first frame after the last.
  frame_ = (frame_ + 1) % frames_.size();
  ShowFrame();
}

void AnimatedCursor::ShowFrame() {
  const CursorFrame& frame = frames_[frame_];
  widget_->setCursor(frame.cursor);
  // Each frame re-arms the timer with its own duration; a single frame needs no timer.
  if (frames_.size() > 1) timer_.Start(frame.milliseconds);
}

}  // namespace mt
