#pragma once
// Painting the table's pictures: each element is a picture of its own size
// that starts from the table background under it and is repainted only when
// its content changes.

#include <QFont>
#include <QImage>
#include <QString>

#include "core/deal_state.h"
#include "presentation/card_pictures.h"
#include "presentation/table_layout.h"

class QPainter;

namespace mt {

struct TableScene {
  const QImage* background = nullptr;  // the table background at client size (may be null)
  const CardPictures* pictures = nullptr;
  DisplayScale scale;
  FontRoles fonts;
  bool smallWindow = true;
};

// The face of a font role at `size` pixels (already scaled) times the role's
// percentage.
QFont RoleFont(const TableScene& scene, const QString& role, int size, bool bold = false);

// A program picture by name (from the compiled-in resources), loaded once.
const QImage& ProgramPicture(const QString& name);

// A fresh picture of `rect`'s size holding the background under it.
QImage BackgroundUnder(const TableScene& scene, const QRect& rect);

void PaintTable(QImage& table, const TableScene& scene, const SlotCells& cells, const DealState& deal);
void PaintHand(QImage& hand, const TableScene& scene, const QRect& rect, const DealState& deal, int seat,
               bool faceUp);
void PaintSeatPanel(QImage& panel, const TableScene& scene, const QRect& rect, const DealState& deal, int seat);
void PaintDealCounter(QImage& counter, const TableScene& scene, const QRect& rect, const QString& gameWord,
                      int dealsThisGame);
enum class PlateColour { Blue, Green, Red, Yellow, Violet };
// An empty text leaves the plate blank.
// The text height of a name plate: 18 scaled, 16 when the name is wider than
// 150 scaled pixels at 18, 14 when still too wide; the name is never cut.
int NamePlateTextSize(const QString& text, const TableScene& scene);
void PaintNamePlate(QImage& plate, const TableScene& scene, const QRect& rect, const QString& text,
                    PlateColour colour);
void PaintMemoFrame(QImage& memo, const TableScene& scene, const QRect& rect);
// seconds -1 leaves the clock empty.
void PaintMoveClock(QImage& clock, const TableScene& scene, const QRect& rect, int seconds);
// The 350 x 80 "Please, wait..." banner.
QImage WaitBanner(const TableScene& scene, const QString& text);

// The marks of a chosen hand card and of marked table slots invert the
// card's colours; the same call removes them again.
void MarkSlot(QImage& table, const TableScene& scene, const QRect& slotCell);
void MarkHandCard(QImage& hand, const TableScene& scene, const DealState& deal, int handSlot);

// The part of the player's hand card `handSlot` that another card does not
// cover; empty outside the hand.
QRect VisibleHandCard(const QImage& hand, const TableScene& scene, const DealState& deal, int handSlot);
// The keyboard's frame: a bright line just inside `area`, seen on every
// background, deck and mark.
void DrawFocusFrame(QPainter& painter, const DisplayScale& scale, const QRect& area);

}  // namespace mt
