/*
 * Cuts a list of row ids into batches, runs one statement for each and adds up the changed rows.
 */
#include "store/RowIds.h"

#include <algorithm>

#include "store/Store.h"

int execForRowIds(Store& store, const QString& head, const QVariantList& values, const QList<qint64>& ids) {
    // Well under SQLite's bound on parameters in one statement.
    constexpr qsizetype kBatch = 500;
    // 1201 ids make batches of 500, 500 and 201; no ids run no statement. A caller who needs all
    // or nothing must hold a Transaction.
    int changed = 0;
    for (qsizetype from = 0; from < ids.size(); from += kBatch) {
        const qsizetype n = std::min(kBatch, ids.size() - from);
        QVariantList bound = values;
        bound.reserve(values.size() + n);
        QString sql = head;
        sql.reserve(head.size() + 2 * n + 2);
        sql += QLatin1Char('(');
        for (qsizetype i = from; i < from + n; ++i) {
            if (i > from) sql += QLatin1Char(',');
            sql += QLatin1Char('?');
            bound.append(ids[i]);
        }
        sql += QLatin1Char(')');
        changed += store.exec(sql, bound);
    }
    return changed;
}
