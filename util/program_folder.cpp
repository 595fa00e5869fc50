#include "util/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace mt {
namespace {

QString WithSlash(QString path) {
  if (!path.endsWith('/')) path += '/';
  return path;
}

}  // namespace

QString ProgramFolder() { return WithSlash(QCoreApplication::applicationDirPath()); }

QString ParentFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  return WithSlash(dir.absolutePath());
}

}  // namespace mt
