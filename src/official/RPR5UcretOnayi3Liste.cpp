/*
 * Prints the rows of the fee table from a grid and owns the column positions that the letter's
 * headings index.
 */
#include "RPR5UcretOnayi3Liste.h"

#include "report/ReportTable.h"

const QList<RPR5UcretOnayi3Liste::Column>& RPR5UcretOnayi3Liste::columns() {
    // Order matters: the letter puts its tall headings over entries 0 to 4 and its two groups over
    // 5 to 7 and 8 to 10. Each left is the previous left plus width, such as 142 + 425 = 567.
    static const QList<Column> list{{142, 425},    {567, 3402},   {3969, 992},  {4961, 1133},
                                    {6094, 851},   {6945, 1417},  {8362, 1418}, {9780, 1417},
                                    {11197, 1417}, {12614, 1559}, {14173, 1559}};
    return list;
}

// Rows are read from grid row 2 on, and the 11 must match the number of entries in columns().
RPR5UcretOnayi3Liste::RPR5UcretOnayi3Liste(const Grid* grid, QObject* parent) : LetterList(grid, 2, 11, parent) {
    setObjectName(QStringLiteral("RPR5UcretOnayi3Liste"));
    setDefaultFont(QStringLiteral("Arial"), 8.5);
    pageHeader().setHeight(0);
    pageFooter().setHeight(0);
    detail().setHeight(435);
    QList<ReportColumn> cells;
    for (int c = 0; c < columns().size(); ++c) {
        const Column& col = columns()[c];
        // The names and roles on the left, the amounts a little larger.
        cells.append({QString(), QString(), cellLabel(c), col.left, col.width,
                      c == 1 || c == 2 ? ReportStyle::Left : ReportStyle::Center, c >= 8 ? 9.0 : 0.0});
    }
    ReportTable(pageHeader(), 0, 0, detail(), 425, 10)
        .detailLook([](ReportLabel& l) { l.middle(); })
        .growing()
        .add(cells);
}
