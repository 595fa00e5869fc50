#pragma once
// What the end-of-game window "The completion of game" shows for a result:
// its sound, its lines, its animation and its pictures. Decided here, away
// from the window, so that every case can be checked without painting.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace mt {

enum class EndGameKind { Computer, Network, ClubAccount };

// The kind of game from the network option and the club account state (1
// not logged in, 2 logged in, 3 playing for the world rating). A player
// logged in to the club who plays the computer is playing the local club,
// so he ranks, and is titled, like one who is not logged in.
EndGameKind EndGameKindOf(bool netGame, int accountState);

struct EndGameResult {
  int place = 0;  // 1-10 in the top ten, 0 not entered; above 10 the club server's place
  int score = 0;
  EndGameKind kind = EndGameKind::Computer;
  int reward = 0;  // Zors credited by a club account game; -1 when crediting failed
};

// A line of text, centred in `box` of the window's picture.
struct EndGameLine {
  QString text;
  int size = 0;  // the pixel size it is meant to have; a long text is drawn smaller to fit
  QColor colour;
  QRect box;
  bool operator==(const EndGameLine&) const = default;
};

inline constexpr int kEndGamePictureWidth = 450;
// The lines are centred left of this, and kept this far inside their boxes.
inline constexpr int kEndGameTextRight = 400;
inline constexpr int kEndGameTextPadding = 10;
// The lines' face: its own letters cover the Latin and Cyrillic languages,
// so that a line does not mix faces within a word.
inline constexpr const char* kEndGameFace = "Times New Roman";

struct EndGameShow {
  QString sound;
  std::vector<EndGameLine> lines;  // top to bottom
  QString animation;
  // Played once and stopped on this frame; nothing: it loops.
  std::optional<int> stopFrame;
  int stillFrame = 0;  // where it stands without the GIF animation option
  QString club;        // the emblem of the kind of game
  QString medal;       // empty without a place in the top ten
  QString place;       // the number laid over the medal
  int reward = 0;      // positive when Zors are shown
  QStringList zorsPictures;
  QString account;     // the account picture beside them
  QRect rewardBand;    // where the Zors pictures and the amount stand; empty without
  int pictureHeight = 0;
};

// Everything in the current language; the dark design writes in yellow
// across the whole picture, the light one in the colour of the result right
// of a decorated strip.
EndGameShow EndGameShowFor(const EndGameResult& result, bool darkDesign);

}  // namespace mt
