#include "HandTimetableRows.h"

#include <algorithm>

#include "Genel.h"
#include "OfferingKey.h"
#include "TimeChart.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"

namespace HandTimetableRows {

namespace {

constexpr int kDayCol = 1;
constexpr int kBlockCol = 2;
constexpr int kClassCol = 4;
constexpr int kLessonCol = 5;

// The cells of the records in store order, one row per course group (the first record wins), then
// the order by day and block, numbered from 1.
Rows collect(Store& store, const QString& sql, const QVariantList& values, bool withTeacher) {
    const TimeChart chart = TimeChart::read(store);
    struct Entry {
        QStringList cells;
        int dayKey;
    };
    QList<Entry> entries;
    Query q = store.query(sql, values);
    while (q.next()) {
        const QString sinif = q[u"drssınıf"];
        const QString dersGrup = q[u"dersadı"] + u'-' + q[u"grup"];
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const Entry& e) {
            return e.cells[kClassCol] == sinif && e.cells[kLessonCol] == dersGrup;
        });
        if (known) continue;
        const QString gun = q[u"gün"];
        const QString saat = q[u"saat"];
        const int n = int(entries.size()) + 1;
        QStringList cells{QString::number(n), gun, saat, ZamanAl(chart, gun, saat), sinif, dersGrup, q[u"derslik"]};
        if (withTeacher) cells << q[u"ögretmen"];
        // A day that is none of the seven names keeps the running number as its day key.
        const int day = dayNumber(gun);
        entries.append({cells, day != 0 ? day : n});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.dayKey != b.dayKey) return a.dayKey < b.dayKey;
        return Text::leadingNumber(a.cells[kBlockCol]) < Text::leadingNumber(b.cells[kBlockCol]);
    });
    Rows rows;
    rows.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        entries[i].cells[0] = QString::number(i + 1);
        rows.append(entries[i].cells);
    }
    return rows;
}

}  // namespace

Rows OgretmenProgramAl(Store& store, const QString& ogretmen) {
    const KeyMatch key = OfferingKey{{}, {}, ogretmen}.match(OfferingKey::Ogretmen, Nulls::AsEmpty);
    return collect(store,
                   QStringLiteral(R"(SELECT "drssınıf", "dersadı", "grup", "gün", "saat", "derslik" FROM "program"
                                     WHERE )") +
                       key.where() + QStringLiteral(" ORDER BY rowid"),
                   key.values(), false);
}

Rows OgrenciProgramAl(Store& store, const PupilKey& pupil) {
    const KeyMatch key = pupil.match(PupilKey::Sinif | PupilKey::No | PupilKey::Ad, Nulls::AsEmpty);
    return collect(store,
                   QStringLiteral(R"(SELECT "drssınıf", "dersadı", "grup", "gün", "saat", "derslik", "ögretmen"
                                     FROM "ögrencidersleri" WHERE )") +
                       key.where() + QStringLiteral(" ORDER BY rowid"),
                   key.values(), true);
}

void fill(Grid& grid, const Rows& rows) {
    grid.setRedraw(false);
    grid.clearRows();
    for (const QStringList& cells : rows) grid.addRow(cells);
    grid.setRedraw(true);
}

QString ZamanAl(const TimeChart& chart, const QString& gun, const QString& saat) {
    QString t;
    for (const TimeChart::Entry& e : chart.rowsOf(saat)) {
        if (e.durum == QStringLiteral("Giriş"))
            t = e.time(gun) + u'-';
        else if (e.durum == QStringLiteral("Çıkış"))
            t += e.time(gun);
    }
    return t;
}

}  // namespace HandTimetableRows
