#include "GroupCount.h"

#include "text/Text.h"

namespace GroupCount {

int read(const QString& grupSayisi) {
    // Held before the cast: roundHalfEven keeps a huge value at the end of its range.
    const long long n = Text::roundHalfEven(Text::leadingNumber(grupSayisi));
    if (n < 0) return 0;
    if (n > kMost) return kMost;
    return int(n);
}

std::optional<int> typed(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int n = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
        if (n > kMost) return std::nullopt;
    }
    return n;
}

}  // namespace GroupCount
