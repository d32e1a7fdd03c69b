/*
 * Drives the window Frm5GunSaatGirisi2 through clicks on its grid and buttons, then checks the
 * "günsaat" rows, the ticks, the colours and the dialogs that result. A typical test seeds rows
 * with addSlot(), opens the window on them, clicks cells, saves, and reads the outcome back
 * through storedSlots() and ticked(). The answer to a dialog is queued on ExpectDialogs before the
 * click that raises it. The tests share nothing but store_, which is new for each run of a test.
 * The later tests also open the time chart from the window's button, first without and then inside
 * AnaFrm.
 */
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "AnaFrm.h"
#include "CalendarTestSupport.h"
#include "Frm5GunSaatGirisi2.h"
#include "Frm5ZamanCizelgesi.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {

using Cell = QPair<int, int>;  // (row, column) of the grid

const QString kKaydedildi = QStringLiteral("Kayıt işlemi tamamlandı.");

// Leaves "sıra" empty, so a seeded row reads back as "|SALI|1-2. DERS" while a row written by a
// save starts with its number. The tests use this to tell untouched rows from rewritten ones.
void addSlot(const QString& gun, const QString& saat) {
    insertRow("günsaat", {{"sıra", ""}, {"gün", gun}, {"saat", saat}});
}

// Reads in rowid order, the order of insertion, so a comparison also checks the order in which the
// save wrote its rows.
QStringList storedSlots() {
    return tableRows(QStringLiteral(R"(SELECT "sıra", "gün", "saat" FROM "günsaat" ORDER BY rowid)"));
}

// The ticked body cells, day by day.
QList<Cell> ticked(const Grid* g) {
    QList<Cell> cells;
    // The column runs outermost: ticks on (6,5), (1,2) and (1,1) come out as {1,1}, {1,2}, {6,5}.
    // Expected lists must be written in that order. Row 0 is left out, so a ticked day head does
    // not count.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 6; ++r)
            if (g->isChecked(r, c)) cells.append({r, c});
    return cells;
}

// Every body cell's colour agrees with its tick.
bool coloursFollowTicks(const Grid* g) {
    // Starts at 1 both ways because the heads and block labels have no open or closed colour to
    // agree with here.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c)
            if (g->cellBackColor(r, c) !=
                (g->isChecked(r, c) ? Frm5GunSaatGirisi2::acikRenk() : Frm5GunSaatGirisi2::kapaliRenk()))
                return false;
    return true;
}

}  // namespace

class TestOpenSlots : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again for every data row, so no row sees
    // the slots of another.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() {
        // Closed windows wait for a deferred delete; they must be gone before the store they work
        // on is dropped.
        flushDeletes();
        store_.reset();
    }

    void emptyTableOpensAllClosed();
    void savesTicksDayByDay_data();
    void savesTicksDayByDay();
    void dayHeadSetsItsSixCells();
    void cornerAndBlockLabelsChangeNothing();
    void storedSlotsThatNameNoCell_data();
    void storedSlotsThatNameNoCell();
    void reopenShowsTheStoredState();
    void saveFailureKeepsTheOldSlots();
    void timeChartButtonOpensOneChart();
    void insideTheMainWindow();
    void screenshot();

private:
    std::unique_ptr<TempStore> store_;
};

void TestOpenSlots::emptyTableOpensAllClosed() {
    ExpectDialogs dialogs;
    // The window deletes itself after closing, so it is made on the heap; the QPointer turns null
    // when that happens, which the last check relies on.
    QPointer<Frm5GunSaatGirisi2> w = new Frm5GunSaatGirisi2;
    QVERIFY(w->open());
    Grid* g = w->GrdGunSaat;
    QCOMPARE(w->windowTitle(), QStringLiteral("GÜN VE SAAT GİRİŞİ"));
    QCOMPARE(w->FrameXP1->caption(), QStringLiteral("Kurs yapılacak günler ve ders saatleri"));
    // One head row and six double lessons; one label column and seven days. The loops over 1..6
    // and 1..7 in these tests rest on this.
    QCOMPARE(g->rows(), 7);
    QCOMPARE(g->cols(), 8);
    // These heads, with the block labels below, are also the texts stored in "gün" and "saat", so
    // changing one breaks the match with rows already stored.
    QCOMPARE(g->rowTexts(0),
             QStringList({"DERS SAATLERİ", "PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"}));
    QStringList blocks;
    for (int r = 1; r <= 6; ++r) blocks << g->text(r, 0);
    QCOMPARE(blocks, QStringList({"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"}));
    for (int c = 1; c <= 7; ++c) QCOMPARE(g->cellChecked(0, c), Grid::Check::Unchecked);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(g->cellChecked(r, c), Grid::Check::Unchecked);
            QVERIFY(g->text(r, c).isEmpty());
        }
    QVERIFY(coloursFollowTicks(g));
    QCOMPARE(g->backColorSel(), Frm5GunSaatGirisi2::kapaliRenk());
    QCOMPARE(w->Label2->text(), QStringLiteral("Gri : kurs yok"));
    QCOMPARE(w->Label3->text(), QStringLiteral("Beyaz : kurs var"));
    QCOMPARE(w->BtnZamanCizelgesi->text(), QStringLiteral("ZAMAN ÇİZELGESİ ..."));

    // Saving nothing ticked empties the table and says so all the same.
    addSlot("SALI", "1-2. DERS");
    // The slot was added after the window had loaded, so the grid knows nothing of it. It still
    // goes, because a save replaces the whole table and does not just add and remove the user's
    // changes.
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kKaydedildi);
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QVERIFY(storedSlots().isEmpty());
    // The table is emptied, not dropped.
    QVERIFY(Baglanti().tableExists(QStringLiteral("günsaat")));
    w->BtnKapat->click();
    // Closing only schedules the deletion; without this flush the pointer would still be set.
    flushDeletes();
    QVERIFY(!w);
}

void TestOpenSlots::savesTicksDayByDay_data() {
    QTest::addColumn<QList<Cell>>("clicks");
    QTest::addColumn<QStringList>("stored");  // some of the stored rows, by their place (1 first)
    QTest::addColumn<int>("count");
    // In "2|2|SALI|3-4. DERS" the first 2 is the place to look at and the rest is the stored row.
    // SALI was clicked first but comes second: numbers follow the grid, not the clicks.
    QTest::newRow("two cells, clicked out of order")
        << QList<Cell>{{2, 2}, {1, 1}} << QStringList{"1|1|PAZARTESİ|1-2. DERS", "2|2|SALI|3-4. DERS"} << 2;
    QList<Cell> all;
    // Seven head clicks tick 7 x 6 = 42 cells. A cell's place is then (column - 1) * 6 + row, so
    // SALI's first block is 6 + 1 = 7.
    for (int c = 1; c <= 7; ++c) all.append({0, c});
    QTest::newRow("every cell by the day heads") << all
                                                 << QStringList{"1|1|PAZARTESİ|1-2. DERS", "6|6|PAZARTESİ|11-12. DERS",
                                                                "7|7|SALI|1-2. DERS", "42|42|PAZAR|11-12. DERS"}
                                                 << 42;
    // The second click on (3,5) clears it again. The one remaining cell is stored as 1, since only
    // ticked cells are counted.
    QTest::newRow("a cell ticked and cleared again")
        << QList<Cell>{{3, 5}, {6, 7}, {3, 5}} << QStringList{"1|1|PAZAR|11-12. DERS"} << 1;
}

void TestOpenSlots::savesTicksDayByDay() {
    QFETCH(QList<Cell>, clicks);
    QFETCH(QStringList, stored);
    QFETCH(int, count);
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    for (const Cell& cell : clicks) clickCell(w.GrdGunSaat, cell.first, cell.second);
    QVERIFY(coloursFollowTicks(w.GrdGunSaat));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kKaydedildi);
    const QStringList rows = storedSlots();
    // Must come before the loop: it returns on a wrong count, so rows[place - 1] below stays
    // within the list.
    QCOMPARE(rows.size(), count);
    for (const QString& expected : stored) {
        // For "7|7|SALI|1-2. DERS" the place is 7, and rows[6] is compared with "7|SALI|1-2.
        // DERS".
        const int place = expected.section(u'|', 0, 0).toInt();
        QCOMPARE(rows[place - 1], expected.section(u'|', 1));
    }
    // The window stays open with its ticks; the walk of the save ends on the last cell.
    QCOMPARE(ticked(w.GrdGunSaat).size(), count);
    QCOMPARE(w.GrdGunSaat->row(), 6);
    QCOMPARE(w.GrdGunSaat->col(), 7);
    QVERIFY(w.isVisible());
}

void TestOpenSlots::dayHeadSetsItsSixCells() {
    addSlot("ÇARŞAMBA", "1-2. DERS");
    addSlot("ÇARŞAMBA", "7-8. DERS");
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    Grid* g = w.GrdGunSaat;
    // A mixed day with its head clear: the head ticks all six, a second click clears all six.
    QCOMPARE(ticked(g), QList<Cell>({{1, 3}, {4, 3}}));
    // Loading ticks only the body cells; the head does not reflect the stored slots.
    QVERIFY(!g->isChecked(0, 3));
    clickCell(g, 0, 3);
    QVERIFY(g->isChecked(0, 3));
    QCOMPARE(ticked(g), QList<Cell>({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}));
    QVERIFY(coloursFollowTicks(g));
    // A single cell's click leaves the head as it is.
    clickCell(g, 2, 3);
    QVERIFY(g->isChecked(0, 3));
    QVERIFY(!g->isChecked(2, 3));
    // Five of the six cells are ticked and the head still is. The click turns the head off and the
    // cells take over its new state, so they are all cleared and not toggled one by one.
    clickCell(g, 0, 3);
    QVERIFY(!g->isChecked(0, 3));
    QVERIFY(ticked(g).isEmpty());
    QVERIFY(coloursFollowTicks(g));
    QCOMPARE(g->backColorSel(), Frm5GunSaatGirisi2::kapaliRenk());
}

void TestOpenSlots::cornerAndBlockLabelsChangeNothing() {
    // Gives the clicks a tick they could wrongly clear, not just cells they could wrongly set.
    addSlot("SALI", "3-4. DERS");
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    for (int r = 0; r <= 6; ++r) clickCell(w.GrdGunSaat, r, 0);
    // No cell can be clicked at this position, so the handler is called directly; it has to leave
    // the grid alone for a place outside it.
    w.GrdGunSaat_Click(-1, -1);
    QCOMPARE(ticked(w.GrdGunSaat), QList<Cell>({{2, 2}}));
    for (int c = 1; c <= 7; ++c) QVERIFY(!w.GrdGunSaat->isChecked(0, c));
    QVERIFY(coloursFollowTicks(w.GrdGunSaat));
}

void TestOpenSlots::storedSlotsThatNameNoCell_data() {
    QTest::addColumn<QStringList>("gun");
    QTest::addColumn<QStringList>("saat");
    QTest::addColumn<QList<Cell>>("ticks");
    // The two lists are read in pairs. "salı" ticks nothing, yet the row after it still ticks
    // (1,2): an unmatched row does not end the loading.
    QTest::newRow("day in other letter case")
        << QStringList{"salı", "SALI"} << QStringList{"3-4. DERS", "1-2. DERS"} << QList<Cell>{{1, 2}};
    QTest::newRow("block in other letter case") << QStringList{"SALI"} << QStringList{"3-4. ders"} << QList<Cell>{};
    QTest::newRow("trailing blank") << QStringList{"SALI "} << QStringList{"3-4. DERS"} << QList<Cell>{};
    // The second pair names a real day, but an empty block matches no row label.
    QTest::newRow("empty values") << QStringList{"", "CUMA"} << QStringList{"", ""} << QList<Cell>{};
    // Two equal rows give one tick, so the save leaves a single row.
    QTest::newRow("one slot twice") << QStringList{"PAZAR", "PAZAR"} << QStringList{"9-10. DERS", "9-10. DERS"}
                                    << QList<Cell>{{5, 7}};
}

// A stored row ticks the cell it names exactly or nothing; the next save keeps only the ticked cells.
void TestOpenSlots::storedSlotsThatNameNoCell() {
    QFETCH(QStringList, gun);
    QFETCH(QStringList, saat);
    QFETCH(QList<Cell>, ticks);
    for (int i = 0; i < gun.size(); ++i) addSlot(gun[i], saat[i]);
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    QCOMPARE(ticked(w.GrdGunSaat), ticks);
    QVERIFY(coloursFollowTicks(w.GrdGunSaat));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    // Built from the grid's own heads: a tick on {1,2} gives "1|SALI|1-2. DERS". With no ticks the
    // list stays empty, and so must the table.
    QStringList expected;
    for (const Cell& c : ticks)
        expected << QStringLiteral("%1|%2|%3")
                        .arg(expected.size() + 1)
                        .arg(w.GrdGunSaat->text(0, c.second), w.GrdGunSaat->text(c.first, 0));
    QCOMPARE(storedSlots(), expected);
}

void TestOpenSlots::reopenShowsTheStoredState() {
    addSlot("PERŞEMBE", "5-6. DERS");
    // Places a course group on the very slot that is closed later, cell (3,4).
    Baglanti().exec(QStringLiteral(
        R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat") VALUES ('9. SINIF', 'FİZİK', 'Ali Öz', '1.GRUP', 'PERŞEMBE', '5-6. DERS'))"));
    ExpectDialogs dialogs;
    {
        Frm5GunSaatGirisi2 w;
        QVERIFY(w.open());
        // This click opens a new slot and the next one closes the stored slot; closing the window
        // without saving must lose both changes.
        clickCell(w.GrdGunSaat, 1, 1);
        clickCell(w.GrdGunSaat, 3, 4);
        w.closeWindow();
    }
    flushDeletes();
    // The number is still empty, so the table was not rewritten.
    QCOMPARE(storedSlots(), QStringList({"|PERŞEMBE|5-6. DERS"}));
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    QCOMPARE(ticked(w.GrdGunSaat), QList<Cell>({{3, 4}}));
    // Closing the slot and saving leaves the course group on it.
    clickCell(w.GrdGunSaat, 3, 4);
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QVERIFY(storedSlots().isEmpty());
    QCOMPARE(tableRows(QStringLiteral(R"(SELECT "gün", "saat" FROM "program")")), QStringList({"PERŞEMBE|5-6. DERS"}));
}

void TestOpenSlots::saveFailureKeepsTheOldSlots() {
    addSlot("SALI", "1-2. DERS");
    addSlot("CUMA", "11-12. DERS");
    // Has to follow the addSlot() calls, which insert into the same table.
    failInserts(QStringLiteral("günsaat"));
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    clickCell(w.GrdGunSaat, 1, 1);
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    // A single prompt means the error was not followed by the success message.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU: \r\nHata kodu: ")));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("disk dolu")));
    QVERIFY(!dialogs.busy());
    // Both rows are back with their empty numbers: nothing of the failed save remains.
    QCOMPARE(storedSlots(), QStringList({"|SALI|1-2. DERS", "|CUMA|11-12. DERS"}));
    // The grid keeps the user's ticks for another try.
    QCOMPARE(ticked(w.GrdGunSaat), QList<Cell>({{1, 1}, {1, 2}, {6, 5}}));
}

void TestOpenSlots::timeChartButtonOpensOneChart() {
    ExpectDialogs dialogs;
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    w.BtnZamanCizelgesi->click();
    // The button hands back no window, so the chart is looked up among the application's top-level
    // widgets.
    QPointer<Frm5ZamanCizelgesi> chart;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Frm5ZamanCizelgesi*>(top)) chart = c;
    QVERIFY(chart && chart->isVisible());
    // The chart's edits are not reloaded by a second click: the same window comes to the front.
    chart->GridZamanCizelgesi->setText(1, 2, QStringLiteral("08:30"));
    w.BtnZamanCizelgesi->click();
    int charts = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<Frm5ZamanCizelgesi*>(top) && top->isVisible()) ++charts;
    QCOMPARE(charts, 1);
    QCOMPARE(chart->GridZamanCizelgesi->text(1, 2), QStringLiteral("08:30"));
    QVERIFY(w.isVisible());
    chart->closeWindow();
}

void TestOpenSlots::insideTheMainWindow() {
    ExpectDialogs dialogs;
    addSlot("SALI", "1-2. DERS");
    // The main window builds its children from these registered functions, so they are set before
    // the menu is clicked.
    AnaFrm::registerWindow(4, [] { return new Frm5GunSaatGirisi2; });
    AnaFrm::registerWindow(Frm5ZamanCizelgesi::kMenuButton, [] { return new Frm5ZamanCizelgesi; });
    AnaFrm main;
    main.resize(1400, 960);
    main.show();
    main.BtnMenu_Click(4);
    auto* w = qobject_cast<Frm5GunSaatGirisi2*>(main.openWindow(4));
    QVERIFY(w && w->subWindow());
    QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
    QCOMPARE(w->subWindow()->windowTitle(), QStringLiteral("GÜN VE SAAT GİRİŞİ"));
    // The size on screen is in whole pixels, so converting it back to twips may miss the nominal
    // value by less than one pixel.
    QVERIFY(qAbs(w->widthTwips() - 10950) < Text::kTwipsPerPixel);
    QVERIFY(qAbs(w->heightTwips() - 6030) < Text::kTwipsPerPixel);
    // The grid and the buttons lie inside the window.
    QVERIFY(w->rect().contains(w->FrameXP1->geometry()));
    QVERIFY(w->FrameXP1->rect().contains(w->BtnKapat->geometry()));
    QVERIFY(w->FrameXP1->rect().contains(w->GrdGunSaat->geometry()));

    // A second menu click only brings it to the front: the unsaved tick stays.
    clickCell(w->GrdGunSaat, 3, 3);
    main.BtnMenu_Click(4);
    QCOMPARE(main.openWindow(4), w);
    QVERIFY(w->GrdGunSaat->isChecked(3, 3));

    // The time chart of the button is the menu's time chart.
    w->BtnZamanCizelgesi->click();
    // Found under the menu's number, which shows that the button goes through the main window when
    // there is one.
    ChildWindow* chart = main.openWindow(Frm5ZamanCizelgesi::kMenuButton);
    QVERIFY(qobject_cast<Frm5ZamanCizelgesi*>(chart));
    QCOMPARE(main.mdiArea()->activeSubWindow(), chart->subWindow());
    // Puts this window in front again, so the next button click has to fetch a chart that is open
    // but not active.
    main.BtnMenu_Click(4);
    w->BtnZamanCizelgesi->click();
    QCOMPARE(main.openWindow(Frm5ZamanCizelgesi::kMenuButton), chart);
    // The slot window and one chart: neither repeated click added another.
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    QVERIFY(w->isVisible());
}

void TestOpenSlots::screenshot() {
    ExpectDialogs dialogs;
    for (const char* day : {"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA"})
        for (const char* block : {"1-2. DERS", "3-4. DERS", "5-6. DERS"}) addSlot(day, block);
    addSlot("CUMARTESİ", "1-2. DERS");
    addSlot("CUMARTESİ", "3-4. DERS");
    Frm5GunSaatGirisi2 w;
    QVERIFY(w.open());
    // The head ticks all of PAZAR and the next click clears its second block, so the picture shows
    // a ticked head over a mixed day.
    clickCell(w.GrdGunSaat, 0, 7);
    clickCell(w.GrdGunSaat, 2, 7);
    QTest::qWait(50);
    keepScreenshot(&w, QStringLiteral("Frm5GunSaatGirisi2.png"));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(TestOpenSlots)
#include "tst_openslots.moc"
