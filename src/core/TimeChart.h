#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>

class Store;

// The time chart (table zamançizelgesi) read once: for each block ("1-2. DERS"), its rows in store
// order, each with its state ("Giriş" or "Çıkış") and the clock time of every day.
//
// A day's time is taken from the chart's column of that day name only when the day is exactly one of
// the seven names ("PAZARTESİ" ... "PAZAR"); any other day text reads an empty time. Day names that
// come from the data never become column names in a statement.
//     const TimeChart chart = TimeChart::read(db);
//     for (const TimeChart::Entry& e : chart.rowsOf("1-2. DERS"))
//         if (e.durum == "Giriş") entry = e.time("SALI");
class TimeChart {
public:
    struct Entry {
        QString saat;  // the block as stored (callers that compare blocks exactly)
        QString durum;
        std::array<QString, 7> times;  // Monday first; NULL reads as ""
        // The time of a day by its name: "" for a text that is not exactly a day name.
        QString time(const QString& day) const;
    };

    // Reads every row of zamançizelgesi. Throws StoreError.
    static TimeChart read(Store& store);

    // The rows whose block the store takes as equal to this one (letter case not counting), in store
    // order. A row without a block (NULL) belongs to none.
    QList<Entry> rowsOf(const QString& block) const;

private:
    QHash<QString, QList<Entry>> byBlock_;
};
