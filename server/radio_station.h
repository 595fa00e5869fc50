#pragma once
// The club's own radio station: the playlist's tracks one after another
// without end, sent as whole MP3 frames at the pace they play. Every
// listener joins at the station's live position; the number of listeners is
// bounded and a listener's slot is free again as soon as it is destroyed.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "server/mp3_frames.h"

namespace mt::club {

using RadioClock = std::chrono::steady_clock;

class RadioStation;

class RadioListener {
 public:
  // A listener is kept this far ahead of real time, so that a player
  // starts at once and rides out a late tick without growing its buffer.
  static constexpr std::chrono::milliseconds kLead{2000};

  ~RadioListener();
  RadioListener(const RadioListener&) = delete;
  RadioListener& operator=(const RadioListener&) = delete;

  // The whole frames due by `now`; empty when nothing is due yet. A
  // listener that fell behind (a slow reader) is not caught up in a burst:
  // it goes on from where it is.
  const std::string& Due(RadioClock::time_point now);

 private:
  friend class RadioStation;
  RadioListener(const RadioStation& station, std::size_t track, std::size_t frame, RadioClock::time_point now);

  const RadioStation& station_;
  std::size_t track_, frame_;
  RadioClock::time_point start_;
  std::chrono::microseconds sent_{0};
  std::string due_;
};

class RadioStation {
 public:
  // Tracks without frames are left out.
  RadioStation(std::vector<Mp3Track> tracks, int mostListeners, RadioClock::time_point onAir);

  // The tracks of "_playlist.html" in `musicFolder` (each line names its
  // file); those that are missing or no MP3 are left out. Null when no
  // track is left.
  static std::unique_ptr<RadioStation> FromPlaylist(const std::string& musicFolder, int mostListeners);

  // A new listener at the live position; null when every slot is taken.
  std::unique_ptr<RadioListener> Tune(RadioClock::time_point now);
  int Listeners() const { return listeners_.load(); }

 private:
  friend class RadioListener;
  std::vector<Mp3Track> tracks_;
  std::uint64_t micros_ = 0;  // one round of every track
  int mostListeners_;
  RadioClock::time_point onAir_;
  mutable std::atomic<int> listeners_{0};
};

}  // namespace mt::club
