#include "records/window_animation.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>

#include "presentation/resource_library.h"

namespace mt {

QMovie* PlayAnimation(QLabel& label, const QString& name, bool animate) {
  label.clear();
  QByteArray bytes;
  if (!LoadLibraryGif(name, QString(), bytes)) return nullptr;
  auto* buffer = new QBuffer(&label);
  buffer->setData(bytes);
  auto* movie = new QMovie(buffer, QByteArray(), &label);
  if (!movie->isValid()) {
    delete movie;
    delete buffer;
    return nullptr;
  }
  movie->setCacheMode(QMovie::CacheAll);
  // The first frame before the label takes the movie, so that a still
  // label shows a whole picture at once.
  movie->jumpToFrame(0);
  label.setMovie(movie);
  if (animate) movie->start();
  return movie;
}

}  // namespace mt
