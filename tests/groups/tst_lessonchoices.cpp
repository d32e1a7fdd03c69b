#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "Frm6OgrenciDersSecimi.h"
#include "Frm7DersOgrenciSecimi.h"
#include "Genel.h"
#include "GroupsTestData.h"

// The two lesson-choice windows: pupils of one offering (Frm7DersOgrenciSecimi) and lessons of one
// pupil (Frm6OgrenciDersSecimi).
class TestLessonChoices : public QObject {
    Q_OBJECT
private slots:
    void init() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
    }
    void cleanup() {
        for (QPointer<ChildWindow>* w : {&offeringSide_, &pupilSide_})
            if (*w) {
                (*w)->close();
                delete w->data();
            }
        store_.reset();
    }

    void offeringSideListsKeysAndColours();
    void offeringSideTicks();
    void offeringSideSaveMovesThenKeeps();
    void offeringSideDelete();
    void offeringSideDeleteAnsweredNo();
    void offeringSideWithoutOfferings();
    void offeringSideHeadClickSortsAndShows();

    void pupilSideListsKeysAndColours();
    void pupilSideSaveAsksAndMoves();
    void pupilSideSaveOfTwoRowsOfOneLesson();
    void pupilSideDeleteKeepsAbsences();
    void pupilSideWithoutPupils();
    void pupilSideHeadClickSortsAndShows();

    void failureRollsBack_data();
    void failureRollsBack();

    void screenshots();

private:
    Frm7DersOgrenciSecimi* openOfferingSide() {
        auto* w = new Frm7DersOgrenciSecimi;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        offeringSide_ = w;
        w->open();
        return w;
    }
    Frm6OgrenciDersSecimi* openPupilSide() {
        auto* w = new Frm6OgrenciDersSecimi;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        pupilSide_ = w;
        w->open();
        return w;
    }

    std::unique_ptr<TempStore> store_;
    QPointer<ChildWindow> offeringSide_;
    QPointer<ChildWindow> pupilSide_;
};

namespace {

const QString k9 = QStringLiteral("9. SINIF");
const QString k10 = QStringLiteral("10. SINIF");
const QString kEce = QStringLiteral("Ece Kaya");
const QString kOmer = QStringLiteral("Ömer Şen");
const QString kCan = QStringLiteral("Can Er");

const TestPupil kAyse{"9. SINIF", "B Şubesi", "102", "Ayşe Işık"};
const TestPupil kAli{"9. SINIF", "A Şubesi", "101", "Ali Yılmaz"};
const TestPupil kZeki{"10. SINIF", "A Şubesi", "201", "Zeki Ay"};
const TestPupil kCanOz{"9. SINIF", "A Şubesi", "103", "Can Öz"};
const TestPupil kNur{"9. sınıf", "C Şubesi", "104", "Nur Ak"};  // the class level in other letter case

// Three offerings, five pupils, their enrolments: the common ground of the window tests.
//   Ali:  9 Kimya Ömer (as "KİMYA", with another branch), 10 Fizik Ece
//   Nur:  9 Kimya Ömer (written "9. SINIF": the list shows "9. sınıf")
//   Ayşe: 9 Fizik Can Er, placed
void addSchool() {
    addOffering(k10, "Fizik", kEce);
    addOffering(k9, "Kimya", kOmer);
    addOffering(k9, "Fizik", kCan);
    for (const TestPupil& p : {kAyse, kAli, kZeki, kCanOz, kNur}) addPupil(p);
    enrol({k9, "X Şubesi", kAli.no, kAli.ad}, k9, "KİMYA", kOmer);
    enrol({k9, kNur.sube, kNur.no, kNur.ad}, k9, "Kimya", kOmer);
    enrol(kAyse, k9, "Fizik", kCan, "1.GRUP", "SALI", "1-2. DERS", "D-1");
    enrol({k10, "A Şubesi", kAli.no, kAli.ad}, k10, "Fizik", kEce);
}

bool isGreen(const Grid& g, int r) {
    for (int c = 0; c < g.cols(); ++c)
        if (g.cellBackColor(r, c) != RenkAcikYesil) return false;
    return true;
}

QList<int> greenRows(const Grid& g) {
    QList<int> rows;
    for (int r = 1; r < g.rows(); ++r)
        if (isGreen(g, r))
            rows << r;
        else
            for (int c = 0; c < g.cols(); ++c)
                if (g.cellBackColor(r, c).isValid()) rows << -r;  // a row painted in part
    return rows;
}

QList<int> redRows(const Grid& g) {
    QList<int> rows;
    for (int r = 1; r < g.rows(); ++r)
        if (g.cellForeColor(r, 1) == QColor(255, 0, 0) && g.cellForeColor(r, 5) == QColor(255, 0, 0)) rows << r;
    return rows;
}

}  // namespace

// --- Pupils of one offering -----------------------------------------------------------------------------

void TestLessonChoices::offeringSideListsKeysAndColours() {
    addSchool();
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    const Grid& o = *w->GridDersOgretmen;
    // Store order; every enrolment of the key counts, letter case not counting.
    QCOMPARE(gridRows(o, {1, 2, 3, 4, 5}),
             (QStringList{"1|10. SINIF|Fizik|Ece Kaya|1", "2|9. SINIF|Kimya|Ömer Şen|2", "3|9. SINIF|Fizik|Can Er|1"}));
    QCOMPARE(o.colWidth(0), 0);
    QCOMPARE(o.row(), 1);
    QCOMPARE(w->Text1->text(), k10);
    QCOMPARE(w->Text2->text(), QStringLiteral("Fizik"));
    QCOMPARE(w->Text3->text(), kEce);
    const Grid& p = *w->GridOgrenci;
    QCOMPARE(gridRows(p, {1, 2, 3, 4, 5, 6}), QStringList{"1|10. SINIF|A Şubesi|201|Zeki Ay|0"});
    QCOMPARE(greenRows(p), QList<int>{});
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));

    clickCell(w->GridDersOgretmen, 2, 3);
    QCOMPARE(w->Text1->text(), k9);
    QCOMPARE(w->Text2->text(), QStringLiteral("Kimya"));
    QCOMPARE(w->Text3->text(), kOmer);
    // By class level, then branch; the lesson count by number and name at every class level.
    QCOMPARE(gridRows(p, {1, 2, 3, 4, 5, 6}),
             (QStringList{"1|9. SINIF|A Şubesi|101|Ali Yılmaz|2", "2|9. SINIF|A Şubesi|103|Can Öz|0",
                          "3|9. SINIF|B Şubesi|102|Ayşe Işık|1", "4|9. sınıf|C Şubesi|104|Nur Ak|1"}));
    // Ali is green though his enrolment carries another branch; Nur's carries the class level in other
    // letter case, so she is not.
    QCOMPARE(greenRows(p), QList<int>{1});
    QCOMPARE(p.row(), 1);
    QCOMPARE(p.cellChecked(1, 0), Grid::Check::Unchecked);
    QVERIFY(!w->BtnKaydet->isEnabled());
    QVERIFY(!w->BtnSil->isEnabled());
    QCOMPARE(dialogs.prompts().size(), 0);
}

void TestLessonChoices::offeringSideTicks() {
    addSchool();
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    clickCell(w->GridDersOgretmen, 2, 2);
    Grid* p = w->GridOgrenci;
    clickCell(p, 2, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    QVERIFY(w->BtnKaydet->isEnabled() && w->BtnSil->isEnabled());
    clickCell(p, 2, 3);  // another cell of the row: no tick
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    clickCell(p, 2, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnKaydet->isEnabled() && !w->BtnSil->isEnabled());
    clickCell(p, 0, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 4"));
    // Another offering: the pupils come unticked, the heading box keeps its tick until it is clicked.
    clickCell(w->GridDersOgretmen, 1, 2);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QCOMPARE(p->cellChecked(0, 0), Grid::Check::Checked);
    clickCell(p, 0, 0);
    QCOMPARE(p->cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
}

// Saving a pupil placed under teacher B into teacher A's offering moves the enrolment and leaves it
// unplaced; saving a pupil of this offering again keeps the placement.
void TestLessonChoices::offeringSideSaveMovesThenKeeps() {
    addSchool();
    addOffering(k9, "Fizik", kEce);
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    const int fizikEce = findRow(*w->GridDersOgretmen, {k9, "Fizik", kEce});
    clickCell(w->GridDersOgretmen, fizikEce, 2);
    Grid* p = w->GridOgrenci;
    const int ayse = findRow(*p, {kAyse.sinif, kAyse.sube, kAyse.no, kAyse.ad});
    const int canOz = findRow(*p, {kCanOz.sinif, kCanOz.sube, kCanOz.no, kCanOz.ad});
    clickCell(p, ayse, 0);
    clickCell(p, canOz, 0);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(queryRows(R"(SELECT "ögrno", "ögretmen", "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                          WHERE "dersadı" = 'Fizik' AND "drssınıf" = '9. SINIF' ORDER BY rowid)"),
             (QStringList{"102|Ece Kaya||||D-1", "103|Ece Kaya|<null>|<null>|<null>|<null>"}));
    // The list shows the offering afresh: both green, no tick, the offering's count renewed; the count of
    // the offering the pupil left shows when the window is opened again.
    QCOMPARE(greenRows(*p), (QList<int>{canOz, ayse}));
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnKaydet->isEnabled());
    QCOMPARE(w->GridDersOgretmen->text(fizikEce, 5), QStringLiteral("2"));
    QCOMPARE(w->GridDersOgretmen->text(findRow(*w->GridDersOgretmen, {k9, "Fizik", kCan}), 5), QStringLiteral("1"));
    QCOMPARE(p->text(ayse, 6), QStringLiteral("1"));
    QCOMPARE(p->text(canOz, 6), QStringLiteral("1"));

    // Placed again in Ece Kaya's group, saved again: the placement stays.
    Baglanti().exec(R"(UPDATE "ögrencidersleri" SET "grup" = '2.GRUP', "gün" = 'CUMA', "saat" = '3-4. DERS'
                       WHERE "ögrno" = '102')");
    clickCell(p, ayse, 0);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(queryRows(R"(SELECT "ögretmen", "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                          WHERE "ögrno" = '102')"),
             QStringList{"Ece Kaya|2.GRUP|CUMA|3-4. DERS|D-1"});
    QCOMPARE(countRows("ögrencidersleri"), 5);
}

void TestLessonChoices::offeringSideDelete() {
    addSchool();
    addOffering(k9, "Kimya", kCan);
    enrol(kAli, k9, "Kimya", kCan, "1.GRUP");
    enrol(kAli, k10, "Kimya", kEce);  // another class level: stays
    addAbsence(kAli, k9, "Kimya", kOmer, "1.GRUP", "01.10.2018", "");
    addAbsence(kAli, k9, "KİMYA", kCan, "2.GRUP", "08.10.2018", "AKTİF");
    addAbsence(kAli, k9, "Kimya", kOmer, "1.GRUP", "15.10.2018", "SİLİNDİ");
    addAbsence(kAli, k9, "Fizik", kCan, "1.GRUP", "15.10.2018", "");     // another lesson: stays
    addAbsence(kCanOz, k9, "Kimya", kOmer, "1.GRUP", "15.10.2018", "");  // another pupil: stays
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    clickCell(w->GridDersOgretmen, 2, 2);
    Grid* p = w->GridOgrenci;
    const int ali = findRow(*p, {kAli.sinif, kAli.sube, kAli.no, kAli.ad});
    QCOMPARE(p->text(ali, 6), QStringLiteral("4"));
    clickCell(p, ali, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnSil->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    const DialogPrompt& q = dialogs.prompts()[0];
    QCOMPARE(q.text, QStringLiteral("9. SINIF Kimya(Ömer Şen) ' a atanan seçili öğrenciler silinecek."));
    QCOMPARE(q.title, QStringLiteral("SİLME İŞLEMİ"));
    QCOMPARE(q.icon, Dialogs::Question);
    QCOMPARE(q.buttons, Dialogs::YesNo);
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrenciler silindi."));
    QCOMPARE(queryRows(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "ögrencidersleri" WHERE "ögrno" = '101'
                          ORDER BY rowid)"),
             (QStringList{"10. SINIF|Fizik|Ece Kaya", "10. SINIF|Kimya|Ece Kaya"}));
    QCOMPARE(queryRows(R"(SELECT "ögrno", "dersadı" FROM "devamsızlık" ORDER BY rowid)"),
             (QStringList{"101|Fizik", "103|Kimya"}));
    QCOMPARE(p->text(ali, 6), QStringLiteral("2"));
    QCOMPARE(greenRows(*p), QList<int>{});
    QCOMPARE(w->GridDersOgretmen->text(2, 5), QStringLiteral("1"));
    QVERIFY(!w->BtnSil->isEnabled());

    // Ticked pupils who hold no enrolment: nothing changes, and the message still comes.
    clickCell(p, ali, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrenciler silindi."));
    QCOMPARE(countRows("ögrencidersleri"), 4);
}

void TestLessonChoices::offeringSideDeleteAnsweredNo() {
    addSchool();
    addAbsence(kAli, k9, "Kimya", kOmer, "1.GRUP", "01.10.2018", "");
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    clickCell(w->GridDersOgretmen, 2, 2);
    clickCell(w->GridOgrenci, 1, 0);
    dialogs.press(Dialogs::No);
    w->BtnSil->click();
    QCOMPARE(storeDump(), before);
    QVERIFY(w->GridOgrenci->isChecked(1, 0));
    QVERIFY(w->BtnSil->isEnabled());
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
}

void TestLessonChoices::offeringSideWithoutOfferings() {
    addPupil(kAli);
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen:"));
    clickCell(w->GridDersOgretmen, 0, 2);
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QVERIFY(!w->BtnKaydet->isEnabled() && !w->BtnSil->isEnabled());

    // An offering whose class level has no pupils: an empty list, "Seçilen: 0".
    w->close();
    delete offeringSide_.data();
    addOffering("12. SINIF", "Fizik", kEce);
    w = openOfferingSide();
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QCOMPARE(w->Text1->text(), QStringLiteral("12. SINIF"));
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnKaydet->isEnabled());
}

// A click on a heading cell sorts, the numbers go with their rows, and the offering now in the
// current row is shown.
void TestLessonChoices::offeringSideHeadClickSortsAndShows() {
    addSchool();
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    clickCell(w->GridDersOgretmen, 0, 4);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {1, 4}), (QStringList{"3|Can Er", "1|Ece Kaya", "2|Ömer Şen"}));
    QCOMPARE(w->Text3->text(), kCan);
    QCOMPARE(gridRows(*w->GridOgrenci, {5}), (QStringList{"Ali Yılmaz", "Can Öz", "Ayşe Işık", "Nur Ak"}));
    QCOMPARE(greenRows(*w->GridOgrenci), QList<int>{3});
    // The pupil list sorts by its heading too, numbers with their rows.
    clickCell(w->GridOgrenci, 0, 5);
    QCOMPARE(gridRows(*w->GridOgrenci, {1, 5}), (QStringList{"1|Ali Yılmaz", "3|Ayşe Işık", "2|Can Öz", "4|Nur Ak"}));
    QCOMPARE(greenRows(*w->GridOgrenci), QList<int>{2});
}

// --- Lessons of one pupil ----------------------------------------------------------------------------------

void TestLessonChoices::pupilSideListsKeysAndColours() {
    addSchool();
    addOffering("12. SINIF", "Biyoloji", kEce);
    addOffering("5. SINIF", "Türkçe", kOmer);
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    const Grid& p = *w->GridOgrenci;
    QCOMPARE(gridRows(p, {1, 2, 3, 4, 5, 6}),
             (QStringList{"1|9. SINIF|B Şubesi|102|Ayşe Işık|1", "2|9. SINIF|A Şubesi|101|Ali Yılmaz|2",
                          "3|10. SINIF|A Şubesi|201|Zeki Ay|0", "4|9. SINIF|A Şubesi|103|Can Öz|0",
                          "5|9. sınıf|C Şubesi|104|Nur Ak|1"}));
    QCOMPARE(redRows(p), (QList<int>{3, 4}));
    QCOMPARE(p.colWidth(0), 0);
    const Grid& o = *w->GridDersOgretmen;
    QCOMPARE(gridRows(o, {1, 2, 3, 4, 5}),
             (QStringList{"1|5. SINIF|Türkçe|Ömer Şen|0", "2|9. SINIF|Fizik|Can Er|1", "3|9. SINIF|Kimya|Ömer Şen|2",
                          "4|10. SINIF|Fizik|Ece Kaya|1", "5|12. SINIF|Biyoloji|Ece Kaya|0"}));
    QCOMPARE(w->Text1->text(), QStringLiteral("9. SINIF / B Şubesi"));
    QCOMPARE(w->Text2->text(), QStringLiteral("102"));
    QCOMPARE(w->Text3->text(), QStringLiteral("Ayşe Işık"));
    QCOMPARE(greenRows(o), QList<int>{2});
    QCOMPARE(o.row(), 2);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 0"));

    // Ali's "KİMYA" counts for Kimya but is not painted: the window compares exactly.
    clickCell(w->GridOgrenci, 2, 5);
    QCOMPARE(w->Text1->text(), QStringLiteral("9. SINIF / A Şubesi"));
    QCOMPARE(greenRows(o), QList<int>{4});
    clickCell(w->GridOgrenci, 5, 5);
    QCOMPARE(greenRows(o), QList<int>{3});
    QCOMPARE(dialogs.prompts().size(), 0);
}

// A ticked offering whose class level and lesson the pupil holds asks first; Yes moves the enrolment to
// the ticked teacher and leaves it unplaced, No leaves it; the message follows either way.
void TestLessonChoices::pupilSideSaveAsksAndMoves() {
    addSchool();
    addOffering(k9, "Fizik", "Deniz Ak");
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    Grid* o = w->GridDersOgretmen;
    const int fizikDeniz = findRow(*o, {k9, "Fizik", "Deniz Ak"});
    const int kimya = findRow(*o, {k9, "Kimya", kOmer});
    clickCell(o, fizikDeniz, 0);
    clickCell(o, kimya, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 2"));
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    const DialogPrompt& q = dialogs.prompts()[0];
    QCOMPARE(q.text, QStringLiteral("Fizik dersi bu öğrenciye daha önce kaydedilmiş. Kayıt değiştirilsin mi?"));
    QCOMPARE(q.title, QStringLiteral("DEĞİŞTİRME İŞLEMİ"));
    QCOMPARE(q.buttons, Dialogs::YesNo);
    QCOMPARE(dialogs.last().text, QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."));
    QCOMPARE(queryRows(R"(SELECT "ögrsınıf", "şube", "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                          FROM "ögrencidersleri" WHERE "ögrno" = '102' ORDER BY rowid)"),
             (QStringList{"9. SINIF|B Şubesi|9. SINIF|Fizik|Deniz Ak||||D-1",
                          "9. SINIF|B Şubesi|9. SINIF|Kimya|Ömer Şen|<null>|<null>|<null>|<null>"}));
    QCOMPARE(greenRows(*o), (QList<int>{fizikDeniz, kimya}));
    QCOMPARE(o->text(kimya, 5), QStringLiteral("3"));
    QCOMPARE(w->GridOgrenci->text(1, 6), QStringLiteral("2"));
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 0"));
    QVERIFY(!w->BtnKaydet->isEnabled());

    // No: the enrolment stays with its teacher; the message still follows.
    const QStringList before = storeDump();
    clickCell(o, findRow(*o, {k9, "Fizik", kCan}), 0);
    dialogs.press(Dialogs::No).press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."));
    QCOMPARE(storeDump(), before);

    // A pupil without lessons is red until the first one is saved.
    clickCell(w->GridOgrenci, 4, 5);
    QCOMPARE(redRows(*w->GridOgrenci), (QList<int>{3, 4}));
    clickCell(o, kimya, 0);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(w->GridOgrenci->text(4, 6), QStringLiteral("1"));
    QCOMPARE(redRows(*w->GridOgrenci), QList<int>{3});
}

// Two ticked rows of one class level and lesson: the first adds, the question of the second is about
// the row just added, and Yes leaves it with the second teacher.
void TestLessonChoices::pupilSideSaveOfTwoRowsOfOneLesson() {
    addSchool();
    addOffering(k9, "Kimya", "Deniz Ak");
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    Grid* o = w->GridDersOgretmen;
    clickCell(o, findRow(*o, {k9, "Kimya", "Deniz Ak"}), 0);
    clickCell(o, findRow(*o, {k9, "Kimya", kOmer}), 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.prompts()[0].text,
             QStringLiteral("Kimya dersi bu öğrenciye daha önce kaydedilmiş. Kayıt değiştirilsin mi?"));
    QCOMPARE(queryRows(R"(SELECT "ögretmen" FROM "ögrencidersleri" WHERE "ögrno" = '102' AND "dersadı" = 'Kimya')"),
             QStringList{QStringLiteral("Deniz Ak")});
}

// The delete takes the pupil's enrolments of the ticked lesson names at every class level and with every
// teacher; absences stay.
void TestLessonChoices::pupilSideDeleteKeepsAbsences() {
    addSchool();
    addAbsence(kAli, k10, "Fizik", kEce, "1.GRUP", "01.10.2018", "");
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    clickCell(w->GridOgrenci, 2, 5);
    Grid* o = w->GridDersOgretmen;
    clickCell(o, findRow(*o, {k9, "Fizik", kCan}), 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnSil->click();
    const DialogPrompt& q = dialogs.prompts()[0];
    QCOMPARE(q.text, QStringLiteral("101 Ali Yılmaz ' a atanan seçili dersler silinecek."));
    QCOMPARE(q.title, QStringLiteral("SİLME İŞLEMİ"));
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili dersler silindi."));
    QCOMPARE(queryRows(R"(SELECT "drssınıf", "dersadı" FROM "ögrencidersleri" WHERE "ögrno" = '101')"),
             QStringList{"9. SINIF|KİMYA"});
    QCOMPARE(countRows("devamsızlık"), 1);
    QCOMPARE(countRows("ögrencidersleri", R"("ögrno" = '102')"), 1);  // Ayşe's Fizik of the same offering stays
    QCOMPARE(w->GridOgrenci->text(2, 6), QStringLiteral("1"));
    QCOMPARE(redRows(*w->GridOgrenci), (QList<int>{3, 4}));

    // The last lesson gone, the pupil turns red.
    clickCell(o, findRow(*o, {k9, "Kimya", kOmer}), 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w->BtnSil->click();
    QCOMPARE(w->GridOgrenci->text(2, 6), QStringLiteral("0"));
    QCOMPARE(redRows(*w->GridOgrenci), (QList<int>{2, 3, 4}));

    // No: nothing goes, and the ticks stay.
    clickCell(o, 1, 0);
    const QStringList before = storeDump();
    dialogs.press(Dialogs::No);
    w->BtnSil->click();
    QCOMPARE(storeDump(), before);
    QVERIFY(o->isChecked(1, 0));
}

// Without a pupil there is nobody to enrol: the buttons stay disabled however many offerings are ticked.
void TestLessonChoices::pupilSideWithoutPupils() {
    addOffering(k9, "Fizik", kEce);
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders :"));
    QCOMPARE(w->Text1->text(), QString());
    clickCell(w->GridDersOgretmen, 1, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 1"));
    QVERIFY(!w->BtnKaydet->isEnabled());
    QVERIFY(!w->BtnSil->isEnabled());
    clickCell(w->GridOgrenci, 0, 5);  // an empty list: nothing
    QCOMPARE(w->Text1->text(), QString());

    // No offering either: the heading box still turns over, and nothing can be ticked.
    Baglanti().exec(R"(DELETE FROM "dersler")");
    w->close();
    delete pupilSide_.data();
    w = openPupilSide();
    clickCell(w->GridDersOgretmen, 0, 0);
    QCOMPARE(w->GridDersOgretmen->cellChecked(0, 0), Grid::Check::Checked);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 0"));
    QVERIFY(!w->BtnKaydet->isEnabled());
}

void TestLessonChoices::pupilSideHeadClickSortsAndShows() {
    addSchool();
    ExpectDialogs dialogs;
    Frm6OgrenciDersSecimi* w = openPupilSide();
    clickCell(w->GridOgrenci, 0, 5);
    QCOMPARE(gridRows(*w->GridOgrenci, {1, 5}),
             (QStringList{"2|Ali Yılmaz", "1|Ayşe Işık", "4|Can Öz", "5|Nur Ak", "3|Zeki Ay"}));
    // The pupil now on the current row (the first) is shown.
    QCOMPARE(w->Text3->text(), kAli.ad);
    // The offering list's head sorts it; its box ticks every row.
    clickCell(w->GridDersOgretmen, 0, 4);
    QCOMPARE(gridRows(*w->GridDersOgretmen, {1, 4}), (QStringList{"1|Can Er", "3|Ece Kaya", "2|Ömer Şen"}));
    clickCell(w->GridDersOgretmen, 0, 0);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 3"));
    QVERIFY(w->BtnKaydet->isEnabled());
}

// --- Failures ---------------------------------------------------------------------------------------------

void TestLessonChoices::failureRollsBack_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("trigger");
    // The trigger fails the action's last statement, after the others have run.
    QTest::newRow("offering side save") << "offering save"
                                        << R"(BEFORE INSERT ON "ögrencidersleri")";
    QTest::newRow("offering side delete") << "offering delete"
                                          << R"(BEFORE DELETE ON "devamsızlık")";
    QTest::newRow("pupil side save") << "pupil save"
                                     << R"(BEFORE UPDATE ON "ögrencidersleri" WHEN NEW."drssınıf" = '10. SINIF')";
    QTest::newRow("pupil side delete") << "pupil delete"
                                       << R"(BEFORE DELETE ON "ögrencidersleri" WHEN OLD."dersadı" = 'Fizik')";
}

void TestLessonChoices::failureRollsBack() {
    QFETCH(QString, action);
    QFETCH(QString, trigger);
    addSchool();
    addAbsence(kAli, k9, "Kimya", kOmer, "1.GRUP", "01.10.2018", "");
    failOn(trigger);
    const QStringList before = storeDump();
    ExpectDialogs dialogs;
    if (action.startsWith("offering")) {
        Frm7DersOgrenciSecimi* w = openOfferingSide();
        clickCell(w->GridDersOgretmen, 2, 2);
        clickCell(w->GridOgrenci, 0, 0);  // Ali, who is enrolled, and the others, who are not
        if (action.endsWith("save")) {
            dialogs.press(Dialogs::Ok);
            w->BtnKaydet->click();
        } else {
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnSil->click();
        }
        QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 4"));  // nothing shown afresh
    } else {
        // Ali: 9 Fizik is added, his "KİMYA" and 10 Fizik are changed (the last one fails); or his KİMYA
        // and 10 Fizik are deleted (the last one fails).
        Frm6OgrenciDersSecimi* w = openPupilSide();
        clickCell(w->GridOgrenci, 2, 5);
        clickCell(w->GridDersOgretmen, 0, 0);
        if (action.endsWith("save")) {
            dialogs.press(Dialogs::Yes).press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnKaydet->click();
        } else {
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
            w->BtnSil->click();
        }
        QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen Ders : 3"));
    }
    const DialogPrompt& box = dialogs.last();
    QCOMPARE(box.title, QStringLiteral("HATA UYARISI"));
    QVERIFY2(box.text.contains(QStringLiteral("engellendi")), qPrintable(box.text));
    QCOMPARE(storeDump(), before);
}

void TestLessonChoices::screenshots() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    const QString lessons[] = {"Matematik", "Fizik", "Kimya", "Türk Dili ve Edebiyatı"};
    const QString teachers[] = {"Ece Kaya", "Ömer Şen", "Işıl Çağlar", "Seçilmedi"};
    for (int level = 9; level <= 12; ++level)
        for (int i = 0; i < 4; ++i)
            addOffering(QStringLiteral("%1. SINIF").arg(level), lessons[i], teachers[(level + i) % 4]);
    const QString names[] = {"Ali Yılmaz",  "Ayşe Işık", "Can Öz",    "Derya Şahin", "Emre Çelik", "Fatma Güneş",
                             "Gökhan Ünal", "Hülya Ak",  "İsmail Er", "Jale Tunç",   "Kemal Ateş", "Leyla Kurt"};
    int no = 100;
    for (int level = 9; level <= 12; ++level)
        for (int i = 0; i < 12; ++i) {
            const TestPupil p{QStringLiteral("%1. SINIF").arg(level),
                              QStringLiteral("%1 Şubesi").arg(QChar(u'A' + i % 3)), QString::number(++no), names[i]};
            addPupil(p);
            for (int k = 0; k < 4; ++k)
                if ((i + k) % 3 != 0) enrol(p, p.sinif, lessons[k], teachers[(level + k) % 4]);
        }
    ExpectDialogs dialogs;
    Frm7DersOgrenciSecimi* w = openOfferingSide();
    clickCell(w->GridDersOgretmen, 2, 2);
    clickCell(w->GridOgrenci, 3, 0);
    clickCell(w->GridOgrenci, 5, 0);
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("groups-Frm7DersOgrenciSecimi.png"));
    Frm6OgrenciDersSecimi* v = openPupilSide();
    clickCell(v->GridOgrenci, 14, 5);
    clickCell(v->GridDersOgretmen, 6, 0);
    QTest::qWait(50);
    keepScreenshot(v, QStringLiteral("groups-Frm6OgrenciDersSecimi.png"));
}

QTEST_MAIN(TestLessonChoices)
#include "tst_lessonchoices.moc"
