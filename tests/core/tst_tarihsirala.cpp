/*
 * Checks TarihSirala, which sorts a grid's rows by the dd.mm.yyyy texts in one column. Each test
 * builds a small grid with dateList, sorts it by column 1, and reads the columns back as joined
 * text. Row 0 is the heading and has to stay in place, while the other rows move as a whole, with
 * their ticks and colours.
 */
#include <QtTest>

#include "Genel.h"
#include "grid/Grid.h"

class TstTarihSirala : public QObject {
    Q_OBJECT
private slots:
    void sortsByDate_data();
    void sortsByDate();
    void headingOnly();
    void rowsKeepTheirTicksAndColours();
};

namespace {

// Makes a heading and one row per date. SIRA holds the row's place before sorting, so after it the
// column tells where each row came from. The caller owns the grid.
Grid* dateList(const QStringList& dates) {
    auto* g = new Grid;
    g->setCols(3);
    g->setRows(1);
    g->setRowTexts(0, {"SIRA", "TARİH", "GÜN"});
    for (int i = 0; i < dates.size(); ++i) g->addRow({QString::number(i + 1), dates[i], "x"});
    return g;
}

QString column(const Grid& g, int col) {
    // Starts at row 1 to leave out the heading.
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) out << g.text(r, col);
    return out.join(u',');
}

}  // namespace

void TstTarihSirala::sortsByDate_data() {
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("rowsFrom");
    QTest::newRow("year, month, day") << QStringList{"02.11.2018", "21.10.2018", "15.06.2018"}
                                      << "15.06.2018,21.10.2018,02.11.2018" << "3,2,1";
    // Compared as plain text, 01.01.2020 would come before 31.12.2019. The expected order needs
    // the year first, then month, then day.
    QTest::newRow("across years") << QStringList{"01.01.2020", "31.12.2019", "15.06.2018", "01.02.2020"}
                                  << "15.06.2018,31.12.2019,01.01.2020,01.02.2020" << "3,2,1,4";
    // Rows 1 and 3 share a date; the result 2,1,3 shows that 1 still comes before 3.
    QTest::newRow("equal dates keep their order") << QStringList{"05.03.2019", "01.03.2019", "05.03.2019"}
                                                  << "01.03.2019,05.03.2019,05.03.2019" << "2,1,3";
    // A short or empty text gives a short key (no check is made that it is a date).
    QTest::newRow("empty and short texts") << QStringList{"05.03.2019", "", "5.3"} << ",5.3,05.03.2019"
                                           << "2,3,1";
}

void TstTarihSirala::sortsByDate() {
    QFETCH(QStringList, dates);
    QFETCH(QString, expected);
    QFETCH(QString, rowsFrom);
    std::unique_ptr<Grid> g(dateList(dates));
    // Moves the current column away from the sorted one, so the later check can tell that sorting
    // left it alone.
    g->setCol(2);
    TarihSirala(*g, 1);
    QCOMPARE(column(*g, 1), expected);
    QCOMPARE(g->cols(), 3);
    QCOMPARE(g->rows(), dates.size() + 1);
    QCOMPARE(g->rowTexts(0), QStringList({"SIRA", "TARİH", "GÜN"}));
    QCOMPARE(g->col(), 2);
    QCOMPARE(column(*g, 0), rowsFrom);  // whole rows move
}

// With no data rows there is nothing to sort, and the heading must survive unchanged.
void TstTarihSirala::headingOnly() {
    std::unique_ptr<Grid> g(dateList({}));
    TarihSirala(*g, 1);
    QCOMPARE(g->rows(), 1);
    QCOMPARE(g->cols(), 3);
    QCOMPARE(g->rowTexts(0), QStringList({"SIRA", "TARİH", "GÜN"}));
}

void TstTarihSirala::rowsKeepTheirTicksAndColours() {
    std::unique_ptr<Grid> g(dateList({"02.11.2018", "21.10.2018"}));
    g->setChecked(1, 0, true);
    g->setChecked(2, 0, false);
    g->setCellBackColor(1, 2, Qt::red);
    TarihSirala(*g, 1);
    // The later date was in row 1 and is now in row 2, so its tick and its red cell are looked for
    // there.
    QCOMPARE(g->text(2, 1), QString("02.11.2018"));
    QVERIFY(g->isChecked(2, 0));
    QVERIFY(!g->isChecked(1, 0));
    QCOMPARE(g->cellBackColor(2, 2), QColor(Qt::red));
}

QTEST_MAIN(TstTarihSirala)
#include "tst_tarihsirala.moc"
