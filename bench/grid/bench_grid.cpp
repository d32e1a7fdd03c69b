// Grid speed on a whole school's enrolments: fill 20,000 rows × 12 columns, sort generic then
// numeric, tick all; once on a hidden grid (what reports use) and once on a shown one, where the
// screen has to catch up too. Then one cell of a huge text painted, beside laying the whole text out
// as the cell once did. Run: QT_QPA_PLATFORM=offscreen build/bin/bench_grid
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextOption>
#include <cstdio>

#include "grid/Grid.h"
#include "grid/GridDelegate.h"

namespace {

const int kRows = 20000;
const int kCols = 12;

struct Timer {
    QElapsedTimer t;
    Timer() { t.start(); }
    double ms() const { return t.nsecsElapsed() / 1e6; }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QStringList makeRow(int i, QRandomGenerator& rng) {
    static const QStringList first = {"Çağrı", "İlkay", "Şule", "Ümit", "Gülşen", "Oğuz", "Ayşe", "İsmail", "Özge",
                                      "Ilgın", "Mehmet", "Zeynep", "Emre", "Elif", "Burak", "Merve"};
    static const QStringList last = {"Öztürk", "Işık", "Güneş", "Ağaoğlu", "Çelik", "Yıldırım", "Doğan", "Şahin",
                                     "Ünlü", "Kılıç", "Kaya", "Demir", "Arslan", "Koç", "Aydın", "Erdoğan"};
    static const QStringList lessons = {"MATEMATİK", "FİZİK", "KİMYA", "BİYOLOJİ", "TÜRKÇE", "TARİH", "COĞRAFYA",
                                        "İNGİLİZCE"};
    const int level = 5 + int(rng.bounded(8));
    return {QString(),
            QString::number(i + 1),
            QString("%1. SINIF").arg(level),
            QString("%1 Şubesi").arg(QChar(u"ABCÇDEFG"[rng.bounded(8)])),
            QString::number(rng.bounded(2000)),
            first[int(rng.bounded(first.size()))] + " " + last[int(rng.bounded(last.size()))],
            QString("%1. SINIF").arg(level),
            lessons[int(rng.bounded(lessons.size()))],
            QString("%1.GRUP").arg(1 + rng.bounded(4)),
            "Öğretmen " + QString::number(rng.bounded(60)),
            QString("%1-%2. DERS").arg(1 + 2 * rng.bounded(6)).arg(2 + 2 * rng.bounded(6)),
            QString::number(rng.bounded(1000) / 10.0)};
}

void run(const char* title, bool shown) {
    QRandomGenerator rng(1234);
    std::vector<QStringList> data;
    data.reserve(kRows);
    for (int i = 0; i < kRows; ++i) data.push_back(makeRow(i, rng));

    Grid grid;
    grid.resize(1000, 700);
    grid.setCols(kCols);
    grid.setRows(1);
    for (int c = 0; c < kCols; ++c) grid.setText(0, c, QString("SÜTUN %1").arg(c));
    if (shown) {
        grid.show();
        settle();
    }

    Timer total;
    Timer t;
    for (int i = 0; i < kRows; ++i) {
        const int r = grid.addRow(data[size_t(i)]);
        grid.setChecked(r, 0, false);
    }
    if (shown) settle();
    const double fill = t.ms();

    t = Timer();
    grid.sort(5, Grid::Sort::GenericAscending);
    if (shown) settle();
    const double generic = t.ms();

    t = Timer();
    grid.sort(2, Grid::Sort::NumericAscending);
    if (shown) settle();
    const double numeric = t.ms();

    t = Timer();
    grid.tickAll(0);
    const int ticked = grid.checkedCount(0);
    if (shown) settle();
    const double tick = t.ms();
    const double all = total.ms();

    double paint = 0;
    double heights = 0;
    if (shown) {
        t = Timer();
        grid.showCell(kRows / 2, 0);
        settle();
        grid.grab();
        paint = t.ms();
        // The pupil search of one window sets every row's height, hiding the ones that do not match.
        t = Timer();
        for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, r % 2 ? 0 : 300);
        settle();
        heights = t.ms();
    }

    std::printf("%s\n", title);
    std::printf("  fill %d rows x %d columns   %8.1f ms\n", kRows, kCols, fill);
    std::printf("  sort generic (names)          %8.1f ms\n", generic);
    std::printf("  sort numeric (class levels)   %8.1f ms\n", numeric);
    std::printf("  tick all (%d ticked)       %8.1f ms\n", ticked, tick);
    std::printf("  total                         %8.1f ms\n", all);
    if (shown) {
        std::printf("  scroll to the middle + paint  %8.1f ms\n", paint);
        std::printf("  set every row's height        %8.1f ms\n", heights);
    }
}

// A cell of 100 by 40 pixels holding one long word, wrapped: the grid's paint, and (up to 32,767
// characters, where it takes seconds already) the whole text laid out and drawn as the cell did before
// it laid out only what can show.
void hugeTexts() {
    std::printf("one cell of a huge text, wrapped, ms   grid   whole text laid out\n");
    for (const int length : {1000, 32767, 200000, 5000000}) {
        const QString text(length, u'Ş');
        QWidget w;
        w.resize(200, 100);
        auto* g = new Grid(&w);
        g->setGeometry(0, 0, 200, 100);
        g->setRows(2);
        g->setCols(1);
        g->setFixedRows(1);
        g->setWordWrap(true);
        g->setColWidth(0, 1500);
        g->setRowHeight(1, 600);
        g->setText(1, 0, text);
        w.show();
        settle();
        Timer t;
        g->grab(g->cellRect(1, 0));
        const double grid = t.ms();
        double whole = -1;
        if (length <= 32767) {
            QImage image(100, 40, QImage::Format_ARGB32);
            QPainter painter(&image);
            QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            t = Timer();
            const QRectF box(3, 1, 94, 38);
            painter.boundingRect(box, text, option);
            painter.drawText(box, text, option);
            whole = t.ms();
        }
        std::printf(
            "  %7d characters (%zu laid out)  %8.1f  %8.1f\n", length,
            size_t(GridDelegate::visibleText(text, QSize(100, 40), g->fontMetrics().lineSpacing(), true).size()), grid,
            whole);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    run("hidden grid", false);
    run("shown grid", true);
    hugeTexts();
    return 0;
}
