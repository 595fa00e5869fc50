// Mervolina-Terna: a card game of the capture family for three seats.

#include <QApplication>

#include "app/program_start.h"
#include "radio/audio_stream.h"
#include "util/program_folder.h"

int main(int argc, char** argv) {
  mt::ChooseMediaBackend();
  QApplication app(argc, argv);
  mt::StartupRecords records;
  const std::unique_ptr<mt::TForm1> window = mt::OpenMainWindow(records);
  if (!window) return 1;
  const int status = app.exec();
  mt::SaveOptions(mt::ProgramFolder(), records.options);
  return status;
}
