/*
 * Animates cards and ripples on a FlightSurface. Each animation takes a snapshot into two images:
 * `clean` stays as the window was, and `work` is where each frame is composed. Each frame restores
 * the previous area from `clean`, draws the pictures at their next places, and shows the union of
 * the old and new areas. Between frames it waits for NextStepPauseMs, whose shared `stepPhase`
 * carries the pause rhythm from one flight to the next.
 */
#include "presentation/flights.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "core/card.h"
#include "core/rnd.h"
#include "lang/apply_language.h"
#include "platform/clock.h"
#include "presentation/card_pictures.h"
#include "presentation/card_tables.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// Pixels added on every side of a group's bounding box when it is erased and shown.
constexpr int kGroupMargin = 10;
constexpr int kTouchSize = 100;
// Wait after each ripple frame.
constexpr int kTouchFrameMs = 12;
// Side of one square strip frame; the frames lie side by side in the strip.
constexpr int kStripSize = 48;

// Where the pauses of speeds 3 and 4 stand in their cycle; kept across
// flights so that many short flights pause as often as one long one.
int stepPhase = 0;

// Out-of-range speeds are clamped: 0 becomes 1, 9 becomes 6.
int ClampSpeed(int speed) { return std::clamp(speed, kSlowestFlight, kFastestFlight); }

// Waits between two frames. Even without a pause the window gets its turn to
// paint the frame just shown.
void WaitAfterFrame(int milliseconds) { ProgramClock().Wait(milliseconds); }

// The window as it was when the flight began, and the frame being composed;
// both live for one flight.
struct FlightBuffers {
  QImage clean;
  QImage work;
};

FlightBuffers TakeSnapshot(FlightSurface& surface) {
  FlightBuffers buffers;
  buffers.clean = surface.Snapshot();
  // Indexed and one-bit pictures cannot be painted on.
  if (buffers.clean.format() < QImage::Format_RGB32) {
    buffers.clean = buffers.clean.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // A deep copy, so drawing on `work` never alters `clean`, which is needed to erase cards.
  buffers.work = buffers.clean.copy();
  return buffers;
}

void RestoreArea(QImage& work, const QImage& clean, const QRect& area) {
  QPainter painter(&work);
  // Source mode copies `clean` pixels as they are, including transparent ones, instead of blending
  // them over the card being erased.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(area.topLeft(), clean, area);
}

void ShowArea(FlightSurface& surface, const QImage& work, const QRect& area) {
  // The area may reach past the window (group margin, a ripple near an edge), so it is clipped to
  // the image.
  surface.ShowFrame(work, area.intersected(work.rect()));
}

bool SkipsStep(int speed, std::size_t step, std::size_t steps) {
  // At the fastest speed the card leaves without showing its first step,
  // unless that step already lands it.
  return speed == kFastestFlight && step == 0 && steps > 1;
}

struct GroupCard {
  TSprite sprite;
  std::vector<QPoint> path;
};

// Union of all card rectangles; an empty group gives just the margin around an empty rect.
QRect GroupArea(const std::vector<GroupCard>& cards) {
  QRect area;
  for (const GroupCard& card : cards) area |= card.sprite.Rect();
  return area.adjusted(-kGroupMargin, -kGroupMargin, kGroupMargin, kGroupMargin);
}

void DrawOutline(QPainter& painter, const CardCell& cell, double scale) {
  painter.setPen(Qt::black);
  // The small cell is always 71 x 96, so its outline uses fixed lines with 2-pixel cut corners.
  if (cell.mode == 1) {
    painter.drawLine(2, 0, 68, 0);
    painter.drawLine(2, 95, 68, 95);
    painter.drawLine(0, 2, 0, 93);
    painter.drawLine(70, 2, 70, 93);
    return;
  }
  // The corner radius grows with the scale: at 1.7 it is Rnd(13.6).
  const double corner = Rnd(8 * scale);
  painter.setRenderHint(QPainter::Antialiasing);
  // The 0.5 offset puts the one-pixel pen on pixel centres so the antialiased edge stays sharp.
  painter.drawRoundedRect(QRectF(0.5, 0.5, cell.width - 1, cell.height - 1), corner, corner);
}

}  // namespace

// The axis with the larger distance advances one pixel per step; the other coordinate is taken
// from the line. From (0,0) to (3,1): x runs 1, 2, 3 with y = Rnd(1/3), Rnd(2/3), Rnd(1), giving
// three entries.
std::vector<QPoint> FlightPath(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  std::vector<QPoint> path;
  // One entry per pixel of the longer distance.
  path.reserve(std::max(std::abs(dx), std::abs(dy)));
  QPoint at = from;
  while (at != to) {
    // Equal distances step along x, which gives a true diagonal.
    if (std::abs(dx) >= std::abs(dy)) {
      at.rx() += dx > 0 ? 1 : -1;
      at.setY(Rnd(static_cast<double>(dy) * (at.x() - from.x()) / dx + from.y()));
    } else {
      at.ry() += dy > 0 ? 1 : -1;
      at.setX(Rnd(static_cast<double>(dx) * (at.y() - from.y()) / dy + from.x()));
    }
    path.push_back(at);
  }
  return path;
}

// At speed 4 the period is 3: the phase goes 1, 2, 0, so every third call pauses 1 ms. Speeds 3
// and 4 share the phase, so switching between them continues the count modulo the new period.
int NextStepPauseMs(int speed) {
  switch (ClampSpeed(speed)) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
    case 4: {
      const int period = ClampSpeed(speed) == 3 ? 2 : 3;
      stepPhase = (stepPhase + 1) % period;
      return stepPhase == 0 ? 1 : 0;
    }
    default:
      return 0;
  }
}

TSprite::TSprite(QPoint topLeft, const QImage& picture) : picture_(picture), rect_(topLeft, picture.size()) {}

void TSprite::SetTopLeft(QPoint topLeft) { rect_.moveTopLeft(topLeft); }

// Returns old | new so that one ShowFrame covers both the erased place and the newly drawn one.
QRect TSprite::MoveTo(QPoint topLeft, QImage& work, const QImage& clean) {
  const QRect old = rect_;
  RestoreArea(work, clean, old);
  SetTopLeft(topLeft);
  Draw(work);
  return old | rect_;
}

QRect TSprite::Remove(QImage& work, const QImage& clean) const {
  RestoreArea(work, clean, rect_);
  return rect_;
}

void TSprite::Draw(QImage& work) const {
  QPainter painter(&work);
  painter.drawImage(rect_.topLeft(), picture_);
}

void FlyCard(FlightSurface& surface, QPoint from, QPoint to, const QImage& picture, int speed) {
  FlyCard(surface, from, to, picture, speed, FlightEnd::kCardStays);
}

void FlyCard(FlightSurface& surface, QPoint from, QPoint to, const QImage& picture, int speed, FlightEnd end) {
  // The speed is clamped before SkipsStep compares it with kFastestFlight, so a speed of 9 skips
  // like 6.
  speed = ClampSpeed(speed);
  FlightBuffers buffers = TakeSnapshot(surface);
  TSprite sprite(from, picture);
  // The card is shown at its start before the first step, even when the path is empty.
  sprite.Draw(buffers.work);
  ShowArea(surface, buffers.work, sprite.Rect());
  const std::vector<QPoint> path = FlightPath(from, to);
  for (std::size_t step = 0; step < path.size(); ++step) {
    if (!SkipsStep(speed, step, path.size())) {
      ShowArea(surface, buffers.work, sprite.MoveTo(path[step], buffers.work, buffers.clean));
    }
    // A skipped step still waits, so every step keeps its pacing.
    WaitAfterFrame(NextStepPauseMs(speed));
  }
  // With kCardStays the card remains drawn in `work` and on the surface.
  if (end == FlightEnd::kCardVanishes) ShowArea(surface, buffers.work, sprite.Remove(buffers.work, buffers.clean));
}

void FlyCardGroup(FlightSurface& surface, const std::vector<QPoint>& from, QPoint to,
                  const std::vector<QImage>& pictures, int speed) {
  // One target becomes a target for every card.
  FlyCardGroup(surface, from, std::vector<QPoint>(from.size(), to), pictures, speed);
}

void FlyCardGroup(FlightSurface& surface, const std::vector<QPoint>& from, const std::vector<QPoint>& to,
                  const std::vector<QImage>& pictures, int speed) {
  speed = ClampSpeed(speed);
  std::vector<GroupCard> cards;
  std::size_t steps = 0;
  // Only the first entries common to all three lists fly; extra entries are ignored.
  const std::size_t entries = std::min({from.size(), to.size(), pictures.size()});
  for (std::size_t i = 0; i < entries; ++i) {
    if (pictures[i].isNull()) continue;
    cards.push_back({TSprite(from[i], pictures[i]), FlightPath(from[i], to[i])});
    // The flight lasts as long as the longest path; shorter ones hold at their last point.
    steps = std::max(steps, cards.back().path.size());
  }
  // When nothing moves, no snapshot is taken and nothing is shown.
  if (steps == 0) return;
  FlightBuffers buffers = TakeSnapshot(surface);
  QRect area = GroupArea(cards);
  for (std::size_t step = 0; step < steps; ++step) {
    // The whole previous group area is restored at once because cards may overlap; redrawing them
    // in order lets later cards cover earlier ones.
    RestoreArea(buffers.work, buffers.clean, area);
    for (GroupCard& card : cards) {
      // A card whose path is empty (start equals target) stays where it began.
      if (!card.path.empty()) card.sprite.SetTopLeft(card.path[std::min(step, card.path.size() - 1)]);
      card.sprite.Draw(buffers.work);
    }
    const QRect next = GroupArea(cards);
    // area | next covers both where the cards were and where they are now.
    if (!SkipsStep(speed, step, steps)) ShowArea(surface, buffers.work, area | next);
    area = next;
    WaitAfterFrame(NextStepPauseMs(speed));
  }
  // After the last step the cards are erased, so none is left on the window.
  RestoreArea(buffers.work, buffers.clean, area);
  ShowArea(surface, buffers.work, area);
}

void PlayTouchRipple(FlightSurface& surface, QPoint centre) {
  QImage strip;
  // Without the library the function returns before any snapshot, so the surface is never touched.
  if (!LoadLibraryImage("GTouch", QText(kSkinLibrary), strip)) return;
  FlightBuffers buffers = TakeSnapshot(surface);
  const QRect area(centre - QPoint(kTouchSize / 2, kTouchSize / 2), QSize(kTouchSize, kTouchSize));
  // Strip frames are counted by whole widths: a 1050-pixel strip gives 10 frames, and the last 50
  // pixels are unused.
  const int frames = strip.width() / kTouchSize;
  for (int frame = 0; frame < frames; ++frame) {
    // Each ripple frame is drawn over the clean background, so its transparent parts never keep
    // the previous frame.
    RestoreArea(buffers.work, buffers.clean, area);
    {
      // The painter lives in its own scope so it has finished on `work` before the frame is shown.
      QPainter painter(&buffers.work);
      painter.drawImage(area.topLeft(), strip, QRect(frame * kTouchSize, 0, kTouchSize, kTouchSize));
    }
    ShowArea(surface, buffers.work, area);
    WaitAfterFrame(kTouchFrameMs);
  }
  // The final restore removes the ripple from the window.
  RestoreArea(buffers.work, buffers.clean, area);
  ShowArea(surface, buffers.work, area);
}

QImage FlightPicture(const CardPictures& pictures, std::string_view code) {
  const CardCell& cell = pictures.Cell();
  QImage picture(cell.width, cell.height, QImage::Format_ARGB32_Premultiplied);
  // A transparent fill lets the rounded corners of faces, backs and outlines show what lies under
  // the card.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const Card card = CardFromCode(code);
  // "00" is tested first and always gives the back.
  if (code == "00") {
    pictures.DrawBack(painter, 0, 0);
  } else if (!card.IsEmpty()) {
    pictures.DrawCard(painter, 0, 0, card);
  } else {
    // Codes that give no card (such as "--", "##", "No") get just the outline.
    DrawOutline(painter, cell, pictures.Scale());
  }
  return picture;
}

void DrawStripFrame(QPainter& canvas, int x, int y, const QImage& strip, const QImage& background, int frameCount,
                    int& frame) {
  // Frames are counted from 1: with frameCount 4 the values run 0→1, 1→2, 3→4, 4→1.
  frame = frame < 1 || frame >= frameCount ? 1 : frame + 1;
  QImage picture(kStripSize, kStripSize, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    // Shifting the background by (-x, -y) puts the part under (x, y) into the picture; shifting
    // the strip by whole frames selects the frame.
    painter.drawImage(-x, -y, background);
    painter.drawImage(-(frame - 1) * kStripSize, 0, strip);
  }
  // Composed off the canvas, so wherever the background is opaque it covers the previous frame
  // instead of the new frame being blended over it.
  canvas.drawImage(x, y, picture);
}

}  // namespace mt
