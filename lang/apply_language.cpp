#include "lang/apply_language.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace mt {
namespace {

void SetText(QWidget& window, const char* objectName, const QString& text) {
  if (QObject* control = window.findChild<QObject*>(QString::fromLatin1(objectName)))
    control->setProperty("text", text);
}

}  // namespace

QString QText(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return text;
}

void ApplyLanguage(QWidget& mainWindow, int clubTableMode) {
  mainWindow.setWindowTitle(QText(ProductTitle()));
  for (const CaptionBinding& binding : kMainWindowCaptions)
    SetText(mainWindow, binding.objectName, QText(binding.message));
  SetText(mainWindow, "Panel4", QText(ClubHeaderText(clubTableMode)));
}

void SetLanguage(int language) {
  if (language < 0 || language >= kLanguages) return;
  SetCurrentLanguage(language);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
  }
}

}  // namespace mt
