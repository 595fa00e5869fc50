#pragma once
// The holiday calendar's two pictures for the main menu: the leaf with
// today's day, month and sign of the zodiac, and the right-hand series of the
// year's animal and today's holidays, each with its hint.

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "calendar/holidays.h"

namespace mt {

inline const QString kCalendarLibrary = QStringLiteral("ZorCalendar01.dll");
inline constexpr QSize kCalendarPictureSize{60, 100};
inline constexpr int kCalendarEntries = 2 + kMaxHolidaysShown;

// Entry 0 is the leaf, entry 1 the year's animal, then today's holidays.
struct CalendarPictures {
  std::array<QImage, kCalendarEntries> pictures;
  std::array<QString, kCalendarEntries> hints;
  int count = 0;  // entries in use, 2-8
};

struct CalendarLook {
  QString fontFace = QStringLiteral("Comic Sans MS");
  int daySize = 0;    // points; 0 the default 12
  int monthSize = 0;  // points; 0 the default 8
  // What lies under the left and the right picture in the window.
  QImage groundLeft, groundRight;
};

// Nothing when the calendar library is missing or damaged. A picture that
// the library lacks is left out; its entry and hint stay.
std::optional<CalendarPictures> BuildCalendar(const CalendarLook& look, const CivilDate& today, int language);

}  // namespace mt
