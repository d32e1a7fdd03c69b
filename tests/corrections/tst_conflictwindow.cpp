#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "AnaFrm.h"
#include "ConflictRows.h"
#include "Frm82KursCakismalari.h"
#include "FrmGrupDegistirme.h"
#include "RPR6CakisanOgrenciler.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportText.h"
#include "store/Store.h"
#include "text/Text.h"

// The course conflicts window: its four lists, the pick of an available course, the course change
// (button and double-click), the deletion, the group change window and the printed list.
namespace {

using namespace ConflictRows;

using W = Frm82KursCakismalari;

Store& db() {
    return Baglanti();
}

const QColor kRed = Text::colorFromWindows(0xFF);

void group(const QString& sinif, const QString& ders, const QString& ogretmen, int n, const QString& gun,
           const QString& saat) {
    addCourseGroup(sinif, ders, ogretmen, QStringLiteral("%1.GRUP").arg(n), gun, saat, QStringLiteral("D%1").arg(n));
}

void offering(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grupSayisi) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", grupSayisi}});
}

// Ece (7) and Ali (12) of 9. SINIF and Can (30) of 10. SINIF each have one unplaced enrolment; Ali
// also holds KİMYA on Monday 1-2 and BİYOLOJİ on Tuesday 1-2.
void smallSchool() {
    offering("9. SINIF", "FİZİK", "Ece Kaya", "3");
    offering("9. SINIF", "KİMYA", "Tan Su", "1");
    offering("9. SINIF", "BİYOLOJİ", "Oya Gül", "2");
    offering("10. SINIF", "TARİH", "Can Er", "1");
    group("9. SINIF", "FİZİK", "Ece Kaya", 1, "PAZARTESİ", "1-2. DERS");
    group("9. SINIF", "FİZİK", "Ece Kaya", 2, "SALI", "1-2. DERS");
    group("9. SINIF", "FİZİK", "Ece Kaya", 3, "CUMA", "3-4. DERS");
    group("9. SINIF", "KİMYA", "Tan Su", 1, "PAZARTESİ", "1-2. DERS");
    group("9. SINIF", "BİYOLOJİ", "Oya Gül", 1, "SALI", "1-2. DERS");
    group("9. SINIF", "BİYOLOJİ", "Oya Gül", 2, "PERŞEMBE", "5-6. DERS");
    group("10. SINIF", "TARİH", "Can Er", 1, "CUMA", "1-2. DERS");
    enrol("9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su|1.GRUP|PAZARTESİ|1-2. DERS|D1");
    enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya");
    enrol("9. SINIF|12|Ali Can|9. SINIF|BİYOLOJİ|Oya Gül|1.GRUP|SALI|1-2. DERS|D1");
    enrol("10. SINIF|30|Can Ay|10. SINIF|TARİH|Can Er||");
    enrol("9. SINIF|7|Ece Su|9. SINIF|FİZİK|Ece Kaya||");
    enrol("9. SINIF|7|Ece Su|9. SINIF|KİMYA|Tan Su|1.GRUP|PAZARTESİ|1-2. DERS|D1");
}

// Columns `from` .. `to` of every data row of a list, joined by "|".
QStringList rows(const Grid& g, int from, int to) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = from; c <= to; ++c) cells << g.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

QStringList storeDump() {
    QStringList out;
    for (const QString& t : {QStringLiteral("ögrencidersleri"), QStringLiteral("program")})
        for (const Row& r : db().select(QStringLiteral("SELECT * FROM ") + Store::quote(t) + " ORDER BY rowid")) {
            QStringList cells;
            for (int i = 0; i < r.size(); ++i) cells << (r.value(r.columns()[i]).isNull() ? "~" : r.text(i));
            out << cells.join(u'|');
        }
    return out;
}

}  // namespace

class TestConflictWindow : public QObject, WindowFixture<W> {
    Q_OBJECT
    // Selects the conflict of a pupil by a click on its row.
    void select(W* w, const QString& no) {
        const int r = findRow(*w->GridOgrenci, 2, no);
        QVERIFY(r > 0);
        clickCell(w->GridOgrenci, r, 3);
    }
    FrmGrupDegistirme* openGroupChange(W* w) {
        w->BtnGrupDegistir->click();
        FrmGrupDegistirme* h = w->grupDegistirme();
        if (h) h->setAttribute(Qt::WA_DeleteOnClose, false);
        return h;
    }

private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    // No conflict: four lists with their heads only, "0", nothing selected, both actions disabled,
    // and "DERS SİL" asks nothing.
    void emptyStore() {
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|1.GRUP|SALI|");
        enrol("9. SINIF|13|Ece Su|9. SINIF|FİZİK|Ece Kaya|1.GRUP||1-2. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        for (Grid* g : {w->GridOgrenci, w->GridOgrKurslari, w->GridMusaitKurslar, w->GridDersPrg})
            QCOMPARE(g->rows(), 1);
        QCOMPARE(w->GridOgrenci->text(0, 5), QStringLiteral("DERS"));
        QCOMPARE(w->GridOgrKurslari->text(0, 9), QStringLiteral("SAAT"));
        QCOMPARE(w->GridMusaitKurslar->text(0, 8), QStringLiteral("ÖĞR. SAY."));
        QCOMPARE(w->LBLogrencisayisi->text(), QStringLiteral("0"));
        QVERIFY(!w->seciliVar);
        QVERIFY(!w->BtnKursDegistir->isEnabled());
        QVERIFY(!w->BtnDersSil->isEnabled());
        w->BtnDersSil_Click();
        w->GridMusaitKurslar_DblClick(0, 1);
        clickCell(w->GridOgrenci, 0, 2);
        QCOMPARE(countRows("ögrencidersleri"), 2);
        // The group change opens on the course list's head row: its heads in the boxes, nothing listed.
        FrmGrupDegistirme* h = openGroupChange(w);
        QVERIFY(h);
        QCOMPARE(h->Txt[0]->text(), QStringLiteral("NO"));
        QCOMPARE(h->Txt[3]->text(), QStringLiteral("DERS ADI"));
        QCOMPARE(h->GridMusaitKurslar->rows(), 1);
        QVERIFY(!h->BtnDegistir->isEnabled());
        h->closeWindow();
        delete h;
        QVERIFY(dialogs.verify());
    }

    // The conflicts sorted by class, then number; the first selected with its three lists.
    void loadSelectsTheFirstConflict() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("KURS ÇAKIŞMALARI"));
        QCOMPARE(rows(*w->GridOgrenci, 0, 7), (QStringList{"1|9. SINIF|7|Ece Su|9. SINIF|FİZİK||Ece Kaya",
                                                           "2|9. SINIF|12|Ali Can|9. SINIF|FİZİK||Ece Kaya",
                                                           "3|10. SINIF|30|Can Ay|10. SINIF|TARİH||Can Er"}));
        QCOMPARE(w->LBLogrencisayisi->text(), QStringLiteral("3"));
        QCOMPARE(w->GridOgrenci->row(), 1);
        QVERIFY(w->BtnDersSil->isEnabled());
        QCOMPARE(w->TXTogrenci->text(), QStringLiteral("9. SINIF-7 / Ece Su"));
        QCOMPARE(rows(*w->GridOgrKurslari, 0, 9),
                 (QStringList{"1|7|Ece Su|9. SINIF|FİZİK||Ece Kaya|||",
                              "2|7|Ece Su|9. SINIF|KİMYA|1.GRUP|Tan Su|D1|PAZARTESİ|1-2. DERS"}));
        QCOMPARE(w->GridOgrKurslari->cellForeColor(1, 0), kRed);
        QVERIFY(w->GridOgrKurslari->cellForeColor(2, 0) != kRed);
        QCOMPARE(w->GridOgrKurslari->row(), 1);
        // Ece is busy on Monday 1-2 and has an enrolment without a slot: the rest is offered, once each,
        // by lesson name.
        QCOMPARE(rows(*w->GridMusaitKurslar, 0, 8),
                 (QStringList{"1|9. SINIF|BİYOLOJİ|1.GRUP|Oya Gül|D1|SALI|1-2. DERS|1",
                              "2|9. SINIF|BİYOLOJİ|2.GRUP|Oya Gül|D2|PERŞEMBE|5-6. DERS|0",
                              "3|9. SINIF|FİZİK|2.GRUP|Ece Kaya|D2|SALI|1-2. DERS|0",
                              "4|9. SINIF|FİZİK|3.GRUP|Ece Kaya|D3|CUMA|3-4. DERS|0"}));
        QCOMPARE(rows(*w->GridDersPrg, 0, 8), (QStringList{"1|9. SINIF|FİZİK|3.GRUP|Ece Kaya|D3|CUMA|3-4. DERS|0",
                                                           "2|9. SINIF|FİZİK|1.GRUP|Ece Kaya|D1|PAZARTESİ|1-2. DERS|0",
                                                           "3|9. SINIF|FİZİK|2.GRUP|Ece Kaya|D2|SALI|1-2. DERS|0"}));
        QVERIFY(!w->BtnKursDegistir->isEnabled());
        QVERIFY(dialogs.verify());
    }

    // A click on a head sorts and keeps the selection; a click on a row selects it.
    void clicksOnTheConflictList() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        clickCell(w->GridOgrenci, 0, 3);
        QCOMPARE(rows(*w->GridOgrenci, 3, 3), (QStringList{"Ali Can", "Can Ay", "Ece Su"}));
        QCOMPARE(w->TXTogrenci->text(), QStringLiteral("9. SINIF-7 / Ece Su"));
        QCOMPARE(w->GridOgrenci->text(1, 0), QStringLiteral("2"));  // the numbers stay with their rows
        select(w, "12");
        QCOMPARE(w->TXTogrenci->text(), QStringLiteral("9. SINIF-12 / Ali Can"));
        QCOMPARE(w->GridOgrKurslari->rows(), 4);
        QCOMPARE(w->GridOgrKurslari->row(), 2);  // the conflict's own enrolment, marked red
        QCOMPARE(rows(*w->GridMusaitKurslar, 2, 3), (QStringList{"BİYOLOJİ|2.GRUP", "FİZİK|3.GRUP"}));
        QVERIFY(dialogs.verify());
    }

    // Every course of the conflict's lesson, group and teacher is red, whatever its class level; the
    // last of them is the course list's current row.
    void conflictRowsInRed() {
        smallSchool();
        enrol("9. SINIF|7|Ece Su|10. SINIF|FİZİK|Ece Kaya||CUMA|1-2. DERS");
        enrol("9. SINIF|7|Ece Su|9. SINIF|FİZİK|Oya Gül||");
        ExpectDialogs dialogs;
        W* w = openWindow();
        const Grid& g = *w->GridOgrKurslari;
        QCOMPARE(g.rows(), 5);
        QList<bool> red;
        for (int r = 1; r < g.rows(); ++r) red << (g.cellForeColor(r, 5) == kRed);
        QCOMPARE(red, (QList<bool>{true, false, true, false}));
        QCOMPARE(g.row(), 3);
        QVERIFY(dialogs.verify());
    }

    // Picking an available course fills the boxes; the button needs class, lesson and teacher.
    void pickEnablesTheChange() {
        smallSchool();
        group("9. SINIF", "MÜZİK", "", 1, "CUMA", "7-8. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& a = *w->GridMusaitKurslar;
        clickCell(&a, findRow(a, 2, "FİZİK", 3, "3.GRUP"), 1);
        QCOMPARE(w->TxtGrup->text(), QStringLiteral("3.GRUP"));
        QVERIFY(w->BtnKursDegistir->isEnabled());
        clickCell(&a, findRow(a, 2, "MÜZİK"), 1);
        QVERIFY(!w->BtnKursDegistir->isEnabled());
        clickCell(&a, findRow(a, 2, "FİZİK", 3, "3.GRUP"), 1);
        select(w, "12");  // a new selection drops the pick
        QVERIFY(!w->BtnKursDegistir->isEnabled());
        QVERIFY(w->TxtSinif->text().isEmpty());
        QVERIFY(dialogs.verify());
    }

    // The course change: into another group of the conflict's lesson, into another lesson, refused
    // for a lesson the pupil holds placed; by the button or by a double-click.
    void courseChange_data() {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("expected");  // Ali's enrolments, or "" when refused
        QTest::newRow("own lesson, button")
            << "FİZİK"
            << "3.GRUP" << false << "KİMYA|1.GRUP|PAZARTESİ,FİZİK|3.GRUP|CUMA,BİYOLOJİ|1.GRUP|SALI";
        QTest::newRow("own lesson, double-click")
            << "FİZİK"
            << "3.GRUP" << true << "KİMYA|1.GRUP|PAZARTESİ,FİZİK|3.GRUP|CUMA,BİYOLOJİ|1.GRUP|SALI";
        QTest::newRow("a lesson held placed is refused") << "BİYOLOJİ"
                                                         << "2.GRUP" << false << "";
        QTest::newRow("refused by double-click too") << "BİYOLOJİ"
                                                     << "2.GRUP" << true << "";
    }
    void courseChange() {
        QFETCH(QString, lesson);
        QFETCH(QString, grup);
        QFETCH(bool, doubleClick);
        QFETCH(QString, expected);
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        select(w, "12");
        Grid& a = *w->GridMusaitKurslar;
        const int r = findRow(a, 2, lesson, 3, grup);
        QVERIFY(r > 0);
        const QStringList before = storeDump();
        if (expected.isEmpty()) dialogs.press(Dialogs::Ok);
        if (doubleClick) {
            clickCell(&a, r, 2, true);
        } else {
            clickCell(&a, r, 2);
            w->BtnKursDegistir->click();
        }
        if (expected.isEmpty()) {
            QCOMPARE(dialogs.last().text, QStringLiteral("9. SINIF-BİYOLOJİ dersi kayıtlı başka bir ders seçin."));
            QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
            QCOMPARE(storeDump(), before);
            QCOMPARE(w->GridOgrenci->rows(), 4);
            QVERIFY(dialogs.verify());
            return;
        }
        QVERIFY(dialogs.verify());
        QStringList ali;
        for (const Row& row : db().select(QStringLiteral(R"(SELECT "dersadı", "grup", "gün" FROM "ögrencidersleri"
            WHERE "ögrno" = '12' ORDER BY rowid)")))
            ali << QStringList{row.text(u"dersadı"), row.text(u"grup"), row.text(u"gün")}.join(u'|');
        QCOMPARE(ali.join(u','), expected);
        QCOMPARE(rows(*w->GridOgrenci, 2, 2), (QStringList{"7", "30"}));
        QCOMPARE(w->LBLogrencisayisi->text(), QStringLiteral("2"));
        QCOMPARE(w->TXTogrenci->text(), QStringLiteral("9. SINIF-7 / Ece Su"));
        QVERIFY(!w->BtnKursDegistir->isEnabled());
    }

    // Another lesson of the class level replaces the conflict's lesson, teacher and group.
    void courseChangeToAnotherLesson() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& a = *w->GridMusaitKurslar;  // Ece's list
        clickCell(&a, findRow(a, 2, "BİYOLOJİ", 3, "2.GRUP"), 2, true);
        QCOMPARE(countRows("ögrencidersleri", R"("ögrno" = '7' AND "dersadı" = 'BİYOLOJİ' AND "grup" = '2.GRUP'
            AND "ögretmen" = 'Oya Gül' AND "gün" = 'PERŞEMBE' AND "derslik" = 'D2')"),
                 1);
        QCOMPARE(countRows("ögrencidersleri", R"("ögrno" = '7' AND "dersadı" = 'FİZİK')"), 0);
        QCOMPARE(w->LBLogrencisayisi->text(), QStringLiteral("2"));
        QVERIFY(dialogs.verify());
    }

    // The deletion asks; Yes deletes the current row's offering of the pupil and tells so.
    void deletion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletion() {
        QFETCH(bool, yes);
        smallSchool();
        insertRow("devamsızlık", {{"ögrno", "12"},
                                  {"adsoyad", "Ali Can"},
                                  {"drssınıf", "9. SINIF"},
                                  {"dersadı", "FİZİK"},
                                  {"ögretmen", "Ece Kaya"}});
        ExpectDialogs dialogs;
        W* w = openWindow();
        // The row current at the click counts, not the one selected last.
        w->GridOgrenci->setRow(findRow(*w->GridOgrenci, 2, "12"));
        dialogs.press(yes ? Dialogs::Yes : Dialogs::No);
        if (yes) dialogs.press(Dialogs::Ok);
        w->BtnDersSil->click();
        QCOMPARE(dialogs.prompts().first().text, QStringLiteral("Seçili ders öğrenciden silinecek emin misiniz?"));
        QCOMPARE(countRows("ögrencidersleri", R"("ögrno" = '12' AND "dersadı" = 'FİZİK')"), yes ? 0 : 1);
        QCOMPARE(countRows("ögrencidersleri"), yes ? 5 : 6);
        QCOMPARE(countRows("devamsızlık"), 1);
        QCOMPARE(w->GridOgrenci->rows(), yes ? 3 : 4);
        if (yes) {
            QCOMPARE(dialogs.last().text, QStringLiteral("Seçili ders öğrenciden silindi"));
            QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
        }
        QVERIFY(dialogs.verify());
    }

    // Deleting the last conflict empties every list and disables the deletion.
    void deletingTheLastConflict() {
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya");
        group("9. SINIF", "KİMYA", "Tan Su", 1, "SALI", "1-2. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        clickCell(w->GridMusaitKurslar, 1, 1);
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnDersSil->click();
        for (Grid* g : {w->GridOgrenci, w->GridOgrKurslari, w->GridMusaitKurslar, w->GridDersPrg})
            QCOMPARE(g->rows(), 1);
        QVERIFY(!w->BtnDersSil->isEnabled());
        QVERIFY(!w->seciliVar);
        // The pick stays; its change has no conflict to write and only rebuilds the lists.
        QVERIFY(w->BtnKursDegistir->isEnabled());
        w->BtnKursDegistir->click();
        QCOMPARE(countRows("ögrencidersleri"), 0);
        QVERIFY(dialogs.verify());
    }

    // The group change lists the other groups of the offering with "DOLU" where the pupil is busy; a
    // DOLU row cannot be picked; the change moves the enrolment (a group never written counts as
    // empty), refreshes the pupil's courses and closes.
    void groupChange() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        select(w, "12");
        FrmGrupDegistirme* h = openGroupChange(w);
        QVERIFY(h);
        QVERIFY(!w->isEnabled());
        QCOMPARE(h->windowTitle(), QStringLiteral("ÖĞRENCİ DERS GRUBU DEĞİŞTİRME"));
        QCOMPARE(h->Txt[0]->text(), QStringLiteral("12"));
        QCOMPARE(h->Txt[3]->text(), QStringLiteral("FİZİK"));
        QCOMPARE(h->Txt[4]->text(), QString());
        QVERIFY(!h->Txt[0]->isEnabled());
        Grid& g = *h->GridMusaitKurslar;
        QCOMPARE(rows(g, 0, 8), (QStringList{"1|9. SINIF|FİZİK|1.GRUP|Ece Kaya|D1|PAZARTESİ|1-2. DERS|DOLU",
                                             "2|9. SINIF|FİZİK|2.GRUP|Ece Kaya|D2|SALI|1-2. DERS|DOLU",
                                             "3|9. SINIF|FİZİK|3.GRUP|Ece Kaya|D3|CUMA|3-4. DERS|"}));
        QCOMPARE(g.row(), 1);
        QVERIFY(!h->BtnDegistir->isEnabled());
        clickCell(&g, 2, 1);
        QVERIFY(!h->BtnDegistir->isEnabled());
        clickCell(&g, 3, 1);
        QVERIFY(h->BtnDegistir->isEnabled());
        h->BtnDegistir->click();
        QVERIFY(!h->isVisible());
        QVERIFY(w->isEnabled());
        QCOMPARE(countRows("ögrencidersleri", R"("ögrno" = '12' AND "dersadı" = 'FİZİK' AND "grup" = '3.GRUP'
            AND "gün" = 'CUMA' AND "saat" = '3-4. DERS' AND "derslik" = 'D3')"),
                 1);
        // The pupil's courses show the new group; the conflict list is not rebuilt.
        QCOMPARE(rows(*w->GridOgrKurslari, 4, 8).at(1), QStringLiteral("FİZİK|3.GRUP|Ece Kaya|D3|CUMA"));
        QCOMPARE(w->GridOgrenci->rows(), 4);
        QCOMPARE(rows(*w->GridMusaitKurslar, 2, 3), (QStringList{"BİYOLOJİ|2.GRUP"}));
        delete h;
        QVERIFY(dialogs.verify());
    }

    // Opened by a double-click on another course: an offering of one group lists nothing; closing
    // gives the window back unchanged.
    void groupChangeOfAnotherCourse() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        select(w, "12");
        clickCell(w->GridOgrKurslari, 1, 4, true);
        FrmGrupDegistirme* h = w->grupDegistirme();
        QVERIFY(h);
        h->setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(h->Txt[3]->text(), QStringLiteral("KİMYA"));
        QCOMPARE(h->GridMusaitKurslar->rows(), 1);
        QVERIFY(!h->BtnDegistir->isEnabled());
        const QStringList before = storeDump();
        h->BtnKapat->click();
        QVERIFY(w->isEnabled());
        QCOMPARE(storeDump(), before);
        delete h;
        QVERIFY(dialogs.verify());
    }

    // Inside the main window the group change disables the main window until it closes, and the
    // conflicts window closing takes it along.
    void groupChangeDisablesTheMainWindow() {
        smallSchool();
        ExpectDialogs dialogs;
        AnaFrm main;
        main.resize(1500, 950);
        main.show();
        W* w = openWindow();
        QVERIFY(w->subWindow());
        select(w, "12");
        QPointer<FrmGrupDegistirme> h = openGroupChange(w);
        QVERIFY(h);
        QVERIFY(!main.isEnabled());
        keepScreenshot(h, QStringLiteral("conflicts-group-change.png"));
        h->closeWindow();
        QVERIFY(main.isEnabled());
        delete h;
        h = openGroupChange(w);
        QVERIFY(h);
        QVERIFY(!main.isEnabled());
        w->closeWindow();
        QVERIFY(!h || !h->isVisible());
        QVERIFY(main.isEnabled());
        delete h;
        QVERIFY(dialogs.verify());
    }

    // A failing write leaves the store as it was and shows the error box.
    void failureRollsBack_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("course change") << "change"
                                       << R"(BEFORE UPDATE ON "ögrencidersleri")";
        QTest::newRow("deletion") << "delete"
                                  << R"(BEFORE DELETE ON "ögrencidersleri")";
        QTest::newRow("group change") << "group"
                                      << R"(BEFORE UPDATE ON "ögrencidersleri")";
    }
    void failureRollsBack() {
        QFETCH(QString, action);
        QFETCH(QString, trigger);
        smallSchool();
        db().exec(QStringLiteral("CREATE TRIGGER engel ") + trigger +
                  QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'engellendi'); END"));
        const QStringList before = storeDump();
        ExpectDialogs dialogs;
        W* w = openWindow();
        select(w, "12");
        if (action == "change") {
            clickCell(w->GridMusaitKurslar, findRow(*w->GridMusaitKurslar, 2, "FİZİK"), 1);
            dialogs.press(Dialogs::Ok);
            w->BtnKursDegistir->click();
        } else if (action == "delete") {
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnDersSil->click();
        } else {
            FrmGrupDegistirme* h = openGroupChange(w);
            clickCell(h->GridMusaitKurslar, 3, 1);
            dialogs.press(Dialogs::Ok);
            h->BtnDegistir->click();
            QVERIFY(h->isVisible());  // still open: nothing was moved
            h->closeWindow();
            delete h;
        }
        QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("engellendi")));
        QCOMPARE(storeDump(), before);
        QCOMPARE(w->GridOgrenci->rows(), 4);
        QVERIFY(dialogs.verify());
    }

    // A room or block wider than its column breaks onto a second line: the row of the pupil's courses
    // and of the available courses grows to show both lines instead of cutting them.
    void rowsGrowToShowWrappedCells() {
        offering("9. SINIF", "FİZİK", "Ece Kaya", "2");
        offering("9. SINIF", "KİMYA", "Tan Su", "1");
        insertRow("program", {{"drssınıf", "9. SINIF"},
                              {"dersadı", "FİZİK"},
                              {"ögretmen", "Ece Kaya"},
                              {"grup", "1.GRUP"},
                              {"gün", "PERŞEMBE"},
                              {"saat", "11-12. DERS"},
                              {"derslik", "Derslik 205 (Fen Laboratuvarı)"}});
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya");
        enrol(
            "9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su|1.GRUP|PAZARTESİ|11-12. DERS|Derslik 206 (Kimya Laboratuvarı)");
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(w->GridOgrKurslari->rows(), 3);
        QCOMPARE(w->GridMusaitKurslar->rows(), 2);
        for (Grid* g : {w->GridOgrKurslari, w->GridMusaitKurslar}) {
            const QFontMetrics fm(g->font());
            for (int r = 1; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c) {
                    const int width = Text::twipsToPixels(g->colWidth(c)) - 6;
                    const int need =
                        fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, g->text(r, c)).height();
                    QVERIFY2(
                        Text::twipsToPixels(g->rowHeight(r)) >= need,
                        qPrintable(QStringLiteral("%1 row %2: \"%3\"").arg(g->objectName()).arg(r).arg(g->text(r, c))));
                }
        }
        QVERIFY(dialogs.verify());
    }

    // The printed list: a line per conflict in the list's order, the lesson as "class-lesson", the room
    // and remarks empty, the group not printed.
    void printedList() {
        db().exec(
            QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2018-2019'))"));
        smallSchool();
        enrol("9. SINIF|40|Ömer Şen|9. SINIF|FİZİK|Ece Kaya|2.GRUP||");
        ExpectDialogs dialogs;
        W* w = openWindow();
        clickCell(w->GridOgrenci, 0, 3);  // by name: the report follows the list
        RPR6CakisanOgrenciler report(w);
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 1);
        const ReportPage& p = report.pages()[0];
        QCOMPARE(p.documentName, QStringLiteral("ÇAKIŞAN ÖĞRENCİLER LİSTESİ"));
        QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - ÇAKIŞAN ÖĞRENCİLER LİSTESİ"));
        QCOMPARE(p.text("LBLokul")->text, QStringLiteral("Atatürk Lisesi"));
        QCOMPARE(p.text("LBLogretimyili")->text, QStringLiteral("2018-2019"));
        QVERIFY(p.hasText(QStringLiteral("KURSU ÇAKIŞAN ÖĞRENCİLER LİSTESİ")));
        QVERIFY(p.hasText(QStringLiteral("ÖĞRENCİ")));
        QCOMPARE(detailRows(report, {"LBLsira", "LBLsinif", "LBLogrno", "LBLadsoyad", "LBLders", "LBLogretmen",
                                     "LBLderslik", "LBLaciklama"}),
                 (ReportRows{{"2", "9. SINIF", "12", "Ali Can", "9. SINIF-FİZİK", "Ece Kaya", "", ""},
                             {"4", "10. SINIF", "30", "Can Ay", "10. SINIF-TARİH", "Can Er", "", ""},
                             {"1", "9. SINIF", "7", "Ece Su", "9. SINIF-FİZİK", "Ece Kaya", "", ""},
                             {"3", "9. SINIF", "40", "Ömer Şen", "9. SINIF-FİZİK", "Ece Kaya", "", ""}}));
        QVERIFY(!p.hasText(QStringLiteral("2.GRUP")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("cakisan.pdf"));
        report.exportPdf(pdf);
        QCOMPARE(pdfPageCount(pdf), 1);
        keepArtifact(pdf, QStringLiteral("conflicts-printed-list.pdf"));
        QVERIFY(dialogs.verify());
    }

    // A lesson name wider than its column prints on two lines: the line grows so that nothing is cut
    // off, and its cells stay one height so that their frames join.
    void printedListLongLessonGrows() {
        enrol("5. SINIF|104|Ali Karaca|5. SINIF|Türk Dili ve Edebiyatı|Hasan Öztürk||");
        enrol("5. SINIF|105|Ece Su|5. SINIF|Fizik|Ece Kaya||");
        ExpectDialogs dialogs;
        W* w = openWindow();
        RPR6CakisanOgrenciler report(w);
        QVERIFY(report.run());
        const ReportPage& p = report.pages()[0];
        const QList<const PageItem*> ders = p.named("LBLders");
        QCOMPARE(ders.size(), 2);
        const PageItem* longName = ders[0];
        QCOMPARE(longName->text, QStringLiteral("5. SINIF-Türk Dili ve Edebiyatı"));
        QVERIFY(ReportText::lines(longName->text, longName->format(), longName->rect.width()).size() > 1);
        QVERIFY(longName->rect.height() >=
                ReportText::height(longName->text, longName->format(), longName->rect.width()));
        for (const char* cell : {"LBLsira", "LBLsinif", "LBLadsoyad", "LBLogretmen", "LBLaciklama"})
            QCOMPARE(p.named(cell)[0]->rect.height(), longName->rect.height());
        // A short line keeps its height.
        QCOMPARE(ders[1]->rect.height(), 283.0);
        QVERIFY(dialogs.verify());
    }

    // With no conflict the report prints its page header and no line.
    void printedListWithoutConflicts() {
        ExpectDialogs dialogs;
        W* w = openWindow();
        RPR6CakisanOgrenciler report(w);
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 1);
        QVERIFY(report.pages()[0].hasText(QStringLiteral("KURSU ÇAKIŞAN ÖĞRENCİLER LİSTESİ")));
        QVERIFY(detailRows(report, {"LBLsira", "LBLadsoyad"}).isEmpty());
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("bos.pdf"));
        report.exportPdf(pdf);
        keepArtifact(pdf, QStringLiteral("conflicts-printed-list-empty.pdf"));
        QVERIFY(dialogs.verify());
    }

    // The print button shows the preview.
    void printButtonShowsThePreview() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        w->BtnYazdir->click();
        QVERIFY(w->rapor());
        QCOMPARE(w->rapor()->pageCount(), 1);
        QVERIFY(dialogs.verify());
    }

    // Pictures of the window inside the main window, with a conflict selected and a course picked.
    void screenshots() {
        if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
        db().exec(
            QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2018-2019'))"));
        smallSchool();
        for (int i = 0; i < 25; ++i)
            enrol(QStringLiteral("11. SINIF|%1|Öğrenci %1|11. SINIF|KİMYA|Işıl Çağlar||").arg(100 + i));
        ExpectDialogs dialogs;
        AnaFrm main;
        main.resize(1900, 1050);
        main.show();
        W* w = openWindow();
        select(w, "12");
        clickCell(w->GridMusaitKurslar, 2, 2);
        QTest::qWait(100);
        keepScreenshot(&main, QStringLiteral("conflicts-window.png"));
        FrmGrupDegistirme* h = openGroupChange(w);
        clickCell(h->GridMusaitKurslar, 3, 1);
        QTest::qWait(100);
        keepScreenshot(h, QStringLiteral("conflicts-group-change-window.png"));
        h->closeWindow();
        delete h;
        QVERIFY(dialogs.verify());
    }
};

QTEST_MAIN(TestConflictWindow)
#include "tst_conflictwindow.moc"
