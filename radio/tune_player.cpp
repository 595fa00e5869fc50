#include "radio/tune_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QFile>
#include <QMediaDevices>

namespace mt {

namespace {

constexpr qint64 kFrameBytes = TuneRenderer::kChannels * sizeof(std::int16_t);

class TuneSource : public QIODevice {
 public:
  explicit TuneSource(std::unique_ptr<TuneRenderer> renderer) : renderer_(std::move(renderer)) {}
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return kTuneRate * kFrameBytes + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const qint64 frames = maxSize / kFrameBytes;
    renderer_->Render(reinterpret_cast<std::int16_t*>(data), static_cast<int>(frames));
    return frames * kFrameBytes;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::unique_ptr<TuneRenderer> renderer_;
};

}  // namespace

std::unique_ptr<QIODevice> OpenTuneSource() {
  QFile song(":/mid/midisong");
  if (!song.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray midi = song.readAll();
  auto renderer = TuneRenderer::Create(std::string_view(midi.constData(), static_cast<size_t>(midi.size())),
                                       TuneSoundFont(), kTuneRate);
  if (!renderer) return nullptr;
  auto source = std::make_unique<TuneSource>(std::move(renderer));
  source->open(QIODevice::ReadOnly);
  return source;
}

TunePlayer::TunePlayer(QObject* parent) : QObject(parent) {}
TunePlayer::~TunePlayer() {
  if (sink_) sink_->stop();
}

bool TunePlayer::Play(bool on) {
  if (!on) {
    if (sink_) sink_->suspend();
    return true;
  }
  if (sink_) {
    sink_->resume();
    return sink_->error() == QAudio::NoError;
  }
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setChannelCount(TuneRenderer::kChannels);
  format.setSampleRate(kTuneRate);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;
  source_ = OpenTuneSource();
  if (!source_) return false;
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(source_.get());
  return sink_->error() == QAudio::NoError;
}

bool TunePlayer::Playing() const { return sink_ && sink_->state() == QAudio::ActiveState; }

}  // namespace mt
