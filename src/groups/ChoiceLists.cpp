/*
 * Fills and marks the two lists of the lesson-choice windows. Each filling reads the enrolments
 * once into a KeyIndex and then looks up a count per row, so a long list costs no extra statement
 * per line. Marking works on the texts in the grid and not on the store, so it has to come after
 * the rows are filled.
 */
#include "ChoiceLists.h"

#include <QHash>

#include "EnrolmentStore.h"
#include "FitToHeight.h"
#include "GroupsLayout.h"
#include "KeyIndex.h"
#include "OfferingStore.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "widgets/Twips.h"

void setUpPupilList(Grid& g, int headingTwips) {
    setUpChoiceList(g, headingTwips,
                    {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                     QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"), QStringLiteral("DERS SAYISI")});
    g.setColAlignment(6, Qt::AlignCenter);
}

void setUpOfferingList(Grid& g, int headingTwips, const QString& numberHeading, double points) {
    setUpChoiceList(g, headingTwips,
                    {QString(), numberHeading, QStringLiteral("SINIF"), QStringLiteral("DERS ADI"),
                     QStringLiteral("ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ SAYISI")},
                    points);
    g.setColAlignment(5, Qt::AlignCenter);
}

// The running number is the grid's own row index, so numbering starts at 1 only if the list was
// cleared to its single heading row before. The counts come back in the order of `pupils`.
QList<int> addPupilRows(Grid& g, const QList<PupilKey>& pupils, bool ticks) {
    // The lesson counts of every pupil in one read of the enrolments.
    const KeyIndex counts = EnrolmentStore::enrolmentsByPupil(Baglanti());
    QList<int> result;
    for (const PupilKey& p : pupils) {
        const int r = g.addRow();
        if (ticks) g.setCellChecked(r, 0, Grid::Check::Unchecked);
        const int n = int(counts.rows(EnrolmentStore::byNumberAndName(p)).size());
        g.setRowTexts(r, {QString::number(r), p.sinif, p.sube, p.no, p.ad, QString::number(n)}, 1);
        result.append(n);
    }
    return result;
}

void addOfferingRows(Grid& g, bool ticks) {
    Store& db = Baglanti();
    // Read before the loop; each offering's count is the number of enrolment rows the index holds
    // under its whole key.
    const KeyIndex counts = OfferingStore::enrolmentsByOffering(db);
    Query q = db.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) {
        const OfferingKey o = OfferingKey::from(q);
        const int r = g.addRow();
        if (ticks) g.setCellChecked(r, 0, Grid::Check::Unchecked);
        g.setRowTexts(r,
                      {QString::number(r), o.sinif, o.ders, o.ogretmen,
                       QString::number(counts.rows(OfferingStore::whole(o)).size())},
                      1);
    }
}

void markRows(Grid& g, const QList<int>& cols, const QList<QStringList>& keys, const QColor& color) {
    // The grid is read once into a map from texts to rows. With columns 2, 3 and 4, a key must
    // hold three texts in that order; rows with equal texts share one entry and are all painted.
    QHash<QStringList, QList<int>> rowsOf;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        QStringList texts;
        for (int c : cols) texts << g.text(r, c);
        rowsOf[texts].append(r);
    }
    int last = -1;
    for (const QStringList& key : keys)
        for (int r : rowsOf.value(key)) {
            g.setRowBackColor(r, color);
            last = r;
        }
    // With no match the current row and the scroll position stay as they were.
    if (last < 0) return;
    g.setRow(last);
    g.showCell(last, cols.value(0));
}

void fitToWindowHeight(int windowTwips, const QList<QPair<QWidget*, Grid*>>& frames) {
    for (const auto& [frame, grid] : frames) fitFrameToHeight(windowTwips, frame, grid);
}
