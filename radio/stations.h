#pragma once
// The radio's plain logic: the station lists, the radio settings file, the
// volume steps, the music player's playlist. Nothing here touches a file,
// the network or the sound device.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

struct RadioCountry {
  const char* code;
  const char* text;
  const char* iso;  // ISO 3166-1 alpha-2, which finds its flag
};
// The radio window's country list; entry k has filter k + 1, filter 0 takes all.
extern const std::array<RadioCountry, 28> kRadioCountries;

struct Station {
  std::string country;  // a code of kRadioCountries
  std::string id;       // seven characters, unique in a list
  std::string name, countryText, url, logo;
};

// One station a line, fields separated by "#", lines starting with "#" are
// comments. Lines that are not a whole station (an unknown country, an
// identifier that is not seven characters, an address that is not http or
// https, control characters) are left out.
std::vector<Station> ParseStationList(std::string_view text);
// A station list is a few kilobytes; more is not a station list.
inline constexpr long long kStationListLimit = 1 << 20;
std::vector<Station> FilterStations(const std::vector<Station>& all, int filter);

// Which station list the radio uses: the one fetched from the club server
// when that is asked for and the fetch worked, else the delivered one, the
// first of `delivered` that exists. Nothing when neither is there.
std::optional<std::string> StationListFile(bool fromServer, bool fetched, const std::string& fetchedFile,
                                           const std::vector<std::string>& delivered,
                                           const std::function<bool(const std::string&)>& exists);

struct RadioSettings {
  std::string stationName, stationUrl, stationCountry, stationLogo;
  bool on = false;
  int volume = 30;   // per cent, a multiple of 10
  int country = 0;   // entry of the country list
};
RadioSettings DefaultRadioSettings();

// "ZorRadio.ini": seven lines. Whatever is missing or out of range keeps
// the default; a volume between the steps is rounded to the nearest.
RadioSettings ParseRadioSettings(std::string_view text);
// The lines to save; a station with an empty text saves the defaults.
std::string FormatRadioSettings(const RadioSettings& settings);

// The index of the station named `name` in `list`, else 0 (the window then
// switches to that first station).
int StationIndex(const std::vector<Station>& list, const std::string& name, bool* found);

int RadioVolumeStep(int volume, bool up);        // ±10 within 0 … 100
std::string RadioVolumePicture(int volume);      // "RRADIO_VOLUME00" … "RRADIO_VOLUME10"
int MusicVolumeStep(int volume, bool up);        // ±5 within 0 … 100
int MusicVolumeAfterClick(int volume, int x);    // the player's volume button: down left, up right

// At the end of the start screen: with the radio on, the background music
// goes off (and is saved so).
bool MusicOnAfterStart(bool radioOn, bool musicOn);

struct Track {
  std::string url, label, title;
};
struct Playlist {
  std::vector<Track> tracks;
  bool ready = false;  // the player shows only with more than four tracks
};
// "_playlist.html": one "label~file.mp3" a line. The track's address is
// `musicBase` (ending in "/") with the line percent-encoded.
Playlist ParsePlaylist(std::string_view text, const std::string& musicBase);

}  // namespace mt
