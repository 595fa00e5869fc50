/*
 * Prepares the program's folders and reads its start-up records, showing each fault in a critical
 * message box titled with the product name. SettleProgramPlaces works out the folders from where
 * the executable is, from the environment, and from whether the local list lies beside the
 * executable. It then puts them in use as the program and library folders. ReadRecordsAtStart
 * reads the options, sets their language, and checks the local and network player lists in turn.
 * SaveOptions writes the options back.
 */
#include "app/startup_records.h"

#include <QFileInfo>
#include <QMessageBox>

#include "lang/apply_language.h"
#include "lang/language.h"
#include "presentation/resource_library.h"
#include "records/player_list.h"
#include "settings/options_file.h"
#include "util/cp1251.h"
#include "util/program_folder.h"
#include "util/program_places.h"

namespace mt {
namespace {

std::string PathIn(const QString& folder, const char* name) { return (folder + name).toStdString(); }

// The language's default player name as the options file holds it.
std::string DefaultName() { return Utf8ToCp1251(Text(msg::MrX)).value_or("Mr.X"); }

void ShowError(QWidget* parent, const QString& text) {
  QMessageBox::critical(parent, QText(ProductTitle()), text);
}

QString Quoted(const std::string& path) { return "\"" + QString::fromStdString(path) + "\""; }

// The language is not chosen yet: a missing delivered list is told as the
// start-up checks tell a missing list, the folder's faults in English.
QString FaultText(const FolderReport& report) {
  if (report.fault == FolderFault::DeliveredMissing)
    return QText(msg::CantFindTheFile) + " " + Quoted(report.path) + "!";
  if (report.fault == FolderFault::NoFolder)
    return "No folder for the player's files: " + QString::fromStdString(report.reason) + ".";
  return "The player's files cannot be kept in " + Quoted(report.path) + ": " + QString::fromStdString(report.reason) +
         ".";
}

}  // namespace

bool SettleProgramPlaces(QWidget* parent) {
  const QString executable = ExecutableFolder();
  // MT_DATA_FROM_EXECUTABLE: the installed data folder seen from the installed
  // executable, relative so that any prefix works.
  const ProgramPlaces places =
      PlacesFor({.executableFolder = executable.toStdString(),
                 .dataFolder = (executable + MT_DATA_FROM_EXECUTABLE).toStdString(),
                 .deliveredBeside = QFileInfo::exists(executable + kLocalPlayerListName),
                 .xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                 .home = qEnvironmentVariable("HOME").toStdString()});
  const FolderReport report = SettlePlayerFolder(places, {kLocalPlayerListName, kNetworkPlayerListName});
  // Any fault stops here, before any folder is put in use.
  if (report.fault != FolderFault::None) {
    ShowError(parent, FaultText(report));
    return false;
  }
  UseProgramFolder(QString::fromStdString(places.playerFolder));
  SetLibraryFolders({QString::fromStdString(places.deliveredFolder), QString::fromStdString(places.downloadFolder)});
  return true;
}

bool ReadRecordsAtStart(const QString& folder, StartupRecords& records, QWidget* parent) {
  records.options = ReadOptionsFile(PathIn(folder, kOptionsFileName), DefaultName()).options;
  // The language is set before the lists are checked, so their messages come in the chosen
  // language.
  SetLanguage(records.options.general.language);

  bool first = true;
  for (const char* name : {kLocalPlayerListName, kNetworkPlayerListName}) {
    const std::string path = PathIn(folder, name);
    const ListVerdict verdict = VerifyPlayerList(path);
    // A missing or incorrect local list stops at once, and the network list is then never checked.
    if (verdict.state == ListState::Missing) {
      ShowError(parent, QText(msg::CantFindTheFile) + " " + Quoted(path) + "!");
      return false;
    }
    if (verdict.state == ListState::Incorrect) {
      ShowError(parent, QText(msg::TheIncorrectFile) + " " + Quoted(path) + "!");
      return false;
    }
    // Only the first list, the local one, can switch the language to Russian, overriding the
    // options' language for this run.
    if (first && verdict.russianStart) SetLanguage(RUS);
    first = false;
    // Each pass overwrites the label, so the network list's label is the one kept.
    records.distributionLabel = verdict.label;
    // The network list, verified last, decides for both.
    records.writeProtected = verdict.writeProtected;
    // A write-protected list is only reported: checking goes on and the function still returns
    // true.
    if (verdict.writeProtected)
      ShowError(parent, QText(msg::TheFile) + QString::fromStdString(path) + QText(msg::HasIncorrectAttributesTheWorkOf));
  }
  return true;
}

void SaveOptions(const QString& folder, const Options& options, QWidget* parent) {
  // A failed write is shown to the player but not reported back to the caller.
  if (!WriteOptions(PathIn(folder, kOptionsFileName), options, DefaultName()))
    ShowError(parent, QText(msg::CantSaveOptions));
}

}  // namespace mt
