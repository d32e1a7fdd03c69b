// Grid speed on a whole school's enrolments: fill 20,000 rows × 12 columns, sort generic then
// numeric, tick all; once on a hidden grid (what reports use) and once on a shown one, where the
// screen has to catch up too. Run: QT_QPA_PLATFORM=offscreen build/bin/bench_grid
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

#include "grid/Grid.h"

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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    run("hidden grid", false);
    run("shown grid", true);
    return 0;
}
