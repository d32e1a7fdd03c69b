/*
 * Fills, sorts and reads the course-group grid, and turns its rows back into the keys the store
 * functions take. The grid's texts are the only copy of the list, so the column order ties
 * together the headings, the filling and the reading of a row. A click moves the current row or
 * re-sorts the list; select then reads whichever row is current and shows its group in the text
 * boxes.
 */
#include "CourseGroupList.h"

#include <QLineEdit>

#include "AbsenceStore.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "text/Fonts.h"

namespace CourseGroupList {

void setUp(Grid& grid) {
    grid.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    grid.setRows(1);
    grid.setCols(Cols);
    grid.setSelectionMode(Grid::Selection::ByRow);
    grid.setWordWrap(true);
    grid.setRowHeight(0, 480);
    grid.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"),
                         QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ\nSAYISI")});
    for (int c = Sira; c <= Ogretmen; ++c) grid.setCellAlignment(0, c, Qt::AlignCenter);
    grid.setColAlignment(Sayi, Qt::AlignLeft | Qt::AlignVCenter);
}

void spread(Grid& grid, int marginTwips) {
    GridColumns::spread(grid, {0, 2, 3, 7, 3, 8, 3}, marginTwips, GridColumns::Rounding::HalfEven);
    // Must follow the spread, which sets this column's width too and would overwrite the addition.
    grid.setColWidth(Sayi, grid.colWidth(Sayi) + 300);
}

void fill(Grid& grid, Store& store) {
    grid.clearRows();
    // Read before redrawing is switched off, so a store failure thrown here does not leave the
    // grid frozen.
    const QList<AbsenceStore::CourseGroupRow> rows = AbsenceStore::DersOgretmenAl(store);
    grid.setRedraw(false);
    for (const AbsenceStore::CourseGroupRow& r : rows)
        grid.addRow({QString(), QString(), r.group.offering.sinif, r.group.offering.ders, r.group.grup,
                     r.group.offering.ogretmen, QString::number(r.enrolments)});
    // The less important order is sorted first: the stable sort by class level that follows keeps
    // the lesson names in order within each level.
    grid.sort(Ders, Grid::Sort::GenericAscending);
    grid.sort(Sinif, Grid::Sort::NumericAscending);
    // Numbered only after both sorts. A later sort by a heading click does not renumber, so the
    // numbers move with their rows.
    for (int r = 1; r < grid.rows(); ++r) grid.setText(r, Sira, QString::number(r));
    grid.setRedraw(true);
}

GroupKey groupInRow(const Grid& grid, int row) {
    // The teacher belongs to the offering and so comes before the group name here, although its
    // column stands after it.
    return {{grid.text(row, Sinif), grid.text(row, Ders), grid.text(row, Ogretmen)}, grid.text(row, Grup)};
}

bool click(Grid& grid, int row, int col) {
    if (grid.rows() < 2 || row < 0 || col < 0) return false;
    if (row == 0)
        grid.sort(col, Grid::Sort::GenericAscending);
    else
        grid.setRow(row);
    return true;
}

GroupKey select(const Grid& grid, QLineEdit* const (&texts)[2]) {
    // Row 0 is the heading, so a current row below 1 falls back to the first group.
    const GroupKey group = groupInRow(grid, std::max(grid.row(), 1));
    texts[0]->setText(caption(group));
    texts[1]->setText(group.offering.ogretmen);
    return group;
}

QLineEdit* makeTextBox(QWidget* parent, int index) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("TXT_%1").arg(index));
    box->setReadOnly(true);
    QFont f = box->font();
    f.setBold(true);
    box->setFont(f);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QColor(64, 64, 64));
    box->setPalette(p);
    return box;
}

QString caption(const GroupKey& group) {
    return group.offering.sinif + QStringLiteral(" - ") + group.offering.ders + QStringLiteral(" - ") + group.grup;
}

PupilKey pupilInRow(const Grid& grid, int row, int firstCol) {
    return {grid.text(row, firstCol), grid.text(row, firstCol + 1), grid.text(row, firstCol + 2),
            grid.text(row, firstCol + 3)};
}

void sortPupils(Grid& grid, int siraCol, int subeCol, int noCol) {
    // Number first, then branch: the second sort has to keep the number order among pupils of the
    // same branch.
    grid.sort(noCol, Grid::Sort::NumericAscending);
    grid.sort(subeCol, Grid::Sort::GenericAscending);
    for (int r = 1; r < grid.rows(); ++r) grid.setText(r, siraCol, QString::number(r));
}

}  // namespace CourseGroupList
