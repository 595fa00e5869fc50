#pragma once
// The background tune ("MidiSong" among the program's resources) played
// through the program's own audio output, rendered as the output asks for
// it; no file is written.

#include <QAudioSink>
#include <QIODevice>
#include <memory>

#include "radio/tune_renderer.h"

namespace mt {

class TunePlayer : public QObject {
 public:
  explicit TunePlayer(QObject* parent = nullptr);
  ~TunePlayer() override;

  // Starts or stops the tune; false when it cannot play (no audio device,
  // no SoundFont, no tune). Starting again resumes where it stopped.
  bool Play(bool on);
  bool Playing() const;

 private:
  class Source;
  std::unique_ptr<Source> source_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace mt
