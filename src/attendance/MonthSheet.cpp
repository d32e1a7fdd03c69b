/*
 * Works out what a teacher month sheet shows: names and lengths of months, weekday heads, the
 * meaning and colour of a day cell, and hour totals. The functions keep no state beyond constant
 * name tables built on first use. A cell's colour rests on mark(), and a month total on repeated
 * addHours() steps.
 */
#include "MonthSheet.h"

#include <algorithm>

#include "Genel.h"
#include "RunTimeLabels.h"
#include "text/Text.h"

namespace MonthSheet {

const QStringList& monthNames() {
    static const QStringList names{QStringLiteral("OCAK"),   QStringLiteral("ŞUBAT"),   QStringLiteral("MART"),
                                   QStringLiteral("NİSAN"),  QStringLiteral("MAYIS"),   QStringLiteral("HAZİRAN"),
                                   QStringLiteral("TEMMUZ"), QStringLiteral("AĞUSTOS"), QStringLiteral("EYLÜL"),
                                   QStringLiteral("EKİM"),   QStringLiteral("KASIM"),   QStringLiteral("ARALIK")};
    return names;
}

int AyNoAl(const QString& ay) {
    // indexOf gives -1 for an unknown text, which the added 1 turns into 0.
    return int(monthNames().indexOf(ay)) + 1;
}

QString AyAdiAl(int ay) {
    return ay >= 1 && ay <= 12 ? monthNames()[ay - 1] : QString();
}

int AyUzunlugu(int yil, int ay) {
    switch (ay) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return yil % 4 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

QString GunAdiAl(int weekday) {
    return dayName(weekday);
}

QString weekdayHead(int weekday) {
    static const QStringList heads{QStringLiteral("Pzt"), QStringLiteral("Sal"), QStringLiteral("Çrş"),
                                   QStringLiteral("Prş"), QStringLiteral("Cum"), QStringLiteral("Cmt"),
                                   QStringLiteral("Paz")};
    return weekday >= 1 && weekday <= 7 ? heads[weekday - 1] : QString();
}

bool isWeekendHead(const QString& head) {
    return RunTimeLabels::isWeekendHead(head);
}

Mark mark(const QString& cell) {
    if (cell == QStringLiteral("G") || cell == QStringLiteral("g")) return Mark::Absent;
    // Both cases are spelled out: a case-insensitive comparison in Qt pairs "i" with the dotless
    // "I", not with "İ".
    if (cell == QStringLiteral("İ") || cell == QStringLiteral("i")) return Mark::Leave;
    if (cell == QStringLiteral("R") || cell == QStringLiteral("r")) return Mark::Report;
    return Mark::None;
}

QColor pastMonthEnd() {
    return QColor(64, 64, 64);
}

QColor oddRow() {
    return QColor(192, 255, 255);
}

QColor evenRow() {
    return QColor(255, 255, 255);
}

QColor cellColour(const QString& cell, bool weekendColumn, int gridRow) {
    switch (mark(cell)) {
        case Mark::Report:
        case Mark::Leave:
            return RenkAcikKirmizi;
        case Mark::Absent:
            return RenkAcikMavi;
        case Mark::None:
            break;
    }
    if (weekendColumn) return RenkAcikSari;
    return gridRow % 2 != 0 ? oddRow() : evenRow();
}

// The sum is made and clamped as a double, so it can't overflow an int: 32760 plus "10" gives
// 32770 and stops at 32767.
int addHours(int total, const QString& text) {
    // A total beyond thousands of hours has no meaning; it stops at the 16-bit bounds.
    const double sum = std::clamp(double(total) + Text::leadingNumber(text), -32768.0, 32767.0);
    return int(Text::roundHalfEven(sum));
}

int DersToplama(const QStringList& days) {
    int total = 0;
    // Rounding at each step can move the result away from the plain sum: "0.5" and "0.5" give 0,
    // then 0 again, not 1.
    for (const QString& d : days) total = addHours(total, d);
    return total;
}

}  // namespace MonthSheet
