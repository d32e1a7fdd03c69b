#include "TableSnapshot.h"

#include "store/Store.h"
#include "store/StoreError.h"

TableSnapshot::TableSnapshot(Store& store, const QString& table)
    : columns_(store.columns(table)),
      rows_(store.select(QStringLiteral("SELECT * FROM ") + Store::quote(table) + QStringLiteral(" ORDER BY rowid"))) {}

TableSnapshot::TableSnapshot(Store& store, const QString& table, const KeyMatch& condition)
    : columns_(store.columns(table)),
      rows_(store.select(QStringLiteral("SELECT * FROM ") + Store::quote(table) + QStringLiteral(" WHERE ") +
                             condition.where() + QStringLiteral(" ORDER BY rowid"),
                         condition.values())) {}

QList<int> TableSnapshot::find(const KeyMatch& key) const {
    const KeyColumns& columns = key.columns();
    const QString indexName =
        columns.names().join(QChar(0x1f)) + (columns.nulls() == Nulls::NoMatch ? QStringLiteral("=") : QString());
    auto it = indexes_.find(indexName);
    if (it == indexes_.end()) {
        for (const QString& c : columns.names())
            if (Row::indexIn(columns_, c) < 0)
                throw StoreError(StoreError::NoSuchColumn, QStringLiteral("Tabloda \"%1\" sütunu yok (sütunlar: %2).")
                                                               .arg(c, columns_.join(QStringLiteral(", "))));
        QHash<QString, QList<int>> index;
        for (int i = 0; i < rows_.size(); ++i)
            if (const auto fold = columns.fold(rows_[i])) index[*fold].append(i);
        it = indexes_.insert(indexName, index);
    }
    return it->value(key.fold());
}
