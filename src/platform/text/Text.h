#pragma once

#include <QColor>
#include <QDate>
#include <QString>

// Small text and number helpers shared by every window.
namespace Text {

// The number at the start of a text: blanks are skipped, then an optional sign, digits and a
// point as decimal sign; reading stops at the first other character. "24.5" -> 24.5,
// "3abc" -> 3, "abc" -> 0, "" -> 0.
double leadingNumber(const QString& text);

// Whether the "." of a number written the Turkish way (decimal comma, "." between thousands) stand
// between thousands: the digits before the comma (after a sign) are one run, or a first group of 1
// to 3 digits that does not start with 0 followed by groups of exactly 3 ("1.000,5", "12.345.678");
// no "." follows the comma. A text without "." passes. "0.083" (a leading group of 0), "1.00",
// "1000.000" and "1,5.0" fail: such a "." is a decimal point typed the English way, not grouping.
bool turkishGroupingValid(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); held in range.
long long roundHalfEven(double value);

// Upper case with the Turkish rules (i -> İ, ı -> I).
QString turkishUpper(const QString& text);
// Lower case with the Turkish rules (I -> ı, İ -> i).
QString turkishLower(const QString& text);

// One character folded for case-blind matching the Turkish way (i and İ alike, ı and I alike).
char16_t foldChar(char16_t c);
QString fold(QStringView text);

// Dates as "dd.MM.yyyy".
QString formatDate(const QDate& date);
// Reads "d.M.yyyy" or "dd.MM.yyyy"; an invalid QDate when the text is not such a date.
QDate parseDate(const QString& text);

// 15 twips are one pixel.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(double twips);
int pixelsToTwips(int pixels);

// Colours stored as Windows colour values (0x00BBGGRR, blue in the high byte), often as decimal text.
QColor colorFromWindows(qint64 value);
qint64 windowsFromColor(const QColor& color);

}  // namespace Text
