/*
 * Names the pupil's columns and reads the four texts from a row or a query through one shared
 * template.
 */
#include "PupilKey.h"

#include "store/Store.h"

const QStringList& PupilKey::columnNames() {
    static const QStringList names{QStringLiteral("ögrsınıf"), QStringLiteral("şube"), QStringLiteral("ögrno"),
                                   QStringLiteral("adsoyad")};
    return names;
}

namespace {
template <class Source>
PupilKey pupilFrom(const Source& s) {
    // Filled by position: sinif, sube, no, ad.
    return {s.text(u"ögrsınıf"), s.text(u"şube"), s.text(u"ögrno"), s.text(u"adsoyad")};
}
}  // namespace

PupilKey PupilKey::from(const Row& row) {
    return pupilFrom(row);
}

PupilKey PupilKey::from(const Query& query) {
    return pupilFrom(query);
}
