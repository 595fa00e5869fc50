#pragma once
// The music player: tracks from the club server's playlist, played one at
// a time in random order, with a play/pause, a next and a volume button.

#include <QNetworkAccessManager>
#include <QObject>
#include <functional>

#include "radio/audio_stream.h"
#include "radio/stations.h"

namespace mt {

class MusicPlayer : public QObject {
 public:
  explicit MusicPlayer(QObject* parent = nullptr);

  // Fetches the playlist from `playlistUrl`; its tracks lie under
  // `musicBase` (ending in "/"). When it has more than four tracks, one is
  // chosen and loaded at the volume, not playing, and `onReady` is called.
  void SetUp(const QString& playlistUrl, const QString& musicBase);
  bool Ready() const { return playlist_.ready; }
  const std::vector<Track>& Tracks() const { return playlist_.tracks; }

  bool Playing() const { return playing_; }
  int Volume() const { return volume_; }
  const Track& Current() const { return playlist_.tracks[index_]; }
  // The play button's hint: the track's label and title.
  QString Hint() const;

  // The three buttons, as released: play/pause; next (a random track,
  // playing); volume, at the release point's x within the button.
  void PlayPause();
  void Next();
  void VolumeClick(int x);
  // The volume button from the keyboard: one step up or down.
  void VolumeStep(bool up);

  std::function<void()> onReady;
  // After the player moved on by itself at the end of a track.
  std::function<void()> onNext;

  AudioStream& Stream() { return stream_; }

 private:
  void Load(bool play);
  QNetworkAccessManager network_;
  Playlist playlist_;
  std::size_t index_ = 0;
  int volume_ = 50;
  bool playing_ = false;
  AudioStream stream_;
};

}  // namespace mt
