// The holiday calendar's library: the tear-off leaf, the twelve signs of the
// zodiac, the twelve animals of the eastern years and the holiday pictures.
// The leaf is 60 x 100; a sign goes into the leaf's lower part (26 x 32), an
// animal or a holiday picture under the leaf's rings (54 x 70), on a clear
// ground so the leaf shows round it.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>
#include <utility>

#include "art_modules.h"

namespace art {
namespace {

constexpr QSize kLeaf{60, 100};
constexpr QSize kSign{26, 32};
constexpr QSize kPicture{54, 70};

QImage Clear(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A clear picture with an antialiased painter on it.
struct Canvas {
  explicit Canvas(QSize size) : image(Clear(size)), painter(&image) { painter.setRenderHint(QPainter::Antialiasing); }
  QImage Take() {
    painter.end();
    return image;
  }
  QImage image;
  QPainter painter;
};

QFont SymbolFont(int pixels, const QString& family = QStringLiteral("DejaVu Sans")) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// A paper leaf with a red head, two binding rings and a faint shadow of the
// leaves beneath.
QImage Leaf() {
  Canvas canvas(kLeaf);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 110, 100, 110));
  p.drawRoundedRect(QRectF(2, 3, 57, 96), 3, 3);
  QLinearGradient paper(0, 0, 0, 100);
  paper.setColorAt(0, QColor(255, 253, 244));
  paper.setColorAt(1, QColor(236, 230, 212));
  p.setBrush(paper);
  p.setPen(QPen(QColor(150, 140, 120), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 57, 96), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 30));
  p.drawRect(QRectF(1, 1, 56, 8));
  for (int x : {14, 44}) {
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QPointF(x, 5), 2.5, 2.5);
    p.setPen(QPen(QColor(190, 190, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x - 3, -3, 6, 9), 0, 180 * 16);
    p.setPen(Qt::NoPen);
  }
  p.setPen(QPen(QColor(200, 190, 170), 1, Qt::DotLine));
  p.drawLine(QPointF(6, 58), QPointF(52, 58));
  return canvas.Take();
}

// A symbol glyph centred in a coloured medallion.
QImage Medallion(QSize size, const QString& glyph, const QColor& ground, const QColor& ink, int pixels,
                 const QString& family = QStringLiteral("DejaVu Sans")) {
  Canvas canvas(size);
  QPainter& p = canvas.painter;
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF disc = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
  const double side = std::min(disc.width(), disc.height());
  const QRectF round(disc.center().x() - side / 2, disc.center().y() - side / 2, side, side);
  QRadialGradient shade(round.center() - QPointF(side / 5, side / 5), side * 0.7);
  shade.setColorAt(0, ground.lighter(150));
  shade.setColorAt(1, ground);
  p.setBrush(shade);
  p.setPen(QPen(ground.darker(160), 1.2));
  p.drawEllipse(round);
  p.setFont(SymbolFont(pixels, family));
  p.setPen(ink);
  p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, glyph);
  return canvas.Take();
}

// A flag of stripes (horizontal or vertical) on a pole.
QImage Flag(const std::vector<QColor>& stripes, bool vertical, const std::function<void(QPainter&, QRectF)>& extra = {}) {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 80, 50));
  p.drawRect(QRectF(4, 6, 3, 62));
  p.setBrush(QColor(220, 180, 60));
  p.drawEllipse(QPointF(5.5, 5), 3, 3);
  const QRectF cloth(7, 10, 44, 30);
  const double n = static_cast<double>(stripes.size());
  for (std::size_t i = 0; i < stripes.size(); ++i) {
    p.setBrush(stripes[i]);
    const double k = static_cast<double>(i);
    p.drawRect(vertical ? QRectF(cloth.left() + cloth.width() * k / n, cloth.top(), cloth.width() / n, cloth.height())
                        : QRectF(cloth.left(), cloth.top() + cloth.height() * k / n, cloth.width(), cloth.height() / n));
  }
  if (extra) extra(p, cloth);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.drawRect(cloth);
  return canvas.Take();
}

QImage EnglishFlag() {
  return Flag({Qt::white}, false, [](QPainter& p, QRectF cloth) {
    p.setBrush(QColor(200, 16, 46));
    p.drawRect(QRectF(cloth.center().x() - 3, cloth.top(), 6, cloth.height()));
    p.drawRect(QRectF(cloth.left(), cloth.center().y() - 3, cloth.width(), 6));
  });
}

QImage UsaFlag() {
  std::vector<QColor> stripes;
  for (int i = 0; i < 13; ++i) stripes.push_back(i % 2 ? Qt::white : QColor(178, 34, 52));
  return Flag(stripes, false, [](QPainter& p, QRectF cloth) {
    p.setBrush(QColor(60, 59, 110));
    p.drawRect(QRectF(cloth.left(), cloth.top(), 19, 16));
    p.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 4; ++col) p.drawEllipse(QPointF(cloth.left() + 3 + col * 4.3, cloth.top() + 3 + row * 5), 0.9, 0.9);
  });
}

// The orange and black ribbon of the order of St George.
QImage GeorgeRibbon() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  QPainterPath loop;
  loop.moveTo(27, 34);
  loop.cubicTo(4, 2, 50, 2, 27, 34);
  loop.lineTo(12, 66);
  loop.moveTo(27, 34);
  loop.lineTo(42, 66);
  for (auto [width, colour] : {std::pair{11.0, QColor(255, 130, 0)}, std::pair{7.0, QColor(20, 20, 20)},
                               std::pair{4.0, QColor(255, 130, 0)}, std::pair{1.5, QColor(20, 20, 20)}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(loop);
  }
  return canvas.Take();
}

QImage Pumpkin() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(QPen(QColor(150, 60, 0), 1));
  p.setBrush(QColor(60, 120, 30));
  p.drawRect(QRectF(25, 14, 5, 9));
  p.setBrush(QColor(245, 130, 20));
  for (double x : {6.0, 14.0, 22.0}) p.drawEllipse(QRectF(x, 22, 26, 36));
  p.setBrush(QColor(40, 20, 0));
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({QPointF(16, 32), QPointF(22, 32), QPointF(19, 37)}));
  p.drawPolygon(QPolygonF({QPointF(32, 32), QPointF(38, 32), QPointF(35, 37)}));
  p.drawPolygon(QPolygonF({QPointF(14, 44), QPointF(40, 44), QPointF(34, 52), QPointF(20, 52)}));
  return canvas.Take();
}

// An egg painted in bands, with a cross band and dots.
QImage EasterEgg() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  QPainterPath egg;
  egg.addEllipse(QRectF(11, 10, 32, 46));
  p.setClipPath(egg);
  p.fillRect(canvas.image.rect(), QColor(200, 20, 40));
  p.fillRect(QRectF(0, 28, 54, 9), QColor(250, 210, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (double x : {17.0, 27.0, 37.0}) p.drawEllipse(QPointF(x, 20), 2, 2);
  for (double x : {19.0, 35.0}) p.drawEllipse(QPointF(x, 46), 2, 2);
  p.setClipping(false);
  p.setPen(QPen(QColor(110, 0, 10), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(egg);
  p.setPen(QPen(QColor(60, 130, 40), 2));
  for (double x : {8.0, 16.0, 38.0, 46.0}) p.drawLine(QPointF(x, 66), QPointF(x + 3, 58));
  return canvas.Take();
}

// A church with onion domes and crosses.
QImage Church() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(QPen(QColor(120, 110, 100), 1));
  p.setBrush(QColor(250, 245, 235));
  p.drawRect(QRectF(10, 38, 34, 28));
  p.drawRect(QRectF(21, 24, 12, 14));
  auto dome = [&p](double x, double y, double r, const QColor& colour) {
    QPainterPath onion;
    onion.moveTo(x - r, y);
    onion.cubicTo(x - r, y - r * 1.2, x, y - r * 1.3, x, y - r * 2.2);
    onion.cubicTo(x, y - r * 1.3, x + r, y - r * 1.2, x + r, y);
    onion.closeSubpath();
    p.setBrush(colour);
    p.drawPath(onion);
    p.setPen(QPen(QColor(200, 160, 40), 1.2));
    p.drawLine(QPointF(x, y - r * 2.2), QPointF(x, y - r * 2.2 - 6));
    p.drawLine(QPointF(x - 2.5, y - r * 2.2 - 4), QPointF(x + 2.5, y - r * 2.2 - 4));
    p.setPen(QPen(QColor(120, 110, 100), 1));
  };
  dome(27, 24, 6, QColor(230, 180, 40));
  dome(15, 38, 4, QColor(40, 90, 170));
  dome(39, 38, 4, QColor(40, 90, 170));
  p.setBrush(QColor(90, 60, 40));
  p.drawRoundedRect(QRectF(23, 52, 8, 14), 3, 3);
  return canvas.Take();
}

// A candle with its flame, for the Catholic feasts.
QImage Candle() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  QRadialGradient glow(QPointF(27, 16), 16);
  glow.setColorAt(0, QColor(255, 230, 120, 200));
  glow.setColorAt(1, QColor(255, 230, 120, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(27, 16), 16, 16);
  p.setBrush(QColor(255, 170, 30));
  QPainterPath flame;
  flame.moveTo(27, 4);
  flame.cubicTo(33, 14, 31, 22, 27, 22);
  flame.cubicTo(23, 22, 21, 14, 27, 4);
  p.drawPath(flame);
  QLinearGradient wax(19, 0, 35, 0);
  wax.setColorAt(0, QColor(230, 220, 200));
  wax.setColorAt(0.4, QColor(255, 252, 240));
  wax.setColorAt(1, QColor(210, 200, 180));
  p.setBrush(wax);
  p.drawRect(QRectF(20, 24, 14, 38));
  p.setBrush(QColor(180, 140, 50));
  p.drawRoundedRect(QRectF(12, 62, 30, 6), 2, 2);
  return canvas.Take();
}

QImage Rocket() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 80));
  p.drawEllipse(QRectF(1, 9, 52, 52));
  p.setBrush(Qt::white);
  for (auto [x, y] : {std::pair{12.0, 22.0}, {40.0, 18.0}, {44.0, 44.0}, {10.0, 46.0}}) p.drawEllipse(QPointF(x, y), 1, 1);
  p.translate(27, 35);
  p.rotate(35);
  p.setBrush(QColor(255, 140, 0));
  p.drawPolygon(QPolygonF({QPointF(-4, 16), QPointF(4, 16), QPointF(0, 26)}));
  p.setBrush(QColor(230, 230, 235));
  QPainterPath body;
  body.moveTo(0, -22);
  body.cubicTo(7, -14, 6, 8, 5, 16);
  body.lineTo(-5, 16);
  body.cubicTo(-6, 8, -7, -14, 0, -22);
  p.drawPath(body);
  p.setBrush(QColor(200, 30, 30));
  p.drawPolygon(QPolygonF({QPointF(-5, 6), QPointF(-11, 18), QPointF(-5, 16)}));
  p.drawPolygon(QPolygonF({QPointF(5, 6), QPointF(11, 18), QPointF(5, 16)}));
  p.setBrush(QColor(80, 160, 230));
  p.drawEllipse(QPointF(0, -7), 3, 3);
  return canvas.Take();
}

// A fir tree with a star and baubles.
QImage Tree(bool fireworks) {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  if (fireworks) {
    for (auto [x, y, c] : {std::tuple{10.0, 12.0, QColor(250, 60, 60)}, {44.0, 14.0, QColor(60, 160, 250)}}) {
      p.setPen(QPen(c, 1.2));
      for (int a = 0; a < 8; ++a) {
        p.save();
        p.translate(x, y);
        p.rotate(a * 45);
        p.drawLine(QPointF(2, 0), QPointF(7, 0));
        p.restore();
      }
    }
    p.setPen(Qt::NoPen);
  }
  p.setBrush(QColor(110, 70, 30));
  p.drawRect(QRectF(24, 58, 6, 9));
  p.setBrush(QColor(20, 120, 50));
  for (int tier = 0; tier < 3; ++tier) {
    const double top = 12 + tier * 14, half = 10 + tier * 6;
    p.drawPolygon(QPolygonF({QPointF(27, top), QPointF(27 - half, top + 20), QPointF(27 + half, top + 20)}));
  }
  for (auto [x, y, c] : {std::tuple{22.0, 30.0, QColor(230, 40, 40)}, {33.0, 40.0, QColor(240, 200, 40)},
                         {18.0, 50.0, QColor(60, 120, 240)}, {37.0, 54.0, QColor(230, 40, 40)}}) {
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), 2.5, 2.5);
  }
  p.setFont(SymbolFont(16));
  p.setPen(QColor(250, 210, 40));
  p.drawText(QRectF(17, 0, 20, 18), Qt::AlignCenter, QStringLiteral("★"));
  return canvas.Take();
}

// A pie with a leaf of autumn, for the harvest feast.
QImage HarvestPie() {
  QImage image = Medallion(kPicture, QString(), QColor(240, 200, 130), Qt::black, 10);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(140, 80, 20), 1));
  p.setBrush(QColor(210, 120, 40));
  p.drawChord(QRectF(8, 22, 38, 30), 0, 180 * 16);
  p.setBrush(QColor(180, 90, 30));
  p.drawRect(QRectF(8, 37, 38, 6));
  p.setFont(SymbolFont(18));
  p.setPen(QColor(190, 60, 20));
  p.drawText(QRectF(14, 44, 26, 22), Qt::AlignCenter, QStringLiteral("❦"));
  return image;
}

QImage Bonfire() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(Qt::NoPen);
  for (auto [c, scale] : {std::pair{QColor(220, 50, 10), 1.0}, {QColor(255, 150, 20), 0.7}, {QColor(255, 230, 90), 0.4}}) {
    QPainterPath flame;
    flame.moveTo(27, 58);
    flame.cubicTo(27 - 22 * scale, 50, 27 - 10 * scale, 30, 27, 58 - 48 * scale);
    flame.cubicTo(27 + 10 * scale, 30, 27 + 22 * scale, 50, 27, 58);
    p.setBrush(c);
    p.drawPath(flame);
  }
  p.setPen(QPen(QColor(100, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 66), QPointF(44, 56));
  p.drawLine(QPointF(10, 56), QPointF(44, 66));
  return canvas.Take();
}

QImage Balloons() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  for (auto [x, y, c] : {std::tuple{16.0, 22.0, QColor(230, 50, 50)}, {37.0, 18.0, QColor(50, 150, 230)},
                         {27.0, 32.0, QColor(250, 200, 40)}}) {
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.drawLine(QPointF(x, y + 11), QPointF(27, 66));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), 9, 11);
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawEllipse(QPointF(x - 3, y - 4), 2, 3);
  }
  return canvas.Take();
}

// The computer screen with the program's brackets.
QImage Screen() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  p.setPen(QPen(QColor(60, 60, 70), 1));
  p.setBrush(QColor(190, 190, 200));
  p.drawRoundedRect(QRectF(3, 12, 48, 36), 3, 3);
  p.setBrush(QColor(15, 40, 30));
  p.drawRect(QRectF(7, 16, 40, 28));
  p.setBrush(QColor(170, 170, 180));
  p.drawRect(QRectF(22, 48, 10, 7));
  p.drawRoundedRect(QRectF(12, 55, 30, 5), 2, 2);
  p.setFont(SymbolFont(14, QStringLiteral("DejaVu Sans Mono")));
  p.setPen(QColor(80, 250, 120));
  p.drawText(QRectF(7, 16, 40, 28), Qt::AlignCenter, QStringLiteral("{;}"));
  return canvas.Take();
}

QImage Shield() {
  Canvas canvas(kPicture);
  QPainter& p = canvas.painter;
  QPainterPath shield;
  shield.moveTo(8, 12);
  shield.lineTo(46, 12);
  shield.cubicTo(46, 40, 38, 56, 27, 64);
  shield.cubicTo(16, 56, 8, 40, 8, 12);
  p.setPen(QPen(QColor(150, 110, 20), 2));
  p.setBrush(QColor(40, 110, 60));
  p.drawPath(shield);
  p.setFont(SymbolFont(26));
  p.setPen(QColor(230, 30, 30));
  p.drawText(QRectF(8, 12, 38, 40), Qt::AlignCenter, QStringLiteral("★"));
  return canvas.Take();
}

// The year animals: the character of each in a red medallion with a gold rim.
QImage Animal(const QString& character) {
  QImage image = Medallion(kPicture, QString(), QColor(190, 20, 20), Qt::black, 10);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 200, 60), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(5, 14, 44, 44));
  p.setFont(SymbolFont(30, QStringLiteral("WenQuanYi Zen Hei")));
  p.setPen(QColor(250, 215, 70));
  p.drawText(QRectF(0, 0, 54, 70), Qt::AlignCenter, character);
  return image;
}

}  // namespace

void WriteCalendarArt(const ArtOutput& out) {
  out.Png(kCalendar, "R_BASE", Leaf());
  const QString signs = QStringLiteral("♈♉♊♋♌♍♎♏♐♑♒♓");
  const QColor elements[] = {QColor(200, 60, 30), QColor(60, 140, 60), QColor(200, 170, 40), QColor(50, 100, 190)};
  for (int sign = 0; sign < 12; ++sign)
    out.Png(kCalendar, QStringLiteral("R_%1").arg(sign + 1, 2, 10, QLatin1Char('0')),
            Medallion(kSign, signs.mid(sign, 1), elements[sign % 4], Qt::white, 17));

  const std::pair<const char*, const char*> animals[] = {
      {"R_VOSKRIS", "鼠"}, {"R_VOSBULL", "牛"}, {"R_VOSTIGR", "虎"}, {"R_VOSRABB", "兔"},
      {"R_VOSDRAG", "龍"}, {"R_VOSSNAK", "蛇"}, {"R_VOSHORS", "馬"}, {"R_VOSKOZA", "羊"},
      {"R_VOSMONK", "猴"}, {"R_VOSPETU", "雞"}, {"R_VOSDOG0", "狗"}, {"R_VOSPIG0", "豬"}};
  for (const auto& [name, character] : animals) out.Png(kCalendar, name, Animal(QString::fromUtf8(character)));

  const QColor white(Qt::white);
  out.Png(kCalendar, "R_NEWYEAR", Tree(true));
  out.Png(kCalendar, "R_ROGDEST", Tree(false));
  out.Png(kCalendar, "R_RUSFLAG", Flag({white, QColor(0, 57, 166), QColor(213, 43, 30)}, false));
  out.Png(kCalendar, "R_FRAFLAG", Flag({QColor(0, 35, 149), white, QColor(237, 41, 57)}, true));
  out.Png(kCalendar, "R_DEUFLAG", Flag({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false));
  out.Png(kCalendar, "R_ISPFLAG",
          Flag({QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false));
  out.Png(kCalendar, "R_ENGFLAG", EnglishFlag());
  out.Png(kCalendar, "R_USAFLAG", UsaFlag());
  out.Png(kCalendar, "R_RUSGEOR", GeorgeRibbon());
  out.Png(kCalendar, "R_HALLO00", Pumpkin());
  out.Png(kCalendar, "R_PASHA00", EasterEgg());
  out.Png(kCalendar, "R_CHURCH0", Church());
  out.Png(kCalendar, "R_CANDLE0", Candle());
  out.Png(kCalendar, "R_ROCKET0", Rocket());
  out.Png(kCalendar, "R_USABLAG", HarvestPie());
  out.Png(kCalendar, "R_BONFIRE", Bonfire());
  out.Png(kCalendar, "R_CHILDRN", Balloons());
  out.Png(kCalendar, "R_ALLPROG", Screen());
  out.Png(kCalendar, "R_SHIELD0", Shield());
  out.Png(kCalendar, "R_VALENTI", Medallion(kPicture, QStringLiteral("♥"), QColor(255, 200, 210), QColor(220, 20, 60), 34));
  out.Png(kCalendar, "R_FLOWER0", Medallion(kPicture, QStringLiteral("✿"), QColor(250, 230, 240), QColor(210, 40, 120), 36));
  out.Png(kCalendar, "R_CLOVER0", Medallion(kPicture, QStringLiteral("☘"), QColor(230, 250, 220), QColor(20, 140, 50), 36));
  out.Png(kCalendar, "R_MUSIC00", Medallion(kPicture, QStringLiteral("♫"), QColor(240, 235, 200), QColor(40, 40, 60), 32));
  out.Png(kCalendar, "R_BOOK000", Medallion(kPicture, QStringLiteral("✎"), QColor(220, 230, 250), QColor(30, 60, 140), 32));
  out.Png(kCalendar, "R_MASK000", Medallion(kPicture, QStringLiteral("☺"), QColor(250, 220, 120), QColor(130, 30, 90), 36));
  out.Png(kCalendar, "R_GLOBE00", Medallion(kPicture, QStringLiteral("♁"), QColor(120, 190, 240), QColor(20, 110, 40), 36));
  out.Png(kCalendar, "R_DOVE000", Medallion(kPicture, QStringLiteral("☮"), QColor(200, 225, 250), QColor(30, 70, 150), 34));
  out.Png(kCalendar, "R_VICTORY", Medallion(kPicture, QStringLiteral("★"), QColor(240, 200, 60), QColor(200, 20, 20), 34));
  out.Png(kCalendar, "R_PRAKRES", Medallion(kPicture, QStringLiteral("☦"), QColor(250, 235, 190), QColor(150, 100, 20), 36));
}

}  // namespace art
