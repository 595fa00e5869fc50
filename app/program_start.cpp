/*
 * Runs the start-up steps in order: resources and fonts, program places, records, then the window.
 * The window is sized and set up from the records before it shows the start screen, appears, logs
 * in and greets. If places or records fail, the result is null.
 */
#include "app/program_start.h"

#include "platform/fonts.h"
#include "presentation/resource_library.h"
#include "util/program_folder.h"

namespace mt {

std::unique_ptr<TForm1> OpenMainWindow(StartupRecords& records) {
  InitProgramResources();
  InstallFontSubstitutes();
  if (!SettleProgramPlaces()) return nullptr;
  if (!ReadRecordsAtStart(ProgramFolder(), records)) return nullptr;
  auto window = std::make_unique<TForm1>(static_cast<int>(records.options.general.windowSize));
  window->UseOptions(records.options);
  window->SetListsWriteProtected(records.writeProtected);
  window->ShowStartScreen();
  window->show();
  window->LogInSavedAccount();
  window->GreetClub(records.distributionLabel);
  return window;
}

}  // namespace mt
