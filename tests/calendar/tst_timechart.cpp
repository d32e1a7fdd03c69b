/*
 * Drives the weekly timetable window and its copy window through their own widgets, then compares
 * the grid, the messages and the stored table with what is expected. Each test gets a fresh store
 * from init(), adds rows with addRow() where it needs them before the window is opened, and reads
 * the table back with chartRows(). Between the two stands the grid, 13 rows by 9 columns, where
 * day i of kDays sits in column i + 2. Answers to message boxes are arranged with dialogs.press()
 * before the action that raises them. Copying days changes the grid alone; the table follows when
 * BtnKaydet is clicked.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "AnaFrm.h"
#include "CalendarNames.h"
#include "CalendarTestSupport.h"
#include "Frm5KopyalaYapistir.h"
#include "Frm5ZamanCizelgesi.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

namespace {

const QString kKaydedildi = QStringLiteral("Kayıt işlemi tamamlandı.");
// The order matters: an index here is also the index in the copy window's drop-down and in its
// Check1 boxes, and index + 2 is the grid column. CUMA is index 4, so it is column 6.
const QStringList kDays{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"};

// Fills two of the seven day columns, enough to tell a first day from a later one. The other five
// are not named in the insert, so the window has to cope with whatever the table holds there.
void addRow(const QString& saat, const QString& durum, const QString& pazartesi, const QString& cuma = {}) {
    insertRow("zamançizelgesi", {{"saat", saat}, {"durum", durum}, {"PAZARTESİ", pazartesi}, {"CUMA", cuma}});
}

// Sorting by rowid gives the rows in the order they were inserted, so comparing the list also
// checks the order in which a save writes them. A row comes back as one text with "|" between its
// nine columns.
QStringList chartRows() {
    return tableRows(QStringLiteral(R"(SELECT * FROM "zamançizelgesi" ORDER BY rowid)"));
}

// The twelve cells of one day column (2 = PAZARTESİ ... 8 = PAZAR).
QStringList dayColumn(const Grid* g, int col) {
    // The list counts from 0 and the grid from 1, with row 0 holding the headings: item 4 of the
    // result is grid row 5.
    QStringList cells;
    for (int r = 1; r <= 12; ++r) cells << g->text(r, col);
    return cells;
}

// A chart whose every cell names itself: "r<row>c<col>", with the first Monday exit left empty.
void fillNamed(Grid* g) {
    for (int r = 1; r <= 12; ++r)
        for (int c = 2; c <= 8; ++c) g->setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    // One empty cell among named ones shows whether a copy also carries emptiness: with Monday as
    // source, a target day must lose its own "r2c..." text.
    g->setText(2, 2, QString());
}

// A click on a check box's own box.
void clickBox(QCheckBox* box) {
    // The point lies 6 pixels from the left edge, on the tick box itself. A click in the middle of
    // a wide check box could fall beyond its text, where Qt ignores it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// click() runs the connected slot before it returns, so the new window can be fetched on the next
// line. A disabled button would ignore the click, so the chart must be enabled here.
Frm5KopyalaYapistir* openCopy(Frm5ZamanCizelgesi* w) {
    w->BtnKopyalaYapistir->click();
    return w->kopyalaPenceresi();
}

}  // namespace

// Tests whose names end in _shownWindow wait until a window is really exposed or active, because
// they depend on real focus, popups or modality. The others work on the widgets without that wait.
class TestTimeChart : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so rows saved by one run
    // cannot reach the next.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() {
        // Closed windows are deleted later, not at once. They have to be gone before the store is
        // taken away, or they would outlive the data they work on.
        flushDeletes();
        store_.reset();
    }

    void emptyTableOpensEmptyAndSavesTwelveRows();
    void typedTimesAreSavedAsTyped_shownWindow();
    void timesTypedOneUnderAnother_shownWindow();
    void labelsAreNotEditable();
    void storedRowsFillTheirCells();
    void saveFailureKeepsTheOldRows();
    void closingWithoutSavingKeepsTheTable();

    void copyWindowStartsWithMondayAsSource();
    void copyButtonFollowsTheTicks();
    void newSourceTicksTheOthersAgain();
    void sameSourceAgainTicksTheOthersAgain_shownWindow();
    void copyToTickedDaysOnly_data();
    void copyToTickedDaysOnly();
    void copyWindowDisablesTheMainWindow_shownWindow();
    void screenshots();

private:
    std::unique_ptr<TempStore> store_;
};

void TestTimeChart::emptyTableOpensEmptyAndSavesTwelveRows() {
    ExpectDialogs dialogs;
    // A heap window watched by a QPointer, so that the last check can see that closing the window
    // also deletes it.
    QPointer<Frm5ZamanCizelgesi> w = new Frm5ZamanCizelgesi;
    QVERIFY(w->open());
    Grid* g = w->GridZamanCizelgesi;
    QCOMPARE(w->windowTitle(), QStringLiteral("ZAMAN ÇİZELGESİ"));
    QCOMPARE(w->FrameXP1->caption(), QStringLiteral("Kurs zaman çizelgesi"));
    QCOMPARE(w->BtnKopyalaYapistir->text(), QStringLiteral("Kopyala/Yapıştır ..."));
    QCOMPARE(w->BtnKopyalaYapistir->toolTip(), QStringLiteral("Aynı Zaman çizelgesini diğer günlere yapıştır."));
    QCOMPARE(w->Label3->text(),
             QStringLiteral("Giriş - Çıkış saatleri aynı olan günler için \"Kopyala/Yapıştır\" butonunu kullanın."));
    // One heading row plus six lesson blocks of two rows makes 13; two label columns plus seven
    // days makes 9.
    QCOMPARE(g->rows(), 13);
    QCOMPARE(g->cols(), 9);
    QCOMPARE(g->rowTexts(0), QStringList({"DERS SAATLERİ", ""}) + kDays);
    for (int r = 1; r <= 12; ++r) {
        // Odd rows are entries and even rows exits: row 3 is the entry and row 4 the exit of the
        // second block.
        QCOMPARE(g->text(r, 1), r % 2 ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"));
        for (int c = 2; c <= 8; ++c) QVERIFY(g->text(r, c).isEmpty());
    }
    // Each block's label spans its entry and exit rows.
    QCOMPARE(g->text(11, 0), QStringLiteral("11-12. DERS"));
    QCOMPARE(g->text(12, 0), QStringLiteral("11-12. DERS"));
    // The rectangle is given as column, row, width, height: the label at row 3, column 0 covers
    // one column and two rows. The entry label beside it, in column 1, stays a single cell.
    QCOMPARE(g->mergedRange(3, 0), QRect(0, 3, 1, 2));
    QCOMPARE(g->mergedRange(3, 1), QRect(1, 3, 1, 1));
    // Rows 1 and 2 belong to the same block but have different backgrounds, so the colour tells
    // entry rows from exit rows.
    QCOMPARE(g->cellBackColor(1, 2), QColor(255, 255, 255));
    QCOMPARE(g->cellBackColor(2, 8), QColor(255, 255, 192));
    QCOMPARE(g->cellForeColor(5, 4), QColor(0, 0, 192));

    // The answer has to be waiting before the click, since click() runs the whole save, message
    // included, before it returns. That is also why last() can be read straight afterwards.
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kKaydedildi);
    QStringList expected;
    // Two rows for each block in chart order, twelve in all. The seven bars after the label stand
    // before the seven day columns, all of them empty.
    for (const QString& block : dersSaatleri()) expected << block + "|Giriş|||||||" << block + "|Çıkış|||||||";
    QCOMPARE(chartRows(), expected);
    // Empty cells are stored as empty text, not as missing values.
    QCOMPARE(countRows("zamançizelgesi", R"("PAZAR" IS NULL)"), 0);
    w->BtnKapat->click();
    // The QPointer turns null only after the pending deletion has run, so the check below needs
    // this step first.
    flushDeletes();
    QVERIFY(!w);
}

void TestTimeChart::typedTimesAreSavedAsTyped_shownWindow() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Grid* g = w.GridZamanCizelgesi;
    g->setFocus();
    g->setCurrentCell(1, 2);
    g->editCell();
    QVERIFY(g->isEditing());
    // The editor must be a plain line edit, because the keys below are sent to it directly and not
    // to whatever has the focus.
    auto* edit = qobject_cast<QLineEdit*>(g->editor());
    QVERIFY(edit);
    QTest::keyClicks(edit, QStringLiteral("08:30"));
    QTest::keyClick(edit, Qt::Key_Return);
    g->setCurrentCell(2, 2);
    g->editCell();
    // Text that is no time at all: the window has to store it unchanged, without checking or
    // reformatting it. No Return follows, so the editor is still open when the save begins.
    QTest::keyClicks(qobject_cast<QLineEdit*>(g->editor()), QStringLiteral("on saat"));
    // Pressing KAYDET while the cell is still being edited keeps the edit.
    dialogs.press(Dialogs::Ok);
    QTest::mouseClick(w.BtnKaydet, Qt::LeftButton);
    QCOMPARE(dialogs.last().text, kKaydedildi);
    const QStringList rows = chartRows();
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[0], QStringLiteral("1-2. DERS|Giriş|08:30||||||"));
    QCOMPARE(rows[1], QStringLiteral("1-2. DERS|Çıkış|on saat||||||"));
    // The third row was not touched and is still written, since a save stores the whole chart and
    // not just the edited cells.
    QCOMPARE(rows[2], QStringLiteral("3-4. DERS|Giriş|||||||"));
}

// Times typed one under another with Enter between them each land in their own row: the cursor stayed on
// the cell, so that each time replaced the one before and the rows below kept theirs. Keys go to whatever
// has the focus, as the user's do.
void TestTimeChart::timesTypedOneUnderAnother_shownWindow() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    w.show();
    w.activateWindow();
    // An active window is needed here, not just an exposed one: QApplication::focusWidget() is
    // null while no window of the program has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Grid* g = w.GridZamanCizelgesi;
    clickCell(g, 1, 2);
    // Focus can arrive a moment after the click, so this waits for it. Without the wait the first
    // key could go to another widget or to a null pointer.
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    for (const QString time : {"08:30", "09:50", "10:10", "11:30"}) {
        // Key by key to the focus: the first key opens the cell's editor, which takes the rest.
        for (const QChar key : time) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        // Proves that typing opened the editor by itself, as editCell() is not called in this
        // test.
        QVERIFY(g->isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->isEditing());
    }
    // Rows 1 to 5 of Monday. The fifth must be empty, which shows that the last Return moved the
    // cursor without writing anything further down.
    QCOMPARE(dayColumn(g, 2).mid(0, 5), (QStringList{"08:30", "09:50", "10:10", "11:30", ""}));
    // The click put the cursor on row 1 and four Returns moved it down one row each, to row 5 in
    // the same column.
    QCOMPARE(g->row(), 5);
    QCOMPARE(g->col(), 2);
    // Tab goes on to the next day of the same row, as across any table.
    for (const char key : QByteArray("12:00")) QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!g->isEditing());
    QCOMPARE(g->row(), 5);
    QCOMPARE(g->col(), 3);
    // Item 4 is grid row 5: Tab stored the text before it left the cell for column 3.
    QCOMPARE(dayColumn(g, 2).at(4), QStringLiteral("12:00"));
}

void TestTimeChart::labelsAreNotEditable() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    Grid* g = w.GridZamanCizelgesi;
    // A block label, an entry label and a day heading: one cell from each kind of fixed text in
    // the grid.
    for (const auto& [r, c] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 3}}) {
        g->setCurrentCell(r, c);
        g->editCell();
        QVERIFY2(!g->isEditing(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    }
    // An ordinary day cell as the counter-check. Without it the loop above would also pass if
    // editCell() did nothing anywhere.
    g->setCurrentCell(4, 5);
    g->editCell();
    QVERIFY(g->isEditing());
    g->cancelEdit();
}

// The first stored row of a block and label fills its cells; other rows are ignored and gone after a save.
void TestTimeChart::storedRowsFillTheirCells() {
    addRow("1-2. DERS", "Giriş", "08:30", "08:40");
    addRow("1-2. DERS", "Çıkış", "10:00");
    // A second row for the same block and label: its 09:00 must not replace the 08:30 read before
    // it.
    addRow("1-2. DERS", "Giriş", "09:00", "09:10");
    // Neither this row nor the next is matched: block names are compared with their case, and
    // labels with their trailing spaces. Both cells of the second block therefore stay empty.
    addRow("3-4. ders", "Giriş", "10:10");
    addRow("3-4. DERS", "Çıkış ", "11:40");
    addRow("5-6. DERS", "Çıkış", "öğleden sonra");
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    Grid* g = w.GridZamanCizelgesi;
    // Item 5 is grid row 6, the exit of the third block, and shows that stored text need not be a
    // time.
    QCOMPARE(dayColumn(g, 2), QStringList({"08:30", "10:00", "", "", "", "öğleden sonra", "", "", "", "", "", ""}));
    QCOMPARE(dayColumn(g, 6), QStringList({"08:40", "", "", "", "", "", "", "", "", "", "", ""}));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    const QStringList rows = chartRows();
    // Six rows were stored and twelve are there now: the save replaced the table's contents, so
    // the duplicate and the two unmatched rows are gone.
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[0], QStringLiteral("1-2. DERS|Giriş|08:30||||08:40||"));
    QCOMPARE(rows[1], QStringLiteral("1-2. DERS|Çıkış|10:00||||||"));
    QCOMPARE(rows[2], QStringLiteral("3-4. DERS|Giriş|||||||"));
    QCOMPARE(rows[5], QStringLiteral("5-6. DERS|Çıkış|öğleden sonra||||||"));
}

void TestTimeChart::saveFailureKeepsTheOldRows() {
    addRow("1-2. DERS", "Giriş", "08:30");
    addRow("1-2. DERS", "Çıkış", "10:00");
    const QStringList before = chartRows();
    // Comes after the two addRow() calls, which insert into the same table and would otherwise
    // fail as well.
    failInserts(QStringLiteral("zamançizelgesi"));
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    w.GridZamanCizelgesi->setText(3, 4, QStringLiteral("10:10"));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    // Exactly one message: the error is not followed by the one that reports success.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU: ")));
    QVERIFY(!dialogs.busy());
    // The old rows are all still there, so a save that fails half-way must leave no trace in the
    // table.
    QCOMPARE(chartRows(), before);
    // The typed time stays on the screen, so the user can try the save again without typing it
    // anew.
    QCOMPARE(w.GridZamanCizelgesi->text(3, 4), QStringLiteral("10:10"));
}

void TestTimeChart::closingWithoutSavingKeepsTheTable() {
    addRow("1-2. DERS", "Giriş", "08:30");
    const QStringList before = chartRows();
    ExpectDialogs dialogs;
    {
        auto* w = new Frm5ZamanCizelgesi;
        QVERIFY(w->open());
        fillNamed(w->GridZamanCizelgesi);
        // The copy is made as well as the typing, since both change the grid and neither may reach
        // the table without a save.
        Frm5KopyalaYapistir* copy = openCopy(w);
        dialogs.press(Dialogs::Ok);
        copy->BtnKopyala->click();
        w->BtnKapat->click();
    }
    flushDeletes();
    QCOMPARE(chartRows(), before);
    // A second window reads the table afresh. Its Tuesday cell is empty although the first window
    // had Monday copied there.
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    QCOMPARE(w.GridZamanCizelgesi->text(1, 2), QStringLiteral("08:30"));
    QCOMPARE(w.GridZamanCizelgesi->text(1, 3), QString());
}

// --- The copy window ------------------------------------------------------------------------------

void TestTimeChart::copyWindowStartsWithMondayAsSource() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    QPointer<Frm5KopyalaYapistir> copy = openCopy(&w);
    QVERIFY(copy && copy->isVisible());
    QCOMPARE(copy->windowTitle(), QStringLiteral("ZAMAN ÇİZELGESİ KOPYALA/YAPIŞTIR"));
    QVERIFY(copy->windowFlags() & Qt::Tool);
    QCOMPARE(copy->windowModality(), Qt::ApplicationModal);
    QCOMPARE(copy->palette().color(QPalette::Window), QColor(255, 224, 192));
    QCOMPARE(copy->Label1->text(), QStringLiteral("gününü aşağıdaki günlere yapıştır."));
    QCOMPARE(copy->BtnKopyala->text(), QStringLiteral("KOPYALA / YAPIŞTIR"));
    QStringList entries;
    for (int i = 0; i < copy->CBgun1->count(); ++i) entries << copy->CBgun1->itemText(i);
    // The drop-down has to list the days in the order of kDays, because its index is used to find
    // the matching check box.
    QCOMPARE(entries, kDays);
    QCOMPARE(copy->CBgun1->currentText(), QStringLiteral("PAZARTESİ"));
    QVERIFY(!copy->CBgun1->isEditable());
    QCOMPARE(copy->kopyalanacakGun(), QStringLiteral("PAZARTESİ"));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(copy->Check1[i]->text(), kDays[i]);
        // The source day is neither ticked nor clickable, so a day cannot be copied onto itself;
        // the other six start ticked.
        QCOMPARE(copy->Check1[i]->isChecked(), i != 0);
        QCOMPARE(copy->Check1[i]->isEnabled(), i != 0);
    }
    QVERIFY(copy->BtnKopyala->isEnabled());
    // The chart works for nothing else while the copy window is open.
    QVERIFY(!w.isEnabled());
    // A second click on the chart's button while it is open makes no second window.
    w.BtnKopyalaYapistir_Click();
    // The slot is called directly above because the button of a disabled window takes no click.
    // The same pointer as before means that the open window was kept.
    QCOMPARE(w.kopyalaPenceresi(), copy.data());
    copy->BtnKapat->click();
    flushDeletes();
    QVERIFY(!copy);
    QVERIFY(w.isEnabled());
}

void TestTimeChart::copyButtonFollowsTheTicks() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    Frm5KopyalaYapistir* copy = openCopy(&w);
    // The button is checked before each click, so it must stay enabled until the sixth and last
    // tick is removed.
    for (int i = 1; i < 7; ++i) {
        QVERIFY(copy->BtnKopyala->isEnabled());
        clickBox(copy->Check1[i]);
    }
    QVERIFY(!copy->BtnKopyala->isEnabled());
    // A single tick is enough to bring the button back.
    clickBox(copy->Check1[4]);
    QVERIFY(copy->BtnKopyala->isEnabled());
    // The source day's box is out of reach.
    clickBox(copy->Check1[0]);
    QVERIFY(!copy->Check1[0]->isChecked());
    copy->close();
}

void TestTimeChart::newSourceTicksTheOthersAgain() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    Frm5KopyalaYapistir* copy = openCopy(&w);
    // Tuesday is unticked by hand first, so the loop below can tell a real reset from boxes that
    // were simply left alone.
    copy->Check1[1]->setChecked(false);
    copy->CBgun1->setCurrentIndex(4);
    QCOMPARE(copy->kopyalanacakGun(), QStringLiteral("CUMA"));
    for (int i = 0; i < 7; ++i) {
        // Monday, the source until now, must be ticked and enabled again, while Friday takes over
        // the unticked and disabled state.
        QCOMPARE(copy->Check1[i]->isChecked(), i != 4);
        QCOMPARE(copy->Check1[i]->isEnabled(), i != 4);
    }
    QVERIFY(copy->BtnKopyala->isEnabled());
    copy->close();
}

// The day already chosen, chosen again from the open list, resets the boxes as another day does.
void TestTimeChart::sameSourceAgainTicksTheOthersAgain_shownWindow() {
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    w.show();
    QPointer<Frm5KopyalaYapistir> copy = openCopy(&w);
    QVERIFY(QTest::qWaitForWindowExposed(copy));
    for (int i : {1, 2, 3, 4, 5, 6}) clickBox(copy->Check1[i]);
    QVERIFY(!copy->BtnKopyala->isEnabled());
    // The real list is needed: setCurrentIndex(0) on a box already at 0 changes nothing and emits
    // no currentIndexChanged, so it could not stand for the user's choice.
    copy->CBgun1->showPopup();
    QAbstractItemView* list = copy->CBgun1->view();
    QTRY_VERIFY(list->isVisible());
    const QRect monday = list->visualRect(list->model()->index(0, 0));
    // visualRect() is given in the viewport's coordinates, so the click goes to the viewport and
    // not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, monday.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(copy->kopyalanacakGun(), QStringLiteral("PAZARTESİ"));
    for (int i = 0; i < 7; ++i) QCOMPARE(copy->Check1[i]->isChecked(), i != 0);
    QVERIFY(copy->BtnKopyala->isEnabled());
    copy->close();
}

void TestTimeChart::copyToTickedDaysOnly_data() {
    QTest::addColumn<int>("source");          // index in the drop-down
    QTest::addColumn<QList<int>>("targets");  // the boxes left ticked
    QTest::newRow("Monday to Tuesday and Friday") << 0 << QList<int>{1, 4};
    // The widest copy: with all the other days ticked, the whole week ends up equal to Sunday.
    QTest::newRow("Sunday to every day") << 6 << QList<int>{0, 1, 2, 3, 4, 5};
    // The target lies before the source here, so a copy that only worked to the right would be
    // caught.
    QTest::newRow("Wednesday to Monday") << 2 << QList<int>{0};
}

void TestTimeChart::copyToTickedDaysOnly() {
    QFETCH(int, source);
    QFETCH(QList<int>, targets);
    addRow("1-2. DERS", "Giriş", "08:30");
    const QStringList before = chartRows();
    ExpectDialogs dialogs;
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    Grid* g = w.GridZamanCizelgesi;
    fillNamed(g);
    QList<QStringList> columns;
    // Kept before the copy as the reference for all seven days: columns[i] belongs to grid column
    // i + 2.
    for (int c = 2; c <= 8; ++c) columns << dayColumn(g, c);

    QPointer<Frm5KopyalaYapistir> copy = openCopy(&w);
    // The source is chosen before the boxes are set, because choosing another day ticks all the
    // other boxes again and would undo the targets.
    copy->CBgun1->setCurrentIndex(source);
    for (int i = 0; i < 7; ++i)
        if (i != source) copy->Check1[i]->setChecked(targets.contains(i));
    dialogs.press(Dialogs::Ok);
    copy->BtnKopyala->click();
    QCOMPARE(dialogs.last().text, kDays[source] +
                                      " gününe ait zaman çizelgesi seçtiğiniz günlere aynen aktarıldı/kopyalandı. "
                                      "\r\nKAYDETMEYİ UNUTMAYIN.");
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    flushDeletes();
    QVERIFY(!copy);
    QVERIFY(w.isEnabled());
    // Ticked days must equal the source as it was before, the rest their own old cells. In the
    // first data row, columns 3 and 6 take columns[0], with its empty second cell, and the other
    // five stay as they were.
    for (int i = 0; i < 7; ++i) QCOMPARE(dayColumn(g, 2 + i), targets.contains(i) ? columns[source] : columns[i]);
    // Only the grid changed.
    QCOMPARE(chartRows(), before);
}

void TestTimeChart::copyWindowDisablesTheMainWindow_shownWindow() {
    ExpectDialogs dialogs;
    // The main window makes the chart through this function when its menu button is used, so it
    // must be registered before BtnMenu_Click() below.
    AnaFrm::registerWindow(Frm5ZamanCizelgesi::kMenuButton, [] { return new Frm5ZamanCizelgesi; });
    AnaFrm main;
    main.resize(1400, 960);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.BtnMenu_Click(Frm5ZamanCizelgesi::kMenuButton);
    auto* w = qobject_cast<Frm5ZamanCizelgesi*>(main.openWindow(Frm5ZamanCizelgesi::kMenuButton));
    QVERIFY(w);
    QPointer<Frm5KopyalaYapistir> copy = openCopy(w);
    QVERIFY(QTest::qWaitForWindowExposed(copy));
    QVERIFY(!main.isEnabled());
    QVERIFY(!w->isEnabled());
    QVERIFY(copy->isEnabled());
    QCOMPARE(QApplication::activeModalWidget(), copy.data());
    // Below the menu panel, in screen coordinates.
    const int panel = Text::pixelsToTwips(main.picture2()->height());
    // Both coordinates start from the panel's height, x as well as y. The sums are made in twips
    // and converted once, as converting the parts separately could round differently.
    QCOMPARE(copy->pos(), QPoint(Text::twipsToPixels(panel + 2500), Text::twipsToPixels(panel + 1800)));
    // The menu takes no click meanwhile.
    QTest::mouseClick(w->BtnKaydet, Qt::LeftButton);
    // A click on KAYDET that got through would have raised a message, so an empty list shows that
    // nothing was saved.
    QVERIFY(dialogs.prompts().isEmpty());
    // The close box gives everything back.
    copy->close();
    flushDeletes();
    QVERIFY(!copy);
    QVERIFY(main.isEnabled());
    QVERIFY(w->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
    // Closing the chart closes an open copy window with it.
    copy = openCopy(w);
    QVERIFY(copy);
    w->closeWindow();
    flushDeletes();
    QVERIFY(!copy);
    // The main window was disabled by the copy window, which nobody closed directly. Closing the
    // chart therefore has to undo that state too.
    QVERIFY(main.isEnabled());
}

void TestTimeChart::screenshots() {
    ExpectDialogs dialogs;
    const QStringList entry{"08:30", "10:15", "12:40", "14:25", "16:10", "17:55"};
    const QStringList exit{"10:00", "11:45", "14:10", "15:55", "17:40", "19:25"};
    for (int b = 0; b < 6; ++b) {
        // b = 0 gives "1-2. DERS" and b = 5 gives "11-12. DERS", the exact texts the chart looks
        // for. A different spelling would leave the cells empty.
        const QString block = QStringLiteral("%1-%2. DERS").arg(2 * b + 1).arg(2 * b + 2);
        // Friday gets times in the first three blocks only, so the picture shows filled and empty
        // cells side by side.
        addRow(block, "Giriş", entry[b], b < 3 ? entry[b] : QString());
        addRow(block, "Çıkış", exit[b], b < 3 ? exit[b] : QString());
    }
    Frm5ZamanCizelgesi w;
    QVERIFY(w.open());
    w.GridZamanCizelgesi->setCurrentCell(3, 3);
    QTest::qWait(50);
    keepScreenshot(&w, QStringLiteral("Frm5ZamanCizelgesi.png"));
    Frm5KopyalaYapistir* copy = openCopy(&w);
    // One box without a tick, so the picture shows an unticked target beside the disabled source
    // day.
    copy->Check1[3]->setChecked(false);
    QTest::qWait(50);
    keepScreenshot(copy, QStringLiteral("Frm5KopyalaYapistir.png"));
    copy->close();
}

// Supplies main() with a QApplication and runs the private slots. The moc include after it is
// needed because a Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTimeChart)
#include "tst_timechart.moc"
