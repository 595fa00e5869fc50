// The window skin: parchment backgrounds of the auxiliary windows with a
// small inscription in each language that has pictures of its own, their
// title lettering, the dark velvet backgrounds of the dark design, the radio
// headers and the lilac backdrop of the main menu.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "art_modules.h"
#include "lettering.h"
#include "message_texts.h"

namespace art {
namespace {

// Light backgrounds of the skin designs; the inscription is the window's own title.
struct WindowSkin {
  const char* name;
  int width;
  int height;
  const char* inscription;  // the message whose text it carries
};
const WindowSkin kWindows[] = {
    {"GFormOpt", 520, 420, "Options"},
    {"GFormSpeed", 360, 220, "ChoiceOfSpeed"},
    {"GFormPass", 420, 340, "Passport"},
    {"GFormEndG", 460, 440, "TheCompletionOfGame"},
    {"GFormHistory", 620, 440, "HistoryOfGames"},
    {"GFormAcc1", 740, 520, "MyAccount"},
    {"GFormAdv", 520, 380, "PlayOurOtherGames"},
    {"GFormThank", 520, 420, "ThankYouForYourSupport"},
};

struct TitleSkin {
  const char* name;
  const char* text;  // the message whose text it shows
  Metal metal;
};
const TitleSkin kTitles[] = {
    {"Options", "Options", Metal::Gold},     {"Speed", "Speed", Metal::Gold},
    {"Passport", "Passport", Metal::Gold},   {"History", "History", Metal::Gold},
    {"MyAccount", "MyAccount", Metal::Gold}, {"MyAccountR", "MyAccount", Metal::Ruby},
    {"ZorGamesChat", "ZorGamesChat", Metal::Gold},   {"OurGames", "OurGames", Metal::Gold},
    {"SupportUs", "SupportUs", Metal::Gold},
};
constexpr QSize kTitleSize(300, 48);

// Backgrounds of the dark design, the same in every language.
struct DarkSkin {
  const char* name;
  int width;
  int height;
};
constexpr DarkSkin kDarkWindows[] = {{"GFormTour", 800, 600}, {"GFormChat", 720, 680}, {"GFormRadio", 340, 320}};

// Height of the band at the top of a light window that takes the title lettering.
constexpr int kHeaderHeight = 56;

// ---------------------------------------------------------------- arithmetic

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// A colour for arithmetic on every pixel of a field.
struct Tint {
  double red;
  double green;
  double blue;
};

Tint Mix(const Tint& a, const Tint& b, double t) {
  return {Lerp(a.red, b.red, t), Lerp(a.green, b.green, t), Lerp(a.blue, b.blue, t)};
}

QColor WithAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

QRgb Shaded(const Tint& tint, double factor) {
  auto channel = [factor](double c) { return std::clamp(static_cast<int>(c * factor + 0.5), 0, 255); };
  return qRgb(channel(tint.red), channel(tint.green), channel(tint.blue));
}

double Lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2dU) ^ (static_cast<std::uint32_t>(y) * 0x165667b1U);
  h = (h ^ (h >> 15)) * 0x2c1b3c6dU;
  h = (h ^ (h >> 12)) * 0x297a2d39U;
  h ^= h >> 15;
  return h / 4294967295.0;
}

double SmoothNoise(double x, double y, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  double tx = x - fx;
  double ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double top = Lerp(Lattice(ix, iy, seed), Lattice(ix + 1, iy, seed), tx);
  const double bottom = Lerp(Lattice(ix, iy + 1, seed), Lattice(ix + 1, iy + 1, seed), tx);
  return Lerp(top, bottom, ty);
}

// Cloudy variation in [0, 1]; the coarsest cells are `scale` pixels wide.
double Clouds(double x, double y, double scale, std::uint32_t seed) {
  double sum = 0;
  double norm = 0;
  double amplitude = 1;
  double frequency = 1 / scale;
  for (int octave = 0; octave < 3; ++octave) {
    sum += amplitude * SmoothNoise(x * frequency, y * frequency, seed + 101U * static_cast<std::uint32_t>(octave));
    norm += amplitude;
    amplitude *= 0.5;
    frequency *= 2;
  }
  return sum / norm;
}

// A picture whose every pixel comes from a function of its position; the
// ornaments are drawn over it afterwards.
template <typename Shade>
QImage Field(QSize size, Shade shade) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) line[x] = shade(x, y);
  }
  return image;
}

QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// ---------------------------------------------------------------- palette

// Opaque window backgrounds are stored as palette pictures: a median cut of
// their own colours gives 256 entries, plenty for parchment and velvet, and
// a quarter of the data keeps both the files and the generator small.
struct CutBox {
  int begin;
  int end;
  int channel = 0;
  long long score = 0;
  int split = 0;
  int low = -1;
  int high = -1;
  int entry = -1;
};

int ChannelOf(QRgb colour, int channel) {
  return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

// A box splits along its widest channel; the widest spread of the most
// pixels goes first.
CutBox MakeBox(const std::vector<QRgb>& samples, int begin, int end) {
  CutBox box{begin, end};
  int widest = 0;
  for (int channel = 0; channel < 3; ++channel) {
    int low = 255;
    int high = 0;
    for (int i = begin; i < end; ++i) {
      const int value = ChannelOf(samples[static_cast<std::size_t>(i)], channel);
      low = std::min(low, value);
      high = std::max(high, value);
    }
    if (high - low > widest) {
      widest = high - low;
      box.channel = channel;
    }
  }
  box.score = static_cast<long long>(end - begin) * widest * widest;
  return box;
}

// Splits `box` at the median of its channel; false when all its samples agree there.
bool SplitBox(std::vector<QRgb>& samples, std::vector<CutBox>& boxes, int index) {
  CutBox box = boxes[static_cast<std::size_t>(index)];
  const auto first = samples.begin() + box.begin;
  const auto last = samples.begin() + box.end;
  const auto middle = first + (box.end - box.begin) / 2;
  auto less = [&](QRgb a, QRgb b) { return ChannelOf(a, box.channel) < ChannelOf(b, box.channel); };
  std::nth_element(first, middle, last, less);
  int split = ChannelOf(*middle, box.channel);
  auto below = [&](QRgb c) { return ChannelOf(c, box.channel) < split; };
  auto cut = std::partition(first, last, below);
  if (cut == first) {
    ++split;
    cut = std::partition(first, last, below);
  }
  if (cut == first || cut == last) {
    boxes[static_cast<std::size_t>(index)].score = 0;
    return false;
  }
  const int at = static_cast<int>(cut - samples.begin());
  boxes[static_cast<std::size_t>(index)].split = split;
  boxes[static_cast<std::size_t>(index)].low = static_cast<int>(boxes.size());
  boxes.push_back(MakeBox(samples, box.begin, at));
  boxes[static_cast<std::size_t>(index)].high = static_cast<int>(boxes.size());
  boxes.push_back(MakeBox(samples, at, box.end));
  return true;
}

QRgb MeanColour(const std::vector<QRgb>& samples, const CutBox& box) {
  long long sum[3] = {0, 0, 0};
  for (int i = box.begin; i < box.end; ++i)
    for (int channel = 0; channel < 3; ++channel)
      sum[channel] += ChannelOf(samples[static_cast<std::size_t>(i)], channel);
  const long long n = box.end - box.begin;
  return qRgb(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n));
}

// A palette cut from one picture, for that picture and its variants.
class Palette {
 public:
  explicit Palette(const QImage& picture);
  // Both take opaque 32-bit pictures.
  QImage Apply(const QImage& picture) const;
  // Puts `part` into `target`, a picture in this palette, at `at`.
  void Apply(const QImage& part, QPoint at, QImage& target) const;

 private:
  std::vector<CutBox> boxes_;
  QList<QRgb> table_;
};

Palette::Palette(const QImage& picture) {
  std::vector<QRgb> samples;
  for (int y = 0; y < picture.height(); y += 2) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = y % 4 / 2; x < picture.width(); x += 2) samples.push_back(line[x]);
  }
  boxes_.push_back(MakeBox(samples, 0, static_cast<int>(samples.size())));
  std::vector<int> leaves{0};
  auto score = [&](int box) { return boxes_[static_cast<std::size_t>(box)].score; };
  while (leaves.size() < 256) {
    const auto best = std::max_element(leaves.begin(), leaves.end(), [&](int a, int b) { return score(a) < score(b); });
    const int parent = *best;
    if (score(parent) == 0) break;
    if (!SplitBox(samples, boxes_, parent)) continue;
    *best = boxes_[static_cast<std::size_t>(parent)].low;
    leaves.push_back(boxes_[static_cast<std::size_t>(parent)].high);
  }
  // Entries in order of brightness, so that neighbouring pixels of a gentle
  // gradient get neighbouring numbers and the picture compresses well.
  std::vector<std::pair<QRgb, int>> entries;
  for (const int leaf : leaves) entries.emplace_back(MeanColour(samples, boxes_[static_cast<std::size_t>(leaf)]), leaf);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return qGray(a.first) < qGray(b.first); });
  for (const auto& [colour, leaf] : entries) {
    boxes_[static_cast<std::size_t>(leaf)].entry = static_cast<int>(table_.size());
    table_.push_back(colour);
  }
}

QImage Palette::Apply(const QImage& picture) const {
  QImage result(picture.size(), QImage::Format_Indexed8);
  result.setColorTable(table_);
  Apply(picture, QPoint(0, 0), result);
  return result;
}

void Palette::Apply(const QImage& part, QPoint at, QImage& target) const {
  for (int y = 0; y < part.height(); ++y) {
    const auto* source = reinterpret_cast<const QRgb*>(part.constScanLine(y));
    uchar* line = target.scanLine(at.y() + y) + at.x();
    for (int x = 0; x < part.width(); ++x) {
      const CutBox* box = &boxes_.front();
      while (box->entry < 0) {
        const bool low = ChannelOf(source[x], box->channel) < box->split;
        box = &boxes_[static_cast<std::size_t>(low ? box->low : box->high)];
      }
      line[x] = static_cast<uchar>(box->entry);
    }
  }
}

// ---------------------------------------------------------------- ornaments

// A scroll running from a corner along both edges, with a leaf on the diagonal;
// drawn in the corner's own coordinates, the corner at the origin.
void DrawCornerOrnament(QPainter& painter, const QColor& colour, double size) {
  painter.save();
  painter.scale(size / 50, size / 50);
  QPainterPath scroll;
  scroll.moveTo(3, 3);
  scroll.cubicTo(20, 3, 38, 5, 45, 13);
  scroll.cubicTo(50, 19, 44, 26, 38, 23);
  scroll.cubicTo(33, 20, 36, 14, 41, 16);
  scroll.moveTo(3, 3);
  scroll.cubicTo(3, 20, 5, 38, 13, 45);
  scroll.cubicTo(19, 50, 26, 44, 23, 38);
  scroll.cubicTo(20, 33, 14, 36, 16, 41);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(scroll);
  QPainterPath leaf;
  leaf.moveTo(5, 5);
  leaf.quadTo(21, 9, 26, 26);
  leaf.quadTo(9, 21, 5, 5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(leaf);
  painter.drawEllipse(QPointF(30.5, 30.5), 2.4, 2.4);
  painter.drawEllipse(QPointF(24, 9), 1.5, 1.5);
  painter.drawEllipse(QPointF(9, 24), 1.5, 1.5);
  painter.restore();
}

struct FrameColours {
  QColor outer;
  QColor inner;
  QColor ornament;
};

// A double rule round the picture with a scroll in each corner.
void DrawFrame(QPainter& painter, QSize size, const FrameColours& colours, double scale) {
  const double w = size.width();
  const double h = size.height();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.outer, 3 * scale));
  const double outer = 1.5 * scale;
  painter.drawRect(QRectF(outer, outer, w - 2 * outer, h - 2 * outer));
  painter.setPen(QPen(colours.inner, scale));
  const double inner = 8.5 * scale;
  painter.drawRect(QRectF(inner, inner, w - 2 * inner, h - 2 * inner));
  const double corners[4][4] = {
      {inner, inner, 1, 1}, {w - inner, inner, -1, 1}, {inner, h - inner, 1, -1}, {w - inner, h - inner, -1, -1}};
  for (const auto& corner : corners) {
    painter.save();
    painter.translate(corner[0], corner[1]);
    painter.scale(corner[2], corner[3]);
    DrawCornerOrnament(painter, colours.ornament, 46 * scale);
    painter.restore();
  }
}

// A rule that fades out towards both ends, with a diamond in its middle.
void DrawFadingRule(QPainter& painter, double left, double right, double y, const QColor& colour, const QColor& edge) {
  QLinearGradient fade(left, 0, right, 0);
  fade.setColorAt(0, WithAlpha(colour, 0));
  fade.setColorAt(0.25, colour);
  fade.setColorAt(0.75, colour);
  fade.setColorAt(1, WithAlpha(colour, 0));
  painter.setPen(QPen(QBrush(fade), 1.4));
  painter.drawLine(QPointF(left, y), QPointF(right, y));
  painter.setPen(QPen(QBrush(fade), 0.8));
  painter.drawLine(QPointF(left + 20, y + 3.5), QPointF(right - 20, y + 3.5));
  DrawDiamond(painter, QPointF((left + right) / 2, y + 1.75), 5, colour, edge);
}

// ---------------------------------------------------------------- light windows

constexpr Tint kParchmentTop{250, 244, 230};
constexpr Tint kParchmentBottom{238, 227, 204};
constexpr Tint kParchmentEdge{214, 192, 156};
const QColor kPlum(92, 40, 110);
const QColor kGold(184, 146, 58);
const QColor kDeepGold(128, 92, 28);

QRgb ParchmentAt(int x, int y, QSize size, std::uint32_t seed) {
  const double u = static_cast<double>(x) / size.width() - 0.5;
  const double v = static_cast<double>(y) / size.height();
  const Tint base = Mix(kParchmentTop, kParchmentBottom, v);
  const double near = std::min(1.0, (u * u + (v - 0.5) * (v - 0.5)) * 2.2);
  const Tint aged = Mix(base, kParchmentEdge, 0.55 * near * std::sqrt(near));
  const double cloud = Clouds(x, y, 150, seed) - 0.5;
  const double stain = std::max(0.0, Clouds(x + 500, y, 60, seed + 7) - 0.6);
  return Shaded(aged, 1 + 0.07 * cloud - 0.12 * stain);
}

// Faint crossing threads, as in linen paper.
void DrawLinen(QPainter& painter, QSize size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> strength(3, 10);
  for (int y = 1; y < size.height(); y += 3) {
    painter.setPen(QPen(QColor(120, 88, 40, strength(random)), 1));
    painter.drawLine(0, y, size.width(), y);
  }
  for (int x = 1; x < size.width(); x += 3) {
    painter.setPen(QPen(QColor(120, 88, 40, strength(random) / 2 + 1), 1));
    painter.drawLine(x, 0, x, size.height());
  }
}

void DrawHeaderBand(QPainter& painter, QSize size) {
  const QRectF band(9, 9, size.width() - 18, kHeaderHeight - 9);
  QLinearGradient shade(band.topLeft(), band.bottomLeft());
  shade.setColorAt(0, QColor(255, 252, 240, 150));
  shade.setColorAt(1, QColor(196, 160, 110, 45));
  painter.fillRect(band, shade);
  DrawFadingRule(painter, 12, size.width() - 12, kHeaderHeight, kGold, kPlum);
}

QImage LightWindow(QSize size, std::uint32_t seed) {
  QImage image = Field(size, [&](int x, int y) { return ParchmentAt(x, y, size, seed); });
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawLinen(painter, size, seed);
  DrawHeaderBand(painter, size);
  DrawFrame(painter, size, {kPlum, kGold, WithAlpha(kDeepGold, 220)}, 1);
  return image;
}

// The strip along the lower edge that takes the inscription.
QRect InscriptionArea(QSize size) { return QRect(0, size.height() - 36, size.width(), 28); }

// The window's title in small engraved letters in the lower left corner,
// drawn on the strip `area` of the window cut out as `strip`.
void Inscribe(QImage& strip, const QRect& area, QSize window, const QString& text) {
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(-area.topLeft());
  const QPointF origin(62, window.height() - 16);
  DrawDiamond(painter, origin + QPointF(-9, -4), 3, kGold, WithAlpha(kPlum, 160));
  painter.setFont(SkinFont(12, true));
  painter.setPen(QColor(255, 255, 255, 190));
  painter.drawText(origin + QPointF(0, 1), text);
  painter.setPen(WithAlpha(kPlum, 175));
  painter.drawText(origin, text);
}

void WriteWindowBackgrounds(const ArtOutput& out) {
  std::uint32_t seed = 11;
  for (const WindowSkin& window : kWindows) {
    const QSize size(window.width, window.height);
    const QRect area = InscriptionArea(size);
    QImage base = LightWindow(size, seed++);
    const QImage blank = base.copy(area);
    // The palette is cut with the English inscription in place, so that it
    // holds the colours of the lettering too.
    QImage strip = blank.copy();
    Inscribe(strip, area, size, MessageText(window.inscription, 0));
    QPainter(&base).drawImage(area.topLeft(), strip);
    const Palette palette(base);
    const QImage stored = palette.Apply(base);
    for (int language = 0; language < kPictureLanguages; ++language) {
      const auto index = static_cast<std::size_t>(language);
      strip = blank.copy();
      Inscribe(strip, area, size, MessageText(window.inscription, index));
      QImage picture = stored.copy();
      palette.Apply(strip, area.topLeft(), picture);
      out.Png(kSkin, QString(window.name) + kSuffixes[index], picture);
    }
  }
}

// ---------------------------------------------------------------- titles

void WriteTitles(const ArtOutput& out) {
  for (const TitleSkin& title : kTitles)
    for (int language = 0; language < kPictureLanguages; ++language) {
      const auto index = static_cast<std::size_t>(language);
      out.Png(kSkin, QString(title.name) + kSuffixes[index],
              Lettering(MessageText(title.text, index), kTitleSize, title.metal));
    }
}

// ---------------------------------------------------------------- damask and dark windows

// One figure of the damask: a bud over a lens-shaped stem, leaves curling
// out from its waist and scrolls at its foot, mirrored about its axis.
void DrawDamaskFigure(QPainter& painter, QPointF centre, const QColor& ink) {
  QPainterPath solid;
  solid.moveTo(0, -52);
  solid.cubicTo(13, -30, 13, -8, 0, 12);
  solid.closeSubpath();
  solid.moveTo(2, -8);
  solid.cubicTo(20, -26, 40, -18, 44, 0);
  solid.cubicTo(32, -6, 18, -2, 2, 10);
  solid.closeSubpath();
  solid.moveTo(0, 16);
  solid.cubicTo(7, 28, 7, 42, 0, 54);
  solid.closeSubpath();
  solid.addEllipse(QPointF(24, -40), 2.6, 2.6);
  QPainterPath scroll;
  scroll.moveTo(0, 20);
  scroll.cubicTo(20, 20, 36, 32, 32, 46);
  scroll.cubicTo(29, 54, 18, 52, 20, 44);
  scroll.moveTo(4, -30);
  scroll.cubicTo(18, -44, 34, -44, 36, -30);
  for (const double side : {1.0, -1.0}) {
    painter.save();
    painter.translate(centre);
    painter.scale(side, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(solid);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(scroll);
    painter.restore();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(centre + QPointF(0, -60), 4.5, 4.5);
}

// One repeat of a half-drop damask: two figures, the second half a repeat
// lower, and small lozenges in the gaps between them.
QImage DamaskTile(QSize tile, const QColor& ink) {
  QImage image = Transparent(tile);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(tile.width() / 240.0, tile.height() / 160.0);
  for (const QPointF centre : {QPointF(60, 80), QPointF(180, 0), QPointF(180, 160)})
    DrawDamaskFigure(painter, centre, ink);
  for (const QPointF gap : {QPointF(60, 0), QPointF(60, 160), QPointF(180, 80)})
    DrawDiamond(painter, gap, 6, ink, Qt::transparent);
  return image;
}

QRgb VelvetAt(int x, int y, QSize size, std::uint32_t seed) {
  const double u = static_cast<double>(x) / size.width() - 0.5;
  const double v = static_cast<double>(y) / size.height() - 0.32;
  const double r = std::min(1.0, std::sqrt(u * u * 1.4 + v * v) * 1.5);
  const Tint base = Mix(Tint{64, 22, 96}, Tint{12, 4, 20}, r);
  const double cloud = Clouds(x, y, 120, seed) - 0.5;
  return Shaded(base, 1 + 0.16 * cloud);
}

QImage DarkWindow(QSize size, std::uint32_t seed) {
  QImage image = Field(size, [&](int x, int y) { return VelvetAt(x, y, size, seed); });
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(image.rect(), QBrush(DamaskTile(QSize(180, 120), QColor(214, 176, 90, 16))));
  DrawFrame(painter, size, {QColor(196, 154, 62), QColor(150, 108, 40), QColor(214, 176, 84)}, 1);
  return image;
}

void WriteDarkWindows(const ArtOutput& out) {
  std::uint32_t seed = 71;
  for (const DarkSkin& window : kDarkWindows) {
    const QImage picture = DarkWindow(QSize(window.width, window.height), seed++);
    out.Png(kSkin, window.name, Palette(picture).Apply(picture));
  }
}

// The radio window's header of the first design, and the label that lies on
// the ribbon of the third.
void WriteRadioLettering(const ArtOutput& out) {
  out.Png(kSkin, "Radio", Lettering("RADIO", QSize(340, 48), Metal::Gold));
  out.Png(kSkin, "GFormRadioL", Lettering("RADIO", QSize(290, 80), Metal::Gold));
}

// ---------------------------------------------------------------- main menu

constexpr QSize kMenuSize(1520, 1000);

QRgb LilacAt(int x, int y, std::uint32_t seed) {
  const double u = static_cast<double>(x) / kMenuSize.width() - 0.5;
  const double v = static_cast<double>(y) / kMenuSize.height() - 0.42;
  const double r = std::min(1.0, std::sqrt(u * u * 1.1 + v * v * 1.3) * 1.55);
  constexpr Tint centre{150, 104, 200};
  constexpr Tint middle{92, 44, 142};
  constexpr Tint edge{30, 8, 52};
  const Tint base = r < 0.55 ? Mix(centre, middle, r / 0.55) : Mix(middle, edge, (r - 0.55) / 0.45);
  const double silk = Clouds(x * 0.35, y * 1.6, 90, seed) - 0.5;
  const double grain = Lattice(x, y, seed + 3) - 0.5;
  return Shaded(base, 1 + 0.10 * silk + 0.025 * grain);
}

// The damask is strongest near the edges and fades out behind the menu.
void DrawMenuDamask(QPainter& painter) {
  QImage damask = Transparent(kMenuSize);
  {
    QPainter layer(&damask);
    layer.fillRect(damask.rect(), QBrush(DamaskTile(QSize(304, 202), QColor(236, 214, 255, 34))));
    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QRadialGradient fade(QPointF(760, 430), 900);
    fade.setColorAt(0, QColor(0, 0, 0, 40));
    fade.setColorAt(0.45, QColor(0, 0, 0, 110));
    fade.setColorAt(0.8, QColor(0, 0, 0, 255));
    layer.fillRect(damask.rect(), fade);
  }
  painter.drawImage(0, 0, damask);
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, colour);
  glow.setColorAt(1, WithAlpha(colour, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius, radius);
}

// A wash of light from above and soft out-of-focus sparkles near the edges.
void DrawMenuLight(QPainter& painter, std::uint32_t seed) {
  painter.setCompositionMode(QPainter::CompositionMode_Plus);
  DrawGlow(painter, QPointF(760, 80), 620, QColor(70, 48, 90, 90));
  DrawGlow(painter, QPointF(380, 40), 380, QColor(50, 30, 70, 60));
  DrawGlow(painter, QPointF(1140, 40), 380, QColor(50, 30, 70, 60));
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 46; ++i) {
    const double x = unit(random) * kMenuSize.width();
    const double y = unit(random) * kMenuSize.height();
    const QPointF centre(x, y);
    const double fromCentre = std::hypot((centre.x() - 760) / 760, (centre.y() - 470) / 500);
    if (fromCentre < 0.7) continue;
    const int strength = 24 + static_cast<int>(unit(random) * 40);
    DrawGlow(painter, centre, 8 + unit(random) * 30, QColor(210, 180, 255, strength));
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage MenuBackdrop() {
  constexpr std::uint32_t seed = 1520;
  QImage image = Field(kMenuSize, [](int x, int y) { return LilacAt(x, y, seed); });
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawMenuDamask(painter);
  DrawMenuLight(painter, seed);
  DrawFrame(painter, kMenuSize, {QColor(204, 164, 82, 230), QColor(226, 192, 112, 170), QColor(230, 196, 110, 220)},
            2.4);
  return image;
}

}  // namespace

void WriteSkin(const ArtOutput& out) {
  WriteWindowBackgrounds(out);
  WriteTitles(out);
  WriteDarkWindows(out);
  WriteRadioLettering(out);
  out.Jpeg(kSkin, "BGLilu", MenuBackdrop(), 90);
}

}  // namespace art
