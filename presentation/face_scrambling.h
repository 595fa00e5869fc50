#pragma once

class QImage;

namespace mt {

// Library card faces are stored with the inside of an ellipse colour-inverted:
// the ellipse inscribed in the face with a margin of 10 pixels. Inverting it
// again gives the face back; the same call stores and restores.
void InvertFaceEllipse(QImage& face);

}  // namespace mt
