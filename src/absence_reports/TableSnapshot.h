#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "StoreKey.h"
#include "store/Row.h"

class Store;

// The rows of one table read once (the columns asked for), in store order, and found again in memory
// as a statement's key condition finds them (the store's case-blind comparison, the key's NULL rule),
// so that a window that counts per item reads the table once instead of running a query per item:
//     const TableSnapshot absences(db, "devamsızlık", {"ögrno", "adsoyad", "devamsızlıktarihi"});
//     const KeyMatch m = pupil.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
//     for (int i : absences.find(m)) absences.row(i)[u"devamsızlıktarihi"];
// An index per set of columns is built on its first use.
class TableSnapshot {
public:
    TableSnapshot() = default;
    // These columns of every row of the table, or of the rows that meet a key's condition. Throws
    // StoreError (a column the table does not have included).
    TableSnapshot(Store& store, const QString& table, const QStringList& columns);
    TableSnapshot(Store& store, const QString& table, const QStringList& columns, const KeyMatch& condition);
    // The rows that meet a condition in SQL with its bound values.
    TableSnapshot(Store& store, const QString& table, const QStringList& columns, const QString& where,
                  const QVariantList& values);

    int size() const { return int(rows_.size()); }
    const Row& row(int i) const { return rows_[i]; }
    const QList<Row>& rows() const { return rows_; }

    // The rows (their indexes, in store order) that the key's condition finds. A key column that was
    // not read throws StoreError, as a statement with a wrong column would.
    QList<int> find(const KeyMatch& key) const;
    // How many rows the key's condition finds.
    int count(const KeyMatch& key) const { return int(find(key).size()); }

private:
    QStringList columns_;
    QList<Row> rows_;
    mutable QHash<QString, QHash<QString, QList<int>>> indexes_;
};
