// The background tune: a waltz in D minor written note by note here and
// stored as a General MIDI file (format 1: a tempo track, then melody,
// chords and bass each on a channel of its own).

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art_modules.h"

namespace art {
namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kMicrosecondsPerBeat = 500000;  // 120 beats a minute
constexpr int kBeatsPerBar = 3;

struct Note {
  int pitch;     // MIDI note number, 0 for a rest
  double beats;
};

// The melody, bar by bar; every bar adds up to three beats.
const std::vector<std::vector<Note>> kThemeA = {
    {{69, 2}, {74, 1}},           {{77, 1.5}, {76, 0.5}, {74, 1}}, {{70, 2}, {74, 1}},
    {{73, 2}, {69, 1}},           {{74, 1}, {76, 1}, {77, 1}},     {{79, 2}, {77, 1}},
    {{76, 1}, {74, 1}, {73, 1}},  {{74, 3}},
};
const std::vector<std::vector<Note>> kThemeB = {
    {{72, 2}, {69, 1}},           {{70, 1}, {67, 1}, {64, 1}},     {{65, 1}, {69, 1}, {72, 1}},
    {{74, 2}, {70, 1}},           {{67, 1}, {70, 1}, {74, 1}},     {{69, 1}, {73, 1}, {76, 1}},
    {{77, 1}, {76, 1}, {74, 1}},  {{74, 2}, {0, 1}},
};

struct Chord {
  int bass;
  std::vector<int> tones;
};
const Chord kDm{38, {50, 53, 57}}, kGm{43, {50, 55, 58}}, kA7{45, {49, 52, 55}}, kBb{46, {50, 53, 58}},
    kF{41, {48, 53, 57}}, kC7{36, {48, 52, 58}};
const std::vector<Chord> kChordsA = {kDm, kDm, kGm, kA7, kDm, kBb, kA7, kDm};
const std::vector<Chord> kChordsB = {kF, kC7, kF, kBb, kGm, kA7, kDm, kDm};

class Track {
 public:
  void Event(int tick, std::initializer_list<std::uint8_t> bytes) {
    Delta(tick);
    data_.insert(data_.end(), bytes);
  }
  void NoteOn(int tick, int channel, int pitch, int velocity) {
    Event(tick, {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(pitch),
                 static_cast<std::uint8_t>(velocity)});
  }
  void NoteOff(int tick, int channel, int pitch) {
    Event(tick, {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(pitch), 0});
  }
  QByteArray Chunk(int endTick) {
    Event(endTick, {0xFF, 0x2F, 0x00});
    QByteArray chunk("MTrk");
    AppendBigEndian(chunk, data_.size(), 4);
    chunk.append(reinterpret_cast<const char*>(data_.data()), static_cast<qsizetype>(data_.size()));
    return chunk;
  }
  static void AppendBigEndian(QByteArray& out, std::size_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  }

 private:
  // Events are written in time order; the delta is a variable-length number.
  void Delta(int tick) {
    std::uint32_t delta = static_cast<std::uint32_t>(tick - last_);
    last_ = tick;
    std::uint8_t groups[5];
    int n = 0;
    do {
      groups[n++] = delta & 0x7F;
      delta >>= 7;
    } while (delta != 0);
    while (n > 1) data_.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
    data_.push_back(groups[0]);
  }
  std::vector<std::uint8_t> data_;
  int last_ = 0;
};

constexpr int kMelody = 0, kChords = 1, kBass = 2;

int Ticks(double beats) { return static_cast<int>(beats * kTicksPerBeat); }

// The melody's bars from `bar` on, each note a little short of its length so
// that repeated notes are heard twice.
void AddMelody(Track& track, const std::vector<std::vector<Note>>& bars, int bar) {
  for (const auto& notes : bars) {
    int tick = bar * kBeatsPerBar * kTicksPerBeat;
    for (const Note& note : notes) {
      const int length = Ticks(note.beats);
      if (note.pitch != 0) {
        track.NoteOn(tick, kMelody, note.pitch, 92);
        track.NoteOff(tick + length - 20, kMelody, note.pitch);
      }
      tick += length;
    }
    ++bar;
  }
}

// Oom-pah-pah: the bass on the first beat, the chord on the second and third.
void AddAccompaniment(Track& chords, Track& bass, const std::vector<Chord>& bars, int bar) {
  for (const Chord& chord : bars) {
    const int start = bar * kBeatsPerBar * kTicksPerBeat;
    bass.NoteOn(start, kBass, chord.bass, 88);
    bass.NoteOff(start + Ticks(1) - 30, kBass, chord.bass);
    for (int beat = 1; beat < kBeatsPerBar; ++beat) {
      const int at = start + Ticks(beat);
      for (int tone : chord.tones) chords.NoteOn(at, kChords, tone, 60);
      for (int tone : chord.tones) chords.NoteOff(at + Ticks(0.6), kChords, tone);
    }
    ++bar;
  }
}

QByteArray MakeSong() {
  Track tempo, melody, chords, bass;
  tempo.Event(0, {0xFF, 0x51, 0x03, (kMicrosecondsPerBeat >> 16) & 0xFF, (kMicrosecondsPerBeat >> 8) & 0xFF,
                  kMicrosecondsPerBeat & 0xFF});
  tempo.Event(0, {0xFF, 0x58, 0x04, kBeatsPerBar, 0x02, 0x18, 0x08});
  // Accordion, nylon guitar, acoustic bass.
  melody.Event(0, {0xC0 | kMelody, 21});
  chords.Event(0, {0xC0 | kChords, 24});
  bass.Event(0, {0xC0 | kBass, 32});

  // A A B A.
  const int phrase = static_cast<int>(kThemeA.size());
  int bar = 0;
  for (const auto* theme : {&kThemeA, &kThemeA, &kThemeB, &kThemeA}) {
    AddMelody(melody, *theme, bar);
    AddAccompaniment(chords, bass, theme == &kThemeB ? kChordsB : kChordsA, bar);
    bar += phrase;
  }
  const int end = bar * kBeatsPerBar * kTicksPerBeat;

  QByteArray file("MThd");
  Track::AppendBigEndian(file, 6, 4);
  Track::AppendBigEndian(file, 1, 2);  // format 1
  Track::AppendBigEndian(file, 4, 2);  // tracks
  Track::AppendBigEndian(file, kTicksPerBeat, 2);
  for (Track* track : {&tempo, &melody, &chords, &bass}) file += track->Chunk(end);
  return file;
}

}  // namespace

void WriteMidiSong(const ArtOutput& out) { out.Midi(kBuiltin, QStringLiteral("MidiSong"), MakeSong()); }

}  // namespace art
