/*
 * Stateless conversions between typed or stored values and the forms the program works with:
 * numbers, Turkish letter case, dates, twips and colours. leadingNumber reads a point as the
 * decimal sign, while turkishGroupingValid converts nothing and only judges whether points can be
 * thousands separators. fold sends each UTF-16 unit through foldChar, so its result is as long as
 * its input.
 */
#include "Text.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Text {

namespace {
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}
}  // namespace

double leadingNumber(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] {
        while (i < n && isBlank(text[i])) ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    bool seenPoint = false;
    double scale = 1;
    // Blanks inside the number are skipped as well, so "1 000.5" gives 1000.5; a second point ends
    // the reading, so "1.2.3" gives 1.2.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isBlank(c)) continue;
        if (c >= u'0' && c <= u'9') {
            if (seenPoint) {
                scale /= 10;
                value += (c.unicode() - u'0') * scale;
            } else {
                value = value * 10 + (c.unicode() - u'0');
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

long long roundHalfEven(double value) {
    // Past the range of the result the cast is undefined: such a value is held at the end it lies
    // beyond (2^63 is exact in a double; the largest double below it casts safely).
    constexpr double kLimit = 9223372036854775808.0;
    // NaN fails both range comparisons below, so it needs its own exit before the cast.
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<long long>::max();
    if (value < -kLimit) return std::numeric_limits<long long>::min();
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    long long result = static_cast<long long>(floorValue);
    // Because floor goes down for negatives too, one rule serves both signs: -2.5 has floor -3 and
    // diff 0.5, and the odd -3 moves up to -2.
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

QString turkishUpper(const QString& text) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(text);
}

QString turkishLower(const QString& text) {
    return QLocale(QLocale::Turkish, QLocale::Turkey).toLower(text);
}

char16_t foldChar(char16_t c) {
    // ASCII letters are 32 apart from their capitals, except that i goes to İ; that keeps i apart
    // from ı, which folds to I.
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? (c == u'i' ? u'\u0130' : char16_t(c - 32)) : c;
    if (c == u'\u0131') return u'I';  // dotless ı
    return QChar(c).toUpper().unicode();
}

QString fold(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) d[i] = QChar(foldChar(text[i].unicode()));
    return out;
}

bool turkishGroupingValid(QStringView text) {
    QStringView t = text.trimmed();
    if (!t.contains(u'.')) return true;
    if (t.startsWith(u'-') || t.startsWith(u'+')) t = t.mid(1);
    // The whole part ends at the comma or at an exponent; a "." further on is never grouping.
    qsizetype end = 0;
    while (end < t.size() && ((t[end] >= u'0' && t[end] <= u'9') || t[end] == u'.')) ++end;
    // In "1,5.0" the scan stops at the comma, and the point left in ",5.0" fails the text.
    if (t.mid(end).contains(u'.')) return false;
    const QList<QStringView> groups = t.first(end).split(u'.');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView g = groups[i];
        if (i == 0 ? (g.isEmpty() || g.size() > 3 || g[0] == u'0') : g.size() != 3) return false;
    }
    return true;
}

QString formatDate(const QDate& date) {
    return date.isValid() ? date.toString(u"dd.MM.yyyy") : QString();
}

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, u"dd.MM.yyyy");
    // Single-digit days and months, as in "5.3.2024", fail the padded pattern and are read here.
    if (!d.isValid()) d = QDate::fromString(t, u"d.M.yyyy");
    return d;
}

int twipsToPixels(double twips) {
    // Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
    return int(std::lround(twips / kTwipsPerPixel));
}

int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

QColor colorFromWindows(qint64 value) {
    // Red sits in the lowest byte, so 255 is pure red; bits above the third byte are ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 windowsFromColor(const QColor& color) {
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

}  // namespace Text
