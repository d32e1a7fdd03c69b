#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "HostileWorkbooks.h"
#include "ProcessMemory.h"
#include "TestShard.h"
#include "workbook/Workbook.h"

// Workbooks made to stall or swamp a reader (HostileWorkbooks.h), each refused or read within a bound
// of memory. They are many and large, so CTest runs them in shards; how long each takes is
// bench_hostile's to say, never a test's.
class TestWorkbookHostile : public QObject {
    Q_OBJECT

private slots:
    // Each is refused or read within 500 MB.
    void hostileWithinBounds_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < hostileWorkbooks().size(); ++i)
            if (inTestShard(i)) QTest::newRow(qPrintable(hostileWorkbooks()[i].name)) << i;
    }
    void hostileWithinBounds() {
        QFETCH(int, index);
        const HostileWorkbook& hostile = hostileWorkbooks()[index];
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kotu.") + hostile.suffix);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(hostile.make()) > 0);
        }
        QVERIFY(QFileInfo(path).size() < Workbook::Limits::fileBytes);
        resetPeakMemory();
        const qint64 before = statusKiB("VmRSS:");
        try {
            Workbook book;
            book.open(path);
            book.sheets();
            QVERIFY2(hostile.code == 0, "the file was read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), hostile.code);
        }
        const qint64 grown = statusKiB("VmHWM:") - before;
        qInfo("%lld MB more at the peak", grown / 1024);
        QVERIFY2(grown < (kSanitized ? 1000 : 500) * 1024, qPrintable(QString::number(grown)));
    }
};

QTEST_GUILESS_MAIN(TestWorkbookHostile)
#include "tst_workbookhostile.moc"
