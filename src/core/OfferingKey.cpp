/*
 * Names the offering's columns, reads its three texts from a row or a query through one shared
 * template, and formats them for messages.
 */
#include "OfferingKey.h"

#include "store/Store.h"

const QStringList& OfferingKey::columnNames() {
    static const QStringList names{QStringLiteral("drssınıf"), QStringLiteral("dersadı"), QStringLiteral("ögretmen")};
    return names;
}

QString OfferingKey::caption() const {
    return sinif + QStringLiteral(" - ") + ders + QStringLiteral(" (") + ogretmen + u')';
}

namespace {
template <class Source>
OfferingKey offeringFrom(const Source& s) {
    // The order must follow the members; all are QString, so a swap would still compile.
    return {s.text(u"drssınıf"), s.text(u"dersadı"), s.text(u"ögretmen")};
}
}  // namespace

OfferingKey OfferingKey::from(const Row& row) {
    return offeringFrom(row);
}

OfferingKey OfferingKey::from(const Query& query) {
    return offeringFrom(query);
}
