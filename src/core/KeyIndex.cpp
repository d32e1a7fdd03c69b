/*
 * Reads a table's row ids with one SELECT and groups them in a hash under each row's folded key.
 * The shorter constructors pass on to the one that takes condition text; rows(), add() and
 * takeFirst() then fold their key and work on the hash alone.
 */
#include "KeyIndex.h"

#include "store/Store.h"

KeyIndex::KeyIndex(Store& store, const QString& table, KeyColumns columns)
    : KeyIndex(store, table, std::move(columns), QString(), {}) {}

KeyIndex::KeyIndex(Store& store, const QString& table, KeyColumns columns, const KeyMatch& condition)
    : KeyIndex(store, table, std::move(columns), condition.where(), condition.values()) {}

KeyIndex::KeyIndex(Store& store, const QString& table, KeyColumns columns, const QString& where,
                   const QVariantList& values)
    : columns_(std::move(columns)) {
    Query q = store.query(
        QStringLiteral("SELECT rowid AS \"_id\", %1 FROM %2%3 ORDER BY rowid")
            .arg(columns_.list(), Store::quote(table), where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
        values);
    // A row for which fold() returns no key is left out. The ids under one key stay ascending, as
    // the rows arrive by rowid.
    while (q.next())
        if (const std::optional<QString> key = columns_.fold(q)) rows_[*key].append(q.text(u"_id").toLongLong());
}

QList<qint64> KeyIndex::rows(const KeyMatch& key) const {
    Q_ASSERT(key.columns().names() == columns_.names() && key.columns().nulls() == columns_.nulls());
    return rows_.value(key.fold());
}

void KeyIndex::add(const KeyMatch& key, qint64 id) {
    Q_ASSERT(key.columns().names() == columns_.names() && key.columns().nulls() == columns_.nulls());
    rows_[key.fold()].append(id);
}

std::optional<qint64> KeyIndex::takeFirst(const KeyMatch& key) {
    Q_ASSERT(key.columns().names() == columns_.names() && key.columns().nulls() == columns_.nulls());
    const auto it = rows_.find(key.fold());
    // Taking the last id leaves an empty list behind, which counts as none too.
    if (it == rows_.end() || it->isEmpty()) return std::nullopt;
    return it->takeFirst();
}
