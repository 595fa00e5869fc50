#pragma once
// Resource libraries: the files delivered with the program (or downloaded
// later) that hold pictures and sounds by name. A
// library is opened for one loading operation and released at its end; the
// program's own resources are always there. A library is read into memory
// and checked whole before it is registered, and one that fails the check is
// treated as missing.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace mt {

// Registers the pictures and sounds compiled into the program. Call once,
// before anything is loaded.
void InitProgramResources();

// Where libraries are looked for: the delivered ones first, then the folder
// downloads go into. Run from its own folder the program finds its libraries
// beside it and downloads into the folder above, where sibling programs share
// one copy; installed, it finds them in its data folder and downloads into the
// player's folder. The program sets them at start; tests point them
// elsewhere. Until set: beside the executable, then the folder above.
struct LibraryFolders {
  QString delivered;
  QString downloaded;
};
LibraryFolders CurrentLibraryFolders();
void SetLibraryFolders(const LibraryFolders& folders);

// The path of a library: the delivered folder first, then the download
// folder; empty when it is in neither.
QString FindLibrary(const QString& fileName);

// The whole file, read once so that the bytes checked are the bytes used
// afterwards, however the file changes; nothing (and a line in the log) when
// it cannot be read or is not a whole library.
std::optional<QByteArray> ReadCheckedLibrary(const QString& path);

class ResourceLibrary {
 public:
  // An empty file name opens the program's own resources.
  explicit ResourceLibrary(const QString& fileName);
  ~ResourceLibrary();
  ResourceLibrary(const ResourceLibrary&) = delete;
  ResourceLibrary& operator=(const ResourceLibrary&) = delete;

  bool IsOpen() const { return open_; }
  // The bytes of a resource by type ("png", "jpeg", "bmp", "wav", "gif") and
  // name (any case); empty when absent.
  QByteArray Data(const QString& type, const QString& name) const;
  // A picture; null when absent or unreadable.
  QImage Image(const QString& type, const QString& name) const;

 private:
  QByteArray bytes_;  // the whole library, as checked and registered
  QString root_;
  bool open_ = false;
};

// One picture from a library, opened and released for this one load; an
// empty library name means the program's own resources. False, without a
// message, when the library is in neither folder or has no such picture.
bool LoadLibraryImage(const QString& name, const QString& library, QImage& target);  // PNG
bool LoadLibraryJpeg(const QString& name, const QString& library, QImage& target);
// The bytes of an animation, for a QMovie to play.
bool LoadLibraryGif(const QString& name, const QString& library, QByteArray& target);

}  // namespace mt
