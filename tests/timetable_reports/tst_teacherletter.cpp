#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "FrmR1OgretmenElProgrami2.h"
#include "Genel.h"
#include "InstitutionRows.h"
#include "Kurum.h"
#include "LetterTextBox.h"
#include "LetterTexts.h"
#include "RPR1OgretmenelProgrami.h"
#include "ReportRows.h"
#include "RoomTimetable.h"
#include "TestSupport.h"
#include "TimetableData.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "text/Text.h"

using namespace TimetableData;
using Win = FrmR1OgretmenElProgrami2;

// The teacher hand timetable window and its letter.
namespace {

const QStringList kLabels{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7"};
const QStringList kEmptyRow(7, QString());

// Columns 1 and 2 of each data row joined with "|", and a "+" in front of a ticked row.
QStringList listRows(const Grid& g) {
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r)
        rows << (g.isChecked(r, 0) ? QStringLiteral("+") : QString()) + g.text(r, 1) + u'|' + g.text(r, 2);
    return rows;
}

int rowOf(const Grid& g, const QString& name) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 2) == name) return r;
    return -1;
}

// The addressee of every page.
QStringList addressees(const Report& report) {
    QStringList out;
    for (const ReportPage& p : report.pages()) {
        const PageItem* item = p.text(QStringLiteral("LBLogrtad"));
        out << (item ? item->text : QStringLiteral("(none)"));
    }
    return out;
}

void letterSettings(const QString& ilce, const QString& okul) {
    insertRow("Kurum", InstitutionRows::school(ilce, okul));
}

// n course groups of a teacher, one a day and block from Monday 1-2 on.
void courses(const QString& ogretmen, int n) {
    for (int i = 0; i < n; ++i)
        group(ogretmen, "9. SINIF", QStringLiteral("Ders %1").arg(i + 1, 2, 10, QChar('0')), "1.GRUP",
              dayName(i / 6 % 7 + 1), RoomTimetable::blocks()[i % 6], "12");
}

}  // namespace

class TestTeacherLetter : public QObject, WindowFixture<Win> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void listsEachTeacherOnce();
    void tickRules();
    void openingFillsTheBoxes_data();
    void openingFillsTheBoxes();
    void realClicksOnAShownWindow();

    void twoTeachersWithThreeAndNoGroups();
    void letterTexts();
    void continuationPageRepeatsTheLetter();
    void rowsThatFillThePageLeaveOutTheClosingRow();
    void passesOverUntickedAndNamelessRows();
    void noTickedTeacherPrintsNothing();
    void storeFailureShowsTheErrorBox();
    void printButtonShowsThePreview();
    void smallSchoolArtifacts();
};

void TestTeacherLetter::listsEachTeacherOnce() {
    group("Zeki Ay", "10. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS");
    group("Ali Can", "9. SINIF", "Kimya", "1.GRUP", "SALI", "3-4. DERS");
    group("Zeki Ay", "10. SINIF", "Fizik", "2.GRUP", "CUMA", "1-2. DERS");
    group("Çağla Su", "9. SINIF", "Tarih", "1.GRUP", "", "");
    group("zeki ay", "11. SINIF", "Fizik", "1.GRUP", "SALI", "5-6. DERS");  // another spelling, another row
    insertRow("dersler", {{"drssınıf", "9. SINIF"}, {"dersadı", "Müzik"}, {"ögretmen", "Bora Tan"}});
    insertRow("ögretmenler", {{"ögretmen", "Bora Tan"}});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("ÖĞRETMEN EL PROGRAMI"));
    const Grid& g = *w->GridOgretmen;
    QCOMPARE(listRows(g), (QStringList{"1|Ali Can", "2|Çağla Su", "3|zeki ay", "4|Zeki Ay"}));
    QCOMPARE(g.rowTexts(0), (QStringList{"", "SIRA", "ÖĞRETMEN"}));
    QCOMPARE(g.cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(g.rowHeight(0), 600);
    QVERIFY(g.cellFontBold(0, 2));
    QCOMPARE(g.row(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // Widths: 1, 2 and 9 twelfths of the list's width less 30 (the rows fit).
    const double u = (g.widthTwips() - 30) / 12.0;
    QCOMPARE(g.colWidth(0), int(Text::roundHalfEven(u)));
    QCOMPARE(g.colWidth(2), int(Text::roundHalfEven(9 * u)));
    // The working grid is set up and never shown.
    QCOMPARE(w->GridProgram->rowTexts(0),
             (QStringList{"SIRA", "GÜN", "SAAT", "GİRİŞ-ÇIKIŞ", "DERS SINIF", "DERS ADI", "DERSLİK"}));
    QVERIFY(!w->GridProgram->isVisibleTo(w));
    QVERIFY(!w->TXTogretmen->isVisibleTo(w));
}

void TestTeacherLetter::tickRules() {
    courses("Ali Can", 1);
    courses("Zeki Ay", 1);
    courses("Ece Naz", 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const Grid& g = *w->GridOgretmen;
    QCOMPARE(g.row(), 1);
    // The heading box ticks every teacher, then clears every teacher; the current row stays.
    w->GridOgretmen_Click(0, 0);
    QCOMPARE(listRows(g), (QStringList{"+1|Ali Can", "+2|Ece Naz", "+3|Zeki Ay"}));
    QVERIFY(w->BtnYazdir->isEnabled());
    QCOMPARE(g.row(), 1);
    w->GridOgretmen_Click(0, 0);
    QCOMPARE(g.checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // A row's own box; clearing the last tick disables YAZDIR.
    w->GridOgretmen_Click(3, 0);
    QVERIFY(g.isChecked(3, 0));
    QCOMPARE(g.row(), 1);
    QVERIFY(w->BtnYazdir->isEnabled());
    w->GridOgretmen_Click(3, 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // A name, a number or another heading changes no tick and sorts nothing; outside nothing happens.
    w->GridOgretmen_Click(2, 2);
    w->GridOgretmen_Click(2, 1);
    w->GridOgretmen_Click(0, 2);
    w->GridOgretmen_Click(0, 1);
    w->GridOgretmen_Click(-1, -1);
    QCOMPARE(listRows(g), (QStringList{"1|Ali Can", "2|Ece Naz", "3|Zeki Ay"}));
    QVERIFY(!w->BtnYazdir->isEnabled());
}

void TestTeacherLetter::openingFillsTheBoxes_data() {
    QTest::addColumn<QString>("ilce");
    QTest::addColumn<QString>("okul");
    QTest::addColumn<bool>("antet");
    QTest::newRow("both set") << "MERKEZ"
                              << "ATATÜRK LİSESİ" << true;
    QTest::newRow("district only") << "MERKEZ"
                                   << "" << false;
    QTest::newRow("school only") << ""
                                 << "ATATÜRK LİSESİ" << false;
}

void TestTeacherLetter::openingFillsTheBoxes() {
    QFETCH(QString, ilce);
    QFETCH(QString, okul);
    QFETCH(bool, antet);
    letterSettings(ilce, okul);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->TXTantet->text(), antet ? QStringLiteral("T.C.\r\nMERKEZ KAYMAKAMLIĞI\r\nATATÜRK LİSESİ "
                                                         "MÜDÜRLÜĞÜ\r\nKurum Kodu: 965432")
                                        : LetterTexts::kAntetTasarim);
    QCOMPARE(w->TXTsayi->text(), QStringLiteral("135.04/"));
    QCOMPARE(w->TXTtarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // No teacher on the timetable: nothing to print.
    QCOMPARE(w->GridOgretmen->rows(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

void TestTeacherLetter::realClicksOnAShownWindow() {
    courses("Ali Can", 1);
    courses("Zeki Ay", 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridOgretmen;
    clickCell(g, 2, 0);
    QVERIFY(g->isChecked(2, 0));
    QVERIFY(w->BtnYazdir->isEnabled());
    clickCell(g, 0, 2);
    QCOMPARE(listRows(*g), (QStringList{"1|Ali Can", "+2|Zeki Ay"}));
    clickCell(g, 1, 2);
    QVERIFY(!g->isChecked(1, 0));
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 2);
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

void TestTeacherLetter::twoTeachersWithThreeAndNoGroups() {
    usualChart();
    group("Ali Can", "10. SINIF", "Fizik", "1.GRUP", "SALI", "3-4. DERS", "Lab");
    group("Ali Can", "9. SINIF", "Fizik", "2.GRUP", "PAZARTESİ", "1-2. DERS", "12");
    group("Ali Can", "11. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS", "Lab");
    // A teacher who is on the list without a placed course: his rows of another name do not count.
    group("Zeki Ay", "9. SINIF", "Kimya", "1.GRUP", "", "");
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(0, 0);
    // The course groups of Zeki Ay leave the timetable after the list was filled.
    Baglanti().exec(QStringLiteral(R"(DELETE FROM "program" WHERE "ögretmen" = 'Zeki Ay')"));
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 2);
    QCOMPARE(addressees(report), (QStringList{"Sayın: Ali Can", "Sayın: Zeki Ay"}));
    const QList<ReportRows> pages = detailRowsByPage(report, kLabels);
    QCOMPARE(pages[0], (ReportRows{{"1", "PAZARTESİ", "1-2. DERS", "08:30-10:00", "9. SINIF", "Fizik-2.GRUP", "12"},
                                   {"2", "SALI", "1-2. DERS", "08:30-10:00", "11. SINIF", "Fizik-1.GRUP", "Lab"},
                                   {"3", "SALI", "3-4. DERS", "10:10-11:40", "10. SINIF", "Fizik-1.GRUP", "Lab"},
                                   kEmptyRow}));
    QCOMPARE(pages[1], (ReportRows{kEmptyRow}));
    // Each letter is whole on its page: the heading of the table over the rows.
    for (const ReportPage& p : report.pages()) {
        QVERIFY(p.hasText(QStringLiteral("KURS PROGRAMINIZ:")));
        QVERIFY(p.hasText(QStringLiteral("DERS GİRİŞ - ÇIKIŞ SAATLERİ")));
    }
    // The list's current row followed the teachers; the working grid holds the last one's rows.
    QCOMPARE(w->GridOgretmen->row(), 2);
    QCOMPARE(w->TXTogretmen->text(), QStringLiteral("Zeki Ay"));
    QCOMPARE(w->GridProgram->rows(), 1);
}

void TestTeacherLetter::letterTexts() {
    letterSettings("MERKEZ", "ATATÜRK LİSESİ");
    courses("Ali Can", 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(1, 0);
    w->TXTsayi->setText(QStringLiteral("12345678-135.04/77"));
    w->TXTtarih->setText(QStringLiteral("01.10.2018"));
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN EL PROGRAMI"));
    QCOMPARE(report.documentName(), QStringLiteral("ÖĞRETMEN EL PROGRAMI"));
    const ReportPage& p = report.pages()[0];
    QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 10488);
    QCOMPARE(p.text(QStringLiteral("LBLAntet"))->text, w->TXTantet->text());
    QCOMPARE(p.text(QStringLiteral("LBLSayi"))->text, QStringLiteral("12345678-135.04/77"));
    QCOMPARE(p.text(QStringLiteral("LBLTarih"))->text, QStringLiteral("01.10.2018"));
    QCOMPARE(p.text(QStringLiteral("LBLKonu"))->text, QStringLiteral("Kurs Programı"));
    QCOMPARE(p.text(QStringLiteral("LBLmudur"))->text, QStringLiteral("Hasan Yıldız\r\nOkul Müdürü"));
    const QString ten(10, u' ');
    QCOMPARE(p.text(QStringLiteral("LBlanayazi"))->text,
             ten + QStringLiteral("İlgi: MEB Destekleme ve Yetiştirme Kursları Yönergesi\r\n\r\n") + ten +
                 QStringLiteral("2018-2019 öğretim yılında ilgi yönetmelik doğrultusunda kurumumuzda açılan "
                                "Destekleme ve Yetiştirme Kurslarında aldığınız görev sonucunda hazırlanan kurs ders "
                                "programınız aşağıya tablo şeklinde çıkartılmıştır.  \r\n\r\n") +
                 ten +
                 QStringLiteral("Görevinizi titizlikle yerine getireceğinize ve herhangi aksaklığa meydan vermeden "
                                "çalışacağınıza olan inancımla birlikte; \r\n\r\n") +
                 ten + QStringLiteral("Gereğini rica ederim."));
    QCOMPARE(p.text(QStringLiteral("LBLogrtad"))->format().size, 9.0);
    QVERIFY(p.text(QStringLiteral("TBL1"))->borders().any());
    QVERIFY(!p.text(QStringLiteral("LBLAntet"))->borders().any());
    // Edits after the start reach only the next run; an empty school year and principal as they are.
    w->TXTsayi->setText(QStringLiteral("1/2"));
    KrmOgretimYili.clear();
    Baglanti().exec(QStringLiteral(R"(UPDATE "Kurum" SET "ögretimyılı" = '', "müdüradı" = '')"));
    QCOMPARE(report.pages()[0].text(QStringLiteral("LBLSayi"))->text, QStringLiteral("12345678-135.04/77"));
    QVERIFY(report.run());
    const ReportPage& again = report.pages()[0];
    QCOMPARE(again.text(QStringLiteral("LBLSayi"))->text, QStringLiteral("1/2"));
    QCOMPARE(again.text(QStringLiteral("LBLmudur"))->text, QStringLiteral("\r\nOkul Müdürü"));
    QVERIFY(again.text(QStringLiteral("LBlanayazi"))->text.contains(ten + QStringLiteral(" öğretim yılında")));
}

void TestTeacherLetter::continuationPageRepeatsTheLetter() {
    usualChart();
    courses("Ali Can", 15);
    courses("Zeki Ay", 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(0, 0);
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 3);
    QCOMPARE(addressees(report), (QStringList{"Sayın: Ali Can", "Sayın: Ali Can", "Sayın: Zeki Ay"}));
    const QList<ReportRows> pages = detailRowsByPage(report, {"LBL1", "LBL6"});
    QCOMPARE(pages[0].size() + pages[1].size(), 16);
    QCOMPARE(pages[0].first(), (QStringList{"1", "Ders 01-1.GRUP"}));
    QCOMPARE(pages[1].last(), (QStringList{"", ""}));
    QCOMPARE(pages[1][pages[1].size() - 2], (QStringList{"15", "Ders 15-1.GRUP"}));
    // The whole letter again above the continued rows; the numbers restart for the next teacher.
    for (const QString& name : QStringList{"LBLAntet", "LBlanayazi", "LBLmudur", "TBL7"})
        QCOMPARE(report.pages()[1].named(name).size(), 1);
    QCOMPARE(pages[2], (ReportRows{{"1", "Ders 01-1.GRUP"}, {"", ""}}));
}

void TestTeacherLetter::rowsThatFillThePageLeaveOutTheClosingRow() {
    usualChart();
    // Find how many rows fill a page, then give the first teacher exactly that many, the second one
    // fewer and the third one more.
    courses("Ali Can", 40);
    int perPage = 0;
    {
        ExpectDialogs dialogs;
        Win* w = openWindow();
        w->GridOgretmen_Click(1, 0);
        {
            RPR1OgretmenelProgrami report(w);
            QVERIFY(report.run());
            perPage = int(detailRowsByPage(report, kLabels)[0].size());
        }
        QCOMPARE(perPage, 12);  // under the whole letter
        window_->close();
        delete window_;
        Baglanti().exec(QStringLiteral(R"(DELETE FROM "program")"));
        courses("Ali Can", perPage);
    }
    courses("Ece Naz", perPage - 1);
    courses("Zeki Ay", perPage + 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(0, 0);
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    // Ali Can's rows fill his page: his letter is that page, without the empty closing row (it
    // printed alone on a second page before). Ece Naz's closing row fits; Zeki Ay's last row goes on
    // with his closing row.
    const QList<ReportRows> pages = detailRowsByPage(report, {"LBL1"});
    QCOMPARE(report.pageCount(), 4);
    QCOMPARE(addressees(report), (QStringList{"Sayın: Ali Can", "Sayın: Ece Naz", "Sayın: Zeki Ay", "Sayın: Zeki Ay"}));
    QCOMPARE(pages[0].size(), perPage);
    QCOMPARE(pages[0].last(), QStringList{QString::number(perPage)});
    QCOMPARE(pages[1].size(), perPage);
    QCOMPARE(pages[1].last(), QStringList{QString()});
    QCOMPARE(pages[2].size(), perPage);
    QCOMPARE(pages[3], (ReportRows{{QString::number(perPage + 1)}, {QString()}}));
}

void TestTeacherLetter::passesOverUntickedAndNamelessRows() {
    courses("Ali Can", 1);
    courses("Ece Naz", 2);
    courses("Zeki Ay", 1);
    courses("<null>", 1);  // a course group without a teacher: a row without a name
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridOgretmen;
    QCOMPARE(listRows(g), (QStringList{"1|", "2|Ali Can", "3|Ece Naz", "4|Zeki Ay"}));
    w->GridOgretmen_Click(0, 0);
    w->GridOgretmen_Click(rowOf(g, "Ece Naz"), 0);
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(addressees(report), (QStringList{"Sayın: Ali Can", "Sayın: Zeki Ay"}));
    // The last ticked teacher stands above unticked ones: still no page after his letter.
    w->GridOgretmen_Click(rowOf(g, "Zeki Ay"), 0);
    QVERIFY(report.run());
    QCOMPARE(addressees(report), QStringList{"Sayın: Ali Can"});
}

void TestTeacherLetter::noTickedTeacherPrintsNothing() {
    courses("Ali Can", 2);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    QVERIFY(detailRows(report, kLabels).isEmpty());
    QVERIFY(report.pageCount() <= 1);
    // The same with an empty list.
    Baglanti().exec(QStringLiteral(R"(DELETE FROM "program")"));
    w->OgretmenAl();
    QVERIFY(report.run());
    QVERIFY(detailRows(report, kLabels).isEmpty());
}

void TestTeacherLetter::storeFailureShowsTheErrorBox() {
    courses("Ali Can", 2);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(1, 0);
    Baglanti().exec(QStringLiteral(R"(DROP TABLE "zamançizelgesi")"));
    dialogs.press(Dialogs::Ok);
    RPR1OgretmenelProgrami report(w);
    QVERIFY(!report.run());
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!dialogs.busy());

    // A failing list read shows the box too, and leaves the list empty.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "program" RENAME TO "eski")"));
    dialogs.press(Dialogs::Ok);
    w->OgretmenAl();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(w->GridOgretmen->rows(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

void TestTeacherLetter::printButtonShowsThePreview() {
    courses("Ali Can", 2);
    courses("Zeki Ay", 1);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->GridOgretmen_Click(2, 0);
    w->BtnYazdir->click();
    QVERIFY(w->report());
    QVERIFY(w->report()->preview());
    QCOMPARE(addressees(*w->report()), QStringList{"Sayın: Zeki Ay"});
    // The window stays open behind its preview; a print started again reads it again.
    w->GridOgretmen_Click(1, 0);
    w->BtnYazdir->click();
    QCOMPARE(addressees(*w->report()), (QStringList{"Sayın: Ali Can", "Sayın: Zeki Ay"}));
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    flushDeletes();
    QVERIFY(!w->report());
}

void TestTeacherLetter::smallSchoolArtifacts() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    letterSettings("ÇANKAYA", "Atatürk Anadolu Lisesi");
    usualChart();
    group("Ayşe Yılmaz", "9. SINIF", "Matematik", "1.GRUP", "PAZARTESİ", "7-8. DERS", "Z-12");
    group("Ayşe Yılmaz", "10. SINIF", "Matematik", "2.GRUP", "SALI", "7-8. DERS", "Z-12");
    group("Ayşe Yılmaz", "12. SINIF", "Türk Dili ve Edebiyatı (Paragraf ve Anlatım Teknikleri)", "1.GRUP", "CUMARTESİ",
          "1-2. DERS", "Kütüphane");
    group("Ömer Şahin", "11. SINIF", "Kimya", "1.GRUP", "ÇARŞAMBA", "9-10. DERS", "Kimya Laboratuvarı");
    // A teacher whose table runs onto a second page.
    courses("Işıl Doğan", 16);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->GridOgretmen_Click(0, 0);
    keepScreenshot(w, QStringLiteral("timetable-FrmR1OgretmenElProgrami2.png"));
    RPR1OgretmenelProgrami report(w);
    QVERIFY(report.run());
    keepPdf(report, QStringLiteral("timetable-teacher-letters.pdf"), 4);
}

QTEST_MAIN(TestTeacherLetter)
#include "tst_teacherletter.moc"
