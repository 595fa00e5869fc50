#pragma once
// What the program reads and checks before its window opens: where its
// files are, the options file, then the local and the network player lists.
// What is wrong is shown in a message box; a player list that is missing or
// incorrect ends the program.

#include <QString>
#include <string>

#include "records/player_list.h"
#include "settings/options.h"

class QWidget;

namespace mt {

struct StartupRecords {
  Options options;
  // The player lists may not be written: the program goes on without ever
  // writing them.
  bool writeProtected = false;
  std::string distributionLabel;
};

// Chooses where the player's files and the resource libraries are
// (ProgramFolder, LibraryFolders) and, for an installed program, makes the
// player's folder ready, copying the delivered player lists on the first run.
// False, after a message, when the program cannot run.
bool SettleProgramPlaces(QWidget* parent = nullptr);

// Reads the options from `folder` (with a trailing '/') and verifies the
// player lists there, in that order; the language becomes the options' one,
// or Russian when the local list asks for it. False when the program must end.
bool ReadRecordsAtStart(const QString& folder, StartupRecords& records, QWidget* parent = nullptr);

// Writes the options file, when the options window closes and at the end of
// a run; "Can`t save options!" when it fails.
void SaveOptions(const QString& folder, const Options& options, QWidget* parent = nullptr);

}  // namespace mt
