#pragma once
// The player's files in a folder of the test's own, beginning with copies of
// the delivered player lists, so that a game's end never writes beside the
// test programs. Make it before the window under test.

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "app/startup_records.h"
#include "util/program_folder.h"

namespace mt::test {

struct OwnProgramFolder {
  OwnProgramFolder() {
    for (const char* name : {kLocalPlayerListName, kNetworkPlayerListName})
      QFile::copy(ExecutableFolder() + name, folder.path() + "/" + name);
    UseProgramFolder(folder.path() + "/");
  }
  ~OwnProgramFolder() { UseProgramFolder(ExecutableFolder()); }
  std::string Path(const char* name) const { return (folder.path() + "/" + name).toStdString(); }
  QTemporaryDir folder;
};

}  // namespace mt::test
