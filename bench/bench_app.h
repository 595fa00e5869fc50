#pragma once
// The offscreen application the window benchmarks run in, with the
// program's pictures and fonts, made once per benchmark program.

#include <QApplication>

#include "platform/fonts.h"
#include "presentation/resource_library.h"

namespace bench {

inline void StartOffscreenApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static const bool started = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    mt::InitProgramResources();
    mt::InstallFontSubstitutes();
    return true;
  }();
  (void)started;
}

}  // namespace bench
