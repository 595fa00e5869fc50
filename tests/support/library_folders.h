#pragma once
// The libraries the build made sit beside the test programs; a test chooses
// which of them the loader finds by pointing it at a folder of links, and may
// put files of its own there.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "presentation/resource_library.h"

namespace mt::test {

class Libraries {
 public:
  explicit Libraries(std::initializer_list<const char*> present) {
    for (const char* file : present) QFile::link(BuiltPath(file), program_.filePath(file));
    SetLibraryFolders({Program(), Parent()});
  }
  ~Libraries() { SetLibraryFolders({QCoreApplication::applicationDirPath() + "/", QString()}); }
  Libraries(const Libraries&) = delete;
  Libraries& operator=(const Libraries&) = delete;

  QString Program() const { return program_.path() + "/"; }
  QString Parent() const { return parent_.path() + "/"; }

  // Writes `bytes` beside the program as `file`, in place of what was there.
  void Place(const QString& file, const QByteArray& bytes) const {
    QFile::remove(program_.filePath(file));
    QFile out(program_.filePath(file));
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  }

  // A file the build made: the real libraries and the small test library.
  static QString BuiltPath(const QString& file) { return QCoreApplication::applicationDirPath() + "/" + file; }
  static QByteArray Built(const QString& file) {
    QFile in(BuiltPath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }

 private:
  QTemporaryDir program_, parent_;
};

}  // namespace mt::test
