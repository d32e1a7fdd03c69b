/*
 * Builds an SQL condition and its bound values from pupil numbers, giving up with an empty sieve
 * at the first number that isn't plain digits.
 */
#include "NumberSieve.h"

#include <QSet>

namespace {
constexpr int kMostNumbers = 900;  // well below the store's limit of bound values

bool asciiDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}
}  // namespace

NumberSieve NumberSieve::of(const QStringList& numbers) {
    NumberSieve s;
    QSet<QString> seen;
    QStringList marks;
    for (const QString& n : numbers) {
        if (!asciiDigits(n)) return {};
        if (seen.contains(n)) continue;
        seen.insert(n);
        s.values << n;
        marks << QStringLiteral("?");
    }
    // An empty input list also gives the sieve that keeps every row, not one that keeps none.
    if (s.values.isEmpty() || s.values.size() > kMostNumbers) return {};
    s.condition = QStringLiteral(R"("ögrno" COLLATE BINARY IN ()") + marks.join(QStringLiteral(", ")) + u')';
    return s;
}
