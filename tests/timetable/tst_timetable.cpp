#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "AnaFrm.h"
#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "GroupsTestData.h"
#include "School.h"
#include "TimetableStore.h"
#include "WindowFixture.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

// Timetable preparation (Frm80OgretmenDersProgramiHazirlama): the lists, the teacher's week, setting and
// removing slots by hand, and the quick fill.
class TestTimetable : public QObject, WindowFixture<Frm80OgretmenDersProgramiHazirlama> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void groupCounts_data();
    void groupCounts();
    void warningFromTheMenuOnce();
    void laterActivationChecksAgain();
    void emptyStore();
    void teacherGridShape();
    void teacherRowsHoldThreeLinesOnShownWindow_data();
    void teacherRowsHoldThreeLinesOnShownWindow();
    void listsShowTheirTextsWholeOnShownWindow_data();
    void listsShowTheirTextsWholeOnShownWindow();
    void clicksOnTheTeacherGrid();
    void serviceOrder();
    void listClicksSortTickAndShow();

    void saveRefusedWithoutACell();
    void saveMovesTheGroup();
    void saveOntoTakenAndClosedCellsByKeyboard();
    void listKeysShowTheirGroupsTeacher_shownWindow();
    void anotherGroupOfTheTeacherIsAskedFor_shownWindow_data();
    void anotherGroupOfTheTeacherIsAskedFor_shownWindow();
    void tickAllFollowsTheRows();
    void doubleClickOnOwnCellChangesNothing();
    void doubleClickSavesOnAFreeCell();
    void removeOneGroup();
    void removalLeavesNoCurrentCell();
    void removeTickedGroupsKeepsGroupsAboveTheCount();
    void removeTickedGroupsFailureRefills();
    void saveFailureRollsBack();

    void sequentialFill();
    void randomFillScripted();
    void fillServesLowestLevelAndFewestGroupsFirst();
    void fillAnsweredNo();
    void fillFailureTakesBackTheRun();
    void fillTakesNoInputOnAShownWindow();
    void removalTakesNoInputOnAShownWindow();
    void closeBoxRefusedDuringTheFillInTheMainWindow();

    void screenshots();
};

namespace {

const QString k9 = QStringLiteral("9. SINIF");
const QString kPzt = QStringLiteral("PAZARTESİ");
const QString kSali = QStringLiteral("SALI");
const QString k12 = QStringLiteral("1-2. DERS");
const QString k34 = QStringLiteral("3-4. DERS");
const QString k56 = QStringLiteral("5-6. DERS");
const QColor kYellow(0xFF, 0xFF, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QString kFillQuestion = QStringLiteral(
    "Öğretmen ders programları otomatik olarak hızlıca hazırlanacak. Daha "
    "önce elle yaptığınız programlar etkilenmez. \n\nDEVAM EDELİM Mİ?");

enum GroupCol { Sira = 1, Sinif = 2, Ders = 3, Grup = 4, Ogretmen = 5, Gun = 6, Saat = 7 };

void addSlot(const QString& gun, const QString& saat) {
    Baglanti().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES (?, ?))"), {gun, saat});
}

QStringList programRows() {
    return queryRows(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                       FROM "program" ORDER BY rowid)"));
}

QStringList placements() {
    return queryRows(QStringLiteral(R"(SELECT "ögrno", "gün", "saat", "grup", "derslik" FROM "ögrencidersleri"
                                       ORDER BY rowid)"));
}

QString key(const QString& sinif, const QString& ders, const QString& grup, const QString& ogretmen) {
    return TimetableStore::cellKey({{sinif, ders, ogretmen}, grup});
}

QColor labelColor(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

// The teacher grid row by row, the heads included, cells joined with "|" (keys with their line breaks
// written as "/").
QStringList teacherGrid(const Grid& t) {
    QStringList rows;
    for (int r = 0; r < t.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < t.cols(); ++c) cells << t.text(r, c).replace(QStringLiteral("\r\n"), QStringLiteral("/"));
        rows << cells.join(u'|');
    }
    return rows;
}

// Moves the teacher grid's current cell with the arrow keys, as the user would. Under a window manager the
// window becomes active some time after it is shown, and only then does the grid hold the focus.
void moveByKeys(Grid* t, int row, int col) {
    QVERIFY(QTest::qWaitForWindowActive(t->window()));
    t->setFocus();
    QTRY_VERIFY(t->hasFocus() || t->isAncestorOf(QApplication::focusWidget()));
    QWidget* target = QApplication::focusWidget();
    while (t->row() < row) QTest::keyClick(target, Qt::Key_Down);
    while (t->row() > row) QTest::keyClick(target, Qt::Key_Up);
    while (t->col() < col) QTest::keyClick(target, Qt::Key_Right);
    while (t->col() > col) QTest::keyClick(target, Qt::Key_Left);
    QCOMPARE(t->row(), row);
    QCOMPARE(t->col(), col);
}

// A scripted generator: the values in turn, then 0.
QuickFill::Draw scripted(QList<double> values) {
    auto list = std::make_shared<QList<double>>(std::move(values));
    return [list]() { return list->isEmpty() ? 0.0 : list->takeFirst(); };
}

// The cells whose text does not show whole, as the grid paints it in the cell's own size: 3 pixels free at
// each side and 1 above and below, broken between words when the grid wraps, else only at its line breaks.
QStringList cutCells(const Grid& g) {
    QStringList cut;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            QString text = g.text(r, c);
            if (text.isEmpty() || g.colWidth(c) <= 0) continue;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            QFont font = g.font();
            font.setBold(g.cellFontBold(r, c));
            if (g.cellFontSize(r, c) > 0) font.setPointSizeF(g.cellFontSize(r, c));
            const QFontMetricsF fm(font);
            const double width = Text::twipsToPixels(g.colWidth(c)) - 6;
            int lines = 0;
            bool tooWide = false;
            for (const QString& paragraph : text.split(u'\n')) {
                if (!g.wordWrap()) {
                    ++lines;
                    tooWide = tooWide || fm.horizontalAdvance(paragraph) > width;
                    continue;
                }
                QTextLayout layout(paragraph, font);
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    tooWide = tooWide || line.naturalTextWidth() > width;
                    ++lines;
                }
                layout.endLayout();
            }
            const double height = lines * fm.height() + (lines - 1) * std::max(0.0, fm.leading());
            if (tooWide || height > Text::twipsToPixels(g.rowHeight(r)) - 2)
                cut << QStringLiteral("%1,%2 %3 (%4 pt)")
                           .arg(r)
                           .arg(c)
                           .arg(text.replace(u'\n', u'/'))
                           .arg(font.pointSizeF());
        }
    return cut;
}

// Registers the window as menu entry 9 and opens it from the menu of the shown main window; null when it
// did not stay open.
Frm80OgretmenDersProgramiHazirlama* openFromTheMenu(AnaFrm& main) {
    AnaFrm::registerWindow(9, [] { return new Frm80OgretmenDersProgramiHazirlama; });
    main.resize(1400, 900);
    main.show();
    main.BtnMenu_Click(9);
    return qobject_cast<Frm80OgretmenDersProgramiHazirlama*>(main.openWindow(9));
}

}  // namespace

// --- The lists ---------------------------------------------------------------------------------------------

// An offering with the count; another with 1 group that is always there.
void TestTimetable::groupCounts_data() {
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty") << QVariant(QString()) << 0 << true;
    QTest::newRow("never set") << QVariant() << 0 << true;
    QTest::newRow("abc") << QVariant("abc") << 0 << true;
    // A negative count is no count: read as 0, it warns like one.
    QTest::newRow("-1") << QVariant("-1") << 0 << true;
    QTest::newRow("2.5") << QVariant("2.5") << 2 << false;
    QTest::newRow("3.5") << QVariant("3.5") << 4 << false;
}

void TestTimetable::groupCounts() {
    QFETCH(QVariant, count);
    QFETCH(int, groups);
    QFETCH(bool, warns);
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", count);
    addOffering(k9, "Kimya", "Can Er", "1");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    if (warns) dialogs.press(Dialogs::Ok);
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QStringList expected;
    for (int g = 1; g <= groups; ++g) expected << QStringLiteral("%1|Fizik|%1.GRUP").arg(g);
    expected << QStringLiteral("%1|Kimya|1.GRUP").arg(groups + 1);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Sira, Ders, Grup}), expected);
    QCOMPARE(w->grupsuzDers(), warns);
    QCOMPARE(dialogs.prompts().size(), warns ? 1 : 0);
    if (warns) {
        QCOMPARE(dialogs.last().text, QStringLiteral("Bazı öğretmenlerin ders grupları oluşturulmamış. Önce dersleri "
                                                     "gruplama işlemi yapın. Grup oluşmayan öğretmenlerin derslerini "
                                                     "silin."));
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    }
    QCOMPARE(w->isClosing(), warns);
    QCOMPARE(storeDump(), before);
}

// From the menu: the warning once, and the window is gone; its activations after the box change nothing.
void TestTimetable::warningFromTheMenuOnce() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "0");
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    AnaFrm main;
    openFromTheMenu(main);
    QApplication::processEvents();
    flushDeletes();
    QCOMPARE(dialogs.prompts().size(), 1);
    QVERIFY(!main.openWindow(9));
    QVERIFY(main.mdiArea()->subWindowList().isEmpty());
}

// An offering set to 0 groups meanwhile shows at the next fill (after SİL); the window warns when it is
// activated again, once, and closes.
void TestTimetable::laterActivationChecksAgain() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kPzt, k12);
    ExpectDialogs dialogs;
    AnaFrm main;
    auto* t = openFromTheMenu(main);
    QPointer<ChildWindow> w = t;
    QVERIFY(w);
    Baglanti().exec(R"(UPDATE "dersler" SET "grupsayısı" = '0' WHERE "dersadı" = 'Kimya')");
    clickCell(t->GridGunSaat, 1, 1);
    dialogs.press(Dialogs::Yes);
    t->BtnSil2->click();
    QVERIFY(t->grupsuzDers());
    QCOMPARE(dialogs.prompts().size(), 1);
    auto* other = new ChildWindow;
    QVERIFY(other->open());
    QCOMPARE(dialogs.prompts().size(), 1);
    dialogs.press(Dialogs::Ok);
    main.mdiArea()->setActiveSubWindow(w->subWindow());
    QApplication::processEvents();
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    flushDeletes();
    QVERIFY(!w);
    QVERIFY(!main.openWindow(9));
}

void TestTimetable::emptyStore() {
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QVERIFY(!w->isClosing());
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    QCOMPARE(w->GridGunSaat->rows(), 1);
    QCOMPARE(w->GridGunSaat->cols(), 1);
    QCOMPARE(w->GridGunSaat->text(0, 0), QStringLiteral("GÜN / SAAT"));
    QCOMPARE(w->GridGunSaat2->rows(), 1);
    QCOMPARE(w->TxtOgretmen->text(), QString());
    QCOMPARE(w->LBLtoplamDers->text(), QStringLiteral("Toplam kurs sayısı: 0"));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 0"));
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kBlack);
    // Nothing to save, nothing to fill.
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(countRows("program"), 0);
    QVERIFY(!w->BtnHizliPrgHazirla->isEnabled());
    QVERIFY(!w->BtnSil->isEnabled());
}

// Columns in the order the days first come, rows by block number; a cell without an open slot closed; the
// first group's slot highlighted; a stored slot in other letters shown in the list but not in the grid.
void TestTimetable::teacherGridShape() {
    addSlot(kSali, k34);
    addSlot(kPzt, k12);
    addSlot(kSali, k12);
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kSali, k34);
    addProgram({{k9, "Fizik", "Ece Kaya"}, "2.GRUP"}, "Salı", k12);
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    const Grid& t = *w->GridGunSaat;
    const QString k1 = "9. SINIF/Fizik-1.GRUP/Ece Kaya";
    QCOMPARE(teacherGrid(t), (QStringList{"GÜN / SAAT|SALI|PAZARTESİ", "1-2. DERS||", "3-4. DERS|" + k1 + "|x"}));
    QVERIFY(w->isClosedCell(2, 2));
    QVERIFY(!w->isClosedCell(1, 1));
    QCOMPARE(t.cellChecked(2, 2), Grid::Check::None);
    QCOMPARE(t.cellChecked(1, 2), Grid::Check::Unchecked);
    QCOMPARE(t.cellBackColor(1, 2), QColor(Qt::white));
    QVERIFY(t.cellBackColor(2, 2) != QColor(Qt::white));
    // The first group's cell is current and highlighted; SİL can take it off.
    QCOMPARE(t.cellChecked(2, 1), Grid::Check::Checked);
    QCOMPARE(t.cellBackColor(2, 1), kYellow);
    QCOMPARE(t.row(), 2);
    QCOMPARE(t.col(), 1);
    QVERIFY(w->BtnSil2->isEnabled());
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Ece Kaya"));
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Grup, Gun, Saat}),
             (QStringList{"1.GRUP|SALI|3-4. DERS", "2.GRUP|Salı|1-2. DERS"}));
    QCOMPARE(gridRows(*w->GridGunSaat2, {1, 2, 3}),
             (QStringList{"1|SALI|3-4. DERS", "2|PAZARTESİ|1-2. DERS", "3|SALI|1-2. DERS"}));
    QCOMPARE(w->LBLtoplamDers->text(), QStringLiteral("Toplam kurs sayısı: 2"));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 0"));
}

void TestTimetable::teacherRowsHoldThreeLinesOnShownWindow_data() {
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("grows");
    QTest::newRow("2 blocks: the design's share is enough") << 2 << false;
    QTest::newRow("6 blocks a day") << 6 << true;
}

// A cell shows a group's three lines (class, lesson and group, teacher) whole; the grid takes the room
// from the window's height beyond its design, the quick-fill frame moving down and staying inside.
void TestTimetable::teacherRowsHoldThreeLinesOnShownWindow() {
    QFETCH(int, blocks);
    QFETCH(bool, grows);
    for (const QString& day : {kPzt, kSali})
        for (int b = 0; b < blocks; ++b) addSlot(day, QStringLiteral("%1-%2. DERS").arg(2 * b + 1).arg(2 * b + 2));
    addOffering(k9, "Türk Dili ve Edebiyatı", "Işıl Çağlar", "1");
    addProgram({{k9, "Türk Dili ve Edebiyatı", "Işıl Çağlar"}, "1.GRUP"}, kPzt, k12);
    ExpectDialogs dialogs;
    AnaFrm main;
    Frm80OgretmenDersProgramiHazirlama* w = openFromTheMenu(main);
    QVERIFY(w);
    QTest::qWait(20);
    const Grid& t = *w->GridGunSaat;
    const int threeLines = 3 * QFontMetrics(t.font()).lineSpacing() + 3;
    int rowsHeight = 0;
    for (int r = 1; r < t.rows(); ++r) {
        QVERIFY2(Text::twipsToPixels(t.rowHeight(r)) >= threeLines, qPrintable(QString::number(t.rowHeight(r))));
        rowsHeight += t.rowHeight(r);
    }
    QCOMPARE(t.rows(), 1 + blocks);
    QCOMPARE(t.heightTwips() > 3090, grows);
    QVERIFY(rowsHeight + 300 <= t.heightTwips());  // every row in view
    QWidget* lower = w->FrameXP1;
    QVERIFY(lower->geometry().bottom() < w->height());
    QVERIFY(lower->y() > w->FrameXP4->geometry().bottom());
}

void TestTimetable::listsShowTheirTextsWholeOnShownWindow_data() {
    QTest::addColumn<int>("slotCount");
    QTest::newRow("6 slots: every row in view") << 6;
    QTest::newRow("30 slots: the scroll bar's margin") << 30;
}

// The quick-fill list of the generated school shows each day and slot whole ("11-12. DERS" was cut at the
// right of the SAAT column when the list scrolls), also after a sort by the slot; the course group list
// too. A label wider than its column is set smaller, not below 6 pt.
void TestTimetable::listsShowTheirTextsWholeOnShownWindow() {
    QFETCH(int, slotCount);
    fillSchool(Baglanti(), {.pupils = 300, .openSlots = slotCount}, 3);
    ExpectDialogs dialogs;
    AnaFrm main;
    Frm80OgretmenDersProgramiHazirlama* w = openFromTheMenu(main);
    QVERIFY(w);
    QTest::qWait(20);
    Grid& s = *w->GridGunSaat2;
    QCOMPARE(s.rows(), 1 + slotCount);
    QVERIFY(findRow(s, 3, QStringLiteral("11-12. DERS")) > 0);
    keepScreenshot(&main, QStringLiteral("timetable-%1-slots.png").arg(slotCount));
    QVERIFY2(cutCells(s).isEmpty(), qPrintable(cutCells(s).join(u';')));
    for (int r = 0; r < s.rows(); ++r)
        for (int c = 0; c < s.cols(); ++c) QVERIFY(s.cellFontSize(r, c) == 0 || s.cellFontSize(r, c) >= 6);
    clickCell(&s, 0, 3);
    QCOMPARE(s.text(s.rows() - 1, 3), QStringLiteral("9-10. DERS"));
    QVERIFY2(cutCells(s).isEmpty(), qPrintable(cutCells(s).join(u';')));
    QVERIFY2(cutCells(*w->GridDersOgretmen).isEmpty(), qPrintable(cutCells(*w->GridDersOgretmen).join(u';')));
    QVERIFY2(cutCells(*w->GridGunSaat).isEmpty(), qPrintable(cutCells(*w->GridGunSaat).join(u';')));
}

// A closed cell becomes current and nothing more; a free cell is highlighted with an empty key; a taken
// cell makes its group current and enables SİL.
void TestTimetable::clicksOnTheTeacherGrid() {
    addSlot(kPzt, k12);
    addSlot(kPzt, k34);
    addSlot(kSali, k12);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addProgram({{k9, "Kimya", "Ece Kaya"}, "1.GRUP"}, kSali, k12);
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    Grid* t = w->GridGunSaat;
    QCOMPARE(w->aktifGrup().offering.ders, QStringLiteral("Fizik"));
    QVERIFY(!w->BtnSil2->isEnabled());

    clickCell(t, 2, 2);  // SALI 3-4: closed
    QCOMPARE(t->row(), 2);
    QCOMPARE(t->col(), 2);
    QCOMPARE(t->cellChecked(2, 2), Grid::Check::None);
    QVERIFY(!w->BtnSil2->isEnabled());

    clickCell(t, 1, 1);  // PAZARTESİ 1-2: free
    QCOMPARE(t->cellChecked(1, 1), Grid::Check::Checked);
    QCOMPARE(w->seciliAnahtar(), QString());
    QCOMPARE(w->aktifGun(), kPzt);
    QCOMPARE(w->aktifSaat(), k12);
    QVERIFY(!w->BtnSil2->isEnabled());

    clickCell(t, 1, 2);  // SALI 1-2: Kimya
    QCOMPARE(t->cellChecked(1, 1), Grid::Check::Unchecked);
    QCOMPARE(t->cellChecked(1, 2), Grid::Check::Checked);
    QVERIFY(w->BtnSil2->isEnabled());
    QCOMPARE(w->aktifGrup().offering.ders, QStringLiteral("Kimya"));
    QCOMPARE(w->GridDersOgretmen->row(), 2);
}

// The hidden offering list: class level by its number, then group count, then store order.
void TestTimetable::serviceOrder() {
    addOpenSlots(1);
    addOffering("10. SINIF", "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "3");
    addOffering(k9, "Biyoloji", "Can Er", "1");
    addOffering("5. SINIF", "Türkçe", "Can Er", "2");
    addOffering(k9, "Tarih", "Can Er", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QCOMPARE(gridRows(*w->GridGruplar, {0, 1, 2, 4}),
             (QStringList{"1|5. SINIF|Türkçe|2", "2|9. SINIF|Biyoloji|1", "3|9. SINIF|Tarih|1", "4|9. SINIF|Kimya|3",
                          "5|10. SINIF|Fizik|1"}));
    QVERIFY(w->GridGruplar->isHidden());
}

// A head click sorts and is kept for the next fill; a box ticks; the top-left box ticks all; each click
// shows the current row's teacher and sets the buttons.
void TestTimetable::listClicksSortTickAndShow() {
    addOpenSlots(2);
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addOffering(k9, "Biyoloji", "Can Er", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    Grid* g = w->GridDersOgretmen;
    QCOMPARE(gridRows(*g, {Sira, Ders}), (QStringList{"1|Kimya", "2|Biyoloji"}));
    clickCell(g, 0, Ders);
    QCOMPARE(gridRows(*g, {Sira, Ders}), (QStringList{"2|Biyoloji", "1|Kimya"}));
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Can Er"));
    clickCell(g, 2, 0);
    QVERIFY(g->isChecked(2, 0));
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Ece Kaya"));
    QVERIFY(w->BtnSil->isEnabled());
    QVERIFY(w->BtnHizliPrgHazirla->isEnabled());
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 2);
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 0);
    QVERIFY(!w->BtnSil->isEnabled());
    QVERIFY(!w->BtnHizliPrgHazirla->isEnabled());
    clickCell(g, 1, Ogretmen);
    QCOMPARE(w->aktifGrup().offering.ders, QStringLiteral("Biyoloji"));
}

// --- Setting and removing by hand -----------------------------------------------------------------------

// Right after opening the current cell lies in the head column: no head text is stored as a slot.
void TestTimetable::saveRefusedWithoutACell() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QCOMPARE(w->GridGunSaat->col(), 0);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
    QCOMPARE(countRows("program"), 0);
    // A double-click on a head cell leaves the current cell where it was: refused too.
    dialogs.press(Dialogs::Ok);
    clickCell(w->GridGunSaat, 0, 1, true);
    QCOMPARE(countRows("program"), 0);
}

// KAYDET on a free cell: every old row of the group goes, one new one without a room comes, its pupils lose
// their placement (the room stays in their enrolments); another group's pupils stay.
void TestTimetable::saveMovesTheGroup() {
    addOpenSlots(3);  // PAZARTESİ 1-2, 3-4, 5-6
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    const GroupKey g1{{k9, "Fizik", "Ece Kaya"}, "1.GRUP"};
    const GroupKey g2{{k9, "Fizik", "Ece Kaya"}, "2.GRUP"};
    addProgram(g1, kPzt, k12, "D1");
    addProgram(g1, kPzt, k12, "D1");
    addProgram(g2, kPzt, k34, "D2");
    enrolIn("1", g1, kPzt, k12, "D1");
    enrolIn("2", g2, kPzt, k34, "D2");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridGunSaat, 3, 1);
    w->BtnKaydet->click();
    QCOMPARE(programRows(), (QStringList{"9. SINIF|Fizik|Ece Kaya|2.GRUP|PAZARTESİ|3-4. DERS|D2",
                                         "9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|5-6. DERS|<null>"}));
    QCOMPARE(placements(), (QStringList{"1||||D1", "2|PAZARTESİ|3-4. DERS|2.GRUP|D2"}));
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Grup, Gun, Saat}),
             (QStringList{"1.GRUP|PAZARTESİ|5-6. DERS", "2.GRUP|PAZARTESİ|3-4. DERS"}));
    QCOMPARE(w->GridGunSaat->text(3, 1), key(k9, "Fizik", "1.GRUP", "Ece Kaya"));
    QCOMPARE(w->GridGunSaat->text(1, 1), QString());
    QCOMPARE(dialogs.prompts().size(), 0);
}

// Cells made current by keyboard (a click on a taken cell would make its group current): on a cell taken by
// another group of the teacher both groups end on the slot; on a closed cell the slot is stored and shown over
// the "x", and the unsaved count goes down.
void TestTimetable::saveOntoTakenAndClosedCellsByKeyboard() {
    addSlot(kPzt, k12);
    addSlot(kPzt, k34);
    addSlot(kSali, k12);  // SALI 3-4 closed
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "1");
    addOffering(k9, "Biyoloji", "Ece Kaya", "1");
    addProgram({{k9, "Biyoloji", "Ece Kaya"}, "1.GRUP"}, kPzt, k12);
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    Grid* t = w->GridGunSaat;
    QCOMPARE(w->aktifGrup().offering.ders, QStringLiteral("Fizik"));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 2"));
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kRed);

    moveByKeys(t, 1, 1);
    // The teacher would teach two groups at once: asked first, and stored when the user wants it.
    dialogs.press(Dialogs::Yes);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text,
             QStringLiteral("Ece Kaya bu saatte 9. SINIF Biyoloji 1.GRUP grubunu okutuyor. Yine de kaydedilsin mi?"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(countRows("program", R"("gün" = 'PAZARTESİ' AND "saat" = '1-2. DERS')"), 2);
    QCOMPARE(t->text(1, 1), key(k9, "Fizik", "1.GRUP", "Ece Kaya"));  // the row read last

    clickCell(w->GridDersOgretmen, 2, Ders);  // Kimya
    QCOMPARE(w->aktifGrup().offering.ders, QStringLiteral("Kimya"));
    moveByKeys(t, 2, 2);
    QCOMPARE(t->text(2, 2), QStringLiteral("x"));
    w->BtnKaydet->click();
    QCOMPARE(programRows().last(), QStringLiteral("9. SINIF|Kimya|Ece Kaya|1.GRUP|SALI|3-4. DERS|<null>"));
    QCOMPARE(t->text(2, 2), key(k9, "Kimya", "1.GRUP", "Ece Kaya"));
    QCOMPARE(t->cellChecked(2, 2), Grid::Check::Checked);
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 0"));
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kBlack);

    // Another teacher's week shows the closed cell as closed again.
    QVERIFY(w->isClosedCell(2, 2));
    QCOMPARE(dialogs.prompts().size(), 1);
}

// The list's current row moved with the keys is the current group, and the teacher grid and "Öğretmen" show
// its teacher's week: KAYDET then acts on what the window shows. Here the group reached already holds its slot,
// where the grid puts the current cell, so KAYDET changes nothing (before, it put the group into the cell
// clicked in the first teacher's week, beside its own other group, and unplaced its pupils).
void TestTimetable::listKeysShowTheirGroupsTeacher_shownWindow() {
    addSlot(kPzt, k12);
    addSlot(QStringLiteral("CUMA"), k56);
    addSlot(kPzt, k56);  // CUMA 1-2 closed
    const QString ali = QStringLiteral("Ali Şahin");
    const QString ibrahim = QStringLiteral("İbrahim Kılıç Karaosmanoğlu Çağlayan Yıldız");  // 42 letters
    addOffering("10. SINIF", "Matematik", ali, "1");
    addOffering("10. SINIF", "Türk Dili", ibrahim, "2");
    const GroupKey first{{"10. SINIF", "Türk Dili", ibrahim}, "1.GRUP"};
    addProgram(first, kPzt, k12, "D1");
    addProgram({{"10. SINIF", "Türk Dili", ibrahim}, "2.GRUP"}, QStringLiteral("CUMA"), k56);
    enrolIn("7", first, kPzt, k12, "D1");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    AnaFrm main;
    Frm80OgretmenDersProgramiHazirlama* w = openFromTheMenu(main);
    QVERIFY(w);
    Grid* g = w->GridDersOgretmen;
    Grid* t = w->GridGunSaat;
    const int aliRow = findRow(*g, {"10. SINIF", "Matematik"});
    const int firstRow = findRow(*g, {"10. SINIF", "Türk Dili", "1.GRUP"});
    QCOMPARE(firstRow, aliRow + 1);
    clickCell(g, aliRow, Ders);
    clickCell(t, 2, 2);  // CUMA 5-6: free in Ali Şahin's week
    QCOMPARE(w->TxtOgretmen->text(), ali);

    QVERIFY(QTest::qWaitForWindowActive(g->window()));
    g->setFocus();
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(g->row(), firstRow);
    QCOMPARE(w->aktifGrup(), first);
    QCOMPARE(w->TxtOgretmen->text(), ibrahim);
    QCOMPARE(teacherGrid(*t),
             (QStringList{"GÜN / SAAT|PAZARTESİ|CUMA", "1-2. DERS|10. SINIF/Türk Dili-1.GRUP/" + ibrahim + "|x",
                          "5-6. DERS||10. SINIF/Türk Dili-2.GRUP/" + ibrahim}));
    QCOMPARE(t->cellChecked(1, 1), Grid::Check::Checked);
    QCOMPARE(t->row(), 1);
    QCOMPARE(t->col(), 1);
    w->BtnKaydet->click();
    QCOMPARE(storeDump(), before);

    // The everyday path beside it: the group moved by a click onto a free cell of its teacher's week.
    clickCell(t, 2, 1);
    w->BtnKaydet->click();
    QCOMPARE(programRows(), (QStringList{"10. SINIF|Türk Dili|" + ibrahim + "|2.GRUP|CUMA|5-6. DERS|<null>",
                                         "10. SINIF|Türk Dili|" + ibrahim + "|1.GRUP|PAZARTESİ|5-6. DERS|<null>"}));
    QCOMPARE(placements(), QStringList{"7||||D1"});
    QCOMPARE(dialogs.prompts().size(), 0);
}

// A double-click on the group's own cell changes nothing: its room and its pupils' placement stay.
void TestTimetable::anotherGroupOfTheTeacherIsAskedFor_shownWindow_data() {
    QTest::addColumn<bool>("doubleClick");  // else: keys to the cell, then KAYDET
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("other");  // the group the question names
    QTest::newRow("keys, no") << false << int(Dialogs::No) << "7. SINIF Türk Dili 4.GRUP";
    QTest::newRow("keys, yes") << false << int(Dialogs::Yes) << "7. SINIF Türk Dili 4.GRUP";
    // A click on a taken cell makes its group the current one, unless the list has no row for it.
    QTest::newRow("double-click, no") << true << int(Dialogs::No) << "10. SINIF Türk Dili 5.GRUP";
    QTest::newRow("double-click, yes") << true << int(Dialogs::Yes) << "10. SINIF Türk Dili 5.GRUP";
}

// KAYDET and the double-click onto a slot where the teacher has another group: the question names that group;
// No leaves the store and the window as they were, Yes stores the slot as without the question.
void TestTimetable::anotherGroupOfTheTeacherIsAskedFor_shownWindow() {
    QFETCH(bool, doubleClick);
    QFETCH(int, answer);
    QFETCH(QString, other);
    addOpenSlots(9);  // PAZARTESİ 1-2 .. 11-12, SALI 1-2 .. 5-6
    const QString ibrahim = QStringLiteral("İbrahim Kılıç");
    addOffering("7. SINIF", "Türk Dili", ibrahim, "4");
    addOffering("10. SINIF", "Türk Dili", ibrahim, "3");
    const GroupKey third{{"10. SINIF", "Türk Dili", ibrahim}, "3.GRUP"};
    addProgram({{"7. SINIF", "Türk Dili", ibrahim}, "4.GRUP"}, kPzt, k56);
    addProgram({{"10. SINIF", "Türk Dili", ibrahim}, "5.GRUP"}, kPzt, k34);  // above the group count
    addProgram(third, kSali, k12, "D3");
    enrolIn("1", third, kSali, k12, "D3");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    AnaFrm main;
    Frm80OgretmenDersProgramiHazirlama* w = openFromTheMenu(main);
    QVERIFY(w);
    Grid* t = w->GridGunSaat;
    const int row = findRow(*w->GridDersOgretmen, {"10. SINIF", "Türk Dili", "3.GRUP"});
    clickCell(w->GridDersOgretmen, row, Ders);
    clickCell(t, 1, 1);  // PAZARTESİ 1-2: free
    dialogs.press(Dialogs::Answer(answer));
    if (doubleClick) {
        clickCell(t, 2, 1, true);  // PAZARTESİ 3-4: 5.GRUP
    } else {
        moveByKeys(t, 3, 1);  // PAZARTESİ 5-6: the 7. SINIF 4.GRUP
        w->BtnKaydet->click();
    }
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text, ibrahim + " bu saatte " + other + " grubunu okutuyor. Yine de kaydedilsin mi?");
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(w->aktifGrup(), third);
    if (answer == Dialogs::No) {
        QCOMPARE(storeDump(), before);
        QCOMPARE(w->GridDersOgretmen->text(row, Gun), kSali);
        QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 5"));
        return;
    }
    const QString saat = doubleClick ? k34 : k56;
    QCOMPARE(countRows("program", R"("gün" = ? AND "saat" = ?)", {kPzt, saat}), 2);
    QCOMPARE(countRows("program", R"("gün" = 'SALI')"), 0);
    QCOMPARE(placements(), QStringList{"1||||D3"});
    QCOMPARE(w->GridDersOgretmen->text(row, Saat), saat);
}

void TestTimetable::doubleClickOnOwnCellChangesNothing() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    const GroupKey g1{{k9, "Fizik", "Ece Kaya"}, "1.GRUP"};
    addProgram(g1, kPzt, k34, "D1");
    enrolIn("1", g1, kPzt, k34, "D1");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridGunSaat, 2, 1, true);
    QCOMPARE(storeDump(), before);
    w->BtnKaydet->click();
    QCOMPARE(storeDump(), before);
    QCOMPARE(w->GridGunSaat->cellChecked(2, 1), Grid::Check::Checked);
    QVERIFY(w->BtnSil2->isEnabled());
    QCOMPARE(dialogs.prompts().size(), 0);
}

// A double-click on a free cell saves there and highlights the group's new cell.
void TestTimetable::doubleClickSavesOnAFreeCell() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridGunSaat, 2, 1, true);
    QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|3-4. DERS|<null>"});
    QCOMPARE(w->GridGunSaat->cellChecked(2, 1), Grid::Check::Checked);
    QVERIFY(w->BtnSil2->isEnabled());
    QCOMPARE(w->GridDersOgretmen->text(1, Gun), kPzt);
}

// SİL on a taken cell: the question with the group's three lines; its rows go, its pupils are unplaced and
// keep their room; the list is filled again from the store.
void TestTimetable::removeOneGroup() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    const GroupKey g1{{k9, "Fizik", "Ece Kaya"}, "1.GRUP"};
    const GroupKey g2{{k9, "Fizik", "Ece Kaya"}, "2.GRUP"};
    addProgram(g1, kPzt, k12, "D1");
    addProgram(g2, kPzt, k56, "D2");
    enrolIn("1", g2, kPzt, k56, "D2");
    enrolIn("2", g1, kPzt, k12, "D1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridGunSaat, 3, 1);
    QCOMPARE(w->GridDersOgretmen->row(), 2);
    dialogs.press(Dialogs::No);
    w->BtnSil2->click();
    QCOMPARE(countRows("program"), 2);
    dialogs.press(Dialogs::Yes);
    w->BtnSil2->click();
    QCOMPARE(dialogs.last().text,
             QStringLiteral("9. SINIF\nFizik-2.GRUP\nEce Kaya\nDersi kurs programından silinecek.\n\n(Öğrencilerin "
                            "programı da silinir.\nÖğrencileri yeniden bu gruba yerleştirmeniz gerekir.)\n\nEMİN "
                            "MİSİNİZ?"));
    QCOMPARE(dialogs.last().title, QStringLiteral("SİLME ONAYI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|1-2. DERS|D1"});
    QCOMPARE(placements(), (QStringList{"1||||D2", "2|PAZARTESİ|1-2. DERS|1.GRUP|D1"}));
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Grup, Gun}), (QStringList{"1.GRUP|PAZARTESİ", "2.GRUP|"}));
    QCOMPARE(w->GridDersOgretmen->row(), 2);
    QCOMPARE(w->GridGunSaat->text(3, 1), QString());
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 1"));
}

// After SİL the teacher grid has no current cell: the refill drew another teacher's week first, whose
// group stood where this teacher has another one, and KAYDET must not put the removed group there.
void TestTimetable::removalLeavesNoCurrentCell() {
    addSlot(kPzt, k12);
    addSlot(kSali, k12);
    addOffering("10. SINIF", "Kimya", "Can Er", "1");
    addOffering(k9, "Fizik", "Ece Kaya", "2");
    addProgram({{"10. SINIF", "Kimya", "Can Er"}, "1.GRUP"}, kSali, k12);
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kPzt, k12);
    addProgram({{k9, "Fizik", "Ece Kaya"}, "2.GRUP"}, kSali, k12);
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Ders, Grup}),
             (QStringList{"Kimya|1.GRUP", "Fizik|1.GRUP", "Fizik|2.GRUP"}));
    clickCell(w->GridDersOgretmen, 2, Ders);  // Ece Kaya's week
    clickCell(w->GridGunSaat, 1, 1);          // her 1.GRUP on Monday
    QCOMPARE(w->GridDersOgretmen->row(), 2);
    dialogs.press(Dialogs::Yes);
    w->BtnSil2->click();
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Ece Kaya"));
    QCOMPARE(w->GridGunSaat->col(), 0);
    QVERIFY(!w->BtnSil2->isEnabled());
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
    QCOMPARE(programRows(), (QStringList{"10. SINIF|Kimya|Can Er|1.GRUP|SALI|1-2. DERS|<null>",
                                         "9. SINIF|Fizik|Ece Kaya|2.GRUP|SALI|1-2. DERS|<null>"}));

    // Alike after "Öğretmen Program SİL".
    clickCell(w->GridGunSaat, 1, 2);       // Ece Kaya's 2.GRUP on Tuesday
    clickCell(w->GridDersOgretmen, 1, 0);  // Can Er's Kimya ticked
    QVERIFY(w->BtnSil->isEnabled());
    dialogs.press(Dialogs::Yes);
    w->BtnSil->click();
    QCOMPARE(w->GridGunSaat->col(), 0);
    QCOMPARE(countRows("program"), 1);
}

// "Öğretmen Program SİL": the ticked groups lose their rows and their pupils' placement (matched as the store
// compares); the rows of a group above the offering's present count stay.
void TestTimetable::removeTickedGroupsKeepsGroupsAboveTheCount() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    const GroupKey f1{{k9, "Fizik", "Ece Kaya"}, "1.GRUP"};
    addProgram(f1, kPzt, k12, "D1");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "2.GRUP"}, kPzt, k34, "D2");
    addProgram({{k9, "Kimya", "Can Er"}, "1.GRUP"}, kPzt, k56);
    enrolIn("1", {{k9, "FİZİK", "Ece Kaya"}, "1.GRUP"}, kPzt, k12, "D1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    Grid* g = w->GridDersOgretmen;
    clickCell(g, 1, 0);
    clickCell(g, 2, Ders);
    dialogs.press(Dialogs::Yes);
    w->BtnSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("SEÇİLİ DERSLERİN KURS PROGRAMI SİLİNECEK.   EMİN MİSİNİZ?\n\n"
                                                 "(Öğretmenlerin ve öğrencilerin programı silinir.\nÖğrencileri "
                                                 "yeniden gruplara yerleştirmeniz gerekir.)"));
    QCOMPARE(programRows(), (QStringList{"9. SINIF|Fizik|Ece Kaya|2.GRUP|PAZARTESİ|3-4. DERS|D2",
                                         "9. SINIF|Kimya|Can Er|1.GRUP|PAZARTESİ|5-6. DERS|<null>"}));
    QCOMPARE(placements(), QStringList{"1||||D1"});
    QCOMPARE(gridRows(*g, {Ders, Gun, Saat}), (QStringList{"Fizik||", "Kimya|PAZARTESİ|5-6. DERS"}));
    QCOMPARE(g->checkedCount(0), 0);
    QVERIFY(!w->BtnSil->isEnabled());
    QCOMPARE(g->row(), 2);
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Can Er"));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 1"));
}

// The tick-all box follows the rows: clear once "Öğretmen Program SİL" has cleared every row, or SİL has
// listed them again; still ticked after the quick fill, which leaves the ticks.
void TestTimetable::tickAllFollowsTheRows() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kPzt, k12);
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    Grid* g = w->GridDersOgretmen;
    w->OptDgtm[1]->setChecked(true);
    clickCell(w->GridGunSaat2, 0, 0);
    clickCell(g, 0, 0);
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Checked);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(countRows("program"), 2);
    QCOMPARE(g->checkedCount(0), 2);
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Checked);

    dialogs.press(Dialogs::Yes);
    w->BtnSil->click();
    QCOMPARE(countRows("program"), 0);
    QCOMPARE(g->checkedCount(0), 0);
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Unchecked);
    // Its next click ticks every row again.
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 2);

    // SİL lists the rows again, clear.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    clickCell(g, 1, Ders);  // its slot is highlighted
    QVERIFY(w->BtnSil2->isEnabled());
    dialogs.press(Dialogs::Yes);
    w->BtnSil2->click();
    QCOMPARE(countRows("program"), 1);
    QCOMPARE(g->checkedCount(0), 0);
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Unchecked);
}

// A failure rolls every removal back and the list shows the store again.
void TestTimetable::removeTickedGroupsFailureRefills() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kPzt, k12);
    addProgram({{k9, "Kimya", "Can Er"}, "1.GRUP"}, kPzt, k56);
    failOn(R"(BEFORE DELETE ON "program" WHEN OLD."dersadı" = 'Kimya')");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnSil->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("engellendi")));
    QCOMPARE(storeDump(), before);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Ders, Gun, Saat}),
             (QStringList{"Fizik|PAZARTESİ|1-2. DERS", "Kimya|PAZARTESİ|5-6. DERS"}));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 0"));
    QVERIFY(w->isEnabled());
}

// A move that fails half-way leaves the group where it was, and the list says so.
void TestTimetable::saveFailureRollsBack() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addProgram({{k9, "Fizik", "Ece Kaya"}, "1.GRUP"}, kPzt, k12, "D1");
    failOn(R"(BEFORE INSERT ON "program")");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridGunSaat, 3, 1);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(storeDump(), before);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Gun, Saat}), QStringList{"PAZARTESİ|1-2. DERS"});
    QCOMPARE(w->GridGunSaat->text(1, 1), key(k9, "Fizik", "1.GRUP", "Ece Kaya"));
}

// --- The quick fill ---------------------------------------------------------------------------------------

// Three open slots; one teacher with four groups, another with one (served first: fewer groups). The search
// starts on the row it found last, so the other teacher's group and the first group share a slot; the fourth
// group finds none and the unsaved counter turns red.
void TestTimetable::sequentialFill() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "4");
    addOffering(k9, "Kimya", "Can Er", "1");
    addProgram({{k9, "Tarih", "Ece Kaya"}, "1.GRUP"}, kPzt, k56);  // an offering of hers no longer in the list
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    w->OptDgtm[1]->setChecked(true);
    clickCell(w->GridDersOgretmen, 2, Ders);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.prompts()[0].text, kFillQuestion);
    QCOMPARE(dialogs.prompts()[0].title, QStringLiteral("ONAYLA"));
    QCOMPARE(dialogs.prompts()[0].icon, Dialogs::Information);
    QCOMPARE(dialogs.last().text, QStringLiteral("Ders Programı hazırlandı."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(programRows(), (QStringList{"9. SINIF|Tarih|Ece Kaya|1.GRUP|PAZARTESİ|5-6. DERS|<null>",
                                         "9. SINIF|Kimya|Can Er|1.GRUP|PAZARTESİ|1-2. DERS|<null>",
                                         "9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|1-2. DERS|<null>",
                                         "9. SINIF|Fizik|Ece Kaya|2.GRUP|PAZARTESİ|3-4. DERS|<null>"}));
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Ders, Grup, Saat}),
             (QStringList{"Fizik|1.GRUP|1-2. DERS", "Fizik|2.GRUP|3-4. DERS", "Fizik|3.GRUP|", "Fizik|4.GRUP|",
                          "Kimya|1.GRUP|1-2. DERS"}));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 2"));
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kRed);
    // A run unticks nothing; the row current before it is current again, with its teacher's week.
    QCOMPARE(w->GridDersOgretmen->checkedCount(0), 5);
    QCOMPARE(w->GridDersOgretmen->row(), 2);
    QCOMPARE(w->TxtOgretmen->text(), QStringLiteral("Ece Kaya"));
    QCOMPARE(w->GridGunSaat->cellChecked(1, 1), Grid::Check::Unchecked);
    QCOMPARE(w->GridGunSaat->cellChecked(2, 1), Grid::Check::Checked);
    QVERIFY(w->isEnabled());
}

// The random search with a scripted generator: one ticked open slot of two; 99 misses leave the group
// without a slot, a hit on the 99th draw places it.
void TestTimetable::randomFillScripted() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QVERIFY(w->OptDgtm[0]->isChecked());
    clickCell(w->GridDersOgretmen, 1, 0);
    clickCell(w->GridGunSaat2, 2, 0);
    QList<double> misses(99, 0.25);
    w->setRandomSource(scripted(misses << 0.75));
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(countRows("program"), 0);
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 1"));
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kRed);
    QCOMPARE(dialogs.last().text, QStringLiteral("Ders Programı hazırlandı."));

    QList<double> hit(98, 0.25);
    w->setRandomSource(scripted(hit << 0.75));
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|3-4. DERS|<null>"});
    QCOMPARE(w->GridDersOgretmen->text(1, Saat), k34);
    QCOMPARE(labelColor(w->LBLkaydedilmeyen), kBlack);
}

// Of one teacher's ticked groups the lowest class level is served first, and within a level the offering
// with one group before the one with three: the sequential search hands out the slots in that order.
void TestTimetable::fillServesLowestLevelAndFewestGroupsFirst() {
    addOpenSlots(7);
    addOffering("10. SINIF", "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Ece Kaya", "3");
    addOffering(k9, "Biyoloji", "Ece Kaya", "1");
    addOffering("5. SINIF", "Türkçe", "Ece Kaya", "2");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    w->OptDgtm[1]->setChecked(true);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(queryRows(R"(SELECT "dersadı", "grup", "gün", "saat" FROM "program" ORDER BY rowid)"),
             (QStringList{"Türkçe|1.GRUP|PAZARTESİ|1-2. DERS", "Türkçe|2.GRUP|PAZARTESİ|3-4. DERS",
                          "Biyoloji|1.GRUP|PAZARTESİ|5-6. DERS", "Kimya|1.GRUP|PAZARTESİ|7-8. DERS",
                          "Kimya|2.GRUP|PAZARTESİ|9-10. DERS", "Kimya|3.GRUP|PAZARTESİ|11-12. DERS",
                          "Fizik|1.GRUP|SALI|1-2. DERS"}));
}

void TestTimetable::fillAnsweredNo() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridDersOgretmen, 1, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    const QStringList grid = teacherGrid(*w->GridGunSaat);
    dialogs.press(Dialogs::No);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(countRows("program"), 0);
    QCOMPARE(teacherGrid(*w->GridGunSaat), grid);
    QCOMPARE(w->GridDersOgretmen->text(1, Gun), QString());
}

// A failing save stops the run with the error box (no completion message) and takes back the whole run:
// the groups placed before it have no slot, in the store and in the list.
void TestTimetable::fillFailureTakesBackTheRun() {
    addOpenSlots(3);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    addOffering(k9, "Kimya", "Can Er", "1");
    addOffering(k9, "Tarih", "Can Er", "2");
    failOn(R"(BEFORE INSERT ON "program" WHEN NEW."dersadı" = 'Kimya')");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    w->OptDgtm[1]->setChecked(true);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(programRows(), QStringList());
    QCOMPARE(gridRows(*w->GridDersOgretmen, {Ders, Gun}), (QStringList{"Fizik|", "Kimya|", "Tarih|", "Tarih|"}));
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 4"));
    QVERIFY(w->isEnabled());
}

// While the fill lets the message loop run, clicks on the window's buttons and its close box neither start
// a second action nor close it (on a shown window, with the event loop running).
void TestTimetable::fillTakesNoInputOnAShownWindow() {
    addOpenSlots(4);
    for (int i = 0; i < 4; ++i)
        addOffering(k9, QStringLiteral("Ders %1").arg(i), QStringLiteral("Öğretmen %1").arg(i), "1");
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickCell(w->GridDersOgretmen, 0, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    int tries = 0;
    bool enabledMeanwhile = true;
    QTimer poke;
    poke.setInterval(0);
    connect(&poke, &QTimer::timeout, w, [&] {
        if (tries++ > 0) return;
        enabledMeanwhile = w->isEnabled();
        QTest::mouseClick(w->BtnHizliPrgHazirla, Qt::LeftButton);
        QTest::mouseClick(w->BtnSil, Qt::LeftButton);
        QTest::mouseClick(w->BtnKapat, Qt::LeftButton);
        w->close();
        clickCell(w->GridGunSaat, 1, 1);
    });
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    // The first time the run lets the message loop run.
    poke.start();
    w->BtnHizliPrgHazirla->click();
    poke.stop();
    QVERIFY(tries > 0);
    QVERIFY(!enabledMeanwhile);
    QCOMPARE(dialogs.prompts().size(), 2);
    QVERIFY(!w->isClosing());
    QVERIFY(w->isVisible());
    QCOMPARE(countRows("program"), 4);
    QVERIFY(w->isEnabled());
    // Closing works again once the run is over.
    w->BtnKapat->click();
    QVERIFY(w->isClosing());
}

// The same while "Öğretmen Program SİL" lets the message loop run.
void TestTimetable::removalTakesNoInputOnAShownWindow() {
    addOpenSlots(4);
    for (int i = 0; i < 3; ++i) {
        const GroupKey g{{k9, QStringLiteral("Ders %1").arg(i), "Ece Kaya"}, "1.GRUP"};
        addOffering(g.offering.sinif, g.offering.ders, g.offering.ogretmen, "1");
        addProgram(g, kPzt, i == 0 ? k12 : k34);
    }
    ExpectDialogs dialogs;
    Frm80OgretmenDersProgramiHazirlama* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickCell(w->GridDersOgretmen, 0, 0);
    int tries = 0;
    QTimer poke;
    poke.setInterval(0);
    connect(&poke, &QTimer::timeout, w, [&] {
        if (tries++ > 0) return;
        QTest::mouseClick(w->BtnSil, Qt::LeftButton);
        QTest::mouseClick(w->BtnKaydet, Qt::LeftButton);
        w->close();
    });
    dialogs.press(Dialogs::Yes);
    poke.start();
    w->BtnSil->click();
    poke.stop();
    QVERIFY(tries > 0);
    QCOMPARE(dialogs.prompts().size(), 1);
    QVERIFY(!w->isClosing());
    QCOMPARE(countRows("program"), 0);
    QCOMPARE(w->LBLkaydedilmeyen->text(), QStringLiteral("Kaydedilmeyen kurs sayısı: 3"));
}

// Inside the main window the close box closes the frame around the window: refused while the fill runs.
void TestTimetable::closeBoxRefusedDuringTheFillInTheMainWindow() {
    addOpenSlots(2);
    addOffering(k9, "Fizik", "Ece Kaya", "1");
    ExpectDialogs dialogs;
    AnaFrm main;
    auto* t = openFromTheMenu(main);
    QPointer<ChildWindow> w = t;
    QVERIFY(w);
    clickCell(t->GridDersOgretmen, 1, 0);
    clickCell(t->GridGunSaat2, 0, 0);
    bool refused = false;
    QTimer::singleShot(0, w, [&] { refused = !w->subWindow()->close(); });
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    t->BtnHizliPrgHazirla->click();
    QVERIFY(refused);
    QVERIFY(w && !w->isClosing());
    QCOMPARE(countRows("program"), 1);
    QVERIFY(w->subWindow()->close());
}

void TestTimetable::screenshots() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    addOpenSlots(18);
    const QString lessons[] = {"Matematik", "Fizik", "Kimya", "Türk Dili ve Edebiyatı", "Biyoloji", "Tarih"};
    const QString teachers[] = {"Ece Kaya", "Ömer Şen", "Işıl Çağlar", "Can Er"};
    for (int level = 9; level <= 12; ++level)
        for (int i = 0; i < 6; ++i)
            addOffering(QStringLiteral("%1. SINIF").arg(level), lessons[i], teachers[(level + i) % 4],
                        QString::number(1 + (level + i) % 3));
    addProgram({{k9, "Matematik", "Işıl Çağlar"}, "1.GRUP"}, kSali, k34);
    ExpectDialogs dialogs;
    AnaFrm main;
    main.resize(1500, 950);
    main.show();
    AnaFrm::registerWindow(9, [] { return new Frm80OgretmenDersProgramiHazirlama; });
    main.BtnMenu_Click(9);
    auto* w = qobject_cast<Frm80OgretmenDersProgramiHazirlama*>(main.openWindow(9));
    QVERIFY(w);
    QTest::qWait(50);
    keepScreenshot(&main, QStringLiteral("timetable-before-fill.png"));
    clickCell(w->GridDersOgretmen, 0, 0);
    clickCell(w->GridGunSaat2, 0, 0);
    w->OptDgtm[1]->setChecked(true);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnHizliPrgHazirla->click();
    clickCell(w->GridDersOgretmen, 3, Ders);
    QTest::qWait(50);
    keepScreenshot(&main, QStringLiteral("timetable-after-fill.png"));
}

QTEST_MAIN(TestTimetable)
#include "tst_timetable.moc"
