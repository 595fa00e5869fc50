#pragma once
// The main window at the large size (1520 x 1000), offscreen, showing the
// main menu; made once per benchmark program.

#include <QApplication>

#include "app/main_window.h"
#include "bench/bench_app.h"

namespace bench {

inline mt::Options& LargeOptions() {
  static mt::Options options = [] {
    mt::Options o;
    o.general.windowSize = mt::WindowSize::Large;
    return o;
  }();
  return options;
}

inline mt::TForm1& LargeMenuWindow() {
  static mt::TForm1* window = [] {
    StartOffscreenApp();
    auto* w = new mt::TForm1(5, 3);
    w->SetSoundOn(false);
    w->UseOptions(LargeOptions());
    w->show();
    w->LayoutMenu();
    QApplication::processEvents();
    return w;
  }();
  return *window;
}

}  // namespace bench
