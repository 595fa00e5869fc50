/*
 * Finds resource libraries in the delivered or download folder and checks their bytes with
 * CheckLibraryBytes. Each checked library is registered with Qt's resource system under a fresh
 * root, so pictures and sounds can be read by type and name. A ResourceLibrary owns the bytes it
 * registered and unregisters them when destroyed. The Load helpers open a library for a single
 * lookup and close it again. The folders come from SetLibraryFolders once that has been called,
 * and from the executable's folder and its parent otherwise.
 */
#include "presentation/resource_library.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QtGlobal>
#include <atomic>
#include <optional>

#include "presentation/resource_file_check.h"
#include "util/program_folder.h"

// Outside any namespace: the initialiser of the compiled-in collection.
static void InitBuiltinArt() { Q_INIT_RESOURCE(builtin_art); }

namespace mt {
namespace {

// Each registration takes the next root, /library1, /library2 and so on, so two open copies of one
// file never share a root.
std::atomic<int> openings{0};

std::optional<LibraryFolders>& Override() {
  static std::optional<LibraryFolders> folders;
  return folders;
}

}  // namespace

LibraryFolders CurrentLibraryFolders() {
  // Once set, the override is used on every later call.
  return Override() ? *Override() : LibraryFolders{ExecutableFolder(), ParentFolder()};
}

void SetLibraryFolders(const LibraryFolders& folders) { Override() = folders; }

void InitProgramResources() { InitBuiltinArt(); }

std::optional<QByteArray> ReadCheckedLibrary(const QString& path) {
  QFile file(path);
  const bool opened = file.open(QIODevice::ReadOnly);
  const bool tooLarge = opened && file.size() > kMaxLibraryBytes;
  // The size is checked before reading, and at most one byte past the limit is read. A file that
  // grew after the check still reaches CheckLibraryBytes larger than the limit and is refused as
  // too large.
  const QByteArray bytes = opened && !tooLarge ? file.read(kMaxLibraryBytes + 1) : QByteArray();
  // A failure to open or read is logged and yields nothing.
  if (!opened || file.error() != QFileDevice::NoError) {
    qWarning("Resource library %s cannot be read", qUtf8Printable(path));
    return std::nullopt;
  }
  const LibraryFault fault =
      tooLarge ? LibraryFault::TooLarge
               : CheckLibraryBytes(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (fault != LibraryFault::None) {
    qWarning("Resource library %s refused: %s", qUtf8Printable(path), LibraryFaultText(fault).data());
    return std::nullopt;
  }
  return bytes;
}

QString FindLibrary(const QString& fileName) {
  const LibraryFolders folders = CurrentLibraryFolders();
  // The delivered folder is searched first, so a file there wins over a downloaded one. The folder
  // string is joined directly to the file name.
  for (const QString& folder : {folders.delivered, folders.downloaded}) {
    const QString path = folder + fileName;
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

ResourceLibrary::ResourceLibrary(const QString& fileName) {
  if (fileName.isEmpty()) {
    // An empty name opens without registering anything. Data then reads ":/type/name", the
    // compiled-in collection.
    open_ = true;
    return;
  }
  const QString path = FindLibrary(fileName);
  if (path.isEmpty()) {
    // The notice names the file only; the log says where it was looked for.
    const LibraryFolders folders = CurrentLibraryFolders();
    qWarning("Resource library %s is in neither %s nor %s", qUtf8Printable(fileName),
             qUtf8Printable(folders.delivered), qUtf8Printable(folders.downloaded));
    return;
  }
  std::optional<QByteArray> bytes = ReadCheckedLibrary(path);
  if (!bytes) return;
  bytes_ = std::move(*bytes);
  root_ = QStringLiteral("/library%1").arg(++openings);
  // Qt reads registered data in place, so bytes_ must stay unchanged while the library is open.
  // The destructor unregisters before bytes_ is freed.
  open_ = QResource::registerResource(reinterpret_cast<const uchar*>(bytes_.constData()), root_);
  if (!open_) {
    root_.clear();
    bytes_.clear();
  }
}

ResourceLibrary::~ResourceLibrary() {
  // The built-in case has an empty root, so nothing is unregistered.
  if (open_ && !root_.isEmpty())
    QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()), root_);
}

QByteArray ResourceLibrary::Data(const QString& type, const QString& name) const {
  if (!open_) return {};
  // The type serves as the folder, and the name is lowercased.
  QFile file(":" + root_ + "/" + type + "/" + name.toLower());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage ResourceLibrary::Image(const QString& type, const QString& name) const {
  const QByteArray data = Data(type, name);
  if (data.isEmpty()) return {};
  // "jpeg" is decoded as JPG; any other type is upper-cased into the format name, so "png" becomes
  // "PNG".
  return QImage::fromData(data, type == "jpeg" ? "JPG" : type.toUpper().toLatin1().constData());
}

}  // namespace mt

namespace mt {
namespace {

bool LoadPicture(const QString& type, const QString& name, const QString& library, QImage& target) {
  // The library is opened and closed again for each picture. A null picture leaves target
  // untouched.
  const QImage picture = ResourceLibrary(library).Image(type, name);
  if (picture.isNull()) return false;
  target = picture;
  return true;
}

}  // namespace

bool LoadLibraryImage(const QString& name, const QString& library, QImage& target) {
  return LoadPicture("png", name, library, target);
}

bool LoadLibraryJpeg(const QString& name, const QString& library, QImage& target) {
  return LoadPicture("jpeg", name, library, target);
}

bool LoadLibraryGif(const QString& name, const QString& library, QByteArray& target) {
  // A GIF is handed over as raw bytes. Empty data leaves target untouched.
  const QByteArray data = ResourceLibrary(library).Data("gif", name);
  if (data.isEmpty()) return false;
  target = data;
  return true;
}

}  // namespace mt
