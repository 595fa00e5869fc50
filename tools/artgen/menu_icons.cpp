// The small pictures at the sides of the menu: gifts, a robot, a store bag,
// the globe, a chart, a desktop window (the platform), the account (with
// room at its top right for a lamp), help and the tournament cup; the round
// lamps; the three medals.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "menu_parts.h"

namespace art {
namespace {

constexpr QSize kIconSize(48, 48);
constexpr QSize kLampSize(24, 24);
constexpr QSize kMedalSize(24, 24);
const QColor kInk(30, 24, 40);

QLinearGradient Downwards(double top, double bottom, const QColor& light, const QColor& dark) {
  QLinearGradient shade(0, top, 0, bottom);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  return shade;
}

QImage Gift(const QColor& box, const QColor& ribbon) {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(20, 45, box.lighter(125), box.darker(140)));
  p.drawRect(QRectF(8, 21, 32, 24));
  p.setBrush(Downwards(14, 22, box.lighter(150), box));
  p.drawRect(QRectF(5.5, 14.5, 37, 8));
  // A ribbon down the middle and a bow on top.
  p.setPen(QPen(ribbon.darker(150), 0.8));
  p.setBrush(Downwards(14, 45, ribbon.lighter(130), ribbon.darker(120)));
  p.drawRect(QRectF(21, 14.5, 6, 30.5));
  p.setPen(QPen(ribbon.darker(170), 1));
  for (const double side : {-1.0, 1.0}) {
    QPainterPath end(QPointF(24, 14));
    end.lineTo(QPointF(24 + side * 10, 22));
    end.lineTo(QPointF(24 + side * 6, 23));
    end.closeSubpath();
    p.drawPath(end);
    // A loop of the bow, leaning out, with its shadowed inside.
    p.save();
    p.translate(24 + side * 7.5, 9.5);
    p.rotate(side * -22);
    p.drawEllipse(QPointF(0, 0), 8, 5);
    p.setBrush(ribbon.darker(150));
    p.drawEllipse(QPointF(side * -1, 0.5), 3.6, 1.8);
    p.restore();
  }
  p.drawEllipse(QPointF(24, 13.5), 3.2, 3);
  return image;
}

// A friendly little robot head with a download arrow below it.
QImage Robot() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.4));
  p.drawLine(QPointF(22, 10), QPointF(22, 4));
  p.setBrush(QColor(255, 90, 70));
  p.drawEllipse(QPointF(22, 3.5), 2.6, 2.6);
  p.setBrush(Downwards(10, 36, QColor(196, 214, 232), QColor(96, 116, 146)));
  p.drawRect(QRectF(4, 17, 4, 10));
  p.drawRect(QRectF(36, 17, 4, 10));
  p.drawRoundedRect(QRectF(7, 9.5, 30, 26), 7, 7);
  p.setBrush(QColor(24, 30, 48));
  p.drawRoundedRect(QRectF(11, 14, 22, 12), 4, 4);
  for (const double x : {17.0, 27.0}) {
    DrawGlow(p, QPointF(x, 20), 4.5, QColor(110, 240, 255, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 250, 255));
    p.drawEllipse(QPointF(x, 20), 2.3, 2.3);
  }
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
  for (const double x : {16.0, 20.0, 24.0, 28.0}) p.drawLine(QPointF(x, 29.5), QPointF(x, 32.5));
  // The download badge.
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(30, 47, QColor(255, 190, 70), QColor(226, 110, 10)));
  p.drawEllipse(QPointF(36, 38), 9, 9);
  QPainterPath arrow(QPointF(33.5, 31.5));
  arrow.lineTo(38.5, 31.5);
  arrow.lineTo(38.5, 37);
  arrow.lineTo(41.5, 37);
  arrow.lineTo(36, 43.5);
  arrow.lineTo(30.5, 37);
  arrow.lineTo(33.5, 37);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(arrow);
  return image;
}

// A paper shopping bag with a play sign on its side.
QImage StoreBag() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 60, 70), 2.4, Qt::SolidLine, Qt::RoundCap));
  QPainterPath handle(QPointF(16, 17));
  handle.cubicTo(QPointF(16, 4), QPointF(32, 4), QPointF(32, 17));
  p.drawPath(handle);
  QPainterPath bag(QPointF(8, 14));
  bag.lineTo(40, 14);
  bag.lineTo(43, 44);
  bag.lineTo(5, 44);
  bag.closeSubpath();
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(14, 44, QColor(70, 200, 190), QColor(16, 120, 128)));
  p.drawPath(bag);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 50));
  p.drawRect(QRectF(8.5, 14.5, 31, 4));
  for (const double x : {16.0, 32.0}) {
    p.setBrush(QColor(20, 60, 64));
    p.drawEllipse(QPointF(x, 17), 1.6, 1.6);
  }
  QPainterPath play(QPointF(19, 23));
  play.lineTo(33, 31);
  play.lineTo(19, 39);
  play.closeSubpath();
  p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPath(play);
  return image;
}

QImage Globe() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(24, 24);
  const double r = 21;
  QPainterPath sphere;
  sphere.addEllipse(centre, r, r);
  QRadialGradient sea(centre + QPointF(-7, -8), 30);
  sea.setColorAt(0, QColor(120, 200, 255));
  sea.setColorAt(0.7, QColor(30, 100, 200));
  sea.setColorAt(1, QColor(10, 40, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawPath(sphere);
  p.setClipPath(sphere);
  // Land, roughly: two continents and an island.
  QPainterPath land(QPointF(8, 12));
  land.cubicTo(QPointF(16, 6), QPointF(26, 10), QPointF(22, 18));
  land.cubicTo(QPointF(18, 24), QPointF(24, 30), QPointF(18, 40));
  land.cubicTo(QPointF(12, 36), QPointF(12, 26), QPointF(6, 22));
  land.closeSubpath();
  land.moveTo(30, 8);
  land.cubicTo(QPointF(40, 10), QPointF(46, 20), QPointF(42, 28));
  land.cubicTo(QPointF(38, 34), QPointF(32, 26), QPointF(34, 20));
  land.cubicTo(QPointF(28, 18), QPointF(26, 12), QPointF(30, 8));
  land.addEllipse(QPointF(34, 38), 4, 2.5);
  p.setBrush(Downwards(4, 44, QColor(130, 210, 90), QColor(40, 120, 40)));
  p.setPen(QPen(QColor(30, 80, 30), 0.8));
  p.drawPath(land);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 70), 0.8));
  for (const double ry : {-12.0, 0.0, 12.0}) p.drawLine(QPointF(0, centre.y() + ry), QPointF(48, centre.y() + ry));
  for (const double rx : {8.0, 16.0}) p.drawEllipse(centre, rx, r);
  p.drawLine(QPointF(24, 0), QPointF(24, 48));
  p.setClipping(false);
  QRadialGradient shine(centre + QPointF(-8, -9), 10);
  shine.setColorAt(0, QColor(255, 255, 255, 150));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(centre + QPointF(-8, -9), 10, 10);
  p.setPen(QPen(QColor(10, 30, 80), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(sphere);
  return image;
}

QImage BarChart() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(3, 45, QColor(255, 255, 255), QColor(214, 222, 236)));
  p.drawRoundedRect(QRectF(2.5, 3.5, 43, 41), 5, 5);
  const QColor colours[] = {QColor(66, 133, 244), QColor(52, 178, 90), QColor(250, 170, 30), QColor(226, 60, 50)};
  const double heights[] = {12, 20, 16, 29};
  for (int k = 0; k < 4; ++k) {
    const QRectF bar(8 + k * 9.2, 39 - heights[k], 7, heights[k]);
    p.setPen(QPen(colours[k].darker(160), 0.8));
    p.setBrush(Downwards(bar.top(), bar.bottom(), colours[k].lighter(130), colours[k].darker(115)));
    p.drawRect(bar);
  }
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6, 39.5), QPointF(42, 39.5));
  p.drawLine(QPointF(6, 39.5), QPointF(6, 8));
  return image;
}

// The desktop platform: a program's window with its title bar and buttons
// over a stand.
QImage DesktopWindow() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(36, 46, QColor(150, 156, 170), QColor(80, 84, 96)));
  p.drawRoundedRect(QRectF(15, 40, 18, 5), 2, 2);
  p.drawRect(QRectF(21.5, 35, 5, 6));
  p.setBrush(Downwards(4, 36, QColor(236, 240, 248), QColor(170, 182, 204)));
  p.drawRoundedRect(QRectF(2.5, 4.5, 43, 31), 4, 4);
  p.setBrush(Downwards(5, 12, QColor(90, 150, 240), QColor(30, 80, 190)));
  p.drawRoundedRect(QRectF(2.5, 4.5, 43, 8), 4, 4);
  const QColor buttons[] = {QColor(250, 190, 40), QColor(60, 200, 90), QColor(230, 60, 50)};
  for (int k = 0; k < 3; ++k) {
    p.setPen(QPen(buttons[k].darker(160), 0.6));
    p.setBrush(buttons[k]);
    p.drawEllipse(QPointF(28.5 + k * 5.5, 8.5), 2, 2);
  }
  // Lines of text in the window.
  p.setPen(QPen(QColor(90, 100, 130), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 3; ++k) p.drawLine(QPointF(8, 18 + k * 5), QPointF(k == 2 ? 28 : 40, 18 + k * 5));
  return image;
}

// A person in the lower left; the top right quarter stays clear for the lamp.
QImage Account() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor light(120, 170, 240);
  const QColor dark(40, 70, 150);
  QPainterPath shoulders(QPointF(2, 46));
  shoulders.cubicTo(QPointF(2, 34), QPointF(8, 28.5), QPointF(16, 28.5));
  shoulders.cubicTo(QPointF(24, 28.5), QPointF(30, 34), QPointF(30, 46));
  shoulders.closeSubpath();
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Downwards(28, 46, light, dark));
  p.drawPath(shoulders);
  p.setBrush(Downwards(9, 26, light.lighter(120), dark));
  p.drawEllipse(QPointF(16, 17.5), 7, 8);
  return image;
}

QImage Help() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QRadialGradient disc(QPointF(18, 16), 30);
  disc.setColorAt(0, QColor(110, 180, 255));
  disc.setColorAt(1, QColor(20, 70, 170));
  p.setPen(QPen(QColor(10, 30, 90), 1.4));
  p.setBrush(disc);
  p.drawEllipse(QPointF(24, 24), 21, 21);
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans"});
  font.setBold(true);
  font.setPixelSize(32);
  QPainterPath mark;
  mark.addText(0, 0, font, "?");
  const QRectF ink = mark.boundingRect();
  mark.translate(24 - ink.center().x(), 24.5 - ink.center().y());
  p.setPen(QPen(QColor(10, 30, 90), 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(mark);
  QPainterPath gleam;
  gleam.addEllipse(QPointF(24, 12), 14, 7);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawPath(gleam);
  return image;
}

QImage Trophy() {
  QImage image = ClearPicture(kIconSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gold(8, 0, 40, 0);
  gold.setColorAt(0, QColor(170, 110, 14));
  gold.setColorAt(0.35, QColor(255, 236, 150));
  gold.setColorAt(0.6, QColor(238, 184, 50));
  gold.setColorAt(1, QColor(150, 92, 10));
  const QPen edge(QColor(90, 50, 4), 1.2);
  // Handles behind the bowl.
  p.setBrush(Qt::NoBrush);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath handle(QPointF(24 + side * 12, 8));
    handle.cubicTo(QPointF(24 + side * 24, 8), QPointF(24 + side * 22, 24), QPointF(24 + side * 8, 25));
    p.setPen(QPen(QColor(90, 50, 4), 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(QColor(236, 184, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
  }
  QPainterPath bowl(QPointF(10, 4));
  bowl.lineTo(38, 4);
  bowl.cubicTo(QPointF(38, 20), QPointF(32, 28), QPointF(24, 29));
  bowl.cubicTo(QPointF(16, 28), QPointF(10, 20), QPointF(10, 4));
  p.setPen(edge);
  p.setBrush(gold);
  p.drawPath(bowl);
  p.drawRect(QRectF(21.5, 29, 5, 6));
  p.drawRoundedRect(QRectF(14, 34.5, 20, 4), 1.5, 1.5);
  p.setBrush(QColor(70, 40, 30));
  p.drawRoundedRect(QRectF(11, 38.5, 26, 7.5), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 220));
  p.drawPath(SuitPath(Suit::Spade, QPointF(24, 14.5), 5.5));
  return image;
}

QImage Lamp(const QColor& colour) {
  QImage image = ClearPicture(kLampSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawGlow(p, QPointF(12, 12), 12, Faded(colour, 130));
  QRadialGradient glass(QPointF(10, 9.5), 9);
  glass.setColorAt(0, colour.lighter(175));
  glass.setColorAt(0.6, colour);
  glass.setColorAt(1, colour.darker(170));
  p.setPen(QPen(colour.darker(260), 1));
  p.setBrush(glass);
  p.drawEllipse(QPointF(12, 12), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 210));
  p.drawEllipse(QPointF(9.8, 9.6), 2.2, 1.7);
  return image;
}

// A medal on its ribbon, on silver: the caller reads the silver as clear.
QImage Medal(const QColor& light, const QColor& dark, const QString& place) {
  QImage image(kMedalSize, QImage::Format_RGB32);
  image.fill(kSilver);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath strap(QPointF(12 + side * 9, 0));
    strap.lineTo(12 + side * 4, 0);
    strap.lineTo(12 - side * 1.5, 10);
    strap.lineTo(12 + side * 3.5, 11);
    strap.closeSubpath();
    p.setPen(QPen(QColor(20, 20, 60), 0.7));
    p.setBrush(side < 0 ? QColor(40, 80, 200) : QColor(210, 40, 40));
    p.drawPath(strap);
  }
  QRadialGradient metal(QPointF(10, 13), 10);
  metal.setColorAt(0, light);
  metal.setColorAt(1, dark);
  p.setPen(QPen(dark.darker(170), 1));
  p.setBrush(metal);
  p.drawEllipse(QPointF(12, 15.5), 7.5, 7.5);
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans"});
  font.setBold(true);
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(dark.darker(200));
  p.drawText(QRectF(4.5, 8, 15, 15), Qt::AlignCenter, place);
  return image;
}

// The tournament server's state: the trophy with a green light while it
// runs, greyed with a red one while it does not.
QImage TourState(bool on) {
  QImage image = Trophy();
  if (!on)
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const int grey = qGray(c.rgb());
        image.setPixelColor(x, y, QColor(grey, grey, grey, c.alpha()));
      }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(on ? QColor(40, 210, 70) : QColor(220, 40, 30));
  p.drawEllipse(QPointF(38, 38), 7.5, 7.5);
  return image;
}

}  // namespace

void WriteMenuIcons(const ArtOutput& out) {
  out.Png(kBuiltin, "AdvGiftR", Gift(QColor(214, 30, 44), QColor(250, 206, 70)));
  out.Png(kBuiltin, "AdvGiftG", Gift(QColor(30, 156, 64), QColor(250, 206, 70)));
  out.Png(kBuiltin, "Android", Robot());
  out.Png(kBuiltin, "Windows", DesktopWindow());
  out.Png(kBuiltin, "GooglePlay", StoreBag());
  out.Png(kBuiltin, "Earth48", Globe());
  out.Png(kBuiltin, "Stats", BarChart());
  out.Png(kBuiltin, "Account48", Account());
  out.Png(kBuiltin, "GHelp48", Help());
  out.Png(kBuiltin, "GTour48", Trophy());
  out.Png(kBuiltin, "GTourOn", TourState(true));
  out.Png(kBuiltin, "GTourOff", TourState(false));
  out.Png(kBuiltin, "LampR24", Lamp(QColor(240, 40, 30)));
  out.Png(kBuiltin, "LampY24", Lamp(QColor(250, 200, 20)));
  out.Png(kBuiltin, "LampG24", Lamp(QColor(40, 220, 70)));
  out.Bmp(kBuiltin, "GMEDAL01", Medal(QColor(255, 240, 160), QColor(200, 140, 20), "1"));
  out.Bmp(kBuiltin, "GMEDAL02", Medal(QColor(255, 255, 255), QColor(130, 136, 150), "2"));
  out.Bmp(kBuiltin, "GMEDAL03", Medal(QColor(250, 200, 150), QColor(150, 84, 36), "3"));
}

}  // namespace art
