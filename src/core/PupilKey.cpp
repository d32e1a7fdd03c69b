#include "PupilKey.h"

#include "store/Store.h"

const QStringList& PupilKey::columnNames() {
    static const QStringList names{QStringLiteral("ögrsınıf"), QStringLiteral("şube"), QStringLiteral("ögrno"),
                                   QStringLiteral("adsoyad")};
    return names;
}

KeyColumns PupilKey::columns(Columns which, Nulls nulls) {
    return pickColumns(columnNames(), which.toInt(), nulls);
}

KeyMatch PupilKey::match(Columns which, Nulls nulls) const {
    return pickMatch(columnNames(), texts(), which.toInt(), nulls);
}

bool PupilKey::sameAs(const PupilKey& other, Columns which) const {
    return match(which, Nulls::AsEmpty).fold() == other.match(which, Nulls::AsEmpty).fold();
}

namespace {
template <class Source>
PupilKey pupilFrom(const Source& s) {
    return {s.text(u"ögrsınıf"), s.text(u"şube"), s.text(u"ögrno"), s.text(u"adsoyad")};
}
}  // namespace

PupilKey PupilKey::from(const Row& row) {
    return pupilFrom(row);
}

PupilKey PupilKey::from(const Query& query) {
    return pupilFrom(query);
}
