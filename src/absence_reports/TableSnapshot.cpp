/*
 * Reads chosen columns of a table into memory once and answers key lookups from there. The
 * constructors build a SELECT and hand it to readRows, which keeps the rows in rowid order. find
 * builds a hash index for a set of key columns the first time it is asked for and reuses it
 * afterwards. The indexes hold positions in rows_, so they stay right only because no method
 * changes the rows once they are read.
 */
#include "TableSnapshot.h"

#include <QSet>
#include <QSharedPointer>

#include "store/Store.h"
#include "store/StoreError.h"

namespace {
// Table and column names cannot be bound as values, so they are quoted into the text here; the
// values of a condition travel separately.
QString selectFrom(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << Store::quote(c);
    return QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
           Store::quote(table);
}

// The rows of a statement. A table's texts repeat from row to row (class levels, lessons, teachers,
// dates): each distinct text is kept once and shared by the rows that hold it, so that a snapshot
// costs its rows and not a copy of every text.
QList<Row> readRows(Store& store, const QString& sql, const QVariantList& values = {}) {
    Query q = store.query(sql, values);
    QList<Row> rows;
    QSet<QString> texts;
    QSharedPointer<const QStringList> names;
    while (q.next()) {
        const Row read = q.row();
        // Every row of one statement has the same columns, so the first row's names are shared by
        // all of them.
        if (!names) names = QSharedPointer<const QStringList>::create(read.columns());
        QVector<QVariant> kept = read.values();
        for (QVariant& v : kept) {
            // NULLs and values that are not strings are left as read, so a NULL does not turn into
            // an empty text.
            if (v.isNull() || v.typeId() != QMetaType::QString) continue;
            const QString text = v.toString();
            auto it = texts.constFind(text);
            if (it == texts.cend()) it = texts.insert(text);
            // QString is implicitly shared: the row takes a reference to the one stored text,
            // which outlives the local set.
            v = QVariant(*it);
        }
        rows.append(Row(names, std::move(kept)));
    }
    return rows;
}
}  // namespace

TableSnapshot::TableSnapshot(Store& store, const QString& table, const QStringList& columns)
    : columns_(columns), rows_(readRows(store, selectFrom(table, columns) + QStringLiteral(" ORDER BY rowid"))) {}

TableSnapshot::TableSnapshot(Store& store, const QString& table, const QStringList& columns, const KeyMatch& condition)
    : TableSnapshot(store, table, columns, condition.where(), condition.values()) {}

// The condition goes into the statement as written, between WHERE and ORDER BY, so it must not
// bring an ordering of its own. The values fill its placeholders in order.
TableSnapshot::TableSnapshot(Store& store, const QString& table, const QStringList& columns, const QString& where,
                             const QVariantList& values)
    : columns_(columns),
      rows_(readRows(store,
                     selectFrom(table, columns) + QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY rowid"),
                     values)) {}

QList<int> TableSnapshot::find(const KeyMatch& key) const {
    const KeyColumns& columns = key.columns();
    const QString indexName =
        columns.names().join(QChar(0x1f)) + (columns.nulls() == Nulls::NoMatch ? QStringLiteral("=") : QString());
    // The index name joins the key's columns and adds "=" under Nulls::NoMatch, because the two
    // NULL rules can put different rows into the index. The same columns in another order get an
    // index of their own.
    auto it = indexes_.find(indexName);
    if (it == indexes_.end()) {
        // The check runs before any row is looked at, so a wrong column throws even when the table
        // was empty.
        for (const QString& c : columns.names())
            if (Row::indexIn(columns_, c) < 0)
                throw StoreError(StoreError::NoSuchColumn,
                                 QStringLiteral("Okunan satırlarda \"%1\" sütunu yok (sütunlar: %2).")
                                     .arg(c, columns_.join(QStringLiteral(", "))));
        // Rows are added by rising position: if rows 0 and 2 share a key, its list is 0, 2, which
        // is store order. A row for which fold gives nothing is left out and cannot be found.
        QHash<QString, QList<int>> index;
        for (int i = 0; i < rows_.size(); ++i)
            if (const auto fold = columns.fold(rows_[i])) index[*fold].append(i);
        it = indexes_.insert(indexName, index);
    }
    // A key that no row has gives an empty list, not an error.
    return it->value(key.fold());
}
