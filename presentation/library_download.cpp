#include "lang/apply_language.h"
#include "presentation/library_download.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "presentation/resource_file_check.h"
#include "presentation/resource_library.h"
#include "util/http_client.h"
#include "util/sound.h"

namespace mt {
namespace {

// A library is tens of megabytes; on a slow line that takes minutes, and the
// window's Cancel is there for the impatient.
constexpr HttpLimits kLibraryLimits{kMaxLibraryBytes, 30 * 60 * 1000};
// "<file>.sha256": 64 hex digits and perhaps a line break.
constexpr HttpLimits kChecksumLimits{1024, 20'000};

struct PublishedChecksum {
  bool known = false;  // whether the server publishes one could be learnt
  QByteArray sha256;  // empty when the server publishes none
};

PublishedChecksum FetchChecksum(const QString& url) {
  const HttpResponse response = HttpGet(url, kChecksumLimits);
  if (response.status == 404) return {true, {}};
  const QByteArray digits = response.body.trimmed().toLower();
  const bool hex = digits.size() == 64 && std::all_of(digits.begin(), digits.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                   });
  if (!response.ok || !hex) return {};
  return {true, QByteArray::fromHex(digits)};
}

// The fetched file, when it is what it should be: a whole resource library
// (the radio station list is a data file, not a library) matching the
// published checksum.
std::optional<QByteArray> Verified(const QString& fetched, bool library, const QByteArray& sha256) {
  std::optional<QByteArray> bytes;
  if (library) {
    bytes = ReadCheckedLibrary(fetched);
  } else {
    QFile file(fetched);
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  }
  if (!bytes || (!sha256.isEmpty() && QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) != sha256))
    return std::nullopt;
  return bytes;
}

bool Replace(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

const std::vector<DownloadableFile>& DownloadableFiles() {
  static const std::vector<DownloadableFile> files = {
      {1, "ZorCards06A.dll", true},  {2, "ZorCards06B.dll", true},   {3, "ZorBackG03.dll", true},
      {4, "ZorCalendar01.dll", true}, {5, "ZorRadio.rad", false},     {6, "ZorRadio02.dll", true},
      {7, "ZorCVoice3.dll", true},   {8, "ZorCards06C.dll", true},   {9, "ZorCGraph1.dll", true},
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
  const QString url = serverAddress + "downloads/progr/cards/" + file;
  const QString folder = CurrentLibraryFolders().downloaded;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Modal from the start: the download takes input for its Cancel button.
  QProgressDialog progress(file, QText(msg::Cancel), 0, 0);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(0);
  progress.show();
  DownloadCancel cancel;
  QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel.Cancel(); });

  // Fetched beside its place, so that nothing replaces the old file before
  // the new one proved whole.
  const QTemporaryDir staging(folder + ".download-XXXXXX");
  const QString fetched = staging.filePath(file);
  const PublishedChecksum checksum = FetchChecksum(url + ".sha256");
  bool ok = staging.isValid() && checksum.known &&
            HttpGetToFile(url, fetched, kLibraryLimits,
                          [&](qint64 received, qint64 total) {
                            if (total > 0) {
                              progress.setMaximum(static_cast<int>(total / 1024));
                              progress.setValue(static_cast<int>(received / 1024));
                            }
                          },
                          &cancel);
  if (ok) {
    const std::optional<QByteArray> bytes = Verified(fetched, entry->library, checksum.sha256);
    ok = bytes && Replace(folder + file, *bytes);
  }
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
