#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "AnaFrm.h"
#include "CourseDates.h"
#include "FrmR2DersOgrenciListesi.h"
#include "FrmR3OgrenciDersListesi.h"
#include "Genel.h"
#include "Kurum.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "School.h"
#include "TestSupport.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/ProgressBar.h"

// Every print of the class lists on a generated school: each page belongs to one course group or
// class/branch pair and says so, nothing is lost between the window's table and the pages, and no
// print ends on a blank page. The PDFs are kept as artifacts.

namespace {

using F2 = FrmR2DersOgrenciListesi;
using F3 = FrmR3OgrenciDersListesi;

const QString kEmptyDate = QStringLiteral("..../..../20....");

// The rows of the window's table as runs of one group: the first row and the row after the last.
struct Run {
    int first;
    int end;
};

QList<Run> groupRuns(const Grid& p) {
    QList<Run> runs;
    for (int r = 1; r < p.rows(); ++r) {
        const bool same = !runs.isEmpty() && p.text(r, F2::oDersSinif) == p.text(r - 1, F2::oDersSinif) &&
                          p.text(r, F2::oDersGrup) == p.text(r - 1, F2::oDersGrup) &&
                          p.text(r, F2::oOgretmen) == p.text(r - 1, F2::oOgretmen);
        if (same)
            runs.last().end = r + 1;
        else
            runs.append({r, r + 1});
    }
    return runs;
}

QString pdfOf(Report& report, const QString& artifact) {
    static QTemporaryDir dir;
    const QString pdf = dir.filePath(artifact);
    report.exportPdf(pdf);
    keepArtifact(pdf, artifact);
    return pdf;
}

// Walks the pages of a per-group print alongside the window's pupil table: every page holds rows of
// one group only, numbered on from the group's previous page, under that group's header; the first
// row of each group starts a page; no page is empty. `check` looks at one page and its table rows.
void walkGroupPages(const Report& report, const Grid& p, const QString& headerLabel,
                    const std::function<QString(const Grid&, int)>& headerText,
                    const std::function<void(const ReportPage&, int first, int end)>& check = {}) {
    const QList<ReportRows> pages = detailRowsByPage(report, {QStringLiteral("lbl0"), QStringLiteral("LBLogrsira")});
    QCOMPARE(pages.size(), report.pageCount());
    const QList<Run> runs = groupRuns(p);
    int run = 0;
    int next = 1;  // the next table row
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(!pages[i].isEmpty(), qPrintable(QStringLiteral("page %1 is empty").arg(i + 1)));
        if (next == runs[run].end) ++run;
        QVERIFY(run < runs.size());
        const int first = next;
        const int end = first + int(pages[i].size());
        QVERIFY2(end <= runs[run].end, qPrintable(QStringLiteral("page %1 runs into the next group").arg(i + 1)));
        for (int k = 0; k < pages[i].size(); ++k)
            QCOMPARE(pages[i][k].join(QString()), QString::number(first + k - runs[run].first + 1));
        QCOMPARE(report.pages()[i].text(headerLabel)->text, headerText(p, first));
        if (check) check(report.pages()[i], first, end);
        next = end;
    }
    QCOMPARE(next, p.rows());
    QCOMPARE(run, runs.size() - 1);
}

}  // namespace

class TestListsSchool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
        school_ = fillSchool(Baglanti(), {.pupils = 160}, 3);
    }
    void cleanupTestCase() { store_.reset(); }

    void groupListPrints();
    void pupilCourseListPrints();
    void bothWindowsInsideTheMainWindow_shownWindow();

private:
    std::unique_ptr<TempStore> store_;
    SchoolSummary school_;
};

void TestListsSchool::groupListPrints() {
    ExpectDialogs dialogs;
    F2 w;
    w.open();
    QCOMPARE(w.GridDersOgretmen->rows() - 1, school_.programRows);
    clickCell(w.GridDersOgretmen, 0, F2::gSec);
    QVERIFY(w.DersOgrenciGoster());
    const Grid& p = *w.GridOgrenci;
    QVERIFY(p.rows() > 100);
    QCOMPARE(p.cols(), F2::oFirstDate + F2::kDateCols);
    // Twelve weeks of five open days: more course dates than columns.
    QCOMPARE(p.text(0, F2::oLastDate).isEmpty(), false);

    RPR2DersOgrenciListesi2 list(&w);
    QVERIFY(list.run());
    walkGroupPages(list, p, QStringLiteral("LBLders"), [](const Grid& g, int r) { return g.text(r, F2::oDersGrup); });
    QCOMPARE(pdfPageCount(pdfOf(list, QStringLiteral("lists-school-pupil-list.pdf"))), list.pageCount());

    // The sheets: each page's date heads are the group's own course dates (its weekday's, all of them
    // up to 41: more than the table's columns hold), and each row's boxes hold the table's marks
    // under the dates the table has too.
    CourseDates courseDates;
    QVERIFY(
        showStoreErrors([&] { courseDates = readCourseDates(Baglanti(), KrmKursBaslamaTarihi, KrmKursBitisTarihi); }));
    QHash<QString, int> tableCol;
    for (int c = F2::oFirstDate; c <= F2::oLastDate; ++c) tableCol.insert(p.text(0, c), c);
    const auto sheetCheck = [&p, &courseDates, &tableCol](const ReportPage& page, int first, int end) {
        const int weekday = GunNumarasiBul(p.text(first, F2::oGun));
        QStringList dates;
        for (const CourseDate& d : courseDates.dates)
            if (d.date.dayOfWeek() == weekday && dates.size() < 41) dates << d.text;
        // Twelve weeks of five open days: the table's 41 columns end weeks before the group's last date.
        QVERIFY(!tableCol.contains(dates.last()));
        for (int k = 1; k <= 41; ++k)
            QCOMPARE(page.text(QStringLiteral("günLBL%1").arg(11 + k))->text,
                     k <= dates.size() ? dates[k - 1] : kEmptyDate);
        QStringList labels;
        for (int k = 1; k <= 41; ++k) labels << QStringLiteral("lbl%1").arg(11 + k);
        const ReportRows rows = detailRows(page, labels);
        for (int r = first; r < end; ++r)
            for (int k = 1; k <= 41; ++k) {
                const QString box = rows[r - first][k - 1];
                if (k > dates.size())
                    QCOMPARE(box, QString());
                else if (tableCol.contains(dates[k - 1]))
                    QCOMPARE(box, p.text(r, tableCol.value(dates[k - 1])));
                else
                    QVERIFY(box.isEmpty() || box == u"D");
            }
    };
    RPR2DersYoklamaListesi4 plain(&w);
    QVERIFY(plain.run());
    walkGroupPages(
        plain, p, QStringLiteral("LBLders"), [](const Grid& g, int r) { return g.text(r, F2::oDersGrup); }, sheetCheck);
    QCOMPARE(pdfPageCount(pdfOf(plain, QStringLiteral("lists-school-attendance-sheet.pdf"))), plain.pageCount());
    RPR2DersYoklamaListesi5 signedSheet(&w);
    QVERIFY(signedSheet.run());
    walkGroupPages(
        signedSheet, p, QStringLiteral("LBLsinif"),
        [](const Grid& g, int r) {
            return g.text(r, F2::oDersSinif) + QStringLiteral(" - ") + g.text(r, F2::oDersGrup) +
                   QStringLiteral(" - ") + g.text(r, F2::oOgretmen);
        },
        sheetCheck);
    QCOMPARE(pdfPageCount(pdfOf(signedSheet, QStringLiteral("lists-school-signed-attendance-sheet.pdf"))),
             signedSheet.pageCount());
    // Some pupil of the school has a mark on some sheet.
    int marks = 0;
    for (const QStringList& row : detailRows(plain, {QStringLiteral("lbl12"), QStringLiteral("lbl13")}))
        marks += row.count(QStringLiteral("D"));
    QVERIFY(marks > 0);

    RPR1KursOgretmenGrubu table(&w);
    QVERIFY(table.run());
    const ReportRows rows = detailRows(table, {QStringLiteral("LBL1")});
    QCOMPARE(rows.size(), school_.programRows);
    QCOMPARE(rows.last(), QStringList{QString::number(school_.programRows)});
    QCOMPARE(detailRows(table.pages().last(), {QStringLiteral("LBL1")}).isEmpty(), false);
    QCOMPARE(pdfPageCount(pdfOf(table, QStringLiteral("lists-school-course-group-table.pdf"))), table.pageCount());
}

void TestListsSchool::pupilCourseListPrints() {
    ExpectDialogs dialogs;
    F3 w;
    w.open();
    const Grid& s = *w.GridSinifSube;
    QVERIFY(s.rows() > 8);
    clickCell(w.GridSinifSube, 0, F3::sSec);
    const QStringList labels{QStringLiteral("LBLsira"), QStringLiteral("LBLsinif")};

    // One list: numbered 1 to n over every page, as many rows as the school has enrolments.
    RPR3OgrenciDersListesi2 report(&w);
    QVERIFY(report.run());
    const ReportRows all = detailRows(report, labels);
    QCOMPARE(all.size(), school_.enrolments);
    for (int i = 0; i < all.size(); ++i) QCOMPARE(all[i][0], QString::number(i + 1));
    QVERIFY(!detailRows(report.pages().last(), labels).isEmpty());
    QCOMPARE(pdfPageCount(pdfOf(report, QStringLiteral("lists-school-pupil-course-list-one-list.pdf"))),
             report.pageCount());

    // Pair by pair: each pair from a new page, numbered from 1; every page one pair; no blank page.
    w.Option2->setChecked(true);
    QVERIFY(report.run());
    const QList<ReportRows> pages = detailRowsByPage(report, labels);
    int rows = 0;
    QString pair;
    int number = 0;
    for (const ReportRows& page : pages) {
        QVERIFY(!page.isEmpty());
        for (const QStringList& row : page) {
            if (row[1] != pair) {
                QVERIFY2(row[0] == QStringLiteral("1"), qPrintable(row[1]));
                QVERIFY(&row == &page.first());  // a new pair starts its page
                pair = row[1];
                number = 0;
            }
            QCOMPARE(row[0], QString::number(++number));
            ++rows;
        }
    }
    QCOMPARE(rows, school_.enrolments);
    QCOMPARE(pdfPageCount(pdfOf(report, QStringLiteral("lists-school-pupil-course-list-by-pair.pdf"))),
             report.pageCount());
}

// Both windows opened from their menu buttons, ticked with real clicks, printed into their previews.
void TestListsSchool::bothWindowsInsideTheMainWindow_shownWindow() {
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(24, [] { return new F2; });
    AnaFrm::registerWindow(25, [] { return new F3; });
    AnaFrm main;
    main.resize(1500, 950);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    main.BtnMenu_Click(24);
    QPointer<F2> groups = qobject_cast<F2*>(main.openWindow(24));
    QVERIFY(groups && groups->isVisible());
    QVERIFY(!groups->ProgYukleme->isVisible());
    QVERIFY(!groups->BtnYazdir->isEnabled());
    clickCell(groups->GridDersOgretmen, 1, F2::gSec);
    clickCell(groups->GridDersOgretmen, 3, F2::gSec);
    QTRY_VERIFY(groups->BtnYazdir->isEnabled());
    QCOMPARE(groups->LBLsecilen->text(), QStringLiteral("Seçilen: 2"));
    // A block that wraps in the narrow "SAAT" column gets a row high enough for both lines.
    const Grid& list = *groups->GridDersOgretmen;
    for (int r = 1; r < list.rows(); ++r) {
        const QString saat = list.text(r, F2::gSaat);
        if (saat == QStringLiteral("11-12. DERS")) QVERIFY(list.rowHeight(r) > 300);
        if (saat == QStringLiteral("1-2. DERS") && list.text(r, F2::gDerslik).isEmpty())
            QCOMPARE(list.rowHeight(r), 300);
    }
    keepScreenshot(&main, QStringLiteral("lists-course-group-list-window.png"));
    groups->BtnYazdir->click();
    QVERIFY(!groups->ProgYukleme->isVisible());
    QVERIFY(groups->plainSheet() && groups->plainSheet()->preview());
    keepScreenshot(&main, QStringLiteral("lists-attendance-sheet-preview.png"));
    groups->plainSheet()->toolbarClick(QStringLiteral("KAPAT"));
    groups->OptRapor[0]->click();
    groups->BtnYazdir->click();
    QVERIFY(groups->pupilList() && groups->pupilList()->preview());
    keepScreenshot(&main, QStringLiteral("lists-pupil-list-preview.png"));
    groups->pupilList()->toolbarClick(QStringLiteral("KAPAT"));
    groups->closeWindow();
    flushDeletes();
    QVERIFY(!groups);

    main.BtnMenu_Click(25);
    QPointer<F3> pairs = qobject_cast<F3*>(main.openWindow(25));
    QVERIFY(pairs && pairs->isVisible());
    clickCell(pairs->GridSinifSube, 2, F3::sSec);
    QTRY_VERIFY(pairs->BtnYazdir->isEnabled());
    pairs->Option2->click();
    pairs->BtnYazdir->click();
    QVERIFY(pairs->report() && pairs->report()->preview());
    pairs->closeWindow();
    flushDeletes();
    QVERIFY(!pairs);
}

QTEST_MAIN(TestListsSchool)
#include "tst_listsschool.moc"
