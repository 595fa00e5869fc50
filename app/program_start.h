#pragma once
// The program's start, up to its window showing the start screen: where its
// files are, the built-in resources and fonts, the records, the window.

#include <memory>

#include "app/main_window.h"
#include "app/startup_records.h"

namespace mt {

// Nothing when the program cannot run (the reason was shown). `records`
// holds the options the window changes; it must outlive the window.
std::unique_ptr<TForm1> OpenMainWindow(StartupRecords& records);

}  // namespace mt
