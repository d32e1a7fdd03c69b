#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <optional>

#include "AnaFrm.h"
#include "Frm80OgrenciProgramYerlestirme.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

// The automatic placement window: its list, counts, colours, ticks and activation check, and the
// wiring of the run and the removal (the placement itself: tst_placementrun).
namespace {

using W = Frm80OgrenciProgramYerlestirme;

Store& db() {
    return Baglanti();
}

const QString kWarning = QStringLiteral("Öğretmen ders grupları oluşturulmamış. Önce dersleri gruplama işlemi yapın.");
const QColor kRed = Text::colorFromWindows(0xFF);

void addOffering(const QString& sinif, const QString& ders, const QString& ogretmen, const QVariant& grupsayisi) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", grupsayisi}});
}

void addGroup(const QString& sinif, const QString& ders, const QString& ogretmen, int n, const QString& gun,
              const QString& saat) {
    addCourseGroup(sinif, ders, ogretmen, QStringLiteral("%1.GRUP").arg(n), gun, saat, QStringLiteral("D%1").arg(n));
}

// Pupil i of a class level, enrolled in an offering; "gün" as given (QVariant() stores NULL).
void enrol(int i, const QString& sinif, const QString& ders, const QString& ogretmen, const QVariant& gun = {}) {
    insertRow("ögrencidersleri", {{"ögrsınıf", sinif},
                                  {"şube", QStringLiteral("A Şubesi")},
                                  {"ögrno", QString::number(i)},
                                  {"adsoyad", QStringLiteral("Öğrenci %1").arg(i)},
                                  {"drssınıf", sinif},
                                  {"dersadı", ders},
                                  {"ögretmen", ogretmen},
                                  {"gün", gun},
                                  {"grup", gun.isNull() ? QVariant() : QVariant("1.GRUP")}});
}

// Columns 1 to 7 of the list, one line per data row.
QStringList listRows(const Grid& g) {
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 7; ++c) cells << g.text(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

// Answers as ExpectDialogs does, and keeps what the window shows at the moment each box comes up.
class WatchingDialogs : public ExpectDialogs {
public:
    std::function<QString()> look;
    QStringList seen;
    DialogAnswer ask(const DialogPrompt& prompt) override {
        seen << (look ? look() : QString());
        return ExpectDialogs::ask(prompt);
    }
};

int findRow(const Grid& g, const QString& ders) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, W::ColDers) == ders) return r;
    return -1;
}

// Every enrolment's placement in store order.
QStringList placements() {
    QStringList out;
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "dersadı", "ögrno", "grup", "gün", "saat", "derslik"
                                                     FROM "ögrencidersleri" ORDER BY rowid)")))
        out << QStringList{r.text(u"dersadı"), r.text(u"ögrno"), r.text(u"grup"),
                           r.text(u"gün"),     r.text(u"saat"),  r.text(u"derslik")}
                   .join(u'|');
    return out;
}

// A small school: FİZİK of 9. SINIF in 3 groups with 5 applicants, KİMYA in 1 group with 3, whose slot
// clashes with FİZİK's group 1, and TARİH of 10. SINIF (2 groups) with 7 applicants nobody runs.
void smallSchool() {
    addOffering("9. SINIF", "FİZİK", "Ece Kaya", "3");
    addOffering("9. SINIF", "KİMYA", "Ali Can", "1");
    addOffering("10. SINIF", "TARİH", "Oya Gül", "2");
    addGroup("9. SINIF", "FİZİK", "Ece Kaya", 1, "PAZARTESİ", "1-2. DERS");
    addGroup("9. SINIF", "FİZİK", "Ece Kaya", 2, "SALI", "1-2. DERS");
    addGroup("9. SINIF", "FİZİK", "Ece Kaya", 3, "CUMA", "3-4. DERS");
    addGroup("9. SINIF", "KİMYA", "Ali Can", 1, "PAZARTESİ", "1-2. DERS");
    addGroup("10. SINIF", "TARİH", "Oya Gül", 1, "SALI", "5-6. DERS");
    addGroup("10. SINIF", "TARİH", "Oya Gül", 2, "CUMA", "5-6. DERS");
    for (int i = 1; i <= 5; ++i) enrol(i, "9. SINIF", "FİZİK", "Ece Kaya");
    for (int i = 1; i <= 3; ++i) enrol(i, "9. SINIF", "KİMYA", "Ali Can");
    for (int i = 11; i <= 17; ++i) enrol(i, "10. SINIF", "TARİH", "Oya Gül");
}

// A child window that is only there to be activated instead of the placement window.
class OtherWindow : public ChildWindow {
public:
    OtherWindow() {
        setObjectName(QStringLiteral("OtherWindow"));
        setWindowTitle(QStringLiteral("BAŞKA"));
    }

protected:
    void load() override { setSizeTwips(3000, 2000); }
};

}  // namespace

class TestPlacementWindow : public QObject, WindowFixture<W> {
    Q_OBJECT

    W* openWindow(bool expectOpen = true) {
        W* w = WindowFixture::openWindow();
        if (opened_ != expectOpen) qWarning("the window %s", opened_ ? "opened" : "closed itself");
        return w;
    }
    // FİZİK with two groups and KİMYA with none, and the main window shown.
    static void grouplessOfferingInAShownMainWindow(AnaFrm& main) {
        addOffering("9. SINIF", "FİZİK", "Ece Kaya", "2");
        addOffering("9. SINIF", "KİMYA", "Ali Can", "0");
        main.resize(1400, 900);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }

private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    // No offering: the heading row only, totals "0", both buttons disabled; the activation check then
    // closes the window with its warning.
    void emptyStoreClosesTheWindow() {
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        W* w = openWindow(false);
        QVERIFY(w->isClosing());
        QCOMPARE(w->GridDersOgretmen->rows(), 1);
        QCOMPARE(w->LBL1->text(), "0");
        QCOMPARE(w->LBL2->text(), "0");
        QVERIFY(!w->BtnYerlestir->isEnabled());
        QVERIFY(!w->BtnSil->isEnabled());
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, kWarning);
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    }

    // The first offering of the sorted list decides at opening, whatever the others have.
    void firstOfferingsGroupCount_data() {
        QTest::addColumn<QVariant>("grupsayisi");
        QTest::addColumn<bool>("opens");
        QTest::newRow("NULL") << QVariant() << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("0") << QVariant("0") << false;
        QTest::newRow("letters") << QVariant("iki") << false;
        QTest::newRow("0.5 to even") << QVariant("0.5") << false;
        QTest::newRow("0.6") << QVariant("0.6") << true;
        QTest::newRow("2") << QVariant("2") << true;
    }
    void firstOfferingsGroupCount() {
        QFETCH(QVariant, grupsayisi);
        QFETCH(bool, opens);
        addOffering("10. SINIF", "FİZİK", "Ece Kaya", "3");
        addOffering("9. SINIF", "MATEMATİK", "Ali Can", "2");
        addOffering("9. SINIF", "KİMYA", "Ali Can", grupsayisi);  // the first: 9 before 10, KİMYA before MATEMATİK
        ExpectDialogs dialogs;
        if (!opens) dialogs.press(Dialogs::Ok);
        W* w = openWindow(opens);
        QCOMPARE(w->isClosing(), !opens);
        QCOMPARE(w->AktifDersAdi, "KİMYA");
        if (!opens) QCOMPARE(dialogs.last().text, kWarning);
    }

    // The fill: class level by its number, lesson by name within it, counts per offering key (letter
    // case not counting; "gün" NULL and "" unplaced, a blank placed), red rows while some are unplaced,
    // two dersler rows of one key counted twice in both totals. A heading click sorts as text and keeps
    // the old numbers.
    void listOrderCountsAndColours() {
        addOffering("10. SINIF", "FİZİK", "Ece Kaya", "2");
        addOffering("9. SINIF", "KİMYA", "Ali Can", "1");
        addOffering("12. SINIF", "TARİH", "Oya Gül", "1");
        addOffering("5. SINIF", "TÜRKÇE", "Can Er", "1");
        addOffering("9. SINIF", "BİYOLOJİ", "Ali Can", "1");
        addOffering("9. SINIF", "KİMYA", "Ali Can", "1");  // a second row of one offering
        enrol(1, "9. SINIF", "KİMYA", "Ali Can");
        enrol(2, "9. SINIF", "KİMYA", "Ali Can", "");
        enrol(3, "9. SINIF", "KİMYA", "Ali Can", " ");
        insertRow("ögrencidersleri",
                  {{"drssınıf", "9. sınıf"}, {"dersadı", "kimya"}, {"ögretmen", "ALİ CAN"}, {"gün", "SALI"}});
        enrol(4, "10. SINIF", "FİZİK", "Ece Kaya", "SALI");
        enrol(5, "10. SINIF", "FİZİK", "Ece Kaya", "SALI");
        enrol(6, "12. SINIF", "TARİH", "Oya Gül");
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        QCOMPARE(listRows(g), (QStringList{"1|5. SINIF|TÜRKÇE|Can Er|1|0|0", "2|9. SINIF|BİYOLOJİ|Ali Can|1|0|0",
                                           "3|9. SINIF|KİMYA|Ali Can|1|4|2", "4|9. SINIF|KİMYA|Ali Can|1|4|2",
                                           "5|10. SINIF|FİZİK|Ece Kaya|2|2|0", "6|12. SINIF|TARİH|Oya Gül|1|1|1"}));
        for (int r = 1; r < g.rows(); ++r)
            QCOMPARE(g.cellForeColor(r, 4) == kRed, g.text(r, W::ColYerlesmeyen) != u"0");
        QVERIFY(!g.cellForeColor(1, 4).isValid());
        QCOMPARE(w->LBL1->text(), "11");
        QCOMPARE(w->LBL2->text(), "5");
        // Row 1 is taken up.
        QCOMPARE(w->FrameXP3->caption(), "Gruplar [5. SINIF/TÜRKÇE/Can Er]");
        QCOMPARE(w->GrupSayisi, 1);

        w->GridDersOgretmen_Click(0, W::ColSinif);
        QStringList order;
        for (int r = 1; r < g.rows(); ++r) order << g.text(r, W::ColSira) + " " + g.text(r, W::ColSinif);
        QCOMPARE(order,
                 (QStringList{"5 10. SINIF", "6 12. SINIF", "1 5. SINIF", "2 9. SINIF", "3 9. SINIF", "4 9. SINIF"}));
        // The current row kept its place and holds another offering now; it is the one taken up.
        QCOMPARE(g.row(), 1);
        QCOMPARE(w->AktifDersAdi, "FİZİK");
        QCOMPARE(w->FrameXP3->caption(), "Gruplar [10. SINIF/FİZİK/Ece Kaya]");
        QCOMPARE(w->ListGrup->rows(), 2);
        QCOMPARE(w->GridOgrenci->rows(), 3);
        QVERIFY(dialogs.verify());
    }

    // The tick-all box, a row's box and the two buttons; the current row stays where it was.
    void ticksAndButtons() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        g.setRow(2);
        w->GridDersOgretmen_Click(0, 0);
        QCOMPARE(g.checkedCount(0), 3);
        QCOMPARE(g.row(), 2);
        QVERIFY(w->BtnYerlestir->isEnabled() && w->BtnSil->isEnabled());
        w->GridDersOgretmen_Click(0, 0);
        QCOMPARE(g.checkedCount(0), 0);
        QVERIFY(!w->BtnYerlestir->isEnabled() && !w->BtnSil->isEnabled());
        w->GridDersOgretmen_Click(3, 0);
        QCOMPARE(g.row(), 3);
        QVERIFY(w->BtnYerlestir->isEnabled());
        QCOMPARE(w->AktifDersAdi, g.text(3, W::ColDers));
        w->GridDersOgretmen_Click(3, 0);
        QVERIFY(!w->BtnSil->isEnabled());
        // Outside the cells: nothing.
        w->GridDersOgretmen_Click(-1, 2);
        QCOMPARE(g.checkedCount(0), 0);
    }

    // The group list of the offering taken up; a list of one group ignores clicks, otherwise a click on
    // a group's name ticks it.
    void groupList() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        clickCell(&g, findRow(g, "FİZİK"), 3);
        Grid& l = *w->ListGrup;
        QCOMPARE(l.rows(), 3);
        QCOMPARE(l.rowTexts(0), (QStringList{"1.GRUP", "PAZARTESİ", "1-2. DERS", "0", "D1"}));
        QCOMPARE(w->GridOgrenci->rows(), 6);
        QCOMPARE(w->LBLogrSayisi->text(), "5");
        clickCell(&l, 1, 0);
        QVERIFY(l.isChecked(1, 0));
        clickCell(&l, 1, 2);
        QVERIFY(l.isChecked(1, 0));
        clickCell(&g, findRow(g, "KİMYA"), 3);
        QCOMPARE(l.rows(), 1);
        w->ListGrup_Click(0, 0);
        QCOMPARE(l.cellChecked(0, 0), Grid::Check::None);
    }

    // The limit box is enabled only while "Sınır belirle" is picked, and keeps its text.
    void limitOption() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        QVERIFY(w->OPT[0]->isChecked());
        QVERIFY(w->OptBoxGrupSiniri[0]->isChecked());
        QCOMPARE(w->TXTsinir->text(), "24");
        QVERIFY(!w->TXTsinir->isEnabled());
        QVERIFY(!w->GrupSiniri());
        w->OptBoxGrupSiniri[1]->click();
        QVERIFY(w->TXTsinir->isEnabled());
        w->TXTsinir->setText("25.5");
        QCOMPARE(w->GrupSiniri(), 26);
        w->OptBoxGrupSiniri[0]->click();
        QVERIFY(!w->TXTsinir->isEnabled());
        QCOMPARE(w->TXTsinir->text(), "25.5");
        QVERIFY(!w->GrupSiniri());
    }

    // The mode and the limit are two choices: a click on one never clears the other, nor the chosen one.
    void optionsAreTwoChoices() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        w->OPT[0]->click();
        QVERIFY(w->OPT[0]->isChecked());
        QCOMPARE(w->method(), PlacementRun::Method::Karisik);
        w->OPT[1]->click();
        QVERIFY(w->OptBoxGrupSiniri[0]->isChecked());
        w->OptBoxGrupSiniri[1]->click();
        w->OptBoxGrupSiniri[1]->click();
        QVERIFY(w->OPT[1]->isChecked());
        QVERIFY(w->OptBoxGrupSiniri[1]->isChecked());
        QCOMPARE(w->method(), PlacementRun::Method::AyniSinif);
    }

    // The run: asked first; the list sorted by group count, then applicants, with the old numbers; the
    // ticked offerings placed (KİMYA first, its one group clashing with FİZİK's group 1); the counts and
    // colours of the rows run; the final message counting every unplaced enrolment of the list.
    void run() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        w->GridDersOgretmen_Click(findRow(g, "FİZİK"), 0);
        w->GridDersOgretmen_Click(findRow(g, "KİMYA"), 0);
        dialogs.press(Dialogs::No);
        w->BtnYerlestir->click();
        QCOMPARE(countRows("ögrencidersleri", R"("grup" IS NOT NULL)"), 0);
        QCOMPARE(
            dialogs.last().text,
            "Öğrenciler ders gruplarına yerleştirilecek. Dersleri çakışan öğrenciler kayıt edilmeyecek. Bu "
            "öğrencileri KURS ÇAKIŞMALARI bölümünden elle ders değiştirip kayıt edebilirsiniz.\r\n\r\nDEVAM EDELİM "
            "Mİ?");
        QCOMPARE(dialogs.last().title, "ONAYLA");
        QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);

        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnYerlestir->click();
        QCOMPARE(listRows(g), (QStringList{"2|9. SINIF|KİMYA|Ali Can|1|3|0", "3|10. SINIF|TARİH|Oya Gül|2|7|7",
                                           "1|9. SINIF|FİZİK|Ece Kaya|3|5|0"}));
        QCOMPARE(g.cellForeColor(1, 3), Text::colorFromWindows(0));
        QCOMPARE(g.cellForeColor(2, 3), kRed);
        QCOMPARE(g.cellForeColor(3, 3), Text::colorFromWindows(0));
        QCOMPARE(w->LBL1->text(), "15");
        QCOMPARE(w->LBL2->text(), "7");
        // Pupils 1 to 3 sit in KİMYA on Monday's first block: FİZİK gives them groups 2, 3, 2.
        QCOMPARE(placements().mid(0, 8),
                 (QStringList{"FİZİK|1|2.GRUP|SALI|1-2. DERS|D2", "FİZİK|2|3.GRUP|CUMA|3-4. DERS|D3",
                              "FİZİK|3|2.GRUP|SALI|1-2. DERS|D2", "FİZİK|4|3.GRUP|CUMA|3-4. DERS|D3",
                              "FİZİK|5|1.GRUP|PAZARTESİ|1-2. DERS|D1", "KİMYA|1|1.GRUP|PAZARTESİ|1-2. DERS|D1",
                              "KİMYA|2|1.GRUP|PAZARTESİ|1-2. DERS|D1", "KİMYA|3|1.GRUP|PAZARTESİ|1-2. DERS|D1"}));
        QCOMPARE(dialogs.last().text,
                 "Öğrenciler programa yerleştirildi.\r\n\r\n7 öğrenci programa yerleştirilemedi. Kurs çakışmaları "
                 "bölümünden bu öğrencileri başka bir kursa yerleştirebilir yada grubunu değiştirebilirsiniz.");
        QCOMPARE(dialogs.last().title, "BİLGİ");
        QCOMPARE(dialogs.last().icon, Dialogs::Information);
        // The working lists show the offering at the remembered row number (KİMYA's before the sort).
        QCOMPARE(g.row(), 2);
        QCOMPARE(w->AktifDersAdi, "TARİH");
        QCOMPARE(w->ListGrup->rowTexts(1), (QStringList{"2.GRUP", "CUMA", "5-6. DERS", "0", "D2"}));
        QCOMPARE(w->GridOgrenci->rows(), 8);
        QVERIFY(dialogs.verify());
    }

    // The same-class method and the group limit come from the window's options.
    void runWithOptions() {
        smallSchool();
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        w->GridDersOgretmen_Click(findRow(g, "TARİH"), 0);
        w->OPT[1]->click();
        w->OptBoxGrupSiniri[1]->click();
        w->TXTsinir->setText("2x");
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnYerlestir->click();
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'TARİH' AND "grup" = '1.GRUP')"), 2);
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'TARİH' AND "grup" = '2.GRUP')"), 2);
        QCOMPARE(g.text(findRow(g, "TARİH"), W::ColYerlesmeyen), "3");
        QCOMPARE(w->LBL2->text(), "11");
    }

    // The removal empties the placements of the ticked offerings only and counts them again.
    void removal() {
        smallSchool();
        db().exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = '1.GRUP', "gün" = 'SALI', "saat" = 'X',
                                    "derslik" = 'D')"));
        ExpectDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        QCOMPARE(w->LBL2->text(), "0");
        const int row = findRow(g, "TARİH");
        w->GridDersOgretmen_Click(row, 0);
        dialogs.press(Dialogs::No);
        w->BtnSil->click();
        QCOMPARE(countRows("ögrencidersleri", R"("gün" = '')"), 0);
        QCOMPARE(dialogs.last().text, "Seçili derslere yerleştirilen öğrenciler silinecek.\r\n\r\nDEVAM EDELİM Mİ?");
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnSil->click();
        QCOMPARE(dialogs.last().text, "Öğrenciler silindi.");
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'TARİH' AND "grup" = '' AND "gün" = '' AND
                                                "saat" = '' AND "derslik" = '')"),
                 7);
        QCOMPARE(countRows("ögrencidersleri", R"("grup" = '1.GRUP')"), 8);
        QCOMPARE(g.text(row, W::ColYerlesmeyen), "7");
        QCOMPARE(g.cellForeColor(row, 2), kRed);
        QCOMPARE(w->LBL2->text(), "7");
        QVERIFY(dialogs.verify());
    }

    // A failing statement rolls the whole action back: the store as it was, the standard error box, no
    // closing message, and the counts as the store holds them, already while the box is up.
    void failureRollsBack_data() {
        QTest::addColumn<bool>("run");
        QTest::addColumn<bool>("atCommit");  // another program reads: every write is done, the commit fails
        QTest::newRow("run, at the second offering") << true << false;
        QTest::newRow("run, at its commit") << true << true;
        QTest::newRow("removal") << false << false;
        QTest::newRow("removal, at its commit") << false << true;
    }
    void failureRollsBack() {
        QFETCH(bool, run);
        QFETCH(bool, atCommit);
        smallSchool();
        if (!run) db().exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "grup" = '1.GRUP', "gün" = 'SALI')"));
        // The run places KİMYA first (one group), then FİZİK, whose write fails.
        if (!atCommit)
            db().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                        WHEN OLD."dersadı" = 'FİZİK' BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        const QStringList before = placements();
        WatchingDialogs dialogs;
        W* w = openWindow();
        Grid& g = *w->GridDersOgretmen;
        // The counts of the list, the total and the groups of the current offering.
        dialogs.look = [&] {
            QStringList cells;
            for (int r = 1; r < g.rows(); ++r) cells << g.text(r, W::ColDers) + g.text(r, 6) + g.text(r, 7);
            cells.sort();
            cells << w->LBL2->text();
            for (int r = 0; r < w->ListGrup->rows(); ++r) cells << w->ListGrup->text(r, 3);
            return cells.join(u'|');
        };
        const QStringList listBefore = listRows(g);
        w->GridDersOgretmen_Click(findRow(g, "FİZİK"), 0);
        w->GridDersOgretmen_Click(findRow(g, "KİMYA"), 0);
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        {
            std::optional<StoreLock> reader;
            if (atCommit) reader.emplace(StoreLock::Reader);
            (run ? w->BtnYerlestir : w->BtnSil)->click();
        }
        QCOMPARE(dialogs.last().title, "HATA UYARISI");
        if (!atCommit) QVERIFY(dialogs.last().text.contains("engellendi"));
        QCOMPARE(placements(), before);
        QStringList counts, countsBefore;
        for (int r = 1; r < g.rows(); ++r) counts << g.text(r, W::ColDers) + g.text(r, 6) + g.text(r, 7);
        for (const QString& line : listBefore)
            countsBefore << line.section(u'|', 2, 2) + line.section(u'|', 5, 6).remove(u'|');
        counts.sort();
        countsBefore.sort();
        QCOMPARE(counts, countsBefore);
        const int kimya = findRow(g, "KİMYA");
        QCOMPARE(g.cellForeColor(kimya, 2) == kRed, g.text(kimya, 7) != u"0");
        QCOMPARE(w->LBL2->text(), run ? "15" : "0");
        QCOMPARE(dialogs.seen.size(), 2);
        QCOMPARE(dialogs.seen[1], dialogs.look());
        QVERIFY(dialogs.verify());
    }

    // The check runs at every activation: an offering without groups clicked, another window activated,
    // then this one again: the warning once, and the window closes.
    void activationCheckAfterAnotherWindow() {
        AnaFrm main;
        grouplessOfferingInAShownMainWindow(main);
        ExpectDialogs dialogs;
        auto* w = new W;
        QPointer<W> alive(w);
        QVERIFY(w->open());
        clickCell(w->GridDersOgretmen, findRow(*w->GridDersOgretmen, "KİMYA"), 3);
        QCOMPARE(w->GrupSayisi, 0);
        QCOMPARE(dialogs.prompts().size(), 0);
        auto* other = new OtherWindow;
        QVERIFY(other->open());
        QCOMPARE(main.mdiArea()->activeSubWindow(), other->subWindow());
        QCOMPARE(dialogs.prompts().size(), 0);
        dialogs.press(Dialogs::Ok);
        w->bringToFront();
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, kWarning);
        flushDeletes();
        QVERIFY(!alive);
        other->closeWindow();
        flushDeletes();
    }

    // The program losing the focus and getting it back (a dialog, another program) is no other window.
    void activationCheckIgnoresLostFocus() {
        AnaFrm main;
        grouplessOfferingInAShownMainWindow(main);
        ExpectDialogs dialogs;
        auto* w = new W;
        QPointer<W> alive(w);
        QVERIFY(w->open());
        clickCell(w->GridDersOgretmen, findRow(*w->GridDersOgretmen, "KİMYA"), 3);
        QCOMPARE(w->GrupSayisi, 0);
        main.mdiArea()->setActiveSubWindow(nullptr);
        w->bringToFront();
        QCoreApplication::processEvents();
        QVERIFY(alive && !w->isClosing());
        QCOMPARE(dialogs.prompts().size(), 0);
        w->closeWindow();
        flushDeletes();
    }

    void screenshotAfterRun() {
        if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
        smallSchool();
        for (int i = 30; i < 45; ++i) enrol(i, "11. SINIF", "MATEMATİK", "Işıl Çağlar");
        addOffering("11. SINIF", "MATEMATİK", "Işıl Çağlar", "2");
        addGroup("11. SINIF", "MATEMATİK", "Işıl Çağlar", 1, "PERŞEMBE", "1-2. DERS");
        AnaFrm main;
        main.resize(1600, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ExpectDialogs dialogs;
        auto* w = new W;
        QVERIFY(w->open());
        w->setSizeTwips(1600 * 15 * 2 / 3, w->heightTwips());  // as on a screen 1600 wide
        w->GridDersOgretmen_Click(0, 0);
        w->GridDersOgretmen_Click(findRow(*w->GridDersOgretmen, "TARİH"), 0);
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        w->BtnYerlestir->click();
        QCoreApplication::processEvents();
        keepScreenshot(&main, QStringLiteral("Frm80OgrenciProgramYerlestirme_run.png"));
        w->closeWindow();
        flushDeletes();
    }
};

QTEST_MAIN(TestPlacementWindow)
#include "tst_placementwindow.moc"
