#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <initializer_list>

class Store;

// Texts joined into one key the way the store compares them: each folded (letter case does not count,
// the Turkish way), with its length in front so that no two keys run together.
QString storeKey(std::initializer_list<QString> parts);

// The rows of one table that hold a pupil, found by the pupil key (class level, branch, number,
// name) the way the store compares text: letter case does not count, the Turkish way, and a
// NULL column matches nothing. The table is read once, so that a whole list of pupils is looked
// up without a scan per pupil.
class PupilKeys {
public:
    // The rows of the whole table, or of those that meet a condition with bound values.
    PupilKeys(Store& store, const QString& table, const QString& where = {}, const QVariantList& values = {});
    // The row ids of the pupil's rows, in store order.
    QList<qint64> rows(const QString& sinif, const QString& sube, const QString& no, const QString& ad) const;

private:
    static QString key(const QString& sinif, const QString& sube, const QString& no, const QString& ad);
    QHash<QString, QList<qint64>> rows_;
};
