// Starts as the program starts and ends as soon as the start screen has been
// painted on the window; `first_paint baseline` does the same for a window
// that paints nothing. scripts/bench times both as whole processes under
// Xvfb and gives their ratio.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

#include "app/program_start.h"

namespace {

// Quits once the watched window has handled its first paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint watch;
  const bool baseline = argc > 1 && std::strcmp(argv[1], "baseline") == 0;
  if (baseline) {
    QWidget window;
    window.resize(760, 500);
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
  }
  mt::StartupRecords records;
  const std::unique_ptr<mt::TForm1> window = mt::OpenMainWindow(records);
  if (!window) return 1;
  // Showing only posts the paint, so the watch is in time for the first one.
  window->installEventFilter(&watch);
  return app.exec();
}
