#pragma once
// The small animations of the record windows, GIFs of the program's own set
// played on a label.

#include <QString>

class QLabel;
class QMovie;

namespace mt {

// Plays the GIF `name` on `label`: running when `animate`, otherwise
// standing on its first frame. The movie belongs to the label. Without such
// a picture the label is left empty and nothing is returned.
QMovie* PlayAnimation(QLabel& label, const QString& name, bool animate);

}  // namespace mt
