/*
 * Scans property bags from the front, so among duplicate keys the first entry wins, and supplies
 * the rounding and error constructor the controls share.
 */
#include "Quenvar.h"

#include <cmath>

namespace Quenvar {

bool bagContains(const PropertyBag& bag, const QString& key) {
    for (const auto& entry : bag)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QVariant bagValue(const PropertyBag& bag, const QString& key, const QVariant& fallback) {
    for (const auto& entry : bag)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) return entry.second;
    return fallback;
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
int roundHalfEven(double value) {
    return int(std::nearbyint(value));
}

}  // namespace Quenvar

QuenvarError::QuenvarError(quint32 number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}
