#pragma once

#include <QList>

#include "ReportDesigner.h"
#include "RunTimeLabels.h"

class FrmR9istatistik;

// The printed statistic: the statistic picked in the statistics window, as a bordered table under a
// two-line title (the school; the year, "ÖĞRETİM YILI DYK İSTATİSTİK RAPORU" and the statistic), its
// headings repeated on every page and one row per line of the window's grid.
//
// The table is a run-time label grid built at report start (heads "basLBL" + column in 7 points,
// cells "lbl" + column, all white): a column is its weight times a unit of 10700 twips divided by the
// grid's columns plus 16 (teacher), 9 (class) or 10 (lesson), halves to even: 396, 713 and 669 twips.
// The teacher and lesson tables (11088 and 11373 twips) are wider than the 10755-twip sections and
// are printed whole on the paper all the same. Rows keep their height whatever their lines.
class RPRistatistik : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPRistatistik(FrmR9istatistik* frm);

    // One column of a statistic's table.
    struct Column {
        int weight;
        double size;  // detail font size, points
        int align;    // detail alignment: 0 left, 2 centre
    };
    // The layout of a statistic (0 teacher, 1 class, 2 lesson).
    struct Table {
        QString suffix;  // " - ÖĞRETMEN", ...
        int extra;       // added to the column count for the unit
        int rowHeight;
        QList<Column> columns;
    };
    static const Table& table(int statistic);

    // The values of the last run.
    int unit() const { return unit_; }
    int statistic() const { return statistic_; }

    static constexpr int kHeadTop = 800;

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    FrmR9istatistik* frm_;
    RunTimeLabels labels_;
    int statistic_ = 0;
    int unit_ = 0;
};
