#pragma once

#include <QString>

namespace mt {

// The folder of the executable, with a trailing '/'. The program's files
// (options, player lists, history, resource libraries) live here.
QString ProgramFolder();
// The folder above it, with a trailing '/', where the club's files and the
// shared resource libraries may live.
QString ParentFolder();

}  // namespace mt
