#include "ZamanCizelgesiStore.h"

#include "CalendarNames.h"
#include "store/Store.h"

namespace ZamanCizelgesiStore {

namespace {

// The day columns of the table, as a list of quoted names for the statements (the names are ours,
// never data).
QString dayColumns() {
    QStringList quoted;
    for (const QString& day : gunAdlari()) quoted.append(Store::quote(day));
    return quoted.join(QStringLiteral(", "));
}

}  // namespace

const QString& girisEtiketi() {
    static const QString text = QStringLiteral("Giriş");
    return text;
}

const QString& cikisEtiketi() {
    static const QString text = QStringLiteral("Çıkış");
    return text;
}

QList<TimeChartRow> readTimeChart(Store& db) {
    QList<TimeChartRow> rows;
    Query q = db.query(
        QStringLiteral(R"(SELECT "saat", "durum", %1 FROM "zamançizelgesi" ORDER BY rowid)").arg(dayColumns()));
    while (q.next()) {
        TimeChartRow row{q[u"saat"], q[u"durum"], {}};
        for (const QString& day : gunAdlari()) row.gunler.append(q[day]);
        rows.append(row);
    }
    return rows;
}

const TimeChartRow* findTimeChartRow(const QList<TimeChartRow>& rows, const QString& saat, const QString& durum) {
    for (const TimeChartRow& row : rows)
        if (row.saat == saat && row.durum == durum) return &row;
    return nullptr;
}

void replaceTimeChart(Store& db, const QList<TimeChartRow>& rows) {
    db.exec(QStringLiteral(R"(DELETE FROM "zamançizelgesi")"));
    const QString insert = QStringLiteral(R"(INSERT INTO "zamançizelgesi" ("saat", "durum", %1) VALUES (?, ?%2))")
                               .arg(dayColumns(), QStringLiteral(", ?").repeated(gunAdlari().size()));
    for (const TimeChartRow& row : rows) {
        QVariantList values{row.saat, row.durum};
        // An empty cell is stored as empty text, not as a missing value.
        for (int i = 0; i < gunAdlari().size(); ++i) {
            const QString cell = row.gunler.value(i);
            values.append(cell.isNull() ? QStringLiteral("") : cell);
        }
        db.exec(insert, values);
    }
}

}  // namespace ZamanCizelgesiStore
