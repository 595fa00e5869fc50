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
  probe_.reset();
  if (player_) {
    player_->disconnect(this);
    player_->pause();
  }
  player_.reset();
  output_.reset();
  wantsPlay_ = false;
}

bool AudioStream::Open(const QString& url, int volume) {
  Close();
  volume_ = std::clamp(volume, 0, 100);
  const QUrl address(url, QUrl::StrictMode);
  if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") || address.host().isEmpty())
    return false;
  reported_ = false;
  probe_ = std::make_unique<StationProbe>(address, kAnswerMs, [this, address](bool answered) {
    // Still inside the probe's socket signal: it goes when the event loop is back.
    probe_.release()->deleteLater();
    if (answered)
      Attach(address);
    else
      Report(false);
  });
  return true;
}

void AudioStream::Report(bool ok) {
  if (reported_) return;
  reported_ = true;
  if (onLoaded) onLoaded(ok);
}

void AudioStream::Attach(const QUrl& address) {
  player_ = std::make_unique<QMediaPlayer>();
  if (HasAudioOutput()) {
    output_ = std::make_unique<QAudioOutput>();
    output_->setVolume(static_cast<float>(volume_) / 100.0F);
    player_->setAudioOutput(output_.get());
  }
  connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia ||
        status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
      Report(status != QMediaPlayer::InvalidMedia);
    if (status == QMediaPlayer::EndOfMedia && onEnd) onEnd();
  });
  connect(player_.get(), &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString&) { Report(false); });
  player_->setSource(address);
  if (wantsPlay_) player_->play();
}

void AudioStream::Play() {
  wantsPlay_ = true;
  if (player_) player_->play();
}

// Stopping rewinds, and rewinding a live stream waits on the network on
// this thread for as long as the station sends; a pause holds it at once,
// and playing again resumes as a track should.
void AudioStream::Stop() {
  wantsPlay_ = false;
  if (player_) player_->pause();
}

bool AudioStream::Playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

void AudioStream::SetVolume(int volume) {
  volume_ = std::clamp(volume, 0, 100);
  if (output_) output_->setVolume(static_cast<float>(volume_) / 100.0F);
}

}  // namespace mt
