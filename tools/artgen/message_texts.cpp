#include "message_texts.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace art {
namespace {

QHash<QString, QStringList>& Table() {
  static QHash<QString, QStringList> table;
  return table;
}

[[noreturn]] void Fail(const QString& what) {
  std::fprintf(stderr, "artgen: %s\n", qPrintable(what));
  std::exit(1);
}

}  // namespace

void LoadMessageTexts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
  file.readLine();  // the column header
  while (!file.atEnd()) {
    const QStringList cells = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
    if (cells.size() != 11) continue;
    if (Table().contains(cells[0])) Fail("the text " + cells[0] + " is named twice");
    Table().insert(cells[0], cells.mid(1));
  }
}

QString MessageText(const char* name, int language) {
  const auto row = Table().constFind(QString::fromLatin1(name));
  if (row == Table().cend() || language < 0 || language >= row->size()) Fail(QString("no message ") + name);
  return row->at(language);
}

}  // namespace art
