
/*
 * Feeds pseudo-randomly damaged workbooks to Workbook and tallies how each attempt ends. The
 * fixtures are loaded into memory once, the .xlsx ones also unpacked into their parts. Each round
 * picks a fixture, damages one part and zips all of them again, or damages the raw bytes, writes
 * the result over the same file and opens it through Workbook. A single generator drives the
 * choice of fixture and of damage, so the sequence of draws decides what each copy looks like.
 */
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>
#include <memory>

#include "TestSupport.h"
#include "ZipMaker.h"
#include "ZipWords.h"
#include "workbook/Workbook.h"

// Both readers on thousands of damaged copies of the workbook fixtures: each copy is read or
// refused with a WorkbookError, and nothing else happens (under the sanitizer build: no read or write
// out of bounds, no leak). The slowest copy's processor time is printed, not asserted: a busy machine
// would make any bound of time fail.
//
// The seed and the number of copies are fixed; to run longer by hand:
//     ULVENRA_FUZZ_ITERATIONS=300000 ULVENRA_FUZZ_SEED=7 build/bin/tst_workbookfuzz
class TestWorkbookFuzz : public QObject {
    Q_OBJECT

    struct Part {
        QString name;
        QByteArray content;
    };

    // Content arrives in pieces tagged with the entry's index: an index past the end of the list
    // starts a new part, further pieces join the last one. Pieces for entries 0, 0, 1 give two
    // parts, the first made of two pieces. This needs the pieces in entry order.
    static QList<Part> unzip(const QByteArray& bytes) {
        QList<Part> parts;
        ZipMaker::unpack(bytes, [&](int entry, const QString& name, QByteArrayView piece) {
            if (entry >= parts.size()) parts.append({name, {}});
            parts.last().content += piece;
        });
        return parts;
    }

    // A few changes of the kind that damage files: flipped bits, bytes set, cut, doubled or put in,
    // numbers of the edge, and (for XML) pieces of markup.
    static void mutate(QByteArray& b, QRandomGenerator& r, bool xml) {
        // Inserted whole at a random place. Some break the nesting, others stay well formed but
        // carry a value at or past a limit: XFD1048576 is the last cell an .xlsx sheet can have,
        // and &#x110000; is one past the last Unicode code point.
        static const QList<QByteArray> tokens = {"<",
                                                 ">",
                                                 "</",
                                                 "/>",
                                                 "&",
                                                 "&amp;",
                                                 "&#0;",
                                                 "&#x110000;",
                                                 "&#65;",
                                                 "&bilinmez;",
                                                 "<!DOCTYPE a>",
                                                 "<![CDATA[",
                                                 "]]>",
                                                 "<!--",
                                                 "-->",
                                                 "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
                                                 "\"",
                                                 "'",
                                                 "=",
                                                 " r=\"ZZZ99999999\"",
                                                 " r=\"A0\"",
                                                 " r=\"XFD1048576\"",
                                                 " r=\"A\xD9\xA1\"",
                                                 "<c>",
                                                 "<row>",
                                                 "<row r=\"0\">",
                                                 "<row r=\"-5\">",
                                                 "<row r=\"99999999999999999999\">",
                                                 "<v>",
                                                 "</v>",
                                                 " t=\"s\"",
                                                 " t=\"b\"",
                                                 " t=\"d\"",
                                                 " s=\"99999\"",
                                                 " s=\"-1\"",
                                                 "<si>",
                                                 "<t>",
                                                 "<is>",
                                                 "_x000D_",
                                                 "_xD800_",
                                                 "\xEF\xBB\xBF",
                                                 "\xFF\xFE",
                                                 "4294967295",
                                                 "-1",
                                                 "1e308",
                                                 "NaN",
                                                 "<sheet name=\"x\" r:id=\"rId99\"/>",
                                                 "<a><a><a><a><a><a><a><a>"};
        // Mostly the borders of signed and unsigned 8, 16 and 32 bit numbers, where a size or an
        // offset wraps or changes sign.
        static const QList<quint32> edges = {0,          1,          0x7F,   0x80,    0xFF,       0x100,
                                             0x7FFF,     0x8000,     0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000,
                                             0xFFFFFFFE, 0xFFFFFFFF, 4096,   8224,    512};
        // One to four changes, as bounded(4) gives 0 to 3. A cut can empty the buffer, and the
        // loop then ends, since no position is left to draw.
        const int changes = 1 + r.bounded(4);
        for (int k = 0; k < changes && !b.isEmpty(); ++k) {
            const qsizetype at = r.bounded(b.size());
            // Only XML can draw 7, the markup case; raw file bytes get the other kinds of damage.
            switch (r.bounded(xml ? 8 : 7)) {
                case 0:
                    b[at] = char(b[at] ^ (1 << r.bounded(8)));
                    break;
                case 1:
                    b[at] = char(r.bounded(256));
                    break;
                case 2:
                    // Removes 0 to 64 bytes, fewer near the end: with 10 bytes left, bounded(11)
                    // gives at most 10.
                    b.remove(at, r.bounded(qMin<qsizetype>(64, b.size() - at) + 1));
                    break;
                case 3: {
                    // Up to 256 bytes are copied one to four times in front of themselves, so the
                    // run then stands there two to five times.
                    const qsizetype n = r.bounded(qMin<qsizetype>(256, b.size() - at) + 1);
                    b.insert(at, b.mid(at, n).repeated(1 + r.bounded(4)));
                    break;
                }
                case 4:
                    b.truncate(at);
                    break;
                case 5:
                // Two case labels share this branch, which makes an edge number twice as likely as
                // any other kind of change.
                case 6: {
                    const quint32 v = edges[r.bounded(edges.size())];
                    // The low byte goes first, the order in which ZIP headers and .xls records
                    // hold their numbers. The test against b.size() keeps the write inside the
                    // buffer when the position is near its end.
                    for (int i = 0; i < (r.bounded(2) ? 2 : 4) && at + i < b.size(); ++i)
                        b[at + i] = char(v >> (8 * i));
                    break;
                }
                default:
                    b.insert(at, tokens[r.bounded(tokens.size())]);
                    break;
            }
        }
    }

    // Processor time of the calling thread, so waiting for the disk or for other processes does
    // not count. Only the difference of two calls means anything.
    static qint64 threadMs() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

private slots:
    void damagedCopies() {
        // A variable that is unset, not a number or not positive gives the 3000 copies.
        const int iterations = qEnvironmentVariableIntValue("ULVENRA_FUZZ_ITERATIONS") > 0
                                   ? qEnvironmentVariableIntValue("ULVENRA_FUZZ_ITERATIONS")
                                   : 3000;
        // Tested by presence, not by value, so that 0 can be given as a seed too.
        const quint32 seed = qEnvironmentVariableIsSet("ULVENRA_FUZZ_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("ULVENRA_FUZZ_SEED"))
                                 : 20261217u;
        // Reordering the fixtures, the tokens or the edges changes the copies a seed gives. Copy i
        // has no seed of its own: to see it again, run from the first copy with the same seed.
        QRandomGenerator random(seed);

        struct Seed {
            QByteArray bytes;
            QList<Part> parts;  // an .xlsx's parts, to damage one of them and zip them again
        };
        QList<Seed> seeds;
        for (const char* name : {"yeni.xlsx", "eski.xlsx", "bicimler.xlsx", "sayfalar.xlsx", "yeni_satirici.xlsx",
                                 "yeni.xls", "eski.xls", "bicimler.xls"}) {
            QFile f(fixturePath(QStringLiteral("workbook/") + QLatin1String(name)));
            QVERIFY2(f.open(QIODevice::ReadOnly), name);
            Seed s{f.readAll(), {}};
            // An .xls keeps an empty list of parts, which later sends it to the raw damage.
            if (QByteArray(name).endsWith(".xlsx")) s.parts = unzip(s.bytes);
            seeds.append(s);
        }

        // thousands of small files: in memory where the system has a folder for it, not on a busy disk
        const bool shm = QDir(QStringLiteral("/dev/shm")).exists();
        // QTemporaryDir cannot be copied, hence the pointer; the folder is removed when dir goes
        // out of scope.
        const auto dir = shm ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/ulvenra-fuzz-XXXXXX"))
                             : std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // Without an extension, the name tells nothing about which of the two formats the file
        // holds.
        const QString path = dir->filePath(QStringLiteral("bozuk"));
        QMap<int, int> outcomes;  // error code (0: read) -> copies
        qint64 slowest = 0;
        for (int i = 0; i < iterations; ++i) {
            const Seed& s = seeds[random.bounded(seeds.size())];
            QByteArray bytes;
            // Four in five .xlsx picks are damaged inside a part, so that the container stays
            // whole and the damage reaches the XML. The rest, and each .xls, are damaged as raw
            // bytes.
            if (!s.parts.isEmpty() && random.bounded(5) != 0) {
                ZipMaker zip;
                const int damaged = random.bounded(s.parts.size());
                for (int p = 0; p < s.parts.size(); ++p) {
                    // A copy: mutate() changes it in place, and the fixture must stay whole for
                    // later rounds.
                    QByteArray content = s.parts[p].content;
                    if (p == damaged) mutate(content, random, true);
                    zip.add(s.parts[p].name, content);
                }
                bytes = zip.bytes();
            } else {
                bytes = s.bytes;
                mutate(bytes, random, false);
            }
            // Truncate matters because copies differ in length: a shorter one would otherwise keep
            // the tail of the one before.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();

            const qint64 start = threadMs();
            int code = 0;
            try {
                Workbook book;
                book.open(path);
                for (const Workbook::SheetInfo& sheet : book.sheets()) {
                    if (sheet.type != Worksheet::Normal) continue;
                    const Worksheet& w = book.worksheet(sheet.name);
                    // At most 60 rows by 30 columns, 1800 cells a sheet, so a damaged row number
                    // cannot stretch this loop.
                    for (int r = 1; r <= qMin(w.lastRowOrZero(), 60); ++r)
                        for (int c = 1; c <= 30; ++c) w.cell(r, c).size();
                }
            } catch (const WorkbookError& e) {
                code = e.code();
                QVERIFY2(!e.text().isEmpty(), "an error without a text");
                // the Turkish sentence says it all, without the zip library's English reason
                QVERIFY2(zipLibraryReasonIn(e.describe()).isEmpty(), qPrintable(e.describe()));
            } catch (const std::exception& e) {
                QFAIL(qPrintable(QStringLiteral("copy %1: %2").arg(i).arg(QString::fromLocal8Bit(e.what()))));
            }
            // The book is destroyed at the end of the try block, so its cleanup is in the measured
            // time.
            const qint64 ms = threadMs() - start;
            slowest = qMax(slowest, ms);
            ++outcomes[code];
        }
        QStringList summary;
        for (auto it = outcomes.cbegin(); it != outcomes.cend(); ++it)
            summary << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        // The seed is printed so that the run can be repeated through the environment variable.
        qInfo("seed %u, %d copies; outcomes %s; slowest %lld ms", seed, iterations, qPrintable(summary.join(", ")),
              slowest);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookFuzz)
#include "tst_workbookfuzz.moc"
