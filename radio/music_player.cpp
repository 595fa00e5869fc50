/*
 * Plays the tracks of a fetched playlist through one AudioStream, one random track at a time.
 * SetUp starts the download, and once a ready playlist arrives, Load picks a track and opens it
 * without playing. The buttons flip `playing_` and start or pause the stream. The stream's end
 * callback moves on to a new random track only while `playing_` is set.
 */
#include "radio/music_player.h"

#include <QNetworkReply>
#include <QRandomGenerator>

namespace mt {

namespace {
// A playlist is a few hundred lines; a longer answer is not one.
constexpr qint64 kPlaylistLimit = 1 << 20;
}  // namespace

MusicPlayer::MusicPlayer(QObject* parent) : QObject(parent) {
  stream_.onEnd = [this] {
    // A track that ends while paused, or before play was pressed, does not advance the player.
    if (!playing_) return;
    Next();
    if (onNext) onNext();
  };
}

void MusicPlayer::SetUp(const QString& playlistUrl, const QString& musicBase) {
  playlist_ = {};
  playing_ = false;
  volume_ = 50;
  QNetworkReply* reply = network_.get(QNetworkRequest(QUrl(playlistUrl)));
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
    // An abort ends the reply with an error, so the finished handler returns early and leaves the
    // playlist as reset above.
    if (received > kPlaylistLimit) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, base = musicBase.toStdString()] {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) return;
    const QByteArray text = reply->readAll();
    playlist_ = ParsePlaylist(std::string_view(text.constData(), static_cast<size_t>(text.size())), base);
    if (!playlist_.ready) return;
    Load(false);
    if (onReady) onReady();
  });
}

void MusicPlayer::Load(bool play) {
  index_ = QRandomGenerator::global()->bounded(static_cast<quint32>(playlist_.tracks.size()));
  stream_.Open(QString::fromStdString(Current().url), volume_);
  if (play) stream_.Play();
}

QString MusicPlayer::Hint() const {
  if (!Ready()) return {};
  return QString::fromStdString(Current().label) + "  :  " + QString::fromStdString(Current().title);
}

void MusicPlayer::PlayPause() {
  if (!Ready()) return;
  playing_ = !playing_;
  if (playing_)
    stream_.Play();
  else
    stream_.Stop();
}

void MusicPlayer::Next() {
  if (!Ready()) return;
  stream_.Stop();
  Load(true);
  playing_ = true;
}

void MusicPlayer::VolumeClick(int x) {
  volume_ = MusicVolumeAfterClick(volume_, x);
  stream_.SetVolume(volume_);
}

void MusicPlayer::VolumeStep(bool up) {
  volume_ = MusicVolumeStep(volume_, up);
  stream_.SetVolume(volume_);
}

}  // namespace mt
