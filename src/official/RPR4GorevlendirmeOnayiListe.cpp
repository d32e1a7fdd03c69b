/*
 * Prints the table rows of the approval letter from a grid and owns the column list that the
 * letter's headings use too. The constructor turns each column into a cell of the detail, while
 * the page header stays at height 0 because the letter prints the headings.
 */
#include "RPR4GorevlendirmeOnayiListe.h"

#include "report/ReportTable.h"

const QList<RPR4GorevlendirmeOnayiListe::Column>& RPR4GorevlendirmeOnayiListe::columns() {
    // Each column starts where the one before ends, such as 94 + 473 = 567, so a changed width
    // moves all the lefts after it.
    static const QList<Column> list{
        {"SIRA NO", 94, 473},
        {"ÖĞRETMENİ", 567, 2268},
        {"AÇILAN KURSUN ADI", 2835, 1322},
        {"ADAY KURSİYER SAYISI", 4157, 945},
        {"BAŞLAMA - BİTİŞ TARİHİ", 5102, 1040},
        {"HAFTA SAYISI", 6142, 661},
        {"HAFTALIK ÇALIŞMA SAATİ", 6803, 1040},
        {"TOPLAM ÇALIŞMA SAATİ", 7843, 1039},
        {"KURS GÜNLERİ", 8882, 1039},
        {"DERS SAATLERİ", 9921, 1040},
    };
    return list;
}

RPR4GorevlendirmeOnayiListe::RPR4GorevlendirmeOnayiListe(const Grid* grid, QObject* parent)
    : LetterList(grid, 1, 10, parent) {
    setObjectName(QStringLiteral("RPR4GorevlendirmeOnayiListe"));
    setDefaultFont(QStringLiteral("Arial Narrow"), 8.5);
    pageHeader().setHeight(0);
    pageFooter().setHeight(0);
    detail().setHeight(375);
    QList<ReportColumn> cells;
    for (int c = 0; c < columns().size(); ++c) {
        const Column& col = columns()[c];
        // Column 1, the teacher, is set left and the rest centred; column 2, the course name, gets
        // 7 points.
        cells.append({QString(), QString(), cellLabel(c), col.left, col.width,
                      c == 1 ? ReportStyle::Left : ReportStyle::Center, c == 2 ? 7.0 : 0.0});
    }
    ReportTable(pageHeader(), 0, 0, detail(), 378).detailLook([](ReportLabel& l) { l.middle(); }).growing().add(cells);
}
