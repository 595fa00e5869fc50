/*
 * Builds and runs a modal notice. NoticeWindow stacks up to two wrapped text lines and an optional
 * link above an OK button, and ShowNotice shows it and blocks until it closes.
 */
#include "presentation/notice_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "lang/apply_language.h"

namespace mt {

NoticeWindow::NoticeWindow(const QString& first, const QString& second, const QString& link, QWidget* parent)
    : QDialog(parent) {
  setObjectName("NoticeWindow");
  setWindowTitle(QText(ProductTitle()));
  auto* layout = new QVBoxLayout(this);
  for (const QString& line : {first, second}) {
    // Empty lines are skipped, so a notice can carry only its second line.
    if (line.isEmpty()) continue;
    auto* label = new QLabel(line, this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  if (!link.isEmpty()) {
    // The escaped link serves as both the target and the visible text.
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(link.toHtmlEscaped()), this);
    label->setOpenExternalLinks(true);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // OK accepts the dialog, which ends exec in ShowNotice.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

void ShowNotice(const QString& first, const QString& second, const QString& link, QWidget* parent) {
  NoticeWindow window(first, second, link, parent);
  window.exec();
}

}  // namespace mt
