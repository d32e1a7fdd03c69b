#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include "OfferingKey.h"

// The course group key: an offering key and the group name ("1.GRUP"), the columns "drssınıf",
// "dersadı", "ögretmen" and "grup" of program, ögrencidersleri and devamsızlık.
//     const GroupKey g{{"9. SINIF", "Fizik", "Ece Kaya"}, "1.GRUP"};
//     g.match(GroupKey::Whole, Nulls::NoMatch).countIn(db, "ögrencidersleri");
struct GroupKey {
    OfferingKey offering;
    QString grup;

    enum Column { Sinif = 0x1, Ders = 0x2, Ogretmen = 0x4, Grup = 0x8, Whole = 0xF };
    Q_DECLARE_FLAGS(Columns, Column)

    static const QStringList& columnNames();
    static KeyColumns columns(Columns which, Nulls nulls) { return KeyTraits<GroupKey>::columns(which, nulls); }
    KeyMatch match(Columns which, Nulls nulls) const { return KeyTraits<GroupKey>::match(*this, which, nulls); }

    QStringList texts() const { return offering.texts() << grup; }
    bool sameAs(const GroupKey& other, Columns which) const { return KeyTraits<GroupKey>::same(*this, other, which); }
    bool operator==(const GroupKey&) const = default;

    static GroupKey from(const Row& row);
    static GroupKey from(const Query& query);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(GroupKey::Columns)
