#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

#include "StoreKey.h"

// The offering key: one lesson of one class level taught by one teacher, the columns "drssınıf",
// "dersadı" and "ögretmen" of every table that holds an offering (dersler, program, ögrencidersleri,
// devamsızlık). Every match names its columns and its NULL rule.
//     const OfferingKey o{"9. SINIF", "Fizik", "Ece Kaya"};
//     o.match(OfferingKey::Whole, Nulls::AsEmpty).deleteFrom(db, "program");
//     o.match(OfferingKey::Sinif | OfferingKey::Ders, Nulls::NoMatch)  // every teacher of the lesson
struct OfferingKey {
    QString sinif;     // drssınıf
    QString ders;      // dersadı
    QString ogretmen;  // ögretmen

    enum Column { Sinif = 0x1, Ders = 0x2, Ogretmen = 0x4, Whole = 0x7 };
    Q_DECLARE_FLAGS(Columns, Column)

    static const QStringList& columnNames();
    static KeyColumns columns(Columns which, Nulls nulls) { return KeyTraits<OfferingKey>::columns(which, nulls); }
    KeyMatch match(Columns which, Nulls nulls) const { return KeyTraits<OfferingKey>::match(*this, which, nulls); }

    QStringList texts() const { return {sinif, ders, ogretmen}; }
    bool sameAs(const OfferingKey& other, Columns which) const {
        return KeyTraits<OfferingKey>::same(*this, other, which);
    }
    bool operator==(const OfferingKey&) const = default;
    // "9. SINIF - Fizik (Ece Kaya)", as messages name an offering.
    QString caption() const;

    static OfferingKey from(const Row& row);
    static OfferingKey from(const Query& query);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(OfferingKey::Columns)
