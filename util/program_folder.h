#pragma once

#include <QString>

namespace mt {

// The folder of the executable, with a trailing '/'.
QString ExecutableFolder();
// The folder above it, with a trailing '/'.
QString ParentFolder();

// Where the player's files live (options, player lists, history), with a
// trailing '/': the executable's folder until the program chooses its places
// at start (app/startup_records.h), the user's data folder when installed.
QString ProgramFolder();
void UseProgramFolder(const QString& folder);

}  // namespace mt
