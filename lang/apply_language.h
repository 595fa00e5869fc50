#pragma once
// Switching the language of open windows. Every window relabels itself when
// it receives QEvent::LanguageChange; the main window does it with
// ApplyLanguage, dialogs set their captions each time they are shown.

#include <QString>
#include <array>
#include <string_view>

#include "lang/language.h"

class QWidget;

namespace mt {

// A text for display. The tables write a line break as LF CR; Qt would draw
// the CR as a blank at the start of the next line, so it shows as one LF.
QString QText(std::string_view utf8);
inline QString QText(Message message) { return QText(Text(message)); }

// A control of the main window (by object name) and the message it shows.
struct CaptionBinding {
  const char* objectName;
  Message message;
};

// The menu buttons and the pop-up menu items of the main window.
inline constexpr std::array<CaptionBinding, 15> kMainWindowCaptions = {{
    {"Button6", msg::NewPlayer},
    {"Button9", msg::TopTen},
    {"Button10", msg::Options},
    {"Button11", msg::Exit},
    {"BMode", msg::Mode},
    {"BHistory", msg::History},
    {"GenCount", msg::GeneralScore},
    {"Quit", msg::ExitToMenu},
    {"ChangeName", msg::ToChangeAName},
    {"MSpeed", msg::Speed},
    {"Help", msg::Help},
    {"About", msg::About},
    {"MRadio", msg::Radio},
    {"MChat", msg::Chat},
    {"MKeys", msg::KeysAtTheTable},
}};

// Relabels the main window in the current language: its caption, the
// controls of kMainWindowCaptions found among its children (any object with a
// "text" property: buttons, labels, menu actions) and the club members header
// "Panel4" for the club table mode (1 by score, 2 by rating).
void ApplyLanguage(QWidget& mainWindow, int clubTableMode);

// Makes `language` current and sends QEvent::LanguageChange to every
// top-level window, so that the options window and the main window relabel
// themselves at once. Out-of-range values change nothing.
void SetLanguage(int language);

}  // namespace mt
