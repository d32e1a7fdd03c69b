#pragma once

#include <QSharedPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

// One row of a result, read by column name (names match without regard to letter case).
// A NULL reads as "".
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
    const QStringList& columns() const;
    // Index of a column, -1 when the row has none of that name.
    int indexOf(QStringView column) const { return names_ ? indexIn(*names_, column) : -1; }
    // Index of a column name in a list of names: the exact name first, else letter case not counting.
    static int indexIn(const QStringList& names, QStringView column);

private:
    QSharedPointer<const QStringList> names_;
    QVector<QVariant> values_;
};
