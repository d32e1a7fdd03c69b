#include "LongTexts.h"

#include "store/Store.h"

namespace {

// Every text column of every table that holds `from` gets `to` there.
void replaceEverywhere(Store& store, const QString& from, const QString& to) {
    Transaction transaction(store);
    for (const QString& table : store.tableNames())
        for (const QString& column : store.columns(table))
            store.exec(
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(Store::quote(table), Store::quote(column)),
                {to, from});
    transaction.commit();
}

// One long word: the worst a line breaker meets.
QString lengthened(const QString& name, int chars) {
    return name + QString(qMax(0, chars - int(name.size())), u'Ş');
}

}  // namespace

void lengthenNames(Store& store, int teacherChars, int pupilChars) {
    if (teacherChars > 0) {
        const QString teacher =
            store.text(QStringLiteral(R"(SELECT "ögretmen" FROM "dersler" ORDER BY rowid LIMIT 1)"));
        replaceEverywhere(store, teacher, lengthened(teacher, teacherChars));
    }
    if (pupilChars > 0) {
        // One pupil, by number, class and branch: the generated school gives each name to several
        // pupils, and lengthening all of them makes a store of gigabytes, not one long name.
        const QString where =
            QStringLiteral(R"(WHERE "adsoyad" = ? AND "ögrno" = ? AND "ögrsınıf" = ? AND "şube" = ?)");
        Query first = store.query(QStringLiteral(
            R"(SELECT "adsoyad", "ögrno", "ögrsınıf", "şube" FROM "ögrenciler" ORDER BY rowid LIMIT 1)"));
        if (!first.next()) return;
        const QVariantList key{first.text(0), first.text(1), first.text(2), first.text(3)};
        Transaction transaction(store);
        for (const QString& table : store.tableNames()) {
            const QStringList columns = store.columns(table);
            if (!columns.contains(QStringLiteral("adsoyad")) || !columns.contains(QStringLiteral("ögrno"))) continue;
            store.exec(QStringLiteral(R"(UPDATE %1 SET "adsoyad" = ? )").arg(Store::quote(table)) + where,
                       QVariantList{lengthened(first.text(0), pupilChars)} + key);
        }
        transaction.commit();
    }
}
