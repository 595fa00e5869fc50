#pragma once
// A deal recorded as an animated GIF: pictures of the table are sampled
// while the deal runs and written as one file when it ends.
//
// A picture equal to the last one kept is dropped, so a table at rest costs
// one comparison a sample. At most kMaxFrames frames are held; when a deal
// changes the table more often than that, every second frame is let go and
// the ones kept stay on screen twice as long, so the file always runs from
// the deal's first picture to its last, only more coarsely. The newest
// picture is always held, whatever the spacing, so the end of the deal is
// never lost.
//
// Frames are kept as palette indices: a frame whose colours all appeared in
// the frame before reuses that frame's palette and holds only the rectangle
// that changed; any other frame gets a palette of its own and is held whole.
// The file, too, draws each frame after the first as the rectangle that
// changed over the one before.

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "util/gif_palette.h"

namespace mt {

struct RecordingSaved {
  bool ok = false;
  QString file;   // the file written
  QString error;  // why nothing was written
};

struct RecordingStats {
  int changes = 0;        // pictures that differed from the one before
  int frames = 0;         // frames held now
  int spacing = 1;        // frames are held for every spacing-th change
  int ownPalettes = 0;    // frames that needed a palette of their own
  std::size_t bytes = 0;  // memory taken by the held frames
};

// Called as frames are written: how many of how many.
using SaveProgress = std::function<void(int written, int total)>;

class DealRecording {
 public:
  static constexpr int kMaxFrames = 250;
  // The last frame stays this long before the file starts over.
  static constexpr int kLastFrameMs = 5000;

  // Forgets any earlier recording and starts a new, empty one.
  void Start();
  // Drops the recording without writing it.
  void Stop();
  bool Recording() const { return recording_; }

  // A picture of the table. Ignored when not recording. Pictures are kept at
  // the first one's size; a later picture of another size is scaled to it.
  void RecordFrame(const QImage& picture);

  // Writes the recording as "<folder>/GIFGame/yyyy.mm.dd-hh.nn.ss.gif" of
  // `end`, adding "-2", "-3"... when that name is taken, each frame shown for
  // `delayMs` times the changes it stands for and the last for kLastFrameMs.
  // The recording ends either way; a failure leaves no file behind.
  RecordingSaved Save(const QString& folder, const QDateTime& end, int delayMs, const SaveProgress& progress = {});

  RecordingStats Stats() const;

 private:
  struct Patch {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> indices;
  };
  struct Frame {
    std::shared_ptr<const std::vector<GifColour>> palette;
    // Laid over the frame before, in order; a frame with a palette of its
    // own starts with a patch covering the whole picture.
    std::vector<Patch> patches;
    QRect changed;  // where it differs from the frame before: all the file needs to draw
    std::int64_t change = 0;  // the number of the change it shows, from 0
    std::int64_t stands = 1;  // the changes it stands for: itself and those let go after it
  };

  Patch MapArea(const QImage& picture, const QRect& area, bool& mapped) const;
  void Keep(Frame frame);
  void LetGo(std::size_t at);
  void Thin();
  std::string Comment(const QDateTime& end) const;

  bool recording_ = false;
  QSize size_;
  QImage last_;  // the newest picture, to compare with
  FramePalette palette_;
  std::shared_ptr<const std::vector<GifColour>> colours_;
  std::vector<Frame> frames_;
  std::int64_t changes_ = 0;
  std::int64_t spacing_ = 1;
  int ownPalettes_ = 0;
};

// "yyyy.mm.dd-hh.nn.ss" of the moment, whatever the program's formats.
QString RecordingName(const QDateTime& moment);

}  // namespace mt
