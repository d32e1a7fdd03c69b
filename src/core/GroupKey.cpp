#include "GroupKey.h"

#include "store/Store.h"

const QStringList& GroupKey::columnNames() {
    static const QStringList names = OfferingKey::columnNames() + QStringList{QStringLiteral("grup")};
    return names;
}

KeyColumns GroupKey::columns(Columns which, Nulls nulls) {
    return pickColumns(columnNames(), which.toInt(), nulls);
}

KeyMatch GroupKey::match(Columns which, Nulls nulls) const {
    return pickMatch(columnNames(), texts(), which.toInt(), nulls);
}

bool GroupKey::sameAs(const GroupKey& other, Columns which) const {
    return match(which, Nulls::AsEmpty).fold() == other.match(which, Nulls::AsEmpty).fold();
}

GroupKey GroupKey::from(const Row& row) {
    return {OfferingKey::from(row), row.text(u"grup")};
}

GroupKey GroupKey::from(const Query& query) {
    return {OfferingKey::from(query), query.text(u"grup")};
}
