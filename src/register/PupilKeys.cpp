/*
 * Indexes a table's rows by pupil in one pass, so that later lookups need no query. Building and
 * looking up go through the same key function, which is what makes them agree; rows written
 * afterwards are not seen.
 */
#include "PupilKeys.h"

#include "store/Store.h"
#include "text/Text.h"

PupilKeys::PupilKeys(Store& store, const QString& table, const QString& where, const QVariantList& values) {
    Query q =
        store.query(QStringLiteral("SELECT rowid AS \"_id\", \"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\" FROM ") +
                        Store::quote(table) + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                        QStringLiteral(" ORDER BY rowid"),
                    values);
    while (q.next()) {
        // A NULL must be dropped here, since as text it could pass for an empty field.
        if (q.isNull(u"ögrsınıf") || q.isNull(u"şube") || q.isNull(u"ögrno") || q.isNull(u"adsoyad")) continue;
        rows_[key(q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"adsoyad"])].append(q[u"_id"].toLongLong());
    }
}

QList<qint64> PupilKeys::rows(const QString& sinif, const QString& sube, const QString& no, const QString& ad) const {
    return rows_.value(key(sinif, sube, no, ad));
}

QString PupilKeys::key(const QString& sinif, const QString& sube, const QString& no, const QString& ad) {
    return storeKey({sinif, sube, no, ad});
}

QString storeKey(std::initializer_list<QString> parts) {
    QString k;
    for (const QString& part : parts) {
        const QString f = Text::fold(part);
        // Without the lengths, "12", "3" and "1", "23" would both give "123"; with them they give
        // "2:121:3" and "1:12:23".
        k += QString::number(f.size()) + u':' + f;
    }
    return k;
}
