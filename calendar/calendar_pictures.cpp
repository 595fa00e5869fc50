#include "calendar/calendar_pictures.h"

#include <QPainter>

#include "lang/language.h"
#include "platform/fonts.h"
#include "presentation/picture_tools.h"
#include "presentation/resource_library.h"

namespace mt {
namespace {

// Sizes are given in points of a 96-dpi screen.
int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QString WordIn(Word first, int n, int language) {
  return QString::fromUtf8(TextIn(Word{first.index + n - 1}, language));
}

QImage Ground(const QImage& under) {
  if (under.size() == kCalendarPictureSize) return under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage ground(kCalendarPictureSize, QImage::Format_ARGB32_Premultiplied);
  ground.fill(Qt::transparent);
  return ground;
}

// A library picture in the form the painter draws without converting it
// (and without handing the rows to worker threads); null when absent.
QImage Premultiplied(const ResourceLibrary& library, const QString& name) {
  QImage picture = library.Image("png", name);
  picture.convertTo(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

// The ground, the leaf over it and the named picture at `at`; a picture the
// library lacks is skipped.
QImage Compose(const ResourceLibrary& library, const QImage& under, const QImage& leaf, const QString& picture,
               QPoint at) {
  QImage image = Ground(under);
  QPainter painter(&image);
  painter.drawImage(0, 0, leaf);
  const QImage top = Premultiplied(library, picture);
  if (!top.isNull()) painter.drawImage(at, top);
  return image;
}

}  // namespace

std::optional<CalendarPictures> BuildCalendar(const CalendarLook& look, const CivilDate& today, int language) {
  const ResourceLibrary library(kCalendarLibrary);
  if (!library.IsOpen()) return std::nullopt;
  const QImage leaf = Premultiplied(library, QStringLiteral("R_BASE"));
  CalendarPictures calendar;

  const int sign = ZodiacSign(today.day, today.month);
  QImage& first = calendar.pictures[0];
  first = Compose(library, look.groundLeft, leaf, QStringLiteral("R_%1").arg(sign, 2, 10, QLatin1Char('0')),
                  QPoint(17, 65));
  {
    QPainter painter(&first);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(ProgramFont(look.fontFace, PointsToPixels(look.daySize > 0 ? look.daySize : 12), true));
    painter.setPen(Weekday(today) == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    DrawTextCentred(painter, QString::number(today.day), 0, 60, 22);
    const QString month = WordIn(word::Month01, today.month, language);
    const int monthPoints = MonthNamePoints(static_cast<int>(month.size()), look.monthSize);
    painter.setFont(ProgramFont(look.fontFace, PointsToPixels(monthPoints)));
    painter.setPen(Qt::black);
    DrawTextCentred(painter, month, 0, 60, 42);
  }
  calendar.hints[0] = WordIn(word::Zodiac01, sign, language);

  const int animal = YearAnimal(today);
  calendar.pictures[1] = Compose(library, look.groundRight, leaf, QString::fromLatin1(YearAnimalPicture(animal)),
                                 QPoint(3, 27));
  calendar.hints[1] = WordIn(word::YearAnimal01, animal, language);

  calendar.count = 2;
  for (const HolidayInfo& holiday : HolidaysOn(today)) {
    const auto entry = static_cast<std::size_t>(calendar.count++);
    calendar.pictures[entry] =
        Compose(library, look.groundRight, leaf, QString::fromStdString(holiday.picture), QPoint(3, 27));
    calendar.hints[entry] = QString::fromStdString(HolidayHint(holiday, today.year, language));
  }
  return calendar;
}

}  // namespace mt
