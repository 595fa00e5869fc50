// The sound effects, synthesized: tuned notes from a few additive timbres,
// card noises from filtered noise. Every random choice comes from a fixed
// seed, so each build makes the same files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art_modules.h"

namespace art {
namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.5;  // -6 dBFS leaves room when sounds overlap

using Buffer = std::vector<double>;

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0); }

std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * kRate); }

void AddAt(Buffer& out, std::size_t i, double value) {
  if (i < out.size()) out[i] += value;
}

// xorshift32: the same sequence on every compiler and library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1.0;
  }
  double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) / 2.0; }

 private:
  std::uint32_t state_;
};

// Second-order filter in the usual audio-cookbook form.
class Biquad {
 public:
  static Biquad BandPass(double freq, double q) {
    const double w = 2.0 * kPi * freq / kRate, alpha = std::sin(w) / (2.0 * q);
    return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
  }
  static Biquad LowPass(double freq, double q) {
    const double w = 2.0 * kPi * freq / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
  }
  static Biquad HighPass(double freq, double q) {
    const double w = 2.0 * kPi * freq / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
  }
  double Run(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// ---- Tuned notes -----------------------------------------------------------

struct Partial {
  double ratio;  // to the fundamental
  double gain;
  double decay;  // time constant in seconds; long for a held tone
};

struct Timbre {
  double attack;   // seconds to full level of the fundamental
  double release;  // seconds of fade after the note's length
  double spread;   // higher partials come in later by this much per ratio step (brass "blat")
  double vibrato;  // depth in semitones, reached after the onset
  std::vector<Partial> partials;
};

// Struck metal: bright onset, the upper partials die first.
const Timbre kBell{0.002, 0.12, 0.0, 0.0, {{1, 1.0, 0.55}, {2, 0.42, 0.3}, {3, 0.2, 0.18}, {4.16, 0.1, 0.1}, {5.43, 0.05, 0.07}}};
// Wooden bar: round fundamental, a short knock above it.
const Timbre kMallet{0.003, 0.08, 0.0, 0.0, {{1, 1.0, 0.32}, {3.93, 0.22, 0.05}, {2, 0.12, 0.15}, {9.2, 0.04, 0.02}}};
// Soft flute-like voice for gentle phrases.
const Timbre kSoft{0.03, 0.12, 0.0, 0.05, {{1, 1.0, 1.4}, {2, 0.2, 0.9}, {3, 0.07, 0.6}}};
// Brass for the fanfares.
const Timbre kBrass{0.025, 0.05, 0.006, 0.09, {{1, 1.0, 3}, {2, 0.7, 3}, {3, 0.5, 2.5}, {4, 0.34, 2}, {5, 0.22, 1.6},
                                               {6, 0.14, 1.3}, {7, 0.09, 1}, {8, 0.05, 0.8}}};
// Muted brass: darker and softer for the consolation.
const Timbre kMuted{0.04, 0.12, 0.004, 0.12, {{1, 1.0, 3}, {2, 0.45, 2.5}, {3, 0.22, 2}, {4, 0.1, 1.5}}};
// Odd harmonics make a gentle buzz for the error.
const Timbre kBuzz{0.006, 0.05, 0.0, 0.0, {{1, 1.0, 0.5}, {3, 0.3, 0.3}, {5, 0.14, 0.2}, {7, 0.07, 0.15}}};
// Plain beep for the clock's warning.
const Timbre kBeep{0.004, 0.035, 0.0, 0.0, {{1, 1.0, 10}, {2, 0.18, 10}}};

struct Note {
  double at;      // seconds
  int key;        // MIDI key number, 69 = A4
  double length;  // seconds before the release
  double gain;
  double bend = 0.0;  // semitones glided over the note's length
};

double KeyHz(double key) { return 440.0 * std::pow(2.0, (key - 69.0) / 12.0); }

double RaisedCosine(double x) { return x <= 0.0 ? 0.0 : x >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(kPi * x); }

void Play(Buffer& out, const Timbre& timbre, const Note& note) {
  const std::size_t first = SampleAt(note.at);
  const std::size_t count = SampleAt(note.length + timbre.release);
  const std::size_t partials = timbre.partials.size();
  std::vector<double> phases(partials, 0.0), levels(partials), fades(partials), onsets(partials);
  for (std::size_t p = 0; p < partials; ++p) {
    const Partial& partial = timbre.partials[p];
    levels[p] = partial.gain;
    fades[p] = std::exp(-1.0 / (partial.decay * kRate));
    onsets[p] = timbre.attack + timbre.spread * (partial.ratio - 1.0);
  }
  const double hz = KeyHz(note.key);
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kRate;
    const double glide = note.bend * RaisedCosine(t / note.length);
    const double wobble = timbre.vibrato * std::sin(2.0 * kPi * 5.2 * t) * RaisedCosine(t / 0.25);
    const double step = 2.0 * kPi * hz * std::exp2((glide + wobble) / 12.0) / kRate;
    const double release = 1.0 - RaisedCosine((t - note.length) / timbre.release);
    double sum = 0.0;
    for (std::size_t p = 0; p < partials; ++p) {
      const double ratio = timbre.partials[p].ratio;
      phases[p] += step * ratio;
      if (phases[p] > kPi) phases[p] -= 2.0 * kPi;  // small arguments keep sin() on its fast path
      // A faded partial stops before its level sinks into slow denormals.
      levels[p] = levels[p] < 1e-6 ? 0.0 : levels[p] * fades[p];
      if (levels[p] == 0.0 || step * ratio > 0.9 * kPi) continue;  // above 0.45 of the rate it would alias
      sum += levels[p] * RaisedCosine(t / onsets[p]) * std::sin(phases[p]);
    }
    AddAt(out, first + n, note.gain * release * sum);
  }
}

void PlayAll(Buffer& out, const Timbre& timbre, const std::vector<Note>& notes) {
  for (const Note& note : notes) Play(out, timbre, note);
}

// ---- Noises ----------------------------------------------------------------

// A burst of band-passed noise: sharp onset, exponential fade.
struct Burst {
  double at;
  double freq;
  double q;
  double decay;  // time constant in seconds
  double gain;
};

void AddBurst(Buffer& out, Noise& noise, const Burst& burst) {
  Biquad filter = Biquad::BandPass(burst.freq, burst.q);
  const std::size_t first = SampleAt(burst.at);
  const std::size_t count = SampleAt(burst.decay * 7.0);
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kRate;
    const double level = RaisedCosine(t / 0.0006) * std::exp(-t / burst.decay);
    AddAt(out, first + n, burst.gain * level * filter.Run(noise.Next()));
  }
}

// Noise shaped by a rising then falling envelope: the air of a moving card.
void AddSwish(Buffer& out, Noise& noise, double at, double length, double freq, double gain) {
  Biquad low = Biquad::LowPass(freq * 1.6, 0.7);
  Biquad high = Biquad::HighPass(freq * 0.6, 0.7);
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(length);
  for (std::size_t n = 0; n < count; ++n) {
    const double x = static_cast<double>(n) / static_cast<double>(count);
    const double level = std::sin(kPi * x) * std::sin(kPi * x);
    AddAt(out, first + n, gain * level * low.Run(high.Run(noise.Next())));
  }
}

// A low body knock whose pitch drops as it fades, like a card or deck landing.
void AddThump(Buffer& out, double at, double fromHz, double toHz, double decay, double gain) {
  const std::size_t first = SampleAt(at);
  const std::size_t count = SampleAt(decay * 7.0);
  double phase = 0.0;
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kRate;
    phase += 2.0 * kPi * (toHz + (fromHz - toHz) * std::exp(-t / 0.03)) / kRate;
    AddAt(out, first + n, gain * RaisedCosine(t / 0.002) * std::exp(-t / decay) * std::sin(phase));
  }
}

// ---- Room and mastering ----------------------------------------------------

// A small, dark room: four damped combs into two all-passes.
void AddRoom(Buffer& out, double wet) {
  struct Delay {
    std::vector<double> line;
    std::size_t pos = 0;
    double low = 0.0;  // the combs' damping state
  };
  std::vector<Delay> combs;
  for (const std::size_t length : {558u, 594u, 638u, 678u}) combs.push_back({Buffer(length, 0.0)});
  std::vector<Delay> passes;
  for (const std::size_t length : {278u, 220u}) passes.push_back({Buffer(length, 0.0)});
  for (double& sample : out) {
    double sum = 0.0;
    for (Delay& comb : combs) {
      const double delayed = comb.line[comb.pos];
      comb.low = delayed * 0.65 + comb.low * 0.35;
      comb.line[comb.pos] = sample + comb.low * 0.72;
      comb.pos = (comb.pos + 1) % comb.line.size();
      sum += delayed;
    }
    for (Delay& pass : passes) {
      const double delayed = pass.line[pass.pos];
      pass.line[pass.pos] = sum + delayed * 0.5;
      pass.pos = (pass.pos + 1) % pass.line.size();
      sum = delayed - sum * 0.5;
    }
    sample += wet * sum / 4.0;
  }
}

// To the common peak level, with short fades so that neither end clicks.
std::vector<std::int16_t> Master(Buffer buffer) {
  double peak = 1e-9;
  for (const double s : buffer) peak = std::max(peak, std::abs(s));
  const std::size_t fadeIn = SampleAt(0.002), fadeOut = std::min(buffer.size(), SampleAt(0.025));
  std::vector<std::int16_t> samples(buffer.size());
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    double level = kPeak / peak;
    if (i < fadeIn) level *= RaisedCosine(static_cast<double>(i) / static_cast<double>(fadeIn));
    const std::size_t fromEnd = buffer.size() - 1 - i;
    if (fromEnd < fadeOut) level *= RaisedCosine(static_cast<double>(fromEnd) / static_cast<double>(fadeOut));
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(buffer[i] * level, -1.0, 1.0) * 32767.0));
  }
  return samples;
}

// ---- The sounds --------------------------------------------------------------

// One card flicked onto the table: a brief slide, the snap, the body landing.
Buffer CardSnap() {
  Buffer out = Silence(0.12);
  Noise noise(0x5EED0001u);
  AddSwish(out, noise, 0.0, 0.035, 2200.0, 0.35);
  AddBurst(out, noise, {0.024, 3200.0, 1.1, 0.005, 1.0});
  AddBurst(out, noise, {0.025, 1400.0, 0.9, 0.009, 0.5});
  AddThump(out, 0.025, 320.0, 190.0, 0.018, 0.35);
  return out;
}

// A riffle: cards fall from two halves in quick, uneven succession, then the
// deck is squared with a soft landing.
Buffer Shuffle() {
  Buffer out = Silence(0.6);
  Noise noise(0x5EED0002u);
  AddSwish(out, noise, 0.02, 0.46, 2600.0, 0.18);
  double at = 0.04;
  while (at < 0.44) {
    const double x = (at - 0.04) / 0.4;
    const double swell = 0.45 + 0.55 * std::sin(kPi * std::min(1.0, x * 1.2));
    AddBurst(out, noise, {at, noise.Between(2400.0, 4200.0), 1.4, noise.Between(0.0022, 0.0038),
                          swell * noise.Between(0.55, 1.0)});
    at += noise.Between(0.0065, 0.0125);
  }
  AddSwish(out, noise, 0.44, 0.12, 1300.0, 0.25);
  AddBurst(out, noise, {0.5, 1800.0, 0.9, 0.008, 0.55});
  AddThump(out, 0.5, 260.0, 150.0, 0.022, 0.35);
  return out;
}

// The empty deck: one soft, low knock on the table.
Buffer DeckEmpty() {
  Buffer out = Silence(0.3);
  Noise noise(0x5EED0003u);
  AddThump(out, 0.0, 150.0, 78.0, 0.07, 1.0);
  AddThump(out, 0.0, 460.0, 400.0, 0.016, 0.22);
  AddBurst(out, noise, {0.0, 700.0, 0.8, 0.008, 0.5});
  return out;
}

Buffer NoMove() {
  Buffer out = Silence(0.6);
  PlayAll(out, kMallet, {{0.0, 74, 0.14, 0.8}, {0.19, 77, 0.28, 0.9, 0.6}});
  AddRoom(out, 0.15);
  return out;
}

Buffer DealWon() {
  Buffer out = Silence(0.8);
  PlayAll(out, kBell, {{0.0, 72, 0.1, 0.55}, {0.08, 76, 0.1, 0.55}, {0.16, 79, 0.1, 0.6}, {0.24, 84, 0.4, 0.75},
                       {0.3, 88, 0.3, 0.18}});
  AddRoom(out, 0.3);
  return out;
}

// An open fifth: neither major nor minor.
Buffer DealDrawn() {
  Buffer out = Silence(0.6);
  PlayAll(out, kMallet, {{0.0, 69, 0.16, 0.8}, {0.22, 76, 0.26, 0.75}, {0.22, 69, 0.26, 0.35}});
  AddRoom(out, 0.25);
  return out;
}

Buffer DealLost() {
  Buffer out = Silence(0.7);
  PlayAll(out, kSoft, {{0.0, 69, 0.15, 0.7}, {0.19, 65, 0.15, 0.7}, {0.38, 62, 0.18, 0.75, -0.4}});
  AddRoom(out, 0.2);
  return out;
}

Buffer Error() {
  Buffer out = Silence(0.4);
  PlayAll(out, kBuzz, {{0.0, 57, 0.12, 0.8}, {0.16, 53, 0.16, 0.85}});
  return out;
}

// A light chime with a breath of air under it.
Buffer WindowOpens() {
  Buffer out = Silence(0.4);
  Noise noise(0x5EED0004u);
  AddSwish(out, noise, 0.0, 0.16, 6000.0, 0.06);
  PlayAll(out, kBell, {{0.0, 88, 0.05, 0.6}, {0.06, 95, 0.05, 0.4}});
  AddRoom(out, 0.35);
  return out;
}

Buffer Ping() {
  Buffer out = Silence(0.3);
  PlayAll(out, kBell, {{0.0, 93, 0.04, 0.8}, {0.0, 81, 0.04, 0.12}});
  AddRoom(out, 0.25);
  return out;
}

Buffer GameWon() {
  Buffer out = Silence(1.2);
  PlayAll(out, kBell, {{0.0, 72, 0.1, 0.5}, {0.1, 76, 0.1, 0.5}, {0.2, 79, 0.1, 0.55}, {0.3, 84, 0.1, 0.6},
                       {0.4, 88, 0.35, 0.55}});
  PlayAll(out, kSoft, {{0.4, 60, 0.55, 0.35}, {0.4, 64, 0.55, 0.3}, {0.4, 67, 0.55, 0.3}});
  AddRoom(out, 0.3);
  return out;
}

Buffer GameLost() {
  Buffer out = Silence(1.2);
  PlayAll(out, kSoft, {{0.0, 69, 0.16, 0.6}, {0.2, 67, 0.16, 0.6}, {0.4, 65, 0.16, 0.6},
                       {0.6, 62, 0.4, 0.65, -0.3}, {0.6, 57, 0.4, 0.3}, {0.6, 53, 0.4, 0.3}});
  AddRoom(out, 0.25);
  return out;
}

// "Ta-ta-ta-taaa" and a held major chord with a glint on top.
Buffer FinalBest() {
  Buffer out = Silence(1.5);
  PlayAll(out, kBrass, {{0.0, 67, 0.05, 0.65}, {0.11, 67, 0.05, 0.65}, {0.22, 67, 0.05, 0.65},
                        {0.33, 72, 0.3, 0.7}, {0.75, 72, 0.55, 0.45}, {0.75, 76, 0.55, 0.4},
                        {0.75, 79, 0.55, 0.45}, {0.75, 60, 0.55, 0.3}});
  PlayAll(out, kBell, {{0.75, 84, 0.2, 0.3}, {0.85, 91, 0.2, 0.12}});
  AddRoom(out, 0.25);
  return out;
}

Buffer FinalGood() {
  Buffer out = Silence(1.0);
  PlayAll(out, kBrass, {{0.0, 72, 0.1, 0.55}, {0.14, 76, 0.1, 0.55}, {0.28, 79, 0.5, 0.6},
                        {0.28, 72, 0.5, 0.3}, {0.28, 76, 0.5, 0.3}});
  AddRoom(out, 0.25);
  return out;
}

// Three sinking steps of a muted horn: kind, not mocking.
Buffer FinalBad() {
  Buffer out = Silence(1.0);
  PlayAll(out, kMuted, {{0.0, 67, 0.17, 0.6}, {0.22, 66, 0.17, 0.6}, {0.44, 65, 0.4, 0.65, -0.3}});
  AddRoom(out, 0.2);
  return out;
}

// A wood-block tick, light enough to hear every second.
Buffer ClockTick() {
  Buffer out = Silence(0.05);
  Noise noise(0x5EED0005u);
  AddThump(out, 0.0, 1900.0, 1800.0, 0.006, 0.8);
  AddThump(out, 0.0, 2950.0, 2900.0, 0.004, 0.35);
  AddBurst(out, noise, {0.0, 2600.0, 2.0, 0.002, 0.3});
  return out;
}

Buffer ClockWarning() {
  Buffer out = Silence(0.12);
  PlayAll(out, kBeep, {{0.0, 91, 0.07, 0.8}});
  return out;
}

struct Sound {
  const char* name;
  Buffer (*make)();
};

const Sound kSounds[] = {
    {"WTasoKo", Shuffle},    {"WHodsDo", CardSnap},   {"WKoloNo", DeckEmpty},   {"WPlMore", NoMove},
    {"WKoGutX", DealWon},    {"WNichya", DealDrawn},  {"WKoBadX", DealLost},    {"WWrongs", Error},
    {"WOpenFo", WindowOpens}, {"WToMenK", Ping},      {"WKoGood", GameWon},     {"WKoBads", GameLost},
    {"WFiBest", FinalBest},  {"WFiGood", FinalGood},  {"WFiBads", FinalBad},    {"STimerA", ClockTick},
    {"STimerB", ClockWarning},
};

}  // namespace

void WriteSounds(const ArtOutput& out) {
  for (const Sound& sound : kSounds) out.Wav(kBuiltin, sound.name, MakeWav(Master(sound.make()), kRate));
}

}  // namespace art
