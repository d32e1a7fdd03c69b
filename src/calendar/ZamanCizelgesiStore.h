#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Store;

// The time chart of table zamançizelgesi: for each two-lesson block an entry ("Giriş") and an exit
// ("Çıkış") row with the clock time of every day, in a column named by the day.
//
// The readers print a block's entry time before its exit time by walking its rows in store order, so
// the writer keeps the twelve rows block by block, each "Giriş" row before its "Çıkış" row.

struct TimeChartRow {
    QString saat;        // block label, "1-2. DERS" ... "11-12. DERS"
    QString durum;       // "Giriş" or "Çıkış"
    QStringList gunler;  // the seven day cells, Monday first, free text as typed
    bool operator==(const TimeChartRow&) const = default;
};

namespace ZamanCizelgesiStore {

// The two labels of a block's rows.
const QString& girisEtiketi();  // "Giriş"
const QString& cikisEtiketi();  // "Çıkış"

// Every row of zamançizelgesi in store order; a NULL reads as "".
QList<TimeChartRow> readTimeChart(Store& db);

// The first row (in the given order) whose block and label are exactly these, letter case counting;
// null when there is none. Later rows of the same block and label are ignored.
const TimeChartRow* findTimeChartRow(const QList<TimeChartRow>& rows, const QString& saat, const QString& durum);

// Replaces the rows of zamançizelgesi by `rows`, in the given order (missing day cells are written as "").
// The table stays (its rows are deleted, never the table); run it inside the caller's transaction so
// that a failure leaves the old rows. Throws StoreError.
void replaceTimeChart(Store& db, const QList<TimeChartRow>& rows);

}  // namespace ZamanCizelgesiStore
