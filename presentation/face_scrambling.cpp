/*
 * Flips the colour bits of each pixel inside an ellipse inset 10 pixels from the image's edges.
 * The image is first converted to a 32-bit format, so each pixel can be changed in place as one
 * QRgb.
 */
#include "presentation/face_scrambling.h"

#include <QImage>

namespace mt {

void InvertFaceEllipse(QImage& face) {
  if (face.format() != QImage::Format_ARGB32 && face.format() != QImage::Format_RGB32)
    face = face.convertToFormat(face.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const double cx = face.width() / 2.0, cy = face.height() / 2.0;
  const double rx = (face.width() - 20) / 2.0, ry = (face.height() - 20) / 2.0;
  // An image 20 pixels or less across in either direction has no ellipse and keeps its pixels.
  if (rx <= 0 || ry <= 0) return;
  for (int y = 0; y < face.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
    // Pixel centres (+0.5) decide membership, so the ellipse is symmetric and a second call
    // inverts exactly the same pixels.
    const double dy = (y + 0.5 - cy) / ry;
    for (int x = 0; x < face.width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      if (dx * dx + dy * dy <= 1.0) line[x] ^= 0x00FFFFFFu;  // colour channels only, alpha kept
    }
  }
}

}  // namespace mt
