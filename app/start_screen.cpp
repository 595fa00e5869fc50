#include "app/start_screen.h"

#include <QPainter>

#include "platform/fonts.h"
#include "presentation/table_painter.h"

namespace mt {
namespace {

constexpr QColor kSilver(192, 192, 192);

void DrawOutline(QPainter& p, int x1, int y1, int x2, int y2, int inset, const QColor& colour) {
  p.setPen(colour);
  p.drawRect(QRect(QPoint(x1 + inset, y1 + inset), QPoint(x2 - inset, y2 - inset)));
}

// The bottom and right edges of the outline `inset` pixels inside, and of
// the one a pixel further in, redrawn in `colour`.
void DrawLowerEdges(QPainter& p, int x1, int y1, int x2, int y2, int inset, const QColor& colour) {
  p.setPen(colour);
  for (int d = inset; d <= inset + 1; ++d) {
    p.drawLine(x1 + d, y2 - d, x2 - d, y2 - d);
    p.drawLine(x2 - d, y1 + d, x2 - d, y2 - d);
  }
}

// A silver frame standing out of the screen, with a field sunk into it.
void DrawBevelledFrame(QPainter& p, int x1, int y1, int x2, int y2) {
  p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), kSilver);
  DrawOutline(p, x1, y1, x2, y2, 0, Qt::white);
  DrawOutline(p, x1, y1, x2, y2, 1, Qt::white);
  DrawLowerEdges(p, x1, y1, x2, y2, 0, Qt::black);
  DrawOutline(p, x1, y1, x2, y2, 5, Qt::black);
  DrawOutline(p, x1, y1, x2, y2, 6, Qt::black);
  DrawLowerEdges(p, x1, y1, x2, y2, 5, Qt::white);
}

void DrawCentred(QPainter& p, int y, const QString& text, const QColor& colour) {
  p.setPen(colour);
  p.drawText(QRect(230, y, 300, 40), Qt::AlignHCenter | Qt::AlignTop, text);
}

}  // namespace

void StartScreen::Begin(QSize window, const QString& title, const QString& dateLine, const QString& creditLine) {
  still_ = QImage(window.expandedTo(QSize(kDesignWidth, kDesignHeight)), QImage::Format_RGB32);
  still_.fill(Qt::black);
  QPainter p(&still_);
  DrawBevelledFrame(p, 130, 50, 630, 450);
  DrawBevelledFrame(p, 230, 150, 530, 350);
  p.setFont(ProgramFont("Comic Sans MS", 24));
  DrawCentred(p, 240, dateLine, QColor(255, 0, 0));
  DrawCentred(p, 265, creditLine, QColor(0, 0, 255));
  DrawCentred(p, 315, QString::fromLatin1(kVersionText), QColor(0, 100, 100));
  p.drawImage(250, 270, ProgramPicture("Logo"));
  p.drawImage(445, 270, ProgramPicture("Logo"));
  p.end();
  picture_ = still_;
  const std::u32string letters = title.toStdU32String();
  title_ = letters.substr(0, kTitleLetters);
  letterX_ = TitleLetterX(title_);
  colours_ = FirstLetterColours();
  runners_ = kRunnerStarts;
}

const QImage& StartScreen::Tick() {
  picture_ = still_;
  QPainter p(&picture_);
  // Letters 44 pixels high from the top of their cell to the bottom: an em
  // of 38 pixels, which keeps neighbours 26 pixels apart from touching.
  p.setFont(ProgramFont("Arial", 38, true));
  for (std::size_t k = 0; k < title_.size(); ++k) {
    p.setPen(colours_.colour[k]);
    p.drawText(QRect(letterX_[k], 175, 60, 60), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdU32String(title_.substr(k, 1)));
  }
  StepLetterColours(colours_);
  for (std::size_t r = 0; r < runners_.size(); ++r)
    p.drawImage(runners_[r], ProgramPicture(QStringLiteral("GRunner%1").arg(r)));
  p.end();
  for (QPoint& runner : runners_) runner = NextRunnerPlace(runner);
  return picture_;
}

}  // namespace mt
