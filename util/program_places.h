#pragma once
// Where the program keeps what it reads and writes. Run from a folder that
// holds its delivered player list (the build folder, or a copy of it), it
// keeps everything there, as it always has. Installed, its executable's
// folder belongs to the system and is never written: the player's files live
// in the user's data folder, and the delivered player lists and resource
// libraries come from the installed data folder.

#include <string>
#include <string_view>
#include <vector>

namespace mt {

// The folder of the player's files under the user's data folder.
inline constexpr char kUserFolderName[] = "mervolina-terna";

// What the choice depends on; folders end in '/'.
struct PlaceFacts {
  std::string executableFolder;
  // Where an installed program's data lies, found from the executable.
  std::string dataFolder;
  // Whether the delivered local player list lies beside the executable.
  bool deliveredBeside = false;
  // The environment's values, empty when unset.
  std::string xdgDataHome;
  std::string home;
};

// Folders end in '/'.
struct ProgramPlaces {
  bool installed = false;
  // The options, the player lists and "History/"; empty when the
  // environment names no folder for them.
  std::string playerFolder;
  // The libraries the program came with (and, installed, the player lists
  // copied on the first run).
  std::string deliveredFolder;
  // Where a library is looked for next, and where downloads land.
  std::string downloadFolder;
};

ProgramPlaces PlacesFor(const PlaceFacts& facts);

enum class FolderFault { None, NoFolder, DeliveredMissing, CannotWrite };

struct FolderReport {
  FolderFault fault = FolderFault::None;
  std::string path;    // the folder or file at fault
  std::string reason;  // the system's words, when it gave any
};

// Makes an installed program's player folder ready: creates it and copies
// each of `deliveredFiles` into it from the delivered folder, unless the
// player already has a file of that name, which is never replaced. Nothing
// to do beside the executable.
FolderReport SettlePlayerFolder(const ProgramPlaces& places, const std::vector<std::string_view>& deliveredFiles);

}  // namespace mt
