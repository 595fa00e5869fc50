/*
 * Checks the card-flight animations and the program's cursors against fake surfaces and a manual
 * clock. FlightPath gives the pixel steps, and NextStepPauseMs gives the pause before each step
 * from a step count that every flight shares. FlyCard and FlyCardGroup take one snapshot of the
 * client and then hand each frame, with its dirty rect, to a FlightSurface. RecordingSurface
 * checks that nothing changes outside each dirty rect and records the rects, while CountingSurface
 * only counts frames. The fixtures install a ManualClock before any flight and remove it
 * afterwards, so pauses advance its time instead of waiting.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

#include "presentation/card_pictures.h"
#include "presentation/cursors.h"
#include "presentation/flights.h"
#include "platform/clock.h"
#include "presentation/resource_library.h"
#include "tests/support/card_text.h"

namespace mt {
namespace {

// A client area whose every pixel differs from its neighbours and never has
// full blue, so that a card (full blue) and a badly restored area both show.
QImage Client(int width = 300, int height = 220) {
  // Red is 7x mod 256, green 5y + x mod 256 and blue x + y mod 200. Blue therefore stays below
  // 200, while every card colour has blue 255, so AreaOf finds card pixels only.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5 + x) % 256, (x + y) % 200));
  }
  return image;
}

QImage CardOf(QRgb colour, QSize size = {71, 96}) {
  QImage card(size, QImage::Format_ARGB32_Premultiplied);
  card.fill(colour);
  return card;
}

const QRgb kRedCard = qRgb(255, 0, 255);
const QRgb kGreenCard = qRgb(0, 255, 255);
const QRgb kBlueCard = qRgb(0, 0, 255);

// Frames are compared as RGB32, so a frame's format and alpha do not affect equality.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

QImage WithCard(const QImage& client, QPoint at, const QImage& card) {
  QImage expected = client.copy();
  QPainter(&expected).drawImage(at, card);
  return expected;
}

// Where a colour appears in a picture (empty when nowhere).
QRect AreaOf(const QImage& frame, QRgb colour) {
  // Unites each matching pixel into the rect, which gives the colour's bounding box.
  QRect area;
  const QImage rgb = Rgb(frame);
  for (int y = 0; y < rgb.height(); ++y) {
    for (int x = 0; x < rgb.width(); ++x) {
      if (rgb.pixel(x, y) == colour) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// Records what a flight shows, and checks as it goes that nothing changed
// outside the area a frame declares as changed.
class RecordingSurface : public FlightSurface {
 public:
  // client_ is declared before shown_, so it is already moved in when shown_ is made from it.
  // shown_ starts as the client, so the first frame is checked against the snapshot too.
  explicit RecordingSurface(QImage client) : client_(std::move(client)), shown_(Rgb(client_)) {}

  QImage Snapshot() override {
    ++snapshots;
    return client_;
  }

  // Every pixel outside the dirty rect must equal the frame shown before. Each difference is
  // counted rather than failing at once.
  void ShowFrame(const QImage& frame, const QRect& dirty) override {
    const QImage now = Rgb(frame);
    for (int y = 0; y < now.height(); ++y) {
      for (int x = 0; x < now.width(); ++x) {
        if (!dirty.contains(x, y) && now.pixel(x, y) != shown_.pixel(x, y)) ++changesOutsideDirty;
      }
    }
    shown_ = now;
    dirties.push_back(dirty);
    // Only when watch is set; positions then gets one bounding box per frame.
    if (watch) positions.push_back(AreaOf(now, *watch));
    // Only when a flag is given; this counts the frames shown after the flag became true.
    if (timerFired) framesAfterTimer += *timerFired ? 1 : 0;
  }

  const QImage& Shown() const { return shown_; }
  // One dirty rect is recorded per frame, so their count is the frame count.
  int Frames() const { return static_cast<int>(dirties.size()); }

  int snapshots = 0;
  int changesOutsideDirty = 0;
  std::vector<QRect> dirties;
  std::optional<QRgb> watch;  // record where this colour is in every frame
  std::vector<QRect> positions;
  const bool* timerFired = nullptr;
  int framesAfterTimer = 0;

 private:
  QImage client_;
  QImage shown_;
};

// Shows frames and does nothing else, for timing.
class CountingSurface : public FlightSurface {
 public:
  explicit CountingSurface(QImage client) : client_(std::move(client)) {}
  QImage Snapshot() override { return client_; }
  void ShowFrame(const QImage&, const QRect&) override { ++frames; }
  int frames = 0;

 private:
  QImage client_;
};

// Flights wait on a manual clock: its time is the sum of their pauses.
class FlightTest : public ::testing::Test {
 protected:
  FlightTest() {
    InitProgramResources();
    SetProgramClock(&clock);
  }
  ~FlightTest() override { SetProgramClock(nullptr); }
  ManualClock clock;
};

// Brings the step counter of speeds 3 and 4 to the start of a cycle.
void AlignStepPhase() {
  // Calls the speed 4 step up to three times and stops right after the first one that pauses,
  // which at speed 4 ends a cycle of three. All the work happens in the loop condition.
  for (int i = 0; i < 3 && NextStepPauseMs(4) == 0; ++i) {
  }
}

// From (0, 0) to (4, 2) there are 4 steps along x, and y is 2k/4, that is 0.5, 1, 1.5 and 2;
// rounding half to even gives 0, 1, 2, 2. The path leaves out the start, so a flight to its own
// start point has no steps.
TEST(FlightPath, StepsOnePixelAlongTheLongerAxisRoundingHalvesToEven) {
  struct Case {
    QPoint from, to;
    std::vector<QPoint> path;
  };
  const Case cases[] = {
      {{0, 0}, {4, 2}, {{1, 0}, {2, 1}, {3, 2}, {4, 2}}},
      {{10, 10}, {7, 16}, {{10, 11}, {9, 12}, {8, 13}, {8, 14}, {8, 15}, {7, 16}}},
      {{5, 5}, {2, 5}, {{4, 5}, {3, 5}, {2, 5}}},
      {{5, 5}, {5, 3}, {{5, 4}, {5, 3}}},
      {{3, 3}, {5, 5}, {{4, 4}, {5, 5}}},
      {{8, 1}, {8, 1}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FlightPath(c.from, c.to), c.path) << c.from.x() << "," << c.from.y();
}

// The path has one point per pixel of the longer axis, ends exactly at the target and never moves
// more than one pixel per axis in a step.
TEST(FlightPath, EndsAtTheEndWithSingleSteps) {
  const std::pair<QPoint, QPoint> flights[] = {
      {{0, 0}, {200, 0}}, {{300, 40}, {12, 377}}, {{-20, 500}, {600, -30}}, {{7, 9}, {8, 200}}};
  for (const auto& [from, to] : flights) {
    const std::vector<QPoint> path = FlightPath(from, to);
    const QPoint span = to - from;
    ASSERT_EQ(path.size(), static_cast<std::size_t>(std::max(std::abs(span.x()), std::abs(span.y()))));
    EXPECT_EQ(path.back(), to);
    QPoint at = from;
    for (const QPoint& next : path) {
      EXPECT_LE(std::abs(next.x() - at.x()), 1);
      EXPECT_LE(std::abs(next.y() - at.y()), 1);
      at = next;
    }
  }
}

// Speed 1 pauses 2 ms a step and speed 2 pauses 1 ms. Speed 3 pauses every second step and speed 4
// every third; 5 and above never pause, and 0 or a negative speed behaves like 1.
TEST(FlightPauses, FollowTheSpeed) {
  struct Case {
    int speed;
    std::vector<int> pauses;
  };
  const Case cases[] = {
      {1, {2, 2, 2, 2, 2, 2}}, {2, {1, 1, 1, 1, 1, 1}}, {3, {0, 1, 0, 1, 0, 1}}, {4, {0, 0, 1, 0, 0, 1}},
      {5, {0, 0, 0, 0, 0, 0}}, {6, {0, 0, 0, 0, 0, 0}}, {0, {2, 2, 2, 2, 2, 2}}, {-4, {2, 2, 2, 2, 2, 2}},
      {7, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Every call shares one step count, so each case starts from the same point in the cycle.
    AlignStepPhase();
    std::vector<int> pauses;
    for (std::size_t i = 0; i < c.pauses.size(); ++i) pauses.push_back(NextStepPauseMs(c.speed));
    EXPECT_EQ(pauses, c.pauses) << "speed " << c.speed;
  }
}

TEST(FlightPauses, TwoHundredStepsAtSpeedFourPauseAboutSixtySevenTimes) {
  int pauses = 0;
  // Without aligning, 200 steps hold 66 or 67 pauses, depending on where the shared count stands
  // in the three-step cycle.
  for (int step = 0; step < 200; ++step) pauses += NextStepPauseMs(4);
  EXPECT_GE(pauses, 66);
  EXPECT_LE(pauses, 67);
}

TEST_F(FlightTest, StepCountCarriesOverFromOneFlightToTheNext) {
  // The flight's one step advances the same count as the direct calls: after aligning comes one
  // call, then the flight's step, so the next call is the third of the cycle.
  AlignStepPhase();
  NextStepPauseMs(4);  // one step into the cycle
  RecordingSurface surface(Client());
  FlyCard(surface, {10, 10}, {11, 10}, CardOf(kRedCard), 4);  // the second step
  EXPECT_EQ(NextStepPauseMs(4), 1) << "the third step pauses";
}

// The frames are a start frame plus one per step. Speeds 6 and above skip drawing the first step,
// and a vanishing card adds a last frame without it. Each flight takes one snapshot.
TEST_F(FlightTest, FrameCountFollowsTheSpeed) {
  struct Case {
    int speed;
    FlightEnd end;
    int frames;
  };
  // 200 steps, and the card drawn at its start first.
  const Case cases[] = {
      {1, FlightEnd::kCardStays, 201},    {2, FlightEnd::kCardStays, 201},    {3, FlightEnd::kCardStays, 201},
      {4, FlightEnd::kCardStays, 201},    {5, FlightEnd::kCardStays, 201},    {6, FlightEnd::kCardStays, 200},
      {0, FlightEnd::kCardStays, 201},    {12, FlightEnd::kCardStays, 200},   {4, FlightEnd::kCardVanishes, 202},
      {6, FlightEnd::kCardVanishes, 201},
  };
  for (const Case& c : cases) {
    RecordingSurface surface(Client());
    FlyCard(surface, {10, 50}, {210, 50}, CardOf(kRedCard), c.speed, c.end);
    EXPECT_EQ(surface.Frames(), c.frames) << "speed " << c.speed;
    EXPECT_EQ(surface.snapshots, 1);
  }
}

TEST_F(FlightTest, CardFollowsItsPathAndOnlyItsAreaIsRedrawn) {
  for (const int speed : {1, 6}) {
    RecordingSurface surface(Client());
    surface.watch = kRedCard;
    const QPoint from(20, 110), to(180, 15);
    FlyCard(surface, from, to, CardOf(kRedCard), speed);
    std::vector<QPoint> expected = FlightPath(from, to);
    // At speed 6 the first step is not shown, so the expected positions are the start and then the
    // path without its first point.
    if (speed == 6) expected.erase(expected.begin());
    expected.insert(expected.begin(), from);
    ASSERT_EQ(surface.positions.size(), expected.size()) << speed;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(surface.positions[i], QRect(expected[i], QSize(71, 96))) << "frame " << i;
      const QRect before = i == 0 ? QRect(from, QSize(71, 96)) : surface.positions[i - 1];
      // Each frame redraws exactly the card's old place and its new one.
      EXPECT_EQ(surface.dirties[i], before | surface.positions[i]) << "frame " << i;
    }
    EXPECT_EQ(surface.changesOutsideDirty, 0);
    EXPECT_EQ(surface.Shown(), Rgb(WithCard(Client(), to, CardOf(kRedCard)))) << "the card stays where it landed";
  }
}

TEST_F(FlightTest, VanishingCardLeavesTheCleanPicture) {
  RecordingSurface surface(Client());
  FlyCard(surface, {200, 100}, {30, 20}, CardOf(kRedCard), 5, FlightEnd::kCardVanishes);
  // The last frame only clears the card at its landing place, which leaves the client as it was.
  EXPECT_EQ(surface.dirties.back(), QRect(30, 20, 71, 96));
  EXPECT_EQ(surface.Shown(), Rgb(Client()));
  EXPECT_EQ(surface.changesOutsideDirty, 0);
}

TEST_F(FlightTest, FlightThatStartsAtItsEndDrawsTheCardOnce) {
  for (const int speed : {1, 6}) {
    RecordingSurface surface(Client());
    // Even at the fastest speed, a flight with no steps shows the card once, at its place.
    FlyCard(surface, {40, 40}, {40, 40}, CardOf(kRedCard), speed);
    ASSERT_EQ(surface.Frames(), 1);
    EXPECT_EQ(surface.dirties[0], QRect(40, 40, 71, 96));
    EXPECT_EQ(surface.Shown(), Rgb(WithCard(Client(), {40, 40}, CardOf(kRedCard))));
  }
}

TEST_F(FlightTest, OneStepAtTheFastestSpeedIsShown) {
  RecordingSurface surface(Client());
  // A one-step flight at speed 6 still shows its only step, so there is the start frame and then
  // the landing.
  FlyCard(surface, {40, 40}, {41, 41}, CardOf(kRedCard), 6);
  EXPECT_EQ(surface.Frames(), 2);
  EXPECT_EQ(surface.Shown(), Rgb(WithCard(Client(), {41, 41}, CardOf(kRedCard))));
}

TEST_F(FlightTest, CardPartlyOutsideTheClientIsClipped) {
  RecordingSurface surface(Client(300, 220));
  // The card starts 40 pixels left of the client, and every dirty rect must be clipped to the 300
  // by 220 client.
  FlyCard(surface, {-40, 180}, {260, 180}, CardOf(kRedCard), 5, FlightEnd::kCardVanishes);
  for (const QRect& dirty : surface.dirties) EXPECT_TRUE(QRect(0, 0, 300, 220).contains(dirty));
  EXPECT_EQ(surface.changesOutsideDirty, 0);
  EXPECT_EQ(surface.Shown(), Rgb(Client(300, 220)));
}

TEST_F(FlightTest, TranslucentCornersShowTheTableUnderTheCard) {
  QImage card = CardOf(kRedCard);
  // A fully transparent corner pixel must show the client at the landing point (60, 30), while the
  // pixel beside it is the card.
  card.setPixel(0, 0, qRgba(0, 0, 0, 0));
  RecordingSurface surface(Client());
  FlyCard(surface, {10, 10}, {60, 30}, card, 5);
  EXPECT_EQ(surface.Shown().pixel(60, 30), Rgb(Client()).pixel(60, 30));
  EXPECT_EQ(surface.Shown().pixel(61, 30), kRedCard);
}

// Where a group's cards stand after a step: each on its line, or at its end.
QRect GroupArea(const std::vector<std::vector<QPoint>>& paths, const std::vector<QPoint>& from, int step) {
  QRect area;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Step -1 means the starting points, and a shorter path holds its last point. The union is
    // grown by 10 pixels on each side, the margin the dirty rects are expected to carry.
    const QPoint at = step < 0 ? from[i] : paths[i][std::min<std::size_t>(step, paths[i].size() - 1)];
    area |= QRect(at, QSize(71, 96));
  }
  return area.adjusted(-10, -10, 10, 10);
}

TEST_F(FlightTest, GroupMovesEveryCardOneStepPerFrame) {
  const std::vector<QPoint> from = {{0, 0}, {220, 10}, {100, 120}};
  const QPoint to(110, 60);
  const std::vector<QRgb> colours = {kRedCard, kGreenCard, kBlueCard};
  std::vector<std::vector<QRect>> seen(3);
  struct Watcher : RecordingSurface {
    using RecordingSurface::RecordingSurface;
    // Also records, for every frame, where each of the three colours is.
    void ShowFrame(const QImage& frame, const QRect& dirty) override {
      RecordingSurface::ShowFrame(frame, dirty);
      for (std::size_t i = 0; i < colours.size(); ++i) (*seen)[i].push_back(AreaOf(frame, colours[i]));
    }
    std::vector<QRgb> colours;
    std::vector<std::vector<QRect>>* seen = nullptr;
  } watcher(Client());
  watcher.colours = colours;
  watcher.seen = &seen;
  FlyCardGroup(watcher, from, to, {CardOf(kRedCard), CardOf(kGreenCard), CardOf(kBlueCard)}, 2);

  // From (0, 0) and from (220, 10) the path to (110, 60) takes 110 steps, and from (100, 120) it
  // takes 60. A group shows no start frame: frame k shows step k.
  const int steps = 110;  // the longest lines, from (0, 0) and (220, 10)
  ASSERT_EQ(watcher.Frames(), steps + 1) << "every step, then the place without the cards";
  std::vector<std::vector<QPoint>> paths;
  for (const QPoint& start : from) paths.push_back(FlightPath(start, to));
  // Five steps in, the three cards stand apart, each on its own line.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(seen[i][4], QRect(paths[i][4], QSize(71, 96))) << i;
  // The card with the short line waits at the end for the others.
  EXPECT_EQ(seen[2][70], QRect(to, QSize(71, 96)));
  // At step 70 the first card is still on its line.
  EXPECT_EQ(seen[0][70], QRect(paths[0][70], QSize(71, 96)));
  // At the last step all three lie on the end point, the last drawn on top.
  EXPECT_EQ(seen[2][steps - 1], QRect(to, QSize(71, 96)));
  // Blue is drawn last and covers red and green entirely, so neither colour appears.
  EXPECT_TRUE(seen[0][steps - 1].isEmpty());
  EXPECT_TRUE(seen[1][steps - 1].isEmpty());

  const QRect client(0, 0, 300, 220);
  for (int step = 0; step < steps; ++step) {
    // Each step redraws the group's area before and after it, clipped to the client; for step 0,
    // before means the starting points.
    EXPECT_EQ(watcher.dirties[step],
              (GroupArea(paths, from, step - 1) | GroupArea(paths, from, step)).intersected(client))
        << "step " << step;
  }
  // The last frame clears the area of the final step.
  EXPECT_EQ(watcher.dirties[steps], GroupArea(paths, from, steps - 1));
  EXPECT_EQ(watcher.changesOutsideDirty, 0);
  EXPECT_EQ(watcher.Shown(), Rgb(Client())) << "the cards are not left drawn";
  EXPECT_EQ(watcher.snapshots, 1);
}

TEST_F(FlightTest, GroupCardsMayLandApart) {
  RecordingSurface surface(Client());
  surface.watch = kRedCard;
  const std::vector<QPoint> from = {{0, 0}, {200, 100}};
  const std::vector<QPoint> to = {{200, 100}, {0, 0}};
  // The two cards swap places: 200 steps and a clearing frame make 201 frames.
  FlyCardGroup(surface, from, to, {CardOf(kRedCard), CardOf(kGreenCard)}, 5);
  ASSERT_EQ(surface.Frames(), 201);
  // positions[199] is the last step, with the red card on its landing place.
  EXPECT_EQ(surface.positions[199], QRect(200, 100, 71, 96));
  EXPECT_EQ(AreaOf(surface.Shown(), kGreenCard), QRect());
}

TEST_F(FlightTest, GroupFrameCounts) {
  struct Case {
    std::vector<QImage> pictures;
    int speed;
    int frames;
    int snapshots;
  };
  const QImage card = CardOf(kRedCard);
  // Card one flies 30 pixels and card two 50, so the group takes 50 steps: 51 frames at speed 4
  // and 50 at speed 6. With the second picture empty, only the first card's 30 steps count, giving
  // 31 frames. Twelve empty pictures take no snapshot and show nothing.
  const Case cases[] = {
      {{card, card}, 4, 51, 1},
      {{card, card}, 6, 50, 1} /* the first step is not shown */,
      {{card, QImage()}, 4, 31, 1} /* the second card takes no part */,
      {std::vector<QImage>(12), 4, 0, 0} /* twelve empty entries */,
      {{card, card}, 0, 51, 1},
  };
  for (const Case& c : cases) {
    RecordingSurface surface(Client());
    const std::vector<QPoint> from = {{0, 30}, {0, 80}};
    std::vector<QPoint> froms = from;
    // The points are padded with (5, 5) and (90, 90) up to the number of pictures.
    froms.resize(c.pictures.size(), QPoint(5, 5));
    const std::vector<QPoint> to = {{30, 30}, {50, 80}};
    std::vector<QPoint> tos = to;
    tos.resize(c.pictures.size(), QPoint(90, 90));
    FlyCardGroup(surface, froms, tos, c.pictures, c.speed);
    EXPECT_EQ(surface.Frames(), c.frames) << c.speed;
    EXPECT_EQ(surface.snapshots, c.snapshots);
    EXPECT_EQ(surface.changesOutsideDirty, 0);
  }
}

TEST_F(FlightTest, GroupOfCardsAlreadyInPlaceDrawsNothing) {
  RecordingSurface surface(Client());
  // Every card already stands at its end, so no frame is shown.
  FlyCardGroup(surface, {{20, 20}, {90, 20}}, {{20, 20}, {90, 20}}, {CardOf(kRedCard), CardOf(kRedCard)}, 4);
  EXPECT_EQ(surface.Frames(), 0);
}

TEST_F(FlightTest, TheSlowestSpeedPausesTwoMillisecondsPerStep) {
  CountingSurface surface(Client());
  FlyCard(surface, {0, 0}, {60, 0}, CardOf(kRedCard), 1);
  // Speed 1 pauses 2 ms a step: 60 steps take 120 ms, and the second flight's 200 steps take 400
  // more.
  EXPECT_EQ(clock.NowMs(), 120);
  FlyCard(surface, {0, 0}, {200, 100}, CardOf(kRedCard), 1);
  EXPECT_EQ(clock.NowMs(), 120 + 400);
}

TEST_F(FlightTest, WindowKeepsItsTimersDuringAFlight) {
  RecordingSurface surface(Client());
  bool fired = false;
  surface.timerFired = &fired;
  // The timer fires at once. Fifty steps at speed 5 give 51 frames, so more than 40 frames after
  // it fired means it ran within the first ten frames.
  ClockTimer timer([&fired] { fired = true; }, true);
  timer.Start(0);
  FlyCard(surface, {0, 0}, {50, 0}, CardOf(kRedCard), 5);
  EXPECT_TRUE(fired);
  EXPECT_GT(surface.framesAfterTimer, 40) << "the timer ran between the first frames";
}

// Points the library search at empty folders, or back at the built libraries.
class SkinLibrary {
 public:
  explicit SkinLibrary(bool present) {
    // When absent, both search folders point at a new empty temporary folder.
    if (!present) SetLibraryFolders({empty_.path() + "/", empty_.path() + "/"});
  }
  // Points the search back at the application's folder. This body runs before the temporary folder
  // member is destroyed.
  ~SkinLibrary() { SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()}); }

 private:
  QTemporaryDir empty_;
};

TEST_F(FlightTest, TouchRipplePlaysThirtyFramesAndRestoresThePlace) {
  struct Case {
    QPoint centre;
    QRect area;
  };
  // The ripple redraws a 100 by 100 square centred on the touch, clipped to the client. At (10,
  // 20) it would start at (-40, -30), so it becomes (0, 0, 60, 70); at (290, 215) it would end at
  // (340, 265), so it becomes 60 by 55.
  const Case cases[] = {
      {{150, 110}, {100, 60, 100, 100}},
      {{10, 20}, {0, 0, 60, 70}},
      {{290, 215}, {240, 165, 60, 55}},
  };
  const SkinLibrary library(true);
  for (const Case& c : cases) {
    struct Middle : RecordingSurface {
      using RecordingSurface::RecordingSurface;
      void ShowFrame(const QImage& frame, const QRect& dirty) override {
        RecordingSurface::ShowFrame(frame, dirty);
        // Frames() already counts this frame, so this keeps the fourth one.
        if (Frames() == 4) fourth = Rgb(frame);
      }
      QImage fourth;
    } ripple(Client());
    PlayTouchRipple(ripple, c.centre);
    // That is thirty ripple frames and one that restores the place.
    ASSERT_EQ(ripple.Frames(), 31);
    for (const QRect& dirty : ripple.dirties) EXPECT_EQ(dirty, c.area);
    EXPECT_EQ(ripple.changesOutsideDirty, 0);
    EXPECT_NE(ripple.fourth.copy(c.area), Rgb(Client()).copy(c.area)) << "the ripple shows";
    EXPECT_EQ(ripple.Shown(), Rgb(Client()));
  }
}

TEST_F(FlightTest, TouchRippleTakesThreeHundredSixtyMilliseconds) {
  const SkinLibrary library(true);
  CountingSurface surface(Client());
  PlayTouchRipple(surface, {100, 100});
  EXPECT_EQ(surface.frames, 31);
  // Only the ripple's pauses move the manual clock, so its whole time can be read straight from
  // it.
  EXPECT_EQ(clock.NowMs(), 360);
}

TEST_F(FlightTest, NoRippleWithoutTheSkinLibrary) {
  const SkinLibrary library(false);
  RecordingSurface surface(Client());
  PlayTouchRipple(surface, {100, 100});
  // Without the skin library nothing is drawn and no snapshot is taken.
  EXPECT_EQ(surface.Frames(), 0);
  EXPECT_EQ(surface.snapshots, 0);
}

class FlightPictureTest : public ::testing::Test {
 protected:
  // Notices are dropped. Load sets the scale before loading, and its ASSERTs stop the test if the
  // deck or the backs fail to load.
  FlightPictureTest() : pictures([](const QString&) {}) { InitProgramResources(); }
  void Load(double scale) {
    pictures.SetScale(scale);
    CardSettings settings;
    ASSERT_TRUE(pictures.LoadDeck(settings));
    ASSERT_TRUE(pictures.LoadBacks(settings));
  }
  CardPictures pictures;
};

TEST_F(FlightPictureTest, CodesAndMarks) {
  for (const double scale : {1.0, 1.3}) {
    Load(scale);
    const CardCell cell = pictures.Cell();
    // The face picture must equal DrawCard painted onto a transparent canvas the size of the cell.
    // The back, code "00", must be opaque in its middle.
    const QImage face = FlightPicture(pictures, CardCode(test::C("Дч")));
    const QImage back = FlightPicture(pictures, "00");
    ASSERT_EQ(face.size(), QSize(cell.width, cell.height));
    QImage expectedFace(face.size(), QImage::Format_ARGB32_Premultiplied);
    expectedFace.fill(Qt::transparent);
    {
      QPainter painter(&expectedFace);
      pictures.DrawCard(painter, 0, 0, test::C("Дч"));
    }
    EXPECT_EQ(face, expectedFace) << scale;
    EXPECT_EQ(qAlpha(back.pixel(cell.width / 2, cell.height / 2)), 255);
    EXPECT_NE(back, face);
    // Each mark is an outline: transparent in the middle and at the rounded corner, with opaque
    // black top and left edges.
    for (const char* mark : {"--", "##", "No"}) {
      const QImage outline = FlightPicture(pictures, mark);
      EXPECT_EQ(qAlpha(outline.pixel(cell.width / 2, cell.height / 2)), 0) << mark;
      EXPECT_EQ(qAlpha(outline.pixel(0, 0)), 0) << "rounded corner " << mark;
      EXPECT_GT(qAlpha(outline.pixel(cell.width / 2, 0)), 128) << "top edge " << mark;
      EXPECT_GT(qAlpha(outline.pixel(0, cell.height / 2)), 128) << "left edge " << mark;
      EXPECT_EQ(qRed(outline.pixel(cell.width / 2, 0)), 0) << "black " << mark;
    }
  }
}

TEST(FlightStrip, FrameNumberLoops) {
  struct Case {
    int frame, count, next;
  };
  // A frame from 0 to count - 1 becomes the next number. Anything else becomes 1, including a
  // negative frame, the count itself and any frame when the count is 0.
  const Case cases[] = {{0, 4, 1}, {1, 4, 2}, {3, 4, 4}, {4, 4, 1}, {9, 4, 1}, {-3, 4, 1}, {1, 1, 1}, {0, 0, 1}};
  QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  for (const Case& c : cases) {
    int frame = c.frame;
    DrawStripFrame(painter, 0, 0, QImage(), QImage(), c.count, frame);
    EXPECT_EQ(frame, c.next) << c.frame << " of " << c.count;
  }
}

TEST(FlightStrip, DrawsTheFrameOverTheBackgroundUnderIt) {
  const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
  // Three 48-pixel frames sit side by side, and the frame at index 1 gets a transparent 5 by 5
  // hole at (10, 10).
  QImage strip(3 * 48, 48, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter painter(&strip);
    for (int i = 0; i < 3; ++i) painter.fillRect(i * 48, 0, 48, 48, QColor(colours[i]));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(48 + 10, 10, 5, 5, Qt::transparent);  // a hole in the second frame
  }
  QImage background = Client();
  QImage canvas(200, 150, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  int frame = 1;
  {
    QPainter painter(&canvas);
    // Frame 1 is drawn at (30, 40), covering (30, 40) to (77, 87), and the frame number then
    // advances to 2.
    DrawStripFrame(painter, 30, 40, strip, background, 3, frame);
  }
  EXPECT_EQ(frame, 2);
  EXPECT_EQ(canvas.pixel(30, 40), colours[1]);
  EXPECT_EQ(canvas.pixel(77, 87), colours[1]);
  EXPECT_EQ(canvas.pixel(29, 40), qRgb(255, 255, 255)) << "only 48 x 48";
  EXPECT_EQ(canvas.pixel(78, 40), qRgb(255, 255, 255));
  // The hole lands at (40, 50) to (44, 54), and there the background shows, taken at the same
  // canvas position.
  EXPECT_EQ(canvas.pixel(41, 51), background.pixel(41, 51)) << "the background shows through";
}

// --- Cursors ---------------------------------------------------------------

class CursorTest : public ::testing::Test {
 protected:
  CursorTest() {
    InitProgramResources();
    SetProgramClock(&clock);
  }
  ~CursorTest() override { SetProgramClock(nullptr); }
  ManualClock clock;
};

TEST_F(CursorTest, OwnCursorsCarryTheirHotSpots) {
  struct Case {
    CursorKind kind;
    QPoint hotSpot;
  };
  const Case cases[] = {
      {CursorKind::kArrow, {1, 1}}, {CursorKind::kHand, {11, 1}}, {CursorKind::kWait, {16, 16}},
      {CursorKind::kEdit, {16, 16}}};
  for (const Case& c : cases) {
    // Each own cursor is a 32 by 32 bitmap, and every frame of an animated one keeps the same hot
    // spot.
    const QCursor cursor = ProgramCursor(c.kind, true);
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << static_cast<int>(c.kind);
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    for (const CursorFrame& frame : OwnCursorFrames(c.kind)) EXPECT_EQ(frame.cursor.hotSpot(), c.hotSpot);
  }
}

TEST_F(CursorTest, PlatformCursorsWhenOwnCursorsAreOff) {
  const std::pair<CursorKind, Qt::CursorShape> cases[] = {{CursorKind::kArrow, Qt::ArrowCursor},
                                                          {CursorKind::kHand, Qt::PointingHandCursor},
                                                          {CursorKind::kWait, Qt::WaitCursor},
                                                          {CursorKind::kEdit, Qt::IBeamCursor}};
  // With own cursors off, each kind maps to a platform shape.
  for (const auto& [kind, shape] : cases) EXPECT_EQ(ProgramCursor(kind, false).shape(), shape);
}

TEST_F(CursorTest, AnimatedCursorsHaveEightFramesOfTheirOwn) {
  // The arrow is one frame of 0 ms; the other kinds are eight frames of 100 ms, and their first
  // two pictures differ.
  EXPECT_EQ(OwnCursorFrames(CursorKind::kArrow).size(), 1u);
  EXPECT_EQ(OwnCursorFrames(CursorKind::kArrow)[0].milliseconds, 0);
  for (const CursorKind kind : {CursorKind::kHand, CursorKind::kWait, CursorKind::kEdit}) {
    const std::vector<CursorFrame> frames = OwnCursorFrames(kind);
    ASSERT_EQ(frames.size(), 8u) << static_cast<int>(kind);
    for (const CursorFrame& frame : frames) EXPECT_EQ(frame.milliseconds, 100);
    EXPECT_NE(frames[0].cursor.pixmap().toImage(), frames[1].cursor.pixmap().toImage());
  }
}

TEST(CursorHotSpot, ReadFromThePictureText) {
  struct Case {
    const char* text;
    QPoint spot;
  };
  // The "HotSpot" text is "x,y", with spaces allowed and each value from 0 to 31. Empty text, a
  // value out of range, text that is not numbers, three parts or a negative value all fall back to
  // (16, 16).
  const Case cases[] = {{"3,4", {3, 4}},   {" 5 , 6 ", {5, 6}}, {"0,31", {0, 31}}, {"", {16, 16}},
                        {"32,1", {16, 16}}, {"a,b", {16, 16}},  {"1,2,3", {16, 16}}, {"-1,4", {16, 16}}};
  for (const Case& c : cases) {
    QImage picture(32, 32, QImage::Format_ARGB32);
    if (*c.text) picture.setText("HotSpot", c.text);
    EXPECT_EQ(CursorHotSpot(picture), c.spot) << c.text;
  }
}

TEST_F(CursorTest, AnimatedCursorCyclesItsFramesOnTheWidget) {
  QWidget widget;
  auto* cursor = new AnimatedCursor(&widget);
  cursor->Show(CursorKind::kWait, true);
  EXPECT_EQ(cursor->FrameCount(), 8);
  EXPECT_EQ(cursor->Frame(), 0);
  EXPECT_EQ(widget.cursor().hotSpot(), QPoint(16, 16));
  const QImage first = widget.cursor().pixmap().toImage();
  // By the clock, 99 ms stays on frame 0 and 100 reaches frame 1. At 350 ms it is on frame 3, and
  // at 850 ms the eighth step wraps back to frame 0.
  clock.Advance(99);
  EXPECT_EQ(cursor->Frame(), 0);
  clock.Advance(1);
  EXPECT_EQ(cursor->Frame(), 1);
  clock.Advance(250);
  EXPECT_EQ(cursor->Frame(), 3) << "a frame every 100 ms";
  EXPECT_NE(widget.cursor().pixmap().toImage(), first);
  clock.Advance(500);
  EXPECT_EQ(cursor->Frame(), 0) << "the eighth frame is followed by the first";
  // Showing the same kind again keeps the running frame, so 100 ms later it is on frame 1.
  cursor->Show(CursorKind::kWait, true);
  EXPECT_EQ(cursor->Frame(), 0);
  clock.Advance(100);
  cursor->Show(CursorKind::kWait, true);
  EXPECT_EQ(cursor->Frame(), 1) << "shown again as the mouse moves on, the animation runs on";

  // The platform cursor stops the frames, and an arrow has a single frame that never advances.
  cursor->Show(CursorKind::kWait, false);
  EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
  clock.Advance(150);
  EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor) << "the frames stopped";

  cursor->Show(CursorKind::kArrow, true);
  EXPECT_EQ(cursor->FrameCount(), 1);
  EXPECT_EQ(widget.cursor().hotSpot(), QPoint(1, 1));
  clock.Advance(150);
  EXPECT_EQ(cursor->Frame(), 0);
}

}  // namespace
}  // namespace mt
