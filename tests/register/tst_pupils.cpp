/*
 * Drives the pupil register window, its phone number window and its bulk class, branch and number
 * window through their real buttons and grids, then compares what the grids show with what the
 * store holds. A test puts its rows into a fresh temporary store with plain SQL and then opens the
 * register, because the list is filled on opening. The two smaller windows are reached through the
 * register's buttons. Answers to message boxes are queued in ExpectDialogs before the click that
 * brings the boxes up. Results are read back by rowid, since the four key columns (class level,
 * branch, number, name) are the very values that the windows search by and change.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "AnaFrm.h"
#include "Frm2OgrenciSinifNoDegistirme.h"
#include "Frm2OgrenciTelefon.h"
#include "Frm2Ogrenciler.h"
#include "Listeler.h"
#include "RPR2OgrenciTelefon.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

namespace {

// The blank at the end belongs to the message: the text is compared whole, so trimming it here
// would fail the check.
const QString kDolu = QStringLiteral("Öğrenci bilgilerinden Sınıf, Şube, No ve Adsoyad bilgileri boş olamaz. ");
const QString kKayitli = QStringLiteral("Bu öğrenci kayıtlı...");
const QString kSilinecek = QStringLiteral("Seçili öğrenciler silinecek. EMİN MİSİNİZ?");
const QString kSilindi = QStringLiteral("Seçili Öğrenciler Silindi.");

// Asked afresh at each use, so no reference to a store is carried from one test to the next while
// init() and cleanup() replace the TempStore.
Store& db() {
    return Baglanti();
}

// Inserts a register row directly, without going through the window, and hands back its rowid,
// which still finds the row after its key has changed. The fixed school gives the tests a column
// that no window here edits, so they can see that a save leaves it alone.
qint64 pupil(const QString& sinif, const QString& sube, const QString& no, const QString& ad, const QString& tlf = {},
             const QString& veli = {}) {
    db().exec(QStringLiteral("INSERT INTO \"ögrenciler\" (\"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\", \"puan\", "
                             "\"okul\", \"ögrtlf\", \"velitlf\") VALUES (?, ?, ?, ?, '85', 'Merkez Ortaokulu', ?, ?)"),
              {sinif, sube, no, ad, tlf, veli});
    return db().lastInsertRowId();
}

// The row carries two class levels: "ögrsınıf" is part of the pupil's key and comes from the
// caller, while "drssınıf" belongs to the lesson and stays '9. SINIF'. A change of the pupil's
// class must touch the first and leave the second, so the two must not be mixed up when columns
// are added.
qint64 enrol(const QString& sinif, const QString& sube, const QString& no, const QString& ad, const QString& ders) {
    db().exec(QStringLiteral(
                  "INSERT INTO \"ögrencidersleri\" (\"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\", \"puan\", "
                  "\"drssınıf\", \"dersadı\", \"ögretmen\", \"okul\", \"gün\", \"saat\", \"derslik\", \"grup\") "
                  "VALUES (?, ?, ?, ?, '85', '9. SINIF', ?, 'Ali Öz', 'Merkez', 'SALI', '1-2. DERS', 'D1', '1.GRUP')"),
              {sinif, sube, no, ad, ders});
    return db().lastInsertRowId();
}

// Same key columns as enrol(), in the same order, so one set of arguments describes a pupil in the
// three tables. The fixed date and state are there to show that moving a pupil leaves the rest of
// the absence as it was.
qint64 absence(const QString& sinif, const QString& sube, const QString& no, const QString& ad, const QString& ders) {
    db().exec(QStringLiteral("INSERT INTO \"devamsızlık\" (\"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\", \"puan\", "
                             "\"drssınıf\", \"dersadı\", \"grup\", \"ögretmen\", \"devamsızlıktarihi\", \"durum\") "
                             "VALUES (?, ?, ?, ?, '85', '9. SINIF', ?, '1.GRUP', 'Ali Öz', '12.03.2019', 'AKTİF')"),
              {sinif, sube, no, ad, ders});
    return db().lastInsertRowId();
}

// The pupil key and one more column of a row, joined with "|".
QString keyOf(const QString& table, qint64 id, const QString& extra = QStringLiteral("adsoyad")) {
    // The fifth value is read by position because its column may be one of the four before it.
    // With the default extra the name comes twice, as in "9. SINIF|A Şubesi|1|Ece Naz|Ece Naz",
    // and the expected strings further down rely on that.
    const Row r =
        db().first(QStringLiteral("SELECT \"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\", %1 FROM %2 WHERE rowid = ?")
                       .arg(Store::quote(extra), Store::quote(table)),
                   {id});
    return QStringList{r[u"ögrsınıf"], r[u"şube"], r[u"ögrno"], r[u"adsoyad"], r.text(4)}.join(u'|');
}

// Row 0 is the heading row, so reading starts at 1 and a grid without pupils gives an empty list.
// Hidden rows are included, since they remain rows of the grid.
QStringList column(const Grid* g, int col) {
    QStringList list;
    for (int r = 1; r < g->rows(); ++r) list.append(g->text(r, col));
    return list;
}

// The texts "1" to "n", which is what the "SIRA" column holds when its rows are numbered from the
// top; numbers(3) gives "1", "2", "3".
QStringList numbers(int n) {
    QStringList list;
    for (int i = 1; i <= n; ++i) list.append(QString::number(i));
    return list;
}

// Fills columns 2 to 5 of the entry row: class level, branch, number, name. The cells are set
// directly, without opening an editor. A list shorter than four leaves the remaining cells empty,
// because value() returns an empty string past the end.
void typeEntry(Frm2Ogrenciler* w, const QStringList& values) {
    for (int i = 0; i < 4; ++i) w->GridYeni->setText(1, 2 + i, values.value(i));
}

}  // namespace

// QtTest runs the private slots in the order they are declared here, with init() before and
// cleanup() after each run. A slot ending in _data supplies the rows for the slot of the same
// name, and each of its rows is a run of its own with a fresh store.
class TestPupils : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    // The order matters: windows closed by the test are deleted later by the event loop, so those
    // deletions are carried out first, while the store they were opened on still exists. This also
    // runs after a failed check has left a test half-way.
    void cleanup() {
        flushDeletes();
        store_.reset();
    }

    // The register window.
    void emptyRegister();
    void addRefusesAnEmptyValue_data();
    void addRefusesAnEmptyValue();
    void addStoresAsTypedAndOnce();
    void caseVariantIsRefused();
    void entryRowAndItsLists();
    void ticksCounterAndSort();
    void deleteRemovesThePupilEverywhere();
    void deleteAllThroughTheHeadingBox();
    void deleteFailureRollsBack();
    void nullKeyColumnsAreFoundAsEmpty();
    void smallWindowsDisableTheRegister();

    // The phone numbers and their printed list.
    void phoneNumbersSavedVerbatim();
    void numbersTypedOneUnderAnother_shownWindow_data();
    void numbersTypedOneUnderAnother_shownWindow();
    void phoneCaseVariantsTakeTheLaterRow();
    void phoneSaveFailureRollsBack();
    void phoneSaveOfAMissingPupilSaysSo();
    void phoneEmptyRegister();
    void printedListFollowsTheGrid();

    // The bulk change.
    void bulkChangeMovesThePupilEverywhere();
    void bulkSwapKeepsEnrolmentsApart();
    void bulkSkipsARowWithAnEmptyCell_data();
    void bulkSkipsARowWithAnEmptyCell();
    void bulkSavesHiddenRows();
    void bulkSaveFailureRollsBack();
    void bulkChangeOfAMissingPupilSaysSo();
    void search_data();
    void search();
    void searchClearAndRenumber();

    void insideTheMainWindow();
    void screenshots();

private:
    // Owned here so that the store outlives the local windows of a test function and is dropped in
    // cleanup(), after those windows are gone.
    std::unique_ptr<TempStore> store_;
};

// --- The register window ------------------------------------------------------------------------

void TestPupils::emptyRegister() {
    ExpectDialogs dialogs;
    // Created on the heap because the window deletes itself once it is closed; the QPointer turns
    // null at that moment. The tests that keep the register as a local variable must therefore
    // leave it open and let the scope end it.
    QPointer<Frm2Ogrenciler> w = new Frm2Ogrenciler;
    QVERIFY(w->open());
    QCOMPARE(w->windowTitle(), QStringLiteral("ÖĞRENCİ GİRİŞİ"));
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QCOMPARE(w->GridOgrenci->cols(), 8);
    // Column 0 holds the tick box, so the heading texts are compared from column 1 on.
    QCOMPARE(w->GridOgrenci->rowTexts(0).mid(1, 5),
             QStringList({"SIRA", "SINIFI", "ŞUBESİ", "ÖĞRENCİ NO", "ÖĞRENCİ AD SOYAD"}));
    QCOMPARE(w->GridOgrenci->cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(w->GridOgrenci->rowHeight(0), 480);
    QCOMPARE(w->GridYeni->rows(), 2);
    // The entry grid uses the same column numbers as the list: 2 to 5 mean class level, branch,
    // number and name in both. Its columns 0 and 1 have no counterpart to type into and are closed
    // to zero width.
    QCOMPARE(w->GridYeni->colWidth(0), 0);
    QCOMPARE(w->GridYeni->colWidth(1), 0);
    QCOMPARE(w->LBLsecilenogrenci->text(), QStringLiteral("Seçilen:"));
    QVERIFY(!w->BtnOgrSil->isEnabled());
    // A window is as high as a whole number of pixels, so its height in twips may miss the
    // standard by less than one pixel's worth. Exact equality would depend on that rounding.
    QVERIFY(qAbs(w->heightTwips() - ChildWindow::standardHeightTwips()) < Text::kTwipsPerPixel);
    // Looked up by object name, so a control that loses its name fails here even though the member
    // pointer would still work.
    QVERIFY(w->findChild<QWidget*>(QStringLiteral("FrameXP1")));
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("Command2")));
    w->BtnKapat->click();
    flushDeletes();
    QVERIFY(!w);
}

// Each row leaves exactly one of the four values empty, so that a check dropped for a single
// column shows up under that column's name.
void TestPupils::addRefusesAnEmptyValue_data() {
    QTest::addColumn<QStringList>("values");
    QTest::newRow("class level") << QStringList{"", "A Şubesi", "12", "Ayşe Işık"};
    QTest::newRow("branch") << QStringList{"9. SINIF", "", "12", "Ayşe Işık"};
    QTest::newRow("number") << QStringList{"9. SINIF", "A Şubesi", "", "Ayşe Işık"};
    QTest::newRow("name") << QStringList{"9. SINIF", "A Şubesi", "12", ""};
}

void TestPupils::addRefusesAnEmptyValue() {
    QFETCH(QStringList, values);
    pupil("9. SINIF", "B Şubesi", "1", "Can Ak");
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    // The tick serves as a marker. Refilling the list clears ticks, so finding it again after the
    // refused save proves that the list was left as it was.
    w.GridOgrenci->setChecked(1, 0, true);
    typeEntry(&w, values);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text, kDolu);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(countRows("ögrenciler"), 1);
    QVERIFY(w.GridOgrenci->isChecked(1, 0));  // the list was not refilled
    // The refused values stay in the entry row, where the user can fill in the missing one.
    QCOMPARE(w.GridYeni->rowTexts(1).mid(2), values);
}

void TestPupils::addStoresAsTypedAndOnce() {
    ExpectDialogs dialogs;
    pupil("5. SINIF", "A Şubesi", "3", "Zeynep Er");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    // Blanks alone are a value, stored as typed; an apostrophe is an ordinary letter.
    const QStringList values{"9. SINIF", "Ç Şubesi", "  ", "Ay'şe O'Neil "};
    typeEntry(&w, values);
    w.BtnKaydet->click();
    QVERIFY(dialogs.prompts().isEmpty());
    QCOMPARE(countRows("ögrenciler"), 2);
    // The highest rowid is the row added last, so this reads the new pupil and not the one
    // inserted at the start.
    const Row r = db().first(QStringLiteral("SELECT * FROM \"ögrenciler\" ORDER BY rowid DESC"));
    QCOMPARE(QStringList({r[u"ögrsınıf"], r[u"şube"], r[u"ögrno"], r[u"adsoyad"]}), values);
    // Columns the entry row has no cell for must be NULL, not an empty text.
    QVERIFY(r.isNull(u"puan") && r.isNull(u"okul") && r.isNull(u"ögrtlf") && r.isNull(u"velitlf") && r.isNull(u"sıra"));
    QCOMPARE(w.GridOgrenci->rows(), 3);
    QCOMPARE(column(w.GridOgrenci, 1), numbers(2));
    // Heading row, the pupil already there, then the new one: the added pupil sits in row 2.
    QCOMPARE(w.GridOgrenci->row(), 2);  // the new pupil is the current row
    QCOMPARE(w.GridOgrenci->col(), 2);
    QCOMPARE(w.GridYeni->rowTexts(1).mid(2), values);  // the entry row keeps its values

    // A second press finds the pupil registered.
    dialogs.press(Dialogs::Ok);
    // Nothing is typed again: the entry row kept its values, so the same button now offers an
    // exact duplicate. The count must stay at 2 and the registered pupil's row stays current.
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kKayitli);
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(countRows("ögrenciler"), 2);
    QCOMPARE(w.GridOgrenci->row(), 2);
}

void TestPupils::caseVariantIsRefused() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "12", "Ali Işık");
    pupil("9. SINIF", "İ Şubesi", "14", "İpek Irmak");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    // The cursor starts on row 1, so that the later check against row 2 means something. The entry
    // clashes with the pupil in row 2 by letter case alone, and the refusal must not take the
    // cursor there.
    w.GridOgrenci->setCurrentCell(1, 3);
    // Turkish letter case: i/İ and ı/I are the same letter to the store.
    dialogs.press(Dialogs::Ok);
    typeEntry(&w, {"9. sınıf", "i şubesi", "14", "ipek ırmak"});
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kKayitli);
    QCOMPARE(countRows("ögrenciler"), 2);
    QVERIFY(w.GridOgrenci->row() != 2);  // no row equals the entry exactly
    // Another pupil with the same name in another branch is a new pupil.
    typeEntry(&w, {"9. SINIF", "B Şubesi", "12", "Ali Işık"});
    // Class level, number and name equal those of row 1 and only the branch differs. The add goes
    // through, which shows that the branch counts in the duplicate check. As the third pupil it
    // becomes row 3.
    w.BtnKaydet->click();
    QCOMPARE(countRows("ögrenciler"), 3);
    QCOMPARE(w.GridOgrenci->row(), 3);
}

void TestPupils::entryRowAndItsLists() {
    ExpectDialogs dialogs;
    pupil("10. SINIF", "Ü Şubesi", "501", "Şükrü Öztürk");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    typeEntry(&w, {"5. SINIF", "A Şubesi", "1", "x"});
    // "Yeni" empties the row and opens the class level cell with its list.
    w.BtnYeni->click();
    // The grid has six columns, the two of zero width included, and "Yeni" clears them together.
    QCOMPARE(w.GridYeni->rowTexts(1), QStringList(6, QString()));
    QVERIFY(w.GridYeni->isEditing());
    QCOMPARE(w.GridYeni->col(), 2);
    auto* combo = qobject_cast<QComboBox*>(w.GridYeni->editor());
    QVERIFY(combo);
    // Eight class levels, so index 7 is the last entry. The list cannot be typed into, which
    // limits the cell to these values.
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->itemText(7), QStringLiteral("12. SINIF"));
    QVERIFY(!combo->isEditable());
    // The editor is cancelled before the cursor moves on, so that the list's current entry is not
    // written into the cell.
    w.GridYeni->cancelEdit();
    w.GridYeni->setCurrentCell(1, 3);
    w.GridYeni->editCell();
    // The editor is fetched again for the new cell; the pointer from before belongs to an editor
    // that has been cancelled.
    combo = qobject_cast<QComboBox*>(w.GridYeni->editor());
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QStringLiteral("A Şubesi"));
    QCOMPARE(combo->itemText(27), QStringLiteral("Z Şubesi"));
    w.GridYeni->cancelEdit();
    w.GridYeni->setCurrentCell(1, 5);
    w.GridYeni->editCell();
    // Columns without a list get a plain text editor.
    QVERIFY(qobject_cast<QLineEdit*>(w.GridYeni->editor()));
    w.GridYeni->cancelEdit();
    QCOMPARE(branchList().split(u'|').size(), 29);  // 28 branches and the closing separator

    // A double-click on a pupil copies it into the entry row.
    clickCell(w.GridOgrenci, 1, 4, true);
    // Both grids share their column numbers, so the pupil's columns 2 to 5 arrive unchanged in the
    // same places of the entry row.
    QCOMPARE(w.GridYeni->rowTexts(1).mid(2), QStringList({"10. SINIF", "Ü Şubesi", "501", "Şükrü Öztürk"}));
}

void TestPupils::ticksCounterAndSort() {
    ExpectDialogs dialogs;
    // The values are chosen so that each order differs. By number the pupils run 4, 30, 200, while
    // a text sort would give 200, 30, 4; by name they run Ahmet, Büşra, Cemil; and the store has
    // them as 30, 4, 200.
    pupil("9. SINIF", "A Şubesi", "30", "Cemil Bal");
    pupil("10. SINIF", "A Şubesi", "4", "Ahmet Can");
    pupil("9. SINIF", "B Şubesi", "200", "Büşra Çay");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    clickCell(w.GridOgrenci, 1, 0);
    clickCell(w.GridOgrenci, 3, 0);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 2"));
    QVERIFY(w.BtnOgrSil->isEnabled());
    clickCell(w.GridOgrenci, 1, 0);
    // Ticks on rows 1 and 3 make two; the second click on row 1 takes its tick away and leaves row
    // 3.
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 1"));
    // A click on another cell only recounts.
    clickCell(w.GridOgrenci, 2, 3);
    QCOMPARE(w.GridOgrenci->checkedCount(), 1);
    // The heading box ticks all on its first click, whatever was ticked, and clears all on the next.
    clickCell(w.GridOgrenci, 0, 0);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 3"));
    clickCell(w.GridOgrenci, 0, 0);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w.BtnOgrSil->isEnabled());

    // A heading sorts by its column (numbers by value); the numbers of the rows go with them.
    clickCell(w.GridOgrenci, 0, 4);
    QCOMPARE(column(w.GridOgrenci, 4), QStringList({"4", "30", "200"}));
    // Ahmet (number 4) was loaded second and Cemil (30) first, so the sorted column reads 2, 1, 3.
    // The register does not renumber after a sort, unlike the phone and bulk windows.
    QCOMPARE(column(w.GridOgrenci, 1), QStringList({"2", "1", "3"}));
    clickCell(w.GridOgrenci, 0, 5);
    QCOMPARE(column(w.GridOgrenci, 5), QStringList({"Ahmet Can", "Büşra Çay", "Cemil Bal"}));

    // Adding a pupil refills the list without ticks.
    clickCell(w.GridOgrenci, 1, 0);
    clickCell(w.GridOgrenci, 2, 0);
    typeEntry(&w, {"11. SINIF", "C Şubesi", "7", "Deniz Ek"});
    w.BtnKaydet->click();
    QCOMPARE(w.GridOgrenci->checkedCount(), 0);
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w.BtnOgrSil->isEnabled());
    // Refilling also ends the sort by name: four pupils, numbered 1 to 4 from the top again.
    QCOMPARE(column(w.GridOgrenci, 1), numbers(4));
}

void TestPupils::deleteRemovesThePupilEverywhere() {
    ExpectDialogs dialogs;
    // The apostrophe would end a quoted SQL text early, so this name passes only if the values are
    // bound or escaped on their way into each of the deletes.
    const QString ad = QStringLiteral("Ay'şe O'Neil");
    // The pupil to delete is 9. SINIF, A Şubesi, 12, Ay'şe O'Neil. The rows around it differ in
    // one part of the key: this one has another name, the third pupil has another number. A delete
    // that compares fewer than the four columns would take one of them along.
    const qint64 other = pupil("9. SINIF", "A Şubesi", "12", QStringLiteral("Ali Işık"));
    pupil("9. SINIF", "A Şubesi", "12", ad);
    const qint64 sameNameOtherNo = pupil("9. SINIF", "A Şubesi", "13", ad);
    enrol("9. SINIF", "A Şubesi", "12", ad, "MATEMATİK");
    enrol("9. sınıf", "a şubesi", "12", QStringLiteral("AY'ŞE O'NEİL"), "FİZİK");  // a case variant
    const qint64 keep1 = enrol("9. SINIF", "A Şubesi", "13", ad, "FİZİK");
    const qint64 keep2 = enrol("9. SINIF", "A Şubesi", "12", QStringLiteral("Ali Işık"), "FİZİK");
    absence("9. SINIF", "A Şubesi", "12", ad, "MATEMATİK");
    absence("9. SINIF", "A ŞUBESİ", "12", QStringLiteral("ay'şe o'neil"), "FİZİK");
    // The number 120 begins with 12, so a comparison by prefix would wrongly remove this absence.
    const qint64 keep3 = absence("9. SINIF", "A Şubesi", "120", ad, "FİZİK");
    // The lesson and its timetable entry carry the same lesson name as the deleted enrolment. They
    // belong to the school and not to the pupil, so both must survive.
    db().exec(
        QStringLiteral("INSERT INTO \"dersler\" (\"drssınıf\", \"dersadı\", \"ögretmen\") VALUES ('9. SINIF', "
                       "'MATEMATİK', 'Ali Öz')"));
    db().exec(
        QStringLiteral("INSERT INTO \"program\" (\"drssınıf\", \"dersadı\", \"ögretmen\", \"grup\") VALUES ('9. "
                       "SINIF', 'MATEMATİK', 'Ali Öz', '1.GRUP')"));

    Frm2Ogrenciler w;
    QVERIFY(w.open());
    // Sorted by name, the pupil to delete is the second row.
    clickCell(w.GridOgrenci, 0, 5);
    QCOMPARE(w.GridOgrenci->text(1, 5), QStringLiteral("Ali Işık"));
    // The two rows named Ay'şe tie in the sort by name. This makes sure that the one with number
    // 12, and not 13, stands in row 2 before it is ticked.
    QCOMPARE(w.GridOgrenci->text(2, 4), QStringLiteral("12"));
    clickCell(w.GridOgrenci, 2, 0);

    // "No" keeps everything.
    dialogs.press(Dialogs::No);
    w.BtnOgrSil->click();
    QCOMPARE(dialogs.last().text, kSilinecek);
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(countRows("ögrenciler"), 3);
    QVERIFY(w.GridOgrenci->isChecked(2, 0));

    // The answers are used in the order they are queued: Yes for the question, OK for the closing
    // message. Both must be in place before click(), because both boxes come up inside that one
    // call.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnOgrSil->click();
    QCOMPARE(dialogs.last().text, kSilindi);
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QVERIFY(!dialogs.busy());
    QCOMPARE(countRows("ögrenciler"), 2);
    QVERIFY(db().exists(QStringLiteral("SELECT 1 FROM \"ögrenciler\" WHERE rowid = ?"), {other}));
    QVERIFY(db().exists(QStringLiteral("SELECT 1 FROM \"ögrenciler\" WHERE rowid = ?"), {sameNameOtherNo}));
    // Listing the rowids that remain checks both sides at once: the exact match and the case
    // variant are gone, and the two near misses are still there.
    QCOMPARE(db().text(QStringLiteral("SELECT group_concat(rowid) FROM \"ögrencidersleri\"")),
             QStringLiteral("%1,%2").arg(keep1).arg(keep2));
    QCOMPARE(db().text(QStringLiteral("SELECT group_concat(rowid) FROM \"devamsızlık\"")), QString::number(keep3));
    QCOMPARE(countRows("dersler"), 1);
    QCOMPARE(countRows("program"), 1);
    // The list is refilled in store order without ticks.
    QCOMPARE(column(w.GridOgrenci, 4), QStringList({"12", "13"}));
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w.BtnOgrSil->isEnabled());
}

void TestPupils::deleteAllThroughTheHeadingBox() {
    ExpectDialogs dialogs;
    for (int i = 1; i <= 3; ++i) pupil("8. SINIF", "D Şubesi", QString::number(i), QStringLiteral("Öğrenci %1").arg(i));
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    clickCell(w.GridOgrenci, 0, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnOgrSil->click();
    QCOMPARE(countRows("ögrenciler"), 0);
    // The heading row stays when the last pupil has gone, so an empty list has one row and not
    // zero.
    QCOMPARE(w.GridOgrenci->rows(), 1);
    // The heading box still shows ticked: its next click clears, the one after ticks.
    QVERIFY(w.GridOgrenci->isChecked(0, 0));
    clickCell(w.GridOgrenci, 0, 0);
    QVERIFY(!w.GridOgrenci->isChecked(0, 0));
    clickCell(w.GridOgrenci, 0, 0);
    QVERIFY(w.GridOgrenci->isChecked(0, 0));
    // The heading box is ticked at this point and still the count is 0: the heading row is left
    // out when ticks are counted.
    QCOMPARE(w.LBLsecilenogrenci->text(), QStringLiteral("Seçilen: 0"));
}

void TestPupils::deleteFailureRollsBack() {
    ExpectDialogs dialogs;
    // Only the second pupil has an absence, and the trigger below fires for a row that is being
    // deleted, so nothing stops the first pupil's deletes. RAISE(ABORT) undoes just the statement
    // that failed. The first pupil's rows come back only if the whole run is one transaction that
    // is rolled back.
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    enrol("9. SINIF", "A Şubesi", "1", "Ece Naz", "TARİH");
    enrol("9. SINIF", "A Şubesi", "2", "Efe Can", "TARİH");
    absence("9. SINIF", "A Şubesi", "2", "Efe Can", "TARİH");
    // The store refuses to drop the second pupil's absence half-way through the run.
    db().exec(
        QStringLiteral("CREATE TRIGGER engel BEFORE DELETE ON \"devamsızlık\" "
                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    clickCell(w.GridOgrenci, 0, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnOgrSil->click();
    // Two boxes in total, the question and the error; the message of success must not appear as
    // well.
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU: ")));
    QVERIFY(!dialogs.busy());
    QCOMPARE(countRows("ögrenciler"), 2);
    QCOMPARE(countRows("ögrencidersleri"), 2);
    QCOMPARE(countRows("devamsızlık"), 1);
    // The list still shows both pupils, matching the store after the rollback, and the window is
    // usable again.
    QCOMPARE(w.GridOgrenci->rows(), 3);
    QVERIFY(w.isEnabled());
}

void TestPupils::nullKeyColumnsAreFoundAsEmpty() {
    ExpectDialogs dialogs;
    // A pupil written by another tool without a branch (NULL), with an enrolment and an absence alike.
    insertRow(QStringLiteral("ögrenciler"), {{"ögrsınıf", "9. SINIF"}, {"ögrno", "12"}, {"adsoyad", "Ali Işık"}});
    // No "şube" is given, so it is NULL here too. In SQL a comparison of NULL with '' is not true,
    // so a delete using a plain "=" would leave this enrolment behind.
    insertRow(QStringLiteral("ögrencidersleri"),
              {{"ögrsınıf", "9. SINIF"}, {"ögrno", "12"}, {"adsoyad", "Ali Işık"}, {"dersadı", "FİZİK"}});
    insertRow(QStringLiteral("devamsızlık"), {{"ögrsınıf", "9. SINIF"}, {"ögrno", "12"}, {"adsoyad", "ALİ IŞIK"}});
    pupil("9. SINIF", "", "12", "Ali Işık");  // the same pupil with an empty branch
    const qint64 other = pupil("9. SINIF", "A Şubesi", "12", "Ali Işık");
    Frm2Ogrenciler w;
    QVERIFY(w.open());
    // A NULL branch is shown as an empty cell, and that empty text is what the delete has to
    // search with.
    QCOMPARE(w.GridOgrenci->rowTexts(1).mid(2, 4), (QStringList{"9. SINIF", "", "12", "Ali Işık"}));
    clickCell(w.GridOgrenci, 1, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnOgrSil->click();
    QCOMPARE(dialogs.last().text, kSilindi);
    // One row was ticked but two pupils go: NULL and empty count as the same branch, so both rows
    // have the same key. The pupil in A Şubesi shares the other three values and stays.
    QCOMPARE(db().text(QStringLiteral("SELECT group_concat(rowid) FROM \"ögrenciler\"")), QString::number(other));
    QCOMPARE(countRows("ögrencidersleri") + countRows("devamsızlık"), 0);
}

void TestPupils::smallWindowsDisableTheRegister() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    // On the heap because the last part closes the register itself; reg then shows whether it was
    // really deleted, and w must not be used from there on.
    QPointer<Frm2Ogrenciler> reg = new Frm2Ogrenciler;
    Frm2Ogrenciler& w = *reg;
    QVERIFY(w.open());

    // The phone numbers: the register is disabled while they are open and not refilled after.
    w.Command2->click();
    QPointer<Frm2OgrenciTelefon> tel = w.telefonPenceresi();
    QVERIFY(tel && tel->isVisible());
    QCOMPARE(tel->windowTitle(), QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ"));
    QVERIFY(!w.isEnabled());
    // Added behind the register's back as a probe for refilling. After the phone window closes the
    // list must still have 2 rows (heading and one pupil); after the bulk window closes it must
    // have 3.
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    tel->BtnKapat->click();
    flushDeletes();
    QVERIFY(!tel);
    QVERIFY(w.isEnabled());
    QCOMPARE(w.GridOgrenci->rows(), 2);

    // The bulk change: closing it without saving changes nothing but refills the register's list.
    w.Command1->click();
    QPointer<Frm2OgrenciSinifNoDegistirme> deg = w.sinifNoPenceresi();
    QVERIFY(deg && deg->isVisible());
    QCOMPARE(deg->windowTitle(), QStringLiteral("ÖĞRENCİ SINIF, ŞUBE VE NUMARA DEĞİŞTİRME"));
    QVERIFY(!w.isEnabled());
    // Typed but not saved. The numbers read back below must still be 1 and 2, so a 99 there would
    // mean that closing the window had saved.
    deg->GridOgrenci->setText(1, 8, QStringLiteral("99"));
    deg->close();
    flushDeletes();
    QVERIFY(!deg);
    QVERIFY(w.isEnabled());
    QCOMPARE(w.GridOgrenci->rows(), 3);
    QCOMPARE(db().text(QStringLiteral("SELECT group_concat(\"ögrno\") FROM \"ögrenciler\"")), QStringLiteral("1,2"));

    // Closing the register closes a small window it opened.
    w.Command2->click();
    tel = w.telefonPenceresi();
    QVERIFY(tel);
    // The phone window is still open here. Both QPointers have to be null afterwards, so a small
    // window left alive by its register would be noticed.
    w.closeWindow();
    flushDeletes();
    QVERIFY(!tel);
    QVERIFY(!reg);
}

// --- Phone numbers --------------------------------------------------------------------------------

void TestPupils::phoneNumbersSavedVerbatim() {
    ExpectDialogs dialogs;
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Ece Naz", "0532 111 22 33", "0212 444 55 66");
    const qint64 b = pupil("10. SINIF", "B Şubesi", "2", "Efe Can");
    // Set to NULL explicitly, so the test covers a missing number however an omitted argument of
    // pupil() is stored.
    db().exec(QStringLiteral("UPDATE \"ögrenciler\" SET \"ögrtlf\" = NULL WHERE rowid = ?"), {b});
    const qint64 c = pupil("11. SINIF", "C Şubesi", "3", "Ada Gül", "1", "2");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Frm2OgrenciTelefon* w = reg.telefonPenceresi();
    QVERIFY(w);
    Grid* g = w->GridOgrenci;
    // Columns 0 to 5 (tick, "SIRA" and the four key values) are fixed, leaving 6 and 7 for the two
    // phone numbers. The key has to stay as loaded, because the save finds the pupil by it.
    QCOMPARE(g->fixedCols(), 6);
    QCOMPARE(g->rowHeight(0), 720);
    QCOMPARE(g->rowTexts(0).mid(6), QStringList({"ÖGRENCİ TELEFON NO", "VELİ TELEFON NO"}));
    QCOMPARE(g->rowTexts(1).mid(1),
             QStringList({"1", "9. SINIF", "A Şubesi", "1", "Ece Naz", "0532 111 22 33", "0212 444 55 66"}));
    QCOMPARE(g->text(2, 6), QString());

    // The user types into the two number cells only.
    g->setCurrentCell(2, 6);
    g->editCell();
    auto* line = qobject_cast<QLineEdit*>(g->editor());
    QVERIFY(line);
    // Blanks at both ends, brackets, hyphens and words are included on purpose: the number is
    // stored exactly as typed and is neither trimmed nor reduced to digits.
    line->setText(QStringLiteral("  0 (532) 111-22-33 dahili 5 "));
    g->commitEdit();
    g->setCurrentCell(2, 5);
    g->editCell();
    QVERIFY(!g->isEditing());     // the pupil's own columns cannot be edited
    g->setText(3, 7, QString());  // a cleared number
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT TAMAMLANDI."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QVERIFY(!dialogs.busy());
    QCOMPARE(keyOf("ögrenciler", a, "ögrtlf"), QStringLiteral("9. SINIF|A Şubesi|1|Ece Naz|0532 111 22 33"));
    QCOMPARE(keyOf("ögrenciler", b, "ögrtlf"),
             QStringLiteral("10. SINIF|B Şubesi|2|Efe Can|  0 (532) 111-22-33 dahili 5 "));
    // Tells an empty text from NULL. An empty text gives "text:", while with NULL the whole "||"
    // expression would become NULL. So clearing a cell stores an empty number, and the pupil's
    // other number, checked next, is untouched.
    QCOMPARE(db().text(
                 QStringLiteral("SELECT typeof(\"velitlf\") || ':' || \"velitlf\" FROM \"ögrenciler\" WHERE rowid = ?"),
                 {c}),
             QStringLiteral("text:"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrtlf\" FROM \"ögrenciler\" WHERE rowid = ?"), {c}),
             QStringLiteral("1"));

    // A heading sorts and "SIRA" runs 1, 2, ... again; so does a click on a data cell.
    clickCell(g, 0, 5);
    QCOMPARE(column(g, 5), QStringList({"Ada Gül", "Ece Naz", "Efe Can"}));
    QCOMPARE(column(g, 1), numbers(3));
    // A wrong number is planted in the "SIRA" column, so that the click has something to put
    // right.
    g->setText(2, 1, QStringLiteral("x"));
    clickCell(g, 3, 3);
    QCOMPARE(column(g, 1), numbers(3));
    // A row whose pupil is gone from the store is passed over without a word.
    db().exec(QStringLiteral("DELETE FROM \"ögrenciler\" WHERE rowid = ?"), {a});
    dialogs.press(Dialogs::Ok);
    w->TlfKaydet();
    // The save updates and does not insert: the deleted pupil is not brought back by the row still
    // in the grid. The two prompts are the closing messages of the two saves.
    QCOMPARE(countRows("ögrenciler"), 2);
    QCOMPARE(dialogs.prompts().size(), 2);
}

void TestPupils::numbersTypedOneUnderAnother_shownWindow_data() {
    QTest::addColumn<bool>("phones");  // else the bulk class and number change
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("back");  // Shift+Tab, else Tab
    QTest::addColumn<int>("along");  // the column Tab or Shift+Tab goes to
    // Column 6 has the second phone column to its right, so Tab goes on to 7. Column 8 is the last
    // one of the bulk grid, so that row goes back to 7 with Shift+Tab.
    QTest::newRow("pupil phones") << true << 6 << QStringList{"0532 1", "0532 2", "0532 3"} << false << 7;
    QTest::newRow("new school numbers") << false << 8 << QStringList{"501", "502", "503"} << true << 7;
}

// Numbers typed one under another with Enter between them each land in their own pupil's row: the cursor
// stayed on the cell, so that each number replaced the one before and the rows below kept theirs. Tab goes
// along the row. Keys go to whatever has the focus, as the user's do.
void TestPupils::numbersTypedOneUnderAnother_shownWindow() {
    QFETCH(bool, phones);
    QFETCH(int, col);
    QFETCH(QStringList, typed);
    QFETCH(bool, back);
    QFETCH(int, along);
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    pupil("9. SINIF", "A Şubesi", "3", "Ada Gül");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    QWidget* w = nullptr;
    Grid* g = nullptr;
    if (phones) {
        reg.Command2->click();
        w = reg.telefonPenceresi();
        g = reg.telefonPenceresi()->GridOgrenci;
    } else {
        reg.Command1->click();
        w = reg.sinifNoPenceresi();
        g = reg.sinifNoPenceresi()->GridOgrenci;
    }
    QVERIFY(w);
    w->activateWindow();
    // Without an active window focusWidget() may be null, and the keys below would have nowhere to
    // go.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The focus widget is looked up again for each character. The first key is typed on the grid
    // and opens an editor, which takes the focus, and the following keys must go to that editor.
    const auto type = [](const QString& text) {
        for (const QChar key : text) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    };
    clickCell(g, 1, col);
    QTRY_VERIFY(g->isAncestorOf(QApplication::focusWidget()));
    for (const QString& number : typed) {
        type(number);
        QVERIFY(g->isEditing());
        // Enter stores the text and closes the editor, and the next number is typed without any
        // click. It reaches the right pupil only if Enter has also moved the cursor one row down.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->isEditing());
    }
    // This list hides the helper column() for the rest of the function, so the helper cannot be
    // called below this point.
    QStringList column;
    for (int r = 1; r <= 3; ++r) column << g->text(r, col);
    QCOMPARE(column, typed);
    if (back)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(g->col(), along);
    // The small window is closed and deleted while the register, a local variable, still exists.
    w->close();
    flushDeletes();
}

void TestPupils::phoneCaseVariantsTakeTheLaterRow() {
    ExpectDialogs dialogs;
    // Apart from Turkish letter case the two pupils have the same key, so the save of either grid
    // row matches both store rows. Row 1 writes 111 to both, then row 2 writes 222 to both, and
    // 222 is what remains in each.
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Işıl İnce");
    const qint64 b = pupil("9. SINIF", "A ŞUBESİ", "1", "IŞIL İNCE");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Grid* g = reg.telefonPenceresi()->GridOgrenci;
    g->setText(1, 6, QStringLiteral("111"));
    g->setText(2, 6, QStringLiteral("222"));
    dialogs.press(Dialogs::Ok);
    reg.telefonPenceresi()->TlfKaydet();
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrtlf\" FROM \"ögrenciler\" WHERE rowid = ?"), {a}),
             QStringLiteral("222"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrtlf\" FROM \"ögrenciler\" WHERE rowid = ?"), {b}),
             QStringLiteral("222"));
}

void TestPupils::phoneSaveFailureRollsBack() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz", "eski");
    pupil("9. SINIF", "A Şubesi", "2", "Zeki Er", "eski");
    // The trigger stops only the second pupil, so the first pupil's update has already succeeded
    // when the save fails. Reading "eski,eski" afterwards proves that this update was undone as
    // well.
    db().exec(
        QStringLiteral("CREATE TRIGGER engel BEFORE UPDATE ON \"ögrenciler\" WHEN NEW.\"adsoyad\" = 'Zeki Er' "
                       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Frm2OgrenciTelefon* w = reg.telefonPenceresi();
    w->GridOgrenci->setText(1, 6, QStringLiteral("yeni"));
    w->GridOgrenci->setText(2, 6, QStringLiteral("yeni"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!dialogs.busy());
    QCOMPARE(db().text(QStringLiteral("SELECT group_concat(\"ögrtlf\") FROM \"ögrenciler\"")),
             QStringLiteral("eski,eski"));
    QCOMPARE(w->GridOgrenci->text(1, 6), QStringLiteral("yeni"));  // the typed numbers are still there
}

void TestPupils::phoneSaveOfAMissingPupilSaysSo() {
    ExpectDialogs dialogs;
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("10. SINIF", "B Şubesi", "2", "Efe Can");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Frm2OgrenciTelefon* w = reg.telefonPenceresi();
    // The second pupil goes (another copy of the program) while the list is open.
    db().exec(QStringLiteral("DELETE FROM \"ögrenciler\" WHERE \"ögrno\" = '2'"));
    w->GridOgrenci->setText(1, 6, QStringLiteral("0532"));
    w->GridOgrenci->setText(2, 6, QStringLiteral("0533"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    // The message names the missing pupil by the four key values as loaded in the grid and says
    // that the others were saved. The checks below hold it to that: the first pupil has 0532, and
    // the row count shows that the second was not inserted again.
    QCOMPARE(dialogs.last().text, QStringLiteral("Şu öğrenciler kayıtlı değil, telefon numaraları kaydedilmedi:\r\n\r\n"
                                                 "10. SINIF B Şubesi 2 Efe Can\r\n\r\n"
                                                 "Listedeki diğer öğrencilerin telefon numaraları kaydedildi."));
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QVERIFY(!dialogs.busy());
    QCOMPARE(keyOf("ögrenciler", a, "ögrtlf"), QStringLiteral("9. SINIF|A Şubesi|1|Ece Naz|0532"));
    QCOMPARE(countRows("ögrenciler"), 1);
}

void TestPupils::phoneEmptyRegister() {
    ExpectDialogs dialogs;
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Frm2OgrenciTelefon* w = reg.telefonPenceresi();
    QCOMPARE(w->GridOgrenci->rows(), 1);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    // An empty list is no error: the save has nothing to write and reports completion.
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT TAMAMLANDI."));
    w->Command1->click();
    QVERIFY(w->rapor());
    // A report without pupils still has one page with its title and column headings, and no detail
    // items at all.
    QCOMPARE(w->rapor()->pageCount(), 1);
    const ReportPage& p = w->rapor()->pages()[0];
    QVERIFY(p.hasText(QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ")));
    QVERIFY(p.hasText(QStringLiteral("VELİ TELEFON")));
    QVERIFY(p.named(QStringLiteral("LBLograd")).isEmpty());
}

void TestPupils::printedListFollowsTheGrid() {
    ExpectDialogs dialogs;
    // Numbers fall while names rise, so sorting by number turns the list round. For i = 90 the
    // class is 5 + 90 % 8 = 7, the number 1000 - 90 = 910, the name "Öğrenci 090" and the phone
    // "0532 000 90". The class levels stay within 5 to 12.
    for (int i = 1; i <= 90; ++i)
        pupil(QStringLiteral("%1. SINIF").arg(5 + i % 8), QStringLiteral("A Şubesi"), QString::number(1000 - i),
              QStringLiteral("Öğrenci %1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("0532 000 %1").arg(i));
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command2->click();
    Frm2OgrenciTelefon* w = reg.telefonPenceresi();
    Grid* g = w->GridOgrenci;
    clickCell(g, 0, 4);  // by number: the last pupil first
    QCOMPARE(g->text(1, 5), QStringLiteral("Öğrenci 090"));
    // This text exists only in the grid. Finding it in the report shows that the report prints the
    // cells, and the count of stored numbers further down shows that printing did not save them.
    g->setText(1, 7, QStringLiteral("kaydedilmedi"));
    w->Command1->click();
    RPR2OgrenciTelefon* r = w->rapor();
    QVERIFY(r && r->preview());
    QCOMPARE(r->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME"));
    QCOMPARE(r->documentName(), QStringLiteral("Ögrenci iletişim bilgileri"));
    // More than one page is needed for the loop below to show anything about repeated headings.
    QVERIFY(r->pageCount() > 1);
    QStringList names, sira;
    for (const ReportPage& p : r->pages()) {
        // The title and the headings on every page, as a ruled table.
        QCOMPARE(p.text(QStringLiteral("Label1"))->text, QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ"));
        QCOMPARE(p.text(QStringLiteral("Label1"))->format().size, 16.0);
        QCOMPARE(p.text(QStringLiteral("Label1"))->borders().left.color, QColor(0x80, 0x80, 0x80));
        QCOMPARE(p.text(QStringLiteral("Label23"))->text, QStringLiteral("ŞUBE"));
        // Measured from the left margin, so the expected position does not change with the margin.
        QCOMPARE(p.text(QStringLiteral("Label29"))->rect.left() - p.margins.left(), 8504.0);
        // Names and numbers are gathered over the pages in order, so a pupil lost or printed twice
        // at a page break makes the lists differ.
        for (const PageItem* it : p.named(QStringLiteral("LBLograd"))) names.append(it->text);
        for (const PageItem* it : p.named(QStringLiteral("LBLogrsira"))) sira.append(it->text);
    }
    QCOMPARE(names, column(g, 5));
    QCOMPARE(sira, numbers(90));
    // Row by row, the report is the list as it shows.
    ReportRows shown;
    for (int row = 1; row < g->rows(); ++row) shown.append(g->rowTexts(row).mid(1));
    QCOMPARE(
        detailRows(*r, {"LBLogrsira", "LBLogrsinif", "LBLogrsube", "LBLogrno", "LBLograd", "LBLogrTlf", "LBLveliTlf"}),
        shown);
    const ReportPage& first = r->pages()[0];
    QCOMPARE(first.named(QStringLiteral("LBLveliTlf"))[0]->text, QStringLiteral("kaydedilmedi"));
    QCOMPARE(first.named(QStringLiteral("LBLogrTlf"))[0]->text, QStringLiteral("0532 000 90"));
    QCOMPARE(first.named(QStringLiteral("LBLogrTlf"))[0]->format().size, 8.0);
    QCOMPARE(first.named(QStringLiteral("LBLogrsinif"))[0]->format().size, 7.0);
    QCOMPARE(first.named(QStringLiteral("LBLogrno"))[0]->text, QStringLiteral("910"));
    QCOMPARE(first.named(QStringLiteral("LBLogrsube"))[0]->text, QStringLiteral("A Şubesi"));
    QVERIFY(!dialogs.busy());
    // Printing saved nothing.
    QCOMPARE(db().text(QStringLiteral("SELECT count(*) FROM \"ögrenciler\" WHERE \"velitlf\" <> ''")),
             QStringLiteral("0"));

    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("telefon.pdf"));
    // The folder disappears with dir at the end of the function, so the file is counted and passed
    // on before that.
    r->exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), r->pageCount());
    keepArtifact(pdf, QStringLiteral("ogrenci-telefon-listesi.pdf"));
}

// --- Bulk change ----------------------------------------------------------------------------------

void TestPupils::bulkChangeMovesThePupilEverywhere() {
    ExpectDialogs dialogs;
    const QString ad = QStringLiteral("Ayşe Işık");
    // This pupil is to move. The enrolments and absences below try its key from several sides: e1
    // matches exactly, e2 and d1 differ in letter case and must go along, e3 has another number
    // and must stay.
    const qint64 p = pupil("9. SINIF", "A Şubesi", "12", ad, "0532", "0533");
    const qint64 other = pupil("9. SINIF", "A Şubesi", "13", ad);
    const qint64 e1 = enrol("9. SINIF", "A Şubesi", "12", ad, "MATEMATİK");
    const qint64 e2 = enrol("9. sınıf", "a şubesi", "12", QStringLiteral("AYŞE IŞIK"), "FİZİK");
    const qint64 e3 = enrol("9. SINIF", "A Şubesi", "13", ad, "KİMYA");
    const qint64 d1 = absence("9. SINIF", "A ŞUBESİ", "12", QStringLiteral("ayşe ışık"), "FİZİK");
    const qint64 d2 = absence("9. SINIF", "A Şubesi", "12 ", ad, "FİZİK");  // differs by a blank: not the pupil

    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    QVERIFY(w);
    Grid* g = w->GridOgrenci;
    // Columns 0 to 5 are fixed and keep the old key; 6 to 8 take the new class level, branch and
    // number. The new cells start as copies of the old values, so a row the user leaves alone is
    // saved back unchanged.
    QCOMPARE(g->cols(), 9);
    QCOMPARE(g->fixedCols(), 6);
    QCOMPARE(g->rowTexts(0).mid(6), QStringList({"YENİ SINIFI", "YENİ ŞUBESİ", "YENİ OKUL NUMARASI"}));
    QCOMPARE(g->rowTexts(1).mid(1), QStringList({"1", "9. SINIF", "A Şubesi", "12", ad, "9. SINIF", "A Şubesi", "12"}));
    // The new cells offer their lists.
    g->setCurrentCell(1, 7);
    g->editCell();
    auto* combo = qobject_cast<QComboBox*>(g->editor());
    QVERIFY(combo);
    // The branches follow the Turkish alphabet, A, B, C, Ç, which puts "Ç Şubesi" at index 3.
    QCOMPARE(combo->itemText(3), QStringLiteral("Ç Şubesi"));
    g->cancelEdit();

    // Only the number changes; the class level and branch are written back as they were.
    g->setText(1, 8, QStringLiteral("112"));
    w->BtnKaydet->click();
    // Unlike the phone window, a successful save here shows no message; the reloaded list is the
    // sign that it is done.
    QVERIFY(dialogs.prompts().isEmpty());
    QVERIFY(!dialogs.busy());
    QCOMPARE(keyOf("ögrenciler", p, "velitlf"), QStringLiteral("9. SINIF|A Şubesi|112|Ayşe Işık|0533"));
    QCOMPARE(keyOf("ögrenciler", other, "okul"), QStringLiteral("9. SINIF|A Şubesi|13|Ayşe Işık|Merkez Ortaokulu"));
    QCOMPARE(keyOf("ögrencidersleri", e1, "dersadı"), QStringLiteral("9. SINIF|A Şubesi|112|Ayşe Işık|MATEMATİK"));
    // A case variant moves with the pupil and takes the name as the register writes it.
    QCOMPARE(keyOf("ögrencidersleri", e2, "gün"), QStringLiteral("9. SINIF|A Şubesi|112|Ayşe Işık|SALI"));
    QCOMPARE(keyOf("ögrencidersleri", e3, "dersadı"), QStringLiteral("9. SINIF|A Şubesi|13|Ayşe Işık|KİMYA"));
    QCOMPARE(keyOf("devamsızlık", d1, "devamsızlıktarihi"),
             QStringLiteral("9. SINIF|A Şubesi|112|Ayşe Işık|12.03.2019"));
    QCOMPARE(keyOf("devamsızlık", d2, "durum"), QStringLiteral("9. SINIF|A Şubesi|12 |Ayşe Işık|AKTİF"));
    // Read whole to check the lesson's side of the enrolment: its own class level, teacher, hours,
    // room and group must not change when the pupil's key does.
    const Row enr = db().first(QStringLiteral("SELECT * FROM \"ögrencidersleri\" WHERE rowid = ?"), {e2});
    QCOMPARE(
        QStringList({enr[u"puan"], enr[u"drssınıf"], enr[u"ögretmen"], enr[u"saat"], enr[u"derslik"], enr[u"grup"]}),
        QStringList({"85", "9. SINIF", "Ali Öz", "1-2. DERS", "D1", "1.GRUP"}));
    // The list is loaded afresh.
    QCOMPARE(g->rowTexts(1).mid(1),
             QStringList({"1", "9. SINIF", "A Şubesi", "112", ad, "9. SINIF", "A Şubesi", "112"}));

    // A new class level and branch, typed into the copy of the other pupil's key: the save does not refuse it.
    g->setText(2, 6, QStringLiteral("10. SINIF"));
    g->setText(2, 7, QStringLiteral("B Şubesi"));
    g->setText(2, 8, QStringLiteral("112"));
    g->setText(1, 6, QStringLiteral("10. SINIF"));
    g->setText(1, 7, QStringLiteral("B Şubesi"));
    // Both pupils have the same name and now both get 10. SINIF, B Şubesi, 112. The save lets the
    // two rows share one key, hence the count of 2. This differs from adding a pupil in the
    // register, where a duplicate is refused.
    w->SinifNoKaydet();
    QCOMPARE(db().text(QStringLiteral(
                 "SELECT count(*) FROM \"ögrenciler\" WHERE \"ögrsınıf\" = '10. SINIF' AND \"ögrno\" = '112'")),
             QStringLiteral("2"));
    QCOMPARE(keyOf("ögrencidersleri", e3, "dersadı"), QStringLiteral("10. SINIF|B Şubesi|112|Ayşe Işık|KİMYA"));
}

void TestPupils::bulkSwapKeepsEnrolmentsApart() {
    ExpectDialogs dialogs;
    const QString ad = QStringLiteral("Deniz Kaya");
    // Both pupils share name, class level and branch, so the number alone tells their records
    // apart. If the rows were saved one after the other by key, 10 to 20 would mix the first
    // pupil's records with the second's, and 20 to 10 would then move them all to 10. The records
    // of each pupil have to be told apart before any key is rewritten.
    const qint64 a = pupil("9. SINIF", "A Şubesi", "10", ad);
    const qint64 b = pupil("9. SINIF", "A Şubesi", "20", ad);
    const qint64 ma = enrol("9. SINIF", "A Şubesi", "10", ad, "MATEMATİK");
    const qint64 fb = enrol("9. SINIF", "A Şubesi", "20", ad, "FİZİK");
    const qint64 da = absence("9. SINIF", "A Şubesi", "10", ad, "MATEMATİK");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    w->GridOgrenci->setText(1, 8, QStringLiteral("20"));
    w->GridOgrenci->setText(2, 8, QStringLiteral("10"));
    w->SinifNoKaydet();
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrenciler\" WHERE rowid = ?"), {a}),
             QStringLiteral("20"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrenciler\" WHERE rowid = ?"), {b}),
             QStringLiteral("10"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrencidersleri\" WHERE rowid = ?"), {ma}),
             QStringLiteral("20"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrencidersleri\" WHERE rowid = ?"), {fb}),
             QStringLiteral("10"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"devamsızlık\" WHERE rowid = ?"), {da}),
             QStringLiteral("20"));
    // The reloaded list keeps the pupils in their places and shows the numbers exchanged.
    QCOMPARE(column(w->GridOgrenci, 4), QStringList({"20", "10"}));
}

void TestPupils::bulkSkipsARowWithAnEmptyCell_data() {
    // Any one of the three new cells being empty must be enough to leave the row out; columns 6, 7
    // and 8 are tried one at a time.
    QTest::addColumn<int>("emptyCol");
    QTest::newRow("class level") << 6;
    QTest::newRow("branch") << 7;
    QTest::newRow("number") << 8;
}

void TestPupils::bulkSkipsARowWithAnEmptyCell() {
    QFETCH(int, emptyCol);
    ExpectDialogs dialogs;
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    const qint64 b = pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    const qint64 ea = enrol("9. SINIF", "A Şubesi", "1", "Ece Naz", "TARİH");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Grid* g = reg.sinifNoPenceresi()->GridOgrenci;
    // The row gets three new values starting at column 6 and then loses one of them. The two that
    // are left must not be written either: the pupil and its enrolment keep the whole old key. The
    // second row is complete and shows that skipping one row does not stop the save.
    g->setRowTexts(1, {"12. SINIF", "Z Şubesi", "77"}, 6);
    g->setText(1, emptyCol, QString());
    g->setRowTexts(2, {"12. SINIF", "Z Şubesi", "78"}, 6);
    reg.sinifNoPenceresi()->SinifNoKaydet();
    QCOMPARE(keyOf("ögrenciler", a), QStringLiteral("9. SINIF|A Şubesi|1|Ece Naz|Ece Naz"));
    QCOMPARE(keyOf("ögrencidersleri", ea), QStringLiteral("9. SINIF|A Şubesi|1|Ece Naz|Ece Naz"));
    QCOMPARE(keyOf("ögrenciler", b), QStringLiteral("12. SINIF|Z Şubesi|78|Efe Can|Efe Can"));
}

void TestPupils::bulkSavesHiddenRows() {
    ExpectDialogs dialogs;
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    // Column 3 of the search grid is the name; its columns count from 0 and carry neither tick nor
    // number.
    w->GridArama->setText(1, 3, QStringLiteral("Efe"));
    w->BtnBul->click();
    QCOMPARE(w->GridOgrenci->text(1, 5), QStringLiteral("Ece Naz"));
    // A row that does not match is given height 0 but stays in the grid with its texts, which is
    // why the save still comes across it.
    QCOMPARE(w->GridOgrenci->rowHeight(1), 0);
    w->GridOgrenci->setText(1, 8, QStringLiteral("101"));
    w->BtnKaydet->click();
    QCOMPARE(keyOf("ögrenciler", a), QStringLiteral("9. SINIF|A Şubesi|101|Ece Naz|Ece Naz"));
    // The reload shows every row again; the criteria stay.
    QCOMPARE(w->GridOgrenci->rowHeight(1), w->GridOgrenci->defaultRowHeight());
    QCOMPARE(w->GridArama->text(1, 3), QStringLiteral("Efe"));
}

void TestPupils::bulkSaveFailureRollsBack() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    enrol("9. SINIF", "A Şubesi", "1", "Ece Naz", "TARİH");
    db().exec(
        QStringLiteral("CREATE TRIGGER engel BEFORE UPDATE ON \"ögrencidersleri\" "
                       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    // The register row itself could be updated; it is the pupil's enrolment that the trigger
    // refuses. The number must therefore be 1 in both tables afterwards, or the enrolment would no
    // longer belong to its pupil.
    w->GridOgrenci->setText(1, 8, QStringLiteral("5"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!dialogs.busy());
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrenciler\"")), QStringLiteral("1"));
    QCOMPARE(db().text(QStringLiteral("SELECT \"ögrno\" FROM \"ögrencidersleri\"")), QStringLiteral("1"));
    // A failed save does not reload the list, so the typed number is still there for another try.
    QCOMPARE(w->GridOgrenci->text(1, 8), QStringLiteral("5"));
}

void TestPupils::bulkChangeOfAMissingPupilSaysSo() {
    ExpectDialogs dialogs;
    const qint64 a = pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    const qint64 b = pupil("9. SINIF", "A Şubesi", "2", "Efe Can");
    const qint64 e = enrol("9. SINIF", "A Şubesi", "2", "Efe Can", "TARİH");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    // Another copy of the program changes the second pupil's number while the list is open.
    db().exec(QStringLiteral("UPDATE \"ögrenciler\" SET \"ögrno\" = '20' WHERE rowid = ?"), {b});
    // Row 2 still holds the key it was loaded with, number 2, but the store now has 20. The save
    // finds no such pupil, reports the old key and leaves both the register row and the enrolment
    // as they are, while row 1 is saved.
    w->GridOgrenci->setText(1, 8, QStringLiteral("11"));
    w->GridOgrenci->setText(2, 8, QStringLiteral("12"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text,
             QStringLiteral("Şu öğrenciler kayıtlı değil, sınıf, şube ve numaraları değiştirilmedi:\r\n\r\n"
                            "9. SINIF A Şubesi 2 Efe Can"));
    QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
    QCOMPARE(keyOf("ögrenciler", a), QStringLiteral("9. SINIF|A Şubesi|11|Ece Naz|Ece Naz"));
    QCOMPARE(keyOf("ögrenciler", b), QStringLiteral("9. SINIF|A Şubesi|20|Efe Can|Efe Can"));
    // Nothing of a pupil that is not there is written: its enrolment keeps its key.
    QCOMPARE(keyOf("ögrencidersleri", e), QStringLiteral("9. SINIF|A Şubesi|2|Efe Can|Efe Can"));
}

void TestPupils::search_data() {
    // One text for each cell of the search grid: class level, branch, number, name. An empty text
    // means that the column is not searched.
    QTest::addColumn<QStringList>("criteria");
    // Name of each pupil with the height its row ends with.
    QTest::addColumn<QStringList>("heights");
    // The grid column by which the last pass sorted (3 branch, 4 number, 5 name), or -1 when
    // nothing was searched and the order stayed as loaded.
    QTest::addColumn<int>("sortedCol");
    // Pupils: Ali 9/A/5, Ayşe 10/B/15, Mehmet 9/B/50, ayşe 11/A/123, Can 9/-/7, Ece 12/-/8, Nur 9/A/-.
    QTest::newRow("number 5") << QStringList{"", "", "5", ""}
                              << QStringList{"Ali Veli=240", "Ayşe Kara=240", "Mehmet Öz=240", "ayşe demir=0",
                                             "Can Ak=0",     "Ece Su=0",      "Nur Tan=300"}
                              << 4;
    // The passes run one after another, and a later one overrules an earlier one wherever the cell
    // has text. "ayşe demir" is in 11. SINIF but in A Şubesi, so the branch pass shows her at 280.
    // An empty branch leaves the row as the class pass set it: Can Ak (9. SINIF) keeps 280 and Ece
    // Su (12. SINIF) keeps 0.
    QTest::newRow("class and branch: the branch decides")
        << QStringList{"9. SINIF", "A Şubesi", "", ""}
        << QStringList{"Ali Veli=280", "Ayşe Kara=0", "Mehmet Öz=0", "ayşe demir=280",
                       "Can Ak=280",   "Ece Su=0",    "Nur Tan=280"}
        << 3;
    // The store matches pupils regardless of letter case but this search does not: "Ayşe Kara" is
    // hidden because of her capital letter.
    QTest::newRow("name counts letter case")
        << QStringList{"", "", "", "ayşe"} << QStringList{"Ali Veli=0", "Ayşe Kara=0", "Mehmet Öz=0", "ayşe demir=280",
                                                          "Can Ak=0",   "Ece Su=0",    "Nur Tan=0"}
        << 5;
    // None of the numbers can contain a longer text, so the rows with a number are hidden. Nur Tan
    // has no number; the pass leaves her row alone, and it stays at 300.
    QTest::newRow("longer than the text")
        << QStringList{"", "", "12345", ""} << QStringList{"Ali Veli=0", "Ayşe Kara=0", "Mehmet Öz=0", "ayşe demir=0",
                                                           "Can Ak=0",   "Ece Su=0",    "Nur Tan=300"}
        << 4;
    // With no criteria no pass runs, so 300 here is simply the height the rows have after loading.
    // The 240 and 280 of the other cases are set by a pass on a matching row.
    QTest::newRow("nothing to look for") << QStringList{"", "", "", ""}
                                         << QStringList{"Ali Veli=300",   "Ayşe Kara=300", "Mehmet Öz=300",
                                                        "ayşe demir=300", "Can Ak=300",    "Ece Su=300",
                                                        "Nur Tan=300"}
                                         << -1;
}

void TestPupils::search() {
    QFETCH(QStringList, criteria);
    QFETCH(QStringList, heights);
    QFETCH(int, sortedCol);
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "5", "Ali Veli");
    pupil("10. SINIF", "B Şubesi", "15", "Ayşe Kara");
    pupil("9. SINIF", "B Şubesi", "50", "Mehmet Öz");
    pupil("11. SINIF", "A Şubesi", "123", "ayşe demir");
    pupil("9. SINIF", "", "7", "Can Ak");
    pupil("12. SINIF", "", "8", "Ece Su");
    pupil("9. SINIF", "A Şubesi", "", "Nur Tan");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    Grid* g = w->GridOgrenci;
    // The order before the search, needed later to work out which number each pupil was given on
    // loading.
    const QStringList loaded = column(g, 5);
    // Criteria come from the search grid; its first two cells offer the lists.
    w->GridArama->setCurrentCell(1, 0);
    w->GridArama->editCell();
    QVERIFY(qobject_cast<QComboBox*>(w->GridArama->editor()));
    w->GridArama->cancelEdit();
    w->GridArama->setRowTexts(1, criteria);
    w->BtnBul->click();
    QStringList got;
    for (int r = 1; r < g->rows(); ++r) got.append(g->text(r, 5) + u'=' + QString::number(g->rowHeight(r)));
    // The heights are compared without regard to row order, which the search changes; the order
    // has its own check below.
    QStringList sortedGot = got;
    sortedGot.sort();
    heights.sort();
    QCOMPARE(sortedGot, heights);
    if (sortedCol < 0) {
        QCOMPARE(column(g, 1), numbers(7));
    } else {
        // The rows end sorted by the last pass's column; the numbers in column 1 are not redone.
        for (int r = 2; r < g->rows(); ++r)
            QVERIFY(Text::leadingNumber(g->text(r - 1, sortedCol)) <= Text::leadingNumber(g->text(r, sortedCol)));
        // A pupil's number remains its place in the loaded list plus one. Mehmet Öz was loaded
        // third and shows 3 wherever the sort has put him. The names are all different, so
        // indexOf() finds the right place.
        for (int r = 1; r < g->rows(); ++r) QCOMPARE(g->text(r, 1), QString::number(loaded.indexOf(g->text(r, 5)) + 1));
    }
    QVERIFY(!dialogs.busy());
}

void TestPupils::searchClearAndRenumber() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "30", "Cemil Bal");
    pupil("10. SINIF", "A Şubesi", "4", "Ahmet Can");
    pupil("9. SINIF", "B Şubesi", "200", "Büşra Çay");
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    Grid* g = w->GridOgrenci;
    // The digit 0 occurs in 30 and 200 but not in 4. The sort by number brings 4 to the top, so
    // the hidden row is row 1, and the numbers given on loading now read 2, 1, 3.
    w->GridArama->setRowTexts(1, {"", "", "0", ""});
    w->BtnBul->click();
    QCOMPARE(column(g, 4), QStringList({"4", "30", "200"}));
    QCOMPARE(column(g, 1), QStringList({"2", "1", "3"}));
    QCOMPARE(g->rowHeight(1), 0);
    // "TEMİZLE" empties the criteria and shows every row in the order it has.
    w->BtnTemizle->click();
    QCOMPARE(w->GridArama->rowTexts(1), QStringList(4, QString()));
    for (int r = 1; r < g->rows(); ++r) QCOMPARE(g->rowHeight(r), 240);
    QCOMPARE(column(g, 4), QStringList({"4", "30", "200"}));
    // A click on the grid numbers the rows from the top; a heading sorts first.
    clickCell(g, 2, 3);
    QCOMPARE(column(g, 1), numbers(3));
    clickCell(g, 0, 5);
    QCOMPARE(column(g, 5), QStringList({"Ahmet Can", "Büşra Çay", "Cemil Bal"}));
    QCOMPARE(column(g, 1), numbers(3));
}

void TestPupils::insideTheMainWindow() {
    ExpectDialogs dialogs;
    pupil("9. SINIF", "A Şubesi", "1", "Ece Naz");
    // The main window opens its children by number, so the way to create number 2 must be
    // registered before the menu click asks for it. openWindow(2) then returns that same child.
    AnaFrm::registerWindow(2, [] { return new Frm2Ogrenciler; });
    AnaFrm main;
    main.resize(1280, 960);
    main.show();
    main.BtnMenu_Click(2);
    auto* w = qobject_cast<Frm2Ogrenciler*>(main.openWindow(2));
    QVERIFY(w && w->subWindow());
    QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
    QCOMPARE(w->subWindow()->windowTitle(), QStringLiteral("ÖĞRENCİ GİRİŞİ"));
    QVERIFY(qAbs(w->heightTwips() - ChildWindow::standardHeightTwips()) < Text::kTwipsPerPixel);
    // The list frame and grid reach down to the window's foot.
    const QRect frame = w->FrameXP1->geometry();
    QVERIFY(frame.bottom() < w->height());
    // The grid lies inside the frame and its geometry counts from the frame's corner, so it is
    // measured against the frame's height and not the window's.
    QVERIFY(w->GridOgrenci->geometry().bottom() < frame.height());
    QVERIFY(w->height() - frame.bottom() < Text::twipsToPixels(500));
    QTest::qWait(50);
    keepScreenshot(&main, QStringLiteral("AnaFrm-Frm2Ogrenciler.png"));

    // A small window opens over the top left corner of the main window's work area.
    w->Command1->click();
    QPointer<Frm2OgrenciSinifNoDegistirme> deg = w->sinifNoPenceresi();
    QVERIFY(deg);
    // The small window is a window of its own, placed in screen coordinates, so the corner of the
    // work area has to be translated before the two can be compared.
    QCOMPARE(deg->pos(), main.mdiArea()->mapToGlobal(QPoint(0, 0)));
    QVERIFY(!w->isEnabled());
    deg->closeWindow();
    flushDeletes();

    // The phone list's preview: a window of its own above the phone window, over the whole work area.
    w->Command2->click();
    QPointer<Frm2OgrenciTelefon> tlf = w->telefonPenceresi();
    QVERIFY(tlf);
    tlf->Command1->click();
    QVERIFY(tlf->rapor());
    ReportPreview* preview = tlf->rapor()->preview();
    QVERIFY(preview && preview->isWindow() && preview->isVisible());
    // The viewport is the part of the work area that children can cover, so its size is what the
    // preview has to fill.
    const QWidget* area = main.mdiArea()->viewport();
    // (The window manager frames a new window a little later.)
    QTRY_COMPARE(preview->frameGeometry().topLeft(), area->mapToGlobal(QPoint(0, 0)));
    QTRY_COMPARE(preview->frameGeometry().size(), area->size());
    // The transient parent is what tells the window system to keep the preview above the phone
    // window.
    QCOMPARE(preview->windowHandle()->transientParent(), tlf->windowHandle());
    tlf->closeWindow();
    flushDeletes();
    w->closeWindow();
    flushDeletes();
    QVERIFY(!deg);
    // Once closed, the register must also be forgotten by the main window, so that number 2 no
    // longer leads to a deleted child.
    QVERIFY(!main.openWindow(2));
}

void TestPupils::screenshots() {
    // The three windows with a few pupils; kept when ULVENRA_TEST_ARTIFACTS is set.
    ExpectDialogs dialogs;
    const QStringList names{"Ayşe Işık", "Çağrı Öztürk", "İsmail Şahin", "Gülşen Ünal", "Ömer Faruk Yıldız"};
    // For i = 4 this gives 9 + 4 % 3 = 10, so "10. SINIF", then "Ç Şubesi" because i is even, and
    // the number 101 + 28 = 129.
    for (int i = 0; i < names.size(); ++i)
        pupil(QStringLiteral("%1. SINIF").arg(9 + i % 3), i % 2 ? "B Şubesi" : "Ç Şubesi", QString::number(101 + i * 7),
              names[i], QStringLiteral("0532 41%1 22 33").arg(i), QStringLiteral("0212 55%1 66 77").arg(i));
    Frm2Ogrenciler reg;
    QVERIFY(reg.open());
    reg.GridOgrenci->setChecked(2, 0, true);
    reg.GridOgrenci->setChecked(4, 0, true);
    // The ticks above were set in code and not by clicks. The click handler is called for an
    // ordinary cell so that the counter label in the picture agrees with the two ticks.
    reg.GridOgrenci_Click(2, 2);
    reg.GridYeni->setRowTexts(1, {"10. SINIF", "A Şubesi", "57", "Elif Demir"}, 2);
    QTest::qWait(50);
    keepScreenshot(&reg, QStringLiteral("Frm2Ogrenciler.png"));

    reg.Command2->click();
    QTest::qWait(50);
    keepScreenshot(reg.telefonPenceresi(), QStringLiteral("Frm2OgrenciTelefon.png"));
    reg.telefonPenceresi()->Command1->click();
    QVERIFY(reg.telefonPenceresi()->rapor());
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("telefon.pdf"));
    reg.telefonPenceresi()->rapor()->exportPdf(pdf);
    // Five pupils fit on a single page.
    QCOMPARE(pdfPageCount(pdf), 1);
    keepArtifact(pdf, QStringLiteral("ogrenci-iletisim-bilgileri.pdf"));
    reg.telefonPenceresi()->closeWindow();
    flushDeletes();

    reg.Command1->click();
    Frm2OgrenciSinifNoDegistirme* w = reg.sinifNoPenceresi();
    // The criterion is only typed, without a press of the search button, so the picture shows it
    // beside the full list. The new number in row 2 is not saved either.
    w->GridArama->setRowTexts(1, {"", "B Şubesi", "", ""});
    w->GridOgrenci->setText(2, 8, QStringLiteral("1100"));
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("Frm2OgrenciSinifNoDegistirme.png"));
}

// Supplies main() with a QApplication, which the windows need. The generated moc code is included
// at the end of the source because the class with Q_OBJECT is defined here and not in a header,
// and that code needs the complete class before it.
QTEST_MAIN(TestPupils)
#include "tst_pupils.moc"
