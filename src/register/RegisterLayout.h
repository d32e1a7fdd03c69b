#pragma once

#include <QMdiArea>
#include <QWidget>
#include <initializer_list>

#include "AnaFrm.h"
#include "OfferingKey.h"
#include "PupilKey.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

// Small helpers for building the register's windows as their designs give them: positions and sizes
// in twips within the parent.

// Spreads a list's width over its columns by their shares, each rounded to a whole twip (halves to
// the even one); the margin leaves room for a vertical scroll bar when the rows do not all fit.
inline void spreadColumns(Grid& g, const QList<int>& shares) {
    GridColumns::spread(g, shares, GridColumns::scrollBarMargin(g, 300), GridColumns::Rounding::HalfEven);
}

// A read-only list of the register: Arial Narrow, a heading row of the given height with bold
// headings from `firstCol` on (their columns left-aligned), rows selected whole, a vertical scroll bar.
inline void setUpList(Grid& g, int cols, int headingTwips, const QStringList& headings, int firstCol,
                      Qt::Alignment headingAlignment = Qt::AlignCenter) {
    g.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    g.setRows(1);
    g.setCols(cols);
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowHeight(0, headingTwips);
    GridColumns::setHeadings(g, headings, headingAlignment, true, firstCol);
    for (int c = firstCol; c < firstCol + headings.size(); ++c) g.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
}

// A small window of the register opens at the top left corner of the main window's free area.
inline void placeAtMainTopLeft(QWidget* w) {
    AnaFrm* main = AnaFrm::instance();
    if (main && main->isVisible() && main->mdiArea()) w->move(main->mdiArea()->mapToGlobal(QPoint(0, 0)));
}

// The pupil key in four cells of a list row (class level, branch, number, name from `firstCol`).
inline PupilKey pupilInRow(const Grid& g, int row, int firstCol = 2) {
    return {g.text(row, firstCol), g.text(row, firstCol + 1), g.text(row, firstCol + 2), g.text(row, firstCol + 3)};
}

// The offering key in three cells of a list row (class level, lesson, teacher from `firstCol`).
inline OfferingKey offeringInRow(const Grid& g, int row, int firstCol = 2) {
    return {g.text(row, firstCol), g.text(row, firstCol + 1), g.text(row, firstCol + 2)};
}

// The pupils named one per line ("9. SINIF A Şubesi 12 Ali Işık"), ten at the most, for a message.
inline QString pupilLines(const QList<PupilKey>& pupils) {
    QStringList lines;
    for (int i = 0; i < pupils.size() && i < 10; ++i) {
        const PupilKey& p = pupils[i];
        lines << QStringList{p.sinif, p.sube, p.no, p.ad}.join(u' ');
    }
    if (pupils.size() > 10) lines << QStringLiteral("... ve %1 öğrenci daha").arg(pupils.size() - 10);
    return lines.join(QStringLiteral("\r\n"));
}
