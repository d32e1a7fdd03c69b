/*
 * Checks how RunTimeLabels turns a call into a named, styled label: AclblStil1 makes headings in
 * the page header, AclblStil2 makes cells in the detail. LabelReport runs a function passed by the
 * test inside reportStart, so the labels are added at the point where a real designer would add
 * them. In that function the test sets the prefix and column first, because the next call builds
 * the label's name from them. After run() the tests look the labels up by name and, where printing
 * matters, read the finished pages.
 */
#include <QTest>
#include <functional>

#include "RunTimeLabels.h"
#include "TestSupport.h"
#include "report/Report.h"

namespace {

// A report whose start adds the labels a test asks for, and prints the given number of records.
class LabelReport : public Report {
public:
    // The base Report is already built when labels receives *this, and the function is merely
    // stored here: it runs later, from reportStart. Records default to 1, enough for tests that
    // look at the labels and not at paging.
    LabelReport(RunTimeLabels::Options options, std::function<void(RunTimeLabels&)> start, int records = 1)
        : labels(*this, options), start_(std::move(start)), records_(records) {
        setDefaultFont(QStringLiteral("Tahoma"), 10);
        pageHeader().setHeight(300);
        detail().setHeight(200);
    }
    // Public so that a test can also question the helper after the run, as
    // namesFromPrefixAndColumn does.
    RunTimeLabels labels;

protected:
    void reportStart() override {
        // Restarts the count, so that a further run of the same report would print its records
        // again.
        fetched_ = 0;
        start_(labels);
    }
    // eof is cleared only when there is a record and left as it came at the end. This relies on it
    // arriving set; with 60 records the detail prints 60 times and then stops.
    void fetchData(bool& eof) override {
        if (fetched_ >= records_) return;
        ++fetched_;
        eof = false;
    }

private:
    std::function<void(RunTimeLabels&)> start_;
    int records_;
    int fetched_ = 0;
};

// Neither colour is the white of a label without a back colour or the yellow of weekend heads, so
// a match shows that the colour passed in was used.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);

bool framedAllRound(const ReportLabel& l) {
    const Borders& b = l.borders();
    return b.left.isOn() && b.top.isOn() && b.right.isOn() && b.bottom.isOn();
}

}  // namespace

class TestRunTimeLabels : public QObject {
    Q_OBJECT
private slots:
    void headingLook();
    void headingWeightAndSizePerCall();
    void headingSizeSetAtReportStart();
    void cellLook();
    void cellWithoutBackColourTakesTheEnginesDefault();
    void namesFromPrefixAndColumn();
    void turnedTextKeepsTheBoxAsPassed();
    void weekendHeads_data();
    void weekendHeads();
    void labelsPrintOnEveryPage();
};

void TestRunTimeLabels::headingLook() {
    LabelReport r({.headSize = 8}, [](RunTimeLabels& l) {
        l.headPrefix = QStringLiteral("trhLBL");
        // Prefix and column together give the name: "trhLBL" and 3 make trhLBL3. The weight and
        // size are not passed, so the heading must come out bold and in the headSize of 8.
        l.column = 3;
        l.AclblStil1(QStringLiteral("SIRA"), 100, 500, 405, 1040, 0, kBlue);
    });
    QVERIFY(r.run());
    const ReportLabel* h = r.pageHeader().findLabel(QStringLiteral("trhLBL3"));
    QVERIFY(h);
    QCOMPARE(h->text(), QStringLiteral("SIRA"));
    QCOMPARE(h->geometry(), QRectF(100, 500, 405, 1040));
    QVERIFY(h->format().bold);
    QCOMPARE(h->format().size, 8.0);
    QCOMPARE(h->format().align, ReportStyle::Center);
    QCOMPARE(h->format().valign, ReportStyle::Middle);
    QCOMPARE(h->format().angle, 0);
    QCOMPARE(h->format().family, QStringLiteral("Tahoma"));  // the report's default face
    QCOMPARE(h->backColor(), kBlue);
    QVERIFY(framedAllRound(*h));
    QVERIFY(h->isVisible());
    // Headings go to the page header alone; a copy in the detail would print again with every
    // record.
    QVERIFY(!r.detail().findLabel(QStringLiteral("trhLBL3")));
}

// The attendance sheets' headings: plain where asked, and a size of their own.
void TestRunTimeLabels::headingWeightAndSizePerCall() {
    LabelReport r({.headSize = 7}, [](RunTimeLabels& l) {
        l.headPrefix = QStringLiteral("imza");
        l.column = 12;
        // The size passed last wins over headSize for this one heading: imza12 gets 6, while
        // imza13 passes none and falls back to 7.
        l.AclblStil1(QStringLiteral("imza"), 0, 1260, 292, 720, 900, Qt::white, false, 6);
        l.column = 13;
        l.AclblStil1(QStringLiteral("SIRA"), 292, 1260, 292, 960, 0, Qt::white, true);
    });
    QVERIFY(r.run());
    const ReportLabel& plain = r.label(QStringLiteral("imza12"));
    QVERIFY(!plain.format().bold);
    QCOMPARE(plain.format().size, 6.0);
    const ReportLabel& bold = r.label(QStringLiteral("imza13"));
    QVERIFY(bold.format().bold);
    QCOMPARE(bold.format().size, 7.0);
}

// The course table's headings take the size the user picked in its window.
void TestRunTimeLabels::headingSizeSetAtReportStart() {
    LabelReport r({}, [](RunTimeLabels& l) {
        // Set in the start function and not in the options, so the size has to be read at the time
        // of each call and not fixed when the report is built.
        l.headSize = 11;
        l.headPrefix = QStringLiteral("saatLBL");
        l.column = 1;
        l.AclblStil1(QStringLiteral("PAZARTESİ\r\n1-2. DERS"), 1200, 1190, 1667, 600, 0, QColor(255, 255, 0));
    });
    QVERIFY(r.run());
    QCOMPARE(r.label(QStringLiteral("saatLBL1")).format().size, 11.0);
}

// The codes in the call map to styles: 2 centres the text and 0 puts it left, while 1 sets it in
// the middle of the height. The order of the columns is free, as column 5 is added before column
// 1.
void TestRunTimeLabels::cellLook() {
    LabelReport r({}, [](RunTimeLabels& l) {
        l.column = 5;
        l.AclblStil2(QStringLiteral("ilk"), 2000, 0, 1215, 260, 0, 9, false, 2, 1, kGreen);
        l.column = 1;
        l.AclblStil2(QString(), 405, 0, 2025, 260, 0, 7, true, 0, 1, kGreen);
    });
    QVERIFY(r.run());
    const ReportLabel* c = r.detail().findLabel(QStringLiteral("lbl5"));
    QVERIFY(c);
    QCOMPARE(c->text(), QStringLiteral("ilk"));
    QCOMPARE(c->geometry(), QRectF(2000, 0, 1215, 260));
    QCOMPARE(c->format().size, 9.0);
    QVERIFY(!c->format().bold);
    QCOMPARE(c->format().align, ReportStyle::Center);
    QCOMPARE(c->format().valign, ReportStyle::Middle);
    QVERIFY(c->format().wordWrap);
    QCOMPARE(c->backColor(), kGreen);
    QVERIFY(framedAllRound(*c));
    QVERIFY(c->isVisible());
    const ReportLabel& left = r.label(QStringLiteral("lbl1"));
    QVERIFY(left.format().bold);
    QCOMPARE(left.format().align, ReportStyle::Left);
    QVERIFY(!r.pageHeader().findLabel(QStringLiteral("lbl5")));
}

void TestRunTimeLabels::cellWithoutBackColourTakesTheEnginesDefault() {
    LabelReport r({}, [](RunTimeLabels& l) {
        l.column = 12;
        // The last argument, the back colour, is left out on purpose.
        l.AclblStil2(QString(), 4060, 0, 290, 240, 0, 7, false, 2, 1);
    });
    QVERIFY(r.run());
    // Opaque: the engine's back colour of an opaque label.
    QCOMPARE(r.label(QStringLiteral("lbl12")).backColor(), QColor(Qt::white));
}

void TestRunTimeLabels::namesFromPrefixAndColumn() {
    LabelReport r({}, [](RunTimeLabels& l) {
        l.headPrefix = QStringLiteral("günLBL");
        l.column = 0;
        l.AclblStil1(QStringLiteral("GÜN / SAAT"), 0, 710, 1200, 480, 0, Qt::yellow);
        // Shares column 0 with the headings around it without a clash, since a cell's name takes
        // the fixed "lbl" and ignores headPrefix.
        l.AclblStil2(QString(), 0, 0, 1200, 600, 0, 6, true, 0, 1);
        l.headPrefix = QStringLiteral("saatLBL");
        l.AclblStil1(QStringLiteral("ÖĞRETMEN"), 0, 1190, 1200, 600, 0, Qt::yellow);
    });
    QVERIFY(r.run());
    QCOMPARE(r.label(QStringLiteral("günLBL0")).text(), QStringLiteral("GÜN / SAAT"));
    QCOMPARE(r.label(QStringLiteral("saatLBL0")).text(), QStringLiteral("ÖĞRETMEN"));
    QVERIFY(r.detail().findLabel(QStringLiteral("lbl0")));
    QCOMPARE(RunTimeLabels::cellName(12), QStringLiteral("lbl12"));
    QCOMPARE(RunTimeLabels::headName(QStringLiteral("trhLBL"), 33), QStringLiteral("trhLBL33"));
    // Called after the run, the helper still has the prefix set last, so 7 gives saatLBL7 and not
    // günLBL7.
    QCOMPARE(r.labels.headName(7), QStringLiteral("saatLBL7"));
}

void TestRunTimeLabels::turnedTextKeepsTheBoxAsPassed() {
    LabelReport r({.headSize = 7}, [](RunTimeLabels& l) {
        l.headPrefix = QStringLiteral("günLBL");
        l.column = 12;
        l.AclblStil1(QStringLiteral("..../..../20...."), 4060, 900, 290, 720, 900, Qt::white, false);
    });
    QVERIFY(r.run());
    const ReportLabel& l = r.label(QStringLiteral("günLBL12"));
    QCOMPARE(l.format().angle, 900);
    // Width and height must not be swapped for turned text: the box stays 290 wide and 720 high,
    // in the label as well as on the printed page.
    QCOMPARE(l.geometry(), QRectF(4060, 900, 290, 720));
    const PageItem* item = r.pages()[0].text(QStringLiteral("günLBL12"));
    QVERIFY(item);
    QCOMPARE(item->format().angle, 900);
    // Only the size is compared, because the position on the page need not equal the position
    // inside the header.
    QCOMPARE(item->rect.size(), QSizeF(290, 720));
}

void TestRunTimeLabels::weekendHeads_data() {
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("yellow");
    // The head turns yellow when the option is on and the caption is exactly "Cmt" or "Paz". The
    // rows below change the case, add a blank, take another day or switch the option off, and each
    // must keep the colour passed in.
    QTest::newRow("Cmt") << true << "Cmt" << true;
    QTest::newRow("Paz") << true << "Paz" << true;
    QTest::newRow("lower case") << true << "cmt" << false;
    QTest::newRow("upper case") << true << "PAZ" << false;
    QTest::newRow("blank before") << true << " Cmt" << false;
    QTest::newRow("blank after") << true << "Paz " << false;
    QTest::newRow("weekday") << true << "Cum" << false;
    QTest::newRow("other designer Cmt") << false << "Cmt" << false;
    QTest::newRow("other designer Paz") << false << "Paz" << false;
}

void TestRunTimeLabels::weekendHeads() {
    QFETCH(bool, option);
    QFETCH(QString, caption);
    QFETCH(bool, yellow);
    // Capturing by reference is sound because the function runs inside r.run(), while the fetched
    // values are still in scope.
    LabelReport r({.headSize = 8, .weekendHeadsYellow = option}, [&](RunTimeLabels& l) {
        l.headPrefix = QStringLiteral("günLBL");
        l.column = 7;
        l.AclblStil1(caption, 0, 1020, 405, 520, 0, kBlue);
        // Cells never turn yellow by their caption.
        l.AclblStil2(caption, 0, 0, 405, 260, 0, 7, false, 2, 1, kBlue);
    });
    QVERIFY(r.run());
    QCOMPARE(r.label(QStringLiteral("günLBL7")).backColor(), yellow ? QColor(255, 255, 0) : kBlue);
    QCOMPARE(r.label(QStringLiteral("lbl7")).backColor(), kBlue);
}

// Headings repeat at the top of every page; the cells print once per record.
void TestRunTimeLabels::labelsPrintOnEveryPage() {
    LabelReport r(
        {},
        [](RunTimeLabels& l) {
            // The heading reaches down to 800 + 1000 = 1800, far below the header height of 300
            // set in the constructor, and must still be printed on each page.
            l.headPrefix = QStringLiteral("basLBL");
            l.column = 0;
            l.AclblStil1(QStringLiteral("SIRA"), 0, 800, 396, 1000, 0, Qt::white);
            l.AclblStil2(QStringLiteral("x"), 0, 0, 396, 500, 0, 5, false, 2, 1, Qt::white);
        },
        60);
    QVERIFY(r.run());
    QVERIFY(r.pageCount() > 1);
    int cells = 0;
    for (const ReportPage& p : r.pages()) {
        // Exactly one heading per page, while the cells are added up over the pages and must match
        // the 60 records asked for, with none lost or doubled at a page break.
        QCOMPARE(p.named(QStringLiteral("basLBL0")).size(), 1);
        cells += int(p.named(QStringLiteral("lbl0")).size());
    }
    QCOMPARE(cells, 60);
}

QTEST_MAIN(TestRunTimeLabels)
#include "tst_runtimelabels.moc"
