#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Report;

// Whether a report's printed texts fit their boxes: a text item does not fit when its lines, broken
// as the engine paints them in the item's font and size, would be cut at the foot of the item (a line
// left off, or the letters of the last line reaching below it: a line's foot below its letters may fall
// outside, as the engine paints it whole), or a line runs wider than the item (a text that does not
// wrap, or a turned one). Empty texts print
// nothing and pass; a word broken inside (where even the smallest size cannot hold it) shows all its
// letters and passes.
struct Misfit {
    int page;  // from 1
    QString name;
    QString text;
    QString why;
};

QList<Misfit> misfits(const Report& report);
// The misfits, one line each ("page 3 LBLad "Ali Veli": 290 twips high in 240"), at most `max` of them.
QStringList describe(const QList<Misfit>& misfits, int max = 40);
// The report's misfits described, a line each; "" when every text fits (QCOMPARE shows them).
QString misfitText(const Report& report);
