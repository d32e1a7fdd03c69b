#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

#include "AnaFrm.h"
#include "Frm81ElleGrupYerlestirme.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

// The manual placement window: its two upper lists with counts and colours, the pick, the applicants
// with their clash marks, the members, placing with the give-way question and removing.
namespace {

using W = Frm81ElleGrupYerlestirme;

Store& db() {
    return Baglanti();
}

const QColor kLightRed = Text::colorFromWindows(0xC0C0FF);
const QColor kLightGreen = Text::colorFromWindows(0xC0FFC0);

void addOffering(const QString& sinif, const QString& ders, const QString& ogretmen) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", "1"}});
}

// One enrolment of pupil `no` (named after its number); the placement NULL unless given.
qint64 enrol(const QString& sinif, const QString& sube, const QString& no, const QString& ders, const QString& ogretmen,
             const QVariant& grup = {}, const QVariant& gun = {}, const QVariant& saat = {},
             const QString& drsSinif = {}) {
    return insertRow("ögrencidersleri", {{"ögrsınıf", sinif},
                                         {"şube", sube},
                                         {"ögrno", no},
                                         {"adsoyad", QStringLiteral("Öğrenci ") + no},
                                         {"drssınıf", drsSinif.isEmpty() ? sinif : drsSinif},
                                         {"dersadı", ders},
                                         {"ögretmen", ogretmen},
                                         {"grup", grup},
                                         {"gün", gun},
                                         {"saat", saat},
                                         {"derslik", grup.isNull() ? QVariant() : QVariant("DX")}});
}

// FİZİK (Ece Kaya) in two groups, KİMYA (Ali Can) in one at FİZİK 1.GRUP's day and block, TARİH of 10.
// SINIF in one group without a slot.
//   pupil 1: FİZİK 2.GRUP (another group of the offering, nothing at Monday's first block)
//   pupil 2: FİZİK unplaced, KİMYA 1.GRUP on Monday's first block (a clash)
//   pupil 3: FİZİK unplaced, another teacher's FİZİK 1.GRUP on Monday's first block (no mark)
//   pupil 4: FİZİK 1.GRUP
//   pupils 10 and 11: TARİH unplaced; pupil 10 also has an emptied RESİM enrolment
void school() {
    addOffering("10. SINIF", "TARİH", "Oya Gül");
    addOffering("9. SINIF", "KİMYA", "Ali Can");
    addOffering("9. SINIF", "FİZİK", "Ece Kaya");
    addCourseGroup("9. SINIF", "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
    addCourseGroup("9. SINIF", "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
    addCourseGroup("10. SINIF", "TARİH", "Oya Gül", "1.GRUP", "", "", "");
    addCourseGroup("9. SINIF", "KİMYA", "Ali Can", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D3");
    enrol("9. SINIF", "A", "1", "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS");
    enrol("9. SINIF", "B", "2", "FİZİK", "Ece Kaya");
    enrol("9. SINIF", "B", "2", "KİMYA", "Ali Can", "1.GRUP", "PAZARTESİ", "1-2. DERS");
    enrol("9. SINIF", "A", "3", "FİZİK", "Ece Kaya");
    enrol("9. SINIF", "A", "3", "FİZİK", "Oya Gül", "1.GRUP", "PAZARTESİ", "1-2. DERS");
    enrol("9. SINIF", "A", "4", "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS");
    enrol("10. SINIF", "A", "10", "TARİH", "Oya Gül");
    enrol("10. SINIF", "A", "10", "RESİM", "Can Er", "", "", "");
    enrol("10. SINIF", "A", "11", "TARİH", "Oya Gül");
}

QStringList rows(const Grid& g, int from = 0) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = from; c < g.cols(); ++c) cells << g.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// A pupil's enrolment of a lesson: "grup|gün|saat|derslik".
QString placementOf(const QString& no, const QString& ders, const QString& ogretmen) {
    const Row r = db().first(QStringLiteral(R"(SELECT "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                                              WHERE "ögrno" = ? AND "dersadı" = ? AND "ögretmen" = ?)"),
                             {no, ders, ogretmen});
    return QStringList{r.text(u"grup"), r.text(u"gün"), r.text(u"saat"), r.text(u"derslik")}.join(u'|');
}

}  // namespace

class TestManualPlacementWindow : public QObject, WindowFixture<W> {
    Q_OBJECT

    // The click on a course group's row (as the user picks it).
    static void pick(W* w, const QString& ders, const QString& grup) {
        Grid& g = *w->GridGrupOgretmen;
        const int r = findRow(g, W::GDers, ders, W::GGrup, grup);
        QVERIFY(r > 0);
        g.setCurrentCell(r, W::GDers);
        w->GridGrupOgretmen_Click(r, W::GDers);
    }
    // The double-click on a pupil's row of a lower list.
    static void doubleClick(W* w, Grid* grid, const QString& no) {
        const int r = findRow(*grid, W::PNo, no);
        QVERIFY(r > 0);
        grid->setCurrentCell(r, W::PAd);
        if (grid == w->GridDersiSecenler)
            w->GridDersiSecenler_DblClick(r, W::PAd);
        else
            w->GridGruptakiOgrenciler_DblClick(r, W::PAd);
    }
    static QString groupCount(W* w, const QString& ders, const QString& grup) {
        const Grid& g = *w->GridGrupOgretmen;
        return g.text(findRow(g, W::GDers, ders, W::GGrup, grup), W::GSayi);
    }
    static QString offering(W* w, const QString& ders) {
        const Grid& d = *w->GridDersOgretmen;
        const int r = findRow(d, W::DDers, ders);
        const QColor c = d.cellBackColor(r, W::DSr);
        return d.text(r, W::DOs) + u'/' + d.text(r, W::DKyt) + u' ' +
               (c == kLightRed     ? "red"
                : c == kLightGreen ? "green"
                                   : "none");
    }
    // Each applicant: "no|grup|mark colour".
    static QStringList applicants(W* w) {
        const Grid& a = *w->GridDersiSecenler;
        QStringList out;
        for (int r = 1; r < a.rows(); ++r) {
            const QColor c = a.cellBackColor(r, W::PAd);
            out << a.text(r, W::PNo) + u'|' + a.text(r, W::PGrup) + u'|' + a.text(r, W::PCakisma) + u' ' +
                       (c == kLightRed     ? "red"
                        : c == kLightGreen ? "green"
                                           : "none");
        }
        return out;
    }

private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    // The load: both upper lists sorted and numbered with their counts, totals and colours; the pick of
    // row 1 fills both lower lists, their captions and counters.
    void loadAndFirstPick() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(w->windowTitle(), "ELLE GRUPLARA ÖĞRENCİ ATAMA");
        QCOMPARE(rows(*w->GridGrupOgretmen), (QStringList{"1|9. SINIF|KİMYA|Ali Can|1.GRUP|1|PAZARTESİ|1-2. DERS|D3",
                                                          "2|9. SINIF|FİZİK|Ece Kaya|1.GRUP|1|PAZARTESİ|1-2. DERS|D1",
                                                          "3|9. SINIF|FİZİK|Ece Kaya|2.GRUP|1|SALI|1-2. DERS|D2",
                                                          "4|10. SINIF|TARİH|Oya Gül|1.GRUP|0|||"}));
        QCOMPARE(rows(*w->GridDersOgretmen),
                 (QStringList{"1|9. SINIF|FİZİK|Ece Kaya|4|2", "2|9. SINIF|KİMYA|Ali Can|1|1",
                              "3|10. SINIF|TARİH|Oya Gül|2|0"}));
        QCOMPARE(offering(w, "FİZİK"), "4/2 red");
        QCOMPARE(offering(w, "KİMYA"), "1/1 green");
        QCOMPARE(w->GridDersOgretmen->row(), 2);
        QCOMPARE(w->FrameXP1->caption(), "Dersi seçen öğrenciler [9. SINIF/KİMYA/Ali Can]");
        QCOMPARE(w->FrameXP3->caption(), "Ders grubundaki öğrenciler [9. SINIF/KİMYA/1.GRUP/Ali Can]");
        QCOMPARE(rows(*w->GridDersiSecenler), (QStringList{"1|9. SINIF|B|2|Öğrenci 2|1.GRUP|"}));
        QCOMPARE(applicants(w), (QStringList{"2|1.GRUP| none"}));
        QCOMPARE(rows(*w->GridGruptakiOgrenciler), (QStringList{"1|9. SINIF|B|2|Öğrenci 2"}));
        QCOMPARE(w->LBLtoplamogrenci->text(), "Toplam öğrenci: 1");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 0");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->palette().color(QPalette::WindowText), w->YaziYesil);
        QCOMPARE(dialogs.prompts().size(), 0);
    }

    // The registered totals add the group counts of the course group rows whose texts equal the
    // offering's exactly: a group standing twice counts twice (KYT above ÖS, green), a group spelt in
    // other letter case is counted in its row but not in the total (red), a pupil in a group that is
    // not on the timetable is in ÖS only. A group whose offering has no applicant lists nobody.
    void totalsEdgeCases() {
        addOffering("9. SINIF", "FİZİK", "Ece Kaya");
        addOffering("9. SINIF", "KİMYA", "Ali Can");
        addOffering("9. SINIF", "BİYOLOJİ", "Can Er");
        addOffering("9. SINIF", "MÜZİK", "Nur Ak");
        addCourseGroup("9. SINIF", "FİZİK", "Ece Kaya", "1.GRUP", "SALI", "1-2. DERS", "D1");
        addCourseGroup("9. SINIF", "FİZİK", "Ece Kaya", "1.GRUP", "SALI", "1-2. DERS", "D1");
        addCourseGroup("9. SINIF", "kimya", "ALİ CAN", "1.GRUP", "CUMA", "1-2. DERS", "D2");
        addCourseGroup("9. SINIF", "BİYOLOJİ", "Can Er", "1.GRUP", "CUMA", "3-4. DERS", "D3");
        addCourseGroup("9. SINIF", "MÜZİK", "Nur Ak", "1.GRUP", "CUMA", "5-6. DERS", "D4");
        enrol("9. SINIF", "A", "1", "FİZİK", "Ece Kaya", "1.GRUP", "SALI", "1-2. DERS");
        enrol("9. SINIF", "A", "1", "KİMYA", "Ali Can", "1.GRUP", "CUMA", "1-2. DERS");
        enrol("9. SINIF", "A", "2", "BİYOLOJİ", "Can Er", "5.GRUP", "CUMA", "3-4. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(groupCount(w, "FİZİK", "1.GRUP"), "1");
        QCOMPARE(groupCount(w, "kimya", "1.GRUP"), "1");
        QCOMPARE(offering(w, "FİZİK"), "1/2 green");
        QCOMPARE(offering(w, "KİMYA"), "1/0 red");
        QCOMPARE(offering(w, "BİYOLOJİ"), "1/0 red");
        QCOMPARE(offering(w, "MÜZİK"), "0/0 green");
        pick(w, "MÜZİK", "1.GRUP");
        QCOMPARE(w->GridDersiSecenler->rows(), 1);
        QCOMPARE(w->GridGruptakiOgrenciler->rows(), 1);
        QCOMPARE(w->LBLtoplamogrenci->text(), "Toplam öğrenci: 0");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 0");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->palette().color(QPalette::WindowText), w->YaziYesil);
        QCOMPARE(dialogs.prompts().size(), 0);
    }

    // A name with an apostrophe is listed, placed and removed like any other.
    void apostropheInName() {
        addOffering("9. SINIF", "FİZİK", "Ece Kaya");
        addCourseGroup("9. SINIF", "FİZİK", "Ece Kaya", "1.GRUP", "SALI", "1-2. DERS", "D1");
        insertRow("ögrencidersleri", {{"ögrsınıf", "9. SINIF"},
                                      {"şube", "A"},
                                      {"ögrno", "7"},
                                      {"adsoyad", "Ayşe O'Neil"},
                                      {"drssınıf", "9. SINIF"},
                                      {"dersadı", "FİZİK"},
                                      {"ögretmen", "Ece Kaya"}});
        ExpectDialogs dialogs;
        W* w = openWindow();
        doubleClick(w, w->GridDersiSecenler, "7");
        QCOMPARE(placementOf("7", "FİZİK", "Ece Kaya"), "1.GRUP|SALI|1-2. DERS|D1");
        QCOMPARE(rows(*w->GridGruptakiOgrenciler), (QStringList{"1|9. SINIF|A|7|Ayşe O'Neil"}));
        dialogs.press(Dialogs::Yes);
        doubleClick(w, w->GridGruptakiOgrenciler, "7");
        QCOMPARE(dialogs.last().text, "9. SINIF-7-Ayşe O'Neil\r\nBu gruptan çıkartılacak. Emin misiniz?");
        QCOMPARE(placementOf("7", "FİZİK", "Ece Kaya"), "|||");
    }

    // FİZİK 1.GRUP: the member of another group without a mark, the clash marked, another teacher's
    // same class, lesson and group not marked, the member itself unmarked. Pupil 1 is moved without a
    // question and group 2 loses him.
    void marksAndMoveFromAnotherGroup() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        QCOMPARE(w->GridDersOgretmen->row(), 1);
        // By class level, branch, number: pupil 2 of branch B comes last.
        QCOMPARE(applicants(w), (QStringList{"1|2.GRUP| none", "3|| green", "4|1.GRUP| none", "2||VAR red"}));
        QCOMPARE(w->LBLtoplamogrenci->text(), "Toplam öğrenci: 4");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 2");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->palette().color(QPalette::WindowText), w->YaziKirmizi);
        doubleClick(w, w->GridDersiSecenler, "1");
        QCOMPARE(dialogs.prompts().size(), 0);
        QCOMPARE(placementOf("1", "FİZİK", "Ece Kaya"), "1.GRUP|PAZARTESİ|1-2. DERS|D1");
        QCOMPARE(groupCount(w, "FİZİK", "1.GRUP"), "2");
        QCOMPARE(groupCount(w, "FİZİK", "2.GRUP"), "0");
        QCOMPARE(offering(w, "FİZİK"), "4/2 red");
        QCOMPARE(rows(*w->GridGruptakiOgrenciler, 3), (QStringList{"1|Öğrenci 1", "4|Öğrenci 4"}));
        // The row double-clicked stays the current one.
        QCOMPARE(w->GridDersiSecenler->row(), 1);
    }

    // The clash: the question names the other lesson; No writes nothing, Yes empties it and places.
    void clashAnswered_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void clashAnswered() {
        QFETCH(bool, yes);
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        dialogs.press(yes ? Dialogs::Yes : Dialogs::No);
        doubleClick(w, w->GridDersiSecenler, "2");
        QCOMPARE(dialogs.last().text,
                 "9. SINIF-2-Öğrenci 2 adlı öğrenci için PAZARTESİ-1-2. DERS te aşağıdaki ders kayıtlı.\r\n\r\n"
                 "Kayıtlı ders:   9. SINIF-KİMYA (1.GRUP) Ali Can\r\n\r\nDEĞİŞTİRİLSİN Mİ?");
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(dialogs.last().icon, Dialogs::Question);
        QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
        QCOMPARE(placementOf("2", "FİZİK", "Ece Kaya"), yes ? "1.GRUP|PAZARTESİ|1-2. DERS|D1" : "|||");
        QCOMPARE(placementOf("2", "KİMYA", "Ali Can"), yes ? "|||" : "1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(groupCount(w, "KİMYA", "1.GRUP"), yes ? "0" : "1");
        QCOMPARE(offering(w, "KİMYA"), yes ? "1/0 red" : "1/1 green");
        QCOMPARE(applicants(w).last(), yes ? "2|1.GRUP| none" : "2||VAR red");
        QVERIFY(dialogs.verify());
    }

    // A pupil already in the picked group is asked about the group itself; after Yes he is still in it.
    void memberAskedAboutItsOwnGroup() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        dialogs.press(Dialogs::Yes);
        doubleClick(w, w->GridDersiSecenler, "4");
        QVERIFY(dialogs.last().text.contains("Kayıtlı ders:   9. SINIF-FİZİK (1.GRUP) Ece Kaya"));
        QCOMPARE(placementOf("4", "FİZİK", "Ece Kaya"), "1.GRUP|PAZARTESİ|1-2. DERS|D1");
        QCOMPARE(groupCount(w, "FİZİK", "1.GRUP"), "1");
    }

    // ÖS and KYT through a removal and a placement: KİMYA turns light red when its member leaves and
    // light green when he comes back; ÖS stays.
    void coloursThroughRemoveAndPlace() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        QCOMPARE(offering(w, "KİMYA"), "1/1 green");
        dialogs.press(Dialogs::Yes);
        doubleClick(w, w->GridGruptakiOgrenciler, "2");
        QCOMPARE(dialogs.last().text, "9. SINIF-2-Öğrenci 2\r\nBu gruptan çıkartılacak. Emin misiniz?");
        QCOMPARE(dialogs.last().title, "UYARI");
        QCOMPARE(offering(w, "KİMYA"), "1/0 red");
        QCOMPARE(w->GridGruptakiOgrenciler->rows(), 1);
        QCOMPARE(applicants(w), (QStringList{"2|| green"}));
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 1");
        doubleClick(w, w->GridDersiSecenler, "2");
        QCOMPARE(offering(w, "KİMYA"), "1/1 green");
        QCOMPARE(placementOf("2", "KİMYA", "Ali Can"), "1.GRUP|PAZARTESİ|1-2. DERS|D3");
        QCOMPARE(dialogs.prompts().size(), 1);
        // A removal answered No writes nothing.
        dialogs.press(Dialogs::No);
        doubleClick(w, w->GridGruptakiOgrenciler, "2");
        QCOMPARE(offering(w, "KİMYA"), "1/1 green");
        QVERIFY(dialogs.verify());
    }

    // A group moved in the timetable after the placement: the removal empties the pupil's enrolment in
    // the group, not the lesson that now sits at the group's new day and block.
    void removalAfterSlotChanged() {
        school();
        db().exec(QStringLiteral(R"(UPDATE "program" SET "gün" = 'ÇARŞAMBA', "saat" = '3-4. DERS'
                                    WHERE "dersadı" = 'FİZİK' AND "grup" = '1.GRUP')"));
        enrol("9. SINIF", "A", "4", "MÜZİK", "Can Er", "1.GRUP", "ÇARŞAMBA", "3-4. DERS");
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        dialogs.press(Dialogs::Yes);
        doubleClick(w, w->GridGruptakiOgrenciler, "4");
        QCOMPARE(placementOf("4", "FİZİK", "Ece Kaya"), "|||");
        QCOMPARE(placementOf("4", "MÜZİK", "Can Er"), "1.GRUP|ÇARŞAMBA|3-4. DERS|DX");
        QCOMPARE(w->GridGruptakiOgrenciler->rows(), 1);
        QCOMPARE(groupCount(w, "FİZİK", "1.GRUP"), "0");
    }

    // A failure in the placement after the give-way rolls both writes back, shows the error box and
    // refills the lists from the store.
    void giveWayFailureLeavesBoth() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        db().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                    WHEN OLD."dersadı" = 'FİZİK' BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        doubleClick(w, w->GridDersiSecenler, "2");
        QCOMPARE(dialogs.last().title, "HATA UYARISI");
        QVERIFY(dialogs.last().text.contains("engellendi"));
        QCOMPARE(placementOf("2", "FİZİK", "Ece Kaya"), "|||");
        QCOMPARE(placementOf("2", "KİMYA", "Ali Can"), "1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(groupCount(w, "KİMYA", "1.GRUP"), "1");
        QCOMPARE(applicants(w).last(), "2||VAR red");
        QVERIFY(dialogs.verify());
    }

    // A failing removal: the error box, the enrolment as it was, the pupil still listed.
    void removalFailureRollsBack() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        db().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                    BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        doubleClick(w, w->GridGruptakiOgrenciler, "4");
        QCOMPARE(dialogs.last().title, "HATA UYARISI");
        QCOMPARE(placementOf("4", "FİZİK", "Ece Kaya"), "1.GRUP|PAZARTESİ|1-2. DERS|DX");
        QCOMPARE(rows(*w->GridGruptakiOgrenciler, 3), (QStringList{"4|Öğrenci 4"}));
        QVERIFY(dialogs.verify());
    }

    // A group without a day and block: nobody marked (not even the pupil whose emptied enrolment has an
    // empty slot), nobody asked, the pupil placed.
    void groupWithoutSlot() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "TARİH", "1.GRUP");
        QCOMPARE(applicants(w), (QStringList{"10|| green", "11|| green"}));
        doubleClick(w, w->GridDersiSecenler, "10");
        QCOMPARE(dialogs.prompts().size(), 0);
        QCOMPARE(placementOf("10", "TARİH", "Oya Gül"), "1.GRUP|||");
        QCOMPARE(placementOf("10", "RESİM", "Can Er"), "|||DX");
        QCOMPARE(groupCount(w, "TARİH", "1.GRUP"), "1");
        QCOMPARE(offering(w, "TARİH"), "2/1 red");
    }

    // No course group: the message once, the window open, the offering list counted with KYT 0, the
    // lower lists empty and the options reading nothing.
    void emptyTimetable() {
        addOffering("9. SINIF", "FİZİK", "Ece Kaya");
        addOffering("9. SINIF", "KİMYA", "Ali Can");
        enrol("9. SINIF", "A", "1", "FİZİK", "Ece Kaya");
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        W* w = openWindow();
        QVERIFY(!w->isClosing());
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, "Öğretmen ders programları hazırlanmamış. Önce o işlemi yapın...");
        QCOMPARE(dialogs.last().title, "BİLGİ");
        QCOMPARE(dialogs.last().icon, Dialogs::Information);
        QCOMPARE(rows(*w->GridDersOgretmen),
                 (QStringList{"1|9. SINIF|FİZİK|Ece Kaya|1|0", "2|9. SINIF|KİMYA|Ali Can|0|0"}));
        QCOMPARE(offering(w, "FİZİK"), "1/0 red");
        QCOMPARE(offering(w, "KİMYA"), "0/0 green");
        w->OPTgoster[1]->click();
        w->GridGrupOgretmen_Click(0, 1);
        QCOMPARE(w->GridDersiSecenler->rows(), 1);
        QCOMPARE(w->GridGruptakiOgrenciler->rows(), 1);
        QCOMPARE(w->FrameXP1->caption(), "Dersi seçen öğrenciler");
        QVERIFY(dialogs.verify());
    }

    // "Grubu olmayanları göster": only the pupils without a group, the total still every applicant; a
    // placement takes the pupil out and the next one stands at the remembered row.
    void withoutGroupOption() {
        school();
        enrol("9. SINIF", "A", "5", "FİZİK", "Ece Kaya");
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "2.GRUP");
        w->OPTgoster[1]->click();
        QCOMPARE(applicants(w), (QStringList{"3|| green", "5|| green", "2|| green"}));
        QCOMPARE(w->LBLtoplamogrenci->text(), "Toplam öğrenci: 5");
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 3");
        doubleClick(w, w->GridDersiSecenler, "5");
        QCOMPARE(applicants(w), (QStringList{"3|| green", "2|| green"}));
        QCOMPARE(w->GridDersiSecenler->row(), 2);
        QCOMPARE(w->LBLgrubuOlmayanOgrenci->text(), "Grubu olmayan öğrenci: 2");
        // The last row placed: no row to come back to.
        doubleClick(w, w->GridDersiSecenler, "2");
        QCOMPARE(applicants(w), (QStringList{"3|| green"}));
        w->OPTgoster[0]->click();
        QCOMPARE(w->GridDersiSecenler->rows(), 6);
        QCOMPARE(dialogs.prompts().size(), 0);
    }

    // A heading click sorts the list, the direction alternating over the three lists; a double-click on
    // the heading or in column 0 does nothing.
    void headingSortsAndDeadCells() {
        school();
        ExpectDialogs dialogs;
        W* w = openWindow();
        pick(w, "FİZİK", "1.GRUP");
        Grid& a = *w->GridDersiSecenler;
        w->GridDersiSecenler_Click(0, W::PNo);
        QCOMPARE(a.text(1, W::PNo), "1");
        QVERIFY(!w->ArtanSirala);
        w->GridGruptakiOgrenciler_Click(0, W::PNo);  // descending now
        QCOMPARE(w->GridGruptakiOgrenciler->text(1, W::PNo), "4");
        w->GridDersiSecenler_Click(0, W::PNo);  // ascending again
        QCOMPARE(a.text(1, W::PNo), "1");
        w->GridDersiSecenler_Click(2, W::PNo);  // a data row: nothing
        QVERIFY(!w->ArtanSirala);
        // The course groups list: descending by group name; the numbers move with their rows and the
        // current row's new group is picked.
        Grid& g = *w->GridGrupOgretmen;
        g.setCurrentCell(1, 1);
        w->GridGrupOgretmen_Click(0, W::GGrup);
        QCOMPARE(g.text(1, W::GGrup), "2.GRUP");
        QCOMPARE(g.text(1, W::GSira), "3");
        QCOMPARE(w->Secilen.group.grup, "2.GRUP");
        QVERIFY(w->ArtanSirala);

        const QStringList before = rows(*w->GridDersiSecenler);
        w->GridDersiSecenler_DblClick(0, W::PAd);
        w->GridDersiSecenler_DblClick(1, 0);
        w->GridGruptakiOgrenciler_DblClick(0, W::PAd);
        w->GridGruptakiOgrenciler_DblClick(1, 0);
        QCOMPARE(dialogs.prompts().size(), 0);
        QCOMPARE(rows(*w->GridDersiSecenler), before);
    }

    // On a shown window, real clicks: the pick by a click on a group, the placement by a double-click.
    void shownWindowClicks() {
        school();
        AnaFrm main;
        main.resize(1700, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ExpectDialogs dialogs;
        auto* w = new W;
        QPointer<W> alive(w);
        QVERIFY(w->open());
        // As on a screen 1600 pixels wide (the test screen is narrower): the lists follow the width.
        w->setSizeTwips(19200, w->heightTwips());
        QCOMPARE(w->FrameXP1->width(), w->FrameXP6->width() / 2);
        Grid& g = *w->GridGrupOgretmen;
        clickCell(&g, findRow(g, W::GDers, "FİZİK", W::GGrup, "2.GRUP"), W::GOgretmen);
        QCOMPARE(w->FrameXP3->caption(), "Ders grubundaki öğrenciler [9. SINIF/FİZİK/2.GRUP/Ece Kaya]");
        Grid& a = *w->GridDersiSecenler;
        clickCell(&a, findRow(a, W::PNo, "3"), W::PAd, true);
        QCOMPARE(placementOf("3", "FİZİK", "Ece Kaya"), "2.GRUP|SALI|1-2. DERS|D2");
        QCOMPARE(w->GridGruptakiOgrenciler->rows(), 3);
        QTest::qWait(50);
        keepScreenshot(&main, QStringLiteral("manual-placement.png"));
        QCOMPARE(dialogs.prompts().size(), 0);
        w->closeWindow();
        flushDeletes();
    }

    // On a shown window, the keys: ↓ from the clicked FİZİK 1.GRUP picks 2.GRUP as a click on it would, and
    // the double-click then places the pupil into 2.GRUP, the group the window shows.
    void keysPickTheGroup_shownWindow() {
        school();
        AnaFrm main;
        main.resize(1700, 1000);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ExpectDialogs dialogs;
        auto* w = new W;
        QPointer<W> alive(w);
        QVERIFY(w->open());
        Grid& g = *w->GridGrupOgretmen;
        const int first = findRow(g, W::GDers, "FİZİK", W::GGrup, "1.GRUP");
        QCOMPARE(findRow(g, W::GDers, "FİZİK", W::GGrup, "2.GRUP"), first + 1);
        clickCell(&g, first, W::GOgretmen);
        QCOMPARE(w->FrameXP3->caption(), "Ders grubundaki öğrenciler [9. SINIF/FİZİK/1.GRUP/Ece Kaya]");
        QVERIFY(QTest::qWaitForWindowActive(g.window()));
        g.setFocus();
        QTRY_VERIFY(g.isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(g.row(), first + 1);
        QCOMPARE(w->FrameXP3->caption(), "Ders grubundaki öğrenciler [9. SINIF/FİZİK/2.GRUP/Ece Kaya]");
        QCOMPARE(rows(*w->GridGruptakiOgrenciler), (QStringList{"1|9. SINIF|A|1|Öğrenci 1"}));
        Grid& a = *w->GridDersiSecenler;
        clickCell(&a, findRow(a, W::PNo, "3"), W::PAd, true);
        QCOMPARE(placementOf("3", "FİZİK", "Ece Kaya"), "2.GRUP|SALI|1-2. DERS|D2");
        // ↑ back: 1.GRUP again, its member list as a click shows it.
        g.setFocus();
        QTRY_VERIFY(g.isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(w->FrameXP3->caption(), "Ders grubundaki öğrenciler [9. SINIF/FİZİK/1.GRUP/Ece Kaya]");
        QCOMPARE(rows(*w->GridGruptakiOgrenciler), (QStringList{"1|9. SINIF|A|4|Öğrenci 4"}));
        QCOMPARE(dialogs.prompts().size(), 0);
        w->closeWindow();
        flushDeletes();
    }
};

QTEST_MAIN(TestManualPlacementWindow)
#include "tst_manualplacementwindow.moc"
