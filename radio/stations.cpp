#include "radio/stations.h"

#include <algorithm>
#include <charconv>

#include "util/path_segment.h"

namespace mt {

const std::array<RadioCountry, 28> kRadioCountries = {{
    {"RUS", "Russian Federation", "RU"}, {"UA0", "Ukraine", "UA"},      {"BEL", "Belarus", "BY"},
    {"MOL", "Moldova", "MD"},            {"EST", "Estonia", "EE"},      {"LAT", "Latvia", "LV"},
    {"LIT", "Lithuania", "LT"},          {"ARM", "Armenia", "AM"},      {"GEO", "Georgia", "GE"},
    {"AZE", "Azerbaijan", "AZ"},         {"KZ0", "Kazakhstan", "KZ"},   {"UZ0", "Uzbekistan", "UZ"},
    {"USA", "USA", "US"},                {"CAN", "Canada", "CA"},       {"UK0", "United Kingdom", "GB"},
    {"AUS", "Australia", "AU"},          {"DE0", "Deutschland", "DE"},  {"FRA", "France", "FR"},
    {"ITA", "Italy", "IT"},              {"NED", "Netherlands", "NL"},  {"SWE", "Sweden", "SE"},
    {"CZ0", "Czech Republic", "CZ"},     {"ESP", "Spain", "ES"},        {"BRA", "Brazil", "BR"},
    {"IND", "India", "IN"},              {"CHI", "China", "CN"},        {"JAP", "Japan", "JP"},
    {"SK0", "South Korea", "KR"},
}};

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool KnownCountry(std::string_view code) {
  return std::any_of(kRadioCountries.begin(), kRadioCountries.end(),
                     [&](const RadioCountry& c) { return code == c.code; });
}

bool WebAddress(std::string_view url) {
  const bool http = url.starts_with("http://"), https = url.starts_with("https://");
  return (http && url.size() > 7) || (https && url.size() > 8);
}

}  // namespace

std::vector<Station> ParseStationList(std::string_view text) {
  std::vector<Station> stations;
  for (std::string_view line : Lines(text)) {
    if (line.empty() || line.front() == '#' || HasControl(line)) continue;
    const auto fields = Split(line, '#');
    if (fields.size() < 6 || !KnownCountry(fields[0]) || fields[1].size() != 7 || fields[2].empty() ||
        !WebAddress(fields[4]))
      continue;
    const auto sameId = [&](const Station& s) { return s.id == fields[1]; };
    if (std::any_of(stations.begin(), stations.end(), sameId)) continue;
    stations.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                        std::string(fields[3]), std::string(fields[4]), std::string(fields[5])});
  }
  return stations;
}

std::vector<Station> FilterStations(const std::vector<Station>& all, int filter) {
  if (filter == 0) return all;
  std::vector<Station> chosen;
  if (filter < 1 || filter > static_cast<int>(kRadioCountries.size())) return chosen;
  const std::string_view code = kRadioCountries[static_cast<std::size_t>(filter - 1)].code;
  std::copy_if(all.begin(), all.end(), std::back_inserter(chosen), [&](const Station& s) { return s.country == code; });
  return chosen;
}

std::optional<std::string> StationListFile(bool fromServer, bool fetched, const std::string& fetchedFile,
                                           const std::vector<std::string>& delivered,
                                           const std::function<bool(const std::string&)>& exists) {
  if (fromServer && fetched && exists(fetchedFile)) return fetchedFile;
  for (const std::string& file : delivered)
    if (exists(file)) return file;
  return std::nullopt;
}

// Radio Rossii, the public broadcaster VGTRK's Moscow station, at the MP3 stream
// address listed in public station lists.
RadioSettings DefaultRadioSettings() {
  RadioSettings settings;
  settings.stationName = "Radio Rossii";
  settings.stationUrl = "http://icecast.vgtrk.cdnvideo.ru/rrzonam_mp3_192kbps";
  settings.stationCountry = "Russian Federation";
  settings.stationLogo = "RRADIO_LOGO_RADIOUN";
  return settings;
}

namespace {

std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

RadioSettings ParseRadioSettings(std::string_view text) {
  RadioSettings settings = DefaultRadioSettings();
  const auto lines = Lines(text);
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string_view(); };
  const bool station = lines.size() >= 4 && !line(0).empty() && !line(1).empty() && !line(2).empty() &&
                       !line(3).empty() && WebAddress(line(1)) &&
                       std::none_of(lines.begin(), lines.begin() + 4, HasControl);
  if (station) {
    settings.stationName = line(0);
    settings.stationUrl = line(1);
    settings.stationCountry = line(2);
    settings.stationLogo = line(3);
  }
  settings.on = line(4) == "1";
  if (const auto volume = Number(line(5)); volume && *volume >= 0 && *volume <= 100)
    settings.volume = (*volume + 5) / 10 * 10;
  if (const auto country = Number(line(6)); country && *country >= 0 && *country < int(kRadioCountries.size()))
    settings.country = *country;
  return settings;
}

std::string FormatRadioSettings(const RadioSettings& given) {
  RadioSettings s = given;
  if (s.stationName.empty() || s.stationUrl.empty() || s.stationCountry.empty() || s.stationLogo.empty())
    s = DefaultRadioSettings();
  std::string text;
  for (const std::string& line : {s.stationName, s.stationUrl, s.stationCountry, s.stationLogo,
                                  std::string(s.on ? "1" : "0"), std::to_string(s.volume), std::to_string(s.country)}) {
    text += line;
    text += '\n';
  }
  return text;
}

int StationIndex(const std::vector<Station>& list, const std::string& name, bool* found) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const Station& s) { return s.name == name; });
  *found = it != list.end();
  return *found ? static_cast<int>(it - list.begin()) : 0;
}

int RadioVolumeStep(int volume, bool up) {
  if (up) return volume < 100 ? std::min(100, volume + 10) : volume;
  return volume > 0 ? std::max(0, volume - 10) : volume;
}

std::string RadioVolumePicture(int volume) {
  const int step = std::clamp((std::clamp(volume, 0, 100) + 9) / 10, 0, 10);
  std::string name = "RRADIO_VOLUME";
  name += static_cast<char>('0' + step / 10);
  name += static_cast<char>('0' + step % 10);
  return name;
}

int MusicVolumeStep(int volume, bool up) { return std::clamp(volume + (up ? 5 : -5), 0, 100); }

int MusicVolumeAfterClick(int volume, int x) {
  if (x >= 35) return MusicVolumeStep(volume, true);
  if (x >= 1 && x <= 25) return MusicVolumeStep(volume, false);
  return volume;
}

bool MusicOnAfterStart(bool radioOn, bool musicOn) { return musicOn && !radioOn; }

namespace {

std::string Blanks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

}  // namespace

Playlist ParsePlaylist(std::string_view text, const std::string& musicBase) {
  Playlist playlist;
  for (std::string_view line : Lines(text)) {
    const std::size_t tilde = line.find('~');
    if (line.empty() || tilde == std::string_view::npos || HasControl(line)) continue;
    std::string_view title = line.substr(tilde + 1);
    if (const std::size_t mp3 = title.find(".mp3"); mp3 != std::string_view::npos) title = title.substr(0, mp3);
    playlist.tracks.push_back({musicBase + PathSegment(line), Blanks(line.substr(0, tilde)), Blanks(title)});
  }
  playlist.ready = playlist.tracks.size() > 4;
  return playlist;
}

}  // namespace mt
