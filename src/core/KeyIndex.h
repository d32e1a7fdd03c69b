#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "StoreKey.h"

class Store;

// The rows of one table by key, read once and looked up in memory the way the store compares (see
// storeFold), under the columns' NULL rule: a whole list of pupils or offerings is found without a
// statement per item, each of which would scan the table.
//     const KeyIndex enrolments(db, "ögrencidersleri", PupilKey::columns(PupilKey::Whole, Nulls::AsEmpty),
//                               offering.match(OfferingKey::Whole, Nulls::AsEmpty));
//     for (qint64 id : enrolments.rows(pupil.match(PupilKey::Whole, Nulls::AsEmpty))) ...
class KeyIndex {
public:
    // Every row of the table, or those that also meet a condition (another key, or none).
    KeyIndex(Store& store, const QString& table, KeyColumns columns);
    KeyIndex(Store& store, const QString& table, KeyColumns columns, const KeyMatch& condition);
    KeyIndex(Store& store, const QString& table, KeyColumns columns, const QString& where, const QVariantList& values);

    // The row ids under a key, in store order. The key names the index's columns with its NULL rule.
    QList<qint64> rows(const KeyMatch& key) const;
    bool contains(const KeyMatch& key) const { return !rows(key).isEmpty(); }
    // For a caller that writes as it goes and keeps the index true: a row id now under a key, and
    // the first row id under a key taken out (none when there is none).
    void add(const KeyMatch& key, qint64 id);
    std::optional<qint64> takeFirst(const KeyMatch& key);

private:
    KeyColumns columns_;
    QHash<QString, QList<qint64>> rows_;
};
