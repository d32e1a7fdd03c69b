/*
 * Drives the window that lists lesson offerings (class level, lesson, teacher) and the small
 * windows it opens for moving pupils, splitting a lesson and editing teacher details, then checks
 * both the widgets and the rows left in the database. A test seeds tables with direct SQL, opens
 * the window so that it loads those rows, queues the answers for the coming prompts, clicks, and
 * compares. Seeding has to come before opening, because a list shows later rows only after a
 * refill. The store and the main window pointer are the fixture's shared state: both are set up
 * for one test run and torn down after it. Much of the checking concerns which rows count as the
 * same offering or pupil, and that a refused or failed action leaves the tables as they were.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "AnaFrm.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Frm4OgretmenBilgiGirisi.h"
#include "Frm4OgretmenDegistir.h"
#include "Frm4SaatlikDers.h"
#include "RPR3OgretmenDersDurumu.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "text/Text.h"

namespace {

// Checks and seeding go through this same connection as the windows' own statements, so a row
// inserted here is visible to a window opened afterwards. It relies on init() having set up the
// temporary store.
Store& db() {
    return Baglanti();
}

// Fills only the three key columns and makes no duplicate check, so a test can store the same
// offering twice or leave the other columns unset.
void addOffering(const QString& sinif, const QString& ders, const QString& ogretmen) {
    db().exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
              {sinif, ders, ogretmen});
}

// These four values together identify a pupil in both the enrolment and the absence table. A test
// that needs a namesake or another spelling of the same pupil builds its own value.
struct Pupil {
    QString sinif, sube, no, ad;
};

// The pupil's own class level (p.sinif) and the offering's (sinif) are separate columns and may
// differ. Calls that leave out the last four arguments make an enrolment without a placement. The
// fixed score of 85 lets the split test see that the rest of an enrolment survives when its
// placement is dropped.
void enrol(const Pupil& p, const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup = {},
           const QString& gun = {}, const QString& saat = {}, const QString& derslik = {}) {
    db().exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "puan",
                                "drssınıf", "dersadı", "ögretmen", "okul", "grup", "gün", "saat", "derslik")
                                VALUES (?, ?, ?, ?, '85', ?, ?, ?, 'Merkez', ?, ?, ?, ?))"),
              {p.sinif, p.sube, p.no, p.ad, sinif, ders, ogretmen, grup, gun, saat, derslik});
}

// The teacher comes before the group in the arguments but after it in the column list, so the
// bound values swap the two. Keep the value list in column order when changing either.
void absence(const Pupil& p, const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup,
             const QString& tarih, const QString& durum) {
    db().exec(
        QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                "grup", "ögretmen", "devamsızlıktarihi", "durum") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
        {p.sinif, p.sube, p.no, p.ad, sinif, ders, grup, ogretmen, tarih, durum});
}

// Day and hour are the same for all groups made here. Tests tell groups apart by offering and
// group name, never by time slot.
void addGroup(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup) {
    db().exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat")
                                VALUES (?, ?, ?, ?, 'SALI', '1-2. DERS'))"),
              {sinif, ders, ogretmen, grup});
}

// Takes its values in the order class level, lesson, teacher. Equality follows the store's rules,
// so a count with it cannot tell "FİZİK" from "Fizik"; where the spelling matters the tests read
// the stored text. In SQL a NULL column equals nothing, so rows without a teacher have to be
// counted by another condition.
const QString kKey = QStringLiteral(R"("drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ?)");

int offeringRows(const QString& s, const QString& a, const QString& o) {
    return countRows(QStringLiteral("dersler"), kKey, {s, a, o});
}
int enrolments(const QString& s, const QString& a, const QString& o) {
    return countRows(QStringLiteral("ögrencidersleri"), kKey, {s, a, o});
}

// The texts of the list's columns 1 to 5, one line per data row.
QStringList listRows(const Grid& g) {
    QStringList rows;
    // Row 0 holds the headings and column 0 the ticks, so both are left out. A list with headings
    // only gives an empty result.
    for (int r = 1; r < g.rows(); ++r)
        rows << QStringList{g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 4), g.text(r, 5)}.join(u'|');
    return rows;
}

// Compares exactly, letter case included, unlike the store. With the same offering listed twice it
// gives the first row, and -1 when there is none. A data row is 1 or higher.
int findListRow(const Grid& g, const QString& s, const QString& a, const QString& o) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 2) == s && g.text(r, 3) == a && g.text(r, 4) == o) return r;
    return -1;
}

// The three pupils share a class level and differ in number and name; Ali and Can also share a
// branch. A condition on class level or branch alone therefore cannot single one out.
const Pupil kAli{QStringLiteral("9. SINIF"), QStringLiteral("A Şubesi"), QStringLiteral("101"),
                 QStringLiteral("Ali Yılmaz")};
const Pupil kAyse{QStringLiteral("9. SINIF"), QStringLiteral("B Şubesi"), QStringLiteral("102"),
                  QStringLiteral("Ayşe Işık")};
const Pupil kCan{QStringLiteral("9. SINIF"), QStringLiteral("A Şubesi"), QStringLiteral("103"),
                 QStringLiteral("Can Öz")};

}  // namespace

// Qt Test runs the private slots below as tests, apart from init(), cleanup() and the _data
// functions, which supply rows for the test of the same name. The private helpers after them open
// and close windows in a way that leaves ownership with the test.
class TestOfferings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and before each data row of a test, so the tables start
    // without rows from an earlier run.
    void init() { store_ = std::make_unique<TempStore>(); }
    // Runs after a failed check too, since QCOMPARE and QVERIFY only return from the test. The
    // pointer is null when the test never called openWindow(), and then only the store is dropped.
    void cleanup() {
        if (window_) {
            // A small window is still open here only if the test left early. It is closed before
            // its parent window, the same order a passing test uses.
            if (window_->helper()) window_->helper()->close();
            window_->close();
            delete window_;
        }
        // The store goes last, so that no window opened through openWindow() outlives the data it
        // was reading.
        store_.reset();
    }

    void listOrderColoursAndCounts();
    void emptyList();
    // The _data function runs before init(), so it may only build rows and must not touch the
    // store.
    void addRefusals_data();
    void addRefusals();
    void addNewAndCaseVariant();
    void renameCarriesTheNewName();
    void renameCancelledChangesNothing();
    void renameOntoAnotherOfferingIsRefused();
    void renameOfAMissingOfferingSaysSo();
    void nullKeyColumnsAreFoundAsEmpty();
    void deleteTickedKeepsAbsences();
    void ticksSortAndCounter();
    void printedList();
    void insideTheMainWindow();

    void moveOpensWithAllTicked();
    void moveAllDeletesSource();
    void moveSomeKeepsSource();
    void moveMatchesTheWholePupilKey();
    void moveDoesNotDuplicateEnrolments();
    void moveMatchesTheStoreWay();
    void moveRefusesSourceAndMissingTarget();
    void moveToNewTeacher();

    void splitNames_data();
    void splitNames();
    void splitDropsTheGroupsAndPlacement();
    void splitLeavesOtherOfferingsAlone();
    void splitTwiceAddsNothing();
    void splitMatchesTheStoreWay();
    void splitEmptyOfferingChangesNothing();

    void teacherInsertThenUpdate();
    void teacherStoredValues();
    void teacherWithoutRow();

    void failureRollsBack_data();
    void failureRollsBack();

    void screenshots();

private:
    Frm4DersOgretmenGirisi* openWindow() {
        window_ = new Frm4DersOgretmenGirisi;
        // With this attribute off, close() hides the window but keeps the object, and cleanup() is
        // the one place that deletes it.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->open();
        return window_;
    }
    // Makes the offering current in the list and opens one of the small windows with its button.
    template <class T>
    T* openHelper(QPushButton* button, const QString& s = {}, const QString& a = {}, const QString& o = {}) {
        // Without a class level the list's current row stays as it is, and the small window opens
        // for that one. A name that is not in the list selects row -1, so pass the spelling shown
        // in the list.
        if (!s.isEmpty()) window_->GridDersOgretmen->setRow(findListRow(*window_->GridDersOgretmen, s, a, o));
        button->click();
        // The cast gives null if no small window is open or if it is of another type. Most callers
        // use the result directly, so T must match the button.
        auto* h = qobject_cast<T*>(window_->helper());
        // The window exists only after the click, so its deletion on close can be switched off
        // only here. From now on the caller owns it and hands it back through closeHelper().
        if (h) h->setAttribute(Qt::WA_DeleteOnClose, false);
        return h;
    }
    // Closing comes first because that is what makes the offerings window usable again, as several
    // tests check right after this call. The pointer passed in is dangling afterwards and must be
    // assigned anew before another use.
    void closeHelper(HelperWindow* h) {
        h->close();
        delete h;
    }

    std::unique_ptr<TempStore> store_;
    // A QPointer turns null by itself when the window is destroyed, so cleanup() cannot close or
    // delete it twice.
    QPointer<Frm4DersOgretmenGirisi> window_;
};

// --- The offerings window ------------------------------------------------------------------------------

void TestOfferings::listOrderColoursAndCounts() {
    // The rows go in out of order. The list has to sort class levels by number, 5, 9, 10, 11, 12,
    // where plain text order would put "10. SINIF" before "5. SINIF", and then by lesson, so Kimya
    // precedes Matematik within level 9.
    addOffering(QStringLiteral("10. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Seçilmedi"));
    // The trailing space here and the small first letter in the next row are near misses of
    // "Seçilmedi", for the colour check below.
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Matematik"), QStringLiteral("Seçilmedi "));
    addOffering(QStringLiteral("12. SINIF"), QStringLiteral("Biyoloji"), QStringLiteral("seçilmedi"));
    addOffering(QStringLiteral("5. SINIF"), QStringLiteral("Türkçe"), QStringLiteral("Ece Kaya"));
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Ömer Şen"));
    addOffering(QStringLiteral("10. SINIF"), QStringLiteral("Edebiyat"), QStringLiteral("Işıl Ak"));
    // Leaves the teacher column out, which stores NULL instead of an empty text.
    db().exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı") VALUES ('11. SINIF', 'Tarih'))"));
    enrol(kAli, QStringLiteral("9. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Ömer Şen"));
    // The store does not tell letter case apart: these count for the same offering.
    enrol(kAyse, QStringLiteral("9. sınıf"), QStringLiteral("KİMYA"), QStringLiteral("ÖMER ŞEN"));
    // The space after the name makes this another teacher to the store, so the row must not count
    // for Kimya. Of the four Kimya enrolments seeded here only the first two match, hence the
    // count of 2.
    enrol(kCan, QStringLiteral("9. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Ömer Şen "));
    enrol(kCan, QStringLiteral("9. SINIF"), QStringLiteral("KIMYA"), QStringLiteral("Ömer Şen"));  // ı is not i
    // An offering without a teacher (NULL) is listed with an empty one and counts the enrolments whose
    // teacher is empty or NULL alike: the list shows both as "", and a delete takes both.
    enrol(kAli, QStringLiteral("11. SINIF"), QStringLiteral("Tarih"), QString());
    // This row has no pupil number or name either, and is counted all the same: with the one
    // before it the offering without a teacher reaches 2.
    db().exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "drssınıf", "dersadı")
                                VALUES ('11. SINIF', '11. SINIF', 'Tarih'))"));

    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(listRows(g), (QStringList{
                              "1|5. SINIF|Türkçe|Ece Kaya|0",
                              "2|9. SINIF|Kimya|Ömer Şen|2",
                              "3|9. SINIF|Matematik|Seçilmedi |0",
                              "4|10. SINIF|Edebiyat|Işıl Ak|0",
                              "5|10. SINIF|Fizik|Seçilmedi|0",
                              "6|11. SINIF|Tarih||2",
                              "7|12. SINIF|Biyoloji|seçilmedi|0",
                          }));
    // Only the exact text "Seçilmedi" is shown in red, here in row 5. Row 3 with its trailing
    // space and row 7 with its small letter keep an invalid colour, meaning that none was set.
    QCOMPARE(g.cellForeColor(5, 4), QColor(255, 0, 0));
    QVERIFY(!g.cellForeColor(3, 4).isValid());
    QVERIFY(!g.cellForeColor(7, 4).isValid());
    // The first offering is current on opening although nothing is ticked. Several tests rely on
    // this and double-click or open a small window without choosing a row first.
    QCOMPARE(g.row(), 1);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    // Deleting needs at least one tick and renaming needs an offering picked by double-click, so
    // both buttons start disabled.
    QVERIFY(!w->BtnDersSil->isEnabled());
    QVERIFY(!w->BtnDersAdiDegistir->isEnabled());
    QCOMPARE(g.cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(g.cellChecked(1, 0), Grid::Check::Unchecked);
    QCOMPARE(g.rowHeight(0), 600);
    QCOMPARE(w->windowTitle(), QStringLiteral("DERS VE ÖĞRETMEN GİRİŞİ"));
}

// With no offerings the list still has its heading row, so rows() is 1 and there is no data row
// that a click could refer to.
void TestOfferings::emptyList() {
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    // Both handlers are called directly, with only a heading to act on. The heading box stays
    // unticked and no offering reaches the rename button.
    w->GridDersOgretmen_Click(0, 0);
    w->GridDersOgretmen_DblClick();
    QCOMPARE(w->GridDersOgretmen->cellChecked(0, 0), Grid::Check::Unchecked);
    QVERIFY(!w->BtnDersAdiDegistir->isEnabled());

    // The small windows find no offering and no teacher.
    auto* move = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2);
    QVERIFY(move);
    QVERIFY(!w->isEnabled());
    QCOMPARE(move->LBLders->text(), QString());
    QCOMPARE(move->GridOgrenciler->rows(), 1);
    // The label keeps its bare text here. After a move that takes the last pupil it reads "Öğrenci
    // Sayısı : 0" instead, so the two cases are not the same string.
    QCOMPARE(move->LBLogrSayisi->text(), QStringLiteral("Öğrenci Sayısı :"));
    QVERIFY(!move->BtnKaydet->isEnabled());
    closeHelper(move);
    QVERIFY(w->isEnabled());

    auto* split = openHelper<Frm4SaatlikDers>(w->BtnDersSaati);
    QCOMPARE(split->LBLsinif->text(), QString());
    // Answers are used up in the order they are queued, so they must be in place before the
    // action: Yes for the question, Ok for the closing notice.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    // Calling the handler reaches its code whatever state the button is in, while click() on a
    // disabled button does nothing.
    split->BtnKaydet_Click();
    // The sentence is put together as class level, "-", lesson, then the teacher in brackets. With
    // all three empty that leaves "- ()". The 4 is the first entry of the hours list.
    QCOMPARE(dialogs.prompts()[0].text, QStringLiteral("- () dersi 4 saate çıkarılacak.\r\n\r\nDEVAM EDELİM Mİ?"));
    QCOMPARE(dialogs.prompts()[1].text, QStringLiteral("İŞLEM TAMAMLANDI."));
    // The closing notice appears even though there was nothing to split, so the row counts are
    // what shows that no lesson was invented.
    QCOMPARE(countRows(QStringLiteral("dersler")) + countRows(QStringLiteral("ögrencidersleri")), 0);
    closeHelper(split);
    // Drops the recorded prompts, so that what is checked next can only come from the teacher
    // window.
    dialogs.clear();

    auto* teacher = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QCOMPARE(teacher->TXT[0]->text(), QString());
    // One answer is enough, since an empty name brings a warning instead of a save and no record
    // is written.
    dialogs.press(Dialogs::Ok);
    teacher->BtnKaydet_Click();
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(countRows(QStringLiteral("ögretmenler")), 0);
    closeHelper(teacher);
    QVERIFY(w->isEnabled());
}

// Each row leaves out one of the three key values and fills the other two, so a missing check on
// any single field would show as a stored offering.
void TestOfferings::addRefusals_data() {
    QTest::addColumn<QString>("sinif");
    QTest::addColumn<QString>("ders");
    QTest::addColumn<QString>("ogretmen");
    QTest::newRow("no class level") << ""
                                    << "Fizik"
                                    << "Ece Kaya";
    QTest::newRow("no lesson") << "9. SINIF"
                               << ""
                               << "Ece Kaya";
    QTest::newRow("no teacher") << "9. SINIF"
                                << "Fizik"
                                << "";
}

void TestOfferings::addRefusals() {
    QFETCH(QString, sinif);
    QFETCH(QString, ders);
    QFETCH(QString, ogretmen);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // The texts fill row 1 from column 2 onwards: class level in 2, lesson in 3, teacher in 4.
    // Other tests read the entry row by these column numbers.
    w->GridYeni->setRowTexts(1, {sinif, ders, ogretmen}, 2);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    // One message serves all three cases, and the space at its end is part of the expected text.
    QCOMPARE(dialogs.last().text,
             QStringLiteral("Ders bilgilerinden Sınıf, Ders Adı ve Öğretmen Adı bilgileri boş olamaz. "));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(countRows(QStringLiteral("dersler")), 0);
}

void TestOfferings::addNewAndCaseVariant() {
    // With these two stored, the list opens as level 5 in row 1 and level 9 in row 2, which
    // settles where the offering added below must appear.
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    addOffering(QStringLiteral("5. SINIF"), QStringLiteral("Türkçe"), QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();

    // A new offering is stored as typed and becomes the current row; the entry row stays.
    w->GridYeni->setRowTexts(1, {"10. SINIF", "D'Alembert Fiziği", "Ayşe O'Neil"}, 2);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 0);
    // The names contain apostrophes, which end a text in SQL. They must arrive unchanged, and the
    // query below has to write the same character doubled inside its literal.
    QCOMPARE(offeringRows("10. SINIF", "D'Alembert Fiziği", "Ayşe O'Neil"), 1);
    const Row row = db().first(QStringLiteral(R"(SELECT * FROM "dersler" WHERE "dersadı" = 'D''Alembert Fiziği')"));
    // An added offering gets its three key values only. The remaining columns stay NULL rather
    // than empty or zero.
    QVERIFY(row.isNull(u"grupsayısı") && row.isNull(u"drssaati") && row.isNull(u"blok") && row.isNull(u"sıra"));
    // The list was refilled and sorted with the new offering: levels 5, 9, 10 give row 3. The
    // current cell is its class level in column 2.
    QCOMPARE(w->GridDersOgretmen->row(), 3);
    QCOMPARE(w->GridDersOgretmen->col(), 2);
    QCOMPARE(w->GridYeni->text(1, 3), QStringLiteral("D'Alembert Fiziği"));

    // An offering that differs only in letter case is the same to the store: refused, and no list
    // row equals the entry exactly, so row 1 stays current.
    w->GridYeni->setRowTexts(1, {"9. sınıf", "FİZİK", "ece kaya"}, 2);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Bu ders ve öğretmeni kayıtlı..."));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    // Still three: the two seeded offerings and the one added above.
    QCOMPARE(countRows(QStringLiteral("dersler")), 3);
    QCOMPARE(w->GridDersOgretmen->row(), 1);

    // "Yeni" empties the entry row and starts editing the class level with the class-level list.
    w->BtnDersAdiDegistir->setEnabled(true);
    w->BtnYeni->click();
    // The button was switched on by hand just before, because no offering was double-clicked here.
    // This check therefore shows that "Yeni" itself switches it off.
    QVERIFY(!w->BtnDersAdiDegistir->isEnabled());
    QCOMPARE(w->GridYeni->text(1, 3), QString());
    QVERIFY(w->GridYeni->isEditing());
    // Choices are separated by "|" and run from level 5 to 12 in number order.
    QCOMPARE(w->GridYeni->comboList(), QStringLiteral("5. SINIF|6. SINIF|7. SINIF|8. SINIF|9. SINIF|10. SINIF|11. "
                                                      "SINIF|12. SINIF"));
    // Ends the cell edit that "Yeni" started, so that cleanup() does not close the window with an
    // editor still open.
    w->GridYeni->cancelEdit();
}

// The name is part of the key in four tables, so a rename has to change all of them together. Each
// of the four gets a matching row here, checked one by one below.
void TestOfferings::renameCarriesTheNewName() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    // Two near matches, one with the same lesson under another teacher and one at another class
    // level. They show that the rename compares the whole key and not the lesson name alone.
    addOffering(s, a, QStringLiteral("Can Er"));
    addOffering(QStringLiteral("10. SINIF"), a, o);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("SALI"), QStringLiteral("1-2. DERS"));
    enrol(kAyse, s, a, QStringLiteral("Can Er"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    absence(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("01.10.2018"), QStringLiteral("AKTİF"));

    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    w->GridDersOgretmen->setRow(findListRow(*w->GridDersOgretmen, s, a, o));
    w->GridDersOgretmen_DblClick();
    QVERIFY(w->BtnDersAdiDegistir->isEnabled());
    // The double-click copied the offering into the entry row. The rename works from that copy, so
    // these three texts decide which offering is changed. mid(2) skips the two columns before the
    // class level.
    QCOMPARE(w->GridYeni->rowTexts(1).mid(2), (QStringList{s, a, o}));
    // The text is queued before the click, because the rename asks for the new name while its
    // click handler is still running.
    dialogs.type(QStringLiteral("İleri Fizik"));
    w->BtnDersAdiDegistir->click();
    QCOMPARE(dialogs.last().kind, DialogPrompt::Input);
    QCOMPARE(dialogs.last().title, QStringLiteral("DERS ADI DEĞİŞTİR"));
    QCOMPARE(dialogs.last().text,
             QStringLiteral("Yeni ders adını giriniz.\r\n\r\n9. SINIF - Fizik (Ece Kaya) dersinin adı değiştirilir."));
    const QString n = QStringLiteral("İleri Fizik");
    // From here on the old key must find nothing of this offering, while the same condition with
    // the new name finds one row in each table.
    QCOMPARE(offeringRows(s, n, o), 1);
    QCOMPARE(countRows(QStringLiteral("program"), kKey, {s, n, o}), 1);
    QCOMPARE(countRows(QStringLiteral("devamsızlık"), kKey, {s, n, o}), 1);
    QCOMPARE(enrolments(s, n, o), 1);
    // Other teachers and class levels keep the old name.
    QCOMPARE(offeringRows(s, a, QStringLiteral("Can Er")), 1);
    QCOMPARE(offeringRows(QStringLiteral("10. SINIF"), a, o), 1);
    QCOMPARE(enrolments(s, a, QStringLiteral("Can Er")), 1);
    // The list row and the entry row take the new name; the list is not reloaded.
    QCOMPARE(w->GridDersOgretmen->text(w->GridDersOgretmen->row(), 3), n);
    QCOMPARE(w->GridYeni->text(1, 3), n);
}

void TestOfferings::renameCancelledChangesNothing() {
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // No row is chosen first: the only offering is already current when the window opens.
    w->GridDersOgretmen_DblClick();
    // Cancelling the input ends the rename without a further message, so no other answer is
    // queued.
    dialogs.cancelInput();
    w->BtnDersAdiDegistir->click();
    QCOMPARE(offeringRows(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya")), 1);
    QCOMPARE(w->GridYeni->text(1, 3), QStringLiteral("Fizik"));
}

// Two offerings with equal keys could no longer be told apart, and their pupils would end up in
// one list. The new name is therefore compared with the stored offerings before any table is
// changed.
void TestOfferings::renameOntoAnotherOfferingIsRefused() {
    const QString s = QStringLiteral("9. SINIF"), o = QStringLiteral("Ece Kaya");
    addOffering(s, QStringLiteral("Fizik"), o);
    addOffering(s, QStringLiteral("İleri Fizik"), o);
    // One pupil in each offering, so that a merge would show up as 2 and 0 instead of 1 and 1.
    enrol(kAli, s, QStringLiteral("Fizik"), o);
    enrol(kAyse, s, QStringLiteral("İleri Fizik"), o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    const int row = findListRow(*w->GridDersOgretmen, s, QStringLiteral("Fizik"), o);
    w->GridDersOgretmen->setRow(row);
    w->GridDersOgretmen_DblClick();
    // The other offering's name in other letters is the same name to the store.
    dialogs.type(QStringLiteral("İLERİ FİZİK")).press(Dialogs::Ok);
    w->BtnDersAdiDegistir->click();
    // The message quotes the name as it is stored, "İleri Fizik", and not the capitals that were
    // typed.
    QCOMPARE(dialogs.last().text,
             QStringLiteral("9. SINIF - İleri Fizik (Ece Kaya) dersi zaten kayıtlı. Ders adı değiştirilmedi."));
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(offeringRows(s, QStringLiteral("Fizik"), o), 1);
    QCOMPARE(enrolments(s, QStringLiteral("Fizik"), o), 1);
    QCOMPARE(enrolments(s, QStringLiteral("İleri Fizik"), o), 1);
    // List and entry row must keep the old name after a refusal. They are what the user sees and
    // what the next rename below starts from.
    QCOMPARE(w->GridDersOgretmen->text(row, 3), QStringLiteral("Fizik"));
    QCOMPARE(w->GridYeni->text(1, 3), QStringLiteral("Fizik"));

    // Its own name in other letters is a rename.
    dialogs.type(QStringLiteral("FİZİK"));
    // The comparison must leave out the offering being renamed, otherwise changing only the letter
    // case would be refused as a duplicate of itself.
    w->BtnDersAdiDegistir->click();
    QCOMPARE(offeringRows(s, QStringLiteral("FİZİK"), o), 1);
    // The count above would be 1 even without a rename, since the store ignores letter case. Only
    // the stored text shows the change; the renamed row was inserted first, so it comes first by
    // rowid.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "dersadı" FROM "dersler" ORDER BY rowid)")), QStringLiteral("FİZİK"));
    QCOMPARE(w->GridDersOgretmen->text(row, 3), QStringLiteral("FİZİK"));
}

void TestOfferings::renameOfAMissingOfferingSaysSo() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    // An enrolment with no offering of its own. If the rename went ahead without looking for the
    // offering, this row would take the new name, which the last two checks would notice.
    enrol(kAli, s, a, QStringLiteral("Can Er"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    w->GridDersOgretmen_DblClick();
    // The teacher in the entry row was edited after the double-click: no such offering.
    w->GridYeni->setText(1, 4, QStringLiteral("Can Er"));
    dialogs.type(QStringLiteral("Yeni Fizik")).press(Dialogs::Ok);
    w->BtnDersAdiDegistir->click();
    // The teacher in the message is the one edited into the entry row, which shows that the lookup
    // uses the entry row and not the list's current row.
    QCOMPARE(dialogs.last().text,
             QStringLiteral("9. SINIF - Fizik (Can Er) dersi kayıtlı değil. Ders adı değiştirilmedi."));
    QCOMPARE(dialogs.last().icon, Dialogs::Exclamation);
    QCOMPARE(w->GridYeni->text(1, 3), a);
    QCOMPARE(enrolments(s, a, QStringLiteral("Can Er")), 1);
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), QStringLiteral(R"("dersadı" = 'Yeni Fizik')")), 0);
}

// In SQL a comparison of NULL with an empty text is not true, yet the list shows both as "". The
// windows have to treat the two as equal when matching, or these rows would be listed but could
// not be opened, renamed or deleted.
void TestOfferings::nullKeyColumnsAreFoundAsEmpty() {
    // An offering and enrolments written by another tool, with NULL where a text was expected.
    db().exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı") VALUES ('9. SINIF', 'Fizik'))"));
    // A group of the same offering, also without a teacher, to be followed through the rename and
    // the delete.
    db().exec(QStringLiteral(
        R"(INSERT INTO "program" ("drssınıf", "dersadı", "grup") VALUES ('9. SINIF', 'Fizik', '1.GRUP'))"));
    db().exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "ögrno", "adsoyad", "drssınıf", "dersadı")
                                VALUES ('9. SINIF', '12', 'Ali Yılmaz', '9. SINIF', 'Fizik'))"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // The teacher column is empty and the pupil is counted, so the NULLs on both sides were
    // matched with each other.
    QCOMPARE(listRows(*w->GridDersOgretmen), QStringList{"1|9. SINIF|Fizik||1"});
    // The small windows find its pupil, listed with an empty branch.
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2);
    QCOMPARE(m->GridOgrenciler->rowTexts(1).mid(2), (QStringList{"9. SINIF", "", "12", "Ali Yılmaz"}));
    closeHelper(m);
    // A rename finds it in every table.
    w->GridDersOgretmen_DblClick();
    dialogs.type(QStringLiteral("Fizik 2"));
    w->BtnDersAdiDegistir->click();
    // Searches by lesson name alone, because the teacher is still NULL in these rows and the
    // three-part key would not find them.
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), QStringLiteral(R"("dersadı" = 'Fizik 2')")), 1);
    QCOMPARE(countRows(QStringLiteral("program"), QStringLiteral(R"("dersadı" = 'Fizik 2')")), 1);
    // A delete takes the offering with its groups and enrolments.
    w->DersOgretmenAl();
    w->GridDersOgretmen_Click(1, 0);
    // The list was refilled just before, so the tick on row 1 refers to the renamed offering.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnDersSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili Dersler Silindi."));
    // The three counts are added up because all of them must be zero; one row left in any table
    // makes the sum differ.
    QCOMPARE(countRows(QStringLiteral("dersler")) + countRows(QStringLiteral("program")) +
                 countRows(QStringLiteral("ögrencidersleri")),
             0);
}

void TestOfferings::deleteTickedKeepsAbsences() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    addOffering(s, a, o);  // the same offering twice
    addOffering(s, QStringLiteral("Kimya"), o);
    enrol(kAli, s, a, o);
    enrol(kAyse, s, QStringLiteral("Kimya"), o);
    // Group, absence and teacher record share the offering's lesson or teacher, to separate what a
    // delete takes from what it leaves.
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    absence(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("01.10.2018"), QString());
    db().exec(QStringLiteral(R"(INSERT INTO "ögretmenler" ("ögretmen") VALUES ('Ece Kaya'))"));

    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // A click in column 0 toggles the tick. Only the first of the two equal rows is ticked, yet
    // both are gone below, because the delete goes by key and not by list row.
    w->GridDersOgretmen_Click(findListRow(*w->GridDersOgretmen, s, a, o), 0);
    QVERIFY(w->BtnDersSil->isEnabled());

    // The tick survives a No. The second click further down deletes without anything being ticked
    // again.
    dialogs.press(Dialogs::No);
    w->BtnDersSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili dersler ve öğretmenleri silinecek. EMİN MİSİNİZ?"));
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    QCOMPARE(offeringRows(s, a, o), 2);

    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnDersSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili Dersler Silindi."));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(offeringRows(s, a, o), 0);
    QCOMPARE(enrolments(s, a, o), 0);
    QCOMPARE(countRows(QStringLiteral("program")), 0);
    // The absence is kept although its enrolment and its offering are gone, and so is the
    // teacher's record, which may belong to other offerings.
    QCOMPARE(countRows(QStringLiteral("devamsızlık"), kKey, {s, a, o}), 1);
    QCOMPARE(countRows(QStringLiteral("ögretmenler")), 1);
    QCOMPARE(offeringRows(s, QStringLiteral("Kimya"), o), 1);
    // The heading and the Kimya offering remain. The refilled list starts without ticks, which is
    // why the counter is back at 0 and the button disabled.
    QCOMPARE(w->GridDersOgretmen->rows(), 2);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnDersSil->isEnabled());
}

void TestOfferings::ticksSortAndCounter() {
    // On opening these three are numbered 1, 2 and 3 in the order given here: Fizik and Kimya at
    // level 9, then level 10.
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Ali Er"));
    addOffering(QStringLiteral("10. SINIF"), QStringLiteral("Biyoloji"), QStringLiteral("Çağla Su"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    g.setRow(2);
    // A click on the heading box ticks all three rows. The current row stays at 2, whereas a click
    // on a row's own box makes that row current.
    w->GridDersOgretmen_Click(0, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 3"));
    QVERIFY(w->BtnDersSil->isEnabled());
    QCOMPARE(g.row(), 2);
    w->GridDersOgretmen_Click(3, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 2"));
    QCOMPARE(g.row(), 3);
    // With two of three ticked, the heading click clears them all instead of ticking the missing
    // one.
    w->GridDersOgretmen_Click(0, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnDersSil->isEnabled());
    // Row -1 stands for a click outside the rows, which has to be ignored rather than used as an
    // index.
    w->GridDersOgretmen_Click(-1, 2);
    w->GridDersOgretmen_Click(2, 3);  // an ordinary cell: no tick
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));

    // A heading click sorts by that column; the sequence numbers move with their rows.
    w->GridDersOgretmen_Click(0, 4);
    // Turkish order puts Ç right after C: Ali, Çağla, Zeki. By character code Ç would follow Z.
    // The numbers given on opening travel along, which gives 2, 3, 1.
    QCOMPARE(listRows(g), (QStringList{"2|9. SINIF|Kimya|Ali Er|0", "3|10. SINIF|Biyoloji|Çağla Su|0",
                                       "1|9. SINIF|Fizik|Zeki Ay|0"}));
}

void TestOfferings::printedList() {
    // The report takes its school name and school year from this row.
    db().exec(
        QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2018-2019'))"));
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("12. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Seçilmedi"));
    addOffering(QStringLiteral("10. SINIF"), QStringLiteral("Biyoloji"), QStringLiteral("Çağla Su"));
    enrol(kAli, QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // On opening the offerings were numbered Zeki Ay 1, Çağla Su 2, Seçilmedi 3. Sorted by teacher
    // they stand as 2, 3, 1, and the printed lines must repeat that.
    w->GridDersOgretmen_Click(0, 4);  // by teacher: the report follows the list's order
    w->GridDersOgretmen_Click(1, 0);  // ticks make no difference

    // The report is built on the window and prints what its list holds at the moment of run(), so
    // sorting or refilling has to happen before.
    RPR3OgretmenDersDurumu report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.documentName, QStringLiteral("ÖĞRETMEN DERSLERİ "));
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN DERSLERİ "));
    QCOMPARE(p.text("LBLokul")->text, QStringLiteral("Atatürk Lisesi"));
    QCOMPARE(p.text("LBLogretimyili")->text, QStringLiteral("2018-2019"));
    QVERIFY(p.hasText(QStringLiteral("YETİŞTİRME VE DESTEKLEME KURSLARI ÖĞRETMEN / DERS LİSTESİ")));
    QStringList lines;
    // named() gives all items of one name on the page, one per printed line, in line order. The
    // same index in the four lists therefore belongs to the same offering.
    const auto l1 = p.named(QStringLiteral("LBL1")), l4 = p.named(QStringLiteral("LBL4")),
               l5 = p.named(QStringLiteral("LBL5")), l6 = p.named(QStringLiteral("LBL6"));
    QCOMPARE(l1.size(), 3);
    for (int i = 0; i < 3; ++i) lines << l1[i]->text + u'|' + l4[i]->text + u'|' + l5[i]->text + u'|' + l6[i]->text;
    QCOMPARE(lines, (QStringList{"2|Çağla Su|0|", "3|Seçilmedi|0|", "1|Zeki Ay|1|"}));
    // Reads the same three lines again, this time with all six columns. The last column is printed
    // without a text.
    QCOMPARE(detailRows(report, {"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6"}),
             (ReportRows{{"2", "10. SINIF", "Biyoloji", "Çağla Su", "0", ""},
                         {"3", "12. SINIF", "Kimya", "Seçilmedi", "0", ""},
                         {"1", "9. SINIF", "Fizik", "Zeki Ay", "1", ""}}));
    // What the side margins leave of the page has to be at least this wide.
    QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 11055);

    // The directory is deleted together with this object at the end of the test, so the PDF has to
    // be counted and handed on before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ogretmen-dersleri.pdf"));
    report.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 1);
    keepArtifact(pdf, QStringLiteral("offerings-teacher-lesson-list.pdf"));

    // An empty list prints the headings alone.
    db().exec(QStringLiteral(R"(DELETE FROM "dersler")"));
    w->DersOgretmenAl();
    // The same report object can be run again: the earlier pages are replaced by one page built
    // from the refilled list.
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(report.pages()[0].named(QStringLiteral("LBL1")).isEmpty());
}

// Here the main window creates and owns the offerings window. window_ stays null and deletion on
// close stays switched on, so the test can watch the windows really disappear.
void TestOfferings::insideTheMainWindow() {
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    enrol(kAli, QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    // The function that creates the window has to be registered under number 3 before the menu
    // entry of that number is used.
    AnaFrm::registerWindow(3, [] { return new Frm4DersOgretmenGirisi; });
    AnaFrm main;
    main.resize(1200, 900);
    main.show();
    main.BtnMenu_Click(3);
    // A QPointer, because the window is deleted during this test and the check near the end needs
    // to see it turn null.
    QPointer<Frm4DersOgretmenGirisi> w = qobject_cast<Frm4DersOgretmenGirisi*>(main.openWindow(3));
    QVERIFY(w);
    QVERIFY(w->subWindow());
    QCOMPARE(w->subWindow()->windowTitle(), QStringLiteral("DERS VE ÖĞRETMEN GİRİŞİ"));
    QCOMPARE(w->GridDersOgretmen->rows(), 2);
    w->BtnYazdir->click();
    QVERIFY(w->report() && w->report()->preview());
    QCOMPARE(w->report()->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN DERSLERİ "));
    // The preview takes the main window's whole work area, from its top left.
    const QMdiSubWindow* preview = qobject_cast<QMdiSubWindow*>(w->report()->preview()->parentWidget());
    QVERIFY(preview);
    QCOMPARE(preview->geometry(), QRect(QPoint(0, 0), main.mdiArea()->viewport()->size()));
    // "KAPAT" is the toolbar command that closes the preview.
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    // The report disappears through the event loop and not within the call, so the check keeps
    // processing events until it is gone or the time runs out.
    QTRY_VERIFY(!w->report());

    // A small window disables the offerings window alone; closing the offerings window takes it along.
    w->BtnOgretmenDegistir2->click();
    // Watched in the same way as the offerings window, since closing that one has to delete this
    // one as well.
    QPointer<HelperWindow> h = w->helper();
    QVERIFY(h && h->isVisible());
    QVERIFY(!w->isEnabled());
    QVERIFY(main.isEnabled());
    // The heading and Ali: the small window opened for the current offering although no row was
    // chosen.
    QCOMPARE(qobject_cast<Frm4OgretmenDegistir*>(h.data())->GridOgrenciler->rows(), 2);
    w->closeWindow();
    QTRY_VERIFY(!w);
    QTRY_VERIFY(!h);
}

// --- Moving pupils ---------------------------------------------------------------------------------------

void TestOfferings::moveOpensWithAllTicked() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik");
    // Four offerings of the lesson: the one to move from, two possible targets of which one is
    // written in other letter case, and one at level 10 that must not be offered as a target.
    addOffering(s, a, QStringLiteral("Ece Kaya"));
    addOffering(s, a, QStringLiteral("Can Er"));
    addOffering(QStringLiteral("9. sınıf"), QStringLiteral("FİZİK"), QStringLiteral("Ayla Tan"));
    addOffering(QStringLiteral("10. SINIF"), a, QStringLiteral("Oya Gül"));
    enrol(kAli, s, a, QStringLiteral("Ece Kaya"));
    enrol(kAyse, s, a, QStringLiteral("Ece Kaya"));
    enrol(kCan, s, a, QStringLiteral("Can Er"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, QStringLiteral("Ece Kaya"));
    QVERIFY(!w->isEnabled());
    QCOMPARE(m->windowTitle(), QStringLiteral("ÖĞRETMEN DEĞİŞTİRME"));
    QCOMPARE(m->LBLsinif->text() + m->LBLders->text() + m->LBLogretmen->text(), s + a + QStringLiteral("Ece Kaya"));
    QCOMPARE(m->GridOgrenciler->rows(), 3);
    // Without the tick column a pupil's row reads running number, class level, branch, school
    // number, name.
    QCOMPARE(m->GridOgrenciler->rowTexts(2).mid(1), (QStringList{"2", "9. SINIF", "B Şubesi", "102", "Ayşe Işık"}));
    // The heading box starts ticked together with the pupils, so moving everyone takes no further
    // click.
    QCOMPARE(m->GridOgrenciler->cellChecked(0, 0), Grid::Check::Checked);
    QCOMPARE(m->LBLsecilen->text(), QStringLiteral("Seçilen: 2"));
    QCOMPARE(m->LBLogrSayisi->text(), QStringLiteral("Öğrenci Sayısı : 2"));
    QVERIFY(m->BtnKaydet->isEnabled());
    // The other teachers of the lesson (the store's case rules), with their counts.
    const Grid& t = *m->GridOgretmen;
    // The heading and two targets. The source teacher is left out, and so is the level 10
    // offering.
    QCOMPARE(t.rows(), 3);
    // This list has no tick column, so the running number stands in column 0 and the pupil count
    // in column 4.
    QCOMPARE(t.rowTexts(1), (QStringList{"1", "9. SINIF", "Fizik", "Can Er", "1"}));
    QCOMPARE(t.rowTexts(2), (QStringList{"2", "9. sınıf", "FİZİK", "Ayla Tan", "0"}));

    // The heading box was ticked, so the click clears both pupils. With nobody left to move,
    // saving is not possible.
    m->GridOgrenciler_Click(0, 0);
    QCOMPARE(m->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!m->BtnKaydet->isEnabled());
    m->GridOgrenciler_Click(2, 0);
    QCOMPARE(m->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    closeHelper(m);
    QVERIFY(w->isEnabled());
}

// Once the last pupil has left, the source offering has no purpose, so the move deletes it with
// its groups. Enrolments, absences, groups and offerings are checked in turn.
void TestOfferings::moveAllDeletesSource() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    addOffering(s, a, t);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("SALI"), QStringLiteral("1-2. DERS"),
          QStringLiteral("A1"));
    enrol(kAyse, s, a, o, QStringLiteral("2.GRUP"), QStringLiteral("CUMA"), QStringLiteral("3-4. DERS"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    addGroup(s, a, o, QStringLiteral("2.GRUP"));
    // The target has a group with the same name as one of the source. It must survive when the
    // source's groups are deleted.
    addGroup(s, a, t, QStringLiteral("1.GRUP"));
    // An absence in a state other than "AKTİF", to show that the move takes absences along
    // whatever their state.
    absence(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("01.10.2018"), QStringLiteral("SİLİNDİ"));

    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    // Row 1 is the only target. The move goes to whichever row is current in this list.
    m->GridOgretmen->setRow(1);
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("ONAYLA"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    // Both offerings are named in full, so the direction of the move can be checked before it is
    // confirmed.
    QCOMPARE(dialogs.last().text,
             QStringLiteral("9. SINIF-Fizik (Ece Kaya)\r\nadlı derse kayıtlı olan seçili öğrenciler\r\n\r\n9. "
                            "SINIF-Fizik (Can Er)\r\n adlı derse kayıt edilecek. \r\n\r\nDEVAM EDELİM Mİ?"));
    QCOMPARE(offeringRows(s, a, o), 0);
    QCOMPARE(countRows(QStringLiteral("program"), kKey, {s, a, o}), 0);
    QCOMPARE(countRows(QStringLiteral("program"), kKey, {s, a, t}), 1);
    QCOMPARE(offeringRows(s, a, t), 1);
    QCOMPARE(enrolments(s, a, t), 2);
    // Moved pupils are unplaced; their absences carry the new teacher and keep group and state.
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), QStringLiteral(R"("grup" = '' AND "gün" = '' AND "saat" = ''
                                                                       AND "derslik" = '')")),
             2);
    // There is only this one absence, so no condition is needed to find it.
    const Row ab = db().first(QStringLiteral(R"(SELECT * FROM "devamsızlık")"));
    QCOMPARE(ab[u"ögretmen"], t);
    QCOMPARE(ab[u"grup"], QStringLiteral("1.GRUP"));
    QCOMPARE(ab[u"durum"], QStringLiteral("SİLİNDİ"));
    QCOMPARE(m->GridOgrenciler->rows(), 1);
    QCOMPARE(m->LBLogrSayisi->text(), QStringLiteral("Öğrenci Sayısı : 0"));
    // The target's count has risen from 0 to 2 in the open window, without it being opened again.
    QCOMPARE(m->GridOgretmen->rowTexts(1), (QStringList{"1", s, a, t, "2"}));
    QCOMPARE(m->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!m->BtnKaydet->isEnabled());
    // The offerings list was refilled.
    QCOMPARE(listRows(*w->GridDersOgretmen), (QStringList{"1|9. SINIF|Fizik|Can Er|2"}));
    closeHelper(m);
}

// As long as one pupil stays behind, the source keeps its offering and its groups.
void TestOfferings::moveSomeKeepsSource() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    addOffering(s, a, t);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"));
    enrol(kAyse, s, a, o, QStringLiteral("1.GRUP"));
    enrol(kCan, s, a, o, QStringLiteral("1.GRUP"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    m->GridOgrenciler_Click(2, 0);  // Ayşe stays
    m->GridOgretmen->setRow(1);
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    QCOMPARE(offeringRows(s, a, o), 1);
    QCOMPARE(countRows(QStringLiteral("program"), kKey, {s, a, o}), 1);
    QCOMPARE(enrolments(s, a, o), 1);
    QCOMPARE(enrolments(s, a, t), 2);
    // Only one enrolment is left under this teacher, so the result is that of the pupil who
    // stayed, still in the group from before.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE "ögretmen" = ?)"), {o}),
             QStringLiteral("1.GRUP"));
    // The unticked pupil keeps its row and running number.
    QCOMPARE(m->GridOgrenciler->rows(), 2);
    // The remaining pupil stands in row 1 now but still shows 2. The moved rows are taken out of
    // the list and it is not numbered again.
    QCOMPARE(m->GridOgrenciler->rowTexts(1).mid(1, 1), QStringList{"2"});
    QCOMPARE(m->LBLogrSayisi->text(), QStringLiteral("Öğrenci Sayısı : 1"));

    // No is no change.
    m->GridOgrenciler_Click(1, 0);
    // The pupil was ticked again just before, so the question does appear and the No is what
    // prevents the move.
    dialogs.press(Dialogs::No);
    m->BtnKaydet->click();
    QCOMPARE(enrolments(s, a, o), 1);
    closeHelper(m);
}

void TestOfferings::moveMatchesTheWholePupilKey() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    addOffering(s, a, t);
    // Same school number and name as Ali, but another class level and branch. Matching on number
    // and name alone would move both of them.
    const Pupil twin{QStringLiteral("10. SINIF"), QStringLiteral("C Şubesi"), kAli.no, kAli.ad};
    enrol(kAli, s, a, o);
    enrol(twin, s, a, o);
    // Both pupils get an absence too, because the move has to find absences by the same full pupil
    // key as enrolments.
    absence(kAli, s, a, o, QString(), QStringLiteral("01.10.2018"), QString());
    absence(twin, s, a, o, QString(), QStringLiteral("02.10.2018"), QString());
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    m->GridOgrenciler_Click(2, 0);  // the namesake of another class stays
    // The target needs no click, as the first teacher in the target list is current on opening.
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    // The two enrolments differ in the pupil's class level, which is used here and in the absence
    // queries to tell them apart.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "ögretmen" FROM "ögrencidersleri" WHERE "ögrsınıf" = '10. SINIF')")),
             o);
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "ögretmen" FROM "ögrencidersleri" WHERE "ögrsınıf" = '9. SINIF')")), t);
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "ögretmen" FROM "devamsızlık" WHERE "ögrsınıf" = '10. SINIF')")), o);
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "ögretmen" FROM "devamsızlık" WHERE "ögrsınıf" = '9. SINIF')")), t);
    // The namesake is still enrolled, so the source offering has to stay.
    QCOMPARE(offeringRows(s, a, o), 1);
    closeHelper(m);
}

void TestOfferings::moveDoesNotDuplicateEnrolments() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    addOffering(s, a, t);
    enrol(kAli, s, a, o);
    // Ali is already enrolled with the target teacher and has a place there. Moving his other
    // enrolment as well would give him the lesson twice.
    enrol(kAli, s, a, t, QStringLiteral("2.GRUP"), QStringLiteral("SALI"), QStringLiteral("5-6. DERS"));
    enrol(kAyse, s, a, o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    // Ali's earlier enrolment and Ayşe's moved one. Ali's source enrolment was dropped instead of
    // moved.
    QCOMPARE(enrolments(s, a, t), 2);
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), QStringLiteral(R"("ögrno" = '101')")), 1);
    // The enrolment already in the target keeps its placement.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE "ögrno" = '101')")),
             QStringLiteral("2.GRUP"));
    // A dropped enrolment leaves the source just as a moved one does, so the offering counts as
    // emptied and is deleted.
    QCOMPARE(offeringRows(s, a, o), 0);
    closeHelper(m);
}

void TestOfferings::moveMatchesTheStoreWay() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    addOffering(s, a, t);
    // Rows written with other letter case belong to the offerings and to the pupils. Ali is listed
    // twice (two enrolments); Ayşe holds the target already; Can's absence is stored as "FIZIK"
    // (ı is not i) and stays.
    const Pupil aliUpper{QStringLiteral("9. sınıf"), QStringLiteral("a şubesi"), kAli.no, QStringLiteral("ALİ YILMAZ")};
    enrol(kAli, QStringLiteral("9. sınıf"), QStringLiteral("FİZİK"), QStringLiteral("ECE KAYA"),
          QStringLiteral("1.GRUP"));
    enrol(aliUpper, s, a, o, QStringLiteral("2.GRUP"));
    enrol(kAyse, s, a, o, QStringLiteral("1.GRUP"));
    enrol({kAyse.sinif, kAyse.sube, kAyse.no, QStringLiteral("AYŞE IŞIK")}, s, QStringLiteral("FİZİK"),
          QStringLiteral("can er"), QStringLiteral("3.GRUP"));
    enrol(kCan, s, a, o);
    absence(aliUpper, s, QStringLiteral("fizik"), o, QStringLiteral("1.GRUP"), QStringLiteral("01.10.2018"), QString());
    absence(kCan, s, QStringLiteral("FIZIK"), o, QStringLiteral("1.GRUP"), QStringLiteral("02.10.2018"), QString());
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    // The heading and four enrolments of the source. The one in capitals for Ayşe belongs to the
    // target and is not listed.
    QCOMPARE(m->GridOgrenciler->rows(), 5);
    m->GridOgretmen->setRow(1);
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    QStringList rows;
    for (const Row& r :
         db().select(QStringLiteral(R"(SELECT "adsoyad", "ögretmen", "grup" FROM "ögrencidersleri" ORDER BY rowid)")))
        rows << r[u"adsoyad"] + u'|' + r[u"ögretmen"] + u'|' + r[u"grup"];
    // In rowid order: both of Ali's rows were moved and lost their groups. Ayşe's source row is
    // gone, because her row in the target, written in capitals, was recognised as the same pupil
    // and kept its spelling and group. Can's row was moved.
    QCOMPARE(rows,
             (QStringList{"Ali Yılmaz|Can Er|", "ALİ YILMAZ|Can Er|", "AYŞE IŞIK|can er|3.GRUP", "Can Öz|Can Er|"}));
    // The first absence followed Ali although its pupil and lesson are written in other letters.
    // The second belongs to a different lesson and keeps its teacher.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT group_concat("ögretmen", ',') FROM "devamsızlık")")),
             QStringLiteral("Can Er,Ece Kaya"));
    QCOMPARE(offeringRows(s, a, o), 0);
    closeHelper(m);
}

void TestOfferings::moveRefusesSourceAndMissingTarget() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    // Only the heading: no other teacher gives this lesson at this level, so there is no target to
    // choose.
    QCOMPARE(m->GridOgretmen->rows(), 1);
    dialogs.press(Dialogs::Ok);
    m->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("öğretmeni")));

    // A new teacher that the store takes for the source teacher is no target.
    dialogs.type(QStringLiteral("ECE KAYA")).press(Dialogs::Ok);
    m->BtnYeni->click();
    QCOMPARE(dialogs.prompts()[1].text, QStringLiteral("Yeni öğretmenin adını giriniz.\r\n\r\n(9. SINIF-Fizik dersine "
                                                       "giren yeni öğretmen)"));
    // The typed name is taken into the list, and its count of 1 already shows that the store finds
    // the source's pupil under it.
    QCOMPARE(m->GridOgretmen->rowTexts(1), (QStringList{"1", s, a, "ECE KAYA", "1"}));
    // Moving an offering onto itself would first move its pupils and then delete the offering as
    // emptied, so this is refused before anything is written.
    m->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("aynı")));
    QCOMPARE(offeringRows(s, a, o), 1);
    // A move clears the group, so an unchanged group shows that no part of it was carried out.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri")")), QStringLiteral("1.GRUP"));
    closeHelper(m);
}

void TestOfferings::moveToNewTeacher() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    enrol(kAli, s, a, o);
    enrol(kAyse, s, a, o);
    enrol(kCan, s, a, o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2, s, a, o);
    // A cancelled input must not leave a row with an empty name in the target list.
    dialogs.cancelInput();
    m->BtnYeni->click();
    QCOMPARE(m->GridOgretmen->rows(), 1);
    dialogs.type(QStringLiteral("Nur Işık"));
    m->BtnYeni->click();
    // The new teacher becomes the current target at once, so the save below needs no further
    // choice.
    QCOMPARE(m->GridOgretmen->row(), 1);
    // Unticks the third pupil. Moving two shows that the new offering is not stored once per
    // pupil, and the one who stays keeps the source offering alive.
    m->GridOgrenciler_Click(3, 0);
    dialogs.press(Dialogs::Yes);
    m->BtnKaydet->click();
    // Exactly one new offering row, with its key alone, whatever the number of pupils moved.
    QCOMPARE(offeringRows(s, a, QStringLiteral("Nur Işık")), 1);
    QVERIFY(
        db().first(QStringLiteral(R"(SELECT * FROM "dersler" WHERE "ögretmen" = 'Nur Işık')")).isNull(u"grupsayısı"));
    QCOMPARE(enrolments(s, a, QStringLiteral("Nur Işık")), 2);
    // Only the offering is created. A teacher's details record comes from the teacher window
    // alone.
    QCOMPARE(countRows(QStringLiteral("ögretmenler")), 0);
    QCOMPARE(m->GridOgretmen->rowTexts(1), (QStringList{"1", s, a, "Nur Işık", "2"}));
    QCOMPARE(listRows(*w->GridDersOgretmen),
             (QStringList{"1|9. SINIF|Fizik|Ece Kaya|1", "2|9. SINIF|Fizik|Nur Işık|2"}));
    closeHelper(m);
}

// --- Splitting a lesson ------------------------------------------------------------------------------------

void TestOfferings::splitNames_data() {
    // The index selects an entry of the hours list. Two hours make one lesson: entry 0 means 4
    // hours and 4 / 2 = 2 lessons, entry 5 means 14 hours and 14 / 2 = 7. Each new name is the old
    // one with its pair of hours added, from "1-2" up to "13-14".
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("4 hours") << 0 << QStringList{"Fizik1-2", "Fizik3-4"};
    QTest::newRow("14 hours") << 5 << QStringList{"Fizik1-2",  "Fizik3-4",   "Fizik5-6",  "Fizik7-8",
                                                  "Fizik9-10", "Fizik11-12", "Fizik13-14"};
}

// A split replaces one offering with several shorter ones and enrols the pupils in all of them.
void TestOfferings::splitNames() {
    QFETCH(int, index);
    QFETCH(QStringList, names);
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    enrol(kAli, s, a, o);
    enrol(kAyse, s, a, o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    QVERIFY(!w->isEnabled());
    QCOMPARE(h->windowTitle(), QStringLiteral("DERS SAATİNİ ARTTIRMA"));
    QCOMPARE(h->ComboDersSaati->count(), 6);
    QCOMPARE(h->ComboDersSaati->currentText(), QStringLiteral("4"));
    // The heading and two pupils, who are ticked on opening as in the window for moving.
    QCOMPARE(h->GridOgrenciler->rows(), 3);
    QCOMPARE(h->GridOgrenciler->cellChecked(1, 0), Grid::Check::Checked);
    h->ComboDersSaati->setCurrentIndex(index);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    // The hours come from the list's current text, so the same expectation fits both data rows.
    QCOMPARE(dialogs.prompts()[0].text, QStringLiteral("9. SINIF-Fizik (Ece Kaya) dersi ") +
                                            h->ComboDersSaati->currentText() +
                                            QStringLiteral(" saate çıkarılacak.\r\n\r\nDEVAM EDELİM Mİ?"));
    QCOMPARE(dialogs.prompts()[0].title, QStringLiteral("ONAYLA"));
    QCOMPARE(dialogs.prompts()[1].text, QStringLiteral("İŞLEM TAMAMLANDI."));
    QCOMPARE(offeringRows(s, a, o), 0);
    QStringList stored;
    // Order by rowid is the order of insertion, so this also checks that the new lessons are
    // stored from the first hours to the last.
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "dersadı" FROM "dersler" ORDER BY rowid)")))
        stored << r[u"dersadı"];
    QCOMPARE(stored, names);
    // Both pupils must be in each new lesson. For 14 hours that makes 2 * 7 = 14 enrolments out of
    // the original 2.
    for (const QString& n : names) QCOMPARE(enrolments(s, n, o), 2);
    // The list behind the small window was refilled: the heading and one row per new lesson, the
    // old offering being gone.
    QCOMPARE(w->GridDersOgretmen->rows(), names.size() + 1);
    closeHelper(h);
    QVERIFY(w->isEnabled());
}

void TestOfferings::splitDropsTheGroupsAndPlacement() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("SALI"), QStringLiteral("1-2. DERS"),
          QStringLiteral("A1"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    // Entry 1 stands for 6 hours and gives three lessons, so there is one changed enrolment and
    // two added ones to compare.
    h->ComboDersSaati->setCurrentIndex(1);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    // The old enrolment becomes the first new lesson; its group went with the old offering, so it
    // loses its placement and keeps the rest.
    const Row first = db().first(QStringLiteral(R"(SELECT * FROM "ögrencidersleri" WHERE "dersadı" = 'Fizik1-2')"));
    // Joining the four texts checks them together: the result is empty only if all of them are.
    QCOMPARE(first[u"grup"] + first[u"gün"] + first[u"saat"] + first[u"derslik"], QString());
    // The old row was emptied by an update and holds an empty text, while the added rows checked
    // below never had a placement and hold NULL. Both read as "", so only isNull() separates them.
    QVERIFY(!first.isNull(u"grup"));
    QCOMPARE(first[u"puan"], QStringLiteral("85"));
    for (const QString& n : {QStringLiteral("Fizik3-4"), QStringLiteral("Fizik5-6")}) {
        // An added enrolment takes over the pupil and the rest of the offering's key from the old
        // one; only the lesson name is new.
        const Row r = db().first(QStringLiteral(R"(SELECT * FROM "ögrencidersleri" WHERE "dersadı" = ?)"), {n});
        QCOMPARE(r[u"ögrsınıf"], kAli.sinif);
        QCOMPARE(r[u"şube"], kAli.sube);
        QCOMPARE(r[u"drssınıf"], s);
        QCOMPARE(r[u"ögretmen"], o);
        QVERIFY(r.isNull(u"grup") && r.isNull(u"gün") && r.isNull(u"saat") && r.isNull(u"derslik"));
    }
    // The course groups of the old offering are gone with it: none holds the teacher's slot.
    QCOMPARE(countRows(QStringLiteral("program")), 0);
    closeHelper(h);
}

void TestOfferings::splitLeavesOtherOfferingsAlone() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    addOffering(s, a, QStringLiteral("Can Er"));
    addOffering(QStringLiteral("10. SINIF"), a, o);
    // Ali picked the lesson with two teachers (the other one first in store order) and at another level.
    enrol(kAli, s, a, QStringLiteral("Can Er"), QStringLiteral("3.GRUP"));
    // The third enrolment below is the only one that belongs to the offering to be split, and it
    // is stored last. A search by pupil and lesson alone would come across one of the others
    // first.
    enrol(kAli, QStringLiteral("10. SINIF"), a, o);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    // The heading and one entry, although Ali has three enrolments in a lesson of this name.
    QCOMPARE(h->GridOgrenciler->rows(), 2);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(enrolments(s, a, QStringLiteral("Can Er")), 1);
    QCOMPARE(enrolments(QStringLiteral("10. SINIF"), a, o), 1);
    // The old enrolment became the first new lesson (its row, unplaced); the other teacher's keeps its group.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT rowid FROM "ögrencidersleri" WHERE "dersadı" = 'Fizik1-2')")),
             QStringLiteral("3"));
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE "ögretmen" = 'Can Er')")),
             QStringLiteral("3.GRUP"));
    QCOMPARE(enrolments(s, QStringLiteral("Fizik3-4"), o), 1);
    QCOMPARE(offeringRows(s, a, QStringLiteral("Can Er")), 1);
    QCOMPARE(offeringRows(QStringLiteral("10. SINIF"), a, o), 1);
    closeHelper(h);
}

// Covers what may already be there: a doubled old offering, a new lesson that exists, and a second
// save from the same open window after the old offering has gone.
void TestOfferings::splitTwiceAddsNothing() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    addOffering(s, a, o);                           // a second row of the old key goes with the first
    addOffering(s, QStringLiteral("Fizik3-4"), o);  // a new offering that exists already is not added again
    enrol(kAli, s, a, o);
    enrol(kAyse, s, a, o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    // Each of the two saves takes one Yes and one Ok.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok).press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    h->BtnKaydet->click();
    // Two old rows are deleted, "Fizik1-2" is added and "Fizik3-4" was there already, which leaves
    // 2. The second save finds no pupils under the old name and adds nothing.
    QCOMPARE(countRows(QStringLiteral("dersler")), 2);
    QCOMPARE(offeringRows(s, QStringLiteral("Fizik1-2"), o), 1);
    QCOMPARE(offeringRows(s, QStringLiteral("Fizik3-4"), o), 1);
    // Two pupils in two lessons. More than 4 would mean that the second save had enrolled them
    // again.
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 4);
    closeHelper(h);
}

void TestOfferings::splitMatchesTheStoreWay() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    // Enrolments written with other letter case belong to the offering and to the pupil; Ayşe holds
    // the second new lesson already (in other letters), Can's is stored as "FIZIK" (ı is not i).
    const Pupil ayseUpper{QStringLiteral("9. SINIF"), QStringLiteral("B ŞUBESİ"), kAyse.no,
                          QStringLiteral("AYŞE IŞIK")};
    enrol(kAli, QStringLiteral("9. sınıf"), QStringLiteral("FİZİK"), QStringLiteral("ECE KAYA"),
          QStringLiteral("1.GRUP"));
    enrol(kAyse, s, a, o);
    enrol(ayseUpper, s, QStringLiteral("fizik3-4"), QStringLiteral("ece kaya"), QStringLiteral("2.GRUP"));
    enrol(kCan, s, QStringLiteral("FIZIK"), o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    // The heading, Ali and Ayşe. Can's enrolment is in a lesson whose name only looks like this
    // one.
    QCOMPARE(h->GridOgrenciler->rows(), 3);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    QStringList rows;
    for (const Row& r :
         db().select(QStringLiteral(R"(SELECT "adsoyad", "dersadı", "grup" FROM "ögrencidersleri" ORDER BY rowid)")))
        rows << r[u"adsoyad"] + u'|' + r[u"dersadı"] + u'|' + r[u"grup"];
    // Rows 1 and 2 became the first lesson and lost their placement. Row 3 is untouched, because
    // Ayşe holds the second lesson already, so only Ali gets a new row for it, at the end. Can's
    // row is not part of the split.
    QCOMPARE(rows, (QStringList{"Ali Yılmaz|Fizik1-2|", "Ayşe Işık|Fizik1-2|", "AYŞE IŞIK|fizik3-4|2.GRUP",
                                "Can Öz|FIZIK|", "Ali Yılmaz|Fizik3-4|"}));
    closeHelper(h);
}

// The new lessons come about through the pupils' enrolments. With no pupil the old offering has to
// stay, or the lesson would vanish altogether.
void TestOfferings::splitEmptyOfferingChangesNothing() {
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya");
    addOffering(s, a, o);
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4SaatlikDers>(w->BtnDersSaati, s, a, o);
    // First the No and then the Yes, to show that neither answer changes an offering without
    // pupils.
    dialogs.press(Dialogs::No);
    h->BtnKaydet->click();
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("İŞLEM TAMAMLANDI."));
    QCOMPARE(countRows(QStringLiteral("dersler")), 1);
    QCOMPARE(offeringRows(s, a, o), 1);
    closeHelper(h);
}

// --- Teacher details ---------------------------------------------------------------------------------------

void TestOfferings::teacherInsertThenUpdate() {
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    // A second offering of the same teacher, opened at the end to show that details belong to the
    // teacher and not to an offering.
    addOffering(QStringLiteral("10. SINIF"), QStringLiteral("Kimya"), QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QVERIFY(!w->isEnabled());
    QCOMPARE(h->windowTitle(), QStringLiteral("ÖĞRETMEN BİLGİ GİRİŞİ"));
    QCOMPARE(h->TXT[0]->text(), QStringLiteral("Ece Kaya"));
    // The name is what the record is found by, so it is shown but cannot be edited here.
    QVERIFY(!h->TXT[0]->isEnabled());
    // No record exists yet, so nothing is chosen in either list. A stored record with empty values
    // is shown differently: it selects default entries.
    QCOMPARE(h->CMBgorev->currentIndex(), -1);
    QCOMPARE(h->CMBdurum->currentIndex(), -1);
    QCOMPARE(h->CMBgorev->count(), 4);
    QCOMPARE(h->TXT[2]->text(), QString());
    // The fields and lists in bold type under plain labels.
    QCOMPARE(h->LBL[3]->text(), QStringLiteral("Durumu :"));
    QVERIFY(!h->LBL[3]->font().bold());
    QVERIFY(h->TXT[0]->font().bold() && h->TXT[5]->font().bold() && h->CMBdurum->font().bold());
    h->CMBgorev->setCurrentIndex(1);
    h->CMBdurum->setCurrentIndex(0);
    h->TXT[2]->setText(QStringLiteral("Fizik"));
    h->TXT[4]->setText(QStringLiteral("Atatürk Lisesi"));
    dialogs.press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT TAMAMLANDI."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    const Row r = db().first(QStringLiteral(R"(SELECT * FROM "ögretmenler")"));
    // Shows which field feeds which column: TXT[2] the branch, TXT[4] and TXT[5] the two places of
    // duty. TXT[5] was left alone and is stored as an empty text.
    QCOMPARE(QStringList({r[u"ögretmen"], r[u"görev"], r[u"branş"], r[u"durum"], r[u"görevyeri"], r[u"kursgörevyeri"]}),
             (QStringList{"Ece Kaya", "MÜDÜR YARDIMCISI", "Fizik", "KADROLU", "Atatürk Lisesi", ""}));
    // Saving again from the same open window must find the record written a moment ago and update
    // it. The message and the row count both tell an update from a second insert.
    h->TXT[5]->setText(QStringLiteral("Merkez"));
    dialogs.press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT GÜNCELLENDİ."));
    QCOMPARE(countRows(QStringLiteral("ögretmenler")), 1);
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "kursgörevyeri" FROM "ögretmenler")")), QStringLiteral("Merkez"));
    closeHelper(h);
    QVERIFY(w->isEnabled());

    // The teacher's other offering opens the same record.
    w->GridDersOgretmen->setRow(2);
    // The earlier pointer was deleted by closeHelper(), so it is assigned anew before it is used.
    // Row 2 is the level 10 offering.
    h = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QCOMPARE(h->CMBgorev->currentText(), QStringLiteral("MÜDÜR YARDIMCISI"));
    QCOMPARE(h->TXT[5]->text(), QStringLiteral("Merkez"));
    closeHelper(h);
}

void TestOfferings::teacherStoredValues() {
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya"));
    // The first record has a NULL and an empty text, the second has complete values. It is then
    // clear which of the two the window shows.
    db().exec(QStringLiteral(R"(INSERT INTO "ögretmenler" ("ögretmen", "görev", "durum", "branş") VALUES
                                ('Ece Kaya', NULL, '', 'Eski'), ('ece kaya', 'REHBER ÖĞRETMEN', 'GÖREVLENDİRME', 'Son'))"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    // Two records under one name (the store's case rules): the last one read is on show, and a
    // value that is none of the list's entries is shown as an extra entry.
    QCOMPARE(h->TXT[2]->text(), QStringLiteral("Son"));
    QCOMPARE(h->CMBgorev->currentText(), QStringLiteral("REHBER ÖĞRETMEN"));
    QCOMPARE(h->CMBdurum->currentText(), QStringLiteral("GÖREVLENDİRME"));
    // The four fixed entries and the stored "REHBER ÖĞRETMEN". Without the extra entry the stored
    // value could not be displayed, and a save would replace it.
    QCOMPARE(h->CMBgorev->count(), 5);
    dialogs.press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT GÜNCELLENDİ."));
    // The first record took the values on show.
    const QList<Row> rows = db().select(QStringLiteral(R"(SELECT * FROM "ögretmenler" ORDER BY rowid)"));
    QCOMPARE(rows[0][u"görev"], QStringLiteral("REHBER ÖĞRETMEN"));
    QCOMPARE(rows[0][u"durum"], QStringLiteral("GÖREVLENDİRME"));
    QCOMPARE(rows[0][u"branş"], QStringLiteral("Son"));
    closeHelper(h);

    // Empty values show "ÖĞRETMEN" and "ÜCRETLİ", and a save stores them.
    db().exec(QStringLiteral(R"(DELETE FROM "ögretmenler" WHERE rowid <> (SELECT MIN(rowid) FROM "ögretmenler"))"));
    // Only the record with the lowest rowid is left after the delete. Setting one value to NULL
    // and the other to an empty text checks that both count as empty.
    db().exec(QStringLiteral(R"(UPDATE "ögretmenler" SET "görev" = NULL, "durum" = '')"));
    h = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QCOMPARE(h->CMBgorev->currentText(), QStringLiteral("ÖĞRETMEN"));
    QCOMPARE(h->CMBdurum->currentText(), QStringLiteral("ÜCRETLİ"));
    // Back to four entries: the default is one of the fixed ones, and the extra entry from before
    // does not carry over to a newly opened window.
    QCOMPARE(h->CMBgorev->count(), 4);
    dialogs.press(Dialogs::Ok);
    h->BtnKaydet->click();
    // In SQL, joining with a NULL gives NULL, so this text can only appear if both columns were
    // really written.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "görev" || '/' || "durum" FROM "ögretmenler")")),
             QStringLiteral("ÖĞRETMEN/ÜCRETLİ"));
    closeHelper(h);
}

void TestOfferings::teacherWithoutRow() {
    // An offering without a teacher opens the window under its text, and a save keeps a record under it.
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Seçilmedi"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    auto* h = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QCOMPARE(h->TXT[0]->text(), QStringLiteral("Seçilmedi"));
    dialogs.press(Dialogs::Ok);
    h->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("KAYIT TAMAMLANDI."));
    // Nothing was chosen in the list, and that is stored as an empty text. A NULL would have
    // turned the whole joined text into NULL.
    QCOMPARE(db().text(QStringLiteral(R"(SELECT "görev" || '/' || "ögretmen" FROM "ögretmenler")")),
             QStringLiteral("/Seçilmedi"));
    closeHelper(h);
}

// --- Store failures ----------------------------------------------------------------------------------------

namespace {
// Every row of every table, to see that a failed action left the store as it was.
QStringList storeDump() {
    QStringList out;
    // Goes through the tables of the schema, so the comparison also covers tables that an action
    // is not expected to touch.
    for (const TableSchema& t : schemaTables())
        for (const Row& r :
             db().select(QStringLiteral("SELECT * FROM ") + Store::quote(t.name) + QStringLiteral(" ORDER BY rowid"))) {
            QStringList cells{t.name};
            // NULL gets a text of its own. Otherwise a NULL turned into an empty text would look
            // like no change.
            for (int i = 0; i < r.size(); ++i) cells << (r.value(r.columns()[i]).isNull() ? "<null>" : r.text(i));
            out << cells.join(u'|');
        }
    return out;
}
}  // namespace

void TestOfferings::failureRollsBack_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trigger");
    // The trigger fails the action's last statement, after the others have run.
    QTest::newRow("rename") << "rename"
                            << R"(BEFORE UPDATE ON "ögrencidersleri")";
    QTest::newRow("delete") << "delete"
                            << R"(BEFORE DELETE ON "ögrencidersleri")";
    // Groups are deleted only when the source has been emptied, so this case has to move all
    // pupils to reach the failing statement.
    QTest::newRow("move") << "move"
                          << R"(BEFORE DELETE ON "program")";
    // With 4 hours the first lesson reuses the old enrolments by update. The insert that fails
    // belongs to the second lesson, when the offerings and the first enrolments have been changed
    // already.
    QTest::newRow("split") << "split"
                           << R"(BEFORE INSERT ON "ögrencidersleri")";
    QTest::newRow("teacher") << "teacher"
                             << R"(BEFORE INSERT ON "ögretmenler")";
    QTest::newRow("add") << "add"
                         << R"(BEFORE INSERT ON "dersler")";
}

void TestOfferings::failureRollsBack() {
    QFETCH(QString, action);
    QFETCH(QString, trigger);
    const QString s = QStringLiteral("9. SINIF"), a = QStringLiteral("Fizik"), o = QStringLiteral("Ece Kaya"),
                  t = QStringLiteral("Can Er");
    addOffering(s, a, o);
    // The second teacher gives the move a target. The other actions only need it to stay as it is.
    addOffering(s, a, t);
    enrol(kAli, s, a, o, QStringLiteral("1.GRUP"));
    enrol(kAyse, s, a, o, QStringLiteral("1.GRUP"));
    addGroup(s, a, o, QStringLiteral("1.GRUP"));
    absence(kAli, s, a, o, QStringLiteral("1.GRUP"), QStringLiteral("01.10.2018"), QString());
    // Created after the seeding, because the triggers on inserts would otherwise stop the seeding
    // itself. In SQLite, RAISE(ABORT) undoes the failing statement only and leaves the transaction
    // open, so earlier statements of the action disappear only if the action rolls back.
    db().exec(QStringLiteral("CREATE TRIGGER engel ") + trigger +
              QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
    const QStringList before = storeDump();

    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    const int row = findListRow(*w->GridDersOgretmen, s, a, o);
    // The small windows below are opened without naming an offering, so they all work on this
    // current row.
    w->GridDersOgretmen->setRow(row);
    HelperWindow* h = nullptr;
    if (action == "rename") {
        w->GridDersOgretmen_DblClick();
        // The Ok answers the error message. A rename that succeeds shows none.
        dialogs.type(QStringLiteral("Yeni")).press(Dialogs::Ok);
        w->BtnDersAdiDegistir->click();
        // The list takes a new name only after the store has accepted it.
        QCOMPARE(w->GridDersOgretmen->text(row, 3), a);
    } else if (action == "delete") {
        w->GridDersOgretmen_Click(row, 0);
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnDersSil->click();
    } else if (action == "move") {
        auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2);
        h = m;
        // All pupils are ticked on opening and the other teacher is current, so nothing has to be
        // chosen before saving.
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        m->BtnKaydet->click();
        // The heading and both pupils: the window must not take out rows whose move was undone.
        QCOMPARE(m->GridOgrenciler->rows(), 3);
    } else if (action == "split") {
        auto* sp = openHelper<Frm4SaatlikDers>(w->BtnDersSaati);
        h = sp;
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        sp->BtnKaydet->click();
    } else if (action == "teacher") {
        auto* tb = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
        h = tb;
        // Saving a teacher asks no question, so the error message is the only prompt.
        dialogs.press(Dialogs::Ok);
        tb->BtnKaydet->click();
    } else {
        w->GridYeni->setRowTexts(1, {"10. SINIF", "Kimya", "Oya Gül"}, 2);
        dialogs.press(Dialogs::Ok);
        w->BtnKaydet->click();
    }
    // Whatever the action, the last prompt is the error message, and its text passes on what the
    // trigger raised.
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("engellendi")));
    // Equal dumps mean that the statements which ran before the failing one were undone as well.
    QCOMPARE(storeDump(), before);
    if (h) closeHelper(h);
}

// --- Pictures of the windows with data ----------------------------------------------------------------------

void TestOfferings::screenshots() {
    // The pictures are only meant to be looked at, so the test does nothing unless a place to keep
    // them is given.
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Anadolu Lisesi',
                                '2018-2019'))"));
    const QString levels[] = {QStringLiteral("9. SINIF"), QStringLiteral("10. SINIF"), QStringLiteral("11. SINIF"),
                              QStringLiteral("12. SINIF")};
    const QString lessons[] = {QStringLiteral("Matematik"), QStringLiteral("Fizik"), QStringLiteral("Kimya"),
                               QStringLiteral("Türk Dili ve Edebiyatı")};
    const QString teachers[] = {QStringLiteral("Ece Kaya"), QStringLiteral("Ömer Şen"), QStringLiteral("Işıl Çağlar"),
                                QStringLiteral("Seçilmedi")};
    // Counts the offerings across all class levels. Teachers, class sizes and pupil numbers are
    // derived from it, so the data is the same in every run.
    int n = 100;
    for (const QString& l : levels)
        for (int i = 0; i < 4; ++i) {
            // Adding n / 4 shifts the teachers by one from level to level. For n = 100 it is (100
            // + 25) % 4 = 1, Ömer Şen, and for n = 104, the same lesson one level up, (104 + 26) %
            // 4 = 2, Işıl Çağlar.
            const QString& teacher = teachers[(n + n / 4) % 4];
            addOffering(l, lessons[i], teacher);
            // Gives 2 to 8 pupils, for n = 100 it is 100 % 7 + 2 = 4. With k below 10, n * 10 + k
            // never repeats: the first offering has numbers 1000 to 1003 and the next starts at
            // 1010.
            for (int k = 0; k < (n % 7) + 2; ++k)
                enrol({l, QStringLiteral("A Şubesi"), QString::number(n * 10 + k),
                       QStringLiteral("Öğrenci %1").arg(k + 1)},
                      l, lessons[i], teacher);
            ++n;
        }
    // Gives the offering used in the pictures below a second teacher, so that the window for
    // moving has a target to show.
    addOffering(QStringLiteral("9. SINIF"), QStringLiteral("Matematik"), QStringLiteral("Can Er"));
    db().exec(QStringLiteral(R"(INSERT INTO "ögretmenler" ("ögretmen", "görev", "branş", "durum", "görevyeri",
                                "kursgörevyeri") VALUES ('Ece Kaya', 'ÖĞRETMEN', 'Matematik', 'KADROLU',
                                'Atatürk Anadolu Lisesi', 'Atatürk Anadolu Lisesi'))"));
    // The only record now belongs to Ömer Şen, the teacher of the offering opened below, so the
    // details window is shown filled in.
    db().exec(QStringLiteral(R"(UPDATE "ögretmenler" SET "ögretmen" = 'Ömer Şen')"));
    ExpectDialogs dialogs;
    Frm4DersOgretmenGirisi* w = openWindow();
    // Two ticks, and the second one leaves row 3 current. The double-click then copies that row
    // into the entry row, so the picture shows both features.
    w->GridDersOgretmen_Click(2, 0);
    w->GridDersOgretmen_Click(3, 0);
    w->GridDersOgretmen_DblClick();
    // Lets the event loop run for a moment, so that pending layout and painting are done before
    // the picture is taken.
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("offerings-Frm4DersOgretmenGirisi.png"));
    {
        // Report and temporary directory live only inside this block. They are gone before the
        // small windows are opened.
        RPR3OgretmenDersDurumu report(w);
        QVERIFY(report.run());
        QTemporaryDir dir;
        report.exportPdf(dir.filePath(QStringLiteral("list.pdf")));
        keepArtifact(dir.filePath(QStringLiteral("list.pdf")),
                     QStringLiteral("offerings-teacher-lesson-list-full.pdf"));
    }

    // The first seeded offering, n = 100, whose teacher is Ömer Şen by the calculation above.
    const int ece = findListRow(*w->GridDersOgretmen, QStringLiteral("9. SINIF"), QStringLiteral("Matematik"),
                                QStringLiteral("Ömer Şen"));
    QVERIFY(ece > 0);
    w->GridDersOgretmen->setRow(ece);
    auto* m = openHelper<Frm4OgretmenDegistir>(w->BtnOgretmenDegistir2);
    // Unticks one pupil, so the picture shows both states of the box.
    m->GridOgrenciler_Click(2, 0);
    QTest::qWait(50);
    keepScreenshot(m, QStringLiteral("offerings-Frm4OgretmenDegistir.png"));
    closeHelper(m);

    // The small windows open for the list's current row, so it is set again before each of them.
    w->GridDersOgretmen->setRow(ece);
    auto* s = openHelper<Frm4SaatlikDers>(w->BtnDersSaati);
    QTest::qWait(50);
    keepScreenshot(s, QStringLiteral("offerings-Frm4SaatlikDers.png"));
    closeHelper(s);

    w->GridDersOgretmen->setRow(ece);
    auto* t = openHelper<Frm4OgretmenBilgiGirisi>(w->BtnOgretmenBilgileri);
    QTest::qWait(50);
    keepScreenshot(t, QStringLiteral("offerings-Frm4OgretmenBilgiGirisi.png"));
    closeHelper(t);
}

// Starts a QApplication, which widgets need, and runs the slots of the class. The .moc file has to
// be included because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestOfferings)
#include "tst_offerings.moc"
