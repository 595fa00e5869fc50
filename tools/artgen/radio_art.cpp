// The radio's pictures ("ZorRadio02"): the switch in its two states, the
// volume scale in eleven steps, the logo frame and the station logos; and
// among the program's own pictures the radio window's caption plate and
// ribbon and the music player's four buttons.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

#include "art_modules.h"
#include "menu_parts.h"

namespace art {

namespace {

// A brass switch plate with a lamp: green when the radio plays, red when not.
QImage Switch(const QColor& lamp) {
  QImage image = ClearPicture({145, 90});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient plate(0, 0, 0, 90);
  plate.setColorAt(0, QColor(214, 178, 96));
  plate.setColorAt(1, QColor(120, 86, 34));
  p.setBrush(plate);
  p.setPen(QPen(QColor(70, 46, 14), 2));
  p.drawRoundedRect(QRectF(2, 2, 141, 86), 14, 14);
  p.setBrush(QColor(40, 30, 20));
  p.drawRoundedRect(QRectF(14, 22, 70, 46), 8, 8);
  for (int i = 0; i < 5; ++i) p.fillRect(QRectF(22 + i * 12, 30, 6, 30), QColor(90, 70, 50));
  QRadialGradient glow(QPointF(112, 45), 22);
  glow.setColorAt(0, lamp.lighter(170));
  glow.setColorAt(0.6, lamp);
  glow.setColorAt(1, lamp.darker(250));
  p.setBrush(glow);
  p.drawEllipse(QPointF(112, 45), 18, 18);
  return image;
}

// Ten bars rising to the right; `lit` of them lit.
QImage Volume(int lit) {
  QImage image = ClearPicture({78, 30});
  QPainter p(&image);
  for (int i = 0; i < 10; ++i) {
    const int h = 6 + i * 2;
    const QColor colour = i < lit ? QColor::fromHsv(120 - i * 12, 220, 240) : QColor(70, 70, 70);
    p.fillRect(QRect(2 + i * 7 + 1, 28 - h, 5, h), colour);
  }
  return image;
}

QImage Frame() {
  QImage image = ClearPicture({180, 180});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wood(0, 0, 180, 180);
  wood.setColorAt(0, QColor(150, 96, 40));
  wood.setColorAt(1, QColor(84, 50, 18));
  QPainterPath border;
  border.addRoundedRect(QRectF(1, 1, 178, 178), 10, 10);
  border.addRect(QRectF(15, 15, 150, 150));
  p.fillPath(border, wood);
  p.setPen(QPen(QColor(230, 200, 120), 2));
  p.drawRect(QRectF(14, 14, 152, 152));
  return image;
}

// A station logo: the station's letters on its colour, with waves.
QImage Logo(const QString& letters, const QColor& colour) {
  QImage image(150, 150, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, 150);
  back.setColorAt(0, colour.lighter(140));
  back.setColorAt(1, colour.darker(160));
  p.fillRect(image.rect(), back);
  p.setPen(QPen(QColor(255, 255, 255, 90), 4));
  p.setBrush(Qt::NoBrush);
  for (int r = 20; r <= 60; r += 20) p.drawArc(QRectF(75 - r, 30 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  QFont font("DejaVu Sans", letters.size() > 3 ? 26 : 38, QFont::Bold);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 50, 150, 90), Qt::AlignCenter, letters);
  return image;
}

// The player's round buttons; `draw` adds the sign.
QImage PlayerButton(const std::function<void(QPainter&)>& draw) {
  QImage image = ClearPicture({61, 61});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient face(QPointF(24, 20), 40);
  face.setColorAt(0, QColor(120, 40, 40));
  face.setColorAt(1, QColor(40, 8, 8));
  p.setBrush(face);
  p.setPen(QPen(QColor(220, 180, 90), 3));
  p.drawEllipse(QRectF(3, 3, 55, 55));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 210, 120));
  draw(p);
  return image;
}

// The second design's header: a wine-red plate in a gold rim, dark enough
// for the yellow word the window writes over it.
QImage CaptionPlate() {
  QImage image = ClearPicture({300, 60});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient plate(0, 0, 0, 60);
  plate.setColorAt(0, QColor(150, 30, 40));
  plate.setColorAt(0.5, QColor(96, 10, 22));
  plate.setColorAt(1, QColor(60, 4, 12));
  p.setBrush(plate);
  p.setPen(QPen(QColor(226, 184, 88), 3));
  p.drawRoundedRect(QRectF(2, 2, 296, 56), 18, 18);
  p.setPen(QPen(QColor(150, 110, 40), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(8, 8, 284, 44), 13, 13);
  p.setPen(Qt::NoPen);
  for (const double x : {18.0, 282.0}) {
    QRadialGradient rivet(QPointF(x - 1, 29), 5);
    rivet.setColorAt(0, QColor(255, 236, 170));
    rivet.setColorAt(1, QColor(150, 104, 30));
    p.setBrush(rivet);
    p.drawEllipse(QPointF(x, 30), 4, 4);
  }
  return image;
}

// The third design's header: a royal-blue ribbon with swallow-tailed ends
// folded behind it, for the gold lettering laid over its middle.
QImage Ribbon() {
  QImage image = ClearPicture({280, 90});
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor fold(18, 26, 80);
  for (const bool left : {true, false}) {
    const auto x = [left](double d) { return left ? d : 280 - d; };
    p.setBrush(QColor(30, 44, 120));
    p.setPen(QPen(QColor(200, 160, 70), 1.5));
    p.drawPolygon(QPolygonF({QPointF(x(2), 30), QPointF(x(46), 30), QPointF(x(46), 84), QPointF(x(2), 84),
                             QPointF(x(16), 57)}));
    p.setPen(Qt::NoPen);
    p.setBrush(fold);
    p.drawPolygon(QPolygonF({QPointF(x(30), 74), QPointF(x(46), 84), QPointF(x(46), 74)}));
  }
  QLinearGradient band(0, 6, 0, 74);
  band.setColorAt(0, QColor(84, 110, 210));
  band.setColorAt(0.45, QColor(40, 60, 160));
  band.setColorAt(1, QColor(22, 32, 100));
  p.setBrush(band);
  p.setPen(QPen(QColor(226, 184, 88), 2));
  QPainterPath arch;
  arch.moveTo(30, 14);
  arch.quadTo(140, 2, 250, 14);
  arch.lineTo(250, 74);
  arch.quadTo(140, 62, 30, 74);
  arch.closeSubpath();
  p.drawPath(arch);
  p.setPen(QPen(QColor(226, 184, 88, 150), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  QPainterPath stitch;
  stitch.moveTo(36, 20);
  stitch.quadTo(140, 9, 244, 20);
  stitch.moveTo(36, 68);
  stitch.quadTo(140, 56, 244, 68);
  p.drawPath(stitch);
  return image;
}

}  // namespace

void WriteRadioArt(const ArtOutput& out) {
  out.Png(kRadio, "RRADIO_MAING", Switch(QColor(40, 200, 60)));
  out.Png(kRadio, "RRADIO_MAINR", Switch(QColor(210, 40, 30)));
  for (int step = 0; step <= 10; ++step)
    out.Png(kRadio, QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')), Volume(step));
  out.Png(kRadio, "RRADIO_RAMKA", Frame());
  struct StationLogo {
    const char* name;
    const char* letters;
    QColor colour;
  };
  // The logos of the delivered station list, and the general one.
  for (const StationLogo& logo : {
           StationLogo{"RRADIO_LOGO_RADIOUN", "RADIO", QColor(60, 60, 140)},
           StationLogo{"RRADIO_LOGO_RROSSII", "RR", QColor(30, 70, 160)},
           StationLogo{"RRADIO_LOGO_MAYAKFM", "MAYAK", QColor(20, 120, 170)},
           StationLogo{"RRADIO_LOGO_VESTIFM", "VESTI", QColor(170, 30, 40)},
           StationLogo{"RRADIO_LOGO_MOSKVFM", "MFM", QColor(200, 120, 20)},
           StationLogo{"RRADIO_LOGO_ZORCLUB", "ZOR", QColor(120, 20, 120)},
           StationLogo{"RRADIO_LOGO_RPARADI", "RP", QColor(40, 130, 60)},
           StationLogo{"RRADIO_LOGO_SOMAGRS", "SOMA", QColor(90, 140, 40)},
           StationLogo{"RRADIO_LOGO_KEXPSEA", "KEXP", QColor(30, 30, 30)},
           StationLogo{"RRADIO_LOGO_NPRLIVE", "NPR", QColor(180, 50, 30)},
           StationLogo{"RRADIO_LOGO_BBCWSRV", "BBC", QColor(120, 20, 20)},
           StationLogo{"RRADIO_LOGO_FIPPARI", "FIP", QColor(220, 40, 120)},
           StationLogo{"RRADIO_LOGO_ROCKANT", "ROCK", QColor(50, 50, 70)},
       })
    out.Png(kRadio, logo.name, Logo(logo.letters, logo.colour));

  out.Png(kBuiltin, "GCap300", CaptionPlate());
  out.Png(kBuiltin, "GLenta280x090", Ribbon());

  out.Png(kBuiltin, "MP_Play", PlayerButton([](QPainter& p) {
            p.drawPolygon(QPolygonF({QPointF(24, 18), QPointF(44, 30.5), QPointF(24, 43)}));
          }));
  out.Png(kBuiltin, "MP_Pause", PlayerButton([](QPainter& p) {
            p.drawRect(QRectF(21, 18, 7, 25));
            p.drawRect(QRectF(33, 18, 7, 25));
          }));
  out.Png(kBuiltin, "MP_Next", PlayerButton([](QPainter& p) {
            p.drawPolygon(QPolygonF({QPointF(18, 19), QPointF(32, 30.5), QPointF(18, 42)}));
            p.drawPolygon(QPolygonF({QPointF(30, 19), QPointF(44, 30.5), QPointF(30, 42)}));
          }));
  // The volume's number is written over it by the program; minus and plus
  // mark the halves that lower and raise it.
  out.Png(kBuiltin, "MP_Volume", PlayerButton([](QPainter& p) {
            p.drawRect(QRectF(8, 42, 12, 4));
            p.drawRect(QRectF(41, 42, 12, 4));
            p.drawRect(QRectF(45, 38, 4, 12));
          }));
}

}  // namespace art
