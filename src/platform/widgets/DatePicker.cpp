#include "DatePicker.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>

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
    lineEdit()->installEventFilter(this);
}

QString DatePicker::dateText() const { return Text::formatDate(date()); }

// A click left the cursor between two digits, where a typed digit makes no date and is refused: the
// click selects the whole part instead. A drag keeps what it selected.
bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QDateEdit::eventFilter(watched, event);
}
