/*
 * Drives the room window Frm5DerslikGirisi through its real widgets and checks both what its grid
 * shows and what ends up in the "derslik" table. Each test fills a fresh temporary store, queues
 * dialog answers in ExpectDialogs, opens the window, clicks, then compares the grid with the table
 * rows. Answers have to be queued before the click that raises the dialog, in the order the
 * dialogs appear. The colour generator owned by the window is scripted or seeded, so the colours
 * of added rooms are predictable.
 */
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "AnaFrm.h"
#include "CalendarTestSupport.h"
#include "DerslikStore.h"
#include "Frm5DerslikGirisi.h"
#include "RoomColourGenerator.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {

const QString kSilinecek = QStringLiteral("Seçili derslikler silinecek. EMİN MİSİNİZ?");

// The tests compare this text exactly, so the line break must stay \r\n and the wording must match
// the window's letter for letter. The name is the one the user typed, or the listed one when a
// room is recoloured.
QString question(const QString& name) {
    return QStringLiteral("Bu derslik kayıtlı...(") + name + QStringLiteral(")\r\nDeğitirilsin mi?");
}

// The colour is passed as text, so a test can also store one that is empty or not a number.
void addRoom(const QString& name, const QString& renk) {
    insertRow("derslik", {{"derslik", name}, {"renk", renk}});
}

// Gives "name|colour" per row in rowid order rather than by name, so a comparison also shows that
// a changed room kept its place among the rows.
QStringList rooms() {
    return tableRows(QStringLiteral(R"(SELECT "derslik", "renk" FROM "derslik" ORDER BY rowid)"));
}

// The listed rooms: "number|name|ticked" per row.
QStringList listed(const Grid* g) {
    // Row 0 is the head, so reading starts at row 1 and an empty list gives no entries. Column 0
    // holds both the number and the tick box: a ticked second room reads "2|B12|x", an unticked
    // one "2|B12|".
    QStringList out;
    for (int r = 1; r < g->rows(); ++r)
        out << QStringLiteral("%1|%2|%3").arg(g->text(r, 0), g->text(r, 1), g->isChecked(r, 0) ? "x" : "");
    return out;
}

QString colourText(const QColor& c) {
    return DerslikStore::roomColourText(c);
}

// Opens the window with scripted colours for the rooms it adds.
void openWith(Frm5DerslikGirisi& w, const QList<QColor>& colours = {}) {
    // The colours are set before open(), so they are in place before any click can ask for one. A
    // failed QVERIFY returns from this helper only; the calling test is marked as failed but runs
    // on.
    w.renkUreteci().script(colours);
    QVERIFY(w.open());
}

}  // namespace

class TestRooms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so no rooms
    // carry over from one case to the next.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() {
        // Pending deletions are carried out first, so a window still waiting to be deleted goes
        // while its store exists.
        flushDeletes();
        store_.reset();
    }

    void emptyList();
    void listShowsEachNameOnceSortedAndTicked();
    void addNewRoom_data();
    void addNewRoom();
    void addNothing_data();
    void addNothing();
    void addKnownRoomAsks_data();
    void addKnownRoomAsks();
    void addWithRandomColour();
    void addFailureShowsTheErrorBox();
    void recolour_data();
    void recolour();
    void recolourOnlyOnARoomName();
    void ticksAndTheDeleteButton();
    void deleteTickedRooms();
    void deleteEveryRoomRightAfterOpening();
    void deleteAsksFirst();
    void insideTheMainWindow();
    void screenshot();

private:
    std::unique_ptr<TempStore> store_;
};

void TestRooms::emptyList() {
    ExpectDialogs dialogs;
    // The window is on the heap and watched by a QPointer because closing it has to delete it:
    // after the click and flushDeletes() the pointer must be null.
    QPointer<Frm5DerslikGirisi> w = new Frm5DerslikGirisi;
    QVERIFY(w->open());
    Grid* g = w->ListDerslik;
    QCOMPARE(w->windowTitle(), QStringLiteral("DERSLİK GİRİŞİ"));
    QCOMPARE(w->BtnKaydet->text(), QStringLiteral("Yeni Derslik Ekle..."));
    QCOMPARE(w->BtnSil->text(), QStringLiteral("Derslik Sil"));
    QCOMPARE(w->BtnKapat->text(), QStringLiteral("Kapat"));
    QCOMPARE(w->FrameXP4->caption(), QStringLiteral("Kayıtlı derslikler"));
    QCOMPARE(g->rows(), 1);
    QCOMPARE(g->cols(), 2);
    QCOMPARE(g->rowTexts(0), QStringList({"SIRA", "DERSLİK"}));
    // The head box starts ticked even with no rooms, while the delete button stays disabled
    // because there is nothing to delete.
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Checked);
    QVERIFY(!w->BtnSil->isEnabled());
    // The columns share the grid's width 2 to 8. The tenth is cut to a whole number of twips
    // first, so the expected widths have to be computed from the same rounded unit.
    const int unit = ::widthTwips(g) / 10;
    QCOMPARE(g->colWidth(0), 2 * unit);
    QCOMPARE(g->colWidth(1), 8 * unit);
    w->BtnKapat->click();
    flushDeletes();
    QVERIFY(!w);
}

// Eight rows give five list entries: the empty name and the one equal to the head's text are left
// out, and the second A101 is merged into the first. Names differing only in letter case stay
// separate, and a name of blanks counts as a name. Colours are numbers with red in the lowest
// byte, so 255 is red and 65280 is green.
void TestRooms::listShowsEachNameOnceSortedAndTicked() {
    addRoom("Z-12", "255");
    addRoom("A101", "65280");
    addRoom("", "1");
    addRoom("DERSLİK", "2");
    addRoom("A101", "16711680");
    addRoom("a101", "");
    addRoom("Çizim", "yeşil");
    addRoom("   ", "3");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    Grid* g = w.ListDerslik;
    QCOMPARE(listed(g), QStringList({"1|   |x", "2|a101|x", "3|A101|x", "4|Çizim|x", "5|Z-12|x"}));
    // The first row of a name gives its colour; a colour that is no number gives none.
    QCOMPARE(g->cellBackColor(3, 1), QColor(0, 255, 0));
    QCOMPARE(g->cellBackColor(5, 1), QColor(255, 0, 0));
    QVERIFY(!g->cellBackColor(2, 1).isValid());
    QVERIFY(!g->cellBackColor(4, 1).isValid());
    QVERIFY(!g->cellBackColor(2, 0).isValid());
    QVERIFY(w.BtnSil->isEnabled());
}

void TestRooms::addNewRoom_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "B204";
    QTest::newRow("Turkish letters") << "Fizik Laboratuvarı";
    // Blanks are neither trimmed nor treated as an empty answer; the room is stored as typed.
    QTest::newRow("blanks only") << "  ";
    QTest::newRow("the head's text") << "DERSLİK";
}

void TestRooms::addNewRoom() {
    QFETCH(QString, name);
    addRoom("A101", "1");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w, {QColor(120, 200, 240)});
    dialogs.type(name);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().kind, DialogPrompt::Input);
    QCOMPARE(dialogs.last().text, QStringLiteral("Yeni derslik adını giriniz."));
    QCOMPARE(dialogs.last().title, QStringLiteral("YENİ DERSLİK GİRİŞİ"));
    QVERIFY(dialogs.last().defaultText.isEmpty());
    QCOMPARE(rooms(), QStringList({"A101|1", name + "|" + colourText(QColor(120, 200, 240))}));
    // Listed in its colour, unless it is named like the list's head.
    Grid* g = w.ListDerslik;
    // Stays -1 when no row carries the name, which is the expected result for a room named like
    // the head: it is stored but not listed.
    int row = -1;
    for (int r = 1; r < g->rows(); ++r)
        if (g->text(r, 1) == name) row = r;
    if (name == QStringLiteral("DERSLİK")) {
        QCOMPARE(row, -1);
    } else {
        QVERIFY(row > 0);
        QCOMPARE(g->cellBackColor(row, 1), QColor(120, 200, 240));
        QVERIFY(g->isChecked(row, 0));
    }
}

void TestRooms::addNothing_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("empty answer") << false;
    QTest::newRow("cancelled") << true;
}

// An empty answer and a cancelled dialog must end alike: no row is written and only the head row
// remains, although a colour stands ready.
void TestRooms::addNothing() {
    QFETCH(bool, cancel);
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w, {QColor(120, 200, 240)});
    if (cancel)
        dialogs.cancelInput();
    else
        dialogs.type(QString());
    w.BtnKaydet->click();
    QVERIFY(rooms().isEmpty());
    QCOMPARE(w.ListDerslik->rows(), 1);
}

void TestRooms::addKnownRoomAsks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("after");
    // The colour scripted for the window in the test below; both have to use the same 101, 102,
    // 103.
    const QString fresh = colourText(QColor(101, 102, 103));
    QTest::newRow("other letter case, yes") << "a101" << true << QStringList{"a101|" + fresh, "B12|7"};
    QTest::newRow("other letter case, no") << "a101" << false << QStringList{"A101|5", "B12|7"};
    QTest::newRow("Turkish i, yes") << "b12" << true << QStringList{"A101|5", "b12|" + fresh};
    QTest::newRow("same name, yes") << "A101" << true << QStringList{"A101|" + fresh, "B12|7"};
}

// A typed name is matched against the stored ones without regard to letter case. Yes overwrites
// name and colour in the existing row: typing a101 turns "A101|5" into "a101|" plus the new
// colour, still ahead of B12. No leaves both rows alone. Either way the grid has three rows, the
// head and two rooms, so nothing was added.
void TestRooms::addKnownRoomAsks() {
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QStringList, after);
    addRoom("A101", "5");
    addRoom("B12", "7");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w, {QColor(101, 102, 103)});
    // Two answers in the order they are asked: first the name, then the question about replacing
    // the room.
    dialogs.type(typed).press(yes ? Dialogs::Yes : Dialogs::No);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.last().text, question(typed));
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    QCOMPARE(rooms(), after);
    QCOMPARE(w.ListDerslik->rows(), 3);
}

void TestRooms::addWithRandomColour() {
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    QVERIFY(w.open());
    // Seeded just before the click, so the first colour drawn for the new room equals the first
    // one from a second generator with the same seed.
    w.renkUreteci().seed(2024);
    RoomColourGenerator same;
    same.seed(2024);
    const QColor expected = same.next();
    dialogs.type(QStringLiteral("C3"));
    w.BtnKaydet->click();
    QCOMPARE(rooms(), QStringList({"C3|" + colourText(expected)}));
    for (int channel : {expected.red(), expected.green(), expected.blue()}) QVERIFY(channel >= 100 && channel <= 249);
}

void TestRooms::addFailureShowsTheErrorBox() {
    addRoom("A101", "5");
    // Has to come after addRoom(), which itself inserts into this table. From here on the window's
    // own insert fails, and the error text must reach the user while table and list stay as they
    // were.
    failInserts(QStringLiteral("derslik"));
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w, {QColor(101, 102, 103)});
    dialogs.type(QStringLiteral("B12")).press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("disk dolu")));
    QCOMPARE(rooms(), QStringList({"A101|5"}));
    QCOMPARE(listed(w.ListDerslik), QStringList({"1|A101|x"}));
}

void TestRooms::recolour_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Rows of one name (also in other letter case): the list shows the name once in its first row's colour;
// a recolour changes only the first row read.
void TestRooms::recolour() {
    QFETCH(bool, yes);
    addRoom("A101", "255");
    addRoom("B12", "7");
    addRoom("A101", "65280");
    addRoom("a101", "16711680");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    Grid* g = w.ListDerslik;
    // Lower case first, the Turkish way.
    QCOMPARE(listed(g), QStringList({"1|a101|x", "2|A101|x", "3|B12|x"}));
    QCOMPARE(g->cellBackColor(2, 1), QColor(255, 0, 0));
    // The current cell is put on B12 first, so that the later check for row 2 shows it followed
    // the double click and was still there after the list was refreshed.
    g->setCurrentCell(3, 0);
    // The colour dialog comes first, opened on the cell's present colour, and the question follows
    // only once a colour is chosen.
    dialogs.chooseColor(QColor(10, 20, 30)).press(yes ? Dialogs::Yes : Dialogs::No);
    clickCell(g, 2, 1, true);
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.prompts()[0].kind, DialogPrompt::Color);
    QCOMPARE(dialogs.prompts()[0].initialColor, QColor(255, 0, 0));
    QCOMPARE(dialogs.last().text, question("A101"));
    const QString renk = yes ? colourText(QColor(10, 20, 30)) : QStringLiteral("255");
    QCOMPARE(rooms(), QStringList({"A101|" + renk, "B12|7", "A101|65280", "a101|16711680"}));
    // The list shows the stored colour whatever the answer; the current cell stays where it was.
    QCOMPARE(g->cellBackColor(2, 1), yes ? QColor(10, 20, 30) : QColor(255, 0, 0));
    QCOMPARE(g->cellBackColor(1, 1), QColor(0, 0, 255));
    QCOMPARE(g->row(), 2);
    QCOMPARE(listed(g).size(), 3);
}

void TestRooms::recolourOnlyOnARoomName() {
    addRoom("A101", "255");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    // The number column and the head ask for nothing.
    clickCell(w.ListDerslik, 1, 0, true);
    clickCell(w.ListDerslik, 0, 1, true);
    QVERIFY(dialogs.prompts().isEmpty());
    // A cancelled colour dialog changes nothing.
    dialogs.cancelColor();
    w.ListDerslik_DblClick(1, 1);
    QCOMPARE(rooms(), QStringList({"A101|255"}));
    QCOMPARE(w.ListDerslik->cellBackColor(1, 1), QColor(255, 0, 0));
}

// The delete button is enabled exactly while at least one room is ticked, whichever click changed
// the ticks. The head box sets all rooms to its own new state.
void TestRooms::ticksAndTheDeleteButton() {
    addRoom("A101", "1");
    addRoom("B12", "2");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    Grid* g = w.ListDerslik;
    QVERIFY(w.BtnSil->isEnabled());
    // The head box is ticked at the start: a click clears every room, the next ticks them all.
    clickCell(g, 0, 0);
    QCOMPARE(listed(g), QStringList({"1|A101|", "2|B12|"}));
    QVERIFY(!g->isChecked(0, 0));
    QVERIFY(!w.BtnSil->isEnabled());
    clickCell(g, 2, 0);
    QCOMPARE(listed(g), QStringList({"1|A101|", "2|B12|x"}));
    QVERIFY(w.BtnSil->isEnabled());
    // A click on a name ticks nothing.
    clickCell(g, 1, 1);
    QCOMPARE(listed(g), QStringList({"1|A101|", "2|B12|x"}));
    clickCell(g, 2, 0);
    QVERIFY(!w.BtnSil->isEnabled());
    clickCell(g, 0, 0);
    QCOMPARE(listed(g), QStringList({"1|A101|x", "2|B12|x"}));
    QVERIFY(g->isChecked(0, 0));
    // A click on the head's name column neither sorts nor ticks.
    clickCell(g, 0, 1);
    QCOMPARE(listed(g), QStringList({"1|A101|x", "2|B12|x"}));
}

void TestRooms::deleteTickedRooms() {
    addRoom("A101", "1");
    addRoom("B12", "2");
    addRoom("a101", "3");
    addRoom("C3", "4");
    addRoom("A101", "5");
    insertRow("program", {{"grup", "1.GRUP"}, {"derslik", "A101"}});
    insertRow("ögrencidersleri", {{"grup", "1.GRUP"}, {"derslik", "A101"}});
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    Grid* g = w.ListDerslik;
    QCOMPARE(listed(g), QStringList({"1|a101|x", "2|A101|x", "3|B12|x", "4|C3|x"}));
    // The first click clears every tick, the next two tick a101 and C3. A101 in row 2 stays
    // unticked, yet both its rows go too, because deletion matches names without regard to letter
    // case.
    clickCell(g, 0, 0);
    clickCell(g, 1, 0);
    clickCell(g, 4, 0);
    // B12 is made the current cell but not ticked; its survival shows that deletion goes by the
    // ticks and not by the current cell.
    g->setCurrentCell(3, 1);
    dialogs.press(Dialogs::Yes);
    w.BtnSil->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text, kSilinecek);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    // Both rows of the name go, in any letter case; the course groups and enrolments keep the room.
    QCOMPARE(rooms(), QStringList({"B12|2"}));
    QCOMPARE(listed(g), QStringList({"1|B12|x"}));
    QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT "derslik" FROM "program")")), QStringLiteral("A101"));
    QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT "derslik" FROM "ögrencidersleri")")), QStringLiteral("A101"));
}

// Rooms are ticked as soon as the list opens, so the delete button works without any click in the
// grid.
void TestRooms::deleteEveryRoomRightAfterOpening() {
    addRoom("A101", "1");
    addRoom("B12", "2");
    addRoom("DERSLİK", "3");
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    dialogs.press(Dialogs::Yes);
    w.BtnSil->click();
    // The room that is never listed is not deleted either.
    QCOMPARE(rooms(), QStringList({"DERSLİK|3"}));
    QCOMPARE(w.ListDerslik->rows(), 1);
    QVERIFY(!w.BtnSil->isEnabled());
}

void TestRooms::deleteAsksFirst() {
    addRoom("A101", "1");
    failInserts(QStringLiteral("derslik"));
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    dialogs.press(Dialogs::No);
    w.BtnSil->click();
    QCOMPARE(rooms(), QStringList({"A101|1"}));
    QCOMPARE(listed(w.ListDerslik), QStringList({"1|A101|x"}));
    // A failing delete rolls back and shows the error box.
    Baglanti().exec(
        QStringLiteral(R"(CREATE TRIGGER silme BEFORE DELETE ON "derslik" BEGIN SELECT RAISE(ABORT, 'kilitli'); END)"));
    // The Yes confirms the deletion, the Ok closes the error box raised by the trigger.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnSil->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(rooms(), QStringList({"A101|1"}));
}

void TestRooms::insideTheMainWindow() {
    ExpectDialogs dialogs;
    // The factory is registered under number 32 before the menu click, which uses the same number
    // to create the window.
    AnaFrm::registerWindow(32, [] { return new Frm5DerslikGirisi; });
    AnaFrm main;
    main.resize(1400, 960);
    main.show();
    main.BtnMenu_Click(32);
    auto* w = qobject_cast<Frm5DerslikGirisi*>(main.openWindow(32));
    QVERIFY(w && w->subWindow());
    QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
    // Widget sizes are whole pixels, so a size converted back to twips may be off by less than one
    // pixel's worth.
    QVERIFY(qAbs(w->heightTwips() - ChildWindow::standardHeightTwips()) < Text::kTwipsPerPixel);
    QVERIFY(qAbs(w->widthTwips() - 4830) < Text::kTwipsPerPixel);
    // The list frame reaches down to the window's foot, the list to the frame's.
    const QRect frame = w->FrameXP4->geometry();
    QVERIFY(frame.bottom() < w->height());
    QVERIFY(w->height() - frame.bottom() <= Text::twipsToPixels(500) + 2);
    // The list's geometry is relative to the frame, so it is compared with the frame's height and
    // not with its position in the window. The 2 extra pixels leave room for rounding and borders.
    QVERIFY(frame.height() - w->ListDerslik->geometry().bottom() <= Text::twipsToPixels(100) + 2);
}

void TestRooms::screenshot() {
    const QList<QPair<QString, QColor>> list{
        {"A101", QColor(120, 200, 240)},       {"A102", QColor(240, 180, 120)},       {"B204", QColor(160, 230, 140)},
        {"Fizik Lab.", QColor(230, 150, 210)}, {"Kimya Lab.", QColor(200, 200, 110)}, {"Çizim", QColor(140, 170, 245)}};
    for (const auto& [name, colour] : list) addRoom(name, colourText(colour));
    ExpectDialogs dialogs;
    Frm5DerslikGirisi w;
    openWith(w);
    // Calls the click handler directly for the tick column of row 3, which is B204 in the sorted
    // list.
    w.ListDerslik_Click(3, 0);
    // Lets the event loop run so that pending paint events are handled before the picture is
    // taken.
    QTest::qWait(50);
    keepScreenshot(&w, QStringLiteral("Frm5DerslikGirisi.png"));
}

// Supplies main() with a QApplication and runs the test slots. Because the Q_OBJECT class is
// defined in a .cpp, its moc output has to be included below it; without that the program does not
// link.
QTEST_MAIN(TestRooms)
#include "tst_rooms.moc"
