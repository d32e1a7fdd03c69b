#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "ReportFiles.h"
#include "TestSupport.h"
#include "report/Report.h"
#include "report/ReportExport.h"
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
    void previewToolsAndNavigation();
    void previewOutlivesItsReport();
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
    QCOMPARE(p.named(QStringLiteral("lbl1"))[1]->back, QColor(255, 128, 128));
    QCOMPARE(p.named(QStringLiteral("lbl1"))[2]->back, QColor(Qt::white));
    QCOMPARE(p.text(QStringLiteral("günLBL2"))->format.angle, 900);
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
    QCOMPARE(line->line, QLineF(500, 500, 5500, 500));
    QCOMPARE(line->penWidth, 30.0);
    const PageItem* box = p.named("Shape1").first();
    QCOMPARE(box->kind, PageItem::Rect);
    QCOMPARE(box->rect, QRectF(500, 600, 2000, 1000));
    QCOMPARE(box->back, QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(p.named("Image1").first()->kind, PageItem::Picture);
    const PageItem* text = p.text("TXTmetin");
    QCOMPARE(text->format.family, QStringLiteral("Times New Roman"));
    QCOMPARE(text->format.size, 9.75);
    QVERIFY(text->format.italic && text->format.underline);
    QCOMPARE(text->format.align, ReportStyle::Right);
    QCOMPARE(text->format.valign, ReportStyle::Bottom);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

QTEST_MAIN(TestReport)
#include "tst_report.moc"
