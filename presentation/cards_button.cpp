/*
 * Draws the program's rounded push button from three pictures, red end caps and a middle piece.
 * ButtonGeometryFor maps the widget's height to one of three picture size classes and works out
 * the end width at that height. RecolouredButtonPictures loads those pictures, recolours them to
 * the scheme and lightening, and caches the result. On each paint, Picture composes into an
 * off-screen image, in order, the face (ends, body and glyph), the caption and the focus mark, and
 * paintEvent copies that image onto the widget. The setters store a property and repaint only when
 * its value changes.
 */
#include "presentation/cards_button.h"

#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "core/rnd.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

struct SizeClass {
  const char* name;  // the pictures' height follows the "R"
  // The height the class's pictures are made for: 30, 45 or 60.
  int height;
  // Width in pixels of an end picture at the class height; ButtonGeometryFor scales it to the real
  // height.
  int endWidth;
};

// Indexed 0-2 by ButtonGeometryFor and by THeightSB, so the order must stay small, medium, large.
constexpr std::array<SizeClass, 3> kSizeClasses{{{"R29", 30, 8}, {"R44", 45, 13}, {"R59", 60, 17}}};

// At exactly 30, 45 or 60 pixels the artwork was laid out by hand; other
// heights derive their offsets from the scaled end width.
struct ExactPlacement {
  // Distance of the glyph from its end of the button.
  int glyphInset;
  // Caption indent after the glyph; it is added to the glyph's width.
  int captionInset;
  // Classic outline mark: horizontal and vertical inset and corner diameter.
  int markInsetX, markInsetY, markCorner;
  // Flat-look dots: inset of each dot from its end.
  int dotInset;
};

constexpr std::array<ExactPlacement, 3> kExactPlacements{{
    {15, 25, 7, 4, 7, 10},
    {18, 28, 9, 5, 9, 13},
    {20, 30, 11, 6, 11, 15},
}};

// The focus marks stand out against the body of each scheme.
constexpr std::array<QRgb, kColorSchemeCount> kClassicMarkColours{
    qRgb(255, 200, 200), qRgb(200, 200, 255), qRgb(200, 255, 200), qRgb(200, 255, 200),
    qRgb(255, 200, 200), qRgb(255, 255, 200), qRgb(255, 128, 64),  qRgb(200, 175, 50),
};
// Indexed by TColorSB, like the classic table, so both must keep the enum's order and
// kColorSchemeCount entries.
constexpr std::array<QRgb, kColorSchemeCount> kNewMarkColours{
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(0, 0, 255),     qRgb(0, 255, 0),
    qRgb(255, 0, 0),     qRgb(255, 255, 255), qRgb(255, 255, 255), qRgb(220, 180, 255),
};

// Caption colour of a disabled button when GrayDis is on.
constexpr QRgb kSilver = qRgb(192, 192, 192);

// Shared by measuring and drawing so that the fitted size matches what is drawn; the mnemonic flag
// shows "&x" as an underlined x.
constexpr int kCaptionFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;
// A caption keeps this far from the rounded ends, so that it never touches them.
constexpr int kCaptionClearance = 3;
// Below this a caption is no longer legible; one that does not fit even so is cut.
constexpr int kSmallestCaptionPixels = 8;

// The flat look has dark outlines and highlights that keep their colour;
// only its reddish surface follows the scheme.
bool NearPureRed(int r, int g, int b) {
  // Squared distance from (255, 0, 0) against 180 squared: (200, 40, 40) gives 3025 + 1600 + 1600
  // = 6225 and counts as red, while white gives about 130050 and does not.
  const int dr = r - 255;
  return dr * dr + g * g + b * b < 180 * 180;
}

// Moves v `light` per cent of the way to 255: v = 100 and light = 50 give 100 + 77.5 before Rnd.
int Lightened(int v, int light) { return Rnd(v + light / 100.0 * (255 - v)); }

// The offset of the glyph from its end of the button.
int GlyphInset(const ButtonGeometry& geometry) {
  // Uses the hand-placed inset at exact heights, otherwise 1.6 end widths.
  return geometry.exactClass != 0 ? kExactPlacements[geometry.exactClass - 1].glyphInset : Rnd(1.6 * geometry.q);
}

// The width a caption drawn in `area` has between the button's rounded ends.
int CaptionRoom(const QRect& area, int width, const ButtonGeometry& geometry) {
  // Both sides are clamped inside the rounded ends and then pulled in by the clearance: width 100,
  // q 8 and a full-width area give left 11, right 88 and 78 pixels of room.
  const int left = std::max(area.left(), geometry.q) + kCaptionClearance;
  const int right = std::min(area.right(), width - geometry.q - 1) - kCaptionClearance;
  return right - left + 1;
}

// `font`, or when the caption is wider than `room` the largest smaller pixel
// size at which it fits: a long translation shrinks, a short one never grows.
QFont FittedCaptionFont(QFont font, const QString& caption, int room) {
  const auto fits = [&] { return QFontMetrics(font).size(kCaptionFlags, caption).width() <= room; };
  if (fits()) return font;
  // Tries each pixel size one below the current size, down to kSmallestCaptionPixels. If none
  // fits, the font is left at that smallest size; a font already at or below it comes back
  // unchanged.
  for (int size = QFontInfo(font).pixelSize() - 1; size >= kSmallestCaptionPixels; --size) {
    font.setPixelSize(size);
    if (fits()) break;
  }
  return font;
}

template <typename T>
void SetAndRepaint(QWidget& widget, T& field, T value) {
  // Skipping equal values avoids a repaint and a recolouring lookup on every repeated set.
  if (field == value) return;
  field = value;
  widget.update();
}

}  // namespace

ButtonGeometry ButtonGeometryFor(int height, bool newLook) {
  // Height 40 picks class 1 ("R44", made for 45 pixels); heights above 45, even beyond 60, all use
  // "R59".
  const std::size_t index = height <= 30 ? 0 : height <= 45 ? 1 : 2;
  const SizeClass& size = kSizeClasses[index];
  // The flat look's pictures carry a "Q" prefix, e.g. "QR44_L".
  const QString base = QString(newLook ? "Q" : "") + size.name;
  ButtonGeometry geometry;
  geometry.left = base + "_L";
  geometry.right = base + "_R";
  geometry.middle = base + "_2";
  geometry.classHeight = size.height;
  geometry.endWidth = size.endWidth;
  // Scales the end width to the real height: 13 * 40 / 45 is about 11.6 before Rnd.
  geometry.q = Rnd(static_cast<double>(size.endWidth) * height / size.height);
  // Only a height equal to the class height counts as exact; 40 gives 0, 60 gives 3.
  geometry.exactClass = height == size.height ? static_cast<int>(index) + 1 : 0;
  geometry.newLook = newLook;
  return geometry;
}

bool UsesBodyGradient(const ButtonGeometry& geometry, TColorSB scheme) {
  // The card scheme recolours red to violet-blue, which the red gradient table cannot express, so
  // it stretches the middle picture.
  return !geometry.newLook && geometry.exactClass != 0 && scheme != DCards;
}

std::span<const BodyRow> BodyGradient(int exactClass) {
  switch (exactClass) {
    case 1:
      return kBody30;
    case 2:
      return kBody45;
    case 3:
      return kBody60;
    default:
      // Any other class yields an empty span; the only caller, Face, first checks
      // UsesBodyGradient, which needs exactClass to be nonzero.
      return {};
  }
}

QRgb RecolourButtonPixel(QRgb pixel, TColorSB scheme, int light, bool newLook) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  const bool nearRed = NearPureRed(r, g, b);
  int nr = r, ng = g, nb = b;
  // Each scheme rebuilds the colour by moving the red channel into other channels; DRed keeps the
  // pixel as it is.
  switch (scheme) {
    case DRed:
      break;
    case DGreen:
      // Swaps red and green: (200, 40, 40) becomes (40, 200, 40).
      nr = g, ng = r;
      break;
    case DBlue:
      nr = b, ng = r, nb = r;
      break;
    case DNavy:
      nr = b, nb = r;
      break;
    case DYellow:
      ng = r;
      break;
    case DViolet:
      nb = r;
      break;
    case DOrang:
      // Only pixels where red dominates become orange. For (200, 40, 40), blue becomes Rnd(28),
      // and green becomes that plus Rnd(68.8), about 97.
      if (g < r && b < r) {
        nb = Rnd(0.7 * b);
        ng = nb + Rnd(0.4 * std::abs(r - nb));
      }
      break;
    case DCards:
      if (!newLook) {
        // The classic look turns every pixel violet-blue. The flat look changes only near-red
        // pixels, which keeps its outlines and highlights.
        nr = Rnd(0.7 * r), ng = 0, nb = r;
      } else if (nearRed) {
        nr = Rnd(0.6 * r), ng = Rnd(0.7 * g), nb = r;
      }
      break;
  }
  // Lightening touches every pixel in the classic look but only near-red pixels in the flat one.
  if (light > 0 && (!newLook || nearRed)) {
    nr = Lightened(nr, light);
    ng = Lightened(ng, light);
    nb = Lightened(nb, light);
  }
  return qRgba(nr, ng, nb, qAlpha(pixel));
}

void RecolourButtonPicture(QImage& picture, TColorSB scheme, int light, bool newLook) {
  // DRed with no lightening needs no work, and the picture keeps its original format.
  if (scheme == DRed && light == 0) return;
  // Converted so that each scan line is a run of 32-bit QRgb values that can be rewritten in
  // place.
  picture.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) line[x] = RecolourButtonPixel(line[x], scheme, light, newLook);
  }
}

ButtonPictures RecolouredButtonPictures(const ButtonGeometry& geometry, TColorSB scheme, int light) {
  static QHash<QString, ButtonPictures> cache;
  // The middle name already encodes the look and size class ("QR44_2"), so together with scheme
  // and light it identifies all three pictures.
  const QString key = QStringLiteral("%1/%2/%3").arg(geometry.middle).arg(scheme).arg(light);
  if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  ButtonPictures pictures;
  bool complete = true;
  for (auto [name, picture] : {std::pair{&geometry.left, &pictures.left}, std::pair{&geometry.right, &pictures.right},
                               std::pair{&geometry.middle, &pictures.middle}}) {
    // The load comes first, so a failed picture does not stop the others from loading.
    complete = LoadLibraryImage(*name, QString(), *picture) && complete;
    RecolourButtonPicture(*picture, scheme, light, geometry.newLook);
  }
  // A picture that failed to load is tried again at the next repaint.
  if (complete) cache.insert(key, pictures);
  return pictures;
}

TZorCardsButton::TZorCardsButton(QWidget* parent) : QPushButton(parent) {
  // Matches the default D30 height class.
  resize(100, 30);
  // Whichever button has the focus acts as the window's default button and
  // carries the focus mark, in every window and not only in dialogs.
  setAutoDefault(true);
}

void TZorCardsButton::SetColorSB(TColorSB scheme) { SetAndRepaint(*this, colorSB_, scheme); }
void TZorCardsButton::SetColorMouse(const QColor& colour) { SetAndRepaint(*this, colorMouse_, colour); }
void TZorCardsButton::SetLightFont(bool on) { SetAndRepaint(*this, lightFont_, on); }
void TZorCardsButton::SetGrayDis(bool on) { SetAndRepaint(*this, grayDis_, on); }
// Out-of-range percentages are clamped before comparison, so 150 and 100 count as the same value.
void TZorCardsButton::SetKLightSB(int percent) { SetAndRepaint(*this, kLightSB_, std::clamp(percent, 0, 100)); }
void TZorCardsButton::SetKontur(bool on) { SetAndRepaint(*this, kontur_, on); }
void TZorCardsButton::SetSmooth(bool on) { SetAndRepaint(*this, smooth_, on); }
void TZorCardsButton::SetNata(bool on) { SetAndRepaint(*this, nata_, on); }
// A QPixmap has no equality operator, so the glyph is assigned and repainted every time.
void TZorCardsButton::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  update();
}
void TZorCardsButton::SetLayout(GlyphLayout layout) { SetAndRepaint(*this, layout_, layout); }
void TZorCardsButton::SetMargin(int margin) { SetAndRepaint(*this, margin_, margin); }

void TZorCardsButton::SetHeightSB(THeightSB height) {
  SetAndRepaint(*this, heightSB_, height);
  // Resized even when the class is unchanged; only the height is taken from the size class, and
  // the width is kept.
  resize(width(), kSizeClasses[static_cast<std::size_t>(height)].height);
}

// Buttons are placed and sized by their windows; a layout keeps that size.
QSize TZorCardsButton::sizeHint() const { return size(); }

// The whole rectangle is the button, as it is drawn.
bool TZorCardsButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TZorCardsButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  // Set before the signal, so handlers that read MouseInPos see the new state.
  mouseInPos_ = true;
  update();
  emit OnMouseEnter();
}

void TZorCardsButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  mouseInPos_ = false;
  update();
  emit OnMouseLeave();
}

void TZorCardsButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole button is composed off-screen first and then copied in one draw.
  painter.drawImage(0, 0, Picture());
  emit OnDrawButton(rect(), DrawState());
}

ButtonDrawState TZorCardsButton::DrawState() const { return {isDown(), !isEnabled(), hasFocus()}; }

bool TZorCardsButton::IsFocusedDefault() const { return hasFocus() && (isDefault() || autoDefault()); }

QImage TZorCardsButton::Picture() const {
  const ButtonGeometry geometry = ButtonGeometryFor(height(), nata_);
  QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
  // The caption's point size must come out as on the window itself.
  picture.setDotsPerMeterX(Rnd(logicalDpiX() / 0.0254));
  picture.setDotsPerMeterY(Rnd(logicalDpiY() / 0.0254));
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // Pressing shifts face, caption and mark one pixel right and down.
  const int offset = isDown() ? 1 : 0;
  painter.drawImage(offset, offset, Face(geometry));
  DrawCaption(painter, geometry, offset);
  // The mark is drawn last so it lies over the caption.
  if (IsFocusedDefault() && kontur_) DrawFocusMark(painter, geometry, offset);
  return picture;
}

QImage TZorCardsButton::Face(const ButtonGeometry& geometry) const {
  // The body stops one row short of the bottom and the right end one column short of the edge, so
  // the one-pixel pressed shift loses no drawn pixels.
  const int w = width(), bodyHeight = height() - 1, q = geometry.q;
  const ButtonPictures pictures = RecolouredButtonPictures(geometry, colorSB_, kLightSB_);
  // At exact heights the pictures already have the right size; elsewhere they are resampled with
  // Smooth on, and otherwise stretched by drawImage into the target rectangle.
  const bool resample = geometry.exactClass == 0 && smooth_;
  const auto end = [&](const QImage& picture) { return resample ? ResizePng(picture, q, bodyHeight) : picture; };

  QImage face(size(), QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.drawImage(QRect(0, 0, q, bodyHeight), end(pictures.left));
  painter.drawImage(QRect(w - q - 1, 0, q, bodyHeight), end(pictures.right));
  if (UsesBodyGradient(geometry, colorSB_)) {
    const std::span<const BodyRow> rows = BodyGradient(geometry.exactClass);
    // At an exact height q equals the end width, so the gradient spans exactly between the ends.
    const int from = geometry.endWidth, length = w - 2 * geometry.endWidth - 1;
    for (int y = 0; y < bodyHeight && length > 0; ++y) {
      // The gradient has one row per body row: classHeight - 1 rows for bodyHeight = classHeight -
      // 1.
      const BodyRow& row = rows[static_cast<std::size_t>(y)];
      // Each table colour is red-only, (red, g, g), and is recoloured like a classic picture
      // pixel.
      const QRgb colour = RecolourButtonPixel(qRgb(row.red, row.greenBlue, row.greenBlue), colorSB_, kLightSB_, false);
      painter.fillRect(from, y, length, 1, QColor(colour));
    }
  } else if (w > 2 * q) {
    painter.drawImage(QRect(q, 0, w - 2 * q, bodyHeight), pictures.middle);
  }
  if (!glyph_.isNull()) {
    const int inset = GlyphInset(geometry);
    // Left and Right sit at the inset from their ends; any other layout centres the glyph across
    // the button. With width 100 and a 16-pixel glyph, x is 42.
    const int x = layout_ == GlyphLayout::Left    ? inset
                  : layout_ == GlyphLayout::Right ? w - glyph_.width() - inset
                                                  : Rnd((w - glyph_.width()) / 2.0);
    painter.drawPixmap(x, Rnd((height() - glyph_.height() - 1) / 2.0), glyph_);
  }
  return face;
}

QRect TZorCardsButton::CaptionArea(const ButtonGeometry& geometry, int offset) const {
  // The flat bar's highlight sits higher, and so does its caption.
  QRect area(offset, offset - (nata_ ? 1 : 0), width(), height());
  // A negative margin keeps the full rectangle, and DrawCaption centres the caption in it.
  if (margin_ < 0) return area;
  const int gap = geometry.exactClass != 0 ? kExactPlacements[geometry.exactClass - 1].captionInset
                                           : Rnd(1.6 * geometry.q) + 10;
  // At the exact height 30, a 16-pixel glyph moves the caption's edge by 16 + 25 = 41 pixels.
  const int shift = glyph_.width() + gap;
  if (layout_ == GlyphLayout::Right)
    area.setRight(area.right() - shift);
  else
    area.setLeft(area.left() + shift);
  return area;
}

QFont TZorCardsButton::CaptionFont() const {
  const ButtonGeometry geometry = ButtonGeometryFor(height(), nata_);
  // Measured unpressed, so that pressing never changes the caption's size.
  return FittedCaptionFont(font(), text(), CaptionRoom(CaptionArea(geometry, 0), width(), geometry));
}

void TZorCardsButton::DrawCaption(QPainter& painter, const ButtonGeometry& geometry, int offset) const {
  const QColor fontColour = palette().color(QPalette::Active, QPalette::ButtonText);
  QColor colour = lightFont_ && mouseInPos_ ? colorMouse_ : fontColour;
  // Being disabled overrides the hover colour; without GrayDis a disabled caption keeps the
  // palette colour.
  if (!isEnabled()) colour = grayDis_ ? QColor(kSilver) : fontColour;

  // The caption is centred when margin is negative, otherwise left-aligned in the area after the
  // glyph.
  const int flags = kCaptionFlags | Qt::AlignVCenter | (margin_ < 0 ? Qt::AlignHCenter : Qt::AlignLeft);
  painter.setFont(CaptionFont());
  painter.setPen(colour);
  painter.drawText(CaptionArea(geometry, offset), flags, text());
}

void TZorCardsButton::DrawFocusMark(QPainter& painter, const ButtonGeometry& geometry, int offset) const {
  const int w = width(), h = height(), o = offset;
  const std::size_t scheme = static_cast<std::size_t>(colorSB_);
  const ExactPlacement* exact =
      geometry.exactClass != 0 ? &kExactPlacements[static_cast<std::size_t>(geometry.exactClass - 1)] : nullptr;
  painter.setRenderHint(QPainter::Antialiasing);
  if (!nata_) {
    // Step used when a height is not exact: heights up to 20 give 3, up to 30 give 4, up to 60
    // give 5, and above that 6.
    const int b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
    const int insetX = exact ? exact->markInsetX : Rnd(0.8 * geometry.q);
    const int insetY = exact ? exact->markInsetY : b;
    // At exact height 30 the outline is the rectangle (7.5, 4.5, w - 15, 21) with corner radius
    // 3.5.
    const double radius = (exact ? exact->markCorner : 2 * b) / 2.0;
    painter.setPen(QColor(kClassicMarkColours[scheme]));
    painter.setBrush(Qt::NoBrush);
    // Half-pixel coordinates put the one-pixel outline on whole pixels.
    painter.drawRoundedRect(QRectF(o + insetX + 0.5, o + insetY + 0.5, w - 2 * insetX - 1, h - 2 * insetY - 1),
                            radius, radius);
    return;
  }
  // Dot diameter grows with height. At the exact height 45 it is 5, the dots sit 13 pixels from
  // each end and y is Rnd(20).
  const int d = h <= 20 ? 3 : h <= 30 ? 4 : h <= 45 ? 5 : h <= 60 ? 6 : 7;
  const int inset = exact ? exact->dotInset : geometry.q;
  const int y = o + Rnd(h / 2.0 - d / 2.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kNewMarkColours[scheme]));
  painter.drawEllipse(QRectF(o + inset, y, d, d));
  painter.drawEllipse(QRectF(w + o - inset - d, y, d, d));
}

}  // namespace mt
