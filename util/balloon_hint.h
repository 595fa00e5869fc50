#pragma once
// Balloon hints: a small window with a title, a text or a picture, pointing
// at a control with an arrow from one of its corners. One shows at a time.

#include <QColor>
#include <QString>

class QWidget;

namespace mt {

enum class ArrowCorner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// The information, warning and error looks carry an icon beside the title.
enum class BalloonKind { Plain = 0, Information = 1, Warning = 2, Error = 3 };

// The balloon opens from its
// centre, is 300 pixels wide, and closes after `durationMs`. The control's
// own tool tip is off while the balloon shows.
void ShowBalloonHint(const QString& title, const QString& text, const QString& fontName, QWidget* control,
                     ArrowCorner arrow, BalloonKind kind, int fontSize, int durationMs, const QColor& textColour,
                     const QColor& titleColour, const QColor& borderColour, const QColor& backgroundColour);

// Shows the picture ProgramFolder + "History/" + name + ".bmp" when it exists.
void ShowPictureHint(const QString& name, ArrowCorner arrow, QWidget* control);
void ShowPictureHintFrom(const QString& path, ArrowCorner arrow, QWidget* control);

void CloseBalloonHint();
// The balloon on screen, or null.
QWidget* CurrentBalloonHint();

}  // namespace mt
