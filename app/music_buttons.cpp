/*
 * Builds the pictures of the music player's buttons and sets up the play button's hover balloon.
 * MusicButtonPicture makes each square button by layering three things: the ground under it, then
 * the program picture that PictureName chooses, then, on the volume button only, the volume
 * number. ShowTrackBalloons installs enter and leave handlers on a PictureControl.
 */
#include "app/music_buttons.h"

#include <QPainter>

#include "app/picture_control.h"
#include "platform/fonts.h"
#include "presentation/picture_tools.h"
#include "presentation/table_painter.h"
#include "util/balloon_hint.h"

namespace mt {

namespace {

QString PictureName(MusicButton which, bool playing) {
  switch (which) {
    case MusicButton::Play: return playing ? "MP_Pause" : "MP_Play";
    case MusicButton::Next: return "MP_Next";
    case MusicButton::Volume: return "MP_Volume";
  }
  // An enum value outside the three cases falls through to an empty picture name.
  return {};
}

}  // namespace

QImage MusicButtonPicture(MusicButton which, const MusicButtonLook& look, const QImage& ground) {
  QImage button(kMusicButtonSize, kMusicButtonSize, QImage::Format_RGB32);
  // Black shows wherever the ground picture is smaller than the button.
  button.fill(Qt::black);
  QPainter painter(&button);
  painter.drawImage(0, 0, ground);
  const int shift = look.pressed ? 1 : 0;
  painter.drawImage(shift, shift, ProgramPicture(PictureName(which, look.playing)));
  if (which == MusicButton::Volume) {
    painter.setFont(ProgramFont(look.numberFace, 14));
    painter.setPen(Qt::yellow);
    DrawTextCentred(painter, QString::number(look.volume), shift, kMusicButtonSize + shift, 23 + shift);
  }
  return button;
}

void ShowTrackBalloons(PictureControl& play, std::function<std::optional<Track>()> current) {
  // `current` is called on every entry rather than once here, so the balloon shows the track
  // playing at that moment.
  play.onEnter = [&play, current = std::move(current)] {
    const std::optional<Track> track = current();
    if (!track) return;
    ShowBalloonHint(QString::fromStdString(track->label), QString::fromStdString(track->title), "Comic Sans MS", &play,
                    ArrowCorner::BottomLeft, BalloonKind::Information, 10, 5000, Qt::black, Qt::darkBlue, Qt::black,
                    QColor(255, 255, 225));
  };
  play.onLeave = [] { CloseBalloonHint(); };
}

}  // namespace mt
