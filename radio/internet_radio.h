#pragma once
// The internet radio: its settings, its station list file and the stream of
// the current station. The radio window and the menu's shelf work on it.

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "radio/audio_stream.h"
#include "radio/stations.h"

namespace mt {

class InternetRadio {
 public:
  // `listFile` is the station list in use, nothing when there is none (the
  // radio is then unavailable); `settingsText` the content of "ZorRadio.ini",
  // empty when it could not be read.
  void SetUp(std::optional<QString> listFile, const std::string& settingsText);
  // Another station list (one fetched meanwhile, or none): the settings stay,
  // and a radio without a list goes off.
  void UseList(std::optional<QString> listFile);
  bool Available() const { return listFile_.has_value(); }
  const RadioSettings& Settings() const { return settings_; }
  // The settings with the radio's volume as set; what "ZorRadio.ini" keeps.
  std::string SettingsText() const { return FormatRadioSettings(settings_); }

  bool On() const { return settings_.on; }
  void Switch(bool on);
  void Toggle() { Switch(!settings_.on); }
  // ±10 within 0 … 100, applied to the playing stream at once.
  void StepVolume(bool up);
  void SetCountry(int entry);

  // The stations of a country filter (0 all), read from the list file again
  // so that a list fetched meanwhile counts; empty when it cannot be read.
  std::vector<Station> Stations(int filter) const;
  // Makes `station` the current one; a playing radio switches to it.
  void Choose(const Station& station);

  AudioStream& Stream() { return stream_; }
  const AudioStream& Stream() const { return stream_; }

 private:
  void Start();
  std::optional<QString> listFile_;
  RadioSettings settings_ = DefaultRadioSettings();
  AudioStream stream_;
};

}  // namespace mt
