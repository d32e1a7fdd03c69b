// The import of a whole school, beside the floors the machine sets for it.
//
// Writes a newer-layout workbook of N pupils × 20 columns (texts in the shared strings, numbers as
// numbers) as .xlsx and as .xls, then measures in one run (each figure the median of a few runs in one
// process, the reads also the first read in a fresh process):
//   - reading the .xlsx against unzipping its sheet part with libzip (the floor), and the peak
//     memory of a process that only reads it, against the unpacked sheet's size;
//   - reading the .xls;
//   - what the user does in the import window: open (the sheet list), display, transfer into an
//     empty store, and a second transfer (nothing to add);
//   - the transfer alone against inserting the same rows into an empty store with one prepared
//     statement per table in one transaction (the floor), with the transfer's page cache and its
//     binding of ready UTF-8 texts.
// It prints a hash of every cell's text of both files and of the stored rows: a faster reader or
// transfer must print the same ones.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_import [pupils]
//     build/bin/bench_import --write FOLDER [pupils]   only writes okul.xlsx and okul.xls there
//     build/bin/bench_import --read FILE               reads one workbook: time, hash, peak memory
//     build/bin/bench_import --read-only FILE          the same without the hash (for timing whole runs)
//     build/bin/bench_import --unzip FILE              unzips the .xlsx's sheet part: time
//     build/bin/bench_import --window FILE             the window's open, display and transfers alone

#include <sqlite3.h>
#include <zip.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "Frm3Excell2.h"
#include "ImportSource.h"
#include "ImportTransfer.h"
#include "LayoutReader.h"
#include "Veritabani.h"
#include "XlsMaker.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Fonts.h"
#include "workbook/Workbook.h"

namespace {

const char* const kSheetPart = "xl/worksheets/sheet1.xml";

// One cell of the generated sheet: a number or a text.
struct Cell {
    bool isNumber = false;
    double number = 0;
    QString text;
};
using Table = QList<QList<Cell>>;  // rows from 1 (index 0), columns from A

// A newer-layout sheet: headings, then one row per pupil with about 7 of 14 lessons.
Table makeTable(int pupils) {
    const QStringList lessons = {"Matematik",   "Fizik",    "Kimya",     "Biyoloji",       "Türk Dili ve Edebiyatı",
                                 "Tarih",       "Coğrafya", "İngilizce", "Almanca",        "Felsefe",
                                 "Din Kültürü", "Geometri", "Müzik",     "Görsel Sanatlar"};
    const QStringList teachers = {"Ahmet Kaya",    "Zeynep Ak",    "Mehmet Demir",  "Ayşe Yıldız",    "Ali Şahin",
                                  "Fatma Çelik",   "Hasan Öztürk", "Emine Aydın",   "Mustafa Arslan", "Hatice Doğan",
                                  "İbrahim Kılıç", "Elif Aslan",   "Hüseyin Çetin", "Merve Koç",      "Murat Kurt"};
    const auto text = [](const QString& s) { return Cell{false, 0, s}; };
    const auto number = [](double v) { return Cell{true, v, {}}; };
    Table table;
    QList<Cell> heads;
    for (const QString& h :
         QStringList{"Öğrenci No", "T.C. Kimlik No", "Adı Soyadı", "Okulu", "Sınıfı", "Telefon"} + lessons)
        heads.append(text(h));
    table.append(heads);
    QRandomGenerator random(2024);
    for (int p = 0; p < pupils; ++p) {
        QList<Cell> row;
        row.append(number(1000 + p));
        row.append(number(10000000000.0 + p * 7.0));
        row.append(text(QStringLiteral("Öğrenci %1 Soyadı%2").arg(p).arg(p % 97)));
        row.append(text(QStringLiteral("Ulvenra Anadolu Lisesi")));
        row.append(text(QStringLiteral("%1. Sınıf / %2 Şubesi").arg(9 + p % 4).arg(QChar(u'A' + (p / 4) % 8))));
        row.append(number(5320000000.0 + p));
        int choice = 0;
        for (int l = 0; l < lessons.size(); ++l) {
            if (random.bounded(14) >= 7) {
                row.append(Cell{});
                continue;
            }
            ++choice;
            const QString teacher = teachers[(l * 3 + random.bounded(2)) % teachers.size()];
            row.append(text(random.bounded(20) == 0
                                ? QStringLiteral("%1.Tercih%2- (Kursa Yerleşmedi)").arg(choice).arg(teacher)
                                : QStringLiteral("%1.Tercih%2 Kurs ID: %3").arg(choice).arg(teacher).arg(100 + l)));
        }
        table.append(row);
    }
    return table;
}

QByteArray columnName(int c) {
    QByteArray s;
    for (; c > 0; c = (c - 1) / 26) s.prepend(char('A' + (c - 1) % 26));
    return s;
}

QByteArray xmlEscape(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// The strings of a table in order of first use, and each text's index.
struct Strings {
    QStringList list;
    QHash<QString, int> index;
    int add(const QString& s) {
        auto it = index.constFind(s);
        if (it != index.constEnd()) return *it;
        index.insert(s, int(list.size()));
        list.append(s);
        return int(list.size()) - 1;
    }
};

bool writeXlsx(const QString& path, const Table& table) {
    Strings strings;
    QByteArray sheet;
    sheet.reserve(qsizetype(table.size()) * 800);
    sheet += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
             R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (int r = 0; r < table.size(); ++r) {
        const QByteArray row = QByteArray::number(r + 1);
        sheet += "<row r=\"" + row + "\">";
        for (int c = 0; c < table[r].size(); ++c) {
            const Cell& cell = table[r][c];
            if (!cell.isNumber && cell.text.isEmpty()) continue;
            sheet += "<c r=\"" + columnName(c + 1) + row + "\"";
            if (cell.isNumber)
                sheet += "><v>" + QByteArray::number(cell.number, 'g', 17) + "</v></c>";
            else
                sheet += " t=\"s\"><v>" + QByteArray::number(strings.add(cell.text)) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    QByteArray shared = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    for (const QString& s : strings.list) shared += "<si><t>" + xmlEscape(s) + "</t></si>";
    shared += "</sst>";

    const QList<std::pair<const char*, QByteArray>> parts = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sayfa1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {kSheetPart, sheet},
        {"xl/sharedStrings.xml", shared},
    };
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(z, name, source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;  // the buffers live until here
}

// --- .xls: BIFF8 records in a compound file, as the spreadsheet programs write them ---------------

using XlsMaker::put16;
using XlsMaker::put32;
using XlsMaker::putDouble;
using XlsMaker::record;

// A whole number that fits the 30 bits of an RK value, as RK.
bool toRk(double v, quint32& rk) {
    if (v != double(qint64(v)) || v < -536870912.0 || v > 536870911.0) return false;
    rk = (quint32(qint32(v)) << 2) | 2;
    return true;
}

// The shared string table, cut into CONTINUE records where a record would be full; a string cut
// in two carries its option byte again at the start of the next record.
void writeSst(QByteArray& out, const QStringList& strings, int total) {
    const int kMax = 8224;
    QList<QByteArray> records{QByteArray()};
    put32(records.last(), quint32(total));
    put32(records.last(), quint32(strings.size()));
    for (const QString& s : strings) {
        bool wide = false;
        for (QChar c : s) wide = wide || c.unicode() > 0xFF;
        if (records.last().size() + 3 + (wide ? 2 : 1) > kMax) records.append(QByteArray());
        put16(records.last(), quint32(s.size()));
        records.last() += char(wide ? 1 : 0);
        for (qsizetype i = 0; i < s.size(); ++i) {
            const int size = wide ? 2 : 1;
            if (records.last().size() + size > kMax) {
                records.append(QByteArray());
                records.last() += char(wide ? 1 : 0);
            }
            if (wide)
                put16(records.last(), s[i].unicode());
            else
                records.last() += char(s[i].unicode());
        }
    }
    record(out, 0x00FC, records[0]);
    for (qsizetype i = 1; i < records.size(); ++i) record(out, 0x003C, records[i]);
}

QByteArray biff8(const Table& table, const QString& sheetName) {
    Strings strings;
    int total = 0;
    QByteArray cells;
    for (int r = 0; r < table.size(); ++r) {
        const QList<Cell>& row = table[r];
        for (int c = 0; c < row.size();) {
            const Cell& cell = row[c];
            quint32 rk = 0;
            if (cell.isNumber && toRk(cell.number, rk)) {
                // a run of RK numbers as one MULRK
                int end = c + 1;
                quint32 next = 0;
                while (end < row.size() && row[end].isNumber && toRk(row[end].number, next)) ++end;
                QByteArray d;
                put16(d, quint32(r));
                put16(d, quint32(c));
                if (end - c == 1) {
                    put16(d, 15);
                    put32(d, rk);
                    record(cells, 0x027E, d);
                } else {
                    for (int k = c; k < end; ++k) {
                        toRk(row[k].number, next);
                        put16(d, 15);
                        put32(d, next);
                    }
                    put16(d, quint32(end - 1));
                    record(cells, 0x00BD, d);
                }
                c = end;
                continue;
            }
            QByteArray d;
            put16(d, quint32(r));
            put16(d, quint32(c));
            put16(d, 15);
            if (cell.isNumber) {
                putDouble(d, cell.number);
                record(cells, 0x0203, d);
            } else if (!cell.text.isEmpty()) {
                put32(d, quint32(strings.add(cell.text)));
                ++total;
                record(cells, 0x00FD, d);
            }
            ++c;
        }
    }
    int columns = 0;
    for (const QList<Cell>& row : table) columns = qMax(columns, int(row.size()));

    using XlsMaker::bof;
    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    {
        QByteArray d;
        put16(d, 1200);
        record(globals, 0x0042, d);  // CODEPAGE: UTF-16
        d.clear();
        put16(d, 0);
        record(globals, 0x0022, d);  // DATEMODE: 1900
    }
    for (int i = 0; i < 16; ++i) {  // 15 style XFs and the cell XF, all "General"
        QByteArray d;
        put16(d, 0);
        put16(d, 0);
        put16(d, i < 15 ? 0xFFF5 : 0x0001);
        d += QByteArray(14, '\0');
        record(globals, 0x00E0, d);
    }
    const qsizetype boundSheetAt = globals.size();
    record(globals, 0x0085, XlsMaker::boundSheet(0, sheetName));  // the sheet's offset, set below
    writeSst(globals, strings.list, total);
    record(globals, 0x000A, {});

    QByteArray sheet;
    record(sheet, 0x0809, bof(0x0010));
    {
        QByteArray d;
        put32(d, 0);
        put32(d, quint32(table.size()));
        put16(d, 0);
        put16(d, quint32(columns));
        put16(d, 0);
        record(sheet, 0x0200, d);
    }
    sheet += cells;
    record(sheet, 0x000A, {});

    QByteArray stream = globals + sheet;
    const quint32 offset = quint32(globals.size());
    for (int i = 0; i < 4; ++i) stream[boundSheetAt + 4 + i] = char((offset >> (8 * i)) & 0xFF);
    return stream;
}

bool writeXls(const QString& path, const Table& table) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(XlsMaker::compoundFile(biff8(table, QStringLiteral("Sayfa1")))) > 0;
}

// --- measuring -----------------------------------------------------------------------------------

QString short16(const QByteArray& hash) {
    return QString::fromLatin1(hash.toHex().left(16));
}

// Every non-empty cell of the first sheet, as "row,column=text" lines.
QString cellsHash(const Worksheet& sheet) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const int last = sheet.lastRowOrZero();
    for (int r = 1; r <= last; ++r)
        for (int c = 1; c <= 40; ++c) {
            const QString text = sheet.cell(r, c);
            if (text.isEmpty()) continue;
            hash.addData(QStringLiteral("%1,%2=").arg(r).arg(c).toUtf8());
            hash.addData(text.toUtf8());
            hash.addData("\n");
        }
    return short16(hash.result());
}

// The kernel's figures of this process, in KiB.
qint64 statusKiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ')[0].toLongLong();
    return -1;
}

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

double medianOf(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The median of a few runs: the machine is shared and noisy.
double median(int runs, const std::function<void()>& work) {
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms << msSince(t);
    }
    return medianOf(ms);
}

// The transfer's page cache (ImportTransfer's CacheRoom), for the floors.
void transferCache() {
    Baglanti().exec(QStringLiteral("PRAGMA cache_size = -65536"));
}

qint64 unzipSheet(const QString& path) {
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) return -1;
    zip_file_t* f = zip_fopen(z, kSheetPart, 0);
    qint64 total = 0;
    if (f) {
        zip_stat_t st;
        zip_stat(z, kSheetPart, 0, &st);
        QByteArray buffer(qsizetype(st.size), Qt::Uninitialized);
        for (zip_int64_t n; (n = zip_fread(f, buffer.data() + total, zip_uint64_t(buffer.size() - total))) > 0;)
            total += n;
        zip_fclose(f);
    }
    zip_discard(z);
    return total;
}

// Reads the workbook's sheet; the hash of its cells is taken after the clock has stopped.
double readWorkbook(const QString& path, QString* hash = nullptr) {
    QElapsedTimer t;
    t.start();
    Workbook book;
    book.open(path);
    const Worksheet& sheet = book.worksheet(QStringLiteral("Sayfa1"));
    sheet.lastRowOrZero();
    const double ms = msSince(t);
    if (hash) *hash = cellsHash(sheet);
    return ms;
}

// One workbook read in a fresh process: its time, its hash and how much memory it took.
int readMode(const QString& path, bool withHash) {
    const qint64 before = statusKiB("VmRSS:");
    QString hash;
    double ms = 0;
    qint64 peak = 0;
    try {
        QElapsedTimer t;
        t.start();
        Workbook book;
        book.open(path);
        const Worksheet& sheet = book.worksheet(QStringLiteral("Sayfa1"));
        sheet.lastRowOrZero();
        ms = msSince(t);
        peak = statusKiB("VmHWM:");
        if (withHash) hash = cellsHash(sheet);
    } catch (const WorkbookError& e) {
        std::printf("error %d: %s\n", e.code(), qPrintable(e.text()));
        return 1;
    }
    std::printf("read %.1f ms hash %s rss-before %lld KiB peak %lld KiB\n", ms, qPrintable(hash), (long long)before,
                (long long)peak);
    return 0;
}

// The rows the transfer stored, as text, and their hash.
QList<QList<QVariant>> storedRows(const QString& table, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << Store::quote(c);
    QSqlQuery q(Baglanti().database());
    q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(quoted.join(u','), Store::quote(table)));
    QList<QList<QVariant>> rows;
    while (q.next()) {
        QList<QVariant> row;
        for (int i = 0; i < columns.size(); ++i) row.append(q.value(i));
        rows.append(row);
    }
    return rows;
}

struct TableRows {
    QString table;
    QStringList columns;
    QList<QList<QVariant>> rows;
};

QList<TableRows> storedTables() {
    QList<TableRows> tables = {
        {u"dersler"_qs, {u"drssınıf"_qs, u"dersadı"_qs, u"ögretmen"_qs, u"drssaati"_qs, u"blok"_qs}, {}},
        {u"ögrenciler"_qs, {u"ögrsınıf"_qs, u"şube"_qs, u"ögrno"_qs, u"adsoyad"_qs, u"okul"_qs, u"ögrtlf"_qs}, {}},
        {u"ögrencidersleri"_qs,
         {u"ögrsınıf"_qs, u"şube"_qs, u"ögrno"_qs, u"adsoyad"_qs, u"drssınıf"_qs, u"dersadı"_qs, u"ögretmen"_qs},
         {}},
    };
    for (TableRows& t : tables) t.rows = storedRows(t.table, t.columns);
    return tables;
}

QString storeHash() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : {u"dersler"_qs, u"ögrenciler"_qs, u"ögrencidersleri"_qs}) {
        QSqlQuery q(Baglanti().database());
        q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Store::quote(table)));
        hash.addData(table.toUtf8());
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                hash.addData(v.isNull() ? QByteArray("\x01N") : v.toString().toUtf8());
                hash.addData("\x1F");
            }
            hash.addData("\n");
        }
    }
    return short16(hash.result());
}

// The floor of the transfer: the same rows into an empty store, one prepared statement per table,
// one transaction.
double insertFloor(const QList<TableRows>& tables) {
    transferCache();
    QElapsedTimer t;
    t.start();
    Transaction transaction(Baglanti());
    for (const TableRows& table : tables) {
        QStringList quoted, marks;
        for (const QString& c : table.columns) {
            quoted << Store::quote(c);
            marks << QStringLiteral("?");
        }
        QSqlQuery q(Baglanti().database());
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Store::quote(table.table), quoted.join(u','), marks.join(u',')));
        for (const QList<QVariant>& row : table.rows) {
            for (int i = 0; i < row.size(); ++i) q.bindValue(i, row[i]);
            if (!q.exec()) std::printf("floor insert failed\n");
        }
    }
    transaction.commit();
    return msSince(t);
}

// The same through SQLite's own interface, without the Qt layer: the machine's floor. Like the transfer
// it binds texts made UTF-8 beforehand (the transfer makes each distinct text once) and has its cache.
double insertFloorC(const QList<TableRows>& tables) {
    QList<QList<QList<QByteArray>>> utf8;
    for (const TableRows& table : tables) {
        QList<QList<QByteArray>> rows;
        for (const QList<QVariant>& row : table.rows) {
            QList<QByteArray> texts;
            for (const QVariant& v : row) texts << v.toString().toUtf8();
            rows << texts;
        }
        utf8 << rows;
    }
    transferCache();
    QElapsedTimer t;
    t.start();
    sqlite3* db = Baglanti().handle();
    Transaction transaction(Baglanti());
    for (qsizetype ti = 0; ti < tables.size(); ++ti) {
        const TableRows& table = tables[ti];
        QStringList quoted, marks;
        for (const QString& c : table.columns) {
            quoted << Store::quote(c);
            marks << QStringLiteral("?");
        }
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(Store::quote(table.table), quoted.join(u','), marks.join(u','))
                                   .toUtf8();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
        for (const QList<QByteArray>& row : utf8[ti]) {
            for (int i = 0; i < row.size(); ++i)
                sqlite3_bind_text(statement, i + 1, row[i].isNull() ? "" : row[i].constData(), int(row[i].size()),
                                  SQLITE_STATIC);
            if (sqlite3_step(statement) != SQLITE_DONE) std::printf("floor insert failed\n");
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    transaction.commit();
    return msSince(t);
}

// The sheet's rows as the newer window shows them, without the window.
class TableSource : public ImportSource {
public:
    QList<QStringList> rows;
    int rowCount() const override { return int(rows.size()); }
    int columnCount() const override { return rows.isEmpty() ? 0 : int(rows[0].size()); }
    QString text(int r, int c) const override { return c < rows[r].size() ? rows[r][c] : QString(); }
    bool isTicked(int r) const override { return r > 0; }
};

void openStore(const QString& path) {
    VeritabaniKapat();
    QFile::remove(path);
    VeritabaniYolu = path;
    VeritabaniAc();
    TablolariHazirla();
}

int count(const char* table) {
    return Baglanti()
        .text(QStringLiteral("SELECT count(*) FROM %1").arg(Store::quote(QString::fromUtf8(table))))
        .toInt();
}

struct WindowFigures {
    double openMs = 0, displayMs = 0, transferMs = 0, totalMs = 0, againMs = 0;
};

// What the user does in the newer layout's window, into the open (empty) store, with the figures
// printed.
WindowFigures windowFlow(const QString& xlsx) {
    WindowFigures f;
    ScriptedDialogs dialogs;
    Frm3Excell2* window = Frm3Excell2::showWindow();
    window->ileriButon_Click();
    QElapsedTimer timer, total;
    total.start();
    timer.start();
    dialogs.chooseFile(xlsx);
    window->PelidorXPButton3_Click();
    f.openMs = msSince(timer);
    window->ileriButon_Click();
    dialogs.press(Dialogs::Ok);
    timer.restart();
    window->PelidorXPButton4_Click();
    f.displayMs = msSince(timer);
    dialogs.press(Dialogs::Ok);
    timer.restart();
    window->PelidorXPButton6_Click();
    f.transferMs = msSince(timer);
    f.totalMs = msSince(total);
    dialogs.press(Dialogs::Ok);
    timer.restart();
    window->PelidorXPButton6_Click();
    f.againMs = msSince(timer);
    std::printf("open and list the sheets:      %8.1f ms\n", f.openMs);
    std::printf("display %6d rows in the grid: %8.1f ms\n", window->grid()->rows() - 1, f.displayMs);
    std::printf("transfer into an empty store:  %8.1f ms  (%d offerings, %d pupils, %d enrolments)\n", f.transferMs,
                count("dersler"), count("ögrenciler"), count("ögrencidersleri"));
    std::printf("open + display + transfer:     %8.1f ms\n", f.totalMs);
    std::printf("second transfer (adds none):   %8.1f ms\n", f.againMs);
    std::printf("stored rows hash %s\n", qPrintable(storeHash()));
    for (const DialogPrompt& p : dialogs.prompts())
        if (p.kind == DialogPrompt::Message && !p.text.startsWith(u"Veriler alındı"_qs) &&
            !p.text.startsWith(u"Aktarma işlemi başarıyla"_qs))
            std::printf("message: %s\n", qPrintable(p.text.left(200)));
    const QStringList problems = dialogs.problems();
    if (!problems.isEmpty()) std::printf("dialog problems: %s\n", qPrintable(problems.join("; ")));
    window->closeWindow();
    return f;
}

// The figure line of a child process run in --read mode.
struct ReadFigures {
    double ms = -1;
    QString hash;
    qint64 before = -1, peak = -1;
};
ReadFigures readInChild(const QString& self, const QString& path) {
    QProcess p;
    p.start(self, {QStringLiteral("--read"), path});
    p.waitForFinished(600000);
    const QList<QByteArray> words = p.readAllStandardOutput().trimmed().split(' ');
    ReadFigures f;
    if (words.size() >= 10 && words[0] == "read") {
        f.ms = words[1].toDouble();
        f.hash = QString::fromLatin1(words[4]);
        f.before = words[6].toLongLong();
        f.peak = words[9].toLongLong();
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if ((mode == u"--read" || mode == u"--read-only") && argc > 2)
        return readMode(QString::fromLocal8Bit(argv[2]), mode == u"--read");
    if (mode == u"--unzip" && argc > 2) {
        QElapsedTimer t;
        t.start();
        const qint64 bytes = unzipSheet(QString::fromLocal8Bit(argv[2]));
        std::printf("unzip %.1f ms, %lld bytes\n", msSince(t), (long long)bytes);
        return 0;
    }
    if (mode == u"--write" && argc > 2) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const int pupils = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 3000;
        const Table table = makeTable(pupils);
        QDir().mkpath(folder);
        const bool ok = writeXlsx(QDir(folder).filePath(QStringLiteral("okul.xlsx")), table) &&
                        writeXls(QDir(folder).filePath(QStringLiteral("okul.xls")), table);
        return ok ? 0 : 1;
    }

    QApplication app(argc, argv);
    Fonts::install();
    if (mode == u"--window" && argc > 2) {
        QTemporaryDir dir;
        openStore(QDir(dir.path()).filePath(QStringLiteral("datakurs.db")));
        windowFlow(QString::fromLocal8Bit(argv[2]));
        VeritabaniKapat();
        return 0;
    }
    const int pupils = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;

    QTemporaryDir dir;
    const QString xlsx = QDir(dir.path()).filePath(QStringLiteral("okul.xlsx"));
    const QString xls = QDir(dir.path()).filePath(QStringLiteral("okul.xls"));
    {
        const Table table = makeTable(pupils);
        if (!writeXlsx(xlsx, table) || !writeXls(xls, table)) {
            std::fprintf(stderr, "could not write the workbooks\n");
            return 1;
        }
    }
    const qint64 sheetBytes = unzipSheet(xlsx);
    std::printf("workbook of %d pupils x 20 columns: .xlsx %.1f KiB (sheet part %.1f MiB unpacked), .xls %.1f KiB\n",
                pupils, QFileInfo(xlsx).size() / 1024.0, sheetBytes / 1048576.0, QFileInfo(xls).size() / 1024.0);

    // Reading, each the median of 5 in this process, beside the floor; then the first read of a fresh
    // process.
    const int runs = 5;
    QString xlsxHash, xlsHash;
    const double unzipMs = median(runs, [&] { unzipSheet(xlsx); });
    QList<double> xlsxRuns, xlsRuns;
    for (int i = 0; i < runs; ++i) {
        xlsxRuns << readWorkbook(xlsx, i == 0 ? &xlsxHash : nullptr);
        xlsRuns << readWorkbook(xls, i == 0 ? &xlsHash : nullptr);
    }
    const double xlsxMs = medianOf(xlsxRuns), xlsMs = medianOf(xlsRuns);
    std::printf("unzip the sheet part (floor):  %8.1f ms\n", unzipMs);
    std::printf("read the .xlsx:                %8.1f ms  = %.1f x the floor   cells hash %s\n", xlsxMs,
                xlsxMs / unzipMs, qPrintable(xlsxHash));
    std::printf("read the .xls:                 %8.1f ms                       cells hash %s\n", xlsMs,
                qPrintable(xlsHash));
    const QString self = QCoreApplication::applicationFilePath();
    for (const QString& file : {xlsx, xls}) {
        const ReadFigures f = readInChild(self, file);
        std::printf(
            "a process reading the %-5s: first read %.1f ms, peak RSS %.1f MiB (%.1f MiB before reading, "
            "%.1f MiB for reading",
            file.endsWith(u"x") ? ".xlsx" : ".xls", f.ms, f.peak / 1024.0, f.before / 1024.0,
            (f.peak - f.before) / 1024.0);
        if (file == xlsx) std::printf(" = %.2f x the unpacked sheet", (f.peak - f.before) * 1024.0 / sheetBytes);
        std::printf(")\n");
    }

    // The window, as the user drives it.
    openStore(QDir(dir.path()).filePath(QStringLiteral("datakurs.db")));
    const WindowFigures w = windowFlow(xlsx);
    const double transferMs = w.transferMs;
    // The transfer alone, from the rows the window showed, against the floor; each into an empty
    // store, the median of 3.
    TableSource source;
    {
        Workbook book;
        book.open(xlsx);
        const Worksheet& sheet = book.worksheet(QStringLiteral("Sayfa1"));
        LayoutReader::Sink sink;
        sink.row = [&](int, const QStringList& cells) { source.rows.append(cells); };
        LayoutReader::readNewer(sheet, sheet.lastUsedRow(), sink);
    }
    const QList<TableRows> rows = storedTables();
    const QString storePath = QDir(dir.path()).filePath(QStringLiteral("bos.db"));
    QList<double> floorRuns, floorCRuns, aloneRuns;
    QString aloneHash;
    for (int i = 0; i < 3; ++i) {
        openStore(storePath);
        floorRuns << insertFloor(rows);
        openStore(storePath);
        floorCRuns << insertFloorC(rows);
        openStore(storePath);
        QElapsedTimer t;
        t.start();
        ImportTransfer(ImportLayout::Newer, Baglanti()).run(source);
        aloneRuns << msSince(t);
        aloneHash = storeHash();
    }
    const double floorMs = medianOf(floorRuns), floorCMs = medianOf(floorCRuns), aloneMs = medianOf(aloneRuns);
    std::printf("insert the same rows, Qt:      %8.1f ms\n", floorMs);
    std::printf("insert the same rows, SQLite (floor): %.1f ms\n", floorCMs);
    std::printf(
        "the transfer alone:            %8.1f ms  = %.2f x the floor (%.2f x the Qt insert)   stored rows hash %s\n",
        aloneMs, aloneMs / floorCMs, aloneMs / floorMs, qPrintable(aloneHash));
    std::printf("the window's transfer:         %8.1f ms  = %.2f x the floor\n", transferMs, transferMs / floorCMs);
    VeritabaniKapat();
    return 0;
}
