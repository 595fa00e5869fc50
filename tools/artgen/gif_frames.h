#pragma once
// Animations drawn with QPainter, stored as GIF files: each frame gets a
// palette of its own colours, and a colour that stands for see-through.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <vector>

namespace art {

struct AnimationFrame {
  QImage picture;
  int delayMs;
};

// A looping GIF of frames of one size. Pixels less than `seeThrough`
// opaque become clear; the others are laid on `matte`, the colour the
// animation's soft edges are meant to fade into. Stops the build when the
// frames cannot be stored.
QByteArray MakeGif(const std::vector<AnimationFrame>& frames, const QColor& matte, int seeThrough = 110);

}  // namespace art
