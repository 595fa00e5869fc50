#include "lang/apply_language.h"
#include "presentation/library_download.h"

#include <QApplication>
#include <QProgressDialog>

#include "presentation/resource_library.h"
#include "util/http_client.h"
#include "util/sound.h"

namespace mt {
const std::vector<DownloadableFile>& DownloadableFiles() {
  static const std::vector<DownloadableFile> files = {
      {1, "ZorCards06A.dll"}, {2, "ZorCards06B.dll"}, {3, "ZorBackG03.dll"},
      {4, "ZorCalendar01.dll"}, {5, "ZorRadio.rad"}, {6, "ZorRadio02.dll"},
      {7, "ZorCVoice3.dll"}, {8, "ZorCards06C.dll"}, {9, "ZorCGraph1.dll"},
  };
  return files;
}

bool LibraryPresent(std::string_view file) { return !FindLibrary(QText(file)).isEmpty(); }

bool DownloadLibrary(int number, const QString& serverAddress, bool soundOn) {
  const DownloadableFile* entry = nullptr;
  for (const auto& file : DownloadableFiles())
    if (file.number == number) entry = &file;
  if (!entry) return false;
  const QString file = QText(entry->file);

  QApplication::setOverrideCursor(Qt::WaitCursor);
  QProgressDialog progress(file, QString(), 0, 0);
  progress.setMinimumDuration(300);
  const bool ok = HttpGetToFile(serverAddress + "downloads/progr/cards/" + file, CurrentLibraryFolders().parent + file,
                                [&](qint64 received, qint64 total) {
                                  if (total > 0) {
                                    progress.setMaximum(static_cast<int>(total / 1024));
                                    progress.setValue(static_cast<int>(received / 1024));
                                  }
                                });
  progress.close();
  QApplication::restoreOverrideCursor();
  PlaySoundResource(ok ? "WToMenK" : "WWrongs", false, soundOn);
  return ok;
}

std::vector<DownloadButton> LibraryButtonStates() {
  std::vector<DownloadButton> buttons;
  for (const auto& file : DownloadableFiles()) {
    const bool missing = !LibraryPresent(file.file);
    buttons.push_back({file.number, missing, missing ? 0 : 50});
  }
  return buttons;
}

bool ClickEffectsAvailable() { return LibraryPresent("ZorCGraph1.dll"); }

}  // namespace mt
