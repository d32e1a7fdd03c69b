/*
 * Follows the course table from the store, through the window that builds it, to the pages that
 * are printed. Tests store slots, time chart and course groups first, often with smallSchool(),
 * then open the window, which reads them into a hidden grid, and hand that window to a portrait or
 * landscape report. A report takes font sizes, row height and note from the window on each run(),
 * so a changed box shows only after another run. The note travels the other way too: every change
 * in its box is saved at once. Tests ending in _shownWindow need real focus and wait for an active
 * window.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "CourseTableReport.h"
#include "CourseTableStore.h"
#include "FrmR1ProgramYazdirma2.h"
#include "Genel.h"
#include "HeldBackInput.h"
#include "RPR1KursProgramYeni.h"
#include "RPR1KursProgramYeniYatay.h"
#include "ReportFiles.h"
#include "ReportFit.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "TimeChart.h"
#include "TimetableData.h"
#include "TimetableNotes.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "text/Text.h"

namespace {

// Asks for the store on each call rather than keeping a reference, because init() opens a new one
// for every test.
Store& db() {
    return Baglanti();
}

const QString kPzt = QStringLiteral("PAZARTESİ");
const QString kSali = QStringLiteral("SALI");
const QString kDers12 = QStringLiteral("1-2. DERS");
const QString kDers34 = QStringLiteral("3-4. DERS");
// Cells, heads and stored notes join their lines with CR LF, while the notes box gives plain line
// feeds; comparisons between the two have to convert.
const QString kBr = QStringLiteral("\r\n");
const QColor kYellow(255, 255, 0);

// The columns of the table follow the order of these calls, not the order of the week: dayLabels()
// stores Monday, Tuesday, Monday and gets its heads in just that order.
void addSlot(const QString& gun, const QString& saat) {
    insertRow(QStringLiteral("günsaat"), {{"gün", gun}, {"saat", saat}});
}

// A course group on a slot; the group texts of most tests do not matter.
void addGroup(const QString& ogretmen, const QString& gun, const QString& saat,
              const QString& ders = QStringLiteral("Matematik"), const QString& grup = QStringLiteral("1.GRUP"),
              const QString& sinif = QStringLiteral("9. SINIF"), const QString& derslik = QStringLiteral("A-101")) {
    // The order of arguments changes here: addGroup() takes the slot right after the teacher so
    // the rest can be defaulted, whereas TimetableData::group() wants class level, lesson and
    // group first.
    TimetableData::group(ogretmen, sinif, ders, grup, gun, saat, derslik);
}

// The text of one table cell on three lines, for example "10. SINIF", "Fizik-2.GRUP" and "(B-2)".
QString groupCell(const QString& sinif, const QString& ders, const QString& grup, const QString& derslik) {
    return sinif + kBr + ders + u'-' + grup + kBr + u'(' + derslik + u')';
}

// Takes the head rows along, so even a table without slots or teachers gives two rows of one cell.
QList<QStringList> tableOf(const Grid& g) {
    QList<QStringList> rows;
    for (int r = 0; r < g.rows(); ++r) rows << g.rowTexts(r);
    return rows;
}

// Marks NULL apart from an empty text, because clearing the box has to leave a row with "" and not
// a NULL.
QStringList storedNotes() {
    QStringList notes;
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "açıklama" FROM "açıklama" ORDER BY rowid)")))
        notes << (r.isNull(u"açıklama") ? QStringLiteral("<NULL>") : r[u"açıklama"]);
    return notes;
}

}  // namespace

class TestCourseTable : public QObject, WindowFixture<FrmR1ProgramYazdirma2> {
    Q_OBJECT
private slots:
    void init() {
        newStore();
        setColourPalette();
    }
    // Also runs when a check failed and the test left early with its window still open.
    void cleanup() { closeWindowAndStore(); }

    // The store work.
    void slotWidths_data();
    void slotWidths();
    void teacherOrder();
    void slotHeadings_data();
    void slotHeadings();
    void notesStore();

    // The window.
    void opensWithTheDefaults();
    void courseTableFromTheStore();
    void noOpenSlotsGivesTeacherRowsOnly();
    void rowHeightLimits_data();
    void rowHeightLimits();
    void rowHeightCorrectedWhenTheBoxLosesTheFocus_shownWindow();
    void printCorrectsTheRowHeightItself();
    void printPicksTheOrientation();
    void typingIntoAnEmptyNotesBoxAddsTheFirstRow();
    void notesTypedWhileTheySaveLoseNoKey_shownWindow_data();
    void notesTypedWhileTheySaveLoseNoKey_shownWindow();
    void tabLeavesTheNotesBox_shownWindow();
    void notesHeldBackAreStoredWhenTheWindowCloses_shownWindow();
    void storedNoteIsShownAndNotWrittenBack();
    void noteThatCannotBeStoredIsReportedOnce();
    void loadFailureShowsOneErrorBox();
    void screenshot();

    // The report.
    void dayLabels_data();
    void dayLabels();
    void reportLayoutAndRows();
    void reportSettingsFromTheWindow();
    void reportWithoutOpenSlotsPrintsTheFirstColumn();
    void reportPagesAndFiles();
    void thirtySlotsFit_data();
    void thirtySlotsFit();
    void longNoteLosesNoLine_data();
    void longNoteLosesNoLine();

private:
    // A school of three open slots (two on Monday), a time chart for the first block, and teachers.
    void smallSchool();
};

// --- The store work ---------------------------------------------------------------------------------

void TestCourseTable::slotWidths_data() {
    // Widths fit a share of 10000 twips in portrait and 14800 in landscape, divided by the slots
    // and rounded: 10000 / 6 = 1666.67 gives 1667, 14800 / 6 = 2466.67 gives 2467.
    QTest::addColumn<int>("slotColumns");
    QTest::addColumn<int>("portrait");
    QTest::addColumn<int>("landscape");
    QTest::newRow("6 slots") << 6 << 1667 << 2467;
    QTest::newRow("8 slots") << 8 << 1250 << 1850;
    // 10000 / 32 = 312.5 and 14800 / 32 = 462.5; rounding halves up would give 313 and 463.
    QTest::newRow("32 slots: halves to even") << 32 << 312 << 462;
    QTest::newRow("3 slots") << 3 << 3333 << 4933;
    // Zero columns give width 0 instead of a division by zero.
    QTest::newRow("no slot") << 0 << 0 << 0;
}

void TestCourseTable::slotWidths() {
    QFETCH(int, slotColumns);
    QFETCH(int, portrait);
    QFETCH(int, landscape);
    // The shares come from the report classes themselves, so these numbers pin the two constants
    // as well as the rounding.
    QCOMPARE(CourseTableReport::slotWidthFor(RPR1KursProgramYeni::kSlotShare, slotColumns), portrait);
    QCOMPARE(CourseTableReport::slotWidthFor(RPR1KursProgramYeniYatay::kSlotShare, slotColumns), landscape);
}

void TestCourseTable::teacherOrder() {
    // Eleven names go in and nine come out: the second "Zeki Ay" merges with the first, and NULL
    // merges with the empty name. The three spellings of Ali Veli are stored apart from one
    // another to show that they are brought together.
    for (const QString& t : QStringList{"Zeki Ay", "İsmail Er", "ali veli", "Çağla Su", "<null>", "Cem Ak", "Işık Ay",
                                        "ALİ VELİ", "Zeki Ay", "", "Ali Veli"})
        addGroup(t, kPzt, kDers12);
    // Turkish order, letter case not counting; an empty name (NULL too) first; names that differ
    // only in case stay apart, next to each other, in the order first read.
    QCOMPARE(CourseTableStore::ListBoxOgretmenAl(db()), (QStringList{"", "ali veli", "ALİ VELİ", "Ali Veli", "Cem Ak",
                                                                     "Çağla Su", "Işık Ay", "İsmail Er", "Zeki Ay"}));
}

void TestCourseTable::slotHeadings_data() {
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Monday") << kPzt << kDers12 << "1-2. DERS\r\n(08:30-09:10)";
    QTest::newRow("Tuesday") << kSali << kDers12 << "1-2. DERS\r\n(08:40-09:20)";
    // One missing time leaves its side of the dash empty; the brackets stay.
    QTest::newRow("an empty clock time") << "ÇARŞAMBA" << kDers12 << "1-2. DERS\r\n(-09:30)";
    QTest::newRow("a NULL clock time") << "CUMA" << kDers12 << "1-2. DERS\r\n(-)";
    // Only a block without any chart row loses the brackets. A block that has rows but no times on
    // that day keeps them, as "(-)" above.
    QTest::newRow("a block without chart rows") << kPzt << kDers34 << "3-4. DERS";
    QTest::newRow("blocks compare exactly") << kPzt << "1-2. ders"
                                            << "1-2. ders";
    // The block is found but the day is not, because days compare exactly too; that gives empty
    // times, not an error.
    QTest::newRow("a day in other letters") << "Pazartesi" << kDers12 << "1-2. DERS\r\n(-)";
    // Any text that names no day of the chart is treated like a day without times, and the heading
    // still comes out.
    QTest::newRow("no day name") << "PAZARTESİ\"; DROP TABLE x; --" << kDers12 << "1-2. DERS\r\n(-)";
    QTest::newRow("no day") << "" << kDers12 << "1-2. DERS\r\n(-)";
}

void TestCourseTable::slotHeadings() {
    QFETCH(QString, gun);
    QFETCH(QString, saat);
    QFETCH(QString, heading);
    // Five times, Monday to Friday: Thursday is stored as empty text, Friday as NULL. Both have to
    // read as no time.
    TimetableData::chart(kDers12, QStringLiteral("Giriş"), {"08:30", "08:40", "", "", "<null>"});
    TimetableData::chart(kDers12, QStringLiteral("Çıkış"), {"09:10", "09:20", "09:30", "", "<null>"});
    // The chart is read once; the headings are then worked out from that copy without going back
    // to the store.
    const TimeChart chart = TimeChart::read(db());
    QCOMPARE(CourseTableStore::slotHeading(chart, gun, saat), heading);
}

void TestCourseTable::notesStore() {
    // With the table still empty, the write has to add the row itself; the later writes must
    // change that row and add none.
    TimetableNotes::write(db(), QStringLiteral("Birinci"));
    QCOMPARE(storedNotes(), (QStringList{"Birinci"}));
    insertRow(QStringLiteral("açıklama"), {{"açıklama", "İkinci"}});
    TimetableNotes::write(db(), QStringLiteral("Satır 1\r\nSatır 2"));
    QCOMPARE(storedNotes(), (QStringList{"Satır 1\r\nSatır 2", "İkinci"}));
    QCOMPARE(TimetableNotes::read(db()), QStringLiteral("Satır 1\r\nSatır 2"));
    // The first row is the one stored first, whatever its sıra says.
    db().exec(QStringLiteral(R"(UPDATE "açıklama" SET "sıra" = '9', "açıklama" = NULL WHERE rowid = 1)"));
    // The row was set to NULL just before, so the "" found afterwards proves that a null QString
    // is written, and as empty text.
    TimetableNotes::write(db(), QString());
    QCOMPARE(storedNotes(), (QStringList{"", "İkinci"}));
}

// --- The window -------------------------------------------------------------------------------------

void TestCourseTable::smallSchool() {
    Transaction batch(db());  // one write to the disk, not one per row
    // These three calls fix the columns: Monday 1-2, Monday 3-4, Tuesday 1-2. The two Monday slots
    // are neighbours, so the printed day head can span them.
    addSlot(kPzt, kDers12);
    addSlot(kPzt, kDers34);
    addSlot(kSali, kDers12);
    // Only the first block gets chart rows, which makes the head of the 3-4 column a bare block
    // name.
    TimetableData::chart(kDers12, QStringLiteral("Giriş"), {"08:30", "08:40"});
    TimetableData::chart(kDers12, QStringLiteral("Çıkış"), {"09:10", "09:20"});
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12);
    // Two groups of one teacher on one slot: the one stored later shows.
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12, QStringLiteral("Fizik"), QStringLiteral("2.GRUP"),
             QStringLiteral("10. SINIF"), QStringLiteral("B-2"));
    // This spelling is stored before "ALİ VELİ" below, so it also comes first in the table.
    addGroup(QStringLiteral("Ali Veli"), kSali, kDers12, QStringLiteral("Kimya"));
    addGroup(QStringLiteral("ALİ VELİ"), kPzt, kDers34, QStringLiteral("Biyoloji"));
    // A group on a closed slot: its teacher has a row, with empty cells.
    addGroup(QStringLiteral("Can Er"), QStringLiteral("CUMA"), kDers12);
    // An empty teacher (and a NULL one, shown alike) comes first.
    addGroup(QString(), kPzt, kDers34, QStringLiteral("Tarih"));
    addGroup(QStringLiteral("<null>"), kSali, kDers12, QStringLiteral("Coğrafya"));
    batch.commit();
}

void TestCourseTable::opensWithTheDefaults() {
    // Set up before the window opens, so a box raised while it loads is noticed too.
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("PROGRAM YAZDIRMA"));
    // The button depends on the course groups, not on the open slots:
    // noOpenSlotsGivesTeacherRowsOnly() finds it enabled without any slot.
    QVERIFY(!w->BtnYazdir->isEnabled());  // no course groups at all
    // Index 0 is portrait and index 1 landscape, which is the default.
    QVERIFY(!w->OPTkagit[0]->isChecked());
    QVERIFY(w->OPTkagit[1]->isChecked());
    QCOMPARE(w->OPTkagit[1]->text(), QStringLiteral("Yatay"));
    QStringList sizes;
    for (int i = 0; i < w->ComboYaziBuyukluguBaslik->count(); ++i) sizes << w->ComboYaziBuyukluguBaslik->itemText(i);
    QCOMPARE(sizes, (QStringList{"4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}));
    QCOMPARE(w->ComboYaziBuyukluguSatir->count(), 11);
    QVERIFY(!w->ComboYaziBuyukluguBaslik->isEditable());
    QCOMPARE(w->ComboYaziBuyukluguBaslik->currentText(), QStringLiteral("8"));
    QCOMPARE(w->ComboYaziBuyukluguSatir->currentText(), QStringLiteral("6"));
    QCOMPARE(w->TxtSatirGen->text(), QStringLiteral("600"));
    QCOMPARE(w->TxtAciklama->toPlainText(), QString());
    // Both head rows stand even when there are no slots and no teachers.
    QCOMPARE(tableOf(*w->GridProgram), (QList<QStringList>{{"GÜN / SAAT"}, {"ÖĞRETMEN"}}));
    // The grid is filled but stays out of sight; it holds the table without being part of what the
    // user sees.
    QVERIFY(!w->GridProgram->isVisible());
    QCOMPARE(countRows(QStringLiteral("açıklama")), 0);  // opening writes nothing
    QVERIFY(!dialogs.busy());
}

void TestCourseTable::courseTableFromTheStore() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QVERIFY(w->BtnYazdir->isEnabled());
    const QString heading12Pzt = QStringLiteral("1-2. DERS\r\n(08:30-09:10)");
    const QString heading12Sali = QStringLiteral("1-2. DERS\r\n(08:40-09:20)");
    // Stored for "ALİ VELİ", while the Kimya group below is stored for "Ali Veli". Each spelling's
    // row has to show both, since groups are matched to teachers without regard to case.
    const QString ali1 = groupCell("9. SINIF", "Biyoloji", "1.GRUP", "A-101");
    const QString ali2 = groupCell("9. SINIF", "Kimya", "1.GRUP", "A-101");
    QCOMPARE(tableOf(*w->GridProgram),
             (QList<QStringList>{
                 {"GÜN / SAAT", kPzt, kPzt, kSali},
                 {"ÖĞRETMEN", heading12Pzt, kDers34, heading12Sali},
                 {"", "", groupCell("9. SINIF", "Tarih", "1.GRUP", "A-101"),
                  groupCell("9. SINIF", "Coğrafya", "1.GRUP", "A-101")},
                 // Names that differ only in case: two rows, each with the groups of both spellings.
                 {"Ali Veli", "", ali1, ali2},
                 {"ALİ VELİ", "", ali1, ali2},
                 {"Can Er", "", "", ""},
                 {"Zeki Ay", groupCell("10. SINIF", "Fizik", "2.GRUP", "B-2"), "", ""},
             }));
    // Can Er is listed although his only group lies on a day that has no open slot.
    QCOMPARE(w->teachers(), (QStringList{"", "Ali Veli", "ALİ VELİ", "Can Er", "Zeki Ay"}));
    QVERIFY(!dialogs.busy());
}

void TestCourseTable::noOpenSlotsGivesTeacherRowsOnly() {
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    // One column only: the teacher still has a row, but the group on Monday has no cell to go to.
    QCOMPARE(tableOf(*w->GridProgram), (QList<QStringList>{{"GÜN / SAAT"}, {"ÖĞRETMEN"}, {"Zeki Ay"}}));
    QVERIFY(w->BtnYazdir->isEnabled());
}

void TestCourseTable::rowHeightLimits_data() {
    // The number at the start of the text counts and is held between 400 and 1000. The box is
    // rewritten only when that number is out of range or absent.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<int>("printed");
    QTest::newRow("350") << "350"
                         << "400" << 400;
    QTest::newRow("1200") << "1200"
                          << "1000" << 1000;
    // No number counts as too small, so the lower limit takes its place.
    QTest::newRow("abc") << "abc"
                         << "400" << 400;
    QTest::newRow("700") << "700"
                         << "700" << 700;
    QTest::newRow("empty") << ""
                           << "400" << 400;
    QTest::newRow("400") << "400"
                         << "400" << 400;
    QTest::newRow("1000") << "1000"
                          << "1000" << 1000;
    // Compared before it is rounded: 1000.5 lies above the limit, so the box changes. Rounded
    // first, it would be 1000 and stay as typed.
    QTest::newRow("1000.5") << "1000.5"
                            << "1000" << 1000;
    // Within the range the text stays untouched, unit and all; the report reads 650 out of it.
    QTest::newRow("kept as typed") << "650 twip"
                                   << "650 twip" << 650;
    // The fraction stays in the box and is rounded only for printing; halves go to the even
    // number, here 650 and not 651.
    QTest::newRow("a half rounds to even") << "650.5"
                                           << "650.5" << 650;
    QTest::newRow("-700") << "-700"
                          << "400" << 400;
}

void TestCourseTable::rowHeightLimits() {
    QFETCH(QString, typed);
    QFETCH(QString, corrected);
    QFETCH(int, printed);
    // One open slot is needed because lbl1, measured at the end, exists only when there is a slot
    // column.
    addSlot(kPzt, kDers12);
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    w->TxtSatirGen->setText(typed);
    // setText() moves no focus, so the handler is called directly. The test with the shown window
    // covers the way there through real focus changes.
    w->TxtSatirGen_LostFocus();
    QCOMPARE(w->TxtSatirGen->text(), corrected);
    RPR1KursProgramYeniYatay report(w);
    QVERIFY(report.run());
    QCOMPARE(report.rowHeight(), printed);
    // Checks that the height reaches a printed cell and not only the report's own setting.
    QCOMPARE(report.label(QStringLiteral("lbl1")).height(), double(printed));
}

void TestCourseTable::rowHeightCorrectedWhenTheBoxLosesTheFocus_shownWindow() {
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QApplication::setActiveWindow(w);
    // Without an active window the box would get no focus, and so could not lose it either.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->TxtSatirGen->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w->TxtSatirGen->hasFocus(); }));
    // Selected first so that the digits replace the 600 in the box instead of being added to it.
    w->TxtSatirGen->selectAll();
    QTest::keyClicks(w->TxtSatirGen, QStringLiteral("1500"));
    QCOMPARE(w->TxtSatirGen->text(), QStringLiteral("1500"));
    // Leaving the box is what sets off the correction; until then the 1500 stands as typed, as the
    // check above shows.
    w->TxtAciklama->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w->TxtAciklama->hasFocus(); }));
    QCOMPARE(w->TxtSatirGen->text(), QStringLiteral("1000"));
    // Tab leaves the box too.
    w->TxtSatirGen->setFocus();
    w->TxtSatirGen->selectAll();
    QTest::keyClicks(w->TxtSatirGen, QStringLiteral("12"));
    QTest::keyClick(w->TxtSatirGen, Qt::Key_Tab);
    QVERIFY(!w->TxtSatirGen->hasFocus());
    QCOMPARE(w->TxtSatirGen->text(), QStringLiteral("400"));
    QVERIFY(!dialogs.busy());
}

void TestCourseTable::printCorrectsTheRowHeightItself() {
    addSlot(kPzt, kDers12);
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    // Typed, and the button pressed without the box ever losing the focus.
    w->TxtSatirGen->setText(QStringLiteral("5000"));
    w->BtnYazdir->click();
    // Pressing the button corrects the box as well as the printed height, so the window shows what
    // was printed.
    QCOMPARE(w->TxtSatirGen->text(), QStringLiteral("1000"));
    auto* report = qobject_cast<CourseTableReport*>(w->report());
    QVERIFY(report);
    QCOMPARE(report->rowHeight(), 1000);
    // The preview is not modal and so outlives the click; the test has to close it.
    report->closePreview();
}

void TestCourseTable::printPicksTheOrientation() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    w->BtnYazdir->click();
    RPR1KursProgramYeniYatay* yatay = w->landscapeReport();
    QVERIFY(yatay);
    // report() gives the report printed last, so it changes from landscape to portrait further
    // down.
    QCOMPARE(w->report(), yatay);
    QVERIFY(yatay->preview());
    QCOMPARE(yatay->preview()->windowTitle(), QStringLiteral("KURS DERS PROGRAMI - BASKI ÖNİZLEME"));
    QCOMPARE(yatay->previewZoom(), int(Report::WholePage));
    QCOMPARE(yatay->orientation(), Report::Landscape);
    QCOMPARE(yatay->printWidth(), 16140.0);
    // The blank at the end belongs to the landscape name; the portrait name below has none.
    QCOMPARE(yatay->pages()[0].documentName, QStringLiteral("KURS DERS PROGRAMI "));
    QVERIFY(w->isEnabled());  // not modal

    w->OPTkagit[0]->click();
    w->BtnYazdir->click();
    RPR1KursProgramYeni* dikey = w->portraitReport();
    QVERIFY(dikey);
    QCOMPARE(w->report(), dikey);
    QVERIFY(dikey->preview());
    QCOMPARE(dikey->orientation(), Report::Portrait);
    QCOMPARE(dikey->printWidth(), 11325.0);
    QCOMPARE(dikey->pages()[0].documentName, QStringLiteral("KURS DERS PROGRAMI"));
    QCOMPARE(dikey->previewZoom(), int(Report::WholePage));
    // Printed again, the same designer answers.
    w->BtnYazdir->click();
    // The report object is kept and run again, so a pointer taken earlier stays valid after a
    // second print.
    QCOMPARE(w->portraitReport(), dikey);
    dikey->closePreview();
    yatay->closePreview();
    w->BtnKapat->click();
    flushDeletes();
    // Once the pending deletes have run the window may be gone already, and then window_ is null;
    // both that and a window that is closing count as closed.
    QVERIFY(!window_ || window_->isClosing());
}

void TestCourseTable::typingIntoAnEmptyNotesBoxAddsTheFirstRow() {
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    // Two keys make two saves but one row: the first save adds it, the second changes it.
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("Ab"));
    QCOMPARE(storedNotes(), (QStringList{"Ab"}));
    QTest::keyClick(w->TxtAciklama, Qt::Key_Return);
    w->TxtAciklama->insertPlainText(QStringLiteral("Çş"));  // as a paste
    // Lines are stored joined with CR LF; every change is stored, into the one row.
    QCOMPARE(storedNotes(), (QStringList{"Ab\r\nÇş"}));
    // Emptying the box keeps the row and stores "" in it.
    w->TxtAciklama->clear();
    QCOMPARE(storedNotes(), (QStringList{""}));
    QVERIFY(!dialogs.busy());
}

// On a shown window, keys as the window system gives them: the notes box saves every change, and the
// keys typed while a save runs come after it. Typed at 6-7 keys a second or at 15 ms a key while each
// save takes 140-190 ms (a busy machine), no letter is lost from the box, the store or the print.
void TestCourseTable::notesTypedWhileTheySaveLoseNoKey_shownWindow_data() {
    // How many keys arrive while one save is running; the higher the number, the more text has to
    // wait for the next save.
    QTest::addColumn<int>("keysPerSave");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("a save quicker than a key") << 1 << u"Deneme yazisi bir iki"_qs << u"Deneme yazisi bir iki"_qs;
    QTest::newRow("6-7 keys a second") << 2 << u"Deneme yazisi bir iki"_qs << u"Deneme yazisi bir iki"_qs;
    // Besides letters this types Enter, which is stored as CR LF, and an "x" taken back at once by
    // a backspace, which must appear nowhere.
    QTest::newRow("15 ms a key") << 10 << u"Kurslar saat 17:00'de başlar.\nÖğle arası yoktur; İlçe servisix\b."_qs
                                 << u"Kurslar saat 17:00'de başlar.\r\nÖğle arası yoktur; İlçe servisi."_qs;
}

void TestCourseTable::notesTypedWhileTheySaveLoseNoKey_shownWindow() {
    QFETCH(int, keysPerSave);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->TxtAciklama->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w->TxtAciklama->hasFocus(); }));
    // Keys go to the window's handle and not to the box, so they travel the same way as a user's
    // keys and can arrive in the middle of a save.
    SteadyTypist typist(db(), w->windowHandle(), typed, keysPerSave);
    typist.start();
    QTRY_VERIFY(typist.typedAll());
    // typedAll() speaks of the keys only; the pause leaves time for a save that still waits behind
    // the last one.
    QTest::qWait(50);
    QCOMPARE(storedNotes(), QStringList{stored});
    // The box and the printed label hold plain line feeds, so the stored form is converted once
    // for both checks.
    const QString shown = QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(w->TxtAciklama->toPlainText(), shown);
    RPR1KursProgramYeniYatay report(w);
    QVERIFY(report.run());
    QCOMPARE(report.label(QStringLiteral("LBLaciklama")).text(), shown);
    QVERIFY(!dialogs.busy());
}

// On a shown window: Tab leaves the notes box for the next control, as in every other box, and puts
// no tab into the stored note.
void TestCourseTable::tabLeavesTheNotesBox_shownWindow() {
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->TxtAciklama->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w->TxtAciklama->hasFocus(); }));
    // Sent through the window and not straight to the box, so that Tab can move the focus as it
    // does for a user.
    UserInput::type(w->windowHandle(), u"Not\t"_qs);
    QVERIFY(!w->TxtAciklama->hasFocus());
    QCOMPARE(storedNotes(), QStringList{u"Not"_qs});
    QCOMPARE(w->TxtAciklama->toPlainText(), u"Not"_qs);
}

// On a shown window: the keys typed while a save ran are stored together once they are in; closed
// before that store ran, the window stores them as it closes.
void TestCourseTable::notesHeldBackAreStoredWhenTheWindowCloses_shownWindow() {
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->TxtAciklama->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return w->TxtAciklama->hasFocus(); }));
    // Both later() calls stand before type(), because the "A" typed there comes first: the box
    // ends with "Açık", so these three letters follow it, and then the close.
    UserInput::later([w] {
        // The box inserts the text an event carries, so letters such as "ç" and "ı" need no key
        // code of their own.
        for (const QChar c : u"çık"_qs)
            QTest::sendKeyEvent(QTest::Click, w->TxtAciklama, Qt::Key_unknown, QString(c), Qt::NoModifier);
    });
    // The window closes (the main window's close) before the store that waits for those keys ran.
    QStringList storedAtClose;
    UserInput::later([w, &storedAtClose] {
        w->closeWindow();
        // Read inside the same call, right after the close, to show that closing itself stored the
        // note and not some event that came later.
        storedAtClose = storedNotes();
    });
    UserInput::type(w->windowHandle(), u"A"_qs);
    QCOMPARE(w->TxtAciklama->toPlainText(), u"Açık"_qs);
    QVERIFY(w->isClosing());
    // The copy taken at the close has to hold all four letters already; the check after it shows
    // that nothing changed the row later.
    QCOMPARE(storedAtClose, QStringList{u"Açık"_qs});
    QCOMPARE(storedNotes(), QStringList{u"Açık"_qs});
}

void TestCourseTable::storedNoteIsShownAndNotWrittenBack() {
    insertRow(QStringLiteral("açıklama"), {{"açıklama", "Kurslar 17:00'de başlar.\r\nServis yoktur."}});
    insertRow(QStringLiteral("açıklama"), {{"açıklama", "İkinci satır"}});
    // Makes every update of the note fail, so an unwanted write while loading cannot pass unseen.
    // It is dropped again before the key that has to be stored.
    db().exec(QStringLiteral(
        R"(CREATE TRIGGER engel BEFORE UPDATE ON "açıklama" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
    ExpectDialogs dialogs;  // a write at load would fail and show the error box
    FrmR1ProgramYazdirma2* w = openWindow();
    QCOMPARE(w->TxtAciklama->toPlainText(), QStringLiteral("Kurslar 17:00'de başlar.\nServis yoktur."));
    QVERIFY(dialogs.prompts().isEmpty());
    db().exec(QStringLiteral(R"(DROP TRIGGER engel)"));
    // The key goes in at the cursor; moved to the end, it adds to the note instead of landing in
    // front of it.
    w->TxtAciklama->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("!"));
    // The second row keeps its text: only the first row belongs to the box.
    QCOMPARE(storedNotes(), (QStringList{"Kurslar 17:00'de başlar.\r\nServis yoktur.!", "İkinci satır"}));
}

void TestCourseTable::noteThatCannotBeStoredIsReportedOnce() {
    // Blocks inserting, because with no row in the table the first save has to add one. Further
    // down, where the row exists, updating is blocked instead.
    db().exec(QStringLiteral(
        R"(CREATE TRIGGER engel BEFORE INSERT ON "açıklama" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    dialogs.press(Dialogs::Ok);
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("Not"));
    // Three keys mean three saves that fail, yet only the first one raises a box; otherwise each
    // letter typed would bring another.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(w->TxtAciklama->toPlainText(), QStringLiteral("Not"));
    QCOMPARE(countRows(QStringLiteral("açıklama")), 0);
    // The next change tries again, and stores the whole box.
    db().exec(QStringLiteral(R"(DROP TRIGGER engel)"));
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("u"));
    QCOMPARE(storedNotes(), (QStringList{"Notu"}));
    // A failure after a success is reported again.
    db().exec(QStringLiteral(
        R"(CREATE TRIGGER engel BEFORE UPDATE ON "açıklama" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
    // An answer has to be prepared for each box before it appears. Again two keys fail and one box
    // comes, which makes two in all.
    dialogs.press(Dialogs::Ok);
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("mu"));
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(storedNotes(), (QStringList{"Notu"}));
    // A failed save leaves the typed text in the box, so nothing is lost although the store still
    // holds "Notu".
    QCOMPARE(w->TxtAciklama->toPlainText(), QStringLiteral("Notumu"));
}

void TestCourseTable::loadFailureShowsOneErrorBox() {
    smallSchool();
    db().exec(QStringLiteral(R"(DROP TABLE "günsaat")"));
    // A second table goes as well, so that more than one read could fail; the user must still see
    // a single box.
    db().exec(QStringLiteral(R"(DROP TABLE "zamançizelgesi")"));
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    FrmR1ProgramYazdirma2* w = openWindow();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The frame step ended where it failed: no slot columns and no teacher rows; the later steps
    // ran on what there was.
    QCOMPARE(tableOf(*w->GridProgram), (QList<QStringList>{{"GÜN / SAAT"}, {"ÖĞRETMEN"}}));
    // The list of teachers was read all the same, with the five names of smallSchool(), although
    // the grid shows no row for them.
    QCOMPARE(w->teachers().size(), 5);
    // Five teachers are there, but after a failed load the button stays off, so a half-built table
    // cannot be printed.
    QVERIFY(!w->BtnYazdir->isEnabled());
}

void TestCourseTable::screenshot() {
    smallSchool();
    insertRow(QStringLiteral("açıklama"), {{"açıklama", "Kurslar saat 17:00'de başlar.\r\nServis yoktur."}});
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Leaves the shown window time to paint before its picture is taken. Nothing is compared here.
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("timetable-course-table-window.png"));
}

// --- The report -------------------------------------------------------------------------------------

void TestCourseTable::dayLabels_data() {
    QTest::addColumn<QStringList>("days");
    // Neighbouring columns of one day share a head, named after the first of them. The teacher
    // column takes 1200 twips, so column 3 starts at 1200 + 2 * 4933 = 11066, and a head over two
    // columns is 9866 wide.
    QTest::addColumn<QStringList>("labels");  // "name left width", in the order of the columns
    QTest::addColumn<QStringList>("captions");
    // Three slot columns of 4933 twips (landscape).
    QTest::newRow("PZT PZT SALI") << QStringList{kPzt, kPzt, kSali}
                                  << QStringList{"günLBL1 1200 9866", "günLBL3 11066 4933"} << QStringList{kPzt, kSali};
    // The same day twice with another in between gets two heads: only neighbours are joined.
    QTest::newRow("PZT SALI PZT") << QStringList{kPzt, kSali, kPzt}
                                  << QStringList{"günLBL1 1200 4933", "günLBL2 6133 4933", "günLBL3 11066 4933"}
                                  << QStringList{kPzt, kSali, kPzt};
    // A single head over the whole table, 3 * 4933 = 14799 wide.
    QTest::newRow("one day") << QStringList{kSali, kSali, kSali} << QStringList{"günLBL1 1200 14799"}
                             << QStringList{kSali};
    QTest::newRow("days compare exactly")
        << QStringList{kPzt, "Pazartesi", "Pazartesi"} << QStringList{"günLBL1 1200 4933", "günLBL2 6133 9866"}
        << QStringList{kPzt, "Pazartesi"};
}

void TestCourseTable::dayLabels() {
    QFETCH(QStringList, days);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, captions);
    const QStringList blocks{kDers12, kDers34, QStringLiteral("5-6. DERS")};
    // Each slot gets a block of its own, so the slots differ even where the day repeats.
    for (int i = 0; i < 3; ++i) addSlot(days[i], blocks[i]);
    addGroup(QStringLiteral("Zeki Ay"), days[0], kDers12);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    RPR1KursProgramYeniYatay report(w);
    QVERIFY(report.run());
    QCOMPARE(report.slotWidth(), 4933);
    QStringList found, texts;
    for (int c = 1; c <= 3; ++c) {
        const ReportLabel* l = report.findLabel(RunTimeLabels::headName(QStringLiteral("günLBL"), c));
        // A missing number is not an error: the column lies under the head of an earlier one. The
        // list compared below shows whether the right ones are missing.
        if (!l) continue;
        found << QStringLiteral("%1 %2 %3").arg(l->name()).arg(l->geometry().left()).arg(l->geometry().width());
        texts << l->text();
        QCOMPARE(l->geometry().top(), 710.0);
        QCOMPARE(l->geometry().height(), 480.0);
    }
    QCOMPARE(found, labels);
    QCOMPARE(texts, captions);
    // The slot row has a head per column.
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(report.label(RunTimeLabels::headName(QStringLiteral("saatLBL"), c)).geometry(),
                 QRectF(1200 + (c - 1) * 4933, 1190, 4933, 600));
}

void TestCourseTable::reportLayoutAndRows() {
    TimetableData::settings(QStringLiteral("Atatürk Lisesi"), QStringLiteral("2024-2025"),
                            QStringLiteral("Ayşe Demir"));
    smallSchool();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    // Typed into the window and not stored beforehand: the report has to print what the box holds.
    QTest::keyClicks(w->TxtAciklama, QStringLiteral("Servis yoktur."));
    RPR1KursProgramYeni report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(report.slotWidth(), 3333);
    QCOMPARE(report.caption(), QStringLiteral("KURS DERS PROGRAMI - BASKI ÖNİZLEME"));
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text(QStringLiteral("Label1"))->text, QStringLiteral("KURS DERS PROGRAMI"));
    QCOMPARE(p.text(QStringLiteral("LBLokul"))->text, QStringLiteral("Atatürk Lisesi"));
    QCOMPARE(p.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2024-2025"));
    // The name comes from the settings; the report adds the title on a second line.
    QCOMPARE(p.text(QStringLiteral("LBLokulmuduru"))->text, QStringLiteral("Ayşe Demir\r\nOkul Müdürü"));
    QCOMPARE(p.text(QStringLiteral("LBLaciklama"))->text, QStringLiteral("Servis yoktur."));
    QCOMPARE(p.text(QStringLiteral("LBLtarih"))->text, Text::formatDate(QDate::currentDate()));

    // Heads: the day row over the slot row, yellow, bold, in the heading size.
    QCOMPARE(report.label(QStringLiteral("günLBL0")).geometry(), QRectF(0, 710, 1200, 480));
    QCOMPARE(report.label(QStringLiteral("günLBL0")).text(), QStringLiteral("GÜN / SAAT"));
    // Two Monday columns under one head: 2 * 3333 = 6666. There is therefore no günLBL2, and the
    // next day head is günLBL3.
    QCOMPARE(report.label(QStringLiteral("günLBL1")).geometry(), QRectF(1200, 710, 6666, 480));
    QVERIFY(!report.findLabel(QStringLiteral("günLBL2")));
    QCOMPARE(report.label(QStringLiteral("saatLBL0")).text(), QStringLiteral("ÖĞRETMEN"));
    QCOMPARE(report.label(QStringLiteral("saatLBL1")).text(), QStringLiteral("1-2. DERS\r\n(08:30-09:10)"));
    QCOMPARE(report.label(QStringLiteral("saatLBL2")).text(), kDers34);
    // Left edge 1200 + 2 * 3333 = 7866; top 710 + 480 = 1190, straight below the day row.
    QCOMPARE(report.label(QStringLiteral("saatLBL3")).geometry(), QRectF(7866, 1190, 3333, 600));
    // Takes the fixed first column and one head made at run time from each row, since both kinds
    // must look alike.
    for (const char* name : {"günLBL0", "günLBL3", "saatLBL0", "saatLBL2"}) {
        const ReportLabel& l = report.label(QString::fromUtf8(name));
        QCOMPARE(l.backColor(), kYellow);
        QVERIFY(l.format().bold);
        QCOMPARE(l.format().size, 8.0);
        QCOMPARE(l.format().align, ReportStyle::Center);
        QCOMPARE(l.format().valign, ReportStyle::Middle);
    }
    // Cells: the teacher bold to the left, slots centred, in the row size and height.
    QCOMPARE(report.label(QStringLiteral("lbl0")).geometry(), QRectF(0, 0, 1200, 600));
    QCOMPARE(report.label(QStringLiteral("lbl3")).geometry(), QRectF(7866, 0, 3333, 600));
    QVERIFY(report.label(QStringLiteral("lbl0")).format().bold);
    QCOMPARE(report.label(QStringLiteral("lbl0")).format().align, ReportStyle::Left);
    QVERIFY(!report.label(QStringLiteral("lbl1")).format().bold);
    QCOMPARE(report.label(QStringLiteral("lbl1")).format().align, ReportStyle::Center);
    QCOMPARE(report.label(QStringLiteral("lbl1")).format().size, 6.0);
    QCOMPARE(report.label(QStringLiteral("lbl1")).format().valign, ReportStyle::Middle);

    const QString ali1 = groupCell("9. SINIF", "Biyoloji", "1.GRUP", "A-101");
    const QString ali2 = groupCell("9. SINIF", "Kimya", "1.GRUP", "A-101");
    // The report puts the running number before the name; the grid has none. An empty teacher
    // leaves "1) " with its blank.
    QCOMPARE(detailRows(report, {"lbl0", "lbl1", "lbl2", "lbl3"}),
             (ReportRows{
                 {"1) ", "", groupCell("9. SINIF", "Tarih", "1.GRUP", "A-101"),
                  groupCell("9. SINIF", "Coğrafya", "1.GRUP", "A-101")},
                 {"2) Ali Veli", "", ali1, ali2},
                 {"3) ALİ VELİ", "", ali1, ali2},
                 {"4) Can Er", "", "", ""},  // a teacher without groups in the open slots: empty cells
                 {"5) Zeki Ay", groupCell("10. SINIF", "Fizik", "2.GRUP", "B-2"), "", ""},
             }));
    // Empty cells print framed all the same.
    const QList<const PageItem*> canEr = p.named(QStringLiteral("lbl3"));
    // One cell for each of the five teachers, in the order of the rows, so index 3 is Can Er,
    // whose cells are empty.
    QCOMPARE(canEr.size(), 5);
    QVERIFY(canEr[3]->borders().left.width > 0);

    // The table lies on the paper within the 11325-twip sections, under the heads.
    const PageItem* first = p.text(QStringLiteral("lbl0"));
    const PageItem* last = p.named(QStringLiteral("lbl3")).last();
    // 1200 + 9999 = 11199 twips, within the 11325 the paper leaves between its margins.
    QCOMPARE(last->rect.right() - first->rect.left(), 1200.0 + 3 * 3333);
    QCOMPARE(p.size.width() - p.margins.left() - p.margins.right(), 11325.0);
    QVERIFY(last->rect.right() <= p.size.width() - p.margins.right());
    QVERIFY(first->rect.top() >= p.text(QStringLiteral("saatLBL0"))->rect.bottom());
}

void TestCourseTable::reportSettingsFromTheWindow() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    w->ComboYaziBuyukluguBaslik->setCurrentText(QStringLiteral("12"));
    w->ComboYaziBuyukluguSatir->setCurrentText(QStringLiteral("4"));
    w->TxtSatirGen->setText(QStringLiteral("850"));
    RPR1KursProgramYeniYatay report(w);
    QVERIFY(report.run());
    QCOMPARE(report.headingSize(), 12);
    QCOMPARE(report.rowSize(), 4);
    QCOMPARE(report.rowHeight(), 850);
    QCOMPARE(report.label(QStringLiteral("günLBL1")).format().size, 12.0);
    QCOMPARE(report.label(QStringLiteral("saatLBL2")).format().size, 12.0);
    QCOMPARE(report.label(QStringLiteral("lbl0")).format().size, 4.0);
    // Left edge of the second slot column, 1200 + 4933 = 6133, with the 850 from the box as its
    // height.
    QCOMPARE(report.label(QStringLiteral("lbl2")).geometry(), QRectF(1200 + 4933, 0, 4933, 850));
    // A reprint with other settings starts from the layout afresh.
    w->ComboYaziBuyukluguBaslik->setCurrentText(QStringLiteral("5"));
    QVERIFY(report.run());
    QCOMPARE(report.label(QStringLiteral("günLBL1")).format().size, 5.0);
    // Heads are made anew on each run; had the first run's heads stayed, the page would carry this
    // one twice.
    QCOMPARE(report.pages()[0].named(QStringLiteral("günLBL1")).size(), 1);
}

void TestCourseTable::reportWithoutOpenSlotsPrintsTheFirstColumn() {
    addGroup(QStringLiteral("Zeki Ay"), kPzt, kDers12);
    addGroup(QStringLiteral("Ali Veli"), kPzt, kDers12);
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    // Index 0 prints portrait, index 1 landscape. Neither may stumble over a table without slot
    // columns.
    for (int o = 0; o < 2; ++o) {
        w->OPTkagit[o]->click();
        w->BtnYazdir->click();
        auto* report = qobject_cast<CourseTableReport*>(w->report());
        QVERIFY(report);
        QVERIFY(report->preview());
        QCOMPARE(report->slotWidth(), 0);
        const ReportPage& p = report->pages()[0];
        QCOMPARE(p.text(QStringLiteral("günLBL0"))->text, QStringLiteral("GÜN / SAAT"));
        QCOMPARE(p.text(QStringLiteral("saatLBL0"))->text, QStringLiteral("ÖĞRETMEN"));
        QVERIFY(!report->findLabel(QStringLiteral("günLBL1")));
        QVERIFY(!report->findLabel(QStringLiteral("lbl1")));
        // Sorted by name, not in the order stored: Zeki Ay was added first.
        QCOMPARE(detailRows(*report, {"lbl0"}), (ReportRows{{"1) Ali Veli"}, {"2) Zeki Ay"}}));
        report->closePreview();
    }
    QVERIFY(dialogs.prompts().isEmpty());
}

void TestCourseTable::reportPagesAndFiles() {
    TimetableData::settings(QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("2024-2025"),
                            QStringLiteral("Ayşe Demir"));
    Transaction batch(db());
    const QStringList days{kPzt, kSali, QStringLiteral("ÇARŞAMBA"), QStringLiteral("PERŞEMBE")};
    const QStringList blocks{kDers12, kDers34, QStringLiteral("5-6. DERS")};
    for (const QString& d : days)
        for (const QString& b : blocks) addSlot(d, b);
    // Thursday has no clock times; the third block no chart rows.
    TimetableData::chart(kDers12, QStringLiteral("Giriş"), {"08:30", "08:35", "08:40"});
    TimetableData::chart(kDers12, QStringLiteral("Çıkış"), {"09:10", "09:15", "09:20"});
    TimetableData::chart(kDers34, QStringLiteral("Giriş"), {"09:20", "09:20", "09:20"});
    TimetableData::chart(kDers34, QStringLiteral("Çıkış"), {"10:00", "10:00", "10:00"});
    const QStringList lessons{"Matematik", "Fizik", "Kimya", "Biyoloji", "Türkçe", "Tarih", "Coğrafya", "İngilizce"};
    for (int t = 1; t <= 30; ++t) {
        const QString name = QStringLiteral("Öğretmen %1").arg(t, 2, 10, QLatin1Char('0'));
        for (int g = 0; g < 3; ++g) {
            // The three groups of a teacher lie 0, 7 and 2 places on, counted round the 12 slots,
            // so they never share a cell. Teacher 1 gets slots 5, 0 and 7; slot 7 is day 7 / 3 =
            // 2, block 7 % 3 = 1, Wednesday's 3-4.
            const int slot = (t * 5 + g * 7) % 12;
            addGroup(name, days[slot / 3], blocks[slot % 3], lessons[(t + g) % 8], QStringLiteral("%1.GRUP").arg(g + 1),
                     QStringLiteral("%1. SINIF").arg(9 + (t + g) % 4), QStringLiteral("D-%1").arg(t % 9 + 1));
        }
    }
    batch.commit();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    w->TxtAciklama->setPlainText(
        QStringLiteral("Kurslar 17:00'de başlar. Devamsızlık sınırını aşan öğrenci kurstan çıkarılır.\n"
                       "Derslik değişiklikleri kurs koordinatörüne bildirilir."));
    const QList<std::pair<CourseTableReport*, QString>> reports{{new RPR1KursProgramYeni(w), "portrait"},
                                                                {new RPR1KursProgramYeniYatay(w), "landscape"}};
    for (const auto& [report, name] : reports) {
        QVERIFY(report->run());
        // At least two pages are required, or the checks on repeated heads and running numbers
        // would prove nothing.
        QVERIFY2(report->pageCount() >= 2, qPrintable(name));
        // Every page has both head rows and the footer; the numbering runs on over the pages.
        for (const ReportPage& p : report->pages()) {
            QCOMPARE(p.named(QStringLiteral("günLBL1")).size(), 1);
            // The twelfth head is the last column, so the row of slot heads is complete on this
            // page.
            QCOMPARE(p.named(QStringLiteral("saatLBL12")).size(), 1);
            QCOMPARE(p.text(QStringLiteral("LBLokulmuduru"))->text, QStringLiteral("Ayşe Demir\r\nOkul Müdürü"));
            // The table is printed whole: every head lies on the paper.
            const PageItem* right = p.text(QStringLiteral("saatLBL12"));
            QVERIFY(right->rect.right() <= p.size.width() - p.margins.right());
        }
        // Gathers the rows of all pages: 30 of them, ending in number 30, show that no teacher is
        // lost or printed twice at a page break.
        const ReportRows rows = detailRows(*report, {"lbl0"});
        QCOMPARE(rows.size(), 30);
        QCOMPARE(rows.first(), QStringList{"1) Öğretmen 01"});
        QCOMPARE(rows.last(), QStringList{"30) Öğretmen 30"});
        keepPdf(*report, QStringLiteral("timetable-course-table-%1.pdf").arg(name), report->pageCount());
    }
}

void TestCourseTable::thirtySlotsFit_data() {
    QTest::addColumn<bool>("portrait");
    QTest::newRow("landscape (the default)") << false;
    QTest::newRow("portrait") << true;
}

void TestCourseTable::thirtySlotsFit() {
    QFETCH(bool, portrait);
    TimetableData::settings(QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("2024-2025"),
                            QStringLiteral("Ayşe Demir"));
    Transaction batch(db());
    const QStringList days{kPzt, kSali, QStringLiteral("ÇARŞAMBA"), QStringLiteral("PERŞEMBE"), QStringLiteral("CUMA")};
    const QStringList blocks{kDers12,
                             kDers34,
                             QStringLiteral("5-6. DERS"),
                             QStringLiteral("7-8. DERS"),
                             QStringLiteral("9-10. DERS"),
                             QStringLiteral("11-12. DERS")};
    for (const QString& d : days)
        for (const QString& b : blocks) addSlot(d, b);
    // Fills in clock times for all thirty slots, so every head has to fit two lines into its
    // narrow column.
    TimetableData::usualChart();
    // Long lesson and room names beside short ones, to strain columns that are only 333 or 493
    // twips wide.
    const QStringList lessons{"T.C. İnkılap Tarihi ve Atatürkçülük", "Türk Dili ve Edebiyatı", "Matematik", "Fizik"};
    const QStringList rooms{"Fen Bilimleri Laboratuvarı 2", "Derslik 101", "Bilişim Teknolojileri Sınıfı", "Z-4"};
    for (int t = 1; t <= 12; ++t) {
        const QString name = QStringLiteral("Öğretmen Adı Soyadı %1").arg(t, 2, 10, QLatin1Char('0'));
        for (int g = 0; g < 4; ++g) {
            // The four groups lie 0, 11, 22 and 3 places on, counted round the 30 slots, so no two
            // of a teacher meet. Teacher 1 starts on slot 7: day 7 / 6 = 1, block 7 % 6 = 1,
            // Tuesday's 3-4.
            const int slot = (t * 7 + g * 11) % 30;
            addGroup(name, days[slot / 6], blocks[slot % 6], lessons[(t + g) % 4], QStringLiteral("%1.GRUP").arg(g + 1),
                     QStringLiteral("%1. SINIF").arg(9 + (t + g) % 4), rooms[(t * 3 + g) % 4]);
        }
    }
    batch.commit();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QStringList note;
    for (int i = 1; i <= 15; ++i) note << QStringLiteral("%1. Kurslar ilan edilen saatte başlar.").arg(i);
    w->TxtAciklama->setPlainText(note.join(u'\n'));
    std::unique_ptr<CourseTableReport> report;
    if (portrait)
        report = std::make_unique<RPR1KursProgramYeni>(w);
    else
        report = std::make_unique<RPR1KursProgramYeniYatay>(w);
    QVERIFY(report->run());
    // 10000 / 30 = 333.3 and 14800 / 30 = 493.3, both rounded down to the nearest whole twip.
    QCOMPARE(report->slotWidth(), portrait ? 333 : 493);
    for (const ReportPage& p : report->pages()) {
        // The note whole at every foot, above the bottom margin and below the table.
        const PageItem* text = p.text(QStringLiteral("LBLaciklama"));
        // Fifteen lines have fourteen breaks between them, so a lost line would show here.
        QCOMPARE(text->text.count(u'\n'), 14);
        // The half twip leaves room for rounding in the layout.
        QVERIFY(text->rect.bottom() <= p.size.height() - p.margins.bottom() + 0.5);
        for (const PageItem* cell : p.named(QStringLiteral("lbl0"))) QVERIFY(cell->rect.bottom() <= text->rect.top());
        // The heads of a row as high as one another.
        for (int c = 1; c <= 30; ++c)
            QCOMPARE(p.text(QStringLiteral("saatLBL%1").arg(c))->rect.height(),
                     p.text(QStringLiteral("saatLBL0"))->rect.height());
    }
    QCOMPARE(detailRows(*report, {"lbl0"}).size(), 12);
    QCOMPARE(misfitText(*report), QString());
    keepPdf(*report, QStringLiteral("timetable-course-table-30-slots-%1.pdf").arg(portrait ? "portrait" : "landscape"),
            report->pageCount());
}

void TestCourseTable::longNoteLosesNoLine_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("portrait");
    // Whether the note is too long for the foot and needs pages of its own after the table: 15
    // lines fit, 60 and 200 do not.
    QTest::addColumn<bool>("notePages");
    QTest::newRow("15 lines, landscape") << 15 << false << false;
    QTest::newRow("60 lines, landscape") << 60 << false << true;
    QTest::newRow("60 lines, portrait") << 60 << true << true;
    QTest::newRow("200 lines, portrait") << 200 << true << true;
}

// A note longer than a foot may hold shows its first lines at the foot of every page of the table and
// goes on at the foot of pages of its own: every line printed once after the table's pages, none sliced,
// none below the margin.
void TestCourseTable::longNoteLosesNoLine() {
    QFETCH(int, lines);
    QFETCH(bool, portrait);
    QFETCH(bool, notePages);
    TimetableData::settings(QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("2024-2025"),
                            QStringLiteral("Ayşe Demir"));
    Transaction batch(db());
    addSlot(kPzt, kDers12);
    addSlot(kSali, kDers34);
    // Odd numbers go on the Monday slot, even ones on the Tuesday slot, giving 40 rows in which
    // one of the two cells is filled.
    for (int t = 1; t <= 40; ++t)
        addGroup(QStringLiteral("Öğretmen %1").arg(t, 2, 10, QLatin1Char('0')), t % 2 ? kPzt : kSali,
                 t % 2 ? kDers12 : kDers34, QStringLiteral("Fizik"), QStringLiteral("1.GRUP"),
                 QStringLiteral("9. SINIF"), QStringLiteral("D-1"));
    batch.commit();
    ExpectDialogs dialogs;
    FrmR1ProgramYazdirma2* w = openWindow();
    QStringList note;
    for (int i = 1; i <= lines; ++i) note << QStringLiteral("%1. Kurslar ilan edilen saatte başlar.").arg(i);
    w->TxtAciklama->setPlainText(note.join(u'\n'));
    std::unique_ptr<CourseTableReport> report;
    if (portrait)
        report = std::make_unique<RPR1KursProgramYeni>(w);
    else
        report = std::make_unique<RPR1KursProgramYeniYatay>(w);
    QVERIFY(report->run());
    // Collects the note in two parts: the lines at the foot of the table's pages, kept once
    // because they repeat, and the lines on the pages that follow.
    QStringList first, rest;
    int tablePages = 0;
    for (const ReportPage& p : report->pages()) {
        const PageItem* text = p.text(QStringLiteral("LBLaciklama"));
        QVERIFY(text);
        QVERIFY(text->rect.bottom() <= p.size.height() - p.margins.bottom() + 0.5);
        // Accepts a break with or without the carriage return, so a leftover one cannot make equal
        // lines look different.
        const QStringList shown = text->text.split(QRegularExpression(QStringLiteral("\r?\n")));
        // A page with at least one teacher cell belongs to the table; any other page carries only
        // the note.
        if (!p.named(QStringLiteral("lbl0")).isEmpty()) {
            ++tablePages;
            QCOMPARE(rest, QStringList());  // no table page after a page of the note
            if (first.isEmpty()) first = shown;
            // Every page of the table has to show the same opening lines, not the next part of the
            // note.
            QCOMPARE(shown, first);
            QVERIFY(!p.named(QStringLiteral("saatLBL1")).isEmpty());
        } else {
            rest << shown;
            // Pages of the note carry no slot heads, since there is no table beneath them.
            QVERIFY(p.named(QStringLiteral("saatLBL1")).isEmpty());
        }
    }
    QCOMPARE(detailRows(*report, {"lbl0"}).size(), 40);
    // More pages in all than pages of the table means that note pages were added; this must be so
    // exactly when the case expects it.
    QCOMPARE(tablePages < report->pageCount(), notePages);
    // Foot and following pages put together give the note line for line, so none is missing,
    // doubled or out of order.
    QCOMPARE(first + rest, note);
    QCOMPARE(misfitText(*report), QString());
    // One file is enough for looking at by eye; the longest case is kept.
    if (lines == 200) keepPdf(*report, QStringLiteral("timetable-course-table-long-note.pdf"), report->pageCount());
}

QTEST_MAIN(TestCourseTable)
#include "tst_coursetable.moc"
