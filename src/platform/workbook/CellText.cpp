/*
 * Turns the values of workbook cells into text and tells which number formats mean a date or time.
 * numberAs chooses between number and dateSerial by the wanted form, and dateSerial itself falls
 * back to number for serials it can't show as a date. isoDate brings dates that are already text
 * into the same forms. The functions keep no state between calls, apart from the constant pattern
 * in isoDate.
 */
#include "workbook/CellText.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace CellText {

QString number(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    // Below 1e15 a whole double fits a qint64 exactly, so the cast loses nothing; 1234.0 gives
    // "1234". Larger values take the general path, where an exponent can appear.
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    // "1.5e+20" -> "1,5E+20"; the exponent keeps at least two digits.
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent.startsWith(u'-') ? u'-' : u'+';
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+')) exponent.remove(0, 1);
        while (exponent.size() > 2 && exponent.startsWith(u'0')) exponent.remove(0, 1);
        if (exponent.size() < 2) exponent.prepend(u'0');
        text = mantissa + u'E' + sign + exponent;
    }
    // Done last, so that it covers plain decimals as well as the mantissa: 3.5 becomes "3,5".
    text.replace(u'.', u',');
    return text;
}

QString dateSerial(double serial, bool epoch1904) {
    // In the 1900 system 2958465 is 31.12.9999, so the first serial refused is the day after it.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466) return number(serial);
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = qint64(std::llround((serial - double(days)) * 86400.0));
    // Rounding can fill up the day: 1.999999 gives 86400 seconds, which must become day 2 at
    // 00:00:00, as addSecs would wrap to midnight of the old day.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    QDate date;
    if (epoch1904) {
        date = QDate(1904, 1, 1).addDays(days);
    } else {
        // The 1900 system counts a 29 February 1900 that never was: serials from 61 on are one
        // day ahead of a plain count from 31 December 1899.
        if (days == 0) return time.toString(QStringLiteral("HH:mm:ss"));
        // Serial 59 is 28.02.1900 and 61 is 01.03.1900; 60, the day that never was, also comes out
        // as 01.03.1900.
        date = days < 61 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
    }
    // In the 1904 system serial 0 is a real day, 01.01.1904, so a time alone is shown just when
    // there is a fraction: 0.5 gives "12:00:00".
    if (epoch1904 && days == 0 && seconds > 0) return time.toString(QStringLiteral("HH:mm:ss"));
    const QString dateText = date.toString(QStringLiteral("dd.MM.yyyy"));
    if (seconds == 0) return dateText;
    return dateText + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

QString numberAs(double value, Shown shown, bool epoch1904) {
    if (shown == Shown::Number || !std::isfinite(value)) return number(value);
    if (shown == Shown::Time) {
        // the time of day of any number, to the nearest second
        qint64 seconds = std::llround((value - std::floor(value)) * 86400.0);
        // A time of day has no date to carry into, so a fraction that rounds up to a full day
        // wraps to "00:00:00". Because floor rounds down, -0.25 has the fraction 0.75 and shows as
        // "18:00:00".
        if (seconds >= 86400) seconds -= 86400;
        return QStringLiteral("%1:%2:%3")
            .arg(seconds / 3600, 2, 10, QChar(u'0'))
            .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    }
    return dateSerial(shown == Shown::Date ? std::floor(value) : value, epoch1904);
}

QString isoDate(const QString& iso) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(?:(\d{4})-(\d{2})-(\d{2}))?(?:[T ]?(\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?\s*(?:Z|[+-]\d{2}:?\d{2})?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(iso);
    // Each part of the pattern is optional, so an empty text matches too; without a date or a time
    // the input goes back as it came. A zone mark is accepted but shifts nothing, and a fraction
    // of a second is dropped.
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(4).isEmpty())) return iso;
    QString out;
    if (!m.captured(1).isEmpty()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!date.isValid()) return iso;
        out = date.toString(QStringLiteral("dd.MM.yyyy"));
    }
    if (!m.captured(4).isEmpty()) {
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!time.isValid()) return iso;
        // Midnight after a date is left out, so "2024-03-05T00:00:00" gives "05.03.2024", while
        // "00:00" alone still gives "00:00:00". Missing seconds read as 0.
        if (out.isEmpty() || time != QTime(0, 0)) {
            if (!out.isEmpty()) out += u' ';
            out += time.toString(QStringLiteral("HH:mm:ss"));
        }
    }
    return out;
}

bool isDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// Scans the code once and stops at the first letter that means a date or time. Text in quotes is
// passed over, so a "d" in a quoted unit doesn't make a number a date.
bool isDateFormatCode(const QString& code) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (inQuotes) {
            if (c == u'"') inQuotes = false;
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown literally or as padding
        } else if (c == u'[') {
            // [h], [mm], [ss] are elapsed times; any other bracket is a colour, condition or locale
            const qsizetype end = code.indexOf(u']', i);
            if (end < 0) return false;
            const QString inner = code.mid(i + 1, end - i - 1).toLower();
            // "[h]" or "[mm]" holds one repeated time letter and decides at once; in "[Red]" the
            // letters differ, so the scan goes on after the bracket.
            if (!inner.isEmpty() && (inner.count(u'h') == inner.size() || inner.count(u'm') == inner.size() ||
                                     inner.count(u's') == inner.size()))
                return true;
            i = end;
        } else {
            const QChar l = c.toLower();
            if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u's') return true;
            if (c == u';') break;  // the first section decides
        }
    }
    return false;
}

}  // namespace CellText
