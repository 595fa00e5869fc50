#pragma once
// The music player's three buttons at the bottom left of the main window.

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "radio/stations.h"

namespace mt {

class PictureControl;

enum class MusicButton { Play = 1, Next = 2, Volume = 3 };

inline constexpr int kMusicButtonSize = 61;

struct MusicButtonLook {
  bool pressed = false;
  bool playing = false;
  int volume = 0;
  QString numberFace;  // the face the volume is written in
};

// The button's picture over `ground`, the window's picture under it; a
// pressed button's picture and number sit one pixel right and down.
QImage MusicButtonPicture(MusicButton which, const MusicButtonLook& look, const QImage& ground);

// Entering the play button shows the current track's label and title in a
// balloon for five seconds; leaving it closes the balloon. No track, no balloon.
void ShowTrackBalloons(PictureControl& play, std::function<std::optional<Track>()> current);

}  // namespace mt
