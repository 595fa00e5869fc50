#pragma once
// One network audio stream (an MP3 or ICY radio stream, a track of the
// club's music): the radio and the music player each hold one. It plays
// through the default audio output when there is one; without a device the
// stream still loads, so that the rest of the program behaves the same.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

#include "radio/station_probe.h"

namespace mt {

// Qt Multimedia's FFmpeg back-end is the one that plays HTTP and ICY
// streams here; the other one crashes without its plug-ins. Call before the
// QApplication is made.
void ChooseMediaBackend();

// Whether the system has an audio output to attach; an output without a
// device crashes the back-end.
bool HasAudioOutput();

class AudioStream : public QObject {
 public:
  explicit AudioStream(QObject* parent = nullptr);
  ~AudioStream() override;

  // Starts loading `url` at `volume` per cent, not yet playing. False, and
  // nothing loads, for an address that is not http or https. The stream
  // loads only once its server has answered within `kAnswerMs`; until then
  // `Play` is remembered.
  bool Open(const QString& url, int volume);
  static constexpr int kAnswerMs = 10000;
  void Play();
  void Stop();
  void SetVolume(int volume);
  int Volume() const { return volume_; }
  bool Playing() const;
  // Loading or loaded.
  bool Opened() const { return probe_ || player_; }

  // Called when an opened track has played to its end: the music player
  // moves on. A stream that fails to load does not count, or a server that
  // is down would have the player hop from track to track.
  std::function<void()> onEnd;
  // Called when the stream has loaded far enough to play, and on failure.
  std::function<void(bool ok)> onLoaded;

  QMediaPlayer* Player() const { return player_.get(); }

 private:
  void Close();
  void Attach(const QUrl& address);
  void Report(bool ok);
  std::unique_ptr<StationProbe> probe_;
  std::unique_ptr<QAudioOutput> output_;
  std::unique_ptr<QMediaPlayer> player_;
  int volume_ = 0;
  bool reported_ = false;
  bool wantsPlay_ = false;
};

}  // namespace mt
