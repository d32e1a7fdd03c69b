/*
 * Extends the offering key with the group name, always placed last, so column names and values
 * keep the same order.
 */
#include "GroupKey.h"

#include "store/Store.h"

const QStringList& GroupKey::columnNames() {
    static const QStringList names = OfferingKey::columnNames() + QStringList{QStringLiteral("grup")};
    return names;
}

GroupKey GroupKey::from(const Row& row) {
    return {OfferingKey::from(row), row.text(u"grup")};
}

GroupKey GroupKey::from(const Query& query) {
    return {OfferingKey::from(query), query.text(u"grup")};
}
