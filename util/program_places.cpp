#include "util/program_places.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "util/durable_file.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

// The delivered player lists are a few hundred bytes; the cap only keeps a
// damaged installation from being read whole.
constexpr std::size_t kLargestDeliveredFile = 1 << 20;

std::string Folder(const fs::path& path) {
  std::string text = path.lexically_normal().string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::string ParentOf(const std::string& folder) { return Folder(fs::path(Folder(folder)).parent_path().parent_path()); }

// The base directory rule: a relative value counts as unset, and the
// default is ~/.local/share.
std::string UserDataHome(const std::string& xdgDataHome, const std::string& home) {
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return Folder(xdgDataHome);
  if (!home.empty() && home.front() == '/') return Folder(fs::path(home) / ".local/share");
  return {};
}

}  // namespace

ProgramPlaces PlacesFor(const PlaceFacts& facts) {
  if (facts.deliveredBeside) {
    const std::string beside = Folder(facts.executableFolder);
    return {false, beside, beside, ParentOf(beside)};
  }
  const std::string dataHome = UserDataHome(facts.xdgDataHome, facts.home);
  const std::string player = dataHome.empty() ? std::string() : dataHome + kUserFolderName + "/";
  return {true, player, Folder(facts.dataFolder), player};
}

FolderReport SettlePlayerFolder(const ProgramPlaces& places, const std::vector<std::string_view>& deliveredFiles) {
  if (!places.installed) return {};
  if (places.playerFolder.empty())
    return {FolderFault::NoFolder, {}, "neither XDG_DATA_HOME nor HOME names a folder"};
  std::error_code error;
  fs::create_directories(places.playerFolder, error);
  if (error) return {FolderFault::CannotWrite, places.playerFolder, error.message()};
  for (const std::string_view name : deliveredFiles) {
    const std::string target = places.playerFolder + std::string(name);
    const fs::file_type type = fs::symlink_status(target, error).type();
    if (type == fs::file_type::none) return {FolderFault::CannotWrite, target, error.message()};
    // Whatever the player has under that name is his; the start-up checks
    // judge it.
    if (type != fs::file_type::not_found) continue;
    const std::string source = places.deliveredFolder + std::string(name);
    const std::optional<std::string> bytes = ReadWholeFile(source, kLargestDeliveredFile);
    if (!bytes) return {FolderFault::DeliveredMissing, source, {}};
    std::string why;
    if (!ReplaceFile(target, *bytes, &why)) return {FolderFault::CannotWrite, target, why};
  }
  return {};
}

}  // namespace mt
