#pragma once

#include <QDate>

// Today's date for the whole program. Windows and reports ask here instead of the system clock, so
// that a test can fix the day it runs on.
namespace Clock {

// The fixed day when one is set, else the system's date.
QDate today();
// Fixes the day (tests); an invalid date goes back to the system clock.
void setToday(const QDate& date);

}  // namespace Clock
