// Hostile workbooks (tests/support/HostileWorkbooks.h, the ones the test reads): how long each takes to
// be read or refused, beside unpacking the same bytes (every part of an .xlsx through libzip; the
// workbook stream of an .xls out of its compound file). The goal is a second at most on a quiet
// machine for any file within the bounds checked before reading.
//
//     build/bin/bench_hostile [runs] [name filter]
//
// Each figure is the median of the runs, in one process (the file on disk, read from the page cache).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "HostileWorkbooks.h"
#include "ZipMaker.h"
#include "workbook/CompoundFile.h"
#include "workbook/Workbook.h"

namespace {

constexpr double kGoalMs = 1000;

double median(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Unpacks every entry of a zip held in memory: the floor of reading an .xlsx.
qint64 unzipAll(const QByteArray& bytes) {
    qint64 total = 0;
    const bool opened =
        ZipMaker::unpack(bytes, [&](int, const QString&, QByteArrayView piece) { total += piece.size(); });
    return opened || total > 0 ? total : -1;
}

// The file read as the reader reads it, and its bytes unpacked.
qint64 unpack(const QString& path, bool xlsx) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    if (xlsx) return unzipAll(bytes);
    return CompoundFile(bytes).stream(QStringLiteral("Workbook")).size();
}

QString outcome(const QString& path) {
    try {
        Workbook book;
        book.open(path);
        const QList<Workbook::SheetInfo> sheets = book.sheets();
        qint64 cells = 0;
        for (const Workbook::SheetInfo& s : sheets) cells += s.nonEmptyCells;
        return QStringLiteral("read: %1 sheets, %2 cells").arg(sheets.size()).arg(cells);
    } catch (const WorkbookError& e) {
        return QStringLiteral("refused (%1)").arg(e.code());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 3);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir dir;
    std::printf("%d runs, median ms; goal %.0f ms\n", runs, kGoalMs);
    std::printf("%-40s %8s %8s %8s %8s  %s\n", "file", "MB", "read", "unpack", "ratio", "outcome");
    for (const HostileWorkbook& h : hostileWorkbooks()) {
        if (!filter.isEmpty() && !h.name.contains(filter)) continue;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("kotu.") + h.suffix);
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(h.make()) < 0) return 1;
        }
        const double mb = QFileInfo(path).size() / 1048576.0;
        QList<double> read, unpacked;
        QString result;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            result = outcome(path);
            read << t.nsecsElapsed() / 1e6;
            t.restart();
            unpack(path, h.suffix == u"xlsx");
            unpacked << t.nsecsElapsed() / 1e6;
        }
        const double r = median(read), u = median(unpacked);
        std::printf("%-40s %8.1f %8.0f %8.0f %8.1f  %s%s\n", qPrintable(h.name), mb, r, u, r / qMax(u, 0.1),
                    qPrintable(result), r > kGoalMs ? "  SLOW" : "");
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
}
