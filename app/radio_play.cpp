// The main window's radio: its station list, its settings file and the
// club's list fetched at start.

#include <QDir>
#include <QFile>

#include "app/main_window.h"
#include "presentation/resource_library.h"
#include "radio/station_list_fetch.h"
#include "util/club_addresses.h"

namespace mt {

namespace {

// The player may write the folder downloads go into; the settings and the
// fetched list live there.
QString RadioFolder() {
  const QString folder = CurrentLibraryFolders().downloaded;
  return folder.isEmpty() ? ParentFolder() : folder;
}

// The list the radio reads, nothing without one or without the radio's pictures.
std::optional<QString> RadioList(bool fromServer, bool fetched) {
  if (FindLibrary("ZorRadio02.dll").isEmpty()) return std::nullopt;
  const LibraryFolders folders = CurrentLibraryFolders();
  std::vector<std::string> delivered = {QDir::currentPath().toStdString() + "/ZorRadio.rad"};
  for (const QString& folder : {folders.delivered, folders.downloaded})
    if (!folder.isEmpty()) delivered.push_back((folder + "ZorRadio.rad").toStdString());
  const auto exists = [](const std::string& path) { return QFile::exists(QString::fromStdString(path)); };
  const std::optional<std::string> list =
      StationListFile(fromServer, fetched, (RadioFolder() + "ZorRadio.ser").toStdString(), delivered, exists);
  if (!list) return std::nullopt;
  return QString::fromStdString(*list);
}

}  // namespace

void TForm1::SetUpRadio() {
  QFile ini(RadioFolder() + "ZorRadio.ini");
  // Seven short lines; anything longer is cut and then judged line by line.
  const QByteArray text = ini.open(QIODevice::ReadOnly) ? ini.read(64 * 1024) : QByteArray();
  radio_.SetUp(RadioList(false, false), text.toStdString());
}

void TForm1::ChooseRadioList() {
  const bool fromServer = options_->general.radioListFromServer;
  radioListFromServer_ = fromServer;
  // Until the club's list has come (and when it does not) the delivered one serves.
  radio_.UseList(RadioList(fromServer, false));
  if (!fromServer) return;
  const QUrl url(ClubServerAddress() + "downloads/progr/cards/ZorRadio.rad");
  FetchStationList(radioNetwork_, url, RadioFolder() + "ZorRadio.ser", [this](bool kept) {
    if (!kept || !options_->general.radioListFromServer) return;
    radio_.UseList(RadioList(true, true));
    if (scene_kind_ == Scene::Menu) menu_.PaintShelves(CurrentMenuFacts());
  });
}

void TForm1::SaveRadioSettings() {
  QFile ini(RadioFolder() + "ZorRadio.ini");
  if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) ini.write(QByteArray::fromStdString(radio_.SettingsText()));
}

}  // namespace mt
