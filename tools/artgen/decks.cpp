// Card faces of the 48 decks, rendered from the free SVG card decks that
// Debian ships (docs/decks.md says which deck fills which slot, PROVENANCE.md
// beside this file who made them and under which licence), and the decks'
// suit signs.

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "art_modules.h"
#include "presentation/card_tables.h"
#include "presentation/face_scrambling.h"

namespace art {
namespace {

// Root of the KDE card decks; IsKde picks this root for any source whose path starts with "svg-".
const QString kKdeDecks = QStringLiteral("/usr/share/carddecks/");
// Root of the GNOME card decks; every source not starting with "svg-" is looked up here and read
// as one 13 x 5 grid picture.
const QString kGnomeDecks = QStringLiteral("/usr/share/aisleriot/cards/");

// The SVG that fills each of the 48 deck slots, below kKdeDecks or kGnomeDecks.
// KDE decks draw each card as an element ("queen_heart"), GNOME decks as a
// 13 x 5 grid (rows clubs, diamonds, hearts, spades; columns ace, 2 ... 10,
// jack, queen, king).
const std::array<const char*, mt::kDecks> kSources = {
    "svg-standard/standard.svgz",                                // 0
    "ancient_french.svgz",                                       // 1
    "svg-oxygen-white/oxygen-white.svgz",                        // 2
    "svg-ancient-egyptians/Ancient_Egyptians.svgz",              // 3
    "bellot.svgz",                                               // 4
    "svg-nicu-ornamental/ornamental.svgz",                       // 5
    "svg-oxygen/oxygen.svgz",                                    // 6
    "svg-jolly-royal/jolly-royal.svgz",                          // 7
    "plastic.svgz",                                              // 8
    "berlin.svgz",                                               // 9
    "slavic_costumes.svgz",                                      // 10
    "svg-konqi-modern/konqi.svgz",                               // 11
    "svg-oxygen-air/oxygen-air.svgz",                            // 12
    "svg-penguins/penguins.svgz",                                // 13
    "svg-nicu-white/white.svgz",                                 // 14
    "lattmann.svgz",                                             // 15
    "anglo_modern.svgz",                                         // 16
    "neoclassical.svgz",                                         // 17
    "tango_nuevo.svgz",                                          // 18
    "neoclassical_4_color.svgz",                                 // 19
    "atlasnye_skat.svgz",                                        // 20
    "atlasnye.svgz",                                             // 21
    "rheinland.svgz",                                            // 22
    "anglo_modern_4_color.svgz",                                 // 23
    "tango.svgz",                                                // 24
    "Атласные.svgz",                                             // 25
    "svg-penguins/penguins.svgz",                                // 26
    "svg-tigullio-international/tigullio-international.svgz",    // 27
    "anglo.svgz",                                                // 28
    "svg-xskat-german/german.svgz",                              // 29
    "atlasnye_skat.svgz",                                        // 30
    "svg-xskat-french/french.svgz",                              // 31
    "gnomangelo.svgz",                                           // 32
    "orell.svgz",                                                // 33
    "guyenne-classic.svgz",                                      // 34
    "svg-dondorf/dondorf.svgz",                                  // 35
    "svg-gm-paris/paris.svgz",                                   // 36
    "slavic_costumes.svgz",                                      // 37
    "swiss-xvii.svgz",                                           // 38
    "tarocco.svgz",                                              // 39
    "svg-jolly-royal/jolly-royal.svgz",                          // 40
    "svg-tigullio-international/tigullio-international.svgz",    // 41
    "lattmann.svgz",                                             // 42
    "berlin.svgz",                                               // 43
    "rheinland.svgz",                                            // 44
    "svg-oxygen/oxygen.svgz",                                    // 45
    "neoclassical.svgz",                                         // 46
    "anglo_bitmap.svgz",                                         // 47
};

// The prefix alone decides how FaceSource reads a deck: by named element when it starts with
// "svg-", otherwise by cutting cells from the whole rendered sheet.
bool IsKde(const char* source) { return QString::fromLatin1(source).startsWith("svg-"); }

// Suit indices 0 to 3 are heart, diamond, club, spade throughout this file, so SuitShape, SuitSign
// and the grid row table all use the same order.
constexpr const char* kSuitNames[] = {"heart", "diamond", "club", "spade"};
// Hearts are index 0 but sit in the third grid row, since the sheet runs clubs, diamonds, hearts,
// spades from the top.
constexpr int kGridRow[] = {2, 1, 0, 3};  // grid row of hearts, diamonds, clubs, spades
// Denominations in order 2 ... 10, jack, queen, king, ace.
constexpr const char* kKdeRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
// Indexed by denomination, not by column: denomination 0 (the two) is column 1 because the ace
// takes column 0, so denomination 8 (the ten) is column 9 and denomination 12 (the ace) is column
// 0.
constexpr int kGridColumn[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};

// The length is passed explicitly, so the view needs no terminating zero.
QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A deck draws the cards that carry its own code; the others it shows from
// the deck whose code it borrows.
bool Takes(const mt::DeckInfo& deck, int denom) {
  // Denominations 0 to 8 are the number cards two to ten; a deck that borrows them draws none of
  // them, which skips 36 of its 52 faces. Jack, queen and king (9 to 11) are always drawn, and the
  // ace only when aceCode is the deck's own code.
  if (denom < 9) return deck.numberCode == deck.code;
  if (denom == 12) return deck.aceCode == deck.code;
  return true;
}

// Returns a reference to one of the shared library names, never a copy; WriteDeck compares the
// address against kBuiltin, so any library value other than the three falls to the built-in
// pictures.
const QString& Library(const mt::DeckInfo& deck) {
  if (deck.library == mt::kCardsA) return kCardsA;
  if (deck.library == mt::kCardsB) return kCardsB;
  if (deck.library == mt::kCardsC) return kCardsC;
  return kBuiltin;
}

// Renders every face of a source deck at one cell size.
class FaceSource {
 public:
  // kde_ is declared before renderer_, so it is set first and can choose the root folder; swapping
  // the two declarations would make the renderer read kde_ before it is set. A deck that fails to
  // load ends the whole process with status 1, even when this runs on a worker thread.
  explicit FaceSource(const char* source)
      : kde_(IsKde(source)), renderer_((kde_ ? kKdeDecks : kGnomeDecks) + QString::fromUtf8(source)) {
    if (!renderer_.isValid()) {
      std::fprintf(stderr, "artgen: cannot read the card deck %s (install the card deck packages)\n", source);
      std::exit(1);
    }
  }

  // A KDE deck renders the element named rank_suit straight into the cell: suit 0 with
  // denomination 10 gives "queen_heart", and the ace gives "1_heart".
  QImage Face(int suit, int denom, QSize size) {
    QImage face(size, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    if (kde_) {
      QPainter p(&face);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      renderer_.render(&p, QString("%1_%2").arg(kKdeRanks[denom], kSuitNames[suit]), QRectF(QPointF(0, 0), size));
    } else {
      // The sheet is cached per size; a default QSize is invalid, so the first call always renders
      // it, and WriteDeck asks for all small faces before the large ones so each sheet is rendered
      // only twice.
      if (sheetSize_ != size) {
        // Five rows of 13 cells, so that each grid cell comes out exactly one face in size.
        sheet_ = QImage(size.width() * 13, size.height() * 5, QImage::Format_ARGB32_Premultiplied);
        sheet_.fill(Qt::transparent);
        QPainter p(&sheet_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer_.render(&p, QRectF(0, 0, sheet_.width(), sheet_.height()));
        sheetSize_ = size;
      }
      // For a 69 x 94 face, suit 1 (diamond, row 1) with denomination 12 (ace, column 0) is copied
      // from (0, 94).
      face = sheet_.copy(kGridColumn[denom] * size.width(), kGridRow[suit] * size.height(), size.width(),
                         size.height());
    }
    // Faces are drawn premultiplied and handed out with straight alpha.
    return face.convertToFormat(QImage::Format_ARGB32);
  }

 private:
  bool kde_;
  QSvgRenderer renderer_;
  // Whole rendered grid of a GNOME deck, kept between calls while the face size stays the same.
  QImage sheet_;
  QSize sheetSize_;
};

// Coordinates are fractions of s, the side of the square the sign fills; simplified() merges
// subpaths that intersect, such as the club's three circles, bar and stem, into one outline with
// no crossing edges. Suits 0 to 2 are named; every other index draws a spade.
QPainterPath SuitShape(int suit, double s) {
  QPainterPath path;
  switch (suit) {
    case 0:  // heart
      path.moveTo(0.5 * s, 0.92 * s);
      path.cubicTo(0.05 * s, 0.55 * s, 0.02 * s, 0.12 * s, 0.28 * s, 0.1 * s);
      path.cubicTo(0.42 * s, 0.09 * s, 0.5 * s, 0.22 * s, 0.5 * s, 0.3 * s);
      path.cubicTo(0.5 * s, 0.22 * s, 0.58 * s, 0.09 * s, 0.72 * s, 0.1 * s);
      path.cubicTo(0.98 * s, 0.12 * s, 0.95 * s, 0.55 * s, 0.5 * s, 0.92 * s);
      break;
    case 1:  // diamond
      path.moveTo(0.5 * s, 0.04 * s);
      path.quadTo(0.7 * s, 0.3 * s, 0.88 * s, 0.5 * s);
      path.quadTo(0.7 * s, 0.7 * s, 0.5 * s, 0.96 * s);
      path.quadTo(0.3 * s, 0.7 * s, 0.12 * s, 0.5 * s);
      path.quadTo(0.3 * s, 0.3 * s, 0.5 * s, 0.04 * s);
      break;
    case 2:  // club
      path.addEllipse(QPointF(0.5 * s, 0.28 * s), 0.19 * s, 0.19 * s);
      path.addEllipse(QPointF(0.28 * s, 0.55 * s), 0.19 * s, 0.19 * s);
      path.addEllipse(QPointF(0.72 * s, 0.55 * s), 0.19 * s, 0.19 * s);
      path.addRect(0.44 * s, 0.4 * s, 0.12 * s, 0.3 * s);
      path.moveTo(0.5 * s, 0.55 * s);
      path.quadTo(0.48 * s, 0.85 * s, 0.3 * s, 0.95 * s);
      path.lineTo(0.7 * s, 0.95 * s);
      path.quadTo(0.52 * s, 0.85 * s, 0.5 * s, 0.55 * s);
      break;
    default:  // spade
      path.moveTo(0.5 * s, 0.04 * s);
      path.cubicTo(0.62 * s, 0.25 * s, 0.96 * s, 0.4 * s, 0.92 * s, 0.62 * s);
      path.cubicTo(0.88 * s, 0.8 * s, 0.62 * s, 0.8 * s, 0.52 * s, 0.66 * s);
      path.quadTo(0.54 * s, 0.85 * s, 0.68 * s, 0.96 * s);
      path.lineTo(0.32 * s, 0.96 * s);
      path.quadTo(0.46 * s, 0.85 * s, 0.48 * s, 0.66 * s);
      path.cubicTo(0.38 * s, 0.8 * s, 0.12 * s, 0.8 * s, 0.08 * s, 0.62 * s);
      path.cubicTo(0.04 * s, 0.4 * s, 0.38 * s, 0.25 * s, 0.5 * s, 0.04 * s);
      break;
  }
  return path.simplified();
}

// A suit sign: the small one on silver (the colour drawn as transparent), the
// large one on a transparent ground.
QImage SuitSign(int suit, int size, bool onSilver) {
  // Antialiasing is off on silver so edge pixels are either silver or suit colour, with no blend
  // that would not match the colour drawn as transparent.
  QImage sign(size, size, QImage::Format_ARGB32);
  sign.fill(onSilver ? QColor(192, 192, 192) : QColor(Qt::transparent));
  QPainter p(&sign);
  p.setRenderHint(QPainter::Antialiasing, !onSilver);
  // Suits 0 and 1, hearts and diamonds, are shaded red; the others dark grey to black, lighter at
  // the top left.
  const bool red = suit < 2;
  QLinearGradient shade(0, 0, size, size);
  shade.setColorAt(0, red ? QColor(235, 40, 40) : QColor(70, 70, 70));
  shade.setColorAt(1, red ? QColor(170, 0, 0) : QColor(0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawPath(SuitShape(suit, size));
  return sign;
}

// Each suit gets a 20-pixel sign and a 40-pixel one named with a "B" suffix; the small sign is a
// BMP only when the code is empty, and a PNG otherwise.
void WriteSigns(const ArtOutput& out, const QString& library, const QString& code) {
  for (int suit = 0; suit < 4; ++suit) {
    const QString name = Text(mt::kSuitSignNames[suit]) + code;
    if (code.isEmpty())
      out.Bmp(library, name, SuitSign(suit, 20, true));
    else
      out.Png(library, name, SuitSign(suit, 20, true));
    out.Png(library, name + "B", SuitSign(suit, 40, false));
  }
}

void WriteDeck(const ArtOutput& out, int number) {
  const mt::DeckInfo& deck = mt::kDeckTable[number];
  const QString& library = Library(deck);
  // Works by address because Library returns one of the shared strings, never a copy.
  const bool builtIn = &library == &kBuiltin;
  FaceSource source(kSources[number]);
  // One size after the other: a grid deck renders its whole sheet per size.
  for (const bool large : {false, true}) {
    // Small faces are 69 x 94 for every deck; large ones are 198 high and 126 wide, or 146 for a
    // deck marked wide.
    const QSize size = large ? QSize(deck.wide ? 146 : 126, 198) : QSize(69, 94);
    for (int suit = 0; suit < 4; ++suit) {
      for (int denom = 0; denom < 13; ++denom) {
        if (!Takes(deck, denom)) continue;
        // Name is suit prefix, denomination part and deck code, with "B" appended for the large
        // size.
        const QString name = Text(mt::kSuitPrefixes[suit]) + Text(mt::kDenomParts[denom]) + Text(deck.code) +
                             (large ? "B" : "");
        QImage face = source.Face(suit, denom, size);
        // Small built-in faces are stored as BMP with the alpha channel dropped and skip the
        // ellipse inversion; large built-in faces go out as PNG, also uninverted.
        if (builtIn && !large) {
          out.Bmp(kBuiltin, name, face.convertToFormat(QImage::Format_RGB32));
          continue;
        }
        // Only faces bound for the other libraries pass through InvertFaceEllipse before they are
        // written.
        if (!builtIn) mt::InvertFaceEllipse(face);
        out.Png(library, name, face);
      }
    }
  }
  // Suit signs come with a deck's own number cards.
  if (deck.numberCode == deck.code && mt::SuitSignCode(number) == deck.code) WriteSigns(out, library, Text(deck.code));
}

}  // namespace

// Decks are shared out among threads; each builds its own FaceSource, so no sheet cache is shared
// between them.
void WriteDeckFaces(const ArtOutput& out) {
  // Some decks reference elements they do not define; they draw well without them.
  QLoggingCategory::setFilterRules("qt.svg.warning=false");
  // next++ hands each thread a distinct deck number, so every deck from 0 to kDecks - 1 is written
  // exactly once.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int deck = next++; deck < mt::kDecks; deck = next++) WriteDeck(out, deck);
  };
  // hardware_concurrency may report 0, so at least one worker runs.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  // The calling thread is one of the workers, so one fewer thread is started.
  for (unsigned w = 1; w < workers; ++w) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
}

}  // namespace art
