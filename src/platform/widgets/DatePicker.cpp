#include "DatePicker.h"

#include <QCalendarWidget>

#include "text/Clock.h"
#include "text/Text.h"

DatePicker::DatePicker(QWidget* parent) : QDateEdit(Clock::today(), parent) {
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    setLocale(turkish);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    if (QCalendarWidget* calendar = calendarWidget()) {
        calendar->setLocale(turkish);
        calendar->setFirstDayOfWeek(Qt::Monday);
        calendar->setGridVisible(true);
    }
}

QString DatePicker::dateText() const { return Text::formatDate(date()); }
