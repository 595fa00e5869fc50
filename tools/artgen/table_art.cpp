// The program's own pictures: the card-style button ends, the table's lights,
// frames, name plates, clocks and deck, the recording background, the click
// ripple and the red mouse cursors. Everything is shaded per pixel from
// distance fields (so edges are anti-aliased at any size) or painted with
// QPainter paths; nothing is read from disk.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "presentation/button_body.h"
#include "art_modules.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Colour arithmetic. Channels are 0..255, alpha 0..1, not premultiplied.

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Opaque(double r, double g, double b) { return {r, g, b, 1.0}; }
constexpr Rgba kWhite = Opaque(255, 255, 255);
constexpr Rgba kBlack = Opaque(0, 0, 0);
constexpr Rgba kClear{};

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

double SmoothStep(double edge0, double edge1, double x) {
  const double t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Rgba Mix(const Rgba& p, const Rgba& q, double t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

Rgba Shaded(const Rgba& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Rgba WithAlpha(Rgba c, double a) {
  c.a = a;
  return c;
}

Rgba Over(const Rgba& top, const Rgba& under) {
  const double a = top.a + under.a * (1 - top.a);
  if (a <= 0) return kClear;
  auto channel = [&](double t, double u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

QRgb ToQRgb(const Rgba& c) {
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  return qRgba(byte(c.r), byte(c.g), byte(c.b), byte(c.a * 255));
}

QColor ToQColor(const Rgba& c) { return QColor::fromRgba(ToQRgb(c)); }

// A picture whose every pixel is asked of `shader` at the pixel's centre.
template <class Shader>
QImage Shade(int width, int height, Shader shader) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = ToQRgb(shader(x + 0.5, y + 0.5));
  }
  return image;
}

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// ---------------------------------------------------------------------------
// Distance fields: negative inside, in pixels.

double RoundRectDistance(double x, double y, const QRectF& rect, double radius) {
  const double qx = std::abs(x - rect.center().x()) - (rect.width() / 2 - radius);
  const double qy = std::abs(y - rect.center().y()) - (rect.height() / 2 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

// How much of a pixel an edge at `distance` covers.
double Coverage(double distance) { return Clamp01(0.5 - distance); }

// ---------------------------------------------------------------------------
// Soft shadows under painted shapes.

QImage BlurredAlpha(const QImage& source, int radius) {
  const int w = source.width(), h = source.height();
  std::vector<double> alpha(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y * w + x)] = qAlpha(source.pixel(x, y)) / 255.0;
  auto pass = [&](bool horizontal) {
    std::vector<double> out(alpha.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = horizontal ? x + k : x, sy = horizontal ? y : y + k;
          if (sx >= 0 && sx < w && sy >= 0 && sy < h) sum += alpha[static_cast<std::size_t>(sy * w + sx)];
        }
        out[static_cast<std::size_t>(y * w + x)] = sum / (2 * radius + 1);
      }
    alpha.swap(out);
  };
  for (int i = 0; i < 2; ++i) {
    pass(true);
    pass(false);
  }
  return Shade(w, h, [&](double x, double y) {
    return WithAlpha(kBlack, alpha[static_cast<std::size_t>(static_cast<int>(y) * w + static_cast<int>(x))]);
  });
}

QImage WithShadow(const QImage& art, QPointF offset, int blur, double opacity) {
  QImage result = Transparent(art.width(), art.height());
  QPainter p(&result);
  p.setOpacity(opacity);
  p.drawImage(offset, BlurredAlpha(art, blur));
  p.setOpacity(1);
  p.drawImage(0, 0, art);
  return result;
}

// ---------------------------------------------------------------------------
// Card-style button ends and middles. They are drawn in red; the program
// recolours them per scheme. The classic middle is the body gradient itself,
// one colour per row, so the ends are shaded from the same rows and join the
// body without a seam.

struct ButtonClass {
  const char* name;  // "R29": the picture height follows the digits
  int endWidth;
  std::span<const mt::BodyRow> body;
};

const std::array<ButtonClass, 3> kButtonClasses{{
    {"R29", 8, mt::kBody30},
    {"R44", 13, mt::kBody45},
    {"R59", 17, mt::kBody60},
}};

// A shorter table would be padded with zero rows; every body ends on its
// dark bottom border.
static_assert(mt::kBody30.back().red == 128 && mt::kBody45.back().red == 128 && mt::kBody60.back().red == 128);

constexpr int kMiddleWidth = 4;

// A look: how it colours the rows and the outline, and how much its ends
// darken towards the far side.
struct ButtonLook {
  const char* prefix;
  Rgba (*row)(std::span<const mt::BodyRow> body, int y);
  Rgba border;
  double endShade;  // darkening towards the far end, for a rounded body
};

Rgba ClassicRow(std::span<const mt::BodyRow> body, int y) {
  const mt::BodyRow& row = body[static_cast<std::size_t>(y)];
  return Opaque(row.red, row.greenBlue, row.greenBlue);
}

// The flat look keeps every pixel close to pure red, so that the recolouring
// of the new look (which touches only reddish pixels) takes all of it.
constexpr Rgba kFlatBorder = Opaque(164, 22, 22);

Rgba FlatRow(std::span<const mt::BodyRow> body, int y) {
  const int last = static_cast<int>(body.size()) - 1;
  if (y == 0 || y == last) return kFlatBorder;
  if (y == 1) return Opaque(250, 122, 112);
  const double t = static_cast<double>(y - 1) / (last - 1);
  if (t < 0.5) return Mix(Opaque(240, 70, 62), Opaque(230, 48, 42), t * 2);
  return Mix(Opaque(222, 36, 32), Opaque(204, 24, 22), (t - 0.5) * 2);
}

const std::array<ButtonLook, 2> kButtonLooks{{
    {"", ClassicRow, Opaque(128, 0, 0), 0.22},
    {"Q", FlatRow, kFlatBorder, 0.10},
}};

QImage ButtonLeftEnd(const ButtonClass& cls, const ButtonLook& look) {
  const int q = cls.endWidth;
  const int h = static_cast<int>(cls.body.size());
  const QRectF shape(0, 0, 4.0 * q, h);
  return Shade(q, h, [&](double x, double y) {
    const double d = RoundRectDistance(x, y, shape, q);
    const double alpha = Coverage(d);
    if (alpha <= 0) return kClear;
    const double towardsEnd = Clamp01((q - x) / q);
    Rgba c = Shaded(look.row(cls.body, static_cast<int>(y)), 1 - look.endShade * towardsEnd * towardsEnd);
    c = Mix(c, look.border, Clamp01(d + 1.5));
    return WithAlpha(c, alpha);
  });
}

QImage ButtonMiddle(const ButtonClass& cls, const ButtonLook& look) {
  return Shade(kMiddleWidth, static_cast<int>(cls.body.size()),
               [&](double, double y) { return look.row(cls.body, static_cast<int>(y)); });
}

void WriteButtons(const ArtOutput& out) {
  for (const ButtonLook& look : kButtonLooks)
    for (const ButtonClass& cls : kButtonClasses) {
      const QString name = QString(look.prefix) + cls.name;
      const QImage left = ButtonLeftEnd(cls, look);
      out.Png(kBuiltin, name + "_L", left);
      out.Png(kBuiltin, name + "_R", left.mirrored(true, false));
      out.Png(kBuiltin, name + "_2", ButtonMiddle(cls, look));
    }
  // The canvas of the smooth resize: large enough for any end picture.
  QImage blank(400, 120, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  out.Png(kBuiltin, "GFree", blank);
}

// ---------------------------------------------------------------------------
// Framed panels: a bevelled metal rim around a light ivory field. The seat
// panels, the deal counter, the chat memo and the notice bar share it.

struct FrameStyle {
  double radius;
  double rimWidth;
  Rgba rim;
  Rgba fieldTop = Opaque(253, 250, 240);
  Rgba fieldBottom = Opaque(237, 228, 204);
};

Rgba FrameRim(const FrameStyle& style, double depth, double scale, double v) {
  const double t = depth / style.rimWidth;
  Rgba c = Shaded(style.rim, (0.62 + 0.5 * std::sin(kPi * t)) * (1.18 - 0.36 * v));
  c = Mix(c, kWhite, 0.5 * std::exp(-std::pow((t - 0.32) / 0.14, 2)) * (1 - v));
  return Mix(c, Shaded(style.rim, 0.35), Clamp01(1.2 - depth / scale));
}

Rgba FrameField(const FrameStyle& style, double depth, double scale, double v) {
  const double inside = depth - style.rimWidth;
  Rgba c = Mix(style.fieldTop, style.fieldBottom, v);
  c = Shaded(c, 1 - 0.16 * std::exp(-inside / (2.2 * scale)));
  return Mix(c, Shaded(style.rim, 0.5), 0.55 * std::exp(-std::pow(inside / (0.7 * scale), 2)));
}

// One pixel of a frame lying in `rect`; `scale` is 1 for the small window's
// pictures and 2 for their large twins.
Rgba FramePixel(const FrameStyle& style, const QRectF& rect, double scale, double x, double y) {
  const double d = RoundRectDistance(x, y, rect, style.radius);
  const double alpha = Coverage(d);
  if (alpha <= 0) return kClear;
  const double v = (y - rect.top()) / rect.height();
  const double depth = -d;
  const Rgba c =
      depth < style.rimWidth ? FrameRim(style, std::max(depth, 0.0), scale, v) : FrameField(style, depth, scale, v);
  return WithAlpha(c, alpha);
}

QImage Frame(int width, int height, double scale, Rgba rim) {
  const FrameStyle style{9 * scale, 4.5 * scale, rim};
  const QRectF rect(0, 0, width, height);
  return Shade(width, height, [&](double x, double y) { return FramePixel(style, rect, scale, x, y); });
}

struct FrameKind {
  const char* name;
  int width;
  int height;
  Rgba rim;
};

// The notice bar behind short red messages: the gold frame with a glaze on
// its upper half.
QImage NoticeBar() {
  const FrameStyle bar{13, 4.5, Opaque(214, 164, 60)};
  const QRectF rect(0, 0, 175, 40);
  return Shade(175, 40, [&](double x, double y) {
    const Rgba c = FramePixel(bar, rect, 1, x, y);
    const double inside = -RoundRectDistance(x, y, rect, bar.radius) - 6;
    const double glaze = 0.35 * (1 - SmoothStep(0.1, 0.5, y / rect.height())) * Clamp01(inside);
    return WithAlpha(Mix(c, kWhite, glaze), c.a);
  });
}

void WriteFrames(const ArtOutput& out) {
  const std::array<FrameKind, 3> kinds{{
      {"RamkaCG", 130, 60, Opaque(44, 158, 94)},   // seat panels
      {"RamkaCB", 130, 60, Opaque(50, 104, 204)},  // deal counter
      {"RamkaER", 130, 90, Opaque(206, 150, 58)},  // chat memo
  }};
  for (const FrameKind& kind : kinds) {
    out.Png(kBuiltin, QString(kind.name) + "Sm", Frame(kind.width, kind.height, 1, kind.rim));
    out.Png(kBuiltin, QString(kind.name) + "Bg", Frame(kind.width * 2, kind.height * 2, 2, kind.rim));
  }
  out.Png(kBuiltin, "AdvBar3", NoticeBar());
}

// ---------------------------------------------------------------------------
// Name plates: glossy pills carrying a white bold name.

Rgba PlatePixel(const Rgba& base, int width, int height, double scale, double x, double y) {
  const QRectF rect(0, 0, width, height);
  const double d = RoundRectDistance(x, y, rect, height / 2.0);
  const double alpha = Coverage(d);
  if (alpha <= 0) return kClear;
  const double v = y / height;
  const double depth = -d;
  Rgba c = Mix(Shaded(base, 1.18), Shaded(base, 0.70), v);
  c = Mix(c, Shaded(base, 1.35), 0.45 * SmoothStep(0.62, 0.95, v) * Clamp01(depth / scale - 1));
  const double gloss = (1 - SmoothStep(0.05, 0.5, v)) * Clamp01(depth / scale - 1.2) *
                       (1 - SmoothStep(0.3, 0.5, std::abs(x / width - 0.5)));
  c = Mix(c, kWhite, 0.42 * gloss);
  c = Mix(c, Shaded(base, 0.42), Clamp01(1.25 - depth / scale));
  return WithAlpha(c, alpha);
}

void WritePlates(const ArtOutput& out) {
  struct Plate {
    const char* name;
    Rgba colour;
  };
  const std::array<Plate, 5> plates{{
      {"SPBlue", Opaque(40, 102, 222)},
      {"SPGreen", Opaque(34, 150, 64)},
      {"SPRed", Opaque(214, 34, 30)},
      {"SPYellow", Opaque(222, 160, 18)},
      {"SPFiolet", Opaque(142, 62, 204)},
  }};
  for (const Plate& plate : plates)
    for (int scale : {1, 2}) {
      const int w = 160 * scale, h = 20 * scale;
      out.Png(kBuiltin, QString(plate.name) + (scale == 2 ? "B" : ""),
              Shade(w, h, [&](double x, double y) { return PlatePixel(plate.colour, w, h, scale, x, y); }));
    }
}

// ---------------------------------------------------------------------------
// The glow under each table slot: a halo around the card cell, with a faint
// tint inside so an empty slot still shows where a card goes.

QImage SlotLight(Rgba glow, Rgba rim) {
  const QRectF cell(11, 10, 69, 94);
  return Shade(90, 114, [&](double x, double y) {
    const double d = RoundRectDistance(x, y, cell, 6);
    const Rgba base = d > 0 ? WithAlpha(glow, 0.95 * std::exp(-d / 4.2) * (1 - SmoothStep(6, 10, d)))
                            : WithAlpha(glow, 0.08 + 0.3 * std::exp(d / 3));
    return Over(WithAlpha(rim, 0.95 * std::exp(-std::pow((d + 0.4) / 0.9, 2))), base);
  });
}

// ---------------------------------------------------------------------------
// Move clocks: a round face in a silver bezel, digits go in the middle.

Rgba ClockTicks(double x, double y, double radius, const Rgba& ink) {
  const double dx = x - 30, dy = y - 30;
  const double r = std::hypot(dx, dy);
  const double angle = std::atan2(dy, dx);
  const double step = kPi / 6;
  const double nearest = std::round(angle / step);
  const bool major = static_cast<int>(std::lround(nearest)) % 3 == 0;
  const double across = std::abs(r * std::sin(angle - nearest * step));
  const double inner = radius - (major ? 12 : 10);
  const double outer = radius - 6.5;
  const double width = major ? 1.1 : 0.65;
  const double a = Coverage(across - width) * Coverage(inner - r) * Coverage(r - outer);
  return WithAlpha(ink, 0.8 * a);
}

QImage Clock(Rgba centre, Rgba edge, Rgba ink) {
  constexpr double kRadius = 29;
  constexpr double kBezel = 4.5;
  return Shade(60, 60, [&](double x, double y) {
    const double dx = x - 30, dy = y - 30;
    const double r = std::hypot(dx, dy);
    const double alpha = Coverage(r - kRadius);
    if (alpha <= 0) return kClear;
    Rgba c;
    if (r > kRadius - kBezel) {
      const double t = (kRadius - r) / kBezel;
      c = Shaded(Opaque(196, 202, 214), (0.7 + 0.45 * std::sin(kPi * t)) * (1.0 - 0.3 * dy / kRadius));
      c = Mix(c, Opaque(70, 74, 84), Clamp01(1.2 - (kRadius - r)));
    } else {
      const double face = r / (kRadius - kBezel);
      c = Mix(centre, edge, face * face);
      c = Shaded(c, 1 - 0.25 * std::exp(-(kRadius - kBezel - r) / 1.6));
      c = Over(ClockTicks(x, y, kRadius, ink), c);
      const double glossDistance = std::hypot(dx / 18, (y - 17) / 10);
      c = Mix(c, kWhite, 0.4 * (1 - SmoothStep(0.55, 1.0, glossDistance)));
    }
    return WithAlpha(c, alpha);
  });
}

// ---------------------------------------------------------------------------
// The deck picture: an ivory mat in a gold rim, with the edges of a card
// stack under the place where the remaining backs are drawn. The top of the
// mat stays free for the number of cards left.

Rgba StackPixel(double x, double y, double scale) {
  const QRectF top(36 * scale, 48 * scale, 69 * scale, 94 * scale);
  const double corner = 4 * scale;
  Rgba c = kClear;
  for (int k = 4; k >= 1; --k) {
    const QRectF card = top.translated(0.9 * k * scale, 1.1 * k * scale);
    const double d = RoundRectDistance(x, y, card, corner);
    const double alpha = Coverage(d);
    if (alpha <= 0) continue;
    Rgba paper = Shaded(Opaque(250, 247, 236), 1 - 0.035 * k);
    paper = Mix(paper, Opaque(120, 112, 96), Clamp01(1.0 + d / scale) * 0.8);
    c = Over(WithAlpha(paper, alpha), c);
  }
  const double slot = RoundRectDistance(x, y, top, corner);
  if (slot < 0.5) {
    Rgba well = Mix(Opaque(226, 218, 196), Opaque(244, 238, 222), Clamp01(-slot / (8 * scale)));
    well = Mix(well, Opaque(150, 138, 110), 0.7 * Clamp01(1.0 + slot / scale));
    c = Over(WithAlpha(well, Coverage(slot)), c);
  }
  return c;
}

QImage Deck(double scale) {
  const int side = static_cast<int>(150 * scale);
  const FrameStyle style{10 * scale, 3 * scale, Opaque(212, 164, 66), Opaque(232, 214, 176), Opaque(206, 182, 138)};
  const QRectF mat(24 * scale, 6 * scale, 93 * scale, 142 * scale);
  return Shade(side, side, [&](double x, double y) {
    const double shadowDistance = RoundRectDistance(x - 1.5 * scale, y - 2.5 * scale, mat, style.radius) / scale;
    const Rgba shadow = WithAlpha(kBlack, 0.4 * (1 - SmoothStep(-3, 5, shadowDistance)));
    const Rgba matPixel = FramePixel(style, mat, scale, x, y);
    return Over(StackPixel(x, y, scale), Over(matPixel, shadow));
  });
}

// ---------------------------------------------------------------------------
// A calm felt for the recorded games: a green cloth with a soft vignette and
// a faint regular weave (few colours, so the recording's palette stays free).

QImage Felt() {
  return Shade(760, 500, [](double x, double y) {
    const double dx = (x - 380) / 380, dy = (y - 250) / 250;
    const double fall = SmoothStep(0.05, 1.7, dx * dx + dy * dy);
    const Rgba c = Mix(Opaque(38, 124, 72), Opaque(16, 74, 44), fall);
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    return Shaded(c, (ix + iy) % 4 < 2 ? 1.012 : 0.988);
  });
}

// ---------------------------------------------------------------------------
// The click ripple: thirty 100 x 100 frames side by side. Three soft rings
// leave the centre one after another and fade; a flash marks the click.

constexpr int kTouchFrames = 30;
constexpr int kTouchSize = 100;

// One ring: a bright core with a warm fringe outside it, so that it shows on
// white cards as well as on the dark cloth.
Rgba TouchRing(double u, double r) {
  const double eased = 1 - std::pow(1 - u, 2.2);
  const double radius = 5 + 40 * eased;
  const double width = 1.3 + 2.6 * u;
  const double strength = std::pow(1 - u, 1.3);
  const double fringe = 0.75 * strength * std::exp(-std::pow((r - radius - 1.3 * width) / width, 2));
  const double core = 0.95 * strength * std::exp(-std::pow((r - radius) / width, 2));
  const Rgba ember = WithAlpha(Mix(Opaque(236, 112, 16), Opaque(214, 70, 10), u), fringe);
  return Over(WithAlpha(Mix(Opaque(255, 254, 236), Opaque(255, 200, 70), u), core), ember);
}

Rgba TouchPixel(double t, double r) {
  Rgba c = kClear;
  for (int ring = 0; ring < 3; ++ring) {
    const double u = (t - 0.17 * ring) / 0.62;
    if (u > 0 && u < 1) c = Over(TouchRing(u, r), c);
  }
  const double flash = Clamp01(1 - t / 0.22);
  const Rgba glow = Mix(Opaque(255, 250, 226), Opaque(255, 170, 40), Clamp01(r / 12));
  return Over(WithAlpha(glow, 0.75 * flash * std::exp(-std::pow(r / (6 + 10 * t), 2))), c);
}

QImage Touch() {
  return Shade(kTouchFrames * kTouchSize, kTouchSize, [](double x, double y) {
    const int frame = static_cast<int>(x) / kTouchSize;
    const double t = (frame + 0.5) / kTouchFrames;
    const double r = std::hypot(x - frame * kTouchSize - 50, y - 50);
    return TouchPixel(t, r);
  });
}

// ---------------------------------------------------------------------------
// Hands: one drawing of a hand pointing up in a 32-unit box (index finger tip
// at (11, 1)); turned to the right for the seat panels.

QPainterPath HandPath() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8.6, 1, 5, 17), 2.5, 2.5);
  hand.addRoundedRect(QRectF(13.1, 10.6, 4.6, 10), 2.3, 2.3);
  hand.addRoundedRect(QRectF(17.3, 11.6, 4.4, 9.5), 2.2, 2.2);
  hand.addRoundedRect(QRectF(21.3, 13.2, 4, 8.4), 2, 2);
  hand.addRoundedRect(QRectF(8.6, 15, 16.7, 11.5), 4.2, 4.2);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-2.4, -5.5, 4.8, 11), 2.4, 2.4);
  hand = hand.united(QTransform().translate(7.6, 19.2).rotate(-48).map(thumb));
  return hand.simplified();
}

QPainterPath CuffPath() {
  QPainterPath cuff;
  cuff.addRoundedRect(QRectF(9.6, 25.4, 14.6, 5.6), 1.6, 1.6);
  return cuff;
}

struct HandStyle {
  QColor light;
  QColor dark;
  QColor outline;
  QColor cuffLight;
  QColor cuffDark;
};

void PaintHand(QPainter& p, const HandStyle& style) {
  p.setRenderHint(QPainter::Antialiasing);
  const QPen outline(style.outline, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QLinearGradient cuffFill(0, 25, 0, 31);
  cuffFill.setColorAt(0, style.cuffLight);
  cuffFill.setColorAt(1, style.cuffDark);
  p.setPen(outline);
  p.setBrush(cuffFill);
  p.drawPath(CuffPath());
  QLinearGradient fill(6, 2, 24, 28);
  fill.setColorAt(0, style.light);
  fill.setColorAt(1, style.dark);
  p.setBrush(fill);
  p.drawPath(HandPath());
  // Creases between the curled fingers and along the thumb.
  QColor crease = style.outline;
  crease.setAlphaF(0.75);
  p.setPen(QPen(crease, 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(13.4, 13.5), QPointF(13.4, 19));
  p.drawLine(QPointF(17.5, 14.2), QPointF(17.5, 19.5));
  p.drawLine(QPointF(21.5, 15.4), QPointF(21.5, 20));
  p.drawLine(QPointF(9.2, 20.5), QPointF(12, 22.8));
}

const HandStyle kWhiteGlove{QColor(255, 255, 255), QColor(200, 204, 214), QColor(38, 40, 48), QColor(236, 238, 244),
                            QColor(170, 176, 190)};
const HandStyle kRedHand{QColor(255, 118, 100), QColor(184, 10, 12), QColor(60, 0, 0), QColor(255, 236, 232),
                         QColor(214, 170, 166)};

QImage HandRight() {
  QImage art = Transparent(60, 40);
  {
    QPainter p(&art);
    // Turned a quarter to the right and scaled to the panel's pointer box.
    p.translate(5, 0.6);
    p.scale(1.6, 1.6);
    p.translate(31.5, -2.5);
    p.rotate(90);
    PaintHand(p, kWhiteGlove);
  }
  return WithShadow(art, QPointF(1, 1.5), 1, 0.4);
}

// ---------------------------------------------------------------------------
// Mouse cursors, 32 x 32, red. The hot spot is stored in the picture's text
// ("HotSpot" = "x,y"); animated cursors also come as numbered frames with
// their frame time ("FrameMs").

constexpr int kCursorFrames = 8;
constexpr int kCursorFrameMs = 100;

QImage Finish(const QImage& art, QPoint hotSpot) {
  QImage image = WithShadow(art, QPointF(1, 1.5), 1, 0.45).convertToFormat(QImage::Format_ARGB32);
  image.setText("HotSpot", QString("%1,%2").arg(hotSpot.x()).arg(hotSpot.y()));
  return image;
}

QImage ArrowCursor() {
  QImage art = Transparent(32, 32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(1.5, 1.5);
  arrow.lineTo(1.5, 22.5);
  arrow.lineTo(6.6, 17.6);
  arrow.lineTo(10.2, 25.6);
  arrow.lineTo(13.6, 24.1);
  arrow.lineTo(10.1, 16.3);
  arrow.lineTo(16.8, 16.3);
  arrow.closeSubpath();
  QLinearGradient fill(1, 1, 14, 24);
  fill.setColorAt(0, QColor(255, 120, 104));
  fill.setColorAt(0.55, QColor(226, 28, 24));
  fill.setColorAt(1, QColor(160, 0, 6));
  p.setPen(QPen(QColor(56, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(arrow);
  p.setPen(QPen(QColor(255, 255, 255, 150), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(2.9, 4.6), QPointF(2.9, 18.8));
  p.end();
  return Finish(art, {1, 1});
}

QImage HandCursor(int frame) {
  QImage art = Transparent(32, 32);
  QPainter p(&art);
  PaintHand(p, kRedHand);
  // A gleam crosses the hand in the first half of the cycle, then it rests.
  const double sweep = -6 + frame * 9.0;
  QLinearGradient gleam(sweep - 4, 0, sweep + 4, 8);
  gleam.setColorAt(0, QColor(255, 255, 255, 0));
  gleam.setColorAt(0.5, QColor(255, 255, 255, 150));
  gleam.setColorAt(1, QColor(255, 255, 255, 0));
  p.setClipPath(HandPath());
  p.fillRect(QRectF(0, 0, 32, 32), gleam);
  p.end();
  return Finish(art, {11, 1});
}

QImage WaitCursor(int frame) {
  QImage art = Transparent(32, 32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(56, 0, 0, 110), 1));
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
  for (int dot = 0; dot < kCursorFrames; ++dot) {
    const int lag = (frame - dot + kCursorFrames) % kCursorFrames;
    const double angle = 2 * kPi * dot / kCursorFrames - kPi / 2;
    const QPointF centre(16 + 9 * std::cos(angle), 16 + 9 * std::sin(angle));
    const double radius = 3.1 - 0.17 * lag;
    const Rgba colour = Mix(Opaque(240, 30, 26), Opaque(236, 170, 166), lag / 7.0);
    QRadialGradient fill(centre - QPointF(0.8, 0.8), radius * 1.4);
    fill.setColorAt(0, ToQColor(Mix(colour, kWhite, 0.5)));
    fill.setColorAt(1, ToQColor(colour));
    p.setPen(QPen(QColor(70, 0, 0, 230 - 18 * lag), 0.9));
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
  }
  p.end();
  return Finish(art, {16, 16});
}

QPainterPath BeamPath() {
  QPainterPath beam;
  beam.addRoundedRect(QRectF(10.5, 4.5, 11, 3), 1.5, 1.5);
  beam.addRoundedRect(QRectF(14.6, 5, 2.8, 22), 1, 1);
  beam.addRoundedRect(QRectF(10.5, 24.5, 11, 3), 1.5, 1.5);
  return beam.simplified();
}

QImage EditCursor(int frame) {
  QImage art = Transparent(32, 32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(10, 0, 22, 0);
  fill.setColorAt(0, QColor(255, 96, 84));
  fill.setColorAt(1, QColor(176, 0, 8));
  p.setPen(QPen(QColor(56, 0, 0), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(BeamPath());
  // A spark runs down the beam.
  const double y = 4 + frame * (24.0 / (kCursorFrames - 1));
  QRadialGradient spark(QPointF(16, y), 5);
  spark.setColorAt(0, QColor(255, 255, 255, 220));
  spark.setColorAt(1, QColor(255, 255, 255, 0));
  p.setClipPath(BeamPath());
  p.fillRect(QRectF(0, 0, 32, 32), spark);
  p.end();
  return Finish(art, {16, 16});
}

void WriteAnimatedCursor(const ArtOutput& out, const QString& name, QImage (*draw)(int)) {
  out.Png(kBuiltin, name, draw(0));
  for (int frame = 0; frame < kCursorFrames; ++frame) {
    QImage image = draw(frame);
    image.setText("FrameMs", QString::number(kCursorFrameMs));
    out.Png(kBuiltin, name + QString("%1").arg(frame + 1, 2, 10, QChar('0')), image);
  }
}

void WriteCursors(const ArtOutput& out) {
  out.Png(kBuiltin, "CURARROW", ArrowCursor());
  WriteAnimatedCursor(out, "CURHAND", HandCursor);
  WriteAnimatedCursor(out, "CURWAIT", WaitCursor);
  WriteAnimatedCursor(out, "CUREDIT", EditCursor);
}

void WriteTablePictures(const ArtOutput& out) {
  out.Png(kBuiltin, "LightY", SlotLight(Opaque(255, 212, 60), Opaque(255, 250, 206)));
  out.Png(kBuiltin, "LightR", SlotLight(Opaque(255, 62, 40), Opaque(255, 214, 196)));
  out.Png(kBuiltin, "Hand_Right", HandRight());
  out.Png(kBuiltin, "GTimerY", Clock(Opaque(255, 248, 170), Opaque(240, 186, 26), Opaque(120, 70, 0)));
  out.Png(kBuiltin, "GTimerR", Clock(Opaque(255, 120, 100), Opaque(186, 16, 16), Opaque(80, 0, 0)));
  out.Png(kBuiltin, "GKolodaSmall", Deck(1));
  out.Png(kBuiltin, "GKolodaSmallB", Deck(2));
  out.Png(kBuiltin, "GIFBackGr", Felt().convertToFormat(QImage::Format_RGB32));
  out.Png(kSkin, "GTouch", Touch());  // the click effects come with the skin library
}

}  // namespace

void WriteTableArt(const ArtOutput& out) {
  WriteButtons(out);
  WriteFrames(out);
  WritePlates(out);
  WriteTablePictures(out);
  WriteCursors(out);
}

}  // namespace art
