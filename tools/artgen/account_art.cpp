// The account window's pictures: the turning star of the account state in
// its three colours, the gilt frame of a member's photo and the stand-in
// for a missing one, the man's and the woman's face of the top ten, and the
// small badges of the profile rows.

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

#include "art_modules.h"
#include "gif_frames.h"
#include "menu_parts.h"
#include "star_path.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kStarSize(32, 32);
constexpr int kStarFrames = 12;
// The parchment of the account window, into which the star's edges fade.
const QColor kParchment(238, 226, 200);
constexpr QSize kPhotoSize(200, 250);
constexpr int kFrameWidth = 8;
constexpr QSize kFaceSize(16, 16);
constexpr QSize kBadgeSize(24, 24);
const QColor kInk(30, 24, 40);

// A five-pointed star turning once round in the animation, its glow
// swelling and ebbing twice.
QImage StarFrame(const QColor& colour, int frame) {
  QImage image = ClearPicture(kStarSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(16, 16.5);
  const double pulse = 0.5 + 0.5 * std::cos(4 * kPi * frame / kStarFrames);
  DrawGlow(p, centre, 12 + 3 * pulse, Faded(colour, static_cast<int>(90 + 90 * pulse)));
  const double turn = -kPi / 2 + 2 * kPi / 5 * frame / kStarFrames;
  QRadialGradient body(centre + QPointF(-3, -3), 13);
  body.setColorAt(0, colour.lighter(180));
  body.setColorAt(0.5, colour);
  body.setColorAt(1, colour.darker(160));
  p.setPen(QPen(colour.darker(260), 1));
  p.setBrush(body);
  p.drawPath(StarPath(centre, 5, 12, 5, turn));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(centre + QPointF(-2.5, -3), 2.2, 1.6);
  return image;
}

QByteArray Star(const QColor& colour) {
  std::vector<AnimationFrame> frames;
  for (int frame = 0; frame < kStarFrames; ++frame) frames.push_back({StarFrame(colour, frame), 100});
  return MakeGif(frames, kParchment);
}

// Gilt mouldings round a clear window of the photo's size.
QImage PhotoFrame() {
  const QSize size(kPhotoSize.width() + 2 * kFrameWidth, kPhotoSize.height() + 2 * kFrameWidth);
  QImage image = ClearPicture(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath moulding;
  moulding.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
  moulding.addRect(QRectF(kFrameWidth, kFrameWidth, kPhotoSize.width(), kPhotoSize.height()));
  moulding.setFillRule(Qt::OddEvenFill);
  QLinearGradient gold(0, 0, size.width(), size.height());
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(0.3, QColor(196, 146, 40));
  gold.setColorAt(0.55, QColor(250, 220, 120));
  gold.setColorAt(1, QColor(130, 86, 14));
  p.setPen(QPen(QColor(96, 58, 6), 1));
  p.setBrush(gold);
  p.drawPath(moulding);
  // A bead along the middle of the moulding, and a dark lip at the photo.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 248, 200, 170), 1.2, Qt::DotLine));
  p.drawRect(QRectF(kFrameWidth / 2.0, kFrameWidth / 2.0, size.width() - kFrameWidth, size.height() - kFrameWidth));
  p.setPen(QPen(QColor(80, 48, 4), 1));
  p.drawRect(QRectF(kFrameWidth - 0.5, kFrameWidth - 0.5, kPhotoSize.width() + 1, kPhotoSize.height() + 1));
  for (const QPointF corner : {QPointF(4, 4), QPointF(size.width() - 4, 4), QPointF(4, size.height() - 4),
                               QPointF(size.width() - 4, size.height() - 4)}) {
    p.setPen(QPen(QColor(96, 58, 6), 0.8));
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(corner, 2.6, 2.6);
  }
  return image;
}

// A grey head and shoulders where a member has no photo.
QImage NoPhoto() {
  QImage image(kPhotoSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, kPhotoSize.height());
  ground.setColorAt(0, QColor(214, 210, 204));
  ground.setColorAt(1, QColor(168, 162, 156));
  p.fillRect(image.rect(), ground);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 234, 230));
  p.drawEllipse(QPointF(100, 98), 44, 52);
  QPainterPath shoulders(QPointF(14, 250));
  shoulders.cubicTo(QPointF(18, 180), QPointF(60, 160), QPointF(100, 160));
  shoulders.cubicTo(QPointF(140, 160), QPointF(182, 180), QPointF(186, 250));
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  return image;
}

// A tournament seat's member without a photo: the same silhouette in the
// colours of a man or a woman.
QImage NoPhotoOf(bool woman) {
  QImage image(kPhotoSize, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient ground(0, 0, 0, kPhotoSize.height());
  ground.setColorAt(0, woman ? QColor(244, 222, 230) : QColor(214, 226, 244));
  ground.setColorAt(1, woman ? QColor(200, 160, 176) : QColor(150, 170, 204));
  p.fillRect(image.rect(), ground);
  p.setPen(Qt::NoPen);
  const QColor hair = woman ? QColor(150, 70, 30) : QColor(70, 50, 30);
  if (woman) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(46, 40, 108, 140), 50, 50);
  }
  QPainterPath shoulders(QPointF(14, 250));
  shoulders.cubicTo(QPointF(18, 180), QPointF(60, 160), QPointF(100, 160));
  shoulders.cubicTo(QPointF(140, 160), QPointF(182, 180), QPointF(186, 250));
  shoulders.closeSubpath();
  p.setBrush(woman ? QColor(220, 60, 130) : QColor(40, 90, 200));
  p.drawPath(shoulders);
  p.setBrush(QColor(250, 214, 170));
  p.drawEllipse(QPointF(100, 98), 44, 52);
  p.setBrush(hair);
  QPainterPath fringe(QPointF(56, 92));
  fringe.cubicTo(QPointF(56, 30), QPointF(144, 30), QPointF(144, 92));
  fringe.cubicTo(QPointF(124, 70), QPointF(76, 70), QPointF(56, 92));
  p.drawPath(fringe);
  return image;
}

// A round face with the hair of a man or a woman.
QImage Face(bool woman) {
  QImage image = ClearPicture(kFaceSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor hair = woman ? QColor(150, 70, 30) : QColor(70, 50, 30);
  const QColor clothes = woman ? QColor(220, 60, 130) : QColor(40, 90, 200);
  p.setPen(QPen(kInk, 0.8));
  if (woman) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 12), 5, 5);
  }
  p.setBrush(clothes);
  p.drawRoundedRect(QRectF(2.5, 12, 11, 5), 2.5, 2.5);
  p.setBrush(QColor(250, 214, 170));
  p.drawEllipse(QPointF(8, 7.5), 4.3, 4.8);
  p.setPen(Qt::NoPen);
  p.setBrush(hair);
  QPainterPath fringe(QPointF(3.6, 6.5));
  fringe.cubicTo(QPointF(3.6, 1.5), QPointF(12.4, 1.5), QPointF(12.4, 6.5));
  fringe.cubicTo(QPointF(10, 4.5), QPointF(6, 4.5), QPointF(3.6, 6.5));
  p.drawPath(fringe);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(6.4, 7.6), 0.7, 0.8);
  p.drawEllipse(QPointF(9.6, 7.6), 0.7, 0.8);
  p.setPen(QPen(QColor(170, 60, 60), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(6.2, 8.4, 3.6, 2.4), 200 * 16, 140 * 16);
  return image;
}

// The common ground of the profile badges: a rounded square in the
// service's colour, lighter at the top.
QImage Badge(const QColor& colour, bool round = false) {
  QImage image = ClearPicture(kBadgeSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 2, 0, 22);
  shade.setColorAt(0, colour.lighter(135));
  shade.setColorAt(1, colour.darker(125));
  p.setPen(QPen(colour.darker(200), 1));
  p.setBrush(shade);
  if (round)
    p.drawEllipse(QRectF(2, 2, 20, 20));
  else
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 5, 5);
  return image;
}

QImage LetterBadge(const QColor& colour, const QString& letters, bool round = false) {
  QImage image = Badge(colour, round);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont font;
  font.setFamilies({"DejaVu Sans", "Liberation Sans"});
  font.setBold(true);
  font.setPixelSize(letters.size() > 1 ? 10 : 14);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, letters);
  return image;
}

QImage PhoneBadge() {
  QImage image = Badge(QColor(40, 160, 80), true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath handset(QPointF(7, 8));
  handset.cubicTo(QPointF(7, 13), QPointF(11, 17), QPointF(16, 17));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(handset);
  return image;
}

QImage MailBadge() {
  QImage image = Badge(QColor(200, 140, 40));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 0.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5.5, 7.5, 13, 9));
  p.drawPolyline(QPolygonF({QPointF(5.5, 7.5), QPointF(12, 12.5), QPointF(18.5, 7.5)}));
  return image;
}

QImage WebBadge() {
  QImage image = Badge(QColor(40, 120, 200), true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(12, 12), 7, 7);
  p.drawEllipse(QPointF(12, 12), 3, 7);
  p.drawLine(QPointF(5, 12), QPointF(19, 12));
  return image;
}

QImage PlaneBadge() {
  QImage image = Badge(QColor(40, 160, 220), true);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(6, 11.5), QPointF(18, 7), QPointF(15.5, 18), QPointF(11.5, 14.5)}));
  return image;
}

QImage CameraBadge() {
  QImage image = Badge(QColor(200, 60, 140));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6, 6, 12, 12), 3.5, 3.5);
  p.drawEllipse(QPointF(12, 12), 3, 3);
  return image;
}

QImage PlayBadge() {
  QImage image = Badge(QColor(220, 30, 30));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(9.5, 7.5), QPointF(16.5, 12), QPointF(9.5, 16.5)}));
  return image;
}

}  // namespace

void WriteAccountArt(const ArtOutput& out) {
  out.Gif(kBuiltin, "StarR0", Star(QColor(230, 40, 30)));
  out.Gif(kBuiltin, "StarY0", Star(QColor(245, 190, 20)));
  out.Gif(kBuiltin, "StarG0", Star(QColor(40, 200, 70)));
  out.Png(kBuiltin, "GAcFrame", PhotoFrame());
  out.Png(kBuiltin, "GNoPhoto", NoPhoto());
  out.Png(kBuiltin, "GSexM", Face(false));
  out.Png(kBuiltin, "GSexW", Face(true));
  out.Png(kBuiltin, "GAcNoM", NoPhotoOf(false));
  out.Png(kBuiltin, "GAcNoF", NoPhotoOf(true));
  out.Png(kBuiltin, "GPrAbout", LetterBadge(QColor(120, 90, 60), "i", true));
  out.Png(kBuiltin, "GPrPhone", PhoneBadge());
  out.Png(kBuiltin, "GPrMail", MailBadge());
  out.Png(kBuiltin, "GPrWeb", WebBadge());
  out.Png(kBuiltin, "GPrSkype", LetterBadge(QColor(0, 160, 230), "S", true));
  out.Png(kBuiltin, "GPrOK", LetterBadge(QColor(240, 140, 20), "ok"));
  out.Png(kBuiltin, "GPrVK", LetterBadge(QColor(60, 110, 180), "vk"));
  out.Png(kBuiltin, "GPrTelegram", PlaneBadge());
  out.Png(kBuiltin, "GPrFacebook", LetterBadge(QColor(60, 90, 160), "f"));
  out.Png(kBuiltin, "GPrTwitter", LetterBadge(QColor(40, 170, 230), "t", true));
  out.Png(kBuiltin, "GPrInstagram", CameraBadge());
  out.Png(kBuiltin, "GPrYouTube", PlayBadge());
}

}  // namespace art
