/*
 * Loads and draws the table's pictures. Loading reads faces, backs, suit signs and backgrounds
 * from resource libraries by composed names. When a file is missing, it shows a notice, rewrites
 * the settings to the default and loads that instead. SetScale chooses the card cell for the scale
 * and the deck's width and empties the resampled cache, which DrawPicture refills per card or back
 * on first draw. The deck must load before the backs, because the back names and the choice of
 * library depend on the width that TryLoadDeck sets.
 */
#include "presentation/card_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "core/rnd.h"
#include "lang/apply_language.h"
#include "presentation/card_tables.h"
#include "presentation/face_scrambling.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// A small suit sign is drawn with silver as its transparent colour.
QImage SilverToTransparent(const QImage& sign) {
  // Converted to 32-bit ARGB so each scan line can be edited as QRgb values.
  QImage out = sign.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Alpha is ignored in the test: any pixel whose colour is exactly 0xC0C0C0 becomes fully
    // transparent.
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == 0xC0C0C0u) line[x] = 0;
  }
  return out;
}

}  // namespace

QString FaceResourceName(int deck, Card card, bool large) {
  const DeckInfo& info = kDeckTable[deck];
  const int order = OrderValue(card);
  // An order of 0 gives an empty name.
  if (!order) return {};
  // Orders 1-9 take the deck's number code and 13 its ace code; every other order takes its
  // general code.
  const std::string_view code = order <= 9 ? info.numberCode : order == 13 ? info.aceCode : info.code;
  // Suit index and order are 1-based, so each is lowered by one to index the tables.
  return QText(kSuitPrefixes[SuitIndex(card) - 1]) + QText(kDenomParts[order - 1]) + QText(code) + (large ? "B" : "");
}

QString BackResourceName(int style, int backNumber, int cardMode, bool wideDeck) {
  const QString suffix = cardMode == 1 ? "" : wideDeck ? "B" : "U";
  return QText(kBackNames[backNumber - 1]) + QText(kBackStyleTable[style].code) + suffix;
}

QString BackgroundResourceName(int kind, int colour, bool smallWindow) {
  // The kind is written as two digits with a leading zero, so 7 becomes 07.
  return QStringLiteral("Fon%1%2%3")
      .arg(kind, 2, 10, QLatin1Char('0'))
      .arg(QText(kBackgroundColourCodes[colour]))
      .arg(smallWindow ? "" : "B");
}

QString MissingFileNotice(const QString& fileName) { return QText(msg::CantFindTheFile) + " " + fileName; }

CardPictures::CardPictures(Notice notice) : notice_(std::move(notice)) {}

void CardPictures::SetScale(double scale) {
  scale_ = scale;
  // The cell depends on both the scale and the deck's width. Every resampled picture was sized for
  // the old cell, so the cache is emptied.
  cell_ = CardCellFor(scale_, wide_);
  resampled_.clear();
}

bool CardPictures::TryLoadDeck(int number) {
  const DeckInfo& deck = kDeckTable[number];
  // The mode is taken as for a wide deck, because the new deck's width is known only after a load
  // succeeds.
  const int mode = CardCellFor(scale_, true).mode;
  // Only deck 0 in mode 1 reads bmp resources; every other case reads png.
  const bool bitmaps = number == 0 && mode == 1;
  ResourceLibrary library(QText(deck.library));
  // If the library fails to open, the current faces stay as they are.
  if (!library.IsOpen()) return false;
  QHash<int, QImage> faces;
  for (int n = 1; n <= kDeckSize; ++n) {
    const Card card = CardFromNumber(n);
    QImage face = library.Image(bitmaps ? "bmp" : "png", FaceResourceName(number, card, mode != 1));
    // A missing face returns before faces_ is replaced, so a partly read deck is never kept.
    if (face.isNull()) return false;
    if (!deck.library.empty()) InvertFaceEllipse(face);
    faces.insert(n, face);
  }
  faces_ = std::move(faces);
  const QString signCode = QText(SuitSignCode(number));
  for (int suit = 0; suit < 4; ++suit) {
    const QString name = QText(kSuitSignNames[suit]) + signCode;
    // Small signs are read as bmp for the bitmap deck and have silver made transparent. Large
    // signs are always png, named with a B suffix.
    smallSigns_[suit] = SilverToTransparent(bitmaps ? library.Image("bmp", name) : library.Image("png", name));
    largeSigns_[suit] = library.Image("png", name + "B");
  }
  // The width changes only after a full load. SetScale then recomputes the cell for the new shape
  // and empties the cache.
  wide_ = deck.wide;
  SetScale(scale_);
  return true;
}

bool CardPictures::LoadDeck(CardSettings& settings) {
  // An out-of-range style, such as 48 or -1, is reset to 0 before loading.
  if (settings.DeckStyle < 0 || settings.DeckStyle >= kDecks) settings.DeckStyle = 0;
  if (TryLoadDeck(settings.DeckStyle)) return true;
  // The notice names the library of the style that failed, before the style is reset.
  notice_(MissingFileNotice(QText(kDeckTable[settings.DeckStyle].library)));
  settings.DeckStyle = 0;
  // The result of deck 0 is ignored; false is returned because a fallback was taken.
  TryLoadDeck(0);
  return false;
}

bool CardPictures::TryLoadBacks(int style) {
  const int mode = CardCellFor(scale_, wide_).mode;
  // Style 0 in mode 1, or with a wide deck, reads from a library with a null name. Everything else
  // reads from kCardsB.
  const bool own = style == 0 && (mode == 1 || wide_);
  ResourceLibrary library(own ? QString() : QText(kCardsB));
  if (!library.IsOpen()) return false;
  std::vector<QImage> backs;
  for (int i = 1; i <= kBackStyleTable[style].backs; ++i) {
    QImage back = library.Image(own && mode == 1 ? "bmp" : "png", BackResourceName(style, i, mode, wide_));
    if (back.isNull()) return false;
    backs.push_back(back);
  }
  // backs_ is replaced only once every back has loaded.
  backs_ = std::move(backs);
  // Cache keys are back1, back2 and so on, which may now stand for other pictures, so the old
  // resampled backs must go.
  resampled_.clear();
  return true;
}

bool CardPictures::LoadBacks(CardSettings& settings) {
  if (settings.BackStyle < 0 || settings.BackStyle >= kBackStyles) settings.BackStyle = 0;
  if (TryLoadBacks(settings.BackStyle)) return true;
  notice_(MissingFileNotice(QText(kCardsB)));
  if (settings.BackStyle == 0) {
    // A narrow deck needs the library's narrow backs: back to deck 0.
    settings.DeckStyle = 0;
    // LoadDeck may show its own notice and fall back further.
    LoadDeck(settings);
  }
  settings.BackStyle = 0;
  TryLoadBacks(0);
  return false;
}

bool CardPictures::LoadBackground(CardSettings& settings, bool mainMenuSkin, QSize client) {
  // The client counts as small when it fits within the design size in both dimensions. A client
  // exactly the design size is small.
  const bool small = client.width() <= kDesignWidth && client.height() <= kDesignHeight;
  bool fellBack = false;
  // The skin picture is stretched to the client without keeping its aspect ratio. If it is
  // missing, all three designs go back to 1 and loading goes on with the ordinary background.
  if (mainMenuSkin) {
    ResourceLibrary skin(QText(kSkinLibrary));
    const QImage picture = skin.Image("jpeg", "BGLilu");
    if (!picture.isNull()) {
      background_ = picture.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      return true;
    }
    notice_(MissingFileNotice(QText(kSkinLibrary)));
    settings.MainMenuDesign = settings.TableDesign = settings.AuxWindowDesign = 1;
    fellBack = true;
  }
  // Kinds 0 through kBackgroundKinds are accepted. An out-of-range kind or colour resets both, to
  // kind 2 and colour 0.
  if (settings.BackgroundKind < 0 || settings.BackgroundKind > kBackgroundKinds || settings.BackgroundColour < 0 ||
      settings.BackgroundColour >= static_cast<int>(kBackgroundColourCodes.size())) {
    settings.BackgroundKind = 2;
    settings.BackgroundColour = 0;
  }
  // Kind 0 means no background, so the image is cleared.
  if (settings.BackgroundKind == 0) {
    background_ = QImage();
    return !fellBack;
  }
  QImage picture;
  // Kind 2 with colour 0 skips the backgrounds library and goes straight to the picture read below
  // from the library with a null name.
  if (settings.BackgroundKind != 2 || settings.BackgroundColour != 0) {
    ResourceLibrary library(QText(kBackgroundsLibrary));
    picture = library.Image("jpeg", BackgroundResourceName(settings.BackgroundKind, settings.BackgroundColour, small));
    if (picture.isNull()) {
      notice_(MissingFileNotice(QText(kBackgroundsLibrary)));
      settings.BackgroundKind = 2;
      settings.BackgroundColour = 0;
      fellBack = true;
    }
  }
  // This line is reached for kind 2 with colour 0, and after a failed read from the backgrounds
  // library.
  if (picture.isNull()) picture = ResourceLibrary(QString()).Image("jpeg", small ? "FonG" : "FonGB");
  background_ = picture.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return !fellBack;
}

void CardPictures::PickBack(const CardSettings& settings, QDate today) {
  backIndex_ = today.dayOfWeek();
  if (settings.AlwaysOneBack) backIndex_ = 7;
  // Styles 8-11 override both the weekday and "Always one" with a random number from 1 to 10.
  if (settings.BackStyle >= 8 && settings.BackStyle <= 11) backIndex_ = std::uniform_int_distribution<int>(1, 10)(random_);
  // An index past the loaded backs falls back to 1. For example, day 6 with five backs gives 1.
  if (backIndex_ > static_cast<int>(backs_.size()) && !backs_.empty()) backIndex_ = 1;
}

// A card number with no loaded face gives a null image from QHash::value.
QImage CardPictures::CardPicture(Card card) const { return faces_.value(CardNumber(card)); }

QImage CardPictures::Resampled(const QImage& picture) const {
  // Flattened onto black, smoothly resized, and cut to a rounded cell.
  QImage flat(picture.size(), QImage::Format_RGB32);
  // Transparent areas end up black, since the RGB32 copy has no alpha.
  flat.fill(Qt::black);
  {
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
  }
  const QImage sized = flat.scaled(cell_.width, cell_.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImage cut(sized.size(), QImage::Format_ARGB32_Premultiplied);
  cut.fill(Qt::transparent);
  QPainter p(&cut);
  p.setRenderHint(QPainter::Antialiasing);
  // The corner radius grows with the scale: 8 pixels at scale 1, 12 at scale 1.5.
  const double corner = Rnd(8 * scale_);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, cut.width(), cut.height()), corner, corner);
  // Antialiased clipping rounds the corners; everything outside them stays transparent.
  p.setClipPath(shape);
  p.drawImage(0, 0, sized);
  return cut;
}

void CardPictures::DrawPicture(QPainter& painter, int x, int y, const QImage& picture, const QString& cacheKey) const {
  if (picture.isNull()) return;
  // In mode 1 the picture is drawn unscaled at (x+1, y+1), inside four black lines that frame a 71
  // by 96 cell. The lines stop 2 pixels short of each corner.
  if (cell_.mode == 1) {
    painter.save();
    painter.setPen(Qt::black);
    painter.drawLine(x + 2, y, x + 68, y);
    painter.drawLine(x + 2, y + 95, x + 68, y + 95);
    painter.drawLine(x, y + 2, x, y + 93);
    painter.drawLine(x + 70, y + 2, x + 70, y + 93);
    painter.restore();
    painter.drawImage(x + 1, y + 1, picture);
    return;
  }
  // A picture already the size of the cell is drawn as it is, without caching.
  if (picture.width() == cell_.width && picture.height() == cell_.height) {
    painter.drawImage(x, y, picture);
    return;
  }
  // The cache is keyed by card number or by back index, so it must be emptied whenever the
  // pictures or the cell change.
  auto cached = resampled_.constFind(cacheKey);
  if (cached == resampled_.cend()) cached = resampled_.insert(cacheKey, Resampled(picture));
  painter.drawImage(x, y, *cached);
}

void CardPictures::DrawCard(QPainter& painter, int x, int y, Card card) const {
  if (card.IsEmpty()) return;
  DrawPicture(painter, x, y, CardPicture(card), QString::number(CardNumber(card)));
}

void CardPictures::DrawBack(QPainter& painter, int x, int y) const {
  if (backs_.empty()) return;
  // The index is clamped into 1 to the number of backs. For example, index 9 with 7 backs draws
  // back 7.
  const int index = std::clamp(backIndex_, 1, static_cast<int>(backs_.size()));
  DrawPicture(painter, x, y, backs_[index - 1], QStringLiteral("back%1").arg(index));
}

void RecolourPicture(QImage& picture, int scheme) {
  // Schemes outside 2-7 leave the picture as it is.
  if (scheme < 2 || scheme > 7) return;
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
      int nr = r, ng = g, nb = b;
      switch (scheme) {
        case 2:
          // Scheme 2 changes only pixels where red dominates. Blue becomes 70% of the smaller of
          // green and blue, and green sits 40% of the way from that to red. For example, (200, 50,
          // 40) gets blue 28 and green 28 + 69 = 97.
          if (r > g && r > b) {
            nb = Rnd(std::min(b, g) * 0.7);
            ng = nb + Rnd(std::abs(r - nb) * 0.4);
          }
          break;
        // Schemes 3-7 copy channels into one another. For example, scheme 5 turns (200, 50, 40)
        // into (40, 200, 200).
        case 3: ng = r; break;
        case 4: nr = g; ng = r; break;
        case 5: nr = b; ng = r; nb = r; break;
        case 6: nr = b; nb = r; break;
        case 7: nb = r; break;
      }
      // Each pixel keeps its original alpha.
      line[x] = qRgba(nr, ng, nb, qAlpha(line[x]));
    }
  }
}

}  // namespace mt
