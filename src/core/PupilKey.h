#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include "StoreKey.h"

// The pupil key: class level, branch, school number and name, the columns "ögrsınıf", "şube", "ögrno"
// and "adsoyad" of every table that holds a pupil (ögrenciler, ögrencidersleri, devamsızlık).
//
// Windows match pupils by different columns (the whole key; the number and the name with or without
// the class level): every match names its columns and its NULL rule, nothing is assumed.
//     const PupilKey p = PupilKey::from(row);
//     const KeyMatch m = p.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
//     db.exec(R"(DELETE FROM "ögrencidersleri" WHERE )" + m.where(), m.values());
struct PupilKey {
    QString sinif;  // ögrsınıf
    QString sube;   // şube
    QString no;     // ögrno
    QString ad;     // adsoyad

    enum Column { Sinif = 0x1, Sube = 0x2, No = 0x4, Ad = 0x8, Whole = 0xF };
    Q_DECLARE_FLAGS(Columns, Column)

    // The four column names in key order.
    static const QStringList& columnNames();
    static KeyColumns columns(Columns which, Nulls nulls) { return KeyTraits<PupilKey>::columns(which, nulls); }
    KeyMatch match(Columns which, Nulls nulls) const { return KeyTraits<PupilKey>::match(*this, which, nulls); }

    // The four texts in key order.
    QStringList texts() const { return {sinif, sube, no, ad}; }
    // Whether the store takes the two for the same pupil by these columns (letter case not counting).
    bool sameAs(const PupilKey& other, Columns which) const { return KeyTraits<PupilKey>::same(*this, other, which); }
    bool operator==(const PupilKey&) const = default;

    // The key of a result row that selected the four columns (a NULL reads as "").
    static PupilKey from(const Row& row);
    static PupilKey from(const Query& query);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(PupilKey::Columns)
