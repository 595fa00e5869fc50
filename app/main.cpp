// Mervolina-Terna: a card game of the capture family for three seats.

#include <QApplication>

#include "app/main_window.h"
#include "app/startup_records.h"
#include "lang/language.h"
#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "util/program_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mt::InitProgramResources();
  mt::InstallFontSubstitutes();
  mt::StartupRecords records;
  if (!mt::ReadRecordsAtStart(mt::ProgramFolder(), records)) return 1;
  mt::TForm1 window(static_cast<int>(records.options.general.windowSize));
  window.UseOptions(records.options);
  window.ShowStartScreen();
  window.show();
  const int status = app.exec();
  mt::WriteOptionsAtEnd(mt::ProgramFolder(), records.options);
  return status;
}
