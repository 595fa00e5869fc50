/*
 * Keeps the radio's settings and its station list file, and drives one AudioStream from them.
 * SetUp parses the saved settings before UseList runs, and UseList may switch the radio off when
 * there is no list. Switch, Choose and StepVolume change the settings first and then hand them to
 * the stream, so SettingsText reports what the stream was last given.
 */
#include "radio/internet_radio.h"

#include <QFile>

#include <algorithm>

namespace mt {

void InternetRadio::SetUp(std::optional<QString> listFile, const std::string& settingsText) {
  settings_ = ParseRadioSettings(settingsText);
  UseList(std::move(listFile));
}

void InternetRadio::UseList(std::optional<QString> listFile) {
  listFile_ = std::move(listFile);
  if (!listFile_) Switch(false);
}

void InternetRadio::Start() {
  if (stream_.Open(QString::fromStdString(settings_.stationUrl), settings_.volume)) stream_.Play();
}

void InternetRadio::Switch(bool on) {
  // A radio with no list file cannot be on: Switch(true) then stores false and stops the stream.
  settings_.on = on && Available();
  if (settings_.on)
    Start();
  else
    stream_.Stop();
}

void InternetRadio::StepVolume(bool up) {
  settings_.volume = RadioVolumeStep(settings_.volume, up);
  stream_.SetVolume(settings_.volume);
}

void InternetRadio::SetCountry(int entry) {
  settings_.country = std::clamp(entry, 0, static_cast<int>(kRadioCountries.size()) - 1);
}

std::vector<Station> InternetRadio::Stations(int filter) const {
  if (!listFile_) return {};
  QFile file(*listFile_);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.read(kStationListLimit);
  return FilterStations(ParseStationList(std::string_view(text.constData(), static_cast<size_t>(text.size()))), filter);
}

void InternetRadio::Choose(const Station& station) {
  settings_.stationName = station.name;
  settings_.stationCountry = station.countryText;
  settings_.stationUrl = station.url;
  // A station without a logo gets the general one, the same name the window falls back to.
  settings_.stationLogo = station.logo.empty() ? "RRADIO_LOGO_RADIOUN" : station.logo;
  stream_.Stop();
  if (settings_.on) Start();
}

}  // namespace mt
