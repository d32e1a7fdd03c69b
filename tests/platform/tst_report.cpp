#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "report/Report.h"
#include "report/ReportExport.h"
#include "report/ReportTable.h"
#include "report/ReportText.h"
#include "report/XlsWriter.h"

namespace {

using Rows = QList<QStringList>;

// A grouped list: column 0 is the group key; a new group starts on a new page and numbers its rows
// from 1. The page header names the group of its page; the footer gets a closing text after the last row.
class GroupedList : public Report {
public:
    explicit GroupedList(Rows rows, QObject* parent = nullptr) : Report(parent), rows_(std::move(rows)) {
        setCaption(QStringLiteral("BASKI ÖNİZLEME - GRUPLAR"));
        setDocumentName(QStringLiteral("GRUP LİSTESİ"));
        setMargins(360);
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        pageHeader().setHeight(900);
        pageHeader()
            .addLabel("Label1", 0, 0, 8000, 500, QStringLiteral("ÖĞRENCİ GRUP LİSTESİ"))
            .size(14)
            .bold()
            .center();
        pageHeader().addLabel("LBLgrup", 0, 500, 8000, 300).bold();
        detail().setHeight(300);
        detail().addLabel("LBLsira", 0, 0, 600, 300).frame().center();
        detail().addLabel("LBLad", 600, 0, 4000, 300).frame();
        pageFooter().setHeight(300);
        pageFooter().addLabel("LBLaciklama", 0, 0, 8000, 300);
    }
    int pageStarts = 0;

protected:
    void reportStart() override {
        row_ = 0;
        groupRow_ = 1;
        label("LBLaciklama").setText({});
    }
    void pageStart() override { ++pageStarts; }
    void fetchData(bool& eof) override {
        detail().setNewPage(ReportSection::None);
        if (row_ >= rows_.size()) {
            label("LBLaciklama").setText(QStringLiteral("Toplam %1 öğrenci.").arg(rows_.size()));
            return;
        }
        const QStringList& r = rows_[row_];
        label("LBLgrup").setText(r[0]);
        label("LBLsira").setText(QString::number(groupRow_));
        label("LBLad").setText(r[1]);
        ++row_;
        ++groupRow_;
        if (row_ < rows_.size() && rows_[row_][0] != r[0]) {
            groupRow_ = 1;
            detail().setNewPage(ReportSection::After);
        }
        eof = false;
    }

private:
    Rows rows_;
    int row_ = 0;
    int groupRow_ = 1;
};

// One detail record per text: a row label ("satır 0", ...) and the text beside it.
class TextColumn : public Report {
public:
    explicit TextColumn(QStringList texts) : texts_(std::move(texts)) {
        setMargins(360);
        detail().setHeight(300);
        detail().addLabel("LBLno", 0, 0, 1500, 300);
        detail().addLabel("LBLmetin", 1500, 0, 3000, 300).right();
    }

protected:
    void reportStart() override { row_ = 0; }
    void fetchData(bool& eof) override {
        if (row_ >= texts_.size()) return;
        label("LBLno").setText(QStringLiteral("satır %1").arg(row_));
        label("LBLmetin").setText(texts_[row_++]);
        eof = false;
    }

private:
    QStringList texts_;
    int row_ = 0;
};

Rows groupRows(const QList<QPair<QString, int>>& groups) {
    Rows rows;
    for (const auto& g : groups)
        for (int i = 1; i <= g.second; ++i) rows.append({g.first, QStringLiteral("Öğrenci %1-%2").arg(g.first).arg(i)});
    return rows;
}

// A letter: everything in the detail, no data event of its own, and a list subreport below the text.
class ListRows : public Report {
public:
    explicit ListRows(int count) : count_(count) {
        detail().setHeight(400);
        detail().addLabel("LBL1", 0, 0, 800, 400).frame();
        detail().addLabel("LBL2", 800, 0, 4000, 400).frame();
    }

protected:
    void reportStart() override { row_ = 1; }
    void fetchData(bool& eof) override {
        if (row_ > count_) return;
        label("LBL1").setText(QString::number(row_));
        label("LBL2").setText(QStringLiteral("Satır %1").arg(row_));
        ++row_;
        eof = false;
    }

private:
    int count_;
    int row_ = 1;
};

class Letter : public Report {
public:
    explicit Letter(int listRows) : listRows_(listRows) {
        setMargins(720);
        detail().setHeight(3000);
        detail()
            .addLabel("LBLbaslik", 0, 0, 9000, 600, QStringLiteral("T.C.\r\nİLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"))
            .center()
            .bold();
        detail().addLabel("LBLmetin", 0, 700, 9000, 800);
        detail().addSubReport("SubReport1", 0, 1600, 9000, 400);
        detail().addLabel("LBLalt", 0, 2100, 9000, 300, QStringLiteral("Okul Müdürü"));
    }

protected:
    void reportStart() override {
        label("LBLmetin").setText(QStringLiteral("Gereğini rica ederim."));
        subReport("SubReport1").setReport(new ListRows(listRows_));
    }

private:
    int listRows_;
};

QString tempPath(const QTemporaryDir& dir, const QString& name) {
    return QDir(dir.path()).filePath(name);
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void pagingAndGroups();
    void headerAndFooterPerPage();
    void emptySourceGivesHeadersOnly();
    void noTrailingBlankPage();
    void runtimeLabelsAndGrowth();
    void letterPrintsOnceAndSubreportFlows();
    void missingLabelIsReported();
    void linesBoxesPicturesAndText();
    void exportsReadBack();
    void xlsWriterLargeWorkbook();
    void xlsPlainNumbers_data();
    void xlsPlainNumbers();
    void previewToolsAndNavigation();
    void previewOutlivesItsReport();
    void reprintStartsFromTheDesignedLayout();
    void wordWiderThanItsBoxBreaksInside_data();
    void wordWiderThanItsBoxBreaksInside();
    void brokenWordPaintsInsideItsBox();
    void growingRowTakesItsTallestCell();
    void growingRowsBreakPages();
    void growingTextBelowMovesDown();
    void exportsKeepOverlappingTexts();
    void reportTableAndRowReader();
    void previewOpensOverTheArea();
    void tableWiderThanThePrintWidthPrintsWhole();
    void headsShrinkBeforeAWordBreaks_data();
    void headsShrinkBeforeAWordBreaks();
    void closingRowNeverStandsAlone_data();
    void closingRowNeverStandsAlone();
    void growingFooterStaysOnItsHalfOfThePage();
    void cutTextShowsWholeLinesOnly();
    void lineFootBelowTheBox_data();
    void lineFootBelowTheBox();
    void itemsOfAControlShareTheirLook();
};

void TestReport::pagingAndGroups() {
    // 3 rows of group A, 50 of B (more than a page), 1 of C.
    GroupedList r(groupRows({{"A", 3}, {"B", 50}, {"C", 1}}));
    QVERIFY(r.run());
    // A4 16838 high: 360 + 900 header ... body to 16838-360-300: (16178-1260)/300 = 49 rows a page.
    QCOMPARE(r.pageCount(), 4);  // A | B 49 | B 1 | C
    QCOMPARE(r.pageStarts, 4);
    auto rowsOn = [&](int p) { return r.pages()[p].named(QStringLiteral("LBLad")).size(); };
    QCOMPARE(rowsOn(0), 3);
    QCOMPARE(rowsOn(1), 49);
    QCOMPARE(rowsOn(2), 1);
    QCOMPARE(rowsOn(3), 1);
    // The group counter restarts with each group and runs on over a continuation page.
    QCOMPARE(r.pages()[1].named(QStringLiteral("LBLsira")).first()->text, QStringLiteral("1"));
    QCOMPARE(r.pages()[2].named(QStringLiteral("LBLsira")).first()->text, QStringLiteral("50"));
    QCOMPARE(r.pages()[3].named(QStringLiteral("LBLsira")).first()->text, QStringLiteral("1"));
    // Detail rows follow one another down the page, under the header.
    const auto names = r.pages()[1].named(QStringLiteral("LBLad"));
    QCOMPARE(names[0]->rect.top(), 360.0 + 900);
    QCOMPARE(names[1]->rect.top(), 360.0 + 1200);
    QCOMPARE(names[0]->rect.left(), 360.0 + 600);
    QCOMPARE(r.pages()[0].size, QSizeF(11906, 16838));
}

void TestReport::headerAndFooterPerPage() {
    GroupedList r(groupRows({{"A", 3}, {"B", 50}, {"C", 1}}));
    QVERIFY(r.run());
    const QStringList expected{"A", "B", "B", "C"};
    for (int p = 0; p < r.pageCount(); ++p) {
        QVERIFY(r.pages()[p].text("LBLgrup"));
        QCOMPARE(r.pages()[p].text("LBLgrup")->text, expected[p]);
    }
    // The closing text, set after the last record, is only on the last page's footer, at the foot.
    for (int p = 0; p < 3; ++p) QVERIFY(!r.pages()[p].text("LBLaciklama"));
    const PageItem* foot = r.pages()[3].text("LBLaciklama");
    QVERIFY(foot);
    QCOMPARE(foot->text, QStringLiteral("Toplam 54 öğrenci."));
    QCOMPARE(foot->rect.top(), 16838.0 - 360 - 300);
    // A second run starts afresh.
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 4);
    QCOMPARE(r.pages()[0].text("LBLgrup")->text, QStringLiteral("A"));
}

void TestReport::emptySourceGivesHeadersOnly() {
    GroupedList r({});
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 1);
    QVERIFY(r.pages()[0].hasText(QStringLiteral("ÖĞRENCİ GRUP LİSTESİ")));
    QVERIFY(r.pages()[0].named(QStringLiteral("LBLad")).isEmpty());
    QCOMPARE(r.pageStarts, 1);
}

void TestReport::noTrailingBlankPage() {
    // Every row its own group: a break after each record, none after the last.
    GroupedList r(groupRows({{"A", 1}, {"B", 1}, {"C", 1}}));
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 3);
    // Exactly a page full: 49 rows fit, no empty page follows.
    GroupedList full(groupRows({{"A", 49}}));
    QVERIFY(full.run());
    QCOMPARE(full.pageCount(), 1);
    GroupedList over(groupRows({{"A", 50}}));
    QVERIFY(over.run());
    QCOMPARE(over.pageCount(), 2);
}

namespace {
// Run-time labels: a column grid built at report start, found by name for every row; the detail
// height changes at run time.
class RuntimeGrid : public Report {
public:
    RuntimeGrid() {
        pageHeader().setHeight(200);
        detail().setHeight(100);
    }
    int rowHeight = 400;

protected:
    void reportStart() override {
        row_ = 0;
        for (int c = 0; c < 3; ++c) {
            pageHeader()
                .addLabel(QStringLiteral("günLBL%1").arg(c), c * 1000, 500, 1000, 900, QStringLiteral("Gün %1").arg(c))
                .bold()
                .center()
                .middle()
                .frame()
                .backColor(Qt::yellow)
                .angle(c == 2 ? 900 : 0);
            detail().addLabel(QStringLiteral("lbl%1").arg(c), c * 1000, 0, 1000, 260).frame().middle();
        }
    }
    void fetchData(bool& eof) override {
        if (row_ >= 3) return;
        for (int c = 0; c < 3; ++c)
            label(QStringLiteral("lbl%1").arg(c)).setText(QStringLiteral("%1/%2").arg(row_).arg(c));
        label(QStringLiteral("lbl1")).setBackColor(row_ == 1 ? QColor(255, 128, 128) : QColor(Qt::white));
        if (row_ == 2) detail().setHeight(rowHeight);
        ++row_;
        eof = false;
    }

private:
    int row_ = 0;
};
}  // namespace

void TestReport::runtimeLabelsAndGrowth() {
    RuntimeGrid r;
    QVERIFY(r.run());
    const ReportPage& p = r.pages()[0];
    // The header grows to hold the heads added below its stored height (500 + 900).
    const auto cells = p.named(QStringLiteral("lbl0"));
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells[0]->rect.top(), 1440.0 + 1400);
    // The detail grows to its labels (260), and to the height set at run time for the last row.
    QCOMPARE(cells[1]->rect.top(), cells[0]->rect.top() + 260);
    QCOMPARE(cells[2]->rect.top(), cells[1]->rect.top() + 260);
    QCOMPARE(p.named(QStringLiteral("lbl1"))[1]->back(), QColor(255, 128, 128));
    QCOMPARE(p.named(QStringLiteral("lbl1"))[2]->back(), QColor(Qt::white));
    QCOMPARE(p.text(QStringLiteral("günLBL2"))->format().angle, 900);
    QCOMPARE(p.text(QStringLiteral("lbl2"))->text, QStringLiteral("0/2"));
    // Each run adds the labels again only if the report does; names stay findable.
    QVERIFY(r.findLabel(QStringLiteral("günLBL1")));
    QVERIFY(!r.findLabel(QStringLiteral("günLBL9")));
}

void TestReport::letterPrintsOnceAndSubreportFlows() {
    {
        Letter l(3);
        QVERIFY(l.run());
        QCOMPARE(l.pageCount(), 1);
        const ReportPage& p = l.pages()[0];
        QCOMPARE(p.named(QStringLiteral("LBLbaslik")).size(), 1);
        const auto rows = p.named(QStringLiteral("LBL2"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0]->rect.top(), 720.0 + 1600);
        QCOMPARE(rows[2]->rect.top(), 720.0 + 1600 + 800);
        // The text below the subreport moves down by what the rows needed beyond its 400 twips.
        QCOMPARE(p.text(QStringLiteral("LBLalt"))->rect.top(), 720.0 + 2100 + 800);
    }
    {
        // 40 rows of 400 twips from 2320 down: (16838 - 720 - 2320) / 400 = 34 rows on the first page.
        Letter l(40);
        QVERIFY(l.run());
        QCOMPARE(l.pageCount(), 2);
        QCOMPARE(l.pages()[0].named(QStringLiteral("LBL2")).size(), 34);
        const auto second = l.pages()[1].named(QStringLiteral("LBL2"));
        QCOMPARE(second.size(), 6);
        QCOMPARE(second[0]->text, QStringLiteral("Satır 35"));
        QCOMPARE(second[0]->rect.top(), 720.0);
        QCOMPARE(l.pages()[1].text(QStringLiteral("LBLalt"))->rect.top(), 720.0 + 6 * 400 + 100);
        QVERIFY(l.pages()[1].named(QStringLiteral("LBLbaslik")).isEmpty());
    }
}

namespace {
class Broken : public Report {
protected:
    void fetchData(bool& eof) override {
        label(QStringLiteral("yok")).setText(QStringLiteral("x"));
        eof = false;
    }
};
}  // namespace

void TestReport::missingLabelIsReported() {
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    Broken r;
    QVERIFY(!r.run());
    QCOMPARE(r.pageCount(), 0);
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QVERIFY(dialogs.last().text.contains(QStringLiteral("yok")));
}

namespace {
class Drawing : public Report {
public:
    Drawing() {
        setPaperSize(Letter);
        setOrientation(Landscape);
        setMargins(500, 400, 500, 400);
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        detail().setHeight(2000);
        detail().addLine("Line1", 0, 100, 5000, 100).setLineWidth(30);
        detail().addBox("Shape1", 0, 200, 2000, 1000).setFillColor(QColor(0xE0, 0xE0, 0xE0));
        detail().addPicture("Image1", 2500, 200, 800, 400, logo);
        detail()
            .addTextBox("TXTmetin", 0, 1300, 1500, 600, QStringLiteral("Birinci satır\r\nİkinci satır uzun uzun uzun"))
            .font(QStringLiteral("Times New Roman"), 9.75)
            .italic()
            .underline()
            .foreColor(Qt::red)
            .right()
            .valign(2);
        detail().addLabel("LBLbos", 2000, 1300, 500, 300);  // empty and transparent: nothing printed
    }
};
}  // namespace

void TestReport::linesBoxesPicturesAndText() {
    Drawing r;
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 1);
    const ReportPage& p = r.pages()[0];
    QCOMPARE(p.size, QSizeF(15840, 12240));
    const PageItem* line = p.named("Line1").first();
    QCOMPARE(line->kind, PageItem::Line);
    QCOMPARE(line->line(), QLineF(500, 500, 5500, 500));
    QCOMPARE(line->penWidth(), 30.0);
    const PageItem* box = p.named("Shape1").first();
    QCOMPARE(box->kind, PageItem::Rect);
    QCOMPARE(box->rect, QRectF(500, 600, 2000, 1000));
    QCOMPARE(box->back(), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(p.named("Image1").first()->kind, PageItem::Picture);
    const PageItem* text = p.text("TXTmetin");
    QCOMPARE(text->format().family, QStringLiteral("Times New Roman"));
    QCOMPARE(text->format().size, 9.75);
    QVERIFY(text->format().italic && text->format().underline);
    QCOMPARE(text->format().align, ReportStyle::Right);
    QCOMPARE(text->format().valign, ReportStyle::Bottom);
    QVERIFY(p.named("LBLbos").isEmpty());
    // Everything draws, on paper of the report's size.
    QTemporaryDir dir;
    const QString pdf = tempPath(dir, "cizim.pdf");
    r.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 1);
    QImage img(792, 612, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(img.width() / 15840.0, img.height() / 12240.0);
    ReportExport::paintPage(painter, p);
    painter.end();
    QCOMPARE(img.pixelColor(int((500 + 2500 + 400) / 20.0), int((400 + 200 + 200) / 20.0)), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(int(600 / 20.0), int(1400 / 20.0)), QColor(0xE0, 0xE0, 0xE0));
}

void TestReport::exportsReadBack() {
    QTemporaryDir dir;
    GroupedList r(groupRows({{"Ğ-ŞÇÖÜİı", 2}, {"B", 60}}));
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 3);

    const QString pdf = tempPath(dir, "rapor.pdf");
    r.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 3);

    const QString xls = tempPath(dir, "rapor.xls");
    r.exportXls(xls);
    QString error;
    const auto cells = xlsCells(xls, 0, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList texts = cells.values();
    QCOMPARE(texts.count(QStringLiteral("ÖĞRENCİ GRUP LİSTESİ")), 3);  // the page header on each page
    QVERIFY(texts.contains(QStringLiteral("Ğ-ŞÇÖÜİı")));
    QVERIFY(texts.contains(QStringLiteral("Öğrenci B-60")));
    QVERIFY(texts.contains(QStringLiteral("Toplam 62 öğrenci.")));
    // A row's number and name stand side by side in one sheet row.
    QPair<int, int> at{-1, -1};
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
        if (it.value() == QStringLiteral("Öğrenci B-1")) at = it.key();
    QVERIFY(at.first >= 0);
    QCOMPARE(cells.value({at.first, at.second - 1}), QStringLiteral("1"));

    const QString rtf = tempPath(dir, "rapor.rtf");
    r.exportRtf(rtf);
    const QString plain = rtfPlainText(rtf);
    QVERIFY(plain.contains(QStringLiteral("ÖĞRENCİ GRUP LİSTESİ")));
    QVERIFY(plain.contains(QStringLiteral("Ğ-ŞÇÖÜİı")));
    QVERIFY(plain.contains(QStringLiteral("Öğrenci B-60")));
    QFile f(rtf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QVERIFY(raw.startsWith("{\\rtf1\\ansi\\ansicpg1254"));
    QVERIFY(raw.contains("\\u286\\'d0"));         // Ğ with its Windows-1254 byte
    for (char c : raw) QVERIFY(uchar(c) < 0x80);  // plain ASCII throughout

    // A path that cannot be written gives the engine's error, and no file.
    const QString bad = tempPath(dir, "yok/klasör/rapor.xls");
    try {
        r.exportXls(bad);
        QFAIL("no error");
    } catch (const ReportError& e) {
        QCOMPARE(e.code(), int(ReportError::FileAccess));
    }
    QVERIFY(!QFile::exists(bad));
    keepArtifact(pdf, QStringLiteral("engine-grouped.pdf"));
}

void TestReport::xlsPlainNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");  // shows the value as printed in a Turkish spreadsheet
    QTest::newRow("whole") << "12" << true << 12.0 << "0";
    QTest::newRow("zero") << "0" << true << 0.0 << "0";
    QTest::newRow("negative") << "-3" << true << -3.0 << "0";
    QTest::newRow("decimal comma") << "2,5" << true << 2.5 << "0.0";
    QTest::newRow("amount") << "93,05" << true << 93.05 << "0.00";
    QTest::newRow("amount with thousands") << "1.234,50" << true << 1234.5 << "#,##0.00";
    QTest::newRow("thousands") << "12.345.678" << true << 12345678.0 << "#,##0";
    QTest::newRow("trailing zeros kept") << "0,500" << true << 0.5 << "0.000";
    QTest::newRow("fifteen digits") << "123456789012345" << true << 123456789012345.0 << "0";
    QTest::newRow("leading zero") << "05" << false << 0.0 << "";
    QTest::newRow("group name") << "1.GRUP" << false << 0.0 << "";
    QTest::newRow("date") << "12.03.2019" << false << 0.0 << "";
    QTest::newRow("decimal point") << "1.5" << false << 0.0 << "";
    QTest::newRow("leading group of 0") << "0.083" << false << 0.0 << "";
    QTest::newRow("class level") << "9. SINIF" << false << 0.0 << "";
    QTest::newRow("blank before") << " 4" << false << 0.0 << "";
    QTest::newRow("plus sign") << "+4" << false << 0.0 << "";
    QTest::newRow("minus zero") << "-0" << false << 0.0 << "";
    QTest::newRow("comma without digits") << "4," << false << 0.0 << "";
    QTest::newRow("sixteen digits") << "1234567890123456" << false << 0.0 << "";
    QTest::newRow("exponent") << "1e5" << false << 0.0 << "";
    QTest::newRow("dash") << "-" << false << 0.0 << "";
}

// A printed number becomes a number cell that a spreadsheet can sum, shown as it was printed; a text
// that only looks like one (a school number "05", "1.GRUP", a date) stays text.
void TestReport::xlsPlainNumbers() {
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    QFETCH(QString, format);
    TextColumn r({QStringLiteral("başlık"), text, QStringLiteral("7")});
    QVERIFY(r.run());
    QTemporaryDir dir;
    const QString xls = tempPath(dir, "sayilar.xls");
    r.exportXls(xls);
    QString error;
    const auto cells = xlsCells(xls, 0, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QPair<int, int> at{-1, -1};
    for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
        if (it.value() == QStringLiteral("satır 1")) at = {it.key().first, it.key().second + 1};
    QVERIFY(at.first >= 0);
    const auto numbers = xlsNumbers(xls);
    QCOMPARE(numbers.contains(at), number);
    if (number)
        QCOMPARE(numbers.value(at), (XlsNumber{value, format}));
    else
        QCOMPARE(cells.value(at), text);
    // The row's label and the other rows are as they were.
    QCOMPARE(numbers.size(), number ? 2 : 1);
    QVERIFY(cells.values().contains(QStringLiteral("başlık")));
}

void TestReport::xlsWriterLargeWorkbook() {
    // Enough strings for the shared string table to run over several records, and a workbook big
    // enough for the compound file to need more than one FAT sector.
    XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Büyük"));
    XlsWriter::CellStyle st;
    st.borders = Borders::all();
    const int style = w.addStyle(st);
    for (int r = 0; r < 3000; ++r)
        for (int c = 0; c < 5; ++c)
            w.setCell(s, r, c, QStringLiteral("Hücre ğüşiöç %1-%2 %3").arg(r).arg(c).arg(QString(r % 7, u'x')), style);
    w.merge(s, 3000, 0, 3001, 4);
    w.setCell(s, 3000, 0, QStringLiteral("Birleşik"), style);
    QTemporaryDir dir;
    const QString path = tempPath(dir, "buyuk.xls");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(w.file());
    f.close();
    QVERIFY(QFileInfo(path).size() > 128 * 512);
    QString error;
    const auto cells = xlsCells(path, 0, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(cells.size(), 15001);
    QCOMPARE(cells.value({2999, 4}), QStringLiteral("Hücre ğüşiöç 2999-4 xxx"));
    QCOMPARE(cells.value({0, 0}), QStringLiteral("Hücre ğüşiöç 0-0 "));
    QCOMPARE(cells.value({3000, 0}), QStringLiteral("Birleşik"));
}

void TestReport::previewToolsAndNavigation() {
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    GroupedList r(groupRows({{"A", 3}, {"B", 50}, {"C", 1}}));
    r.setPreviewZoom(Report::FitWidth);
    QVERIFY(r.show(&area));
    ReportPreview* p = r.preview();
    QVERIFY(p);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(area.subWindowList().first()->windowTitle(), QStringLiteral("BASKI ÖNİZLEME - GRUPLAR"));
    QCOMPARE(p->pageCount(), 4);
    QCOMPARE(p->toolCaptions().first(), QStringLiteral("Yazdır"));
    QVERIFY(p->clickTool(QStringLiteral("Son Sayfa")));
    QCOMPARE(p->currentPage(), 3);
    QVERIFY(p->clickTool(QStringLiteral("Önceki")));
    QCOMPARE(p->currentPage(), 2);
    QVERIFY(p->clickTool(QStringLiteral("İlk Sayfa")));
    QCOMPARE(p->currentPage(), 0);
    // Fit to width: the page's width fills the view.
    QVERIFY(p->scale() > 0.02);
    p->setZoom(100);
    QCOMPARE(p->scale(), p->logicalDpiX() / 1440.0);
    QTest::qWait(50);
    keepScreenshot(area.subWindowList().first(), QStringLiteral("engine-preview.png"));
    // Showing again runs the report again into the same window.
    QVERIFY(r.show(&area));
    QCOMPARE(area.subWindowList().size(), 1);
    QSignalSpy closed(&r, &Report::previewClosed);
    r.closePreview();
    flushDeletes();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!r.preview());
}

void TestReport::previewOutlivesItsReport() {
    // A report deleted while its preview is open takes the preview with it; nothing dangles.
    QMdiArea area;
    auto* r = new GroupedList(groupRows({{"A", 3}}));
    QVERIFY(r->show(&area));
    QPointer<ReportPreview> p = r->preview();
    delete r;
    QVERIFY(!p);
    QCOMPARE(area.subWindowList().size(), 0);
}

namespace {
// A statistics-like report whose columns are built at run time: one kind prints classes, the other
// teachers, with other heads, other cells and another number of columns.
class Switching : public Report {
public:
    Switching() {
        setMargins(360);
        pageHeader().setHeight(900);
        pageHeader().addLabel("Label1", 0, 0, 6000, 400, QStringLiteral("İSTATİSTİK")).bold();
        detail().setHeight(300);
    }
    bool teachers = false;

protected:
    void reportStart() override {
        row_ = 0;
        const QStringList heads = columns();
        for (int c = 0; c < heads.size(); ++c) {
            pageHeader()
                .addLabel(QStringLiteral("basLBL%1").arg(c), c * 1500, 500, 1500, 300, heads[c])
                .frame()
                .opaque();
            detail().addLabel(QStringLiteral("lbl%1").arg(c), c * 1500, 0, 1500, 300).frame().opaque();
        }
    }
    void fetchData(bool& eof) override {
        if (row_ >= 2) return;
        const QStringList heads = columns();
        for (int c = 0; c < heads.size(); ++c)
            label(QStringLiteral("lbl%1").arg(c)).setText(QStringLiteral("%1 %2").arg(heads[c]).arg(row_ + 1));
        ++row_;
        eof = false;
    }

private:
    QStringList columns() const {
        return teachers ? QStringList{"ÖĞRETMEN", "SAAT"} : QStringList{"SINIF", "ŞUBE", "ÖĞRENCİ"};
    }
    int row_ = 0;
};

QStringList headsOn(const ReportPage& p) {
    QStringList heads;
    for (const PageItem& it : p.items())
        if (it.name.startsWith(QStringLiteral("basLBL"))) heads.append(it.text);
    return heads;
}
}  // namespace

void TestReport::reprintStartsFromTheDesignedLayout() {
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    Switching r;
    QVERIFY(r.show(&area));
    QCOMPARE(headsOn(r.pages()[0]), (QStringList{"SINIF", "ŞUBE", "ÖĞRENCİ"}));
    QCOMPARE(detailRows(r, {"lbl0", "lbl1", "lbl2"}),
             (ReportRows{{"SINIF 1", "ŞUBE 1", "ÖĞRENCİ 1"}, {"SINIF 2", "ŞUBE 2", "ÖĞRENCİ 2"}}));
    // Switched to the other kind and printed again while the preview is open: the other kind only,
    // with its cells filled.
    r.teachers = true;
    QVERIFY(r.show(&area));
    QCOMPARE(headsOn(r.pages()[0]), (QStringList{"ÖĞRETMEN", "SAAT"}));
    QCOMPARE(detailRows(r, {"lbl0", "lbl1", "lbl2"}),
             (ReportRows{{"ÖĞRETMEN 1", "SAAT 1", ""}, {"ÖĞRETMEN 2", "SAAT 2", ""}}));
    QCOMPARE(r.preview()->pages()[0].texts(), r.pages()[0].texts());
    // The layout holds the designed controls and this run's only.
    QCOMPARE(r.pageHeader().count(), 1 + 2);
    QCOMPARE(r.detail().count(), 2);
    QVERIFY(!r.pageHeader().label("Label1").isRunTime());
    QVERIFY(r.detail().label("lbl0").isRunTime());
    QVERIFY(!r.findLabel(QStringLiteral("lbl2")));
    // And back again.
    r.teachers = false;
    QVERIFY(r.run());
    QCOMPARE(headsOn(r.pages()[0]), (QStringList{"SINIF", "ŞUBE", "ÖĞRENCİ"}));
    QCOMPARE(detailRows(r, {"lbl2"}), (ReportRows{{"ÖĞRENCİ 1"}, {"ÖĞRENCİ 2"}}));
}

void TestReport::wordWiderThanItsBoxBreaksInside_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("wholeWords");  // breaks between words only
    // A date head of the signed attendance sheet: 5 points in a box one unit (292 twips) wide; two
    // lines fit its 240 twips.
    QTest::newRow("date in a narrow head") << QStringLiteral("14.10.2019") << 5.0 << false << 292.0 << 2 << false;
    // A fixed head of the plain sheet: two units wide, 7 points bold; the first word alone is too wide.
    QTest::newRow("long first word") << QStringLiteral("ÖĞRENCİ NO") << 7.0 << true << 580.0 << 2 << false;
    // Words that fit break between words only.
    QTest::newRow("words that fit") << QStringLiteral("ÖĞRENCİ AD SOYAD") << 7.0 << true << 1450.0 << 2 << true;
    QTest::newRow("one line") << QStringLiteral("ÖĞRENCİ AD SOYAD") << 7.0 << true << 2500.0 << 1 << true;
    QTest::newRow("line breaks kept") << QStringLiteral("SINIF\r\nŞUBE") << 7.0 << false << 2000.0 << 2 << true;
}

void TestReport::wordWiderThanItsBoxBreaksInside() {
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(double, width);
    QFETCH(int, lineCount);
    QFETCH(bool, wholeWords);
    TextFormat f;
    f.family = QStringLiteral("Tahoma");
    f.size = points;
    f.bold = bold;
    f.align = ReportStyle::Center;
    const QStringList lines = ReportText::lines(text, f, width);
    QCOMPARE(lines.size(), lineCount);
    // Nothing is lost or doubled, and every line fits the box.
    QString joined = lines.join(QString());
    QString plain = text;
    plain.remove(QStringLiteral("\r\n"));
    QCOMPARE(joined.remove(u' '), plain.remove(u' '));
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")));
    for (const QString& line : lines) {
        QVERIFY2(ReportText::metrics(f).horizontalAdvance(line.trimmed()) <= width + 0.5, qPrintable(line));
        if (wholeWords)
            for (const QString& w : line.trimmed().split(u' ')) QVERIFY2(words.contains(w), qPrintable(line));
    }
    // The height the lines need is what a growing label takes.
    QCOMPARE(ReportText::height(text, f, width), lines.size() * ReportText::metrics(f).height());
}

namespace {
// The heads of the attendance sheets: narrow boxes, small fonts, dates turned to read upwards.
class Heads : public Report {
public:
    Heads() {
        setOrientation(Landscape);
        setMargins(400);
        setDefaultFont(QStringLiteral("Tahoma"), 7);
        pageHeader().setHeight(2000);
        const int u = 292;
        auto head = [&](const QString& name, const QString& text, double left, double top, double width,
                        double height) -> ReportLabel& {
            return pageHeader().addLabel(name, left, top, width, height, text).center().middle().frame().opaque();
        };
        head("LBL9", QStringLiteral("ÖĞRENCİ NO"), 0, 0, 2 * u, 960).bold();
        head("LBL10", QStringLiteral("ÖĞRENCİ AD SOYAD"), 2 * u, 0, 5 * u, 960).bold();
        for (int k = 0; k < 3; ++k) {
            head(QStringLiteral("imza%1").arg(k), QStringLiteral("imza"), 7 * u + k * u, 0, u, 720).size(6).angle(900);
            head(QStringLiteral("günLBL%1").arg(k), QStringLiteral("14.10.2019"), 7 * u + k * u, 720, u, 240).size(5);
        }
        for (int k = 0; k < 3; ++k)
            head(QStringLiteral("günLBLd%1").arg(k), QStringLiteral("1%1.10.2019").arg(k), 12 * u + k * 290, 0, 290,
                 720)
                .angle(900);
    }
};
}  // namespace

void TestReport::brokenWordPaintsInsideItsBox() {
    Heads r;
    QVERIFY(r.run());
    // The 5-point date head painted at a quarter of a pixel per twip: the date shows on two lines
    // inside its box (one line cut at both ends before).
    QImage img(int(r.pageSize().width() / 4), int(r.pageSize().height() / 4), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(0.25, 0.25);
    ReportPage page = r.pages()[0];
    const PageItem head = *page.text(QStringLiteral("günLBL0"));
    PageItem top = head;
    PageLook look = *head.look;
    look.borders = Borders();
    look.format.valign = ReportStyle::Top;
    top.look = std::make_shared<const PageLook>(look);
    page.setItems({top});
    ReportExport::paintPage(painter, page);
    painter.end();
    auto inkIn = [&](const QRectF& twips) {
        const QRect px = QRectF(twips.topLeft() / 4, twips.size() / 4).toAlignedRect() & img.rect();
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (qGray(img.pixel(x, y)) < 160) return true;
        return false;
    };
    const QRectF box = head.rect;
    const double line = ReportText::metrics(head.format()).height();
    QVERIFY(inkIn(QRectF(box.left(), box.top(), box.width(), line)));         // the first line
    QVERIFY(inkIn(QRectF(box.left(), box.top() + line, box.width(), line)));  // the second line
    QVERIFY(!inkIn(QRectF(0, 0, box.left() - 8, 20000)));                     // nothing left of the box
    QVERIFY(!inkIn(QRectF(box.right() + 8, 0, 20000, 20000)));                // nor right of it
    QVERIFY(!inkIn(QRectF(0, box.bottom() + 8, 20000, 20000)));               // nor below it

    QTemporaryDir dir;
    const QString pdf = tempPath(dir, "basliklar.pdf");
    r.exportPdf(pdf);
    keepArtifact(pdf, QStringLiteral("engine-narrow-heads.pdf"));
}

namespace {
// A list whose rows hold a note that may run over several lines: the three cells grow together.
class Notes : public Report {
public:
    explicit Notes(QStringList notes, QObject* parent = nullptr) : Report(parent), notes_(std::move(notes)) {
        setMargins(360);
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        pageHeader().setHeight(400);
        pageHeader().addLabel("Label1", 0, 0, 6000, 400, QStringLiteral("NOTLAR")).bold();
        detail().setHeight(300);
        table = new ReportTable(pageHeader(), 0, 0, detail(), 300);
        table->growing().add({{"", "", "LBLsira", 0, 500, ReportStyle::Center},
                              {"", "", "LBLad", 500, 2000},
                              {"", "", "LBLnot", 2500, 1500}});
        detail().label("LBLsira").middle();
        // Not part of the row: keeps its height.
        detail().addLabel("LBLsabit", 4000, 0, 600, 300).frame();
    }
    ~Notes() override { delete table; }
    ReportTable* table;

protected:
    void reportStart() override { row_ = 0; }
    void fetchData(bool& eof) override {
        if (row_ >= notes_.size()) return;
        label("LBLsira").setText(QString::number(row_ + 1));
        label("LBLad").setText(QStringLiteral("Öğrenci %1").arg(row_ + 1));
        label("LBLnot").setText(notes_[row_]);
        label("LBLsabit").setText(notes_[row_]);
        ++row_;
        eof = false;
    }

private:
    QStringList notes_;
    int row_ = 0;
};
}  // namespace

void TestReport::growingRowTakesItsTallestCell() {
    const QString three = QStringLiteral("Birinci satır\r\nİkinci satır\r\nÜçüncü satır");
    const QString wraps = QStringLiteral("Uzun bir açıklama ki bu hücreye tek satırda sığmaz, alt satırlara iner.");
    Notes r({QStringLiteral("Kısa"), three, wraps, QStringLiteral("Son")});
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 1);
    const ReportPage& p = r.pages()[0];
    const auto sira = p.named("LBLsira"), ad = p.named("LBLad"), note = p.named("LBLnot"), fixed = p.named("LBLsabit");
    QCOMPARE(note.size(), 4);
    const TextFormat& f = note[0]->format();
    // A row whose note fits keeps the designed height.
    QCOMPARE(note[0]->rect.height(), 300.0);
    QCOMPARE(sira[0]->rect.top(), 360.0 + 400);
    for (int i : {1, 2}) {
        // The whole text: every line printed, in a box as tall as the lines need (with some room).
        const double need = ReportText::height(note[i]->text, f, 1500);
        QVERIFY(need > 300);
        QCOMPARE(note[i]->text, i == 1 ? three : wraps);
        QCOMPARE(note[i]->rect.height(), need + 60);
        // The cells of the row are as tall as the tallest, so their frames join.
        QCOMPARE(sira[i]->rect.height(), note[i]->rect.height());
        QCOMPARE(ad[i]->rect.height(), note[i]->rect.height());
        QCOMPARE(sira[i]->rect.top(), note[i]->rect.top());
        // The next row starts below it.
        QCOMPARE(sira[i + 1]->rect.top(), note[i]->rect.bottom());
        // A label outside the row keeps its height (its text is cut at the bottom).
        QCOMPARE(fixed[i]->rect.height(), 300.0);
    }
    QCOMPARE(ReportText::lines(three, f, 1500).size(), 3);
    QVERIFY(ReportText::lines(wraps, f, 1500).size() >= 3);
    QCOMPARE(note[3]->rect.height(), 300.0);
    QCOMPARE(detailRows(r, r.table->detailNames()), (ReportRows{{"1", "Öğrenci 1", "Kısa"},
                                                                {"2", "Öğrenci 2", three},
                                                                {"3", "Öğrenci 3", wraps},
                                                                {"4", "Öğrenci 4", "Son"}}));

    QTemporaryDir dir;
    const QString pdf = tempPath(dir, "notlar.pdf");
    r.exportPdf(pdf);
    keepArtifact(pdf, QStringLiteral("engine-growing-rows.pdf"));
}

void TestReport::growingRowsBreakPages() {
    // Rows of five lines: fewer fit on a page than rows of one line, and no row runs past the body.
    QStringList notes;
    for (int i = 0; i < 40; ++i) notes.append(QStringLiteral("a\r\nb\r\nc\r\nd\r\ne"));
    Notes r(notes);
    QVERIFY(r.run());
    const double rowHeight = r.pages()[0].named("LBLnot")[0]->rect.height();
    QVERIFY(rowHeight > 5 * 150);
    const int perPage = int((16838 - 720 - 400) / rowHeight);
    QCOMPARE(r.pageCount(), (40 + perPage - 1) / perPage);
    for (const ReportPage& p : r.pages())
        for (const PageItem* it : p.named("LBLnot")) QVERIFY(it->rect.bottom() <= 16838 - 360 + 0.5);
    QCOMPARE(detailRows(r, {"LBLsira"}).size(), 40);

    // A note longer than a page grows no further than a page's body; the rest is cut off.
    Notes huge({QStringLiteral("satır\r\n").repeated(200)});
    QVERIFY(huge.run());
    QCOMPARE(huge.pageCount(), 1);
    const PageItem* big = huge.pages()[0].text("LBLnot");
    QCOMPARE(big->rect.bottom(), 16838.0 - 360);
}

namespace {
// A letter with a growing text: what stands below it moves down.
class LongText : public Report {
public:
    explicit LongText(QString text) : text_(std::move(text)) {
        setMargins(720);
        detail().setHeight(2000);
        detail().addLabel("LBLmetin", 0, 0, 4000, 400).canGrow();
        detail().addLabel("LBLimza", 0, 600, 4000, 300, QStringLiteral("Okul Müdürü"));
        detail().addLine("Line1", 0, 1000, 4000, 1000);
        detail().addLabel("LBLyan", 5000, 0, 2000, 1500, QStringLiteral("yan"));
    }

protected:
    void reportStart() override { label("LBLmetin").setText(text_); }

private:
    QString text_;
};
}  // namespace

void TestReport::growingTextBelowMovesDown() {
    LongText shortText(QStringLiteral("Gereğini rica ederim."));
    QVERIFY(shortText.run());
    QCOMPARE(shortText.pages()[0].text("LBLimza")->rect.top(), 720.0 + 600);

    LongText longText(QStringLiteral("satır\r\n").repeated(10));
    QVERIFY(longText.run());
    const ReportPage& p = longText.pages()[0];
    const PageItem* text = p.text("LBLmetin");
    const double growth = text->rect.height() - 400;
    QVERIFY(growth > 1000);
    QCOMPARE(p.text("LBLimza")->rect.top(), 720.0 + 600 + growth);
    QCOMPARE(p.named("Line1").first()->line().y1(), 720.0 + 1000 + growth);
    // Beside it, nothing moves.
    QCOMPARE(p.text("LBLyan")->rect.top(), 720.0);
    QCOMPARE(p.text("LBLyan")->rect.height(), 1500.0);
}

namespace {
// The attendance sheet's head: the print date inside the title's box, and two texts that start at
// the same place.
class Overlaps : public Report {
public:
    Overlaps() {
        setMargins(360);
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        pageHeader().setHeight(1350);
        pageHeader()
            .addLabel("Label1", 0, 0, 4252, 850, QStringLiteral("KURS YOKLAMA LİSTESİ"))
            .size(14)
            .bold()
            .center();
        pageHeader().addLabel("LBLtarih", 0, 638, 1346, 212, QStringLiteral("14.10.2019")).size(7);
        pageHeader().addLabel("Label2", 4252, 0, 567, 567, QStringLiteral("Okul :")).frame();
        pageHeader().addLabel("LBLokul", 4819, 0, 4748, 567, QStringLiteral("Atatürk Lisesi")).frame();
        pageHeader().addLabel("LBLust", 0, 900, 3000, 400, QStringLiteral("Birinci metin")).frame();
        pageHeader().addLabel("LBLalt", 0, 900, 3000, 400, QStringLiteral("İkinci metin"));
        detail().setHeight(300);
        detail().addLabel("LBLad", 0, 0, 3000, 300, QStringLiteral("Ali Veli")).frame();
    }
};
}  // namespace

void TestReport::exportsKeepOverlappingTexts() {
    Overlaps r;
    QVERIFY(r.run());
    QTemporaryDir dir;
    const QString xls = tempPath(dir, "ust-uste.xls");
    r.exportXls(xls);
    QString error;
    const auto cells = xlsCells(xls, 0, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<XlsRange> merged = xlsMergedRanges(xls);
    QVERIFY(!merged.isEmpty());
    // Every text is in a cell that shows: the first cell of a merged range, or one outside them all.
    auto shown = [&](const QPair<int, int>& at) {
        for (const XlsRange& m : merged)
            if (m.contains(at.first, at.second) && (m.firstRow != at.first || m.firstColumn != at.second)) return false;
        return true;
    };
    const QStringList expected{"KURS YOKLAMA LİSTESİ", "14.10.2019", "Okul :", "Atatürk Lisesi", "Ali Veli"};
    for (const QString& text : expected) {
        const auto at = cells.key(text, {-1, -1});
        QVERIFY2(at.first >= 0, qPrintable(text));
        QVERIFY2(shown(at), qPrintable(text));
    }
    // Two texts that start in one cell share it, one below the other.
    QCOMPARE(cells.values().count(QStringLiteral("Birinci metin\nİkinci metin")), 1);
    // The title spans the rows above the date, and the date stands below it in the same column.
    const auto title = cells.key(QStringLiteral("KURS YOKLAMA LİSTESİ")),
               date = cells.key(QStringLiteral("14.10.2019"));
    QCOMPARE(date.second, title.second);
    QVERIFY(date.first > title.first);

    const QString rtf = tempPath(dir, "ust-uste.rtf");
    r.exportRtf(rtf);
    const QString plain = rtfPlainText(rtf);
    for (const QString& text : expected + QStringList{"Birinci metin", "İkinci metin"})
        QVERIFY2(plain.count(text) == 1, qPrintable(text));
    keepArtifact(xls, QStringLiteral("engine-overlaps.xls"));
    keepArtifact(rtf, QStringLiteral("engine-overlaps.rtf"));
}

void TestReport::reportTableAndRowReader() {
    Report r;
    r.setDefaultFont(QStringLiteral("Tahoma"), 7);
    r.pageHeader().setHeight(900);
    ReportTable table(r.pageHeader(), 400, 500, r.detail(), 300);
    table.headingLook([](ReportLabel& l) { l.size(8).middle().backColor(Qt::white); })
        .detailLook([](ReportLabel& l) { l.middle(); })
        .add({{"Label21", "SIRA NO", "LBL1", 0, 567, ReportStyle::Center},
              {"Label32", "SINIF", "LBL2", 567, 992, ReportStyle::Left, 6},
              {"", "", "LBL3", 1559, 1000, ReportStyle::Right}});
    QCOMPARE(table.headingNames(), (QStringList{"Label21", "Label32"}));
    QCOMPARE(table.detailNames(), (QStringList{"LBL1", "LBL2", "LBL3"}));
    const ReportLabel& h = r.pageHeader().label("Label32");
    QCOMPARE(h.geometry(), QRectF(567, 400, 992, 500));
    QCOMPARE(h.text(), QStringLiteral("SINIF"));
    QVERIFY(h.format().bold);
    QCOMPARE(h.format().align, ReportStyle::Center);
    QCOMPARE(h.format().valign, ReportStyle::Middle);
    QCOMPARE(h.format().size, 8.0);
    QCOMPARE(h.backColor(), QColor(Qt::white));
    QCOMPARE(h.borders(), Borders::all());
    const ReportLabel& d = r.detail().label("LBL2");
    QCOMPARE(d.geometry(), QRectF(567, 0, 992, 300));
    QCOMPARE(d.format().size, 6.0);
    QCOMPARE(r.detail().label("LBL1").format().size, 7.0);
    QCOMPARE(r.detail().label("LBL1").format().align, ReportStyle::Center);
    QCOMPARE(r.detail().label("LBL3").format().align, ReportStyle::Right);
    QCOMPARE(d.borders(), Borders::all());
    QVERIFY(!d.grows());

    // Rows read back by label names, "" for a cell that printed nothing; a grouped list's page breaks
    // show in the rows of each page.
    GroupedList list(groupRows({{"A", 2}, {"B", 1}}));
    QVERIFY(list.run());
    QCOMPARE(detailRows(list, {"LBLsira", "LBLad", "LBLgrup"}),
             (ReportRows{{"1", "Öğrenci A-1", ""}, {"2", "Öğrenci A-2", ""}, {"1", "Öğrenci B-1", ""}}));
    QCOMPARE(detailRowsByPage(list, {"LBLad"}),
             (QList<ReportRows>{{{"Öğrenci A-1"}, {"Öğrenci A-2"}}, {{"Öğrenci B-1"}}}));
    // A subreport's rows are rows too.
    Letter letter(2);
    QVERIFY(letter.run());
    QCOMPARE(detailRows(letter, {"LBL1", "LBL2"}), (ReportRows{{"1", "Satır 1"}, {"2", "Satır 2"}}));
}

void TestReport::previewOpensOverTheArea() {
    QMdiArea area;
    area.resize(1000, 800);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // Inside the main window: at the area's top left, as large as the area shows.
    GroupedList inside(groupRows({{"A", 3}}));
    QVERIFY(inside.show(&area));
    QMdiSubWindow* sub = area.subWindowList().first();
    QCOMPARE(sub->geometry(), QRect(QPoint(0, 0), area.viewport()->size()));
    inside.closePreview();

    // A window of its own over the area, above the window that printed it.
    QWidget owner;
    owner.show();
    GroupedList over(groupRows({{"A", 3}}));
    QVERIFY(over.showWindow(&area, &owner));
    ReportPreview* p = over.preview();
    QVERIFY(p && p->isWindow() && p->isVisible());
    QTRY_COMPARE(p->frameGeometry().topLeft(), area.viewport()->mapToGlobal(QPoint(0, 0)));
    QTRY_COMPARE(p->frameGeometry().size(), area.viewport()->size());
    QCOMPARE(p->windowHandle()->transientParent(), owner.windowHandle());

    // No main window: a good part of the screen, centred.
    GroupedList alone(groupRows({{"A", 3}}));
    QVERIFY(alone.show());
    const QRect free = alone.preview()->screen()->availableGeometry();
    QVERIFY(free.contains(alone.preview()->frameGeometry()));
    QVERIFY(alone.preview()->width() >= free.width() * 0.8);
    QVERIFY(alone.preview()->height() >= free.height() * 0.8);
    QVERIFY((alone.preview()->frameGeometry().center() - free.center()).manhattanLength() <= 8);
}

void TestReport::tableWiderThanThePrintWidthPrintsWhole() {
    // A landscape table of 16200 twips on a print width of 16118: its last column runs into the right
    // margin, and prints there.
    Report r;
    r.setOrientation(Report::Landscape);
    r.setMargins(360);
    QVERIFY(r.printWidth() < 16200);
    ReportTable(r.pageHeader(), 0, 400, r.detail(), 300)
        .add({{"Label1", "AD SOYAD", "LBL1", 0, 15800}, {"Label2", "SON", "LBL2", 15800, 400, ReportStyle::Center}});
    QVERIFY(r.run());
    const PageItem* last = r.pages()[0].text(QStringLiteral("Label2"));
    QCOMPARE(last->rect.right(), 360.0 + 16200);
    QImage img(int(16838 / 10), int(11906 / 10), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(0.1, 0.1);
    ReportExport::paintPage(painter, r.pages()[0]);
    painter.end();
    // The right-hand frame line of the last column, beyond the right margin.
    QVERIFY(qGray(img.pixel(int((360 + 16200) / 10.0), int((360 + 200) / 10.0))) < 160);
    QTemporaryDir dir;
    r.exportXls(tempPath(dir, "genis.xls"));
    QVERIFY(xlsCells(tempPath(dir, "genis.xls")).values().contains(QStringLiteral("SON")));
}

void TestReport::headsShrinkBeforeAWordBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("floor");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("whole");  // fits its box whole as printed
    // A head that fits keeps its size.
    QTest::newRow("fits") << QStringLiteral("SINIF") << 1500.0 << 400.0 << 6.0 << false << true;
    // A word too wide for the box: a little smaller, no word broken.
    QTest::newRow("word too wide") << QStringLiteral("ÖĞRENCİ NO") << 600.0 << 720.0 << 6.0 << true << true;
    // Lines below the box: smaller until they fit.
    QTest::newRow("lines too many") << QStringLiteral("ÖĞRENCİ SAYISI KURS GÜNÜ") << 900.0 << 480.0 << 6.0 << true
                                    << true;
    // Not even the floor holds the word: the floor, the word broken.
    QTest::newRow("below the floor") << QStringLiteral("ÖĞRENCİ") << 300.0 << 720.0 << 6.0 << true << false;
    // A floor at the head's own size does nothing.
    QTest::newRow("no room to shrink") << QStringLiteral("ÖĞRENCİ NO") << 600.0 << 720.0 << 8.0 << false << false;
}

void TestReport::headsShrinkBeforeAWordBreaks() {
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, floor);
    QFETCH(bool, smaller);
    QFETCH(bool, whole);
    Report r;
    r.setMargins(360);
    r.setDefaultFont(QStringLiteral("Tahoma"), 8);
    r.pageHeader().addLabel("LBLbaslik", 0, 0, width, height, text).bold().center().middle().shrinkToFit(floor);
    QVERIFY(r.run());
    const PageItem* head = r.pages()[0].text(QStringLiteral("LBLbaslik"));
    QCOMPARE(head->format().size < 8, smaller);
    QVERIFY(head->format().size >= floor || !smaller);
    const ReportText::Fit fit = ReportText::fit(head->text, head->format(), head->rect.size());
    QCOMPARE(fit.whole(), whole);
    if (smaller && whole) {
        // The largest half point that fits: half a point more does not.
        TextFormat bigger = head->format();
        bigger.size += 0.5;
        QVERIFY(!ReportText::fit(text, bigger, head->rect.size()).whole());
    }
    QCOMPARE(head->rect.size(), QSizeF(width, height));
}

namespace {
// Rows of 1000 twips under a header, and a closing row that prints only where it fits.
class Closing : public Report {
public:
    explicit Closing(int rows) : rows_(rows) {
        setMargins(720);
        pageHeader().setHeight(1000);
        pageHeader().addLabel("Label1", 0, 0, 4000, 1000, QStringLiteral("MEKTUP"));
        detail().setHeight(1000);
        detail().addLabel("LBLsira", 0, 0, 1000, 1000).frame();
    }

protected:
    void reportStart() override { row_ = 0; }
    void fetchData(bool& eof) override {
        detail().setOnlyWhereItFits(false);
        detail().setNewPage(ReportSection::None);
        if (row_ > rows_) return;
        const bool closing = row_ == rows_;
        label("LBLsira").setText(closing ? QString() : QString::number(row_ + 1));
        detail().setOnlyWhereItFits(closing);
        if (closing) detail().setNewPage(ReportSection::After);
        ++row_;
        eof = false;
    }

private:
    int rows_;
    int row_ = 0;
};
}  // namespace

void TestReport::closingRowNeverStandsAlone_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastPageRows");  // the closing row included where it printed
    // The body holds 14 rows (16838 - 1440 - 1000 twips).
    QTest::newRow("room for the closing row") << 13 << 1 << 14;
    QTest::newRow("rows fill the page") << 14 << 1 << 14;
    QTest::newRow("one more") << 15 << 2 << 2;
    QTest::newRow("no row") << 0 << 1 << 1;
}

void TestReport::closingRowNeverStandsAlone() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, lastPageRows);
    Closing r(rows);
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), pages);
    QCOMPARE(r.pages().last().named("LBLsira").size(), lastPageRows);
}

namespace {
// A footer note that grows with its lines.
class FooterNote : public Report {
public:
    explicit FooterNote(const QString& note) : note_(note) {
        setMargins(720);
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        pageHeader().setHeight(500);
        pageHeader().addLabel("Label1", 0, 0, 4000, 500, QStringLiteral("LİSTE"));
        detail().setHeight(300);
        detail().addLabel("LBLsira", 0, 0, 1000, 300).frame();
        pageFooter().setHeight(600);
        pageFooter().addLabel("LBLnot", 0, 0, 8000, 600).canGrow();
    }

protected:
    void reportStart() override {
        row_ = 0;
        label("LBLnot").setText(note_);
    }
    void fetchData(bool& eof) override {
        if (row_ >= 3) return;
        label("LBLsira").setText(QString::number(++row_));
        eof = false;
    }

private:
    QString note_;
    int row_ = 0;
};
}  // namespace

void TestReport::growingFooterStaysOnItsHalfOfThePage() {
    // 200 lines: no more than half the page between the margins, on the paper, below the rows; the
    // lines that print are whole lines.
    FooterNote r(QStringLiteral("Satır\r\n").repeated(200));
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 1);
    const ReportPage& p = r.pages()[0];
    const PageItem* note = p.text(QStringLiteral("LBLnot"));
    QCOMPARE(note->rect.bottom(), 16838.0 - 720);
    QCOMPARE(note->rect.height(), r.footerRoom());
    QCOMPARE(r.footerRoom(), (16838.0 - 1440) / 2);
    QVERIFY(p.named("LBLsira").last()->rect.bottom() <= note->rect.top());
}

void TestReport::cutTextShowsWholeLinesOnly() {
    // Five lines in a box that holds two and a half: the painted ink stops at the second line's foot.
    TextFormat f;
    f.family = QStringLiteral("Tahoma");
    f.size = 10;
    const double line = ReportText::metrics(f).height();
    ReportPage page;
    page.size = QSizeF(4000, 4000);
    PageItem it;
    it.kind = PageItem::Text;
    it.text = QStringLiteral("ÇĞIİÖŞÜ\r\nÇĞIİÖŞÜ\r\nÇĞIİÖŞÜ\r\nÇĞIİÖŞÜ\r\nÇĞIİÖŞÜ");
    PageLook look;
    look.format = f;
    it.look = std::make_shared<const PageLook>(look);
    it.rect = QRectF(400, 400, 2000, 2.5 * line);
    page.setItems({it});
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.scale(0.1, 0.1);
    ReportExport::paintPage(painter, page);
    painter.end();
    auto inkInRows = [&](double top, double bottom) {
        for (int y = int(top / 10) + 1; y < int(bottom / 10); ++y)
            for (int x = 40; x < 240; ++x)
                if (qGray(img.pixel(x, y)) < 160) return true;
        return false;
    };
    QVERIFY(inkInRows(400, 400 + 2 * line));
    QVERIFY(!inkInRows(400 + 2 * line, 400 + 2.5 * line));
    const ReportText::Fit fit = ReportText::fit(it.text, f, it.rect.size());
    QVERIFY(fit.tooHigh());
    QCOMPARE(fit.height, 5 * line);
}

void TestReport::lineFootBelowTheBox_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lines");  // the box's height, in lines of the font
    QTest::addColumn<bool>("fits");
    // A box a little lower than a line of 8.5 pt Tahoma (189 twips for 205, as the fee letter's date):
    // the line is painted, and only letters that reach below the baseline would be cut.
    QTest::newRow("date, no letter below") << QStringLiteral("18.12.2026") << 189.0 / 205.0 << true;
    QTest::newRow("capitals' accents") << QStringLiteral("ÖĞÜİ") << 189.0 / 205.0 << true;
    QTest::newRow("g below the baseline") << QStringLiteral("Ağustos") << 189.0 / 205.0 << false;
    QTest::newRow("cedilla") << QStringLiteral("ŞUBAT") << 189.0 / 205.0 << false;
    // The last of two lines likewise; a line whose ascent is not inside is left off.
    QTest::newRow("second line, digits") << QStringLiteral("14.10\r\n2019") << 1.9 << true;
    QTest::newRow("second line, g") << QStringLiteral("14.10\r\nAğustos") << 1.9 << false;
    QTest::newRow("second line, no room") << QStringLiteral("14.10\r\n2019") << 1.5 << false;
}

// The engine paints a line whose letters fit the box although its foot (the descent) does not, and the
// fit says what is really cut: no letter of a line that fits is cut, and a line that does not is left
// off, not sliced.
void TestReport::lineFootBelowTheBox() {
    QFETCH(QString, text);
    QFETCH(double, lines);
    QFETCH(bool, fits);
    TextFormat f;
    f.family = QStringLiteral("Tahoma");
    f.size = 8.5;
    const QFontMetricsF& m = ReportText::metrics(f);
    QCOMPARE(qRound(m.height()), 205);
    const QRectF box(400, 400, 3000, qRound(lines * m.height()));
    const ReportText::Fit fit = ReportText::fit(text, f, box.size());
    QCOMPARE(!fit.tooHigh(), fits);
    QVERIFY(fit.height > box.height() + 1);
    // Painted on a white page, and again on an unclipped one: the same ink inside the box when it fits.
    auto paint = [&](double height) {
        ReportPage page;
        page.size = QSizeF(4000, 4000);
        PageItem it;
        it.kind = PageItem::Text;
        it.text = text;
        PageLook look;
        look.format = f;
        it.look = std::make_shared<const PageLook>(look);
        it.rect = QRectF(box.topLeft(), QSizeF(box.width(), height));
        page.setItems({it});
        QImage img(800, 800, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        painter.scale(0.2, 0.2);
        ReportExport::paintPage(painter, page);
        return img;
    };
    const QImage inBox = paint(box.height()), free = paint(1000);
    int cut = 0, drawn = 0;
    for (int y = 0; y < inBox.height(); ++y)
        for (int x = 0; x < inBox.width(); ++x) {
            drawn += qGray(inBox.pixel(x, y)) < 160;
            cut += (qGray(free.pixel(x, y)) < 160) != (qGray(inBox.pixel(x, y)) < 160);
        }
    QVERIFY(drawn > 0);
    QCOMPARE(cut == 0, fits);
}

namespace {

// Many records of a framed label over a rule, the rule's colour changed half-way.
class Ruled : public Report {
public:
    explicit Ruled(int count) : count_(count) {
        detail().setHeight(300);
        detail().addLabel("LBLad", 0, 0, 4000, 250).frame();
        detail().addLine("Line1", 100, 280, 3900, 280).setLineWidth(15);
    }

protected:
    void reportStart() override { row_ = 0; }
    void fetchData(bool& eof) override {
        if (row_ >= count_) return;
        label("LBLad").setText(QStringLiteral("Öğrenci %1").arg(++row_));
        static_cast<ReportLine*>(find(QStringLiteral("Line1")))->setColor(row_ > count_ / 2 ? Qt::red : Qt::black);
        eof = false;
    }

private:
    int count_;
    int row_ = 0;
};

}  // namespace

void TestReport::itemsOfAControlShareTheirLook() {
    // A page keeps the font, frame and pen of a control once while they stay the same, not once per
    // record: a long report's memory is its texts and boxes.
    Ruled r(1000);
    QVERIFY(r.run());
    QVERIFY(r.pageCount() > 10);
    QSet<const PageLook*> looks;
    QSet<const PageShape*> shapes;
    int lines = 0, bands = 0;
    for (const ReportPage& page : r.pages()) {
        for (const PageBand& b : page.bands) {
            shapes.insert(b.shape.get());
            ++bands;
        }
        for (const PageItem& it : page.items()) {
            looks.insert(it.look.get());
            if (it.kind != PageItem::Line) continue;
            // Each rule lies where its own record printed, in the colour of its record.
            const PageItem* label = nullptr;
            for (const PageItem& other : page.items())
                if (other.kind == PageItem::Text && other.record == it.record) label = &other;
            QVERIFY(label);
            QCOMPARE(it.line(), QLineF(1540, label->rect.top() + 280, 5340, label->rect.top() + 280));
            QCOMPARE(it.penColor(), QColor(++lines > 500 ? Qt::red : Qt::black));
        }
    }
    QCOMPARE(lines, 1000);
    QCOMPARE(looks.size(), 3);  // the label's, and the rule's in black and in red
    // The records lie on the pages as a band each over one of two shapes (the rule black or red):
    // a record costs its texts, not its items.
    QCOMPARE(bands, 1000);
    QCOMPARE(shapes.size(), 2);
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
