#pragma once

#include <QStringList>

#include "Veritabani.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"

// Small helpers shared by the calendar's tests.

// The rows of a query, each as its cells joined with "|".
inline QStringList tableRows(const QString& sql) {
    QStringList out;
    for (const Row& r : Baglanti().select(sql)) {
        QStringList cells;
        for (int i = 0; i < r.size(); ++i) cells << r.text(i);
        out << cells.join(u'|');
    }
    return out;
}

// Makes every insert into the table fail, as a full disk would.
inline void failInserts(const QString& table) {
    Baglanti().exec(
        QStringLiteral("CREATE TRIGGER engel BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
            .arg(Store::quote(table)));
}
