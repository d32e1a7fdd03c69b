/*
 * Reads values out of one result row by column name or by position. The lookups by name go through
 * require, which turns a failed search by indexIn into a StoreError; its -1 is left for the row
 * without a result, and the readers answer that with an empty value.
 */
#include "Row.h"

#include "store/StoreError.h"
#include "text/Text.h"

int Row::indexIn(const QStringList& names, QStringView column) {
    // An exact match later in the list wins over a folded one before it: with columns "AD" and
    // "Ad", asking for "Ad" gives 1, not 0.
    for (int i = 0; i < names.size(); ++i)
        if (QStringView(names.at(i)) == column) return i;
    const QString folded = Text::fold(column);
    for (int i = 0; i < names.size(); ++i)
        if (Text::fold(names.at(i)) == folded) return i;
    return -1;
}

int Row::require(QStringView column) const {
    if (!names_) return -1;
    const int i = indexIn(*names_, column);
    if (i < 0)
        throw StoreError(StoreError::NoSuchColumn,
                         QStringLiteral("Sorgunun sonucunda \"%1\" sütunu yok (sütunlar: %2).")
                             .arg(column.toString(), names_->join(QStringLiteral(", "))));
    return i;
}

QString Row::text(QStringView column) const {
    const int i = require(column);
    return i < 0 ? QString() : text(i);
}

QString Row::text(int index) const {
    if (!names_) return {};
    if (index < 0 || index >= values_.size())
        throw StoreError(
            StoreError::NoSuchColumn,
            QStringLiteral("Sorgunun sonucunda %1. sütun yok (%2 sütun var).").arg(index + 1).arg(values_.size()));
    const QVariant& v = values_[index];
    return v.isNull() ? QString() : v.toString();
}

bool Row::isNull(QStringView column) const {
    const int i = require(column);
    return i < 0 || values_[i].isNull();
}

QVariant Row::value(QStringView column) const {
    const int i = require(column);
    return i < 0 ? QVariant() : values_[i];
}

const QStringList& Row::columns() const {
    static const QStringList empty;
    return names_ ? *names_ : empty;
}
