/*
 * Turns an end-of-game result into what its window shows. The place picks one of three branches:
 * first, the rest of the top ten, or outside it. Each branch sets the sound, the animation and its
 * frames, and four text lines. A club account game with a positive reward adds a fifth line and a
 * band for the Zors pictures. LineStack stacks the lines down from kTop, so the last line's bottom
 * sets the picture's height.
 */
#include "records/end_game_show.h"

#include "lang/apply_language.h"

namespace mt {
namespace {

constexpr int kTop = 18;
constexpr int kBottomMargin = 20;
constexpr int kLightTextLeft = 50;
constexpr int kTitleGap = 8;
constexpr int kRewardBandHeight = 100;
constexpr int kHeadSize = 32;
constexpr int kTextSize = 20;
constexpr int kTitleSize = 22;

const QColor kPurple(128, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
// Green and red keep their meaning on the dark ground, lightened to be read.
const QColor kDarkGreen(80, 255, 80);
const QColor kDarkRed(255, 90, 90);

// A box tall enough for the text on two lines at three quarters of its
// size, the smallest it is drawn at before it wraps.
int LineHeight(int size) { return size * 2 - size / 8; }

QString TitleOf(EndGameKind kind) {
  switch (kind) {
    case EndGameKind::Computer:
      return QText(msg::YouBecomeAMasterOfThe);
    case EndGameKind::Network:
      return QText(msg::YouBecomeABachelorOfThe);
    case EndGameKind::ClubAccount:
      return QText(msg::YouBecomeTheVicePresidentOf);
  }
  // Reached only by a value outside the three kinds, which leaves the title line empty.
  return {};
}

QString ClubOf(EndGameKind kind) {
  switch (kind) {
    case EndGameKind::Computer:
      return QStringLiteral("GClubF");
    case EndGameKind::Network:
      return QStringLiteral("GClubG");
    case EndGameKind::ClubAccount:
      return QStringLiteral("GClubB");
  }
  return {};
}

// The text colour depends on the place, but the dark design replaces all three colours, so every
// text line there is yellow.
struct Colours {
  QColor text, result, reward;
};

// Lays the lines out top to bottom from their texts, sizes and colours.
class LineStack {
 public:
  // Keeps a reference to the show's vector, so it must not outlive it. Dark lines span x 0 to 400;
  // light ones start at x 50, beside the strip.
  LineStack(std::vector<EndGameLine>& lines, bool darkDesign)
      : lines_(lines), left_(darkDesign ? 0 : kLightTextLeft) {}

  // From y 18, the first-place lines take heights 60, 38, 38, then an 8 gap and 42, ending at 204.
  void Add(const QString& text, int size, const QColor& colour, int gapAbove = 0) {
    y_ += gapAbove;
    const int height = LineHeight(size);
    lines_.push_back({text, size, colour, QRect(left_, y_, kEndGameTextRight - left_, height)});
    y_ += height;
  }
  int Bottom() const { return y_; }
  int Left() const { return left_; }

 private:
  std::vector<EndGameLine>& lines_;
  int left_;
  int y_ = kTop;
};

}  // namespace

// The network option wins over any account state; only state 3 gives a club account game.
EndGameKind EndGameKindOf(bool netGame, int accountState) {
  if (netGame) return EndGameKind::Network;
  return accountState == 3 ? EndGameKind::ClubAccount : EndGameKind::Computer;
}

EndGameShow EndGameShowFor(const EndGameResult& result, bool darkDesign) {
  EndGameShow show;
  show.club = ClubOf(result.kind);
  const bool first = result.place == 1;
  // Place 0 (not entered) and places above 10 fail both tests and take the regrets branch.
  const bool inTopTen = result.place >= 1 && result.place <= 10;
  Colours colours{first ? kPurple : inTopTen ? kMaroon : kNavy, kGreen, kRed};
  if (darkDesign) colours = {kYellow, kDarkGreen, kDarkRed};
  const QString score = QText(msg::Result) + QString::number(result.score);

  LineStack stack(show.lines, darkDesign);
  if (first) {
    show.sound = QStringLiteral("WFiBest");
    show.animation = QStringLiteral("GEndBest");
    show.stopFrame = 25;
    show.stillFrame = 25;
    stack.Add(QText(msg::CONGRATULATIONS), kHeadSize, colours.text);
    stack.Add(QText(msg::YourResultTheBest), kTextSize, colours.text);
    stack.Add(score, kTextSize, colours.result);
    stack.Add(TitleOf(result.kind), kTitleSize, colours.text, kTitleGap);
  } else if (inTopTen) {
    show.sound = QStringLiteral("WFiGood");
    show.animation = QStringLiteral("GEndGood");
    show.stopFrame = 24;
    show.stillFrame = 24;
    stack.Add(QText(msg::CONGRATULATIONS), kHeadSize, colours.text);
    stack.Add(QText(msg::GoodResult), kTextSize, colours.text);
    stack.Add(score, kTextSize, colours.result);
    stack.Add(QText(msg::YouHaveHittedInTopTen), kTextSize, colours.text);
  } else {
    show.sound = QStringLiteral("WFiBads");
    show.animation = QStringLiteral("GEndBads");
    // stopFrame stays empty here, so with animation on, this one loops.
    show.stillFrame = 3;
    stack.Add(QText(msg::OurRegrets), kHeadSize, colours.text);
    stack.Add(QText(msg::YourResultKeepsToWishBest), kTextSize, colours.text);
    const QString place = QStringLiteral(" ; ") + QText(msg::Place) + QString::number(result.place);
    // The server's place is appended only above 10; with place 0 the score stands alone.
    stack.Add(result.place > 10 ? score + place : score, kTextSize, colours.result);
    stack.Add(QText(msg::YouHaveNotHittedInTen), kTextSize, colours.text);
  }
  if (inTopTen) {
    show.medal = QStringLiteral("GMedal");
    // Two zero-padded digits: place 7 names "GPlace07".
    show.place = QStringLiteral("GPlace%1").arg(result.place, 2, 10, QLatin1Char('0'));
  }
  // Only a club account game earns Zors; a failed credit (-1) and nothing
  // earned show nothing.
  if (result.kind == EndGameKind::ClubAccount && result.reward > 0) {
    show.reward = result.reward;
    stack.Add(QText(msg::YouGet) + ' ' + QString::number(result.reward) + ' ' + QText(msg::Zors) + QStringLiteral("!!!"),
              kTextSize, colours.reward);
    show.zorsPictures = {QStringLiteral("GZors128"), QStringLiteral("GZorsT128")};
    show.account = QStringLiteral("Account48");
    show.rewardBand = QRect(stack.Left(), stack.Bottom(), kEndGameTextRight - stack.Left(), kRewardBandHeight);
    // The + 1 is needed because QRect::bottom() is top plus height minus one. With first-place
    // lines, the band covers 242 to 341 and the picture is 362 tall.
    show.pictureHeight = show.rewardBand.bottom() + 1 + kBottomMargin;
  } else {
    // Without a reward, the first-place picture is 204 + 20 = 224 tall.
    show.pictureHeight = stack.Bottom() + kBottomMargin;
  }
  return show;
}

}  // namespace mt
