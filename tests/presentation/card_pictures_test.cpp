/*
 * Checks the card-picture layer: how deck, back and background styles map to resource names, how a
 * window size becomes a scale and a card cell, the reversible face scrambling, and loading from
 * the program's resources or from library files that the test support makes available. It also
 * covers the fallback to built-in pictures when libraries are missing, drawing in each of the
 * three cell modes, and recolouring. The fixture builds a CardPictures whose notice callback
 * appends to a list, so tests can assert which missing-library messages were raised. Each test
 * first declares its available libraries with a Libraries object and only then loads. Load calls
 * take a CardSettings and, on failure, rewrite its style fields to the ones actually used.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "presentation/card_pictures.h"
#include "presentation/card_tables.h"
#include "presentation/display_scale.h"
#include "presentation/face_scrambling.h"
#include "presentation/resource_library.h"
#include "tests/support/card_text.h"
#include "tests/support/library_folders.h"

namespace mt {
namespace {

using test::C;
using test::Libraries;

// The expected names are matched verbatim. Decks 6 and 7 are checked on cards whose names carry
// another deck's part. In every face case here the true flag yields a name ending in "B".
TEST(CardNames, FacesBacksAndBackgrounds) {
  EXPECT_EQ(FaceResourceName(5, C("Вк"), true), "Kr2JCelB");
  EXPECT_EQ(FaceResourceName(6, C("1ч"), false), "Ch10Mod") << "deck 6 borrows its number cards";
  EXPECT_EQ(FaceResourceName(6, C("Вч"), false), "Ch2JCor");
  EXPECT_EQ(FaceResourceName(6, C("Тп"), false), "Pi5ACor");
  EXPECT_EQ(FaceResourceName(7, C("Тп"), true), "Pi5AModB") << "deck 7 borrows its aces too";
  EXPECT_EQ(FaceResourceName(25, C("5б"), true), "Bu05RhiB");
  EXPECT_EQ(FaceResourceName(0, C("2ч"), false), "Ch02");
  EXPECT_EQ(FaceResourceName(0, C("Тп"), true), "Pi5AB");
  EXPECT_EQ(BackResourceName(3, 3, 1, true), "Ob03WeCar");
  EXPECT_EQ(BackResourceName(0, 1, 2, true), "Ob01MoB");
  EXPECT_EQ(BackResourceName(0, 7, 0, false), "Ob07SuU");
  EXPECT_EQ(BackResourceName(9, 10, 1, true), "Ob10XXFlo");
  EXPECT_EQ(BackgroundResourceName(7, 2, false), "Fon07OrB");
  EXPECT_EQ(BackgroundResourceName(10, 6, true), "Fon10Fi");
}

// Each row gives a size setting and deck width with the expected cell. Wide and narrow cells share
// a height and differ only in width. Mode is the drawing path the cell uses: 1 at setting 1, 0 at
// settings 3 and 4, and 2 at setting 5.
TEST(DisplayScale, CellsAtEveryWindowSize) {
  struct Case {
    int setting;
    bool wide;
    int width, height, mode;
  };
  const Case cases[] = {
      {1, true, 71, 96, 1},   {1, false, 71, 96, 1},  {3, true, 92, 125, 0},  {3, false, 79, 125, 0},
      {4, true, 121, 163, 0}, {4, false, 104, 163, 0}, {5, true, 146, 198, 2}, {5, false, 126, 198, 2},
  };
  for (const Case& c : cases) {
    // With a zero client size, only the setting differs between cases.
    const DisplayScale s = ScaleForWindowSize(c.setting, 0, 0);
    const CardCell cell = CardCellFor(s.scale, c.wide);
    EXPECT_EQ(cell.width, c.width) << c.setting << c.wide;
    EXPECT_EQ(cell.height, c.height) << c.setting << c.wide;
    EXPECT_EQ(cell.mode, c.mode) << c.setting << c.wide;
  }
  // With a real client size, each factor is the client extent over a 760 x 500 base. Here that is
  // 1920/760 ≈ 2.53 across and 1017/500 ≈ 2.03 down. The scale takes the smaller of the two so the
  // layout fits both ways, and at about 2.03 a wide cell is in mode 2.
  const DisplayScale full = ScaleForWindowSize(2, 1920, 1017);
  EXPECT_DOUBLE_EQ(full.scaleX, 1920.0 / 760);
  EXPECT_DOUBLE_EQ(full.scaleY, 1017.0 / 500);
  EXPECT_DOUBLE_EQ(full.scale, 1017.0 / 500) << "the smaller factor";
  EXPECT_EQ(CardCellFor(full.scale, true).mode, 2);
  // Setting 3 gives a 990-pixel client width, the same width the background fallback test asks
  // for.
  EXPECT_EQ(ScaleForWindowSize(3, 0, 0).clientWidth, 990);
}

// Inverting the ellipse undoes itself. A pixel near the corner lies outside it and is untouched,
// the centre changes with alpha kept, and a second call restores the image exactly. The sizes are
// the small face and the large wide and narrow faces.
TEST(FaceScrambling, InvertingTwiceGivesTheFaceBack) {
  for (const QSize size : {QSize(69, 94), QSize(146, 198), QSize(126, 198)}) {
    QImage face(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) face.setPixel(x, y, qRgba(x * 3 % 256, y % 256, 90, 200));
    QImage stored = face;
    InvertFaceEllipse(stored);
    EXPECT_NE(stored, face);
    EXPECT_EQ(stored.pixel(5, 5), face.pixel(5, 5)) << "outside the ellipse";
    EXPECT_NE(stored.pixel(size.width() / 2, size.height() / 2), face.pixel(size.width() / 2, size.height() / 2));
    EXPECT_EQ(qAlpha(stored.pixel(size.width() / 2, size.height() / 2)), 200) << "alpha kept";
    InvertFaceEllipse(stored);
    EXPECT_EQ(stored, face);
  }
}

class CardPicturesTest : public ::testing::Test {
 protected:
  // Every notice line is collected for later assertions. Program resources are initialised before
  // any load, so the built-in pictures can be found.
  CardPicturesTest() : pictures([this](const QString& line) { notices << line; }) { InitProgramResources(); }
  QStringList notices;
  CardPictures pictures;
  CardSettings settings;
};

TEST_F(CardPicturesTest, LibraryDeckFacesAreUnscrambledAndShareCards) {
  Libraries libraries({"ZorCards06A.dll", "ZorCards06B.dll"});
  pictures.SetScale(1.0);
  settings.DeckStyle = 2;
  // At scale 1.0, style 2 yields 69 x 94 faces, the small picture size.
  ASSERT_TRUE(pictures.LoadDeck(settings));
  const QImage modTen = pictures.CardPicture(C("1ч"));
  const QImage modJack = pictures.CardPicture(C("Вч"));
  ASSERT_EQ(modTen.size(), QSize(69, 94));
  // A face is white around its middle once unscrambled (stored inverted, it would be dark).
  EXPECT_GT(qGray(modTen.pixel(34, 20)), 200);
  // Style 6 must reuse the number-card picture of style 2, as its "Mod" face names in the name
  // test suggest, but draw its face cards from its own pictures.
  settings.DeckStyle = 6;
  ASSERT_TRUE(pictures.LoadDeck(settings));
  EXPECT_EQ(pictures.CardPicture(C("1ч")), modTen) << "number cards of \"Mod\"";
  EXPECT_NE(pictures.CardPicture(C("Вч")), modJack) << "its own jacks";
  EXPECT_TRUE(notices.isEmpty());
  EXPECT_FALSE(pictures.SuitSign(0, false).isNull());
  EXPECT_FALSE(pictures.SuitSign(3, true).isNull());
}

// With an empty library name, a picture comes from the program's own resources; with a name, it
// comes from that library if present. The lookup of "optionsrus" is expected to ignore letter
// case. A missing picture and a missing library both return false, and the JPEG and GIF loaders
// follow the same pattern.
TEST(LoadLibraryImage, FromTheProgramOrAFoundLibrary) {
  InitProgramResources();
  Libraries libraries({"ZorCGraph1.dll"});
  QImage picture;
  EXPECT_TRUE(LoadLibraryImage("R29_L", "", picture)) << "the program's own";
  EXPECT_EQ(picture.height(), 29);
  EXPECT_TRUE(LoadLibraryImage("optionsrus", "ZorCGraph1.dll", picture)) << "any case";
  EXPECT_FALSE(LoadLibraryImage("NoSuchPicture", "ZorCGraph1.dll", picture));
  EXPECT_FALSE(LoadLibraryImage("Ch02Med", "ZorCards06A.dll", picture)) << "library not there";
  EXPECT_TRUE(LoadLibraryJpeg("BGLilu", "ZorCGraph1.dll", picture));
  EXPECT_EQ(picture.size(), QSize(1520, 1000));
  QByteArray animation;
  EXPECT_FALSE(LoadLibraryGif("Nothing", "ZorCGraph1.dll", animation));
}

TEST_F(CardPicturesTest, MissingLibrariesFallBack) {
  // No libraries at all, so every load must fall back and still leave a usable picture.
  Libraries libraries({});
  pictures.SetScale(1.3);
  settings.DeckStyle = 33;
  EXPECT_FALSE(pictures.LoadDeck(settings));
  // A failed deck load resets the style to the built-in deck 0, which is wide.
  EXPECT_EQ(settings.DeckStyle, 0);
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices[0], "Can`t find the file ZorCards06B.dll");
  EXPECT_TRUE(pictures.WideDeck());
  // CardPicture gives the 146 x 198 large face even though the cell at 1.3 is 92 wide; mode 0
  // resamples it when drawing.
  EXPECT_EQ(pictures.CardPicture(C("Тп")).size(), QSize(146, 198));

  settings.BackStyle = 5;
  EXPECT_FALSE(pictures.LoadBacks(settings));
  EXPECT_EQ(settings.BackStyle, 0);

  settings.BackgroundKind = 7;
  settings.BackgroundColour = 2;
  // A failed background load falls back to kind 2, colour 0, and still scales the result to the
  // requested area.
  EXPECT_FALSE(pictures.LoadBackground(settings, false, QSize(990, 650)));
  EXPECT_EQ(settings.BackgroundKind, 2);
  EXPECT_EQ(settings.BackgroundColour, 0);
  EXPECT_EQ(notices.last(), "Can`t find the file ZorBackG03.dll");
  EXPECT_EQ(pictures.Background().size(), QSize(990, 650));

  settings.MainMenuDesign = settings.TableDesign = settings.AuxWindowDesign = 2;
  // For the second (true) variant, failing with all three designs at 2 drops only the aux-window
  // design, to 1.
  EXPECT_FALSE(pictures.LoadBackground(settings, true, QSize(760, 500)));
  EXPECT_EQ(settings.AuxWindowDesign, 1);
  EXPECT_EQ(notices.last(), "Can`t find the file ZorCGraph1.dll");
}

// At scale 2.0 a narrow deck gets a 126-wide cell. Loading backs can undo the deck choice: when
// the narrow backs are unavailable, the deck drops to style 0 and the cell widens to its 146.
TEST_F(CardPicturesTest, ANarrowDeckAtLargeSizeNeedsTheLibraryBacks) {
  Libraries libraries({"ZorCards06A.dll"});
  pictures.SetScale(2.0);
  settings.DeckStyle = 29;  // narrow, from library A
  ASSERT_TRUE(pictures.LoadDeck(settings));
  EXPECT_EQ(pictures.Cell().width, 126);
  settings.BackStyle = 0;
  EXPECT_FALSE(pictures.LoadBacks(settings)) << "the narrow backs live in ZorCards06B.dll";
  EXPECT_EQ(settings.DeckStyle, 0);
  EXPECT_EQ(pictures.Cell().width, 146);
}

TEST_F(CardPicturesTest, BacksAndBackgroundsLoad) {
  Libraries libraries({"ZorCards06B.dll", "ZorBackG03.dll", "ZorCGraph1.dll"});
  pictures.SetScale(1.0);
  settings.BackStyle = 9;
  ASSERT_TRUE(pictures.LoadBacks(settings));
  QSet<int> seen;
  // Back style 9 holds ten backs. Two hundred random picks are expected to reach each of them.
  for (int deal = 0; deal < 200; ++deal) {
    pictures.PickBack(settings, QDate(2024, 5, 15));
    seen.insert(pictures.BackIndex());
  }
  EXPECT_EQ(seen.size(), 10) << "every back of the style turns up at random";
  settings.BackStyle = 3;
  // With style 3 the choice follows the date passed in, so the same date gives the same index.
  // AlwaysOneBack then fixes a different index.
  ASSERT_TRUE(pictures.LoadBacks(settings));
  pictures.PickBack(settings, QDate(2024, 5, 15));  // a Wednesday
  EXPECT_EQ(pictures.BackIndex(), 3);
  settings.AlwaysOneBack = true;
  pictures.PickBack(settings, QDate(2024, 5, 15));
  EXPECT_EQ(pictures.BackIndex(), 7);

  settings.BackgroundKind = 7;
  settings.BackgroundColour = 2;
  EXPECT_TRUE(pictures.LoadBackground(settings, false, QSize(1290, 850)));
  EXPECT_EQ(pictures.Background().size(), QSize(1290, 850));
  EXPECT_TRUE(pictures.LoadBackground(settings, true, QSize(760, 500)));
  EXPECT_TRUE(notices.isEmpty());
}

// Draws one card at (5, 5) on a field of table green, so a test can tell drawn pixels from the
// table.
QImage Drawn(const CardPictures& pictures, Card card, QSize area) {
  QImage image(area, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  QPainter painter(&image);
  pictures.DrawCard(painter, 5, 5, card);
  return image;
}

// Default settings with no libraries use the built-in deck. Scales 1.0, 1.3 and 2.0 select modes
// 1, 0 and 2 respectively.
TEST_F(CardPicturesTest, DrawingInEachCardMode) {
  Libraries libraries({});
  // Mode 1: an outline with cut corners and the small picture inside.
  pictures.SetScale(1.0);
  pictures.LoadDeck(settings);
  QImage small = Drawn(pictures, C("7п"), QSize(90, 110));
  EXPECT_EQ(QColor(small.pixel(5 + 10, 5)), QColor(Qt::black)) << "top edge";
  EXPECT_EQ(QColor(small.pixel(5 + 70, 5 + 50)), QColor(Qt::black)) << "right edge";
  EXPECT_EQ(QColor(small.pixel(5, 5)), QColor(0, 128, 0)) << "cut corner";
  EXPECT_EQ(Drawn(pictures, kNoCard, QSize(90, 110)), [] {
    QImage green(90, 110, QImage::Format_RGB32);
    green.fill(QColor(0, 128, 0));
    return green;
  }()) << "\"##\" draws nothing";

  // Mode 0: resampled to the cell, with rounded corners.
  pictures.SetScale(1.3);
  pictures.LoadDeck(settings);
  QImage mid = Drawn(pictures, C("7п"), QSize(110, 140));
  EXPECT_EQ(QColor(mid.pixel(5, 5)), QColor(0, 128, 0)) << "rounded corner shows the table";
  EXPECT_GT(qGray(mid.pixel(5 + 46, 5 + 30)), 150) << "the face inside the cell";
  // 5 + 92 + 1 is one pixel past the right edge of a 92-wide cell drawn from x = 5.
  EXPECT_EQ(QColor(mid.pixel(5 + 92 + 1, 5 + 60)), QColor(0, 128, 0)) << "nothing beyond the 92-pixel cell";

  // Mode 2: the large picture at its own size.
  pictures.SetScale(2.0);
  pictures.LoadDeck(settings);
  const QImage face = pictures.CardPicture(C("7п"));
  // A transparent target shows that mode 2 copies the face pixel for pixel, with nothing drawn
  // over it. The inner block ends the painter before the comparison.
  QImage large(200, 220, QImage::Format_ARGB32);
  large.fill(Qt::transparent);
  {
    QPainter painter(&large);
    pictures.DrawCard(painter, 0, 0, C("7п"));
  }
  EXPECT_EQ(large.copy(0, 0, 146, 198), face.convertToFormat(QImage::Format_ARGB32));
}

// One pixel per case. Scheme 1 leaves the colour as it is; schemes 3 to 7 rebuild the channels
// from the original ones, e.g. scheme 4 swaps red and green. Scheme 2 changes the first colour but
// keeps one whose blue channel is highest.
TEST(RecolourPicture, Schemes) {
  struct Case {
    int scheme;
    QRgb before, after;
  };
  const Case cases[] = {
      {1, qRgb(200, 50, 20), qRgb(200, 50, 20)},  {3, qRgb(200, 50, 20), qRgb(200, 200, 20)},
      {4, qRgb(200, 50, 20), qRgb(50, 200, 20)},  {5, qRgb(200, 50, 20), qRgb(20, 200, 200)},
      {6, qRgb(200, 50, 20), qRgb(20, 50, 200)},  {7, qRgb(200, 50, 20), qRgb(200, 50, 200)},
      // Scheme 2: B = Rnd(min(20, 50) * 0.7) = 14, G = 14 + Rnd(186 * 0.4) = 14 + 74.
      {2, qRgb(200, 50, 20), qRgb(200, 88, 14)},  {2, qRgb(20, 50, 200), qRgb(20, 50, 200)},
  };
  for (const Case& c : cases) {
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, c.before);
    RecolourPicture(picture, c.scheme);
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(c.after)) << c.scheme;
  }
}

}  // namespace
}  // namespace mt
