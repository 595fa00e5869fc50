#include "presentation/resource_library.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <atomic>
#include <optional>

#include "util/program_folder.h"

// Outside any namespace: the initialiser of the compiled-in collection.
static void InitBuiltinArt() { Q_INIT_RESOURCE(builtin_art); }

namespace mt {
namespace {

std::atomic<int> openings{0};

std::optional<LibraryFolders>& Override() {
  static std::optional<LibraryFolders> folders;
  return folders;
}

}  // namespace

LibraryFolders CurrentLibraryFolders() {
  return Override() ? *Override() : LibraryFolders{ProgramFolder(), ParentFolder()};
}

void SetLibraryFolders(const LibraryFolders& folders) { Override() = folders; }

void InitProgramResources() { InitBuiltinArt(); }

QString FindLibrary(const QString& fileName) {
  const LibraryFolders folders = CurrentLibraryFolders();
  for (const QString& folder : {folders.program, folders.parent}) {
    const QString path = folder + fileName;
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

ResourceLibrary::ResourceLibrary(const QString& fileName) {
  if (fileName.isEmpty()) {
    open_ = true;
    return;
  }
  path_ = FindLibrary(fileName);
  if (path_.isEmpty()) return;
  root_ = QStringLiteral("/library%1").arg(++openings);
  open_ = QResource::registerResource(path_, root_);
  if (!open_) root_.clear();
}

ResourceLibrary::~ResourceLibrary() {
  if (open_ && !root_.isEmpty()) QResource::unregisterResource(path_, root_);
}

QByteArray ResourceLibrary::Data(const QString& type, const QString& name) const {
  if (!open_) return {};
  QFile file(":" + root_ + "/" + type + "/" + name.toLower());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage ResourceLibrary::Image(const QString& type, const QString& name) const {
  const QByteArray data = Data(type, name);
  if (data.isEmpty()) return {};
  return QImage::fromData(data, type == "jpeg" ? "JPG" : type.toUpper().toLatin1().constData());
}

}  // namespace mt

namespace mt {
namespace {

bool LoadPicture(const QString& type, const QString& name, const QString& library, QImage& target) {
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
  const QByteArray data = ResourceLibrary(library).Data("gif", name);
  if (data.isEmpty()) return false;
  target = data;
  return true;
}

}  // namespace mt
