// The GIF writer's files as the program plays them: through Qt's reader.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QMovie>

#include "util/gif_file.h"

namespace mt {
namespace {

// Passes the size explicitly, so zero bytes inside the encoded GIF are copied rather than ending
// the data early.
QByteArray ToBytes(const std::string& bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// Frame `n` of 3: the left half is palette entry 0, the right half entry 1;
// the first frame shows entry 1 as see-through.
GifFrame HalfAndHalf(int n) {
  GifFrame frame;
  // The colours depend on n so the frames can be told apart. For n = 2, entry 0 is (120, 0, 200)
  // and entry 1 is (250, 250, 40).
  frame.palette = {{static_cast<std::uint8_t>(60 * n), 0, 200}, {250, 250, static_cast<std::uint8_t>(20 * n)}};
  frame.delayMs = 70 + 30 * n;
  if (n == 0) frame.transparent = 1;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) frame.pixels.push_back(x < 5 ? 0 : 1);
  return frame;
}

TEST(GifMovie, QtReadsFramesDelaysColoursAndTransparency) {
  // The true here is what the test expects to read back as an endless loop (loop count -1).
  const GifAnimation animation{10, 8, true, {HalfAndHalf(0), HalfAndHalf(1), HalfAndHalf(2)}};
  QByteArray bytes = ToBytes(EncodeGif(animation));
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "gif");
  ASSERT_TRUE(reader.canRead());
  EXPECT_EQ(reader.size(), QSize(10, 8));
  EXPECT_EQ(reader.imageCount(), 3);
  EXPECT_EQ(reader.loopCount(), -1) << "for ever";
  for (int n = 0; n < 3; ++n) {
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << n;
    EXPECT_EQ(reader.nextImageDelay(), 70 + 30 * n) << n;
    // Pixel (1, 3) lies in the left half and (8, 3) in the right, so each checks one palette
    // entry.
    EXPECT_EQ(QColor::fromRgba(image.pixel(1, 3)), QColor(60 * n, 0, 200)) << n;
    if (n == 0)
      EXPECT_EQ(qAlpha(image.pixel(8, 3)), 0);
    else
      EXPECT_EQ(QColor::fromRgba(image.pixel(8, 3)), QColor(250, 250, 20 * n)) << n;
  }
}

TEST(GifMovie, QtPlaysOnceWithoutTheLoopBlock) {
  QByteArray bytes = ToBytes(EncodeGif({10, 8, false, {HalfAndHalf(1), HalfAndHalf(2)}}));
  QBuffer buffer(&bytes);
  QMovie movie(&buffer, "gif");
  ASSERT_TRUE(movie.isValid());
  EXPECT_EQ(movie.frameCount(), 2);
  // With false, QMovie reports a loop count of 0: the movie plays once.
  EXPECT_EQ(movie.loopCount(), 0);
}

}  // namespace
}  // namespace mt
