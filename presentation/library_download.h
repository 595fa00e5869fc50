#pragma once
// Fetching a missing resource library from the club's server, and which
// download buttons the options window offers.

#include <QString>
#include <string_view>
#include <vector>

namespace mt {

struct DownloadableFile {
  int number;  // the download number, 1-9
  std::string_view file;
  bool library;  // a resource library, checked whole before it replaces anything
};
const std::vector<DownloadableFile>& DownloadableFiles();

// In the delivered folder or the download folder.
bool LibraryPresent(std::string_view file);

// Fetches download `number` from `serverAddress` + "downloads/progr/cards/"
// into the download folder (LibraryFolders), with a progress window (its
// Cancel ends the download) and the wait cursor; plays "WToMenK" on success,
// "WWrongs" on failure (when sound is on). The file replaces an earlier one
// only when it arrived whole, is a whole resource library (the radio station
// list aside) and matches the SHA-256 the server publishes beside it as
// "<file>.sha256" (64 hex digits; none published when that answers 404). A
// failed or cancelled download leaves nothing behind and the earlier file
// untouched.
bool DownloadLibrary(int number, const QString& serverAddress, bool soundOn);

struct DownloadButton {
  int number;
  bool enabled;  // only while its file is missing
  int light;     // 50 on a disabled button, 0 otherwise
};
std::vector<DownloadButton> LibraryButtonStates();
// The click effects need the skin library.
bool ClickEffectsAvailable();

}  // namespace mt
