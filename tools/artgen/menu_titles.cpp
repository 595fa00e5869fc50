// The menu's title area: the plate behind it, the product's name in large
// lettering and the edition below it, in every language with pictures of
// its own. The lettering is red; the menu recolours it for other schemes.

#include <QLinearGradient>
#include <QPainterPath>

#include "lettering.h"
#include "menu_parts.h"
#include "message_texts.h"

namespace art {
namespace {

// The edition's name, in the order of kSuffixes.
constexpr std::array<const char*, kPictureLanguages> kEliteWords = {"Elite", "Элита",  "Elite", "Élite",
                                                                    "Élite", "精英版", "Élite", "Elita"};
constexpr std::array<const char*, kPictureLanguages> kNetworkWords = {"Network", "Сетевая", "Netzwerk", "En réseau",
                                                                      "En red",  "網絡版",  "In rete",  "Síťová"};

constexpr QSize kPlateSize(300, 90);
constexpr QSize kCaptionSize(400, 70);
constexpr QSize kSubtitleSize(350, 40);

// A dark glassy plate with a gold rim, seen through a little.
QImage TitlePlate() {
  QImage image = ClearPicture(kPlateSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(2, 2, kPlateSize.width() - 4, kPlateSize.height() - 4);
  QPainterPath plate;
  plate.addRoundedRect(outer, 16, 16);
  QLinearGradient ground(outer.topLeft(), outer.bottomLeft());
  ground.setColorAt(0, QColor(58, 24, 74, 190));
  ground.setColorAt(0.5, QColor(24, 8, 34, 170));
  ground.setColorAt(1, QColor(40, 14, 52, 190));
  p.fillPath(plate, ground);
  // A gleam across the upper half, as on glass.
  QPainterPath gleam;
  gleam.addRoundedRect(outer.adjusted(8, 6, -8, -outer.height() / 2), 10, 10);
  QLinearGradient shine(outer.topLeft(), QPointF(outer.left(), outer.center().y()));
  shine.setColorAt(0, QColor(255, 255, 255, 46));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(gleam, shine);
  QLinearGradient gold(outer.topLeft(), outer.bottomLeft());
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(0.45, QColor(214, 164, 58));
  gold.setColorAt(0.55, QColor(150, 100, 24));
  gold.setColorAt(1, QColor(232, 188, 86));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 30, 6, 200), 4.6));
  p.drawPath(plate);
  p.setPen(QPen(QBrush(gold), 3));
  p.drawPath(plate);
  p.setPen(QPen(QColor(232, 196, 110, 150), 1));
  p.drawRoundedRect(outer.adjusted(6, 6, -6, -6), 11, 11);
  for (const QPointF corner :
       {QPointF(16, 16), QPointF(kPlateSize.width() - 16, 16), QPointF(16, kPlateSize.height() - 16),
        QPointF(kPlateSize.width() - 16, kPlateSize.height() - 16)})
    DrawDiamond(p, corner, 3.5, QColor(244, 204, 96), QColor(90, 52, 10));
  // The four suits across the plate, each on a small card, so that the plate
  // reads as the card table's crest rather than an empty frame.
  const Suit suits[] = {Suit::Heart, Suit::Spade, Suit::Diamond, Suit::Club};
  for (int k = 0; k < 4; ++k) {
    const double x = 60 + 60 * k;
    p.save();
    p.translate(x, 45);
    p.rotate((k - 1.5) * 6);
    DrawLittleCard(p, QRectF(-15, -24, 30, 48), "A", suits[k]);
    p.restore();
  }
  return image;
}

}  // namespace

void WriteMenuTitles(const ArtOutput& out) {
  out.Png(kBuiltin, "GTitle", TitlePlate());
  for (int language = 0; language < kPictureLanguages; ++language) {
    const auto index = static_cast<std::size_t>(language);
    const QString suffix = kSuffixes[index];
    out.Png(kBuiltin, "Cap" + suffix, Lettering(MessageText("ProductTitle", language), kCaptionSize, Metal::Ruby));
    out.Png(kBuiltin, "Elite" + suffix, Lettering(QString::fromUtf8(kEliteWords[index]), kSubtitleSize, Metal::Ruby));
    out.Png(kBuiltin, "Net__" + suffix, Lettering(QString::fromUtf8(kNetworkWords[index]), kSubtitleSize, Metal::Ruby));
  }
}

}  // namespace art
