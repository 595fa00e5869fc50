#pragma once
// Whether the bytes of a resource library are whole enough to hand to Qt's
// resource registration, which follows every offset inside them without
// looking: the header, every node of the tree, every name and every data
// entry must lie inside the file, the tree must be a tree, and every entry
// must be stored in a form the loader can unpack within bounds.

#include <cstdint>
#include <string_view>

namespace mt {

// The largest library the program reads into memory or downloads; the
// biggest one made today is about 30 MB.
inline constexpr std::int64_t kMaxLibraryBytes = std::int64_t{256} << 20;

enum class LibraryFault {
  None,
  TooShort,           // no room for the header
  TooLarge,           // past kMaxLibraryBytes
  NotALibrary,        // the magic is missing
  UnknownVersion,
  SectionOutside,     // the tree, data or names offset outside the file
  UnreadablePacking,  // unknown flag bits, or a compression the loader does not read
  RootNotAFolder,
  NodeOutside,        // a node, or a folder's range of children, past the end
  NameOutside,
  DataOutside,
  BadPackedData,      // a compressed entry too short, or unpacking to too much
  BadTimestamp,
  Cycle,              // a node reached twice
};

LibraryFault CheckLibraryBytes(std::string_view file);

// A few words for the log.
std::string_view LibraryFaultText(LibraryFault fault);

}  // namespace mt
