#include "club/tour_seat_pictures.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>

#include "club/club_widgets.h"
#include "presentation/table_painter.h"

namespace mt {
namespace {

// The member's photo as a picture; null when the club has none or sent
// something that is none.
QImage PhotoOf(ClubPoster& poster, const std::string& nick) {
  const std::optional<std::string> photo = DownloadPhoto(poster, nick);
  if (!photo) return {};
  QImage picture;
  picture.loadFromData(reinterpret_cast<const uchar*>(photo->data()), static_cast<int>(photo->size()), "JPG");
  return picture;
}

// Written whole or not at all: a balloon never shows half a picture.
bool SavePicture(const QImage& picture, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QImage sized = picture.size() == kPhotoSize
                           ? picture
                           : picture.scaled(kPhotoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return sized.save(&file, "JPG") && file.commit();
}

}  // namespace

PreparedTourTable PrepareTourTable(ClubPoster& poster, int table, int ownSeat, const QString& historyFolder) {
  PreparedTourTable prepared;
  prepared.clients = ReadTableClients(poster, table, ownSeat);
  const QDir folder(historyFolder);
  if (!folder.mkpath(QStringLiteral("."))) return prepared;
  for (std::size_t local = 0; local < prepared.clients.size(); ++local) {
    const std::optional<TZorClient>& client = prepared.clients[local];
    const std::optional<std::string> name = client ? SeatPictureName(client->nick) : std::nullopt;
    if (!name) continue;
    QImage picture = PhotoOf(poster, client->nick);
    if (picture.isNull()) picture = ProgramPicture(client->sex == 'M' ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"));
    const QString path = folder.filePath(QString::fromLatin1(name->data(), static_cast<qsizetype>(name->size())));
    if (!picture.isNull() && SavePicture(picture, path)) prepared.pictures[local] = path;
  }
  return prepared;
}

}  // namespace mt
