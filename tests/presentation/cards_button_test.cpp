/*
 * Checks TZorCardsButton and its free helpers: the geometry chosen for a height and look, the
 * per-row body gradients, recolouring one pixel by scheme and lightening, the cached recoloured
 * end and middle pictures, and the composed Picture() under pressing, hover, focus, glyphs and
 * captions. The helper tests pin exact numbers first. The widget tests can then rebuild expected
 * pixels from those same helpers: a classic body row is its gradient row passed through
 * RecolourButtonPixel, and an end is the recoloured end picture resized to q. The fixture
 * initialises program resources so the red source pictures load by name.
 */
#include "presentation/cards_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// Every colour scheme, for tests that must hold under each of them.
constexpr TColorSB kAllSchemes[] = {DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards};

class CardsButtonTest : public ::testing::Test {
 protected:
  CardsButtonTest() { InitProgramResources(); }
};

// A button with a caption in a large bold face, so that the caption has
// pixels of its exact colour.
void Caption(TZorCardsButton& button, const QString& text, const QColor& colour) {
  // The caption's colour is set through the ButtonText palette role, so a test can look for that
  // exact colour among the button's pixels.
  QFont font = button.font();
  font.setPixelSize(16);
  font.setBold(true);
  button.setFont(font);
  button.setText(text);
  QPalette palette = button.palette();
  palette.setColor(QPalette::ButtonText, colour);
  button.setPalette(palette);
}

// Counts only fully opaque pixels of the given colour; the alpha bits are forced to full before
// the comparison.
int CountColour(const QImage& picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == (colour | 0xff000000u)) ++count;
  return count;
}

// The dots are antialiased; a pixel at their centre is covered all but fully.
bool Near(QRgb a, QRgb b) {
  // A tolerance of 12 per channel, checked separately for red, green and blue; alpha is ignored.
  return std::abs(qRed(a) - qRed(b)) <= 12 && std::abs(qGreen(a) - qGreen(b)) <= 12 && std::abs(qBlue(a) - qBlue(b)) <= 12;
}

// Loads a program picture (empty library name) as ARGB32, so its pixels compare directly with
// RecolourButtonPixel output. A failed load is reported, but the test goes on with a null image.
QImage LoadRed(const QString& name) {
  QImage picture;
  EXPECT_TRUE(LoadLibraryImage(name, QString(), picture)) << name.toStdString();
  return picture.convertToFormat(QImage::Format_ARGB32);
}

// Each height selects a picture set: its names are a prefix plus _L, _R and _2, with a Q prefix
// for the new look. In these cases heights up to 30 use the 29 set, 31 to 45 the 44 set, and 46
// and up the 59 set. q is endWidth scaled to the real height, e.g. 13 * 40 / 45 = 11.56 → 12, 8 *
// 20 / 30 = 5.33 → 5, and 13 * 31 / 45 = 8.96 → 9. exactClass is 1 to 3 only when the height
// equals classHeight, and 0 otherwise.
TEST(CardsButtonGeometry, PictureSetsAndEndWidths) {
  struct Case {
    int height;
    bool newLook;
    const char* set;
    int classHeight, endWidth, q, exactClass;
  };
  const Case cases[] = {
      {30, false, "R29", 30, 8, 8, 1},    {40, false, "R44", 45, 13, 12, 0},  {45, false, "R44", 45, 13, 13, 2},
      {60, false, "R59", 60, 17, 17, 3},  {30, true, "QR29", 30, 8, 8, 1},    {40, true, "QR44", 45, 13, 12, 0},
      {45, true, "QR44", 45, 13, 13, 2},  {60, true, "QR59", 60, 17, 17, 3},  {20, false, "R29", 30, 8, 5, 0},
      {31, false, "R44", 45, 13, 9, 0},   {46, true, "QR59", 60, 17, 13, 0},  {150, false, "R59", 60, 17, 42, 0},
  };
  for (const Case& c : cases) {
    const ButtonGeometry g = ButtonGeometryFor(c.height, c.newLook);
    const QString set = c.set;
    EXPECT_EQ(g.left, set + "_L") << c.height;
    EXPECT_EQ(g.right, set + "_R") << c.height;
    EXPECT_EQ(g.middle, set + "_2") << c.height;
    EXPECT_EQ(g.classHeight, c.classHeight) << c.height;
    EXPECT_EQ(g.endWidth, c.endWidth) << c.height;
    EXPECT_EQ(g.q, c.q) << c.height << " (150: 42.5 rounds to even)";
    EXPECT_EQ(g.exactClass, c.exactClass) << c.height;
    EXPECT_EQ(g.newLook, c.newLook) << c.height;
  }
}

// Checks every combination of height, look and scheme, including heights that match no class.
TEST(CardsButtonGeometry, OnlyTheClassicLookAtExactHeightsUsesTheGradientAndNeverForCards) {
  for (int height : {20, 30, 40, 45, 50, 60, 75})
    for (bool newLook : {false, true})
      for (TColorSB scheme : kAllSchemes) {
        const ButtonGeometry g = ButtonGeometryFor(height, newLook);
        const bool expected = !newLook && (height == 30 || height == 45 || height == 60) && scheme != DCards;
        EXPECT_EQ(UsesBodyGradient(g, scheme), expected) << height << newLook << scheme;
      }
}

TEST(CardsButtonGradient, RowsOfTheThreeClasses) {
  struct Case {
    int exactClass, row, red, greenBlue;
  };
  const Case cases[] = {
      {1, 0, 128, 0},   {1, 1, 17, 0},    {1, 3, 232, 173}, {1, 14, 152, 36}, {1, 27, 238, 0},  {2, 1, 11, 0},
      {2, 2, 132, 93},  {2, 21, 175, 74}, {2, 22, 153, 34}, {2, 42, 244, 0},  {3, 1, 9, 0},     {3, 3, 243, 183},
      {3, 28, 172, 71}, {3, 29, 150, 33}, {3, 30, 132, 0},  {3, 57, 246, 0},
  };
  // Each table has one row fewer than its class height (30, 45, 60). The button's last row is left
  // transparent, as the body test checks. Class 0 has no table.
  EXPECT_EQ(BodyGradient(1).size(), 29u);
  EXPECT_EQ(BodyGradient(2).size(), 44u);
  EXPECT_EQ(BodyGradient(3).size(), 59u);
  EXPECT_TRUE(BodyGradient(0).empty());
  for (int cls : {1, 2, 3}) EXPECT_EQ(BodyGradient(cls).back().red, 128) << "the dark bottom border";
  for (const Case& c : cases) {
    // greenBlue is the single value shared by the green and blue channels of a row.
    const BodyRow& row = BodyGradient(c.exactClass)[static_cast<std::size_t>(c.row)];
    EXPECT_EQ(row.red, c.red) << c.exactClass << "/" << c.row;
    EXPECT_EQ(row.greenBlue, c.greenBlue) << c.exactClass << "/" << c.row;
  }
}

// 15 * (cls + 1) gives 30, 45 and 60, the exact class heights. Column 1 of each middle picture
// must equal its gradient table row by row.
TEST_F(CardsButtonTest, GradientRowsAreTheRowsOfTheMiddlePictures) {
  for (int cls : {1, 2, 3}) {
    const ButtonGeometry g = ButtonGeometryFor(15 * (cls + 1), false);
    const QImage middle = LoadRed(g.middle);
    const auto rows = BodyGradient(cls);
    ASSERT_EQ(static_cast<std::size_t>(middle.height()), rows.size()) << cls;
    for (std::size_t y = 0; y < rows.size(); ++y)
      EXPECT_EQ(middle.pixel(1, static_cast<int>(y)), qRgb(rows[y].red, rows[y].greenBlue, rows[y].greenBlue))
          << cls << "/" << y;
  }
}

// Under DRed the colour is unchanged, and the other plain schemes rearrange channels. The same
// pixel maps differently under DCards in the classic and new looks. Lightening moves each channel
// towards 255 by the given percent, e.g. at 40 the input (100, 0, 200) becomes 100 + 155 * 0.4 =
// 162, 0 + 255 * 0.4 = 102 and 200 + 55 * 0.4 = 222. At 100 every channel reaches white.
TEST(CardsButtonRecolour, EverySchemeAndTheLightening) {
  struct Case {
    QRgb in;
    TColorSB scheme;
    int light;
    bool newLook;
    QRgb out;
  };
  const Case cases[] = {
      {qRgb(200, 100, 50), DRed, 0, false, qRgb(200, 100, 50)},
      {qRgb(200, 100, 50), DGreen, 0, false, qRgb(100, 200, 50)},
      {qRgb(200, 100, 50), DBlue, 0, false, qRgb(50, 200, 200)},
      {qRgb(200, 100, 50), DNavy, 0, false, qRgb(50, 100, 200)},
      {qRgb(200, 100, 50), DYellow, 0, false, qRgb(200, 200, 50)},
      {qRgb(200, 100, 50), DViolet, 0, false, qRgb(200, 100, 200)},
      // B <- 0.7 B = 35, then G <- 35 + 0.4 |200 - 35| = 35 + 66.
      {qRgb(200, 100, 50), DOrang, 0, false, qRgb(200, 101, 35)},
      {qRgb(100, 150, 20), DOrang, 0, false, qRgb(100, 150, 20)},  // green above red: kept
      {qRgb(100, 20, 100), DOrang, 0, false, qRgb(100, 20, 100)},  // blue not below red: kept
      {qRgb(200, 100, 50), DCards, 0, false, qRgb(140, 0, 200)},
      {qRgb(15, 0, 0), DCards, 0, false, qRgb(10, 0, 15)},  // 10.5 rounds to even
      // The new look: only pixels nearer than 180 to pure red change.
      {qRgb(230, 40, 30), DCards, 0, true, qRgb(138, 28, 230)},
      {qRgb(76, 0, 0), DCards, 0, true, qRgb(46, 0, 76)},    // 179 from red
      {qRgb(75, 0, 0), DCards, 0, true, qRgb(75, 0, 0)},     // exactly 180: kept
      {qRgb(60, 20, 20), DCards, 0, true, qRgb(60, 20, 20)},
      {qRgb(60, 20, 20), DGreen, 0, true, qRgb(20, 60, 20)},  // the other schemes change every pixel
      // Lightening towards white, after the scheme.
      {qRgb(100, 0, 200), DRed, 40, false, qRgb(162, 102, 222)},
      {qRgb(200, 100, 50), DGreen, 20, false, qRgb(131, 211, 91)},
      {qRgb(200, 100, 50), DRed, 100, false, qRgb(255, 255, 255)},
      {qRgb(230, 40, 30), DRed, 20, true, qRgb(235, 83, 75)},
      {qRgb(60, 20, 20), DRed, 20, true, qRgb(60, 20, 20)},  // far from red: not lightened
      {qRgb(230, 40, 30), DNavy, 20, true, qRgb(75, 83, 235)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecolourButtonPixel(c.in, c.scheme, c.light, c.newLook), c.out)
        << "scheme " << c.scheme << " light " << c.light << " new " << c.newLook << " in " << std::hex << c.in;
  // Alpha passes through unchanged, even with a scheme and lightening both applied.
  EXPECT_EQ(qAlpha(RecolourButtonPixel(qRgba(200, 100, 50, 77), DGreen, 30, false)), 77);
}

// Every pixel of a recoloured end equals RecolourButtonPixel on the red source. A repeat call with
// the same geometry, scheme and lightening returns the same cached images. A different lightening
// gives new ones.
TEST_F(CardsButtonTest, PicturesAreRecolouredPixelByPixelAndKept) {
  for (bool newLook : {false, true})
    for (TColorSB scheme : {DRed, DBlue, DCards}) {
      const ButtonGeometry g = ButtonGeometryFor(45, newLook);
      const ButtonPictures first = RecolouredButtonPictures(g, scheme, 25);
      const QImage red = LoadRed(g.left);
      ASSERT_EQ(first.left.size(), red.size());
      for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
          ASSERT_EQ(first.left.pixel(x, y), RecolourButtonPixel(red.pixel(x, y), scheme, 25, newLook))
              << scheme << newLook << " at " << x << "," << y;
      const ButtonPictures again = RecolouredButtonPictures(g, scheme, 25);
      EXPECT_EQ(again.left.cacheKey(), first.left.cacheKey()) << "made once";
      EXPECT_EQ(again.middle.cacheKey(), first.middle.cacheKey());
      EXPECT_NE(RecolouredButtonPictures(g, scheme, 26).left.cacheKey(), first.left.cacheKey());
    }
}

TEST(CardsButtonControl, Defaults) {
  TZorCardsButton button;
  EXPECT_EQ(button.size(), QSize(100, 30));
  EXPECT_EQ(button.ColorSB(), DRed);
  EXPECT_EQ(button.ColorMouse(), QColor(Qt::black));
  EXPECT_FALSE(button.LightFont());
  EXPECT_FALSE(button.GrayDis());
  EXPECT_EQ(button.HeightSB(), D30);
  EXPECT_EQ(button.KLightSB(), 0);
  EXPECT_TRUE(button.Kontur());
  EXPECT_TRUE(button.Smooth());
  EXPECT_FALSE(button.Nata());
  EXPECT_EQ(button.Margin(), -1);
  // Lightening is clamped to 100, the value that already turns every channel white.
  button.SetKLightSB(250);
  EXPECT_EQ(button.KLightSB(), 100) << "beyond white the channels would overflow";
}

// SetHeightSB resizes the height at once and keeps the width. Setting D30 twice in a row leaves
// the same size.
TEST(CardsButtonControl, HeightSBSetsTheHeightAtOnce) {
  const std::pair<THeightSB, int> cases[] = {{D45, 45}, {D60, 60}, {D30, 30}, {D30, 30}};
  TZorCardsButton button;
  button.resize(140, 37);
  for (const auto& [setting, height] : cases) {
    button.SetHeightSB(setting);
    EXPECT_EQ(button.HeightSB(), setting);
    EXPECT_EQ(button.size(), QSize(140, height)) << height;
  }
}

// A caption that fits keeps the button's font; a longer one steps down, a
// size given in points as well as one in pixels, but not below legibility.
TEST(CardsButtonControl, ACaptionShrinksOnlyWhenItDoesNotFit) {
  TZorCardsButton button;
  button.resize(140, 30);
  QFont pixels = button.font();
  pixels.setPixelSize(15);
  pixels.setBold(true);
  QFont points = button.font();
  points.setPointSize(11);
  for (const QFont& font : {pixels, points}) {
    button.setFont(font);
    // QFontInfo resolves the point-size font to pixels, so both fonts are compared on one scale.
    const int own = QFontInfo(font).pixelSize();
    button.setText("Ok");
    EXPECT_EQ(button.CaptionFont(), font);
    button.setText("Следующая игра, очень длинная");
    const int shrunk = QFontInfo(button.CaptionFont()).pixelSize();
    EXPECT_LT(shrunk, own);
    EXPECT_GE(shrunk, 8);
    button.setText(QString(80, 'W'));
    EXPECT_EQ(QFontInfo(button.CaptionFont()).pixelSize(), 8) << "then the caption is cut";
  }
}

// For each exact height, every row but the last matches the recoloured gradient row. The samples
// are the first column past the left end, the middle, and a column just short of the right end
// (120 - endWidth - 2).
TEST_F(CardsButtonTest, ClassicBodyIsDrawnFromTheRecolouredGradientRows) {
  for (int height : {30, 45, 60})
    for (TColorSB scheme : {DRed, DGreen, DOrang, DViolet})
      for (int light : {0, 35}) {
        TZorCardsButton button;
        button.resize(120, height);
        button.SetColorSB(scheme);
        button.SetKLightSB(light);
        const QImage picture = button.Picture();
        const ButtonGeometry g = ButtonGeometryFor(height, false);
        const auto rows = BodyGradient(g.exactClass);
        for (int y = 0; y < height - 1; ++y) {
          const BodyRow& row = rows[static_cast<std::size_t>(y)];
          const QRgb expected = RecolourButtonPixel(qRgb(row.red, row.greenBlue, row.greenBlue), scheme, light, false);
          for (int x : {g.endWidth, 60, 120 - g.endWidth - 2})
            ASSERT_EQ(picture.pixel(x, y), expected) << height << " scheme " << scheme << " light " << light
                                                     << " at " << x << "," << y;
        }
        // The body stops one row above the bottom, matching the one-row-shorter gradient tables.
        EXPECT_EQ(qAlpha(picture.pixel(60, height - 1)), 0) << "the bottom row shows the window";
      }
}

// The middle picture is stretched up to x = w - q and so covers the first
// column of the right end; the gradient rows stop short of it. At that seam
// row 1 of the end is a little lighter than the body, which tells them apart.
TEST_F(CardsButtonTest, CardsSchemeDrawsTheMiddlePictureNotTheGradient) {
  for (int height : {30, 45, 60})
    for (TColorSB scheme : {DRed, DCards}) {
      TZorCardsButton button;
      button.resize(120, height);
      button.SetColorSB(scheme);
      const ButtonGeometry g = ButtonGeometryFor(height, false);
      const ButtonPictures pictures = RecolouredButtonPictures(g, scheme, 0);
      // The seam pixel shows the middle picture's row 1 under DCards and the right end's row 1
      // under the other schemes. That difference tells whether the gradient was used.
      const QRgb seam = button.Picture().pixel(120 - g.q - 1, 1);
      const QRgb end = pictures.right.pixel(0, 1), middle = pictures.middle.pixel(0, 1);
      ASSERT_NE(end, middle) << height;
      EXPECT_EQ(seam, scheme == DCards ? middle : end) << height << " scheme " << scheme;
    }
}

// Height 40 matches no class, so each end is resized to q x 39 (q = 12 here). Smooth uses
// ResizePng; otherwise fast nearest-pixel scaling is used. Pixels that are not fully opaque are
// skipped, as they mix with what lies under them.
TEST_F(CardsButtonTest, OtherHeightsResizeTheEndsSmoothlyOrStretchThem) {
  for (bool smooth : {true, false}) {
    TZorCardsButton button;
    button.resize(120, 40);
    button.SetColorSB(DGreen);
    button.SetSmooth(smooth);
    const ButtonGeometry g = ButtonGeometryFor(40, false);
    const QImage left = RecolouredButtonPictures(g, DGreen, 0).left;
    const QImage expected =
        smooth ? ResizePng(left, g.q, 39) : left.scaled(g.q, 39, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage picture = button.Picture();
    int differing = 0;
    for (int y = 0; y < 39; ++y)
      for (int x = 0; x < g.q; ++x)
        if (qAlpha(expected.pixel(x, y)) == 255 && picture.pixel(x, y) != expected.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "smooth " << smooth;
  }
}

TEST_F(CardsButtonTest, PressingShiftsPictureAndCaptionByOnePixel) {
  for (bool newLook : {false, true}) {
    TZorCardsButton button;
    button.resize(110, 40);
    button.SetNata(newLook);
    Caption(button, "Go", Qt::white);
    const QImage up = button.Picture();
    button.setDown(true);
    const QImage down = button.Picture();
    button.setDown(false);
    EXPECT_EQ(button.Picture(), up) << "releasing returns them";
    int compared = 0;
    // Each pressed pixel at (x + 1, y + 1) equals the released pixel at (x, y). That leaves 109 x
    // 39 pairs in a 110 x 40 button and a free top row.
    for (int y = 0; y + 1 < up.height(); ++y)
      for (int x = 0; x + 1 < up.width(); ++x) {
        ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << newLook << " at " << x << "," << y;
        ++compared;
      }
    EXPECT_GT(CountColour(up, qRgb(255, 255, 255)), 10) << "the caption moved with the picture";
    EXPECT_EQ(qAlpha(down.pixel(50, 0)), 0) << "the top row is free";
    EXPECT_EQ(compared, 109 * 39);
  }
}

// Disabled with GrayDis shows silver. Disabled without it keeps the font colour, and enabled
// ignores GrayDis. Hover switches to the mouse colour only when LightFont is set, and silver still
// wins on a disabled GrayDis button.
TEST_F(CardsButtonTest, CaptionColours) {
  const QRgb silver = qRgb(192, 192, 192), font = qRgb(0, 0, 200), mouse = qRgb(255, 255, 0);
  struct Case {
    bool enabled, grayDis, lightFont, hover;
    QRgb shown, absent;
  };
  const Case cases[] = {
      {false, true, false, false, silver, font},  {false, false, false, false, font, silver},
      {true, true, false, false, font, silver},   {true, false, true, true, mouse, font},
      {true, false, true, false, font, mouse},    {true, false, false, true, font, mouse},
      {false, true, true, true, silver, mouse},
  };
  for (const Case& c : cases) {
    TZorCardsButton button;
    button.resize(120, 45);
    button.SetColorSB(DYellow);
    Caption(button, "MMM", QColor(font));
    button.SetColorMouse(QColor(mouse));
    button.SetLightFont(c.lightFont);
    button.SetGrayDis(c.grayDis);
    button.setEnabled(c.enabled);
    if (c.hover) {
      // Hover is made by sending an enter event directly, without moving a real pointer.
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QApplication::sendEvent(&button, &enter);
    }
    const QImage picture = button.Picture();
    EXPECT_GT(CountColour(picture, c.shown), 10) << c.enabled << c.grayDis << c.lightFont << c.hover;
    EXPECT_EQ(CountColour(picture, c.absent), 0) << c.enabled << c.grayDis << c.lightFont << c.hover;
  }
}

// Returns the first row, from the top, holding a pixel of exactly that colour, or -1 if there is
// none.
int TopRowOfColour(const QImage& picture, QRgb colour) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == colour) return y;
  return -1;
}

// At each height, the new look's white caption starts exactly one row higher than the classic one.
TEST_F(CardsButtonTest, TheNewLookRaisesTheCaptionByOnePixel) {
  for (int height : {30, 40, 60}) {
    TZorCardsButton button;
    button.resize(120, height);
    Caption(button, "HEH", Qt::white);
    const int classic = TopRowOfColour(button.Picture(), qRgb(255, 255, 255));
    button.SetNata(true);
    const int flat = TopRowOfColour(button.Picture(), qRgb(255, 255, 255));
    ASSERT_GT(classic, 0) << height;
    EXPECT_EQ(flat, classic - 1) << height;
  }
}

// The properties can be reached by name through Qt's property system. Setting HeightSB this way
// also resizes the button.
TEST(CardsButtonControl, PropertiesByName) {
  TZorCardsButton button;
  EXPECT_TRUE(button.setProperty("ColorSB", QVariant::fromValue(DCards)));
  EXPECT_EQ(button.ColorSB(), DCards);
  EXPECT_TRUE(button.setProperty("HeightSB", QVariant::fromValue(D45)));
  EXPECT_EQ(button.height(), 45);
  EXPECT_TRUE(button.setProperty("KLightSB", 30));
  EXPECT_EQ(button.KLightSB(), 30);
  EXPECT_TRUE(button.setProperty("Nata", true));
  EXPECT_TRUE(button.Nata());
  EXPECT_EQ(button.property("Kontur").toBool(), true);
}

TEST(CardsButtonControl, HoverIsKeptThenReported) {
  TZorCardsButton button;
  std::vector<std::pair<char, bool>> events;
  // Each handler records MouseInPos as it stands when the signal fires. The expected list shows
  // the state is updated before each signal.
  QObject::connect(&button, &TZorCardsButton::OnMouseEnter, [&] { events.emplace_back('e', button.MouseInPos()); });
  QObject::connect(&button, &TZorCardsButton::OnMouseLeave, [&] { events.emplace_back('l', button.MouseInPos()); });
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&button, &enter);
  EXPECT_TRUE(button.MouseInPos());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_FALSE(button.MouseInPos());
  const std::vector<std::pair<char, bool>> expected{{'e', true}, {'l', false}};
  EXPECT_EQ(events, expected);
}

TEST_F(CardsButtonTest, DrawingIsReportedWithRectangleAndState) {
  TZorCardsButton button;
  button.resize(90, 45);
  std::vector<std::pair<QRect, bool>> drawn;
  // The handler runs once per paint, with the full button rectangle and the down state as
  // selected.
  QObject::connect(&button, &TZorCardsButton::OnDrawButton, [&](const QRect& rect, ButtonDrawState state) {
    drawn.emplace_back(rect, state.selected);
    EXPECT_FALSE(state.disabled);
  });
  // Each grab paints the button once, so two grabs give two reports.
  const QImage shown = button.grab().toImage();
  button.setDown(true);
  button.grab();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], std::make_pair(QRect(0, 0, 90, 45), false));
  EXPECT_EQ(drawn[1], std::make_pair(QRect(0, 0, 90, 45), true));
  button.setDown(false);
  EXPECT_EQ(shown.pixel(45, 10), button.Picture().pixel(45, 10)) << "the window shows the composed picture";
}

TEST_F(CardsButtonTest, GlyphPlacement) {
  struct Case {
    int width, height;
    GlyphLayout layout;
    int x, y;
  };
  // A 10 x 10 glyph; at 40 the ends are 12 wide and the inset Rnd(1.6 * 12) = 19.
  const Case cases[] = {
      {100, 30, GlyphLayout::Left, 15, 10},  {100, 45, GlyphLayout::Left, 18, 17},
      {100, 60, GlyphLayout::Left, 20, 24},  {100, 40, GlyphLayout::Left, 19, 14},
      {100, 30, GlyphLayout::Right, 75, 10}, {100, 40, GlyphLayout::Right, 71, 14},
      {101, 45, GlyphLayout::Bottom, 46, 17},
  };
  QPixmap glyph(10, 10);
  glyph.fill(QColor(0, 255, 0));
  for (const Case& c : cases) {
    TZorCardsButton button;
    button.resize(c.width, c.height);
    button.SetGlyph(glyph);
    button.SetLayout(c.layout);
    const QImage picture = button.Picture();
    QRect found;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        if (picture.pixel(x, y) == qRgb(0, 255, 0)) found |= QRect(x, y, 1, 1);
    EXPECT_EQ(found, QRect(c.x, c.y, 10, 10)) << c.width << "x" << c.height << " layout " << int(c.layout);
  }
}

TEST_F(CardsButtonTest, WithAMarginTheCaptionFollowsTheGlyph) {
  struct Case {
    int height;
    GlyphLayout layout;
    int margin;
    int minLeft, maxLeft, maxRight;
  };
  // Glyph 10 wide: at 45 the caption starts at 10 + 28; at 40 at 10 + 19 + 10.
  const Case cases[] = {
      {45, GlyphLayout::Left, 4, 38, 41, 200},
      {40, GlyphLayout::Left, 4, 39, 42, 200},
      {45, GlyphLayout::Right, 4, 0, 3, 200 - 38},
  };
  QPixmap glyph(10, 10);
  glyph.fill(QColor(0, 255, 0));
  for (const Case& c : cases) {
    TZorCardsButton button;
    button.resize(200, c.height);
    button.SetColorSB(DNavy);
    Caption(button, "WWWW", Qt::white);
    button.SetGlyph(glyph);
    button.SetLayout(c.layout);
    button.SetMargin(c.margin);
    const QImage picture = button.Picture();
    int left = picture.width(), right = -1;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == qRgb(255, 255, 255)) left = std::min(left, x), right = std::max(right, x);
    EXPECT_GE(left, c.minLeft) << c.height << int(c.layout);
    EXPECT_LE(left, c.maxLeft) << c.height << int(c.layout);
    EXPECT_LE(right, c.maxRight) << c.height << int(c.layout);
  }
}

// A window whose button holds the focus, as the focus mark needs.
class FocusedButton {
 public:
  FocusedButton() {
    // The button is a child of the window and is deleted with it.
    button = new TZorCardsButton(&window);
    window.resize(300, 100);
    window.show();
    // Activating the window lets the button take focus at once, which the test asserts before
    // drawing.
    QApplication::setActiveWindow(&window);
    button->setFocus();
  }
  QWidget window;
  TZorCardsButton* button;
};

TEST_F(CardsButtonTest, FocusMarks) {
  struct Case {
    bool newLook;
    int height;
    TColorSB scheme;
    bool pressed;
    QPoint at;  // a pixel on the mark
    QRgb colour;
  };
  // Classic at 30: the outline's top edge lies 4 pixels down; at 40 the inset
  // is b = 5 down. New look at 30: dots of 4 from x = 10, top Rnd(15 - 2) = 13.
  const Case cases[] = {
      {false, 30, DRed, false, {60, 4}, qRgb(255, 200, 200)},   {false, 30, DGreen, true, {60, 5}, qRgb(200, 200, 255)},
      {false, 40, DOrang, false, {60, 5}, qRgb(255, 128, 64)},  {false, 60, DCards, false, {60, 6}, qRgb(200, 175, 50)},
      {true, 30, DRed, false, {11, 14}, qRgb(255, 255, 0)},     {true, 30, DYellow, false, {108, 14}, qRgb(255, 0, 0)},
      {true, 30, DNavy, true, {12, 15}, qRgb(0, 255, 0)},       {true, 45, DCards, false, {15 + 2, 20 + 2}, qRgb(220, 180, 255)},
  };
  for (const Case& c : cases) {
    // Each case uses a fresh focused window, so focus and pressing from one case cannot carry into
    // the next.
    FocusedButton focused;
    TZorCardsButton& button = *focused.button;
    ASSERT_TRUE(button.hasFocus());
    button.resize(120, c.height);
    button.SetNata(c.newLook);
    button.SetColorSB(c.scheme);
    // Pressing moves the mark down one pixel, as in the classic green case at row 5 instead of 4.
    button.setDown(c.pressed);
    EXPECT_TRUE(Near(button.Picture().pixel(c.at), c.colour)) << c.newLook << " " << c.height << " scheme " << c.scheme;
    // The mark must vanish with the outline turned off, and again once focus is cleared with the
    // outline back on.
    button.SetKontur(false);
    EXPECT_FALSE(Near(button.Picture().pixel(c.at), c.colour)) << "without Kontur";
    button.SetKontur(true);
    button.clearFocus();
    EXPECT_FALSE(Near(button.Picture().pixel(c.at), c.colour)) << "without the focus";
  }
}

}  // namespace
}  // namespace mt
