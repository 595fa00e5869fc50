#include "app/recording_notice.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "lang/apply_language.h"
#include "platform/fonts.h"
#include "presentation/table_painter.h"

namespace mt {
namespace {

constexpr int kTextHeight = 20;
constexpr int kMargin = 8;     // inside the bar's rim
constexpr int kLineY = 32;     // the progress line, under the text
constexpr int kLineWidth = 2;

// The largest font whose lines are at most kTextHeight high and whose text
// fits between the margins: longer translations get a smaller font.
QFont NoticeFont(const QString& text) {
  for (int size = kTextHeight;; --size) {
    const QFont font = ProgramFont("Comic Sans MS", size, true);
    const QFontMetrics metrics(font);
    if (size <= 8 ||
        (metrics.height() <= kTextHeight && metrics.horizontalAdvance(text) <= RecordingNotice::kWidth - 2 * kMargin))
      return font;
  }
}

}  // namespace

RecordingNotice::RecordingNotice(QWidget& parent) : QWidget(&parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry((parent.width() - kWidth) / 2, (parent.height() - kHeight) / 2, kWidth, kHeight);
  show();
  raise();
}

void RecordingNotice::SetProgress(int written, int total) {
  written_ = written;
  total_ = total;
  repaint();
}

void RecordingNotice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(rect(), ProgramPicture("AdvBar3"));
  const QString text = QText(msg::CreatingAGIF);
  p.setFont(NoticeFont(text));
  p.setPen(Qt::red);
  p.drawText(QRect(0, (kLineY - kTextHeight) / 2 + 1, kWidth, kTextHeight), Qt::AlignCenter, text);
  if (total_ > 0) {
    const int length = (kWidth - 2 * kMargin) * std::clamp(written_, 0, total_) / total_;
    p.fillRect(kMargin, kLineY, length, kLineWidth, Qt::red);
  }
}

RecordingSaved SaveWithNotice(DealRecording& recording, QWidget& window, const QString& folder, const QDateTime& end,
                              int delayMs) {
  RecordingNotice notice(window);
  notice.SetProgress(0, 0);
  int shownPercent = -1;
  return recording.Save(folder, end, delayMs, [&](int written, int total) {
    // A repaint for each hundredth of the way is enough to see it move.
    if (const int percent = 100 * written / total; percent != shownPercent) {
      shownPercent = percent;
      notice.SetProgress(written, total);
    }
  });
}

}  // namespace mt
