#include "app/deal_recording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_set>

#include "util/durable_file.h"
#include "util/gif_file.h"

namespace mt {
namespace {

// The longest delay a GIF frame can hold.
constexpr std::int64_t kLongestDelayMs = 655350;
// Names tried for files of one second before giving up.
constexpr int kNamesPerSecond = 999;

std::span<const std::uint32_t> Row(const QImage& picture, int y, int left, int width) {
  return {reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)) + left, static_cast<std::size_t>(width)};
}

// The smallest rectangle holding every pixel that differs; empty when the
// pictures are equal. Both are Format_RGB32 of one size.
QRect ChangedArea(const QImage& before, const QImage& after) {
  const int width = after.width(), height = after.height();
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  const auto same = [&](int y) { return std::memcmp(before.constScanLine(y), after.constScanLine(y), rowBytes) == 0; };
  int top = 0;
  while (top < height && same(top)) ++top;
  if (top == height) return {};
  int bottom = height - 1;
  while (same(bottom)) --bottom;
  int left = width, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto a = Row(before, y, 0, width), b = Row(after, y, 0, width);
    int l = 0;
    while (l < left && a[l] == b[l]) ++l;
    left = l;
    int r = width - 1;
    while (r > right && a[r] == b[r]) --r;
    right = r;
  }
  return QRect(left, top, right - left + 1, bottom - top + 1);
}

QString FreePath(const QString& folder, const QDateTime& end) {
  const QString base = QDir(folder).filePath(RecordingName(end));
  for (int n = 1; n <= kNamesPerSecond; ++n) {
    const QString path = n == 1 ? base + ".gif" : base + "-" + QString::number(n) + ".gif";
    if (!QFileInfo::exists(path)) return path;
  }
  return {};
}

RecordingSaved Failed(const QString& error) { return RecordingSaved{false, {}, error}; }

}  // namespace

QString RecordingName(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy.MM.dd-hh.mm.ss")); }

void DealRecording::Start() {
  Stop();
  recording_ = true;
}

void DealRecording::Stop() { *this = DealRecording(); }

DealRecording::Patch DealRecording::MapArea(const QImage& picture, const QRect& area, bool& mapped) const {
  Patch patch{area.left(), area.top(), area.width(), area.height(), {}};
  patch.indices.resize(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
  mapped = true;
  for (int y = 0; y < area.height() && mapped; ++y)
    mapped = MapToPalette(palette_, Row(picture, area.top() + y, area.left(), area.width()),
                          std::span(patch.indices).subspan(static_cast<std::size_t>(y) * patch.width));
  return patch;
}

void DealRecording::RecordFrame(const QImage& picture) {
  if (!recording_ || picture.isNull()) return;
  QImage frame = picture.convertToFormat(QImage::Format_RGB32);
  if (size_.isEmpty())
    size_ = frame.size();
  else if (frame.size() != size_)
    frame = frame.scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
  const QRect area = last_.isNull() ? frame.rect() : ChangedArea(last_, frame);
  if (area.isEmpty()) return;
  last_ = frame;

  // Every colour of the last picture is in the palette's lookup, so only the
  // changed area needs checking for colours the palette has not met.
  bool mapped = colours_ != nullptr;
  Patch patch;
  if (mapped) patch = MapArea(frame, area, mapped);
  if (!mapped) {
    palette_ = MakeFramePalette(Row(frame, 0, 0, frame.width() * frame.height()));
    colours_ = std::make_shared<const std::vector<GifColour>>(palette_.colours);
    ++ownPalettes_;
    patch = MapArea(frame, frame.rect(), mapped);
  }
  Frame kept;
  kept.palette = colours_;
  kept.patches.push_back(std::move(patch));
  kept.changed = area;
  kept.change = changes_++;
  Keep(std::move(kept));
}

void DealRecording::Keep(Frame frame) {
  frames_.push_back(std::move(frame));
  // The frame before was held only for being the newest, unless it falls on
  // the spacing.
  if (frames_.size() >= 3) {
    const std::size_t before = frames_.size() - 2;
    if (frames_[before].change % spacing_ != 0) LetGo(before);
  }
  if (frames_.size() > static_cast<std::size_t>(kMaxFrames)) Thin();
}

// The frame before takes over its time; the frame after, drawn over it,
// takes over its changes unless it has a palette of its own and so starts
// whole.
void DealRecording::LetGo(std::size_t at) {
  Frame& gone = frames_[at];
  Frame& next = frames_[at + 1];
  frames_[at - 1].stands += gone.stands;
  next.changed = next.changed.united(gone.changed);
  if (next.palette == gone.palette)
    next.patches.insert(next.patches.begin(), std::make_move_iterator(gone.patches.begin()),
                        std::make_move_iterator(gone.patches.end()));
  frames_.erase(frames_.begin() + static_cast<std::ptrdiff_t>(at));
}

void DealRecording::Thin() {
  spacing_ *= 2;
  // From the end, so that each frame let go passes its changes on to a
  // frame that stays; the first frame (change 0) and the newest always stay.
  for (std::size_t at = frames_.size() - 1; at-- > 1;)
    if (frames_[at].change % spacing_ != 0) LetGo(at);
}

std::string DealRecording::Comment(const QDateTime& end) const {
  QString text = "A deal of Mervolina-Terna up to " + end.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss")) + ": ";
  if (spacing_ == 1)
    text += QString::number(frames_.size()) + " pictures of the table, every change.";
  else
    text += QString::number(changes_) + " changes of the table in " + QString::number(frames_.size()) +
            " frames, one of every " + QString::number(spacing_) +
            " kept; each frame stays for the changes left out after it.";
  return text.toStdString();
}

RecordingSaved DealRecording::Save(const QString& folder, const QDateTime& end, int delayMs,
                                   const SaveProgress& progress) {
  if (!recording_ || frames_.empty()) {
    Stop();
    return Failed(QStringLiteral("Nothing was recorded."));
  }
  const QString place = QDir(folder).filePath(QStringLiteral("GIFGame"));
  if (!QDir().mkpath(place)) {
    Stop();
    return Failed("Cannot make the folder " + place + ".");
  }
  const QString path = FreePath(place, end);
  if (path.isEmpty()) {
    Stop();
    return Failed("Every name for " + RecordingName(end) + " in " + place + " is taken.");
  }

  GifEncoder encoder(size_.width(), size_.height(), true);
  encoder.AddComment(Comment(end));
  std::vector<std::uint8_t> plane(static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()));
  const auto at = [&](int x, int y) {
    return plane.begin() + static_cast<std::ptrdiff_t>(y) * size_.width() + static_cast<std::ptrdiff_t>(x);
  };
  GifFrame out;
  const int total = static_cast<int>(frames_.size());
  for (int i = 0; i < total; ++i) {
    const Frame& frame = frames_[static_cast<std::size_t>(i)];
    for (const Patch& patch : frame.patches)
      for (int y = 0; y < patch.height; ++y)
        std::copy_n(patch.indices.begin() + static_cast<std::ptrdiff_t>(y) * patch.width, patch.width,
                    at(patch.left, patch.top + y));
    const QRect area = i == 0 ? QRect(QPoint(0, 0), size_) : frame.changed;
    out.left = area.left();
    out.top = area.top();
    out.width = area.width();
    out.height = area.height();
    out.pixels.resize(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height()));
    for (int y = 0; y < area.height(); ++y)
      std::copy_n(at(area.left(), area.top() + y), area.width(),
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * area.width());
    out.palette = *frame.palette;
    out.delayMs = i + 1 == total ? kLastFrameMs
                                 : static_cast<int>(std::clamp<std::int64_t>(
                                       std::int64_t{std::max(delayMs, 0)} * frame.stands, 0, kLongestDelayMs));
    if (!encoder.AddFrame(out)) break;
    if (progress) progress(i + 1, total);
  }
  const std::string bytes = encoder.Finish();
  Stop();
  if (bytes.empty()) return Failed(QString::fromUtf8(GifFaultText(encoder.Fault())));
  std::string why;
  if (!ReplaceFile(QFile::encodeName(path).toStdString(), bytes, &why))
    return Failed("Cannot write " + path + ": " + QString::fromStdString(why));
  return RecordingSaved{true, path, {}};
}

RecordingStats DealRecording::Stats() const {
  RecordingStats stats;
  stats.changes = static_cast<int>(changes_);
  stats.frames = static_cast<int>(frames_.size());
  stats.spacing = static_cast<int>(spacing_);
  stats.ownPalettes = ownPalettes_;
  std::unordered_set<const void*> palettes;
  for (const Frame& frame : frames_) {
    for (const Patch& patch : frame.patches) stats.bytes += patch.indices.capacity();
    if (palettes.insert(frame.palette.get()).second) stats.bytes += frame.palette->size() * sizeof(GifColour);
  }
  stats.bytes += static_cast<std::size_t>(last_.sizeInBytes()) + palette_.keys.size() * sizeof(std::uint32_t) +
                 palette_.entries.size();
  return stats;
}

}  // namespace mt
