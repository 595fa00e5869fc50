#include "presentation/table_painter.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include "core/rnd.h"
#include "platform/fonts.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"

namespace mt {

QFont RoleFont(const TableScene& scene, const QString& role, int size, bool bold) {
  const QString face = role == "fixed" ? "Fixedsys" : role == "conew" ? "Courier New" : "Comic Sans MS";
  return ProgramFont(face, std::max(1, FontSize(size, role, scene.fonts)), bold);
}

namespace {

// A frame picture: as it is in the small window, stretched to the element otherwise.
void DrawFrame(QPainter& p, const TableScene& scene, const QString& small, const QString& large, QSize size) {
  if (scene.smallWindow)
    p.drawImage(0, 0, ProgramPicture(small));
  else
    p.drawImage(QRect(QPoint(0, 0), size), ProgramPicture(large));
}

// Inverts the colours inside a path without smoothing, so that a second call undoes it.
void Invert(QImage& image, const QPainterPath& area) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.fillPath(area, Qt::white);
}

QPainterPath CellArea(const TableScene& scene, int x, int y, const QRect& clip) {
  const CardCell& cell = scene.pictures->Cell();
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);  // the pieces overlap: their union, once
  if (cell.mode == 1) {
    // The outline with cut corners, and the rows inside it.
    area.addRect(x + 2, y, 67, 1);
    area.addRect(x + 2, y + 95, 67, 1);
    area.addRect(x, y + 2, 1, 92);
    area.addRect(x + 70, y + 2, 1, 92);
    area.addRect(x + 1, y + 1, 70, 94);
  } else {
    const double corner = cell.mode == 2 ? 8 : Scaled(scene.scale, 8) / 2.0;
    area.addRoundedRect(QRectF(x, y, cell.width, cell.height), corner, corner);
  }
  QPainterPath bounds;
  bounds.addRect(clip);
  return area.intersected(bounds);
}

}  // namespace

const QImage& ProgramPicture(const QString& name) {
  static QHash<QString, QImage> cache;
  auto found = cache.constFind(name);
  if (found == cache.cend()) {
    QImage picture;
    LoadLibraryImage(name, QString(), picture);
    found = cache.insert(name, picture);
  }
  return *found;
}

QImage BackgroundUnder(const TableScene& scene, const QRect& rect) {
  if (scene.background && scene.background->rect().contains(rect))
    return scene.background->copy(rect).convertToFormat(QImage::Format_RGB32);
  QImage picture(rect.size(), QImage::Format_RGB32);
  picture.fill(QColor(20, 90, 50));
  if (scene.background && !scene.background->isNull()) {
    QPainter p(&picture);
    p.drawImage(-rect.topLeft(), *scene.background);
  }
  return picture;
}

namespace {

// A glow stretched to its place around a card cell, made once per size.
const QImage& Glow(const QString& name, QSize size) {
  static QHash<QString, QImage> cache;
  const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(size.width()).arg(size.height());
  auto found = cache.constFind(key);
  if (found == cache.cend())
    found = cache.insert(key, ProgramPicture(name).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
  return *found;
}

}  // namespace

void PaintTable(QImage& table, const TableScene& scene, const SlotCells& cells, const DealState& deal) {
  QPainter p(&table);
  const CardCell& cell = scene.pictures->Cell();
  for (int slot = 1; slot <= kPlaySlot; ++slot) {
    const int x = cells[slot].x(), y = cells[slot].y();
    const QRect glow(QPoint(x - Scaled(scene.scale, 11), y - Scaled(scene.scale, 10)),
                     QPoint(x + cell.width + Scaled(scene.scale, 10), y + cell.height + Scaled(scene.scale, 10)));
    p.drawImage(glow.topLeft(), Glow(slot == kPlaySlot ? "LightR" : "LightY", glow.size()));
    if (!deal.Table[slot].IsEmpty()) scene.pictures->DrawCard(p, x, y, deal.Table[slot]);
  }
}

void PaintHand(QImage& hand, const TableScene& scene, const QRect& rect, const DealState& deal, int seat,
               bool faceUp) {
  QPainter p(&hand);
  const auto handX = SpreadCards(rect.width(), deal.HandCount[seat], scene.pictures->Cell().width);
  for (int slot = 1; slot <= deal.HandCount[seat]; ++slot) {
    const Card card = deal.Hands[seat][slot];
    if (card.IsEmpty()) continue;
    if (seat == kPlayerSeat || faceUp)
      scene.pictures->DrawCard(p, handX[slot - 1], 0, card);
    else
      scene.pictures->DrawBack(p, handX[slot - 1], 0);
  }
}

void PaintSeatPanel(QImage& panel, const TableScene& scene, const QRect& rect, const DealState& deal, int seat) {
  QPainter p(&panel);
  DrawFrame(p, scene, "RamkaCGSm", "RamkaCGBg", rect.size());
  p.setFont(RoleFont(scene, "decor", Scaled(scene.scale, 26)));
  QString text;
  if (deal.PanelMode == PanelContent::DealCaptures) {
    p.setPen(Qt::blue);
    text = QStringLiteral("%1:%2:%3").arg(deal.CapturedCards[seat]).arg(deal.CapturedClubs[seat]).arg(
        deal.CapturedSpecials[seat]);
  } else {
    p.setPen(Qt::red);
    text = QString::number(deal.SeatTotals[seat]);
    if (deal.SeatToMove == seat) {
      const QRect hand(Scaled(scene.scale, 15), Scaled(scene.scale, 20), Scaled(scene.scale, 30),
                       Scaled(scene.scale, 20));
      p.drawImage(scene.smallWindow ? QRect(15, 20, 30, 20) : hand, ProgramPicture("Hand_Right"));
    }
  }
  DrawTextCentred(p, text, 0, rect.width(), Scaled(scene.scale, 16));
}

void PaintDealCounter(QImage& counter, const TableScene& scene, const QRect& rect, const QString& gameWord,
                      int dealsThisGame) {
  QPainter p(&counter);
  DrawFrame(p, scene, "RamkaCBSm", "RamkaCBBg", rect.size());
  p.setFont(RoleFont(scene, "decor", Scaled(scene.scale, 26)));
  p.setPen(Qt::blue);
  DrawTextCentred(p, gameWord + " " + QString::number(dealsThisGame), 0, rect.width(), Scaled(scene.scale, 15));
}

int NamePlateTextSize(const QString& text, const TableScene& scene) {
  for (const int size : {18, 16}) {
    const QFont font = RoleFont(scene, "serif", Scaled(scene.scale, size), true);
    if (QFontMetrics(font).horizontalAdvance(text) <= Scaled(scene.scale, 150)) return size;
  }
  return 14;
}

void PaintNamePlate(QImage& plate, const TableScene& scene, const QRect& rect, const QString& text,
                    PlateColour colour) {
  QString trimmed = text;
  while (trimmed.endsWith(' ')) trimmed.chop(1);
  if (trimmed.isEmpty()) return;
  const char* names[] = {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"};
  const QString base = names[static_cast<int>(colour)];
  QPainter p(&plate);
  if (scene.smallWindow)
    p.drawImage(0, 0, ProgramPicture(base));
  else
    p.drawImage(0, 0, ResizePng(ProgramPicture(base + "B"), rect.width(), rect.height()));
  const QFont font = RoleFont(scene, "serif", Scaled(scene.scale, NamePlateTextSize(trimmed, scene)), true);
  p.setFont(font);
  p.setPen(Qt::white);
  const QFontMetrics metrics(font);
  DrawTextCentred(p, trimmed, 0, Scaled(scene.scale, 160), Rnd((rect.height() - metrics.height()) / 2.0));
}

void PaintMemoFrame(QImage& memo, const TableScene& scene, const QRect& rect) {
  QPainter p(&memo);
  if (scene.smallWindow)
    p.drawImage(0, 0, ProgramPicture("RamkaERSm"));
  else
    p.drawImage(0, 0, ResizePng(ProgramPicture("RamkaERBg"), rect.width(), rect.height()));
}

void PaintMoveClock(QImage& clock, const TableScene& scene, const QRect& rect, int seconds) {
  if (seconds < 0) return;
  QPainter p(&clock);
  const bool hurry = seconds < 8;
  p.drawImage(0, 0, ResizePng(ProgramPicture(hurry ? "GTimerR" : "GTimerY"), rect.width(), rect.height()));
  p.setFont(RoleFont(scene, "serif", Scaled(scene.scale, 18), true));
  p.setPen(hurry ? Qt::yellow : Qt::red);
  p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignCenter, QString::number(seconds));
}

QImage WaitBanner(const TableScene& scene, const QString& text) {
  QImage banner(350, 80, QImage::Format_ARGB32_Premultiplied);
  banner.fill(Qt::transparent);
  QPainter p(&banner);
  p.drawImage(QRect(0, 0, 350, 80), ProgramPicture("AdvBar3"));
  p.setFont(ProgramFont("Comic Sans MS", std::max(1, FontSize(32, "serif", scene.fonts))));
  p.setPen(Qt::red);
  DrawTextCentred(p, text, 0, 350, 22);
  return banner;
}

void MarkSlot(QImage& table, const TableScene& scene, const QRect& slotCell) {
  Invert(table, CellArea(scene, slotCell.x(), slotCell.y(), table.rect()));
}

QRect VisibleHandCard(const QImage& hand, const TableScene& scene, const DealState& deal, int handSlot) {
  const int count = deal.HandCount[kPlayerSeat];
  if (handSlot < 1 || handSlot > count) return {};
  const int cardWidth = scene.pictures->Cell().width;
  const auto handX = SpreadCards(hand.width(), count, cardWidth);
  const int x = handX[handSlot - 1];
  // Only the visible part of an overlapped card.
  const bool overlapped = hand.width() < count * cardWidth && handSlot < count;
  return QRect(x, 0, overlapped ? handX[handSlot] - x : std::min(cardWidth, hand.width() - x), hand.height());
}

void MarkHandCard(QImage& hand, const TableScene& scene, const DealState& deal, int handSlot) {
  const QRect strip = VisibleHandCard(hand, scene, deal, handSlot);
  if (!strip.isEmpty()) Invert(hand, CellArea(scene, strip.x(), 0, strip));
}

void DrawFocusFrame(QPainter& painter, const DisplayScale& scale, const QRect& area) {
  const int width = std::max(2, Scaled(scale, 3));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  // Dark under bright, so that the frame shows on light cards as on the cloth.
  const QRect line = area.adjusted(width / 2 + 1, width / 2 + 1, -(width / 2 + 2), -(width / 2 + 2));
  painter.setPen(QPen(QColor(0, 40, 80), width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(line);
  painter.setPen(QPen(QColor(0, 230, 255), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(line);
  painter.restore();
}

}  // namespace mt
