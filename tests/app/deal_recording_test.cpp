// Deal recordings written to GIF files and read back with giflib's decoder.

#include "app/deal_recording.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

#include "app/recording_notice.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// Checks DealRecording end to end: after Start, RecordFrame takes table pictures, and Save writes
// them as one GIF in a GIFGame folder, named by the end time. Decode reads that file back with
// giflib into full frames, per-frame delays and the comment text. The helper pictures carry a
// number in their pixels, which CountShown and ColourShown recover, so a decoded frame tells which
// input it came from. The cases cover dropped repeats, thinning long deals below kMaxFrames,
// delays, unique names, locale-free names, failed writes, empty recordings, rescaling and the
// notice shown while saving.
struct DecodedGif {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<QImage> frames;
  std::vector<int> delays;  // hundredths of a second
  std::string comment;
};

DecodedGif Decode(const QString& path) {
  DecodedGif decoded;
  int error = 0;
  // QFile::encodeName gives the path in the local 8-bit file-name form giflib expects; a failed
  // open leaves ok false.
  GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
  if (gif == nullptr) return decoded;
  // DGifSlurp loads every image and extension block into memory before anything is read.
  if (DGifSlurp(gif) == GIF_OK) {
    decoded.ok = true;
    decoded.width = gif->SWidth;
    decoded.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      // Comment blocks from all frames are joined into one string.
      for (int e = 0; e < image.ExtensionBlockCount; ++e)
        if (image.ExtensionBlocks[e].Function == COMMENT_EXT_FUNC_CODE)
          decoded.comment.append(reinterpret_cast<const char*>(image.ExtensionBlocks[e].Bytes),
                                 static_cast<std::size_t>(image.ExtensionBlocks[e].ByteCount));
      GraphicsControlBlock control{};
      // The decoder is given a zeroed block to fill, and a frame without a graphics control block
      // reads as delay 0.
      DGifSavedExtensionToGCB(gif, i, &control);
      decoded.delays.push_back(control.DelayTime);
      // A frame's own colour map is used when it has one, otherwise the file's global map.
      const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      const GifImageDesc& d = image.ImageDesc;
      // The first frame starts from a blank screen-size picture and each later one from a copy of
      // the previous frame, so a frame covering only the changed rectangle comes out as a full
      // picture.
      QImage frame = decoded.frames.empty() ? QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32)
                                            : decoded.frames.back().copy();
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
          // RasterBits is row-major within the frame's rectangle, and each index looks up its
          // colour in the chosen map.
          const GifColorType& c = map->Colors[image.RasterBits[y * d.Width + x]];
          frame.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
        }
      decoded.frames.push_back(frame);
    }
  }
  // Closing frees the giflib structures whether or not the slurp worked.
  DGifCloseFile(gif, &error);
  return decoded;
}

// Every saved file is named from this time, as 2024.05.17-14.03.59.
const QDateTime kEnd(QDate(2024, 5, 17), QTime(14, 3, 59));

// Picture `n` of a small table: grey cloth with a white card whose top row
// spells n in black and white squares, so that only a few pixels change from
// one picture to the next and every picture uses the same three colours.
QImage CountingPicture(int n) {
  QImage picture(64, 40, QImage::Format_RGB32);
  picture.fill(QColor(40, 120, 70));
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 40; ++x) picture.setPixel(x, y, qRgb(255, 255, 255));
  // Bit i blackens the pixel at x = 12 + 2i on row 12; n = 5 blackens x = 12 and x = 16.
  for (int bit = 0; bit < 12; ++bit)
    if ((n >> bit) & 1) picture.setPixel(12 + 2 * bit, 12, qRgb(0, 0, 0));
  return picture;
}

// Picture `n` in a colour of its own: every picture needs a palette of its own.
QImage ColourPicture(int n) {
  QImage picture(64, 40, QImage::Format_RGB32);
  // Red holds n % 256 and green n / 256: 1000 gives red 232 and green 3, which ColourShown turns
  // back into 232 + 256 * 3.
  picture.fill(qRgb(n % 256, n / 256, 90));
  return picture;
}

// The number drawn by CountingPicture, or by ColourPicture.
int CountShown(const QImage& frame) {
  int n = 0;
  for (int bit = 0; bit < 12; ++bit)
    if (qRed(frame.pixel(12 + 2 * bit, 12)) == 0) n |= 1 << bit;
  return n;
}
int ColourShown(const QImage& frame) { return qRed(frame.pixel(0, 0)) + 256 * qGreen(frame.pixel(0, 0)); }

// A 760 x 500 table with a card that moves and a line of text.
QImage TablePicture(int step) {
  QImage picture(760, 500, QImage::Format_RGB32);
  picture.fill(QColor(28, 100, 60));
  QPainter p(&picture);
  // The card moves 7 pixels right with each step, so consecutive pictures differ.
  p.fillRect(300 + step * 7, 180, 73, 99, Qt::white);
  p.setPen(Qt::black);
  p.drawText(310 + step * 7, 200, "K");
  p.setPen(Qt::yellow);
  p.drawText(20, 480, QString("Deal %1").arg(step));
  return picture;
}

class DealRecordingFiles : public ::testing::Test {
 protected:
  QString Folder() const { return dir.path(); }
  QTemporaryDir dir;
};

TEST_F(DealRecordingFiles, ATableFileHasEveryChangeWithItsDelaysAndEndsOnFiveSeconds) {
  DealRecording recording;
  recording.Start();
  for (int step = 0; step < 6; ++step) {
    recording.RecordFrame(TablePicture(step));
    // An identical second picture is no change, so six steps give six changes.
    recording.RecordFrame(TablePicture(step));  // the table at rest
  }
  EXPECT_EQ(recording.Stats().changes, 6);
  // 730 ms per change is stored as 73 hundredths, and the last frame holds 500, five seconds.
  const RecordingSaved saved = recording.Save(Folder(), kEnd, 730);
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  EXPECT_EQ(saved.file, Folder() + "/GIFGame/2024.05.17-14.03.59.gif");
  EXPECT_FALSE(recording.Recording());

  const DecodedGif gif = Decode(saved.file);
  ASSERT_TRUE(gif.ok);
  EXPECT_EQ(gif.width, 760);
  EXPECT_EQ(gif.height, 500);
  ASSERT_EQ(gif.frames.size(), 6u);
  EXPECT_EQ(gif.delays, (std::vector<int>{73, 73, 73, 73, 73, 500}));
  EXPECT_NE(gif.comment.find("2024.05.17 14:03:59"), std::string::npos) << gif.comment;
  for (int step = 0; step < 6; ++step) {
    const QImage original = TablePicture(step);
    int same = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 760; ++x) same += gif.frames[step].pixel(x, y) == original.pixel(x, y);
    // Everything but a few text edges comes back exactly.
    EXPECT_GT(same, 760 * 500 - 200) << "frame " << step;
  }
}

TEST_F(DealRecordingFiles, PicturesEqualToTheLastKeptAreDropped) {
  DealRecording recording;
  recording.Start();
  // Only a picture equal to the last one kept is dropped: 1,1,2,2,2,1,3,3 keeps 1,2,1,3, because
  // the return to 1 differs from 2.
  for (int n : {1, 1, 2, 2, 2, 1, 3, 3}) recording.RecordFrame(CountingPicture(n));
  EXPECT_EQ(recording.Stats().frames, 4);
  const RecordingSaved saved = recording.Save(Folder(), kEnd, 100);
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  const DecodedGif gif = Decode(saved.file);
  ASSERT_EQ(gif.frames.size(), 4u);
  const int expected[] = {1, 2, 1, 3};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(gif.frames[i], CountingPicture(expected[i]));
}

// However many changes a deal has, the file runs from the first picture to
// the newest; a frame stays for the changes left out after it.
TEST_F(DealRecordingFiles, ALongDealIsThinnedButKeepsItsEnd) {
  const struct {
    const char* name;
    std::function<QImage(int)> picture;
    std::function<int(const QImage&)> shown;
    int changes;
    // The spacing grows as the changes stop fitting: 1 up to 250 changes, 2 at 251, 8 at 1000 and
    // 16 at 3000.
    int spacing;  // what the frames kept are spaced by at the end
  } cases[] = {
      {"249 changes", CountingPicture, CountShown, 249, 1},
      {"250 changes", CountingPicture, CountShown, 250, 1},
      {"251 changes", CountingPicture, CountShown, 251, 2},
      {"1000 changes sharing a palette", CountingPicture, CountShown, 1000, 8},
      {"1001 changes with palettes of their own", ColourPicture, ColourShown, 1001, 8},
      {"3000 changes", CountingPicture, CountShown, 3000, 16},
  };
  constexpr int kDelay = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DealRecording recording;
    recording.Start();
    for (int n = 0; n < c.changes; ++n) {
      recording.RecordFrame(c.picture(n));
      ASSERT_LE(recording.Stats().frames, DealRecording::kMaxFrames);
    }
    EXPECT_EQ(recording.Stats().spacing, c.spacing);
    const RecordingSaved saved = recording.Save(Folder(), kEnd, kDelay);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    const DecodedGif gif = Decode(saved.file);
    ASSERT_TRUE(gif.ok);
    ASSERT_LE(gif.frames.size(), static_cast<std::size_t>(DealRecording::kMaxFrames));
    // More than half of kMaxFrames is kept, so thinning does not remove more than it needs to.
    EXPECT_GT(gif.frames.size(), static_cast<std::size_t>(DealRecording::kMaxFrames / 2));
    EXPECT_EQ(c.shown(gif.frames.front()), 0);
    // The newest picture is always the last frame, whatever the spacing.
    EXPECT_EQ(c.shown(gif.frames.back()), c.changes - 1);
    EXPECT_EQ(gif.delays.back(), 500);
    for (std::size_t i = 0; i + 1 < gif.frames.size(); ++i) {
      const int n = c.shown(gif.frames[i]), next = c.shown(gif.frames[i + 1]);
      // Whole pictures, not a mix of two.
      ASSERT_EQ(gif.frames[i], c.picture(n)) << "frame " << i;
      ASSERT_GT(next, n);
      // Each delay covers the changes left out after its frame: a gap of 8 at 40 ms each gives 8 *
      // 40 / 10 = 32 hundredths.
      ASSERT_EQ(gif.delays[i], (next - n) * kDelay / 10) << "frame " << i;
      // The last gap is not checked against the spacing, since the newest picture is kept wherever
      // it falls.
      if (i + 2 < gif.frames.size()) {
        ASSERT_EQ(next - n, c.spacing) << "frame " << i;
      }
    }
    // Removing each file keeps the next case from getting a suffixed name.
    QFile::remove(saved.file);
  }
}

TEST_F(DealRecordingFiles, FilesOfOneSecondGetNamesOfTheirOwn) {
  QStringList files;
  for (int i = 0; i < 3; ++i) {
    DealRecording recording;
    recording.Start();
    recording.RecordFrame(CountingPicture(i));
    // All three saves share one end second, so the second and third names get -2 and -3.
    const RecordingSaved saved = recording.Save(Folder(), kEnd, 100);
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    files << QFileInfo(saved.file).fileName();
    EXPECT_EQ(CountShown(Decode(saved.file).frames.at(0)), i);
  }
  EXPECT_EQ(files, (QStringList{"2024.05.17-14.03.59.gif", "2024.05.17-14.03.59-2.gif", "2024.05.17-14.03.59-3.gif"}));
}

TEST(DealRecordingName, IsTheSameWhateverTheLocale) {
  const QLocale before;
  // The Egyptian Arabic locale writes other digits, and the names must still use ASCII digits.
  for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt), QLocale::c()}) {
    QLocale::setDefault(locale);
    EXPECT_EQ(RecordingName(QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5))), "2031.01.02-03.04.05");
    EXPECT_EQ(RecordingName(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))), "1999.12.31-23.59.58");
  }
  // The default locale is restored so later tests format as before.
  QLocale::setDefault(before);
}

TEST_F(DealRecordingFiles, AFailedWriteIsReportedAndLeavesNoFile) {
  // A file where the folder should be: no folder can be made under it, even
  // for a user allowed to write anywhere.
  const QString blocker = Folder() + "/blocker";
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString gifGameAsFile = Folder() + "/taken";
  ASSERT_TRUE(QDir().mkpath(gifGameAsFile));
  {
    QFile file(gifGameAsFile + "/GIFGame");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  for (const QString& folder : {blocker, blocker + "/deeper", gifGameAsFile}) {
    SCOPED_TRACE(folder.toStdString());
    DealRecording recording;
    recording.Start();
    recording.RecordFrame(CountingPicture(5));
    const RecordingSaved saved = recording.Save(folder, kEnd, 100);
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
    EXPECT_TRUE(saved.file.isEmpty());
    EXPECT_FALSE(recording.Recording());
  }
  // A failed save leaves no partial or temporary file beside the blockers.
  EXPECT_EQ(QDir(Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"blocker", "taken"}));
  EXPECT_EQ(QDir(gifGameAsFile).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"GIFGame"});
  EXPECT_EQ(QFileInfo(blocker).size(), 0);
}

TEST_F(DealRecordingFiles, NothingIsWrittenWithoutPictures) {
  DealRecording idle;
  // A recording that was never started ignores pictures, so it has nothing to save.
  idle.RecordFrame(CountingPicture(1));  // not started: ignored
  EXPECT_FALSE(idle.Save(Folder(), kEnd, 100).ok);
  DealRecording empty;
  empty.Start();
  const RecordingSaved saved = empty.Save(Folder(), kEnd, 100);
  EXPECT_FALSE(saved.ok);
  EXPECT_FALSE(saved.error.isEmpty());
  // Without a picture not even the GIFGame folder is made.
  EXPECT_TRUE(QDir(Folder()).isEmpty());
}

TEST_F(DealRecordingFiles, PicturesOfAnotherSizeAreScaledToTheFirst) {
  DealRecording recording;
  recording.Start();
  recording.RecordFrame(CountingPicture(1));
  // A double-size picture is scaled to the first picture's 64 x 40.
  recording.RecordFrame(CountingPicture(2).scaled(128, 80));
  const DecodedGif gif = Decode(recording.Save(Folder(), kEnd, 100).file);
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_EQ(gif.frames[1].size(), QSize(64, 40));
}

TEST_F(DealRecordingFiles, TheNoticeStandsCentredWhileTheFileIsWritten) {
  // Loads the program resources used to draw the notice.
  InitProgramResources();
  QWidget window;
  window.resize(760, 500);
  window.show();
  DealRecording recording;
  recording.Start();
  for (int step = 0; step < 3; ++step) recording.RecordFrame(TablePicture(step));
  const RecordingSaved saved = SaveWithNotice(recording, window, Folder(), kEnd, 100);
  ASSERT_TRUE(saved.ok) << saved.error.toStdString();
  EXPECT_EQ(Decode(saved.file).frames.size(), 3u);
  // The notice shown during the save is gone once SaveWithNotice returns.
  EXPECT_TRUE(window.findChildren<RecordingNotice*>().isEmpty());

  RecordingNotice notice(window);
  notice.SetProgress(3, 6);
  // Centred on 760 x 500: (760 - 175) / 2 = 292 and (500 - 40) / 2 = 230.
  EXPECT_EQ(notice.geometry(), QRect(292, 230, 175, 40));
  const QImage shown = notice.grab().toImage();
  int red = 0, gold = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb c = shown.pixel(x, y);
      // Counts strong red pixels and gold ones in the notice as it is drawn.
      red += qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
      gold += qRed(c) > 150 && qGreen(c) > 100 && qGreen(c) < 200 && qBlue(c) < 110;
    }
  EXPECT_GT(red, 40);    // the text and the progress line
  EXPECT_GT(gold, 200);  // the bar's rim
}

}  // namespace
}  // namespace mt
