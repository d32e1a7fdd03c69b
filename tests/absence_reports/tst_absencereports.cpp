#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AbsenceFixtures.h"
#include "FrmR6DevamsizlikRaporlari.h"
#include "Genel.h"
#include "RPR6DersDevamsizlik2.h"
#include "RPR7TarihDevamsizlik2.h"
#include "RPR8OgrenciDevamsizlik2.h"
#include "RPR9DevamsizlikTablosu2.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "report/ReportText.h"
#include "widgets/CaptionedFrame.h"

// The absence report window and its four prints.
using namespace AbsenceFixtures;
using Frm = FrmR6DevamsizlikRaporlari;

namespace {

Store& db() {
    return Baglanti();
}

const QStringList kMat{"9. SINIF", "Matematik", "Ece Kaya"};
const QStringList kFiz{"10. SINIF", "Fizik", "Can Demir"};
const QStringList kKim{"11. SINIF", "Kimya", "Ayşe Tan"};

// A pupil of the 9th class level, branch A, with a number and a name.
QStringList pupil9(int no, const QString& ad) {
    return {"9. SINIF", "A Şubesi", QString::number(no), ad};
}

// The dates of February and March 2019 from the 1st, one a day: "01.02.2019", ...
QString day(int i) {
    return QDate(2019, 2, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
}

// The cells of a grid row from a column on, joined by "|".
QString rowText(const Grid& g, int row, int from = 1, int to = -1) {
    QStringList cells;
    const int last = to < 0 ? g.cols() - 1 : to;
    for (int c = from; c <= last; ++c) cells << g.text(row, c);
    return cells.join(u'|');
}

QStringList rowsText(const Grid& g, int from = 1, int to = -1) {
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r) rows << rowText(g, r, from, to);
    return rows;
}

// The texts of one control on every page ("" where it printed nothing).
QStringList onEveryPage(const Report& report, const QString& name) {
    QStringList texts;
    for (const ReportPage& p : report.pages()) texts << (p.text(name) ? p.text(name)->text : QString());
    return texts;
}

// The right edge of the widest printed text on any page, and the page's right margin line.
void checkInsideMargins(const Report& report) {
    for (const ReportPage& p : report.pages()) {
        for (const PageItem& i : p.items) {
            QVERIFY2(i.rect.right() <= p.size.width() - p.margins.right() + 0.5,
                     qPrintable(QStringLiteral("%1 reaches %2").arg(i.name).arg(i.rect.right())));
            QVERIFY(i.rect.left() >= p.margins.left() - 0.5);
        }
    }
}

void settings() {
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES (?, ?))"),
              {QStringLiteral("Atatürk Anadolu Lisesi"), QStringLiteral("2018-2019")});
}

// A small school: three course groups, seven pupils, absences on three dates.
void smallSchool() {
    settings();
    const QStringList ali = pupil9(12, "Ali Işık"), ece = pupil9(9, "Ece Su"),
                      can{"9. SINIF", "B Şubesi", "3", "Can Er"};
    const QStringList zey{"10. SINIF", "A Şubesi", "5", "Zeynep Ak"}, ozan{"10. SINIF", "A Şubesi", "41", "Ozan Çelik"};
    const QStringList ipek{"11. SINIF", "C Şubesi", "77", "İpek Öz"}, umut{"9. SINIF", "A Şubesi", "10", "Umut Şen"};
    for (const QStringList& p : {ali, ece, can, zey, ozan, ipek, umut}) pupil(p);
    group(kMat, "1.GRUP");
    group(kMat, "2.GRUP");
    group(kFiz, "1.GRUP");
    group(kKim, "1.GRUP");
    for (const QStringList& p : {ali, ece, umut}) enrol(p, kMat, "1.GRUP");
    enrol(can, kMat, "2.GRUP");
    for (const QStringList& p : {zey, ozan}) enrol(p, kFiz, "1.GRUP");
    absence(ali, kMat, "1.GRUP", "12.02.2019");
    absence(ali, kMat, "1.GRUP", "05.02.2019");
    absence(ece, kMat, "1.GRUP", "05.02.2019");
    absence(can, kMat, "2.GRUP", "05.02.2019");
    absence(zey, kFiz, "1.GRUP", "19.02.2019");
    absence(ozan, kFiz, "1.GRUP", "19.02.2019", "SİLİNDİ");
    absence(ozan, kFiz, "1.GRUP", "12.02.2019");
    absence(ali, kMat, "1.GRUP", "19.02.2019");
}

// A group of n pupils of the 9th class level; the first `absent` of them absent on a date.
void groupOf(const QStringList& offering, const QString& grup, int n, int absent, const QString& tarih, int first = 1) {
    group(offering, grup);
    for (int i = 0; i < n; ++i) {
        const QStringList p = pupil9(first + i, QStringLiteral("Öğrenci %1").arg(first + i));
        enrol(p, offering, grup);
        if (i < absent) absence(p, offering, grup, tarih);
    }
}

// The cells ("lbl" + column) printed for one detail record.
QList<const PageItem*> cellsOf(const ReportPage& page, int record) {
    QList<const PageItem*> cells;
    for (const PageItem& i : page.items)
        if (i.record == record && i.name.startsWith(QStringLiteral("lbl"))) cells << &i;
    return cells;
}

// Every cell of a record as high as the others and as its text needs: nothing cut, the frames join.
void checkRowWhole(const ReportPage& page, int record, double least) {
    const QList<const PageItem*> cells = cellsOf(page, record);
    QVERIFY(!cells.isEmpty());
    const double height = cells.first()->rect.height();
    QVERIFY(height >= least);
    for (const PageItem* c : cells) {
        QCOMPARE(c->rect.height(), height);
        QCOMPARE(c->rect.top(), cells.first()->rect.top());
        QVERIFY2(ReportText::height(c->text, c->format(), c->rect.width()) <= height,
                 qPrintable(QStringLiteral("%1 cut: %2").arg(c->name, c->text)));
    }
}

}  // namespace

class TestAbsenceReports : public QObject, WindowFixture<Frm> {
    Q_OBJECT
private slots:
    void init() {
        newStore();
        setColourPalette();
    }
    void cleanup() { closeWindowAndStore(); }

    // The window.
    void loadFillsTheLists();
    void dateColumns_data();
    void dateColumns();
    void datesWrittenOtherwiseAreTwoDates();
    void recordsWithoutADate_data();
    void recordsWithoutADate();
    void emptyStore();
    void absenceTable();
    void absenceTableCountsGroupsApart();
    void dateListSelection();
    void groupAndPupilListSelection();
    void clicksOnAShownWindow();
    void pupilClickLoadsTheAbsencesInDateOrder();
    void loadFailureClosesTheWindow();
    void resizeFollowsTheWindowHeight();
    void printButtonsShowTheirPreviews();

    // The prints.
    void tableReport_data();
    void tableReport();
    void longTextsGrowTheirRow();
    void groupReportUnits_data();
    void groupReportUnits();
    void groupReportMarksAndTotals();
    void groupReportPagesNameTheirGroup();
    void groupReportFollowsTheListOrder();
    void groupWithoutPupilsPrintsItsTotalAlone();
    void groupStoredTwicePrintsTwice();
    void dateReport();
    void dateReportPagesNameTheirDate();
    void dateReportSkipsADateWithoutRecords();
    void pupilReportThreshold_data();
    void pupilReportThreshold();
    void pupilReportPagesNameTheirPupil();
    void pupilReportSkipsAPupilWithoutRecords();
    void pupilReportWithNobodyOverTheThreshold();
    void reportFailureShowsTheErrorBox();
    void smallSchoolPdfs();
};

// --- The window ---------------------------------------------------------------------------------------

void TestAbsenceReports::loadFillsTheLists() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("DEVAMSIZLIK RAPORLARI"));
    QCOMPARE(w->FrameXP1->caption(), QStringLiteral("Devamsızlık Tarihleri"));
    QCOMPARE(w->BtnYazdirTarih->text(), QStringLiteral("YAZDIR\r\n(Tarihe göre devamsızlık)"));
    QCOMPARE(w->BtnYazdirDers->text(), QStringLiteral("YAZDIR\r\n(Derse göre devamsızlık)"));
    QCOMPARE(w->BtnYazdirDersTablo->text(), QStringLiteral("YAZDIR\r\n(Ders Devamsızlık Tablo)"));
    QCOMPARE(w->BtnYazdirOgrenci->text(), QStringLiteral("YAZDIR\r\n(Öğrenciye göre devamsızlık)"));
    QVERIFY(!w->BtnYazdirTarih->isEnabled());
    QVERIFY(!w->BtnYazdirDers->isEnabled());
    QVERIFY(!w->BtnYazdirOgrenci->isEnabled());
    QVERIFY(w->BtnYazdirDersTablo->isEnabled());
    QCOMPARE(w->ComboDevamsiniri->count(), 31);
    QCOMPARE(w->ComboDevamsiniri->itemText(30), QStringLiteral("30"));
    QCOMPARE(w->ComboDevamsiniri->currentText(), QStringLiteral("0"));
    QCOMPARE(w->Label2->text(), QStringLiteral("haftayı aşan öğrencileri listele "));

    // The dates in date order, whatever order they were stored in.
    QCOMPARE(rowsText(*w->GridTarihler), (QStringList{"1|05.02.2019", "2|12.02.2019", "3|19.02.2019"}));
    QCOMPARE(w->GridTarihler->cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(w->GridTarihler->cellChecked(2, 0), Grid::Check::Unchecked);
    // The course groups in store order with their placed pupils.
    QCOMPARE(rowsText(*w->GridDersOgretmen),
             (QStringList{"1|9. SINIF|Matematik-1.GRUP|Ece Kaya|3", "2|9. SINIF|Matematik-2.GRUP|Ece Kaya|1",
                          "3|10. SINIF|Fizik-1.GRUP|Can Demir|2", "4|11. SINIF|Kimya-1.GRUP|Ayşe Tan|0"}));
    QCOMPARE(w->GridDersOgretmen->row(), 1);
    // The pupils by class level (as numbers), branch and number, with their totals.
    QCOMPARE(rowsText(*w->GridOgrenci),
             (QStringList{"1|9. SINIF|A Şubesi|9|Ece Su|1", "2|9. SINIF|A Şubesi|10|Umut Şen|0",
                          "3|9. SINIF|A Şubesi|12|Ali Işık|3", "4|9. SINIF|B Şubesi|3|Can Er|1",
                          "5|10. SINIF|A Şubesi|5|Zeynep Ak|1", "6|10. SINIF|A Şubesi|41|Ozan Çelik|2",
                          "7|11. SINIF|C Şubesi|77|İpek Öz|0"}));
    QCOMPARE(w->GridOgrenci->rowHeight(0), 480);
    QCOMPARE(w->GridDersOgrenci->rowHeight(0), 720);
    QCOMPARE(w->GridTarihOgrenci->rowHeight(0), 720);
    QCOMPARE(w->GridTarihOgrenci->rowTexts(0),
             (QStringList{"", "SIRA", "SINIF", "ŞUBE", "ÖĞR. NO", "ÖĞRENCİ AD SOYAD", "DERS-GRUP", "ÖĞRETMEN"}));
    QCOMPARE(w->GridOgrenciDevamsizlik->rowTexts(0),
             (QStringList{"", "SIRA", "DEVAMSIZLIK TARİHİ", "SINIFI", "DERSİ", "DERS ÖĞRETMENİ", "AÇIKLAMA"}));
    // Nothing is ever shown of the report grids.
    for (Grid* g : {w->GridDersOgrenci, w->GridTarihOgrenci, w->GridOgrenciDevamsizlik, w->GridTablo})
        QVERIFY(!g->isVisibleTo(w));
    // The column widths: shares of the list's width less 30 twips while every row fits.
    const Grid& d = *w->GridDersOgretmen;
    const double unit = (d.widthTwips() - 30) / 35.0;
    QCOMPARE(d.colWidth(2), int(Text::roundHalfEven(4 * unit)));
    QCOMPARE(d.colWidth(3), int(Text::roundHalfEven(12 * unit)));
    QCOMPARE(d.colWidth(4), d.colWidth(3));
}

void TestAbsenceReports::dateColumns_data() {
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("tableCols");
    QTest::addColumn<int>("groupCols");
    QTest::newRow("none") << 0 << 40 << 41;
    QTest::newRow("3") << 3 << 40 << 41;
    QTest::newRow("34") << 34 << 40 << 41;
    QTest::newRow("35") << 35 << 41 << 42;
    QTest::newRow("40") << 40 << 46 << 47;
}

// At least 34 date columns; as many as there are dates beyond that; empty heads past the last date.
void TestAbsenceReports::dateColumns() {
    QFETCH(int, dates);
    QFETCH(int, tableCols);
    QFETCH(int, groupCols);
    // Stored backwards: the columns follow the date order.
    for (int i = dates - 1; i >= 0; --i) absence(pupil9(1, "Ali"), kMat, "1.GRUP", day(i));
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    const Grid& t = *w->GridTablo;
    const Grid& g = *w->GridDersOgrenci;
    QCOMPARE(t.cols(), tableCols);
    QCOMPARE(g.cols(), groupCols);
    QCOMPARE(w->GridTarihler->rows(), dates + 1);
    for (int i = 0; i < tableCols - 6; ++i) {
        QCOMPARE(t.text(0, 6 + i), i < dates ? day(i) : QString());
        QCOMPARE(g.text(0, 6 + i), i < dates ? day(i) : QString());
    }
    QCOMPARE(g.text(0, groupCols - 1), QStringLiteral("TOPLAM"));
    QCOMPARE(t.text(0, 5), QStringLiteral("KURSA KAYITLI ÖĞRENCİ SAYISI"));
}

void TestAbsenceReports::datesWrittenOtherwiseAreTwoDates() {
    absence(pupil9(1, "Ali"), kMat, "1.GRUP", "01.02.2019");
    absence(pupil9(1, "Ali"), kMat, "1.GRUP", "1.2.2019");
    absence(pupil9(2, "Can"), kMat, "1.GRUP", "01.02.2019", "SİLİNDİ");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(w->GridTarihler->rows(), 3);
    QStringList dates{w->GridTarihler->text(1, 2), w->GridTarihler->text(2, 2)};
    dates.sort();
    QCOMPARE(dates, (QStringList{"01.02.2019", "1.2.2019"}));
}

// What the window lists and what its four reports print with everything ticked: the dates, the
// table, the pupils' totals, then each report's page titles and rows.
QStringList listsAndReports(Frm* w) {
    QStringList out = rowsText(*w->GridTarihler) + rowsText(*w->GridTablo, 0) + rowsText(*w->GridOgrenci);
    w->GridTarihler_Click(0, 0);
    w->GridDersOgretmen_Click(0, 0);
    w->GridOgrenci_Click(0, 0);
    QStringList cells;
    for (int c = 1; c <= 12; ++c) cells << QStringLiteral("lbl%1").arg(c);
    RPR7TarihDevamsizlik2 byDate(w);
    RPR6DersDevamsizlik2 byGroup(w);
    RPR8OgrenciDevamsizlik2 byPupil(w);
    RPR9DevamsizlikTablosu2 table(w);
    for (Report* r : std::initializer_list<Report*>{&byDate, &byGroup, &byPupil, &table}) {
        if (!r->run()) return {QStringLiteral("%1 did not run").arg(r->objectName())};
        out << QString::number(r->pageCount());
        for (const QString& title :
             {QStringLiteral("LBLbaslik"), QStringLiteral("LBLders"), QStringLiteral("LBLadsoyad")})
            out << onEveryPage(*r, title);
        for (const QStringList& row : detailRows(*r, cells)) out << row.join(u'|');
    }
    return out;
}

// A record whose date is NULL, empty or blanks belongs to no day: the window and every report show
// what they show without it. (It used to head the first date column with nothing, which stopped the
// table's count at once, and to print a page titled with no date.)
void TestAbsenceReports::recordsWithoutADate_data() {
    QTest::addColumn<QString>("tarih");
    QTest::newRow("NULL") << "<null>";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
}

void TestAbsenceReports::recordsWithoutADate() {
    QFETCH(QString, tarih);
    smallSchool();
    QStringList expected;
    {
        ExpectDialogs dialogs;
        expected = listsAndReports(openWindow());
        QVERIFY(dialogs.verify());
    }
    QVERIFY(expected.contains(QStringLiteral("1|05.02.2019")));
    closeWindowAndStore();
    newStore();
    // Ali (Matematik 1.GRUP) and Zeynep (Fizik) without a date, stored before every dated record.
    absence(pupil9(12, "Ali Işık"), kMat, "1.GRUP", tarih);
    absence({"10. SINIF", "A Şubesi", "5", "Zeynep Ak"}, kFiz, "1.GRUP", tarih);
    smallSchool();
    ExpectDialogs dialogs;
    QCOMPARE(listsAndReports(openWindow()), expected);
    QVERIFY(dialogs.verify());
}

void TestAbsenceReports::emptyStore() {
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    for (Grid* g : {w->GridTarihler, w->GridDersOgretmen, w->GridOgrenci, w->GridTablo}) QCOMPARE(g->rows(), 1);
    QCOMPARE(w->GridTablo->cols(), 40);
    QCOMPARE(w->GridTablo->text(0, 6), QString());
    // The heading box of an empty list turns over alone; the print button stays off.
    w->GridTarihler_Click(0, 0);
    QCOMPARE(w->GridTarihler->cellChecked(0, 0), Grid::Check::Checked);
    QVERIFY(!w->BtnYazdirTarih->isEnabled());
    w->GridDersOgretmen_Click(0, 0);
    QCOMPARE(w->GridDersOgretmen->cellChecked(0, 0), Grid::Check::Checked);
    QVERIFY(!w->BtnYazdirDers->isEnabled());
    w->GridOgrenci_Click(0, 0);
    QVERIFY(!w->BtnYazdirOgrenci->isEnabled());
    // The table prints its heads and no line.
    w->BtnYazdirDersTablo_Click();
    QVERIFY(w->tabloRaporu());
    QCOMPARE(w->tabloRaporu()->pageCount(), 1);
    QVERIFY(detailRows(*w->tabloRaporu(), {"lbl3"}).isEmpty());
    QCOMPARE(w->tabloRaporu()->pages()[0].named(QStringLiteral("trhLBL39")).size(), 1);
}

// 12 pupils with 3 absent come 9; 14 absent of 12 come 0; a group without pupils "-"; a group with
// no absence that day "-"; a lesson written in other letters is not this group's.
void TestAbsenceReports::absenceTable() {
    groupOf(kMat, "1.GRUP", 12, 3, "05.02.2019");
    for (int i = 0; i < 14; ++i) absence(pupil9(100 + i, "Gelmeyen"), kFiz, "1.GRUP", "05.02.2019");
    groupOf(kFiz, "1.GRUP", 12, 0, "05.02.2019", 200);
    group(kKim, "1.GRUP");
    absence(pupil9(300, "Kimse"), kKim, "1.GRUP", "05.02.2019");
    absence(pupil9(1, "Öğrenci 1"), {"9. SINIF", "MATEMATİK", "Ece Kaya"}, "1.GRUP", "12.02.2019");
    absence(pupil9(1, "Öğrenci 1"), {"9. SINIF", "Matematik", "ECE KAYA"}, "1.GRUP", "19.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    const Grid& t = *w->GridTablo;
    // Teacher, then label, then class level; numbered in that order.
    QCOMPARE(rowsText(t, 0, 8), (QStringList{
                                    "1|11. SINIF|Kimya-1.GRUP|11. SINIF\r\nKimya-1.GRUP|Ayşe Tan|0|-|-|-",
                                    "2|10. SINIF|Fizik-1.GRUP|10. SINIF\r\nFizik-1.GRUP|Can Demir|12|0|-|-",
                                    "3|9. SINIF|Matematik-1.GRUP|9. SINIF\r\nMatematik-1.GRUP|Ece Kaya|12|9|-|11",
                                }));
    // Past the last date the cells stay empty.
    QCOMPARE(t.text(3, 9), QString());
    QCOMPARE(t.text(3, 39), QString());
}

// Two groups of one lesson, teacher and class level count apart by their labels.
void TestAbsenceReports::absenceTableCountsGroupsApart() {
    groupOf(kMat, "1.GRUP", 5, 2, "05.02.2019");
    groupOf(kMat, "2.GRUP", 4, 1, "05.02.2019", 50);
    absence(pupil9(60, "Yabancı"), kMat, "3.GRUP", "05.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(rowsText(*w->GridTablo, 2, 6),
             (QStringList{"Matematik-1.GRUP|9. SINIF\r\nMatematik-1.GRUP|Ece Kaya|5|3",
                          "Matematik-2.GRUP|9. SINIF\r\nMatematik-2.GRUP|Ece Kaya|4|3"}));
}

void TestAbsenceReports::dateListSelection() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    Grid& g = *w->GridTarihler;
    // A heading click sorts nothing.
    w->GridTarihler_Click(0, 2);
    w->GridTarihler_Click(0, 1);
    QCOMPARE(rowsText(g), (QStringList{"1|05.02.2019", "2|12.02.2019", "3|19.02.2019"}));
    // A tick makes its row current and enables printing; another cell does nothing.
    w->GridTarihler_Click(3, 0);
    QVERIFY(g.isChecked(3, 0));
    QCOMPARE(g.row(), 3);
    QVERIFY(w->BtnYazdirTarih->isEnabled());
    w->GridTarihler_Click(2, 2);
    QVERIFY(!g.isChecked(2, 0));
    w->GridTarihler_Click(3, 0);
    QVERIFY(!w->BtnYazdirTarih->isEnabled());
    // The heading box ticks all, then clears all; the current row stays.
    g.setRow(2);
    w->GridTarihler_Click(0, 0);
    QCOMPARE(g.checkedCount(0), 3);
    QVERIFY(w->BtnYazdirTarih->isEnabled());
    w->GridTarihler_Click(1, 0);
    w->GridTarihler_Click(0, 0);
    QCOMPARE(g.checkedCount(0), 0);
    QVERIFY(!w->BtnYazdirTarih->isEnabled());
    QCOMPARE(g.row(), 1);
    // Outside the cells: nothing.
    w->GridTarihler_Click(-1, -1);
    QCOMPARE(g.checkedCount(0), 0);
}

void TestAbsenceReports::groupAndPupilListSelection() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    Grid& d = *w->GridDersOgretmen;
    w->GridDersOgretmen_Click(0, 4);  // by teacher, generic ascending; SIRA moves with its row
    QCOMPARE(rowsText(d, 1, 4),
             (QStringList{"4|11. SINIF|Kimya-1.GRUP|Ayşe Tan", "3|10. SINIF|Fizik-1.GRUP|Can Demir",
                          "1|9. SINIF|Matematik-1.GRUP|Ece Kaya", "2|9. SINIF|Matematik-2.GRUP|Ece Kaya"}));
    w->GridDersOgretmen_Click(2, 0);
    QVERIFY(d.isChecked(2, 0));
    QVERIFY(w->BtnYazdirDers->isEnabled());
    w->GridDersOgretmen_Click(0, 0);
    QCOMPARE(d.checkedCount(0), 4);
    w->GridDersOgretmen_Click(3, 0);
    w->GridDersOgretmen_Click(0, 0);
    QCOMPARE(d.checkedCount(0), 0);
    QVERIFY(!w->BtnYazdirDers->isEnabled());

    Grid& p = *w->GridOgrenci;
    w->GridOgrenci_Click(0, 5);  // by name
    QCOMPARE(p.text(1, 5), QStringLiteral("Ali Işık"));
    QCOMPARE(p.text(1, 1), QStringLiteral("3"));
    QCOMPARE(p.text(7, 5), QStringLiteral("Zeynep Ak"));
    w->GridOgrenci_Click(4, 0);
    QVERIFY(p.isChecked(4, 0));
    QVERIFY(w->BtnYazdirOgrenci->isEnabled());
    w->GridOgrenci_Click(4, 0);
    QVERIFY(!w->BtnYazdirOgrenci->isEnabled());
}

// Real clicks with the event loop running: the grids report the cell under the mouse.
void TestAbsenceReports::clicksOnAShownWindow() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickCell(w->GridTarihler, 2, 0);
    QVERIFY(w->GridTarihler->isChecked(2, 0));
    QVERIFY(w->BtnYazdirTarih->isEnabled());
    clickCell(w->GridTarihler, 0, 2);
    QCOMPARE(w->GridTarihler->text(1, 2), QStringLiteral("05.02.2019"));
    clickCell(w->GridDersOgretmen, 0, 0);
    QCOMPARE(w->GridDersOgretmen->checkedCount(0), 4);
    QVERIFY(w->BtnYazdirDers->isEnabled());
    clickCell(w->GridOgrenci, 3, 5);  // Ali Işık's name cell loads his absences
    QCOMPARE(w->GridOgrenciDevamsizlik->rows(), 4);
    QVERIFY(!w->GridOgrenci->isChecked(3, 0));
    QVERIFY(!w->BtnYazdirOgrenci->isEnabled());
}

// A pupil's absences in date order whatever the store order; the lesson's class level and the
// label; an empty remarks column; records under another class level are not this pupil's.
void TestAbsenceReports::pupilClickLoadsTheAbsencesInDateOrder() {
    const QStringList ali = pupil9(12, "Ali Işık");
    pupil(ali);
    absence(ali, kMat, "1.GRUP", "05.03.2019");
    absence(ali, kFiz, "2.GRUP", "12.02.2019", "SİLİNDİ");
    absence(ali, kMat, "1.GRUP", "26.02.2019");
    absence({"10. SINIF", "A Şubesi", "12", "Ali Işık"}, kFiz, "1.GRUP", "19.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(w->GridOgrenci->text(1, 6), QStringLiteral("4"));
    w->GridOgrenci_Click(1, 2);
    QCOMPARE(w->GridOgrenci->row(), 1);
    QCOMPARE(rowsText(*w->GridOgrenciDevamsizlik), (QStringList{"1|12.02.2019|10. SINIF|Fizik-2.GRUP|Can Demir|",
                                                                "2|26.02.2019|9. SINIF|Matematik-1.GRUP|Ece Kaya|",
                                                                "3|05.03.2019|9. SINIF|Matematik-1.GRUP|Ece Kaya|"}));
}

void TestAbsenceReports::loadFailureClosesTheWindow() {
    db().exec(QStringLiteral(R"(DROP TABLE "devamsızlık")"));
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    auto* w = new Frm;
    QPointer<Frm> guard(w);
    QVERIFY(!w->open());
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    flushDeletes();
    QVERIFY(!guard);
}

void TestAbsenceReports::resizeFollowsTheWindowHeight() {
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    const int h = w->heightTwips();
    QCOMPARE(h, Text::pixelsToTwips(Text::twipsToPixels(ChildWindow::standardHeightTwips())));
    const auto near = [](int actual, int expected) { return qAbs(actual - expected) <= 15; };
    QVERIFY(near(heightTwips(w->FrameXP2), h / 2 - 600));
    QVERIFY(near(heightTwips(w->GridDersOgretmen), h / 2 - 600 - 1020 - 200));
    QVERIFY(near(heightTwips(w->FrameXP1), h - 500));
    QVERIFY(near(topTwips(w->FrameXP3), h / 2 - 600 + 100));
    QVERIFY(near(heightTwips(w->FrameXP3), h - (h / 2 - 600) - 600));
    QVERIFY(near(heightTwips(w->GridOgrenci), h - (h / 2 - 600) - 600 - 1020 - 200));
    QCOMPARE(leftTwips(w->FrameXP3), leftTwips(w->FrameXP2));
}

// Each print button shows its designer's preview; printed again, the same designer answers.
void TestAbsenceReports::printButtonsShowTheirPreviews() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridTarihler_Click(1, 0);
    w->GridDersOgretmen_Click(1, 0);
    w->GridOgrenci_Click(3, 0);
    w->BtnYazdirTarih->click();
    w->BtnYazdirDers->click();
    w->BtnYazdirOgrenci->click();
    w->BtnYazdirDersTablo->click();
    QVERIFY(w->tarihRaporu() && w->dersRaporu() && w->ogrenciRaporu() && w->tabloRaporu());
    QCOMPARE(w->tarihRaporu()->preview()->windowTitle(), QStringLiteral("Tarih Devamzsızlık"));
    QCOMPARE(w->dersRaporu()->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - DERS DEVAMSIZLIK"));
    QCOMPARE(w->ogrenciRaporu()->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - ÖĞRENCİ DEVAMSIZLIK"));
    QCOMPARE(w->tabloRaporu()->preview()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - DEVAMSIZLIK TABLOSU"));
    QCOMPARE(w->tarihRaporu()->pages()[0].documentName, QStringLiteral("TARİHE GÖRE DEVAMSIZLIK - BASKI ÖNİZLEME"));
    QCOMPARE(w->dersRaporu()->pages()[0].documentName, QStringLiteral("DERS DEVAMSIZLIK"));
    QCOMPARE(w->ogrenciRaporu()->pages()[0].documentName, QStringLiteral("ÖĞRENCİ DEVAMSIZLIK"));
    QCOMPARE(w->tabloRaporu()->pages()[0].documentName, QStringLiteral("DEVAMSIZLIK TABLOSU"));
    RPR6DersDevamsizlik2* first = w->dersRaporu();
    w->BtnYazdirDers->click();
    QCOMPARE(w->dersRaporu(), first);
    // Printing changes no tick.
    QCOMPARE(w->GridDersOgretmen->checkedCount(0), 1);
    QCOMPARE(w->GridTarihler->checkedCount(0), 1);
    // "KAPAT" closes the window; the designers and their previews go with it.
    QPointer<RPR6DersDevamsizlik2> designer(first);
    w->Command1->click();
    QVERIFY(w->isClosing());
    delete window_;
    QVERIFY(!designer);
}

// --- The prints -----------------------------------------------------------------------------------------

void TestAbsenceReports::tableReport_data() {
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("unit");
    QTest::newRow("3 dates, 40 columns") << 3 << 322;
    QTest::newRow("35 dates, 41 columns") << 35 << 316;
    QTest::newRow("40 dates, 46 columns") << 40 << 287;
    QTest::newRow("64 dates, 70 columns") << 64 << 200;
}

void TestAbsenceReports::tableReport() {
    QFETCH(int, dates);
    QFETCH(int, unit);
    settings();
    groupOf(kMat, "1.GRUP", 12, 3, day(0));
    for (int i = 1; i < dates; ++i) absence(pupil9(1, "Öğrenci 1"), kMat, "1.GRUP", day(i));
    group(kFiz, "1.GRUP");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    RPR9DevamsizlikTablosu2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.unit(), unit);
    QCOMPARE(report.orientation(), Report::Landscape);
    const ReportPage& p = report.pages()[0];
    const int cols = w->GridTablo->cols();
    // Heads of DERS ADI, ÖĞRETMEN and the count lie flat; the dates read upwards, one unit wide.
    QCOMPARE(p.text("trhLBL3")->text, QStringLiteral("DERS ADI"));
    QCOMPARE(p.text("trhLBL3")->format().angle, 0);
    QCOMPARE(p.text("trhLBL3")->rect.width(), 7.0 * unit);
    QCOMPARE(p.text("trhLBL6")->text, day(0));
    QCOMPARE(p.text("trhLBL6")->format().angle, 900);
    QCOMPARE(p.text("trhLBL6")->rect.width(), double(unit));
    QVERIFY(p.text("trhLBL6")->format().bold);
    QCOMPARE(p.text("trhLBL6")->format().size, 8.0);
    QVERIFY(!p.named(RunTimeLabels::headName("trhLBL", cols - 1)).isEmpty());
    QVERIFY(p.named("trhLBL2").isEmpty());
    QVERIFY(p.named("lbl0").isEmpty());
    QCOMPARE(p.text("LBLokul")->text, QStringLiteral("Atatürk Anadolu Lisesi"));
    QCOMPARE(p.text("LBLogretimyili")->text, QStringLiteral("2018-2019"));
    // The rows: class level and label on two lines, teacher, count, then one cell per date.
    QCOMPARE(detailRows(report, {"lbl3", "lbl4", "lbl5", "lbl6", "lbl7"}),
             (ReportRows{{"10. SINIF\r\nFizik-1.GRUP", "Can Demir", "0", "-", dates > 1 ? "-" : ""},
                         {"9. SINIF\r\nMatematik-1.GRUP", "Ece Kaya", "12", "9", dates > 1 ? "11" : ""}}));
    const PageItem* cell = p.text("lbl6");
    QCOMPARE(cell->format().align, ReportStyle::Center);
    QCOMPARE(p.text("lbl4")->format().align, ReportStyle::Left);
    QCOMPARE(cell->rect.height(), 400.0);
    // The whole table stands inside the margins.
    checkInsideMargins(report);
}

// With many dates the columns narrow: a lesson name or a class level that needs more lines than the
// row holds makes its whole row taller, on the table and on the group sheet; other rows keep their
// height.
void TestAbsenceReports::longTextsGrowTheirRow() {
    settings();
    const QStringList tde{"10. SINIF", "Türk Dili ve Edebiyatı Seçmeli Okuma Becerileri", "Nazlı Yıldırım"};
    const QStringList ayse{"10. SINIF", "A Şubesi", "4", "Ayşe Gülbahar Karaosmanoğlu Yıldırımtürk"};
    pupil(ayse);
    group(tde, "1.GRUP");
    enrol(ayse, tde, "1.GRUP");
    for (int i = 0; i < 40; ++i) absence(ayse, tde, "1.GRUP", day(i));
    group(kFiz, "1.GRUP");
    ExpectDialogs dialogs;
    Frm* w = openWindow();

    RPR9DevamsizlikTablosu2 table(w);
    QVERIFY(table.run());
    const ReportPage& t = table.pages()[0];
    // Rows by teacher: Can Demir's Fizik, then the long lesson.
    QCOMPARE(detailRows(table, {"lbl4"}), (ReportRows{{"Can Demir"}, {"Nazlı Yıldırım"}}));
    checkRowWhole(t, 1, 400);
    QCOMPARE(cellsOf(t, 1).first()->rect.height(), 400.0);
    checkRowWhole(t, 2, 401);
    QCOMPARE(cellsOf(t, 2).first()->rect.top(), cellsOf(t, 1).first()->rect.bottom());

    w->GridDersOgretmen_Click(1, 0);
    RPR6DersDevamsizlik2 sheet(w);
    QVERIFY(sheet.run());
    const ReportPage& g = sheet.pages()[0];
    QCOMPARE(detailRows(sheet, {"lbl5", "lbl46"}), (ReportRows{{ayse[3], "40"}, {"TOPLAM", "40"}}));
    checkRowWhole(g, 1, 281);
    checkRowWhole(g, 2, 280);
    checkInsideMargins(sheet);
}

void TestAbsenceReports::groupReportUnits_data() {
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("unit");
    QTest::newRow("5 dates, 34 columns") << 5 << 343;
    QTest::newRow("40 dates") << 40 << 304;
}

void TestAbsenceReports::groupReportUnits() {
    QFETCH(int, dates);
    QFETCH(int, unit);
    groupOf(kMat, "1.GRUP", 3, 1, day(0));
    for (int i = 1; i < dates; ++i) absence(pupil9(1, "Öğrenci 1"), kMat, "1.GRUP", day(i));
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(1, 0);
    RPR6DersDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.unit(), unit);
    const ReportPage& p = report.pages()[0];
    const int countCol = w->GridDersOgrenci->cols() - 1;
    QCOMPARE(p.text("trhLBL5")->rect.width(), 5.0 * unit);
    QCOMPARE(p.text("trhLBL5")->format().angle, 0);
    QCOMPARE(p.text("trhLBL6")->format().angle, 900);
    QCOMPARE(p.text("trhLBL6")->format().size, 7.0);
    QCOMPARE(p.text(RunTimeLabels::headName("trhLBL", countCol))->text, QStringLiteral("TOPLAM"));
    QCOMPARE(p.text(RunTimeLabels::headName("trhLBL", countCol))->format().angle, 900);
    QCOMPARE(p.text("lbl6")->format().size, 6.0);
    QCOMPARE(p.text("lbl6")->format().align, ReportStyle::Center);
    QCOMPARE(p.text("lbl5")->format().align, ReportStyle::Left);
    QCOMPARE(detailRows(report, {"lbl5", RunTimeLabels::cellName(countCol)}),
             (ReportRows{{"Öğrenci 1", QString::number(dates)},
                         {"Öğrenci 2", ""},
                         {"Öğrenci 3", ""},
                         {"TOPLAM", QString::number(dates)}}));
    checkInsideMargins(report);
}

// "X" under each date of the group's absences, the pupil's count (empty for none), the TOPLAM row
// (empty where nobody was absent); pupils by class level as a number, branch and school number.
void TestAbsenceReports::groupReportMarksAndTotals() {
    settings();
    group(kMat, "1.GRUP");
    const QStringList p10{"10. SINIF", "A Şubesi", "2", "On Bir"}, p9b{"9. SINIF", "B Şubesi", "1", "Dokuz B"};
    const QStringList p9a10 = pupil9(10, "Dokuz On"), p9a9 = pupil9(9, "Dokuz Dokuz");
    for (const QStringList& p : {p10, p9b, p9a10, p9a9}) enrol(p, kMat, "1.GRUP");
    absence(p9a9, kMat, "1.GRUP", "05.02.2019");
    absence(p9a9, kMat, "1.GRUP", "19.02.2019", "SİLİNDİ");
    absence(p9a10, kMat, "1.GRUP", "05.02.2019");
    // The same pupil's record of another group of the lesson and a lesson in other letters: no mark.
    absence(p10, kMat, "2.GRUP", "12.02.2019");
    absence(p10, {"9. SINIF", "matematik", "Ece Kaya"}, "1.GRUP", "12.02.2019");
    // A record of the group under another class level, and a teacher in other letters: marks.
    absence(p9b, {"12. SINIF", "Matematik", "Ece Kaya"}, "1.GRUP", "12.02.2019");
    absence(p9b, {"9. SINIF", "Matematik", "ECE KAYA"}, "1.GRUP", "19.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(1, 0);
    RPR6DersDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    const QStringList cells{"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lbl7", "lbl8", "lbl9", "lbl40"};
    QCOMPARE(detailRows(report, cells),
             (ReportRows{{"1", "9. SINIF", "A Şubesi", "9", "Dokuz Dokuz", "X", "", "X", "", "2"},
                         {"2", "9. SINIF", "A Şubesi", "10", "Dokuz On", "X", "", "", "", "1"},
                         {"3", "9. SINIF", "B Şubesi", "1", "Dokuz B", "", "X", "X", "", "2"},
                         {"4", "10. SINIF", "A Şubesi", "2", "On Bir", "", "", "", "", ""},
                         {"", "", "", "", "TOPLAM", "2", "1", "2", "", "5"}}));
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text("LBLders")->text, QStringLiteral("9. SINIF - Matematik-1.GRUP"));
    QCOMPARE(p.text("LBLogretmen")->text, QStringLiteral("Ece Kaya"));
    QCOMPARE(p.text("LBLokul")->text, QStringLiteral("Atatürk Anadolu Lisesi"));
    QCOMPARE(p.text("LBLtarih")->text, Text::formatDate(QDate::currentDate()));
    // The group's grid is left as printed; the list's current row is the group printed.
    QCOMPARE(w->GridDersOgrenci->rows(), 6);
    QCOMPARE(w->GridDersOgretmen->row(), 1);
}

// With two groups ticked, each starts a page naming it, the very first included; a group of 45
// pupils continues on a page that names it too.
void TestAbsenceReports::groupReportPagesNameTheirGroup() {
    groupOf(kMat, "1.GRUP", 45, 2, "05.02.2019");
    groupOf(kFiz, "1.GRUP", 2, 1, "05.02.2019", 100);
    group(kKim, "1.GRUP");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(1, 0);
    w->GridDersOgretmen_Click(2, 0);
    RPR6DersDevamsizlik2 report(w);
    for (int run = 0; run < 2; ++run) {
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 3);
        QCOMPARE(
            onEveryPage(report, "LBLders"),
            (QStringList{"9. SINIF - Matematik-1.GRUP", "9. SINIF - Matematik-1.GRUP", "10. SINIF - Fizik-1.GRUP"}));
        QCOMPARE(onEveryPage(report, "LBLogretmen"), (QStringList{"Ece Kaya", "Ece Kaya", "Can Demir"}));
        const QList<ReportRows> pages = detailRowsByPage(report, {"lbl1", "lbl5"});
        QCOMPARE(pages[0].first(), (QStringList{"1", "Öğrenci 1"}));
        QCOMPARE(pages[0].size() + pages[1].size(), 46);
        QCOMPARE(pages[1].last(), (QStringList{"", "TOPLAM"}));
        QCOMPARE(pages[2], (ReportRows{{"1", "Öğrenci 100"}, {"2", "Öğrenci 101"}, {"", "TOPLAM"}}));
        // Every page has the heads.
        for (const ReportPage& p : report.pages()) QCOMPARE(p.named("trhLBL40").size(), 1);
    }
}

// The groups print in the list's order: after a click on the teacher heading, by teacher.
void TestAbsenceReports::groupReportFollowsTheListOrder() {
    groupOf(kMat, "1.GRUP", 1, 0, "05.02.2019");
    groupOf(kKim, "1.GRUP", 1, 0, "05.02.2019", 10);
    groupOf(kFiz, "1.GRUP", 1, 1, "05.02.2019", 20);
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(0, 0);
    w->GridDersOgretmen_Click(0, 4);
    RPR6DersDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(onEveryPage(report, "LBLogretmen"), (QStringList{"Ayşe Tan", "Can Demir", "Ece Kaya"}));
    QCOMPARE(w->GridDersOgretmen->row(), 3);
}

void TestAbsenceReports::groupWithoutPupilsPrintsItsTotalAlone() {
    group(kKim, "1.GRUP");
    groupOf(kMat, "1.GRUP", 1, 1, "05.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(0, 0);
    RPR6DersDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 2);
    QCOMPARE(detailRowsByPage(report, {"lbl1", "lbl5", "lbl6", "lbl40"}),
             (QList<ReportRows>{{{"", "TOPLAM", "", ""}}, {{"1", "Öğrenci 1", "X", "1"}, {"", "TOPLAM", "1", "1"}}}));
    QCOMPARE(onEveryPage(report, "LBLders"), (QStringList{"11. SINIF - Kimya-1.GRUP", "9. SINIF - Matematik-1.GRUP"}));
}

// A course group that stands twice on the timetable is listed twice with the full count, and with both
// rows ticked it prints twice.
void TestAbsenceReports::groupStoredTwicePrintsTwice() {
    groupOf(kMat, "1.GRUP", 2, 1, "05.02.2019");
    group(kMat, "1.GRUP");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(rowsText(*w->GridDersOgretmen),
             (QStringList{"1|9. SINIF|Matematik-1.GRUP|Ece Kaya|2", "2|9. SINIF|Matematik-1.GRUP|Ece Kaya|2"}));
    w->GridDersOgretmen_Click(0, 0);
    RPR6DersDevamsizlik2 report(w);
    QVERIFY(report.run());
    const ReportRows rows{{"Öğrenci 1", "X"}, {"Öğrenci 2", ""}, {"TOPLAM", "1"}};
    QCOMPARE(detailRowsByPage(report, {"lbl5", "lbl6"}), (QList<ReportRows>{rows, rows}));
}

// A date's records of every group and state; the lesson without its group; class levels as text,
// then branch, then the number.
void TestAbsenceReports::dateReport() {
    settings();
    const QString t = QStringLiteral("05.02.2019");
    absence(pupil9(10, "Dokuz On"), kMat, "1.GRUP", t);
    absence({"10. SINIF", "A Şubesi", "3", "On Üç"}, kFiz, "2.GRUP", t, "SİLİNDİ");
    absence(pupil9(9, "Dokuz Dokuz"), kMat, "1.GRUP", t);
    absence({"9. SINIF", "<null>", "1", "Dalsız"}, kMat, "1.GRUP", t);
    absence(pupil9(9, "Dokuz Dokuz"), kFiz, "1.GRUP", t);
    absence(pupil9(9, "Dokuz Dokuz"), kFiz, "1.GRUP", "12.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridTarihler_Click(1, 0);
    RPR7TarihDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.unit(), 691);
    QCOMPARE(report.orientation(), Report::Portrait);
    QCOMPARE(detailRows(report, {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6", "lbl7"}),
             (ReportRows{{"1", "10. SINIF", "A Şubesi", "3", "On Üç", "Fizik", "Can Demir"},
                         {"2", "9. SINIF", "", "1", "Dalsız", "Matematik", "Ece Kaya"},
                         {"3", "9. SINIF", "A Şubesi", "9", "Dokuz Dokuz", "Matematik", "Ece Kaya"},
                         {"4", "9. SINIF", "A Şubesi", "9", "Dokuz Dokuz", "Fizik", "Can Demir"},
                         {"5", "9. SINIF", "A Şubesi", "10", "Dokuz On", "Matematik", "Ece Kaya"}}));
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text("LBLbaslik")->text, QStringLiteral("05.02.2019 TARİHLİ KURSA DEVAMSIZLIK YAPAN ÖĞRENCİLER RAPORU"));
    QCOMPARE(p.text("trhLBL5")->rect.width(), 4.0 * 691);
    QCOMPARE(p.text("trhLBL4")->rect.width(), 691.0);
    QCOMPARE(p.text("trhLBL6")->text, QStringLiteral("DERS-GRUP"));
    QCOMPARE(p.text("lbl2")->format().align, ReportStyle::Center);
    QCOMPARE(p.text("lbl5")->format().align, ReportStyle::Left);
    QCOMPARE(p.text("LBLtarih")->text, Text::formatDate(QDate::currentDate()));
    checkInsideMargins(report);
}

// With dates 1 and 3 ticked, each starts a page naming it; a date of 60 records continues on a page
// that names it too.
void TestAbsenceReports::dateReportPagesNameTheirDate() {
    for (int i = 0; i < 60; ++i) absence(pupil9(i + 1, "Öğrenci"), kMat, "1.GRUP", "05.02.2019");
    absence(pupil9(1, "Öğrenci"), kMat, "1.GRUP", "12.02.2019");
    absence(pupil9(2, "Öğrenci"), kMat, "1.GRUP", "19.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridTarihler_Click(1, 0);
    w->GridTarihler_Click(3, 0);
    RPR7TarihDevamsizlik2 report(w);
    for (int run = 0; run < 2; ++run) {
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 3);
        const QString title = RPR7TarihDevamsizlik2::title();
        QCOMPARE(onEveryPage(report, "LBLbaslik"),
                 (QStringList{"05.02.2019 " + title, "05.02.2019 " + title, "19.02.2019 " + title}));
        const QList<ReportRows> pages = detailRowsByPage(report, {"lbl1", "lbl4"});
        QCOMPARE(pages[0].size() + pages[1].size(), 60);
        QCOMPARE(pages[1].last(), (QStringList{"60", "60"}));
        QCOMPARE(pages[2], (ReportRows{{"1", "2"}}));
    }
    QCOMPARE(w->GridTarihler->row(), 3);
}

// A ticked date whose records are deleted after the window opened gets no page and no empty line.
void TestAbsenceReports::dateReportSkipsADateWithoutRecords() {
    absence(pupil9(1, "Bir"), kMat, "1.GRUP", "05.02.2019");
    absence(pupil9(2, "İki"), kMat, "1.GRUP", "12.02.2019");
    absence(pupil9(3, "Üç"), kMat, "1.GRUP", "19.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridTarihler_Click(0, 0);
    db().exec(QStringLiteral(R"(DELETE FROM "devamsızlık" WHERE "devamsızlıktarihi" IN ('05.02.2019', '19.02.2019'))"));
    RPR7TarihDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(detailRows(report, {"lbl5"}), (ReportRows{{"İki"}}));
    QCOMPARE(onEveryPage(report, "LBLbaslik"), (QStringList{"12.02.2019 " + RPR7TarihDevamsizlik2::title()}));
    // All gone: a page with the stored title and no line.
    db().exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, {"lbl5"}).isEmpty());
    QCOMPARE(onEveryPage(report, "LBLbaslik"), (QStringList{RPR7TarihDevamsizlik2::title()}));
}

void TestAbsenceReports::pupilReportThreshold_data() {
    QTest::addColumn<QString>("weeks");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("0") << "0" << QStringList{"Bir", "Üç", "Dört"};
    QTest::newRow("2") << "2" << QStringList{"Üç", "Dört"};
    QTest::newRow("3: strictly more") << "3" << QStringList{"Dört"};
    QTest::newRow("4") << "4" << QStringList{};
}

// Ticked pupils whose total is greater than the weeks picked, in the list's order.
void TestAbsenceReports::pupilReportThreshold() {
    QFETCH(QString, weeks);
    QFETCH(QStringList, printed);
    const QList<std::pair<QString, int>> totals{{"Sıfır", 0}, {"Bir", 1}, {"Üç", 3}, {"Dört", 4}, {"On", 10}};
    int no = 0;
    for (const auto& [ad, n] : totals) {
        const QStringList p = pupil9(++no, ad);
        pupil(p);
        for (int i = 0; i < n; ++i) absence(p, kMat, "1.GRUP", day(i));
    }
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    for (int r = 1; r <= 4; ++r) w->GridOgrenci_Click(r, 0);  // all but "On"
    w->ComboDevamsiniri->setCurrentText(weeks);
    RPR8OgrenciDevamsizlik2 report(w);
    QVERIFY(report.run());
    QStringList names;
    for (const ReportPage& p : report.pages())
        if (p.text("LBLadsoyad") && !p.text("LBLadsoyad")->text.isEmpty()) names << p.text("LBLadsoyad")->text;
    QCOMPARE(names, printed);
    QCOMPARE(report.pageCount(), qMax(1, int(printed.size())));
}

// Each pupil starts a page naming the pupil, continuation pages included; the rows in date order.
void TestAbsenceReports::pupilReportPagesNameTheirPupil() {
    settings();
    const QStringList ali = pupil9(12, "Ali Işık"), ece{"10. SINIF", "B Şubesi", "7", "Ece Su"};
    pupil(ece);
    pupil(ali);
    for (int i = 50; i > 0; --i) absence(ali, kMat, "1.GRUP", day(i));
    absence(ece, kFiz, "2.GRUP", "05.03.2019");
    absence(ece, kFiz, "2.GRUP", "12.02.2019", "SİLİNDİ");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridOgrenci_Click(0, 0);
    RPR8OgrenciDevamsizlik2 report(w);
    for (int run = 0; run < 2; ++run) {
        QVERIFY(report.run());
        QCOMPARE(report.unit(), 478);
        QCOMPARE(report.pageCount(), 3);
        QCOMPARE(onEveryPage(report, "LBLadsoyad"), (QStringList{"Ali Işık", "Ali Işık", "Ece Su"}));
        QCOMPARE(onEveryPage(report, "LBLsinif"),
                 (QStringList{"9. SINIF / A Şubesi", "9. SINIF / A Şubesi", "10. SINIF / B Şubesi"}));
        QCOMPARE(onEveryPage(report, "LBLogrno"), (QStringList{"12", "12", "7"}));
        const QList<ReportRows> pages = detailRowsByPage(report, {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5", "lbl6"});
        QCOMPARE(pages[0].first(), (QStringList{"1", day(1), "9. SINIF", "Matematik-1.GRUP", "Ece Kaya", ""}));
        QCOMPARE(pages[0].size() + pages[1].size(), 50);
        QCOMPARE(pages[1].last()[1], day(50));
        QCOMPARE(pages[2], (ReportRows{{"1", "12.02.2019", "10. SINIF", "Fizik-2.GRUP", "Can Demir", ""},
                                       {"2", "05.03.2019", "10. SINIF", "Fizik-2.GRUP", "Can Demir", ""}}));
    }
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text("trhLBL4")->rect.width(), 6.0 * 478);
    QCOMPARE(p.text("trhLBL6")->text, QStringLiteral("AÇIKLAMA"));
    QCOMPARE(p.text("lbl6")->format().align, ReportStyle::Center);
    QCOMPARE(p.text("lbl4")->format().align, ReportStyle::Left);
    QVERIFY(
        p.hasText(QStringLiteral("AÇIKLAMA : Bir kursa toplam 7 hafta (14 ders saati) devamsızlık yaptığınız "
                                 "takdirde kurs kaydınız silinecektir.")));
    // The list's current row is the last pupil printed.
    QCOMPARE(w->GridOgrenci->text(w->GridOgrenci->row(), 5), QStringLiteral("Ece Su"));
    checkInsideMargins(report);
}

// A pupil over the threshold whose records stand under another class level prints nothing.
void TestAbsenceReports::pupilReportSkipsAPupilWithoutRecords() {
    const QStringList ali = pupil9(12, "Ali Işık"), can = pupil9(13, "Can Er");
    pupil(ali);
    pupil(can);
    absence({"10. SINIF", "A Şubesi", "12", "Ali Işık"}, kFiz, "1.GRUP", "05.02.2019");
    absence(can, kMat, "1.GRUP", "05.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    QCOMPARE(w->GridOgrenci->text(1, 6), QStringLiteral("1"));
    w->GridOgrenci_Click(0, 0);
    RPR8OgrenciDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(onEveryPage(report, "LBLadsoyad"), (QStringList{"Can Er"}));
    QCOMPARE(detailRows(report, {"lbl2"}), (ReportRows{{"05.02.2019"}}));
}

void TestAbsenceReports::pupilReportWithNobodyOverTheThreshold() {
    pupil(pupil9(1, "Bir"));
    absence(pupil9(1, "Bir"), kMat, "1.GRUP", "05.02.2019");
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridOgrenci_Click(1, 0);
    w->ComboDevamsiniri->setCurrentIndex(1);
    RPR8OgrenciDevamsizlik2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, {"lbl2"}).isEmpty());
    QCOMPARE(onEveryPage(report, "LBLadsoyad"), (QStringList{""}));
}

// A store failure while a report reads ends it with the standard error box and no preview.
void TestAbsenceReports::reportFailureShowsTheErrorBox() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridDersOgretmen_Click(1, 0);
    db().exec(QStringLiteral(R"(DROP TABLE "ögrencidersleri")"));
    dialogs.press(Dialogs::Ok);
    w->BtnYazdirDers->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!w->dersRaporu() || !w->dersRaporu()->preview());
}

// The four prints of a small school, kept as PDFs when artifacts are asked for.
void TestAbsenceReports::smallSchoolPdfs() {
    smallSchool();
    // A longer group and more dates so that the tables show their rotated heads and a second page.
    groupOf({"12. SINIF", "Türk Dili ve Edebiyatı", "Nazlı Yıldırım"}, "1.GRUP", 40, 6, "26.02.2019", 500);
    ExpectDialogs dialogs;
    Frm* w = openWindow();
    w->GridTarihler_Click(0, 0);
    w->GridDersOgretmen_Click(0, 0);
    w->GridOgrenci_Click(0, 0);
    QTemporaryDir dir;
    const QList<std::pair<Report*, QString>> reports{
        {new RPR9DevamsizlikTablosu2(w), QStringLiteral("absence-table.pdf")},
        {new RPR6DersDevamsizlik2(w), QStringLiteral("absence-per-group.pdf")},
        {new RPR7TarihDevamsizlik2(w), QStringLiteral("absence-per-date.pdf")},
        {new RPR8OgrenciDevamsizlik2(w), QStringLiteral("absence-per-pupil.pdf")},
    };
    const QList<int> pageCounts{1, 6, 4, 5};
    for (int i = 0; i < reports.size(); ++i) {
        Report* report = reports[i].first;
        QVERIFY(report->run());
        QCOMPARE(report->pageCount(), pageCounts[i]);
        const QString pdf = dir.filePath(reports[i].second);
        report->exportPdf(pdf);
        QCOMPARE(pdfPageCount(pdf), pageCounts[i]);
        keepArtifact(pdf, QStringLiteral("absence-reports-") + reports[i].second);
    }
    keepScreenshot(w, QStringLiteral("absence-reports-window.png"));
}

QTEST_MAIN(TestAbsenceReports)
#include "tst_absencereports.moc"
