#pragma once
// The notice window: a modal window of up to three lines, the third a link
// that opens in the browser.

#include <QDialog>

namespace mt {

class NoticeWindow : public QDialog {
 public:
  NoticeWindow(const QString& first, const QString& second, const QString& link, QWidget* parent = nullptr);
};

void ShowNotice(const QString& first, const QString& second = {}, const QString& link = {},
                QWidget* parent = nullptr);

}  // namespace mt
