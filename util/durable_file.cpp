/*
 * Reads whole files and replaces files with POSIX calls so that a failed rewrite never damages the
 * old file. ReplaceFile writes to a mkostemp temporary beside the target, syncs it, renames it
 * over the target, and then syncs the folder so the rename itself lasts. Every failure path
 * removes the temporary and reports through Fail, which adds the text for errno.
 */
#include "util/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mt {
namespace {

// Examples: "a/b" gives "a", "/x" gives "/", and "x" gives ".", the current folder.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Fail reads errno when it is called, so nothing that may change errno can run between the failing
// call and Fail.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// write may take only part of the bytes, or be interrupted before writing any, so it is called
// again until the rest is empty.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  // Anything but a regular file, such as a folder or a pipe, gives nullopt.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    std::string read;
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) break;
      // Only reaching end of file produces a value; a read error or going over maxBytes leaves
      // bytes empty.
      if (got == 0) {
        bytes = std::move(read);
        break;
      }
      // The size is checked before appending, so memory never grows past maxBytes.
      if (read.size() + static_cast<std::size_t>(got) > maxBytes) break;
      read.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error) {
  std::string temporary = path + ".XXXXXX";
  // mkostemp replaces the XXXXXX. Putting the temporary in the target's folder keeps the rename
  // below on one file system.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(error, "cannot create a file beside " + path);
  // A new file keeps the old one's permissions, or the usual ones.
  struct stat old {};
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close can overwrite errno, so the error from writing or syncing is saved first.
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    // If the write succeeded, the fault is close's own errno; otherwise the saved one is reported.
    errno = written ? errno : writeErrno;
    const bool failed = Fail(error, "cannot write " + path);
    ::unlink(temporary.c_str());
    return failed;
  }
  // rename replaces the target in a single step, so readers see either the old file or the new
  // one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const bool failed = Fail(error, "cannot replace " + path);
    ::unlink(temporary.c_str());
    return failed;
  }
  // The rename itself reaches the disk with the folder.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened or synced is not a failure, because the new file is already in
  // place.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace mt
