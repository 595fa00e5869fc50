#pragma once
// The background tune ("MidiSong" among the program's resources) played
// through the program's own audio output, rendered as the output asks for
// it; no file is written.

#include <QAudioSink>
#include <QIODevice>
#include <memory>

#include "radio/tune_renderer.h"

namespace mt {

inline constexpr int kTuneRate = 44100;

// The endless device the audio output pulls the tune from: each read renders
// the frames asked for (16-bit stereo at kTuneRate), on the reading thread.
// Null when the tune or the SoundFont is missing.
std::unique_ptr<QIODevice> OpenTuneSource();

class TunePlayer : public QObject {
 public:
  explicit TunePlayer(QObject* parent = nullptr);
  ~TunePlayer() override;

  // Starts or stops the tune; false when it cannot play (no audio device,
  // no SoundFont, no tune). Starting again resumes where it stopped.
  bool Play(bool on);
  bool Playing() const;

 private:
  std::unique_ptr<QIODevice> source_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace mt
