#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One row of a result, read by column name (names match without regard to letter case, the Turkish
// way). A NULL reads as "". A name the result does not have throws StoreError::NoSuchColumn; an
// empty row (no result: Row(), Store::first of nothing) reads "" for every name.
class Row {
public:
    Row() = default;
    Row(QSharedPointer<const QStringList> names, QVector<QVariant> values)
        : names_(std::move(names)), values_(std::move(values)) {}

    QString operator[](QStringView column) const { return text(column); }
    QString text(QStringView column) const;
    QString text(int index) const;
    bool isNull(QStringView column) const;
    QVariant value(QStringView column) const;
    int size() const { return int(values_.size()); }
    const QVector<QVariant>& values() const { return values_; }
    const QStringList& columns() const;
    // Whether this is the empty row of no result.
    bool isEmpty() const { return !names_; }
    // Index of a column, -1 when the row has none of that name.
    int indexOf(QStringView column) const { return names_ ? indexIn(*names_, column) : -1; }
    // Index of a column name in a list of names: the exact name first, else letter case not counting.
    static int indexIn(const QStringList& names, QStringView column);

private:
    // The index of a column, thrown when the row has none (-1 for the empty row).
    int require(QStringView column) const;
    QSharedPointer<const QStringList> names_;
    QVector<QVariant> values_;
};
