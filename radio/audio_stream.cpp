#include "radio/audio_stream.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <algorithm>

namespace mt {

void ChooseMediaBackend() { qputenv("QT_MEDIA_BACKEND", "ffmpeg"); }

bool HasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

AudioStream::AudioStream(QObject* parent) : QObject(parent) {}

AudioStream::~AudioStream() { Close(); }

void AudioStream::Close() {
  if (player_) {
    player_->disconnect(this);
    player_->pause();
  }
  player_.reset();
  output_.reset();
}

bool AudioStream::Open(const QString& url, int volume) {
  Close();
  volume_ = std::clamp(volume, 0, 100);
  const QUrl address(url, QUrl::StrictMode);
  if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") || address.host().isEmpty())
    return false;
  player_ = std::make_unique<QMediaPlayer>();
  if (HasAudioOutput()) {
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(static_cast<float>(volume_) / 100.0F);
    player_->setAudioOutput(output_.get());
  }
  reported_ = false;
  connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    const bool ended = status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia;
    if (!reported_ && (ended || status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
      reported_ = true;
      if (onLoaded) onLoaded(status != QMediaPlayer::InvalidMedia);
    }
    if (status == QMediaPlayer::EndOfMedia && onEnd) onEnd();
  });
  connect(player_.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString&) {
    if (!reported_) {
      reported_ = true;
      if (onLoaded) onLoaded(false);
    }
  });
  player_->setSource(address);
  return true;
}

void AudioStream::Play() {
  if (player_) player_->play();
}

// Stopping rewinds, and rewinding a live stream waits on the network on
// this thread for as long as the station sends; a pause holds it at once,
// and playing again resumes as a track should.
void AudioStream::Stop() {
  if (player_) player_->pause();
}

bool AudioStream::Playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

void AudioStream::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  if (output_) output_->setVolume(static_cast<float>(volume_) / 100.0F);
}

}  // namespace mt
