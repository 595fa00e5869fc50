// mervolina-club-tunes MIDI SOUNDFONT OUT.wav TRANSPOSE TEMPO MELODY
// Renders a variation of a General MIDI tune for the club's music: every
// note but the drums moved by TRANSPOSE semitones, the tempo multiplied by
// TEMPO, the melody's channel (the first) played on General MIDI program
// MELODY (-1 keeps the file's). Writes 44.1 kHz 16-bit stereo WAV, the tune
// and two seconds for the last notes to die away.

#include <fluidsynth.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kDrums = 9;

struct Variation {
  fluid_synth_t* synth = nullptr;
  int transpose = 0;
  int melody = -1;
};

int Play(void* data, fluid_midi_event_t* event) {
  const auto& v = *static_cast<const Variation*>(data);
  const int type = fluid_midi_event_get_type(event);
  const int channel = fluid_midi_event_get_channel(event);
  if ((type == 0x80 || type == 0x90) && channel != kDrums)
    fluid_midi_event_set_key(event, std::clamp(fluid_midi_event_get_key(event) + v.transpose, 0, 127));
  if (type == 0xC0 && channel == 0 && v.melody >= 0) fluid_midi_event_set_program(event, v.melody);
  return fluid_synth_handle_midi_event(v.synth, event);
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool WriteWav(const std::string& file, const std::vector<std::int16_t>& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string header("RIFF");
  PutLittleEndian(header, 36 + dataBytes, 4);
  header += "WAVEfmt ";
  PutLittleEndian(header, 16, 4);
  PutLittleEndian(header, 1, 2);  // PCM
  PutLittleEndian(header, 2, 2);  // stereo
  PutLittleEndian(header, kSampleRate, 4);
  PutLittleEndian(header, kSampleRate * 4, 4);
  PutLittleEndian(header, 4, 2);
  PutLittleEndian(header, 16, 2);
  header += "data";
  PutLittleEndian(header, dataBytes, 4);
  std::ofstream out(file, std::ios::binary);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  for (const std::int16_t s : samples) {
    const auto u = static_cast<std::uint16_t>(s);
    const char bytes[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    out.write(bytes, 2);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: mervolina-club-tunes MIDI SOUNDFONT OUT.wav TRANSPOSE TEMPO MELODY\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string midi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Variation variation;
  double tempo = 0;
  try {
    variation.transpose = std::stoi(argv[4]);
    tempo = std::stod(argv[5]);
    variation.melody = std::stoi(argv[6]);
  } catch (const std::exception&) {
    tempo = 0;
  }
  if (midi.substr(0, 4) != "MThd" || tempo < 0.25 || tempo > 4 || variation.transpose < -24 ||
      variation.transpose > 24 || variation.melody > 127) {
    std::fprintf(stderr, "mervolina-club-tunes: not a MIDI file or a variation out of range\n");
    return 1;
  }

  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  variation.synth = synth;
  std::vector<std::int16_t> samples;
  const bool ready = fluid_synth_sfload(synth, argv[2], 1) != FLUID_FAILED &&
                     fluid_player_add_mem(player, midi.data(), midi.size()) == FLUID_OK &&
                     fluid_player_set_playback_callback(player, Play, &variation) == FLUID_OK &&
                     fluid_player_set_tempo(player, FLUID_PLAYER_TEMPO_INTERNAL, tempo) == FLUID_OK &&
                     fluid_player_play(player) == FLUID_OK;
  constexpr int kBlock = 1024;
  std::vector<std::int16_t> block(2 * kBlock);
  // A tune longer than ten minutes is no tune of ours.
  constexpr std::size_t kLongest = std::size_t{10} * 60 * kSampleRate * 2;
  int tail = 2 * kSampleRate / kBlock;
  // The player reads the file as the first block renders; a file it cannot
  // read ends it at once, and two seconds of silence are no tune.
  bool played = false;
  while (ready && tail > 0 && samples.size() < kLongest) {
    fluid_synth_write_s16(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
    samples.insert(samples.end(), block.begin(), block.end());
    if (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING)
      played = true;
    else
      --tail;
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  if (!ready || !played || samples.size() >= kLongest) {
    std::fprintf(stderr, "mervolina-club-tunes: %s cannot be rendered with %s\n", argv[1], argv[2]);
    return 1;
  }
  if (!WriteWav(argv[3], samples)) {
    std::fprintf(stderr, "mervolina-club-tunes: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
