// Mervolina-Terna: a card game of the capture family for three seats.

#include <QApplication>

#include "app/main_window.h"
#include "lang/language.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::InstallFontSubstitutes();
  mt::TForm1 window(1);
  window.show();
  // Until the main menu exists the window opens on a game for "Mr.X".
  window.StartGame(QString::fromUtf8(mt::Text(mt::msg::MrX).data()));
  return app.exec();
}
