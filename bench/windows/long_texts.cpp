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
        const QString pupil =
            store.text(QStringLiteral(R"(SELECT "adsoyad" FROM "ögrenciler" ORDER BY rowid LIMIT 1)"));
        replaceEverywhere(store, pupil, lengthened(pupil, pupilChars));
    }
}
