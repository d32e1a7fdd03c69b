#pragma once

#include <QRect>
#include <QStringList>
#include <QtTest>

#include "Veritabani.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"

// Small helpers shared by the calendar's window tests.

// A click (or double-click) on a cell of a shown grid, as the user makes it.
inline void clickCell(Grid* g, int row, int col, bool twice = false) {
    g->showCell(row, col);
    const QRect r = g->cellRect(row, col);
    QVERIFY2(!r.isEmpty(), "cell not on screen");
    QWidget* w = g->childAt(r.center());
    QVERIFY(w);
    if (twice)
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(g, r.center()));
}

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

inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
