#pragma once
// Answers every modal window that opens while it lives, in order: a question
// box with the answer given, any other dialog as by its OK. What each window
// said is kept, so that a test can check the notices a click brought.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace mt::test {

class ModalAnswers {
 public:
  explicit ModalAnswers(QMessageBox::StandardButton answer = QMessageBox::Yes) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        said.push_back(box->text());
        box->button(answer)->click();
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        said.push_back(TextOf(*dialog));
        dialog->accept();
      }
    });
    timer_.start();
  }

  // A dialog's labels, one a line; the window's object name when it has none.
  static QString TextOf(const QDialog& dialog) {
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      if (!label->text().isEmpty()) lines << label->text();
    return lines.isEmpty() ? dialog.objectName() : lines.join('\n');
  }

  QStringList said;

 private:
  QTimer timer_;
};

}  // namespace mt::test
