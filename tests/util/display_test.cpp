#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/fonts.h"
#include "util/balloon_hint.h"
#include "util/drawing.h"
#include "util/sound.h"
#include "tests/support/wav_file.h"

namespace mt {
namespace {

TEST(FillVerticalGradient, RowsRunFromTheFirstColourToTheLast) {
  QImage image(10, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    FillVerticalGradient(painter, QColor(0, 100, 255), QColor(255, 0, 0), 2, 1, 7, 6);
  }
  // Five rows, steps of a quarter: red 0, 64 (63.75), 128 (127.5, half to even), 191 (191.25), 255.
  const int reds[] = {0, 64, 128, 191, 255};
  for (int row = 0; row < 5; ++row) {
    EXPECT_EQ(QColor(image.pixel(2, 1 + row)).red(), reds[row]) << row;
    EXPECT_EQ(QColor(image.pixel(6, 1 + row)).red(), reds[row]) << row;
  }
  EXPECT_EQ(QColor(image.pixel(2, 1)), QColor(0, 100, 255));
  EXPECT_EQ(QColor(image.pixel(2, 5)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(image.pixel(7, 3)), QColor(Qt::white)) << "the right edge is not painted";
  EXPECT_EQ(QColor(image.pixel(1, 3)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(3, 6)), QColor(Qt::white)) << "nor the bottom row";

  QImage one(4, 4, QImage::Format_RGB32);
  one.fill(Qt::white);
  {
    QPainter painter(&one);
    FillVerticalGradient(painter, QColor(10, 20, 30), QColor(200, 200, 200), 0, 2, 4, 3);
    FillVerticalGradient(painter, QColor(1, 1, 1), QColor(2, 2, 2), 0, 3, 4, 3);
  }
  EXPECT_EQ(QColor(one.pixel(0, 2)), QColor(10, 20, 30)) << "a single row takes the first colour";
  EXPECT_EQ(QColor(one.pixel(0, 3)), QColor(Qt::white)) << "no rows, nothing drawn";
}

TEST(DrawTextRight, TheTextEndsAtTheRightEdge) {
  QImage image(300, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(ProgramFont("Arial", 20));
    painter.setPen(Qt::black);
    DrawTextRight(painter, "Score 120", 250, 5);
  }
  int rightmost = -1, leftmost = 300, topmost = 40;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 300; ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        rightmost = std::max(rightmost, x);
        leftmost = std::min(leftmost, x);
        topmost = std::min(topmost, y);
      }
  EXPECT_LE(rightmost, 250);
  EXPECT_GE(rightmost, 244);
  EXPECT_GT(leftmost, 100);
  EXPECT_GE(topmost, 5);
}

// Calls `entered` when the watched control is entered.
class EnterWatch : public QObject {
 public:
  explicit EnterWatch(std::function<void()> entered) : entered_(std::move(entered)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Enter) entered_();
    return false;
  }

 private:
  std::function<void()> entered_;
};

class BalloonTest : public ::testing::Test {
 protected:
  BalloonTest() {
    window.resize(400, 300);
    button = new QPushButton("Options", &window);
    button->setGeometry(100, 100, 120, 30);
    button->setToolTip("own hint");
    window.show();
  }
  ~BalloonTest() override { CloseBalloonHint(); }
  QWidget window;
  QPushButton* button;
};

TEST_F(BalloonTest, ShowsPointingAtTheControlThenCloses) {
  ShowBalloonHint("Title", "A longer text that wraps over more than one line of the balloon.", "Comic Sans MS",
                  button, ArrowCorner::TopLeft, BalloonKind::Information, 10, 300, Qt::black, Qt::darkBlue, Qt::black, QColor(255, 255, 225));
  QWidget* balloon = CurrentBalloonHint();
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_TRUE(button->toolTip().isEmpty()) << "the control's own hint is off";
  ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->width() == 300; }, 2000)) << "opens to 300 pixels";
  const QPoint under = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
  EXPECT_EQ(balloon->y(), under.y()) << "an arrow on top: the balloon hangs below the control";
  EXPECT_EQ(balloon->x() + 20, under.x());

  QPointer<QWidget> watch = balloon;
  EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 3000)) << "closes after its duration";
  EXPECT_EQ(CurrentBalloonHint(), nullptr);
  EXPECT_EQ(button->toolTip(), "own hint");
}

TEST_F(BalloonTest, ANewBalloonReplacesTheOld) {
  ShowBalloonHint("One", "first", "Arial", button, ArrowCorner::BottomRight, BalloonKind::Plain, 9, 10000, Qt::black, Qt::black,
                  Qt::black, Qt::yellow);
  QPointer<QWidget> first = CurrentBalloonHint();
  ShowBalloonHint("Two", "second", "Arial", button, ArrowCorner::BottomLeft, BalloonKind::Error, 9, 10000, Qt::black, Qt::black,
                  Qt::black, Qt::yellow);
  QTest::qWait(10);
  EXPECT_TRUE(first.isNull());
  QWidget* second = CurrentBalloonHint();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return second->width() == 300; }, 2000));
  EXPECT_EQ(second->geometry().bottom() + 1, button->mapToGlobal(QPoint(0, 0)).y())
      << "an arrow below: the balloon stands above the control";
  CloseBalloonHint();
  EXPECT_EQ(CurrentBalloonHint(), nullptr);
}

// A control that shows its balloon whenever the pointer enters it, and a
// balloon that opens over the pointer: showing or closing the balloon must
// not make the pointer enter the control again, or the two take turns for ever.
TEST_F(BalloonTest, ABalloonOverThePointerDoesNotEnterItsControlAgain) {
  int balloons = 0;
  EnterWatch watch([&] {
    ++balloons;
    ShowBalloonHint("Server", "on", "Arial", button, ArrowCorner::TopLeft, BalloonKind::Information, 9, 5000, Qt::black,
                    Qt::darkBlue, Qt::black, QColor(255, 255, 225));
  });
  button->installEventFilter(&watch);
  const QPoint inButton(button->width() / 2, button->height() - 2);
  QTest::mouseMove(button, inButton);
  QTest::qWait(50);
  ASSERT_NE(CurrentBalloonHint(), nullptr);
  // The pointer moves on into where the balloon hangs, and back.
  QTest::mouseMove(&window, button->geometry().bottomLeft() + QPoint(30, 10));
  QTest::mouseMove(button, inButton);
  QTest::qWait(500);
  EXPECT_LE(balloons, 2);
  ShowBalloonHint("Server", "on", "Arial", button, ArrowCorner::TopLeft, BalloonKind::Information, 9, 5000, Qt::black,
                  Qt::darkBlue, Qt::black, QColor(255, 255, 225));
  QPointer<QWidget> same = CurrentBalloonHint();
  ShowBalloonHint("Server", "on", "Arial", button, ArrowCorner::TopLeft, BalloonKind::Information, 9, 5000, Qt::black,
                  Qt::darkBlue, Qt::black, QColor(255, 255, 225));
  EXPECT_EQ(CurrentBalloonHint(), same.data()) << "the same balloon again stays";
  button->removeEventFilter(&watch);
}

TEST_F(BalloonTest, PictureHintShowsTheFileWhenItExists) {
  QTemporaryDir dir;
  ShowPictureHintFrom(dir.filePath("missing.bmp"), ArrowCorner::TopRight, button);
  EXPECT_EQ(CurrentBalloonHint(), nullptr);
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::red);
  const QString path = dir.filePath("table3.bmp");
  ASSERT_TRUE(picture.save(path, "BMP"));
  ShowPictureHintFrom(path, ArrowCorner::TopRight, button);
  QWidget* balloon = CurrentBalloonHint();
  ASSERT_NE(balloon, nullptr);
  EXPECT_EQ(balloon->width(), 64 + 16) << "no opening animation, the picture's size";
}

// A 16-bit mono sawtooth of the given length.
QByteArray Tone(int milliseconds) {
  const int rate = 22050;
  std::string samples;
  for (int i = 0; i < rate * milliseconds / 1000; ++i)
    test::AppendLittleEndian(samples, static_cast<unsigned>(static_cast<short>((i % 50) * 200 - 5000)), 2);
  return QByteArray::fromStdString(test::WavFile(1, rate, 16, samples));
}

TEST(Sound, FailsQuietlyAndNeverHangs) {
  EXPECT_FALSE(PlaySoundResource("WHodsDo", true, false)) << "sound off";
  EXPECT_FALSE(PlaySoundResource("NoSuchSound", true, true));
  EXPECT_FALSE(PlayWav("not a wav", true));
  // With or without a sound device, a synchronous sound returns by its end.
  QElapsedTimer clock;
  clock.start();
  PlayWav(Tone(300), true);
  EXPECT_LT(clock.elapsed(), 300 + 2000);
  PlayWav(Tone(300), false);
  QTest::qWait(50);
}

}  // namespace
}  // namespace mt
