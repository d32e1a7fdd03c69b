#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The calendar rules of the teacher month sheet: month names, month lengths, weekday heads, the
// marks of a day cell, its colour and the month total. Pure functions, shared by the sheet window
// and its report.
namespace MonthSheet {

// Days a sheet has room for (day columns), whatever the month.
constexpr int kDays = 31;

// "OCAK" to "ARALIK", in calendar order.
const QStringList& monthNames();
// Month name to number 1 to 12 (exact text); 0 for any other text.
int AyNoAl(const QString& ay);
// Month number 1 to 12 to its name; "" for any other number.
QString AyAdiAl(int ay);
// Days of a month: 30 for April, June, September and November; February 29 in a year divisible by
// 4, else 28; 31 for the others.
int AyUzunlugu(int yil, int ay);
// Weekday 1 (Monday) to 7 (Sunday) to its day name, "PAZARTESİ" to "PAZAR" (the timetable's `gün`);
// "" for any other number.
QString GunAdiAl(int weekday);
// Weekday 1 (Monday) to 7 (Sunday) to its head on the sheet: "Pzt", "Sal", "Çrş", "Prş", "Cum",
// "Cmt", "Paz"; "" for any other number.
QString weekdayHead(int weekday);
// Whether a weekday head is a weekend day's ("Cmt" or "Paz", exactly).
bool isWeekendHead(const QString& head);

// A day cell's mark, by exact text: "G"/"g" did not come, "İ"/"i" on leave, "R"/"r" sick report.
// Anything else ("G " with a blank, a dotless I) is no mark.
enum class Mark { None, Absent, Leave, Report };
Mark mark(const QString& cell);

// The colours of the sheet: a day past the month's end, odd and even teacher rows.
QColor pastMonthEnd();  // dark grey RGB(64, 64, 64)
QColor oddRow();        // light cyan RGB(192, 255, 255)
QColor evenRow();       // white
// The back colour of a teacher row's cell in the window (not one past the month's end): marks
// first ("R"/"İ" light red, "G" light blue), then a weekend column light yellow, then the row parity
// (grid rows count from 0; the first teacher row is row 2, even).
QColor cellColour(const QString& cell, bool weekendColumn, int gridRow);

// The month total of one row of day cells: the number each cell starts with ("." as decimal point;
// no number counts 0) added in order, the running total rounded after each addition to the nearest
// whole number, halves to the even one, and kept within 16 bits.
int DersToplama(const QStringList& days);
// One step of a running total: total + the number the text starts with, rounded half-even, kept
// within 16 bits (the report's total hours add the rows' totals this way).
int addHours(int total, const QString& text);

}  // namespace MonthSheet
