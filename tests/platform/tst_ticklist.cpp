#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"

// The tick list and the column set-up that list windows share.
class TestTickList : public QObject {
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
    void emptyList_data();
    void emptyList();
    void tickedRowsAndCounter();
    void headingBoxFollowsTheRows_data();
    void headingBoxFollowsTheRows();
    void spread_data();
    void spread();
    void scrollBarMargin();
    void headings();

private:
    // Three rows "b", "c", "a" in column 1, ticks clear, row 2 current.
    static void fill(Grid& g) {
        g.setCols(3);
        g.setChecked(0, 0, false);
        for (const char* t : {"b", "c", "a"}) g.setChecked(g.addRow({QString(), QString::fromLatin1(t)}), 0, false);
        g.setRow(2);
    }
};

void TestTickList::clicks_data() {
    QTest::addColumn<bool>("rowCurrent");
    QTest::addColumn<bool>("headingSetsCol");
    QTest::newRow("default") << true << false;
    QTest::newRow("tick keeps the current row") << false << false;
    QTest::newRow("heading sets the column") << true << true;
}

void TestTickList::clicks() {
    QFETCH(bool, rowCurrent);
    QFETCH(bool, headingSetsCol);
    Grid g;
    QLabel counter(QStringLiteral("Seçilen:"));
    QPushButton del, other;
    fill(g);
    TickList::Options o;
    o.tickMakesRowCurrent = rowCurrent;
    o.headingClickSetsColumn = headingSetsCol;
    TickList ticks(&g, &counter, {&del, &other}, o);
    ticks.recount();
    QCOMPARE(counter.text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!del.isEnabled() && !other.isEnabled());

    ticks.click(3, 0);
    QVERIFY(g.isChecked(3, 0));
    QCOMPARE(g.row(), rowCurrent ? 3 : 2);
    QCOMPARE(counter.text(), QStringLiteral("Seçilen: 1"));
    QVERIFY(del.isEnabled() && other.isEnabled());
    // Another cell of a row does nothing; a click outside the cells neither.
    ticks.click(1, 1);
    ticks.click(-1, -1);
    QCOMPARE(ticks.count(), 1);
    // The heading box ticks all, whatever was ticked, keeping the current row; the next clears all.
    g.setRow(1);
    ticks.click(0, 0);
    QCOMPARE(counter.text(), QStringLiteral("Seçilen: 3"));
    QCOMPARE(g.row(), 1);
    ticks.click(0, 0);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(!del.isEnabled());
    // Another heading sorts by its column, ticks moving with their rows.
    g.setCol(2);
    ticks.click(2, 0);
    ticks.click(0, 1);
    QCOMPARE(g.rowTexts(1).value(1) + g.rowTexts(2).value(1) + g.rowTexts(3).value(1), QStringLiteral("abc"));
    QCOMPARE(ticks.tickedRows(), QList<int>{3});
    QCOMPARE(g.col(), headingSetsCol ? 1 : 2);
}

void TestTickList::emptyList_data() {
    QTest::addColumn<bool>("ignores");
    QTest::newRow("ignores clicks") << true;
    QTest::newRow("heading box still turns over") << false;
}

void TestTickList::emptyList() {
    QFETCH(bool, ignores);
    Grid g;
    g.setCols(2);
    g.setChecked(0, 0, false);
    QLabel counter;
    TickList::Options o;
    o.emptyListIgnoresClicks = ignores;
    TickList ticks(&g, &counter, {}, o);
    ticks.click(0, 0);
    QCOMPARE(g.isChecked(0, 0), !ignores);
    QCOMPARE(counter.text(), ignores ? QString() : QStringLiteral("Seçilen: 0"));
}

void TestTickList::tickedRowsAndCounter() {
    Grid g;
    fill(g);
    auto* button = new QPushButton(&g);
    QLabel* counter = TickList::makeCounter(&g, "LBLsecilen");
    QCOMPARE(counter->objectName(), QStringLiteral("LBLsecilen"));
    QCOMPARE(counter->text(), QStringLiteral("Seçilen:"));
    QVERIFY(counter->alignment() & Qt::AlignRight);
    auto* ticks = new TickList(&g, counter, {button});
    g.setChecked(1, 0, true);
    g.setChecked(3, 0, true);
    ticks->recount();
    QCOMPARE(ticks->tickedRows(), (QList<int>{1, 3}));
    QCOMPARE(counter->text(), QStringLiteral("Seçilen: 2"));
    // A button or counter deleted before the list is passed over.
    delete button;
    delete counter;
    ticks->recount();
}

void TestTickList::headingBoxFollowsTheRows_data() {
    QTest::addColumn<bool>("tickAll");
    QTest::addColumn<QList<int>>("toggled");  // rows whose box is clicked after that
    QTest::addColumn<bool>("refill");         // the rows dropped and listed again, clear (a removal's refill)
    QTest::addColumn<bool>("ticked");
    QTest::newRow("tick-all") << true << QList<int>{} << false << true;
    QTest::newRow("tick-all, one row cleared") << true << QList<int>{2} << false << false;
    QTest::newRow("tick-all, the row ticked again") << true << QList<int>{2, 2} << false << true;
    QTest::newRow("every row ticked by hand") << false << QList<int>{1, 2, 3} << false << true;
    QTest::newRow("tick-all, the rows listed again") << true << QList<int>{} << true << false;
    QTest::newRow("tick-all, the rows cleared one by one") << true << QList<int>{1, 2, 3} << false << false;
}

// A tick-all box that follows the rows shows ticked exactly while every row is: it never stands ticked over
// clear rows, so that its next click ticks them all. The common list's box keeps what its click made it.
void TestTickList::headingBoxFollowsTheRows() {
    QFETCH(bool, tickAll);
    QFETCH(QList<int>, toggled);
    QFETCH(bool, refill);
    QFETCH(bool, ticked);
    Grid g;
    fill(g);
    TickList ticks(&g, nullptr, {});
    if (tickAll) ticks.click(0, 0);
    for (int r : toggled) ticks.click(r, 0);
    if (refill) {
        g.clearRows();
        for (const char* t : {"b", "c"}) g.setChecked(g.addRow({QString(), QString::fromLatin1(t)}), 0, false);
        ticks.recount();
    }
    QCOMPARE(g.isChecked(0, 0), tickAll);
    TickList::followRows(g);
    QCOMPARE(g.cellChecked(0, 0), ticked ? Grid::Check::Checked : Grid::Check::Unchecked);
    // Its next click ticks every row, or clears them all when it showed ticked.
    ticks.click(0, 0);
    QCOMPARE(ticks.count(), ticked ? 0 : g.rows() - 1);

    // A list without a tick-all box gets none; an empty list keeps what it shows.
    Grid plain;
    fill(plain);
    plain.setCellChecked(0, 0, Grid::Check::None);
    TickList::followRows(plain);
    QCOMPARE(plain.cellChecked(0, 0), Grid::Check::None);
    g.clearRows();
    TickList::followRows(g);
    QCOMPARE(g.cellChecked(0, 0), ticked ? Grid::Check::Unchecked : Grid::Check::Checked);
}

void TestTickList::spread_data() {
    QTest::addColumn<int>("rounding");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QList<int>>("widths");
    // Width 3015 twips (201 px), shares 1, 2, 0, 5 (sum 8).
    QTest::newRow("half even") << int(GridColumns::Rounding::HalfEven) << 0 << QList<int>{377, 754, 0, 1884};
    QTest::newRow("half away") << int(GridColumns::Rounding::HalfAwayFromZero) << 0 << QList<int>{377, 754, 0, 1884};
    QTest::newRow("down") << int(GridColumns::Rounding::Down) << 0 << QList<int>{376, 753, 0, 1884};
    QTest::newRow("whole unit") << int(GridColumns::Rounding::WholeUnit) << 0 << QList<int>{376, 752, 0, 1880};
    QTest::newRow("margin") << int(GridColumns::Rounding::WholeUnit) << 300 << QList<int>{339, 678, 0, 1695};
}

void TestTickList::spread() {
    QFETCH(int, rounding);
    QFETCH(int, margin);
    QFETCH(QList<int>, widths);
    Grid g;
    g.setCols(5);
    g.resize(201, 100);
    GridColumns::spread(g, {1, 2, 0, 5}, margin, GridColumns::Rounding(rounding), 1);
    QList<int> got;
    for (int c = 1; c < 5; ++c) got << g.colWidth(c);
    QCOMPARE(got, widths);
}

void TestTickList::scrollBarMargin() {
    Grid g;
    g.resize(200, 60);  // 900 twips
    g.setRows(3);
    QCOMPARE(GridColumns::scrollBarMargin(g, 300), 30);
    QCOMPARE(GridColumns::scrollBarMargin(g, 300, 1), 300);
    g.setRows(4);
    QCOMPARE(GridColumns::scrollBarMargin(g, 300, 0, 40, 250), 250);
}

void TestTickList::headings() {
    Grid g;
    g.setCols(4);
    GridColumns::setHeadings(g, {QStringLiteral("SIRA"), QStringLiteral("SINIF")}, Qt::AlignCenter, true, 1);
    QCOMPARE(g.rowTexts(0), (QStringList{QString(), "SIRA", "SINIF", QString()}));
    QVERIFY(g.cellFontBold(0, 2) && !g.cellFontBold(0, 0) && !g.cellFontBold(0, 3));
    QCOMPARE(g.cellAlignment(0, 1), Qt::AlignCenter);
}

QTEST_MAIN(TestTickList)
#include "tst_ticklist.moc"
