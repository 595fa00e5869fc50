#include "presentation/resource_file_check.h"

#include <vector>

namespace mt {
namespace {

// Node flags, as the resource compiler writes them.
constexpr std::uint16_t kZlib = 0x01;
constexpr std::uint16_t kFolder = 0x02;

// A zlib entry names its unpacked size, and the loader allocates that much
// at once; no picture or sound comes near this.
constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{64} << 20;
// 31 December 9999 in milliseconds since 1970: rcc writes 0 or a file's
// time, and nothing later is a time.
constexpr std::uint64_t kLatestTimestamp = 253402300799999;

class Bytes {
 public:
  explicit Bytes(std::string_view file) : file_(file) {}
  std::uint64_t size() const { return file_.size(); }
  bool Holds(std::uint64_t at, std::uint64_t count) const { return at <= size() && count <= size() - at; }
  // Big-endian; the caller has made sure the bytes are there.
  std::uint64_t Number(std::uint64_t at, int bytes) const {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(file_[at + i]);
    return value;
  }

 private:
  std::string_view file_;
};

struct Layout {
  std::uint64_t tree, data, names, nodeSize, nodeCount;
  bool timestamps;
};

LibraryFault CheckName(const Bytes& in, const Layout& layout, std::uint64_t nameOffset) {
  const std::uint64_t at = layout.names + nameOffset;
  // Length, hash, then the UTF-16 characters.
  if (!in.Holds(at, 6)) return LibraryFault::NameOutside;
  if (!in.Holds(at + 6, 2 * in.Number(at, 2))) return LibraryFault::NameOutside;
  return LibraryFault::None;
}

LibraryFault CheckData(const Bytes& in, const Layout& layout, std::uint64_t dataOffset, bool zlib) {
  const std::uint64_t at = layout.data + dataOffset;
  if (!in.Holds(at, 4)) return LibraryFault::DataOutside;
  const std::uint64_t length = in.Number(at, 4);
  if (!in.Holds(at + 4, length)) return LibraryFault::DataOutside;
  if (zlib && (length < 4 || in.Number(at + 4, 4) > kMaxUnpackedBytes)) return LibraryFault::BadPackedData;
  return LibraryFault::None;
}

// Checks node `node` and queues its children; every node may be reached once.
LibraryFault CheckNode(const Bytes& in, const Layout& layout, std::uint64_t node, std::vector<bool>& reached,
                       std::vector<std::uint64_t>& pending) {
  const std::uint64_t at = layout.tree + node * layout.nodeSize;
  const std::uint64_t flags = in.Number(at + 4, 2);
  if ((flags & ~std::uint64_t{kZlib | kFolder}) != 0 || flags == (kZlib | kFolder))
    return LibraryFault::UnreadablePacking;
  const bool folder = flags & kFolder;
  // The root's name is never read.
  if (node == 0 && !folder) return LibraryFault::RootNotAFolder;
  if (node != 0) {
    if (const LibraryFault fault = CheckName(in, layout, in.Number(at, 4)); fault != LibraryFault::None) return fault;
  }
  if (layout.timestamps && in.Number(at + 14, 8) > kLatestTimestamp) return LibraryFault::BadTimestamp;
  if (!folder) return CheckData(in, layout, in.Number(at + 10, 4), flags & kZlib);
  // A file's territory and language sit where a folder's counts are; they
  // are only compared with the current locale, so any value is harmless.
  const std::uint64_t count = in.Number(at + 6, 4);
  const std::uint64_t first = in.Number(at + 10, 4);
  if (count == 0) return LibraryFault::None;
  if (count > layout.nodeCount || first > layout.nodeCount - count) return LibraryFault::NodeOutside;
  for (std::uint64_t child = first; child < first + count; ++child) {
    if (reached[child]) return LibraryFault::Cycle;
    reached[child] = true;
    pending.push_back(child);
  }
  return LibraryFault::None;
}

}  // namespace

LibraryFault CheckLibraryBytes(std::string_view file) {
  const Bytes in(file);
  if (in.size() > static_cast<std::uint64_t>(kMaxLibraryBytes)) return LibraryFault::TooLarge;
  if (!in.Holds(0, 8)) return LibraryFault::TooShort;
  if (file.substr(0, 4) != "qres") return LibraryFault::NotALibrary;
  const std::uint64_t version = in.Number(4, 4);
  if (version < 1 || version > 3) return LibraryFault::UnknownVersion;
  // Version 3 adds the flags of the compressions used in the file.
  const std::uint64_t headerSize = version >= 3 ? 24 : 20;
  if (!in.Holds(0, headerSize)) return LibraryFault::TooShort;
  Layout layout{in.Number(8, 4), in.Number(12, 4), in.Number(16, 4), version >= 2 ? 22u : 14u, 0, version >= 2};
  for (const std::uint64_t section : {layout.tree, layout.data, layout.names})
    if (section < headerSize || section >= in.size()) return LibraryFault::SectionOutside;
  if (version >= 3 && (in.Number(20, 4) & ~std::uint64_t{kZlib}) != 0) return LibraryFault::UnreadablePacking;

  layout.nodeCount = (in.size() - layout.tree) / layout.nodeSize;
  if (layout.nodeCount == 0) return LibraryFault::NodeOutside;
  std::vector<bool> reached(layout.nodeCount);
  std::vector<std::uint64_t> pending{0};
  reached[0] = true;
  while (!pending.empty()) {
    const std::uint64_t node = pending.back();
    pending.pop_back();
    if (const LibraryFault fault = CheckNode(in, layout, node, reached, pending); fault != LibraryFault::None)
      return fault;
  }
  return LibraryFault::None;
}

std::string_view LibraryFaultText(LibraryFault fault) {
  switch (fault) {
    case LibraryFault::None: return "whole";
    case LibraryFault::TooShort: return "too short for a header";
    case LibraryFault::TooLarge: return "too large";
    case LibraryFault::NotALibrary: return "not a resource library";
    case LibraryFault::UnknownVersion: return "unknown format version";
    case LibraryFault::SectionOutside: return "a section offset outside the file";
    case LibraryFault::UnreadablePacking: return "unknown flags or compression";
    case LibraryFault::RootNotAFolder: return "the root is not a folder";
    case LibraryFault::NodeOutside: return "a tree node past the end";
    case LibraryFault::NameOutside: return "a name past the end";
    case LibraryFault::DataOutside: return "an entry's data past the end";
    case LibraryFault::BadPackedData: return "a compressed entry that cannot be unpacked";
    case LibraryFault::BadTimestamp: return "an impossible modification time";
    case LibraryFault::Cycle: return "a node reached twice";
  }
  return "unknown fault";
}

}  // namespace mt
