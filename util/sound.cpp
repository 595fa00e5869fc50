#include "util/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <memory>

#include "util/wav.h"

namespace mt {
namespace {

// A sound in the background owns its data, buffer and sink until it ends.
struct Playback {
  QByteArray samples;
  QBuffer buffer;
  std::unique_ptr<QAudioSink> sink;
  QEventLoop* waiting = nullptr;  // the synchronous caller, while it waits,
  bool* ended = nullptr;          // and its flag, set when the sound ends
  bool done = false;
};

}  // namespace

bool PlayWav(const QByteArray& file, bool synchronous) {
  const auto wav = ParseWav(std::string_view(file.constData(), static_cast<size_t>(file.size())));
  if (!wav) return false;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;

  QAudioFormat format;
  format.setChannelCount(wav->channels);
  format.setSampleRate(wav->sampleRate);
  format.setSampleFormat(wav->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;

  auto* playback = new Playback;
  playback->samples = QByteArray(wav->samples.data(), static_cast<qsizetype>(wav->samples.size()));
  playback->buffer.setData(playback->samples);
  playback->buffer.open(QIODevice::ReadOnly);
  playback->sink = std::make_unique<QAudioSink>(device, format);
  QAudioSink* sink = playback->sink.get();

  // The sink reports Idle when the data has run out, Stopped on an error.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [playback](QAudio::State state) {
    if (playback->done || (state != QAudio::IdleState && state != QAudio::StoppedState)) return;
    playback->done = true;
    if (playback->ended) *playback->ended = true;
    if (playback->waiting) playback->waiting->quit();
    QTimer::singleShot(0, [playback] { delete playback; });
  });
  sink->start(&playback->buffer);
  if (sink->error() != QAudio::NoError) {
    if (!playback->done) delete playback;
    return false;
  }
  if (synchronous && !playback->done) {
    QEventLoop loop;
    bool ended = false;
    playback->waiting = &loop;
    playback->ended = &ended;
    // A device that never reports the end does not hold the program up.
    QTimer::singleShot(wav->DurationMs() + 500, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!ended) {  // still playing, so still alive: let it finish alone
      playback->waiting = nullptr;
      playback->ended = nullptr;
    }
  }
  return true;
}

bool PlaySoundResource(const QString& name, bool synchronous, bool enabled) {
  if (!enabled) return false;
  QFile resource(":/wav/" + name.toLower());
  if (!resource.open(QIODevice::ReadOnly)) return false;
  return PlayWav(resource.readAll(), synchronous);
}

}  // namespace mt
