// The chat box: which row a line takes, how a long line is cut, the seats'
// colours, and where the lines are drawn in the memo.

#include "presentation/chat_rows.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "util/cp1251.h"

namespace mt {
namespace {

TEST(ChatRows, FillTheEmptyRowsThenMoveUp) {
  struct Case {
    int lines;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {1, {"1"}},
      {2, {"1", "2"}},
      {3, {"1", "2", "3"}},
      {4, {"1", "2", "3", "4"}},
      {5, {"2", "3", "4", "5"}},
      {6, {"3", "4", "5", "6"}},
  };
  for (const Case& c : cases) {
    ChatRows chat;
    for (int line = 1; line <= c.lines; ++line) chat.Add(line % 3 + 1, std::to_string(line));
    std::vector<std::string> texts;
    for (const ChatRow& row : chat.Rows()) {
      texts.push_back(row.text);
      // The seat is checked against the row's own text, which catches a text that moved to another
      // row without its seat.
      EXPECT_EQ(row.seat, std::stoi(row.text) % 3 + 1) << "the seat travels with its line";
    }
    EXPECT_EQ(texts, c.rows) << c.lines << " lines";
  }
}

// Drops as few characters from the end as make the rest fit, but never more than twelve, and the
// "..." is not counted. At 10 pixels a character and 85 allowed: 9 characters (90) lose one, 20
// lose twelve and leave 8 (80), and 21 lose twelve but still leave 9 (90), which are kept anyway.
TEST(FitChatLine, CutsAWideLineByAtMostTwelveCharacters) {
  // Every character 10 pixels wide.
  const auto width = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
  struct Case {
    std::string line;
    int maxWidth;
    std::string fitted;
  };
  // The last case is twelve single-byte characters, 120 pixels wide; dropping six leaves 60, which
  // fits exactly.
  const Case cases[] = {
      {"", 85, ""},
      {"abcdefgh", 85, "abcdefgh"},
      {"abcdefghi", 90, "abcdefghi"},  // exactly as wide as allowed
      {"abcdefghi", 85, "abcdefgh..."},
      {"abcdefghijklmnopqrst", 85, "abcdefgh..."},            // 12 dropped, and then it fits
      {"abcdefghijklmnopqrstu", 85, "abcdefghi..."},          // 12 dropped, still too wide
      {"abcdefghijklmnopqrstuvwxy", 85, "abcdefghijklm..."},  // the same
      {"\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!", 60, "\xCF\xF0\xE8\xE2\xE5\xF2..."},  // code page 1251 bytes
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitChatLine(c.line, c.maxWidth, width), c.fitted) << c.line << " in " << c.maxWidth;
}

// The same rule with a real font: fifteen narrow characters must fit whole, and fifteen wide ones
// must be cut to the longest start that fits.
TEST(FitChatLine, MeasuresWithTheFontItIsGiven) {
  const QFontMetrics metrics(ProgramFont("Comic Sans MS", 14));
  const auto width = [&metrics](std::string_view text) {
    // The lines are code page 1251 bytes, so they are converted to UTF-8 before Qt measures them.
    return metrics.horizontalAdvance(QString::fromStdString(Cp1251ToUtf8(text)));
  };
  const std::string narrow(15, 'i');
  // This is a precondition of the font, not of FitChatLine: if the narrow line did not fit, the
  // next check would prove nothing.
  ASSERT_LE(width(narrow), 85);
  EXPECT_EQ(FitChatLine(narrow, 85, width), narrow);
  const std::string wide(15, 'W');
  const std::string fitted = FitChatLine(wide, 85, width);
  ASSERT_TRUE(fitted.ends_with("..."));
  const std::string kept = fitted.substr(0, fitted.size() - 3);
  EXPECT_LE(width(kept), 85);
  EXPECT_GT(width(kept + "W"), 85) << "no more is dropped than needed";
}

// Seats 1 to 4 each have a colour, and any other seat, 0 and 5 among them, is drawn black.
TEST(ChatColour, FollowsTheSeat) {
  struct Case {
    int seat;
    QColor colour;
  };
  const Case cases[] = {
      {1, QColor(128, 0, 0)},   {2, QColor(0, 0, 128)}, {3, QColor(0, 128, 0)},
      {4, QColor(128, 128, 0)}, {0, QColor(0, 0, 0)},   {5, QColor(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatColour(c.seat), c.colour) << "seat " << c.seat;
}

// Pixels of exactly `colour` in the rows y0 .. y1 - 1.
int CountColour(const QImage& picture, const QColor& colour, int y0, int y1) {
  // The band is clamped to the picture, so one that runs past either edge counts only its visible
  // rows.
  int count = 0;
  for (int y = std::max(0, y0); y < std::min(y1, picture.height()); ++y)
    for (int x = 0; x < picture.width(); ++x) count += QColor(picture.pixel(x, y)).rgb() == colour.rgb();
  return count;
}

// Draws at two window sizes, one line per seat in the order 2, 1, 4, 3, so every row has its own
// colour. A colour found outside its row's band then means a line was drawn in the wrong row.
TEST(PaintChatRows, EachLineInItsRowInItsSeatsColour) {
  InitProgramResources();
  for (const int windowSize : {1, 5}) {
    TableScene scene;
    scene.scale = ScaleForWindowSize(windowSize, 0, 0);
    scene.smallWindow = windowSize == 1;
    // These are the memo's base layout coordinates, scaled for the window. The memo image starts
    // as the background under them with its frame drawn.
    const QRect rect = Place(scene.scale, 10, 373, 130, 90);
    QImage memo = BackgroundUnder(scene, rect);
    PaintMemoFrame(memo, scene, rect);
    ChatRows chat;
    for (const int seat : {2, 1, 4, 3}) chat.Add(seat, "Hello!");
    PaintChatRows(memo, scene, chat);
    for (int row = 1; row <= kChatRows; ++row) {
      const int seat = chat.Rows()[static_cast<std::size_t>(row - 1)].seat;
      // Row r spans base y from 14r + 3 up to 14r + 17 inside the memo; row 1, for example, is 17
      // to 31 before scaling.
      const int top = Scaled(scene.scale, 14 * row + 3);
      const int bottom = Scaled(scene.scale, 14 * row + 17);
      const QColor colour = ChatColour(seat);
      EXPECT_GT(CountColour(memo, colour, top, bottom), 0) << "window size " << windowSize << " row " << row;
      EXPECT_EQ(CountColour(memo, colour, 0, top) + CountColour(memo, colour, bottom, memo.height()), 0)
          << "window size " << windowSize << " seat " << seat << " outside row " << row;
    }
  }
}

}  // namespace
}  // namespace mt
