#include "server/radio_station.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mt::club {

RadioListener::RadioListener(const RadioStation& station, std::size_t track, std::size_t frame,
                             RadioClock::time_point now)
    : station_(station), track_(track), frame_(frame), start_(now) {}

RadioListener::~RadioListener() { --station_.listeners_; }

const std::string& RadioListener::Due(RadioClock::time_point now) {
  using std::chrono::microseconds;
  due_.clear();
  const auto played = std::chrono::duration_cast<microseconds>(now - start_);
  if (sent_ < played) {
    start_ += played - sent_;  // behind: the lead is rebuilt from here, not the gap
  }
  const microseconds until = std::chrono::duration_cast<microseconds>(now - start_) + kLead;
  while (sent_ < until) {
    const Mp3Track& track = station_.tracks_[track_];
    const Mp3Frame& frame = track.frames[frame_];
    due_.append(track.bytes, frame.offset, frame.size);
    sent_ += microseconds(frame.micros);
    if (++frame_ == track.frames.size()) {
      frame_ = 0;
      track_ = (track_ + 1) % station_.tracks_.size();
    }
  }
  return due_;
}

RadioStation::RadioStation(std::vector<Mp3Track> tracks, int mostListeners, RadioClock::time_point onAir)
    : mostListeners_(mostListeners), onAir_(onAir) {
  for (Mp3Track& track : tracks) {
    if (track.frames.empty()) continue;
    micros_ += track.micros;
    tracks_.push_back(std::move(track));
  }
}

std::unique_ptr<RadioStation> RadioStation::FromPlaylist(const std::string& musicFolder, int mostListeners) {
  const std::filesystem::path folder(musicFolder);
  std::ifstream list(folder / "_playlist.html", std::ios::binary);
  std::vector<Mp3Track> tracks;
  std::string line;
  while (std::getline(list, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a plain name inside the folder is opened, whatever the list says.
    if (line.empty() || line.find('/') != std::string::npos || line.find('\\') != std::string::npos ||
        line.find("..") != std::string::npos)
      continue;
    std::ifstream in(folder / line, std::ios::binary);
    if (!in) continue;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (std::optional<Mp3Track> track = ReadMp3(bytes.str())) tracks.push_back(std::move(*track));
  }
  if (tracks.empty()) return nullptr;
  return std::make_unique<RadioStation>(std::move(tracks), mostListeners, RadioClock::now());
}

std::unique_ptr<RadioListener> RadioStation::Tune(RadioClock::time_point now) {
  if (tracks_.empty()) return nullptr;
  if (++listeners_ > mostListeners_) {
    --listeners_;
    return nullptr;
  }
  // The live position: where a listener since the start would be now.
  auto into = static_cast<std::uint64_t>(std::max<std::int64_t>(
                  0, std::chrono::duration_cast<std::chrono::microseconds>(now - onAir_).count())) %
              micros_;
  std::size_t track = 0;
  while (into >= tracks_[track].micros) into -= tracks_[track++].micros;
  std::size_t frame = 0;
  while (into >= tracks_[track].frames[frame].micros) into -= tracks_[track].frames[frame++].micros;
  return std::unique_ptr<RadioListener>(new RadioListener(*this, track, frame, now));
}

}  // namespace mt::club
