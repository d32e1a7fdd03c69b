/*
 * Builds lookup keys from folded texts, each preceded by its length.
 */
#include "AttendanceKeys.h"

#include "store/Store.h"
#include "text/Text.h"

QString foldedKey(std::initializer_list<QString> parts) {
    QString k;
    for (const QString& part : parts) {
        const QString f = Text::fold(part);
        // "12" and "3" give "2:121:3", "1" and "23" give "1:12:23"; without lengths both would be
        // "123".
        k += QString::number(f.size()) + u':' + f;
    }
    return k;
}

QString foldedKeyOf(const Query& q, std::initializer_list<QStringView> columns) {
    QString k;
    for (QStringView column : columns) {
        if (q.isNull(column)) return QString();
        const QString f = Text::fold(q.text(column));
        k += QString::number(f.size()) + u':' + f;
    }
    return k;
}
