#pragma once

#include <QString>

// How a cell's value reads as text: the way the program has always seen workbook values.
namespace CellText {

// Whole numbers without decimals ("1234"), others with a decimal comma and up to 15 significant
// digits ("3,5"), very large or small ones with an exponent ("1,5E+20").
QString number(double value);

// A date serial of the spreadsheet (days since the epoch of the workbook's date system, the
// fraction being the time of day): "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss" or "HH:mm:ss" for a time
// alone. A serial outside the years 1900..9999 reads as a number.
QString dateSerial(double serial, bool epoch1904);

// An ISO text "yyyy-mm-dd", "yyyy-mm-ddThh:mm:ss" or "hh:mm:ss" in the same forms as above;
// a text that is none of these comes back unchanged.
QString isoDate(const QString& iso);

// How a cell's number shows: as a number, or as the date, the date and time, or the time of day of
// its date serial.
enum class Shown : quint8 { Number, Date, DateTime, Time };

// A number shown so: Number as number(); Date as dateSerial() of its whole days; DateTime as
// dateSerial(); Time as "HH:mm:ss" of its fraction, to the nearest second. A number that is not finite
// always shows as number().
QString numberAs(double value, Shown shown, bool epoch1904);

// Whether a number format shows a date or a time (the built-in ids, or a format code with day,
// month, year, hour or second letters outside quotes and brackets).
bool isDateFormat(int builtinId);
bool isDateFormatCode(const QString& code);

}  // namespace CellText
