// A grouped report of 6,000 records (300 groups of 20, each group on its own page) read from a grid,
// laid out into pages, then written as PDF and as .xls. Prints the time of each step.
//
//     build/bin/bench_report [records] [per-group]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "ReportDesigner.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

// Lays out a class list from an in-memory grid and times each stage from grid to finished files.
// The constructor places the labels once; during the run fetchData fills those same labels again
// for each record, reading the grid through a borrowed pointer. The grid must therefore be filled
// before the run and outlive the report. The exports come after the run, whose pages they write
// out.
class BenchReport : public ReportDesigner {
public:
    explicit BenchReport(Grid* grid) : grid_(grid) {
        setCaption(QStringLiteral("BASKI ÖNİZLEME - DERS ÖĞRENCİ LİSTESİ"));
        setMargins(360);
        setDefaultFont(QStringLiteral("Tahoma"), 7);
        auto& ph = pageHeader();
        ph.setHeight(1500);
        ph.addLabel("Label1", 0, 0, 6000, 600, QStringLiteral("KURS ÖĞRENCİ LİSTESİ")).size(14).bold().center();
        ph.addLabel("LBLokul", 6000, 0, 5000, 300).bold();
        ph.addLabel("LBLders", 6000, 300, 5000, 300).bold();
        ph.addLabel("LBLogretmen", 6000, 600, 5000, 300).bold();
        const char* heads[] = {"SIRA", "SINIFI", "ŞUBESİ", "NO", "ÖĞRENCİ AD SOYAD", "İMZA"};
        // The widths add up to 11,000, the right edge of the header labels above (6,000 + 5,000).
        // Heading and detail cell share x and width, so the columns line up: the third starts at
        // 600 + 1,200 = 1,800.
        const int widths[] = {600, 1200, 1200, 900, 4500, 2600};
        int x = 0;
        for (int c = 0; c < 6; ++c) {
            ph.addLabel(QStringLiteral("Head%1").arg(c), x, 1000, widths[c], 500, QString::fromUtf8(heads[c]))
                .size(8).bold().center().middle().frame();
            detail().addLabel(QStringLiteral("lbl%1").arg(c), x, 0, widths[c], 330).middle().frame();
            x += widths[c];
        }
        // Same height as the detail labels, so the frames of successive rows meet without a gap.
        detail().setHeight(330);
        pageFooter().setHeight(250);
        pageFooter().addLabel("LBLtarih", 0, 0, 3000, 250);
    }

protected:
    void reportStart() override { writeDateLabel(); }
    void fetchData(bool& eof) override {
        // Columns 1 to 3 (class, course, teacher) are the group key. A negative row means there is
        // no record to show, so the labels are left alone.
        const int r = fetchGridRow(*grid_, eof, {1, 2, 3});
        if (r < 0) return;
        label("LBLders").setText(grid_->text(r, 2));
        label("LBLogretmen").setText(grid_->text(r, 3));
        label("lbl0").setText(QString::number(groupNumber()));
        // lbl0 has its number from groupNumber(), so copying starts at lbl1. lbl5, under "İMZA",
        // gets no text and stays an empty box for the signature.
        copyCells(*grid_, r, {{4, "lbl1"}, {5, "lbl2"}, {6, "lbl3"}, {7, "lbl4"}});
    }

private:
    Grid* grid_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int records = argc > 1 ? atoi(argv[1]) : 6000;
    const int perGroup = argc > 2 ? atoi(argv[2]) : 20;

    QElapsedTimer t;
    t.start();
    Grid grid;
    grid.setCols(8);
    grid.setRows(1);
    grid.setRowTexts(0, {"", "SINIF", "DERS", "ÖĞRETMEN", "SINIFI", "ŞUBESİ", "NO", "ÖĞRENCİ AD SOYAD"});
    for (int i = 0; i < records; ++i) {
        // Integer division makes runs of perGroup rows with equal key columns. With 20 per group,
        // record 45 falls in group 2: "11. SINIF", "MATEMATİK-2.GRUP", teacher 2. The course name
        // carries the group number, so neighbouring groups differ even where class or teacher
        // repeats.
        const int g = i / perGroup;
        grid.addRow({"", QStringLiteral("%1. SINIF").arg(9 + g % 4), QStringLiteral("MATEMATİK-%1.GRUP").arg(g),
                     QStringLiteral("Öğretmen Şükrü %1").arg(g % 40), QStringLiteral("%1. SINIF").arg(9 + i % 4),
                     QStringLiteral("%1 Şubesi").arg(QChar(u'A' + i % 5)), QString::number(100 + i),
                     QStringLiteral("Öğrenci Çağlayan Işıkgüzel %1").arg(i)});
    }
    // restart() returns the time so far and starts again from zero, so each stage is measured from
    // the end of the one before.
    const qint64 fill = t.restart();

    BenchReport report(&grid);
    if (!report.run()) return 1;
    const qint64 layout = t.restart();

    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("bench.pdf");
    const QString xls = QDir(dir.path()).filePath("bench.xls");
    report.exportPdf(pdf);
    const qint64 pdfTime = t.restart();
    report.exportXls(xls);
    const qint64 xlsTime = t.restart();
    report.exportRtf(QDir(dir.path()).filePath("bench.rtf"));
    const qint64 rtfTime = t.restart();

    std::printf("records %d, pages %d\n", records, report.pageCount());
    std::printf("grid fill        %6lld ms (not counted)\n", fill);
    std::printf("run to pages     %6lld ms\n", layout);
    // The sizes are read while the temporary folder still exists; the division rounds down to
    // whole KiB.
    std::printf("PDF              %6lld ms (%lld KiB)\n", pdfTime, QFileInfo(pdf).size() / 1024);
    std::printf(".xls             %6lld ms (%lld KiB)\n", xlsTime, QFileInfo(xls).size() / 1024);
    // Only the three stages named are added; the grid fill and the .rtf export are left out.
    std::printf("pages+PDF+.xls   %6lld ms\n", layout + pdfTime + xlsTime);
    std::printf(".rtf             %6lld ms (not counted)\n", rtfTime);
    return 0;
}
