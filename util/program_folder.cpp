#include "util/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <optional>

namespace mt {
namespace {

QString WithSlash(QString path) {
  if (!path.endsWith('/')) path += '/';
  return path;
}

std::optional<QString>& Chosen() {
  static std::optional<QString> folder;
  return folder;
}

}  // namespace

QString ExecutableFolder() { return WithSlash(QCoreApplication::applicationDirPath()); }

QString ParentFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  return WithSlash(dir.absolutePath());
}

QString ProgramFolder() { return Chosen() ? *Chosen() : ExecutableFolder(); }

void UseProgramFolder(const QString& folder) { Chosen() = WithSlash(folder); }

}  // namespace mt
