/*
 * Keeps one process-wide day that, while valid, stands in for the system date.
 */
#include "Clock.h"

namespace {
QDate fixedDay;
}

QDate Clock::today() {
    return fixedDay.isValid() ? fixedDay : QDate::currentDate();
}

void Clock::setToday(const QDate& date) {
    fixedDay = date;
}
