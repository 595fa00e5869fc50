#pragma once
// The notice over the table while a deal's recording is written: the bar
// "AdvBar3" with "Creating a GIF..." and a line that grows as frames go out.

#include <QWidget>

#include "app/deal_recording.h"

namespace mt {

class RecordingNotice : public QWidget {
 public:
  static constexpr int kWidth = 175;
  static constexpr int kHeight = 40;

  // Shown at once, centred in `parent`.
  explicit RecordingNotice(QWidget& parent);

  // Repaints at once: the window's events wait while the file is written.
  void SetProgress(int written, int total);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int written_ = 0;
  int total_ = 0;
};

// Saves the recording (DealRecording::Save) with the notice shown in
// `window` while it is written.
RecordingSaved SaveWithNotice(DealRecording& recording, QWidget& window, const QString& folder, const QDateTime& end,
                              int delayMs);

}  // namespace mt
