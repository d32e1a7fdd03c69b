/*
 * Builds small designers on ReportDesigner and runs them against grids, a settings table and
 * scripted dialogs to check paging, grouping, subreports, export and lifetime. A window class
 * fills a grid, and a designer made for that window pulls the rows through fetchData while
 * reportStart fills the labels that need run-time values. Tests of layout call run() and read the
 * page items; tests of the preview call show() and click its tools by caption. ExpectDialogs
 * supplies the answers and records prompts and beeps, so the answers must be queued before the
 * click that needs them. Each test gets its own store from init().
 */
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "AnaFrm.h"
#include "Kurum.h"
#include "ReportDesigner.h"
#include "ReportFiles.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"

namespace {

// A calling window as the report windows have it: a list grid whose row 0 is the heading row.
class PhoneWindow : public QWidget {
public:
    PhoneWindow() {
        GridOgrenci = new Grid(this);
        GridOgrenci->setCols(4);
        GridOgrenci->setRows(1);
        GridOgrenci->setRowTexts(0, {"SIRA", "SINIFI", "ÖĞRENCİ AD SOYAD", "VELİ TELEFON NO"});
    }
    void add(int n) {
        // The running number is the grid's row count before the row is added, so the heading row
        // makes the first pupil 1. The name and phone use i instead: the third row of a call gets
        // "Öğrenci 3" and "0532 000 0003".
        for (int i = 1; i <= n; ++i)
            GridOgrenci->addRow({QString::number(GridOgrenci->rows()), "9. SINIF", QStringLiteral("Öğrenci %1").arg(i),
                                 QStringLiteral("0532 000 %1").arg(i, 4, 10, QChar(u'0'))});
    }
    Grid* GridOgrenci;
};

// The example designer: a ruled phone list with headings that repeat on every page.
class RPROrnekTelefon : public ReportDesigner {
public:
    explicit RPROrnekTelefon(PhoneWindow* frm) : ReportDesigner(frm), frm_(frm) {
        setObjectName(QStringLiteral("RPROrnekTelefon"));
        setCaption(QStringLiteral("BASKI ÖNİZLEME"));
        setDocumentName(QStringLiteral("Öğrenci iletişim bilgileri"));
        setMargins(360);
        setDefaultFont(QStringLiteral("Tahoma"), 7);
        const QColor grey(0x80, 0x80, 0x80);
        // Labels given no text here, LBLokul, LBLogretimyili and LBLtarih, are found by name and
        // filled when the report starts, so renaming one breaks that link.
        auto& ph = pageHeader();
        ph.setHeight(1600);
        ph.addLabel("Label1", 0, 0, 9000, 496, QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ")).size(16).bold().center().frame(grey);
        ph.addLabel("Label19", 0, 567, 1500, 300, QStringLiteral("Okul :"));
        ph.addLabel("LBLokul", 1500, 567, 7500, 300).bold();
        ph.addLabel("Label20", 0, 867, 1500, 300, QStringLiteral("Öğretim Yılı :"));
        ph.addLabel("LBLogretimyili", 1500, 867, 7500, 300).bold();
        // The four heads use the same left edges and widths as the detail labels below (0, 500,
        // 2000 and 6000), which keeps the ruled columns in line. They end at 1200 + 400 = 1600,
        // exactly the height of the header.
        ph.addLabel("Label21", 0, 1200, 500, 400, QStringLiteral("SIRA")).size(8.5).bold().center().frame(grey);
        ph.addLabel("Label22", 500, 1200, 1500, 400, QStringLiteral("SINIF")).size(8.5).bold().center().frame(grey);
        ph.addLabel("Label25", 2000, 1200, 4000, 400, QStringLiteral("AD SOYAD")).size(8.5).bold().center().frame(grey);
        ph.addLabel("Label29", 6000, 1200, 3000, 400, QStringLiteral("VELİ TELEFON")).size(8.5).bold().center().frame(grey);
        detail().setHeight(350);
        detail().addLabel("LBLogrsira", 0, 0, 500, 350).center().frame(grey);
        detail().addLabel("LBLogrsinif", 500, 0, 1500, 350).frame(grey);
        detail().addLabel("LBLograd", 2000, 0, 4000, 350).frame(grey);
        detail().addLabel("LBLveliTlf", 6000, 0, 3000, 350).size(8).center().frame(grey);
        pageFooter().addLabel("LBLtarih", 0, 0, 2000, 250);
    }

protected:
    void reportStart() override {
        writeSchoolLabels();
        writeDateLabel();
    }
    // fetchGridRow chooses the next grid row and settles eof; a negative result means no row is
    // left, and then no cell may be copied. Each pair given to copyCells is a grid column and the
    // name of the label that takes its text.
    void fetchData(bool& eof) override {
        const int r = fetchGridRow(*frm_->GridOgrenci, eof);
        if (r < 0) return;
        copyCells(*frm_->GridOgrenci, r, {{0, "LBLogrsira"}, {1, "LBLogrsinif"}, {2, "LBLograd"}, {3, "LBLveliTlf"}});
    }

private:
    PhoneWindow* frm_;
};

// A grouping designer like the attendance sheets: the key columns 1 to 3 name the course group,
// each group starts on a new page with its own header and numbers its pupils from 1; the heads of
// the pupil columns are run-time labels.
class GroupWindow : public QWidget {
public:
    GroupWindow() {
        GridOgrenci = new Grid(this);
        GridOgrenci->setCols(5);
        GridOgrenci->setRows(1);
        GridOgrenci->setRowTexts(0, {"SIRA", "SINIF", "DERS", "ÖĞRETMEN", "ÖĞRENCİ AD SOYAD"});
    }
    void add(const QString& ders, const QString& ogretmen, int n) {
        // Column 0 stays empty because the designer numbers the pupils itself from groupNumber().
        // The lesson is part of the pupil's name, so a printed row shows which group it came from.
        for (int i = 1; i <= n; ++i)
            GridOgrenci->addRow({"", "9. SINIF", ders, ogretmen, QStringLiteral("%1 öğrencisi %2").arg(ders).arg(i)});
    }
    Grid* GridOgrenci;
};

class RPROrnekYoklama : public ReportDesigner {
public:
    explicit RPROrnekYoklama(GroupWindow* frm) : ReportDesigner(frm), frm_(frm) {
        setCaption(QStringLiteral("BASKI ÖNİZLEME - YOKLAMA LİSTESİ"));
        setDocumentName(QStringLiteral("YOKLAMA LİSTESİ"));
        setOrientation(Landscape);
        setMargins(500);
        setDefaultFont(QStringLiteral("Tahoma"), 8);
        auto& ph = pageHeader();
        // The fixed header ends at 900, and reportStart puts the column heads directly below that,
        // at y = 900.
        ph.setHeight(900);
        ph.addLabel("Label1", 0, 0, 5000, 600, QStringLiteral("KURS YOKLAMA LİSTESİ")).size(14).bold().center();
        ph.addLabel("LBLokul", 5000, 0, 5000, 300).bold();
        ph.addLabel("LBLders", 10000, 0, 4000, 300).bold();
        ph.addLabel("LBLogretmen", 10000, 300, 4000, 300).bold();
        detail().setHeight(240);
    }

protected:
    // The column heads are made here rather than in the constructor, since their texts are read
    // from row 0 of the window's grid at print time.
    void reportStart() override {
        writeSchoolLabels();
        const int widths[] = {500, 1500, 4000};
        // Grid columns 2 and 3, lesson and teacher, are left out: they are the same for a whole
        // group and are printed in the page header. The label names keep the grid's column number,
        // so the third head is günLBL4 and its cell is lbl4.
        const int columns[] = {0, 1, 4};
        int x = 0;
        for (int i = 0; i < 3; ++i) {
            const int c = columns[i];
            pageHeader()
                .addLabel(QStringLiteral("günLBL%1").arg(c), x, 900, widths[i], 720, frm_->GridOgrenci->text(0, c))
                .size(7).bold().center().middle().frame().backColor(Qt::white);
            detail().addLabel(QStringLiteral("lbl%1").arg(c), x, 0, widths[i], 240).size(7).middle().frame().backColor(Qt::white);
            x += widths[i];
        }
        // x carries on from the columns above: 500 + 1500 + 4000 = 6000 is where the first date
        // head starts, and the tenth ends at 6000 + 10 * 290 = 8900. The names run from günLBL12
        // to günLBL21, clear of the grid columns' numbers.
        for (int k = 1; k <= 10; ++k, x += 290)
            pageHeader().addLabel(QStringLiteral("günLBL%1").arg(11 + k), x, 900, 290, 1000, QStringLiteral("..../..../20...."))
                .size(7).angle(900).center().middle().frame();
    }
    void fetchData(bool& eof) override {
        Grid& g = *frm_->GridOgrenci;
        // The listed columns form the group key. A change in teacher, lesson or class between two
        // rows starts a new group, so rows of one group must stand together in the grid.
        const int r = fetchGridRow(g, eof, {3, 2, 1});
        if (r < 0) return;
        label("LBLders").setText(g.text(r, 2));
        label("LBLogretmen").setText(g.text(r, 3));
        // Read after fetchGridRow has moved to the row, so that the number belongs to the pupil
        // being printed.
        label("lbl0").setText(QString::number(groupNumber()));
        copyCells(g, r, {{1, "lbl1"}, {4, "lbl4"}});
    }

private:
    GroupWindow* frm_;
};

// A letter with its list subreport, printed from the window's grid.
class RPROrnekListe : public ReportDesigner {
public:
    // The window is kept for its grid alone and is not handed to the base class, unlike in the
    // designers that are shown by themselves. The first label ends at 94 + 473 = 567, where the
    // second begins.
    explicit RPROrnekListe(PhoneWindow* frm) : frm_(frm) {
        setDefaultFont(QStringLiteral("Arial Narrow"), 8.5);
        detail().setHeight(375);
        detail().addLabel("LBL1", 94, 0, 473, 378).center().frame();
        detail().addLabel("LBL2", 567, 0, 4000, 378).frame();
    }

protected:
    void fetchData(bool& eof) override {
        const int r = fetchGridRow(*frm_->GridOgrenci, eof);
        if (r >= 0) copyCells(*frm_->GridOgrenci, r, {{0, "LBL1"}, {2, "LBL2"}});
    }

private:
    PhoneWindow* frm_;
};

// A letter whose detail prints once, as it has no fetchData of its own. The list sits at the
// bottom of that detail and may grow past the page, while the letterhead stays on the first page.
class RPROrnekYazi : public ReportDesigner {
public:
    explicit RPROrnekYazi(PhoneWindow* frm) : ReportDesigner(frm), frm_(frm) {
        setCaption(QStringLiteral("BASKI ÖNİZLEME"));
        setMargins(720);
        setDefaultFont(QStringLiteral("Tahoma"), 8.5);
        detail().setHeight(9765);
        detail().addLabel("LBLresmibaslik", 0, 0, 10000, 1134).size(9).bold().center();
        detail().addLabel("LBLtablobaslik", 0, 7299, 10000, 496).size(9).bold().center();
        // The subreport's place is 945 high and ends at 9732, just inside the detail's 9765. The
        // list's rows are 375 high, so a third row already needs more room than is reserved here.
        detail().addSubReport("SubReport1", 0, 8787, 10000, 945);
    }

protected:
    void reportStart() override {
        label("LBLresmibaslik").setText(QStringLiteral("T.C.\r\nİLÇE KAYMAKAMLIĞI\r\nOKUL MÜDÜRLÜĞÜ"));
        label("LBLtablobaslik").setText(KrmOgretimYili + QStringLiteral(" ÖĞRETİM YILINDA AÇILACAK KURSLAR"));
        // The list is created at the start of the run and reads the same window's grid as the
        // letter.
        subReport("SubReport1").setReport(new RPROrnekListe(frm_));
    }

private:
    PhoneWindow* frm_;
};

// Clears the table before inserting, so that the school settings are one known row whatever the
// new store held. The expected school name and year in the tests come from here.
void saveSettings() {
    Baglanti().exec(QStringLiteral("DELETE FROM \"Kurum\""));
    Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\", \"ögretimyılı\") VALUES (?, ?)"),
                    {QStringLiteral("Şehit Öğretmen İlkokulu"), QStringLiteral("2018-2019")});
}

// Adds up the items with this name over all pages. For a detail label printed once per record, the
// sum is the number of records printed.
int countNamed(const Report& r, const QString& name) {
    int n = 0;
    for (const ReportPage& p : r.pages()) n += int(p.named(name).size());
    return n;
}

}  // namespace

// Every test function runs between init() and cleanup(), so changes such as a dropped table do not
// reach the next one.
class TestReportDesigner : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    // The old store is destroyed here, before the next init(). Without this, the assignment there
    // would build the new store while the old one still existed.
    void cleanup() { store_.reset(); }

    void headingRowOnlyGivesHeaders();
    void everyGridRowIsOneRecord();
    void groupsStartNewPages();
    void letterSubreportFlowsOverPages();
    void toolsFollowTheEngines();
    void cancelledSaveBeepsOnly();
    void exportsWriteWhatWasTyped_data();
    void exportsWriteWhatWasTyped();
    void failedExportKeepsPreview();
    void kapatUnloadsAndReuseMakesNew();
    void closingTheCallingWindow();
    void previewIsAChildOfTheMainWindow();
    void settingsFailureShowsErrorBox();
    void sampleFiles();

private:
    std::unique_ptr<TempStore> store_;
};

void TestReportDesigner::headingRowOnlyGivesHeaders() {
    ExpectDialogs dialogs;
    saveSettings();
    PhoneWindow w;
    // The window is declared before the report so that the report is destroyed first. A window
    // takes its designers with it, as closingTheCallingWindow checks, and must not get to do that
    // with one on the stack.
    RPROrnekTelefon r(&w);
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 1);
    const ReportPage& p = r.pages()[0];
    QVERIFY(p.hasText(QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ")));
    QVERIFY(p.hasText(QStringLiteral("AD SOYAD")));
    QCOMPARE(p.text("LBLokul")->text, QStringLiteral("Şehit Öğretmen İlkokulu"));
    QCOMPARE(p.text("LBLogretimyili")->text, QStringLiteral("2018-2019"));
    QCOMPARE(p.text("LBLtarih")->text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // No detail was printed at all, not even one with empty labels: the heading row is not a
    // record.
    QVERIFY(p.named("LBLograd").isEmpty());
    QVERIFY(!dialogs.busy());  // the hourglass is gone once the end is signalled
}

void TestReportDesigner::everyGridRowIsOneRecord() {
    ExpectDialogs dialogs;
    PhoneWindow w;
    w.add(100);
    RPROrnekTelefon r(&w);
    QVERIFY(r.run());
    // The grid has 101 rows, and row 0 must not be printed as a pupil.
    QCOMPARE(countNamed(r, "LBLograd"), 100);
    QVERIFY(r.pageCount() > 1);
    // The headings repeat on every page; the rows print in grid order with the grid's texts.
    for (const ReportPage& p : r.pages()) QVERIFY(p.hasText(QStringLiteral("VELİ TELEFON")));
    QCOMPARE(r.pages()[0].named("LBLograd")[0]->text, QStringLiteral("Öğrenci 1"));
    QCOMPARE(r.pages().last().named("LBLograd").last()->text, QStringLiteral("Öğrenci 100"));
    // After the run the counter stands one past the last grid row: data rows 1 to 100, then 101.
    QCOMPARE(r.rowCounter(), 101);
    // A grid edited after the first print is read afresh by the next one.
    w.GridOgrenci->setText(1, 2, QStringLiteral("Değişti"));
    QVERIFY(r.run());
    QCOMPARE(r.pages()[0].named("LBLograd")[0]->text, QStringLiteral("Değişti"));
}

void TestReportDesigner::groupsStartNewPages() {
    ExpectDialogs dialogs;
    GroupWindow w;
    w.add("MATEMATİK-1.GRUP", "Ali", 3);
    w.add("MATEMATİK-1.GRUP", "ali", 2);   // another teacher: case counts
    w.add("FİZİK-1.GRUP", "Ali", 60);      // longer than a landscape page
    RPROrnekYoklama r(&w);
    QVERIFY(r.run());
    // 3 | 2 | 60 over two pages.
    QCOMPARE(r.pageCount(), 4);
    // One entry per page. The third group fills two pages, so its teacher and lesson appear twice:
    // the header texts must stay right on a page that continues a group.
    const QStringList teachers{"Ali", "ali", "Ali", "Ali"};
    const QStringList lessons{"MATEMATİK-1.GRUP", "MATEMATİK-1.GRUP", "FİZİK-1.GRUP", "FİZİK-1.GRUP"};
    for (int p = 0; p < 4; ++p) {
        QCOMPARE(r.pages()[p].text("LBLogretmen")->text, teachers[p]);
        QCOMPARE(r.pages()[p].text("LBLders")->text, lessons[p]);
        // The run-time heads repeat on every page.
        QVERIFY(r.pages()[p].text(QStringLiteral("günLBL4")));
        QCOMPARE(r.pages()[p].text(QStringLiteral("günLBL12"))->format().angle, 900);
    }
    // Collects the running numbers printed on one page, in the order in which the page returns
    // them.
    auto numbers = [&](int p) {
        QStringList list;
        for (const PageItem* it : r.pages()[p].named("lbl0")) list.append(it->text);
        return list;
    };
    QCOMPARE(numbers(0), QStringList({"1", "2", "3"}));
    QCOMPARE(numbers(1), QStringList({"1", "2"}));
    QCOMPARE(numbers(2).first(), QStringLiteral("1"));
    QCOMPARE(numbers(3).first(), QString::number(numbers(2).size() + 1));  // the count runs on
    // Where the third group breaks depends on the page height, so only the sum is fixed. If 35
    // pupils fitted on the first of its pages, the next would have to begin with 36.
    QCOMPARE(numbers(2).size() + numbers(3).size(), 60);
}

void TestReportDesigner::letterSubreportFlowsOverPages() {
    ExpectDialogs dialogs;
    saveSettings();
    // The letter's title is built from KrmOgretimYili instead of a label filled from the table, so
    // the settings are loaded into memory after they have been saved.
    KurumBilgiAl();
    PhoneWindow w;
    w.add(25);
    RPROrnekYazi r(&w);
    QVERIFY(r.run());
    // The 25 rows need 25 * 375 = 9375 units, far beyond the 945 reserved, so the list must run on
    // to a second page.
    QCOMPARE(r.pageCount(), 2);
    QCOMPARE(countNamed(r, "LBL2"), 25);
    QCOMPARE(r.pages()[0].named("LBLresmibaslik").size(), 1);
    QVERIFY(r.pages()[1].named("LBLresmibaslik").isEmpty());
    QCOMPARE(r.pages()[0].text("LBLtablobaslik")->text, QStringLiteral("2018-2019 ÖĞRETİM YILINDA AÇILACAK KURSLAR"));
    // 720 is the margin set by the letter: the rows carry on at the very top of the second page,
    // with no gap left for the letter's own labels.
    QCOMPARE(r.pages()[1].named("LBL2").first()->rect.top(), 720.0);
    // Only the heading row: the letter prints its title and no row.
    PhoneWindow empty;
    RPROrnekYazi r2(&empty);
    QVERIFY(r2.run());
    QCOMPARE(r2.pageCount(), 1);
    QCOMPARE(countNamed(r2, "LBL2"), 0);
    QVERIFY(r2.pages()[0].text("LBLtablobaslik"));
}

void TestReportDesigner::toolsFollowTheEngines() {
    ExpectDialogs dialogs;
    PhoneWindow w;
    w.add(2);
    QMdiArea area;
    RPROrnekTelefon r(&w);
    // The qualified call hands the MDI area over directly. The show() without arguments, used
    // further down, finds the main window's area by itself.
    QVERIFY(r.Report::show(&area));
    // An untouched tool list serves as the yardstick, so the test does not depend on how many
    // tools the engine starts with. With n of them, KAPAT, Excel and Word must be at n, n + 1 and
    // n + 2.
    ReportTools fresh;
    const QStringList captions = r.preview()->toolCaptions();
    QCOMPARE(captions.size(), fresh.count() + 3);
    for (int i = 0; i < fresh.count(); ++i) QCOMPARE(captions[i], fresh.tool(i).caption);
    QCOMPARE(captions.mid(fresh.count()), QStringList({"KAPAT", "Excel", "Word"}));
    QCOMPARE(r.tools().tool(fresh.count() - 1).id, 999);
    // A second print does not add them twice.
    QVERIFY(r.Report::show(&area));
    QCOMPARE(r.preview()->toolCaptions().size(), fresh.count() + 3);
}

void TestReportDesigner::cancelledSaveBeepsOnly() {
    QTemporaryDir dir;
    ExpectDialogs dialogs;
    dialogs.cancelFile();
    PhoneWindow w;
    w.add(2);
    QMdiArea area;
    RPROrnekTelefon r(&w);
    QVERIFY(r.Report::show(&area));
    QVERIFY(r.preview()->clickTool(QStringLiteral("Excel")));
    // The single prompt is the save dialog itself: after a cancel there is neither a success box
    // nor an error box, just the beep, and the preview stays open.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().kind, DialogPrompt::SaveFile);
    QCOMPARE(dialogs.last().text, QStringLiteral("Excel Dosyası (*.xls)|*.xls"));
    QCOMPARE(dialogs.beeps(), 1);
    QVERIFY(r.preview());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestReportDesigner::exportsWriteWhatWasTyped_data() {
    // The column names must match those fetched in the test, and the values of each row follow
    // this order.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");  // a name typed without an extension gets the filter's
    QTest::newRow("Excel") << "Excel"
                           << "Excel Dosyası (*.xls)|*.xls"
                           << "liste.xls"
                           << "liste.xls";
    QTest::newRow("Excel, no extension") << "Excel"
                                         << "Excel Dosyası (*.xls)|*.xls"
                                         << "liste"
                                         << "liste.xls";
    QTest::newRow("Word") << "Word"
                          << "Word (rtf) Dosyası (*.rtf)|*.rtf"
                          << "liste.rtf"
                          << "liste.rtf";
    QTest::newRow("Word, no extension") << "Word"
                                        << "Word (rtf) Dosyası (*.rtf)|*.rtf"
                                        << "belge"
                                        << "belge.rtf";
    // A typed extension is kept even if it is not the tool's own. The content does not follow it:
    // belge.txt is read back as RTF like the other Word rows.
    QTest::newRow("Word, other extension") << "Word"
                                           << "Word (rtf) Dosyası (*.rtf)|*.rtf"
                                           << "belge.txt"
                                           << "belge.txt";
}

void TestReportDesigner::exportsWriteWhatWasTyped() {
    QFETCH(QString, tool);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString typed = QDir(dir.path()).filePath(name);
    const QString path = QDir(dir.path()).filePath(written);
    ExpectDialogs dialogs;
    // Two answers are queued in the order they are needed: the file name for the save dialog, then
    // OK for the message that follows the export.
    dialogs.chooseFile(typed).press(Dialogs::Ok);
    PhoneWindow w;
    w.add(3);
    // The letters ğ, ı and ş do not exist in Latin-1, so this name would not survive an export
    // that wrote its text in that character set.
    w.GridOgrenci->setText(2, 2, QStringLiteral("Çağlar Işık"));
    QMdiArea area;
    RPROrnekTelefon r(&w);
    QVERIFY(r.Report::show(&area));
    QVERIFY(r.preview()->clickTool(tool));
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.prompts()[0].text, filter);
    QVERIFY(dialogs.prompts()[0].confirmOverwrite);
    // The message must name the file really written, with the added extension, and not the name as
    // typed: "liste" is reported as liste.xls.
    QCOMPARE(dialogs.last().text, QStringLiteral("RAPOR AKTARILDI.\r\nKayıt yeri:") + path);
    QCOMPARE(dialogs.last().title, QStringLiteral("Aktarma İşlemi"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(dialogs.beeps(), 1);
    // Comparing the whole listing also proves that no second file is left behind, such as one
    // under the name without its extension.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    if (tool == QStringLiteral("Excel")) {
        QString error;
        const QStringList texts = xlsCells(path, 0, &error).values();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(texts.contains(QStringLiteral("Çağlar Işık")));
        QVERIFY(texts.contains(QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ")));
    } else {
        const QString text = rtfPlainText(path);
        QVERIFY(text.contains(QStringLiteral("Çağlar Işık")));
        QVERIFY(text.contains(QStringLiteral("0532 000 0003")));
    }
    QVERIFY(r.preview());
}

void TestReportDesigner::failedExportKeepsPreview() {
    QTemporaryDir dir;
    // The folder "yok" is never created, so the file cannot be opened for writing and the export
    // fails after the dialog was accepted.
    const QString path = QDir(dir.path()).filePath(QStringLiteral("yok/liste.xls"));
    ExpectDialogs dialogs;
    dialogs.chooseFile(path).press(Dialogs::Ok);
    PhoneWindow w;
    w.add(3);
    QMdiArea area;
    RPROrnekTelefon r(&w);
    QVERIFY(r.Report::show(&area));
    QVERIFY(r.preview()->clickTool(QStringLiteral("Excel")));
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA..."));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    // Only the start is compared, up to the error number and the dash; the wording after it is
    // left open.
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU. İŞLEM İPTAL EDİLDİ.\r\nHata: 75-")));
    QCOMPARE(dialogs.beeps(), 1);
    QVERIFY(!dialogs.busy());
    QVERIFY(!QFile::exists(path));
    // Runs pending deletions first. A preview that had been marked for deletion by the failure
    // would otherwise still seem to be alive in the next check.
    flushDeletes();
    QVERIFY(r.preview());
    QCOMPARE(area.subWindowList().size(), 1);
}

void TestReportDesigner::kapatUnloadsAndReuseMakesNew() {
    ExpectDialogs dialogs;
    PhoneWindow w;
    w.add(2);
    // reuse() fills this pointer and returns the same designer while it lives. Being a QPointer,
    // it turns null when the designer is deleted, which is how the test sees the unloading.
    QPointer<RPROrnekTelefon> slot;
    // The designer must come from the heap here, because KAPAT deletes it; the tests with a report
    // on the stack never close the preview.
    RPROrnekTelefon* first = ReportDesigner::reuse(slot, &w);
    QCOMPARE(ReportDesigner::reuse(slot, &w), first);  // reused while it lives
    QVERIFY(first->show());
    QVERIFY(first->preview());
    QPointer<ReportPreview> preview = first->preview();
    QVERIFY(preview->clickTool(QStringLiteral("KAPAT")));
    flushDeletes();
    QVERIFY(!slot);
    QVERIFY(!preview);
    RPROrnekTelefon* second = ReportDesigner::reuse(slot, &w);
    // Not compared with the first pointer, since the freed memory may be handed out again at the
    // same address.
    QVERIFY(second);
    // The preview's own close button unloads it too.
    QVERIFY(second->show());
    second->closePreview();
    // Waits with the event loop running, as the deletion that follows the close may need more than
    // one turn of it.
    QTRY_VERIFY(!slot);
}

void TestReportDesigner::closingTheCallingWindow() {
    ExpectDialogs dialogs;
    QMdiArea area;
    auto* w = new PhoneWindow;
    w->add(5);
    QPointer<RPROrnekTelefon> slot;
    QVERIFY(ReportDesigner::reuse(slot, w)->Report::show(&area));
    QCOMPARE(area.subWindowList().size(), 1);
    delete w;  // the designer and its preview go with the window
    // Checked before flushDeletes(), so the designer has to go at once with the window. The
    // subwindow is counted after the pending deletions have run.
    QVERIFY(!slot);
    flushDeletes();
    QCOMPARE(area.subWindowList().size(), 0);
}

void TestReportDesigner::previewIsAChildOfTheMainWindow() {
    ExpectDialogs dialogs;
    // The main window has to exist before show() is called, because the designer looks there for
    // the MDI area that takes its preview.
    AnaFrm main;
    main.resize(1200, 900);
    main.show();
    auto* w = new PhoneWindow;
    w->add(60);
    QPointer<RPROrnekTelefon> slot;
    QVERIFY(ReportDesigner::reuse(slot, w)->show());
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QMdiSubWindow* sub = main.mdiArea()->subWindowList().first();
    QCOMPARE(sub->windowTitle(), QStringLiteral("BASKI ÖNİZLEME"));
    QVERIFY(!sub->isModal());
    // Gives the event loop time to lay out and paint the windows before the picture is taken.
    QTest::qWait(50);
    keepScreenshot(&main, QStringLiteral("report-preview.png"));
    delete w;
    flushDeletes();
    QCOMPARE(main.mdiArea()->subWindowList().size(), 0);
}

void TestReportDesigner::settingsFailureShowsErrorBox() {
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    // Makes the reading of the school settings in reportStart fail. The failure must stop the
    // whole run: show() returns false, no preview appears and the error box is shown.
    Baglanti().exec(QStringLiteral("DROP TABLE \"Kurum\""));
    PhoneWindow w;
    QMdiArea area;
    RPROrnekTelefon r(&w);
    QVERIFY(!r.Report::show(&area));
    QVERIFY(!r.preview());
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
}

void TestReportDesigner::sampleFiles() {
    // A two-page grouped report as PDF, .xls and .rtf; kept when ULVENRA_TEST_ARTIFACTS is set.
    ExpectDialogs dialogs;
    saveSettings();
    GroupWindow w;
    // Two groups of 4 and 3 pupils give one page each, so the second teacher stands in the header
    // of page 2 alone. An export that took its headers from the first page would miss that name.
    w.add(QStringLiteral("TÜRKÇE-1.GRUP"), QStringLiteral("Şükrü Öğüt"), 4);
    w.add(QStringLiteral("İNGİLİZCE-2.GRUP"), QStringLiteral("Ayşe Çınar"), 3);
    RPROrnekYoklama r(&w);
    QVERIFY(r.run());
    QCOMPARE(r.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("yoklama.pdf");
    const QString xls = QDir(dir.path()).filePath("yoklama.xls");
    const QString rtf = QDir(dir.path()).filePath("yoklama.rtf");
    r.exportPdf(pdf);
    r.exportXls(xls);
    r.exportRtf(rtf);
    QCOMPARE(pdfPageCount(pdf), 2);
    QString error;
    const QStringList cells = xlsCells(xls, 0, &error).values();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& t : {QStringLiteral("Şükrü Öğüt"), QStringLiteral("Ayşe Çınar"), QStringLiteral("İNGİLİZCE-2.GRUP"),
                             QStringLiteral("Şehit Öğretmen İlkokulu"), QStringLiteral("TÜRKÇE-1.GRUP öğrencisi 4")}) {
        // The .xls check needs a cell equal to the whole text, while the RTF check accepts the
        // text anywhere in the document.
        QVERIFY2(cells.contains(t), qPrintable(t));
        QVERIFY2(rtfPlainText(rtf).contains(t), qPrintable(t));
    }
    // The files are handed over while dir is alive, since QTemporaryDir removes its folder when it
    // goes out of scope.
    keepArtifact(pdf, QStringLiteral("report-grouped.pdf"));
    keepArtifact(xls, QStringLiteral("report-grouped.xls"));
    keepArtifact(rtf, QStringLiteral("report-grouped.rtf"));
}

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestReportDesigner)
#include "tst_reportdesigner.moc"
