#include "radio/tune_renderer.h"

#include <fluidsynth.h>

#include <filesystem>

namespace mt {

std::string TuneSoundFont() {
  for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"})
    if (std::filesystem::is_regular_file(path)) return path;
  return {};
}

struct TuneRenderer::Parts {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  ~Parts() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

namespace {

// The synthesizer reports a bad file on stderr as well as in its result;
// the result is what counts, and a player's terminal stays quiet.
void Quiet() {
  static const bool once = [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)once;
}

}  // namespace

std::unique_ptr<TuneRenderer> TuneRenderer::Create(std::string_view midi, const std::string& soundFont,
                                                   int sampleRate) {
  Quiet();
  // Nothing but a Standard MIDI File is handed to the player.
  if (midi.size() < 14 || midi.substr(0, 4) != "MThd" || soundFont.empty()) return nullptr;
  auto parts = std::make_unique<Parts>();
  parts->settings = new_fluid_settings();
  if (!parts->settings) return nullptr;
  fluid_settings_setnum(parts->settings, "synth.sample-rate", sampleRate);
  // The player advances with the samples rendered, not with the clock, so
  // rendering ahead or in a test plays the tune at its own pace.
  fluid_settings_setstr(parts->settings, "player.timing-source", "sample");
  fluid_settings_setint(parts->settings, "synth.lock-memory", 0);
  // One thread renders; the chorus is not worth its cost for this tune.
  fluid_settings_setint(parts->settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(parts->settings, "synth.chorus.active", 0);
  parts->synth = new_fluid_synth(parts->settings);
  if (!parts->synth || fluid_synth_sfload(parts->synth, soundFont.c_str(), 1) == FLUID_FAILED) return nullptr;
  parts->player = new_fluid_player(parts->synth);
  if (!parts->player || fluid_player_add_mem(parts->player, midi.data(), midi.size()) != FLUID_OK) return nullptr;
  // The file is read when the first block is rendered. Told to loop, the
  // player would retry a file it cannot read for ever, so it loops only
  // once the file has been read.
  fluid_player_set_loop(parts->player, 0);
  if (fluid_player_play(parts->player) != FLUID_OK) return nullptr;
  std::int16_t first[2 * kChannels * 64];
  fluid_synth_write_s16(parts->synth, 128, first, 0, kChannels, first, 1, kChannels);
  if (fluid_player_get_status(parts->player) != FLUID_PLAYER_PLAYING) return nullptr;
  fluid_player_set_loop(parts->player, -1);
  return std::unique_ptr<TuneRenderer>(new TuneRenderer(std::move(parts)));
}

TuneRenderer::TuneRenderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
TuneRenderer::~TuneRenderer() = default;

void TuneRenderer::Render(std::int16_t* samples, int frames) {
  fluid_synth_write_s16(parts_->synth, frames, samples, 0, kChannels, samples, 1, kChannels);
}

}  // namespace mt
