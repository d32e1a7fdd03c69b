/*
 * Reads back the files a report writes, so that tests can compare their content. Cell texts and
 * the sheet count of an .xls come through the program's own Workbook class, while merged ranges
 * and number formats are taken straight from the record stream that workbookStream() lifts out of
 * the compound file. PDF and RTF files are scanned as raw bytes with just enough of their syntax
 * to count pages or collect text. Sheet, row and column numbers are 0-based in the results and
 * parameters here. An unreadable file gives an empty result, or -1 where a count is returned.
 */
#include "ReportFiles.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "TestSupport.h"
#include "report/Report.h"
#include "workbook/Workbook.h"

QMap<QPair<int, int>, QString> xlsCells(const QString& path, int sheet, QString* error) {
    QMap<QPair<int, int>, QString> cells;
    try {
        Workbook book;
        book.open(path);
        if (book.format() != Workbook::Format::Xls)
            throw WorkbookError(WorkbookError::NotAWorkbook, QStringLiteral("not an .xls"));
        const Worksheet& s = book.worksheet(book.sheetInfo(sheet).name);
        // Worksheet counts from 1 and the map from 0, so A1 is stored under {0, 0}. Empty cells
        // get no entry, and 256 is the column limit of an .xls.
        for (int r = 1; r <= s.lastRowOrZero(); ++r)
            for (int c = 1; c <= 256; ++c) {
                const QString text = s.cell(r, c);
                if (!text.isEmpty()) cells.insert({r - 1, c - 1}, text);
            }
    } catch (const WorkbookError& e) {
        if (error) *error = QStringLiteral("%1: %2").arg(e.code()).arg(e.text());
        return {};
    }
    if (error) error->clear();
    return cells;
}

int xlsSheetCount(const QString& path) {
    try {
        Workbook book;
        book.open(path);
        return book.format() == Workbook::Format::Xls ? book.sheetCount() : -1;
    } catch (const WorkbookError&) {
        return -1;
    }
}

namespace {

// A read past the end gives 0, so a file cut short yields zeros in the parsers below instead of an
// access outside the array.
quint16 u16(const QByteArray& d, qsizetype at) {
    return at + 2 <= d.size() ? quint16(uchar(d[at]) | uchar(d[at + 1]) << 8) : 0;
}
quint32 u32(const QByteArray& d, qsizetype at) {
    return u16(d, at) | quint32(u16(d, at + 2)) << 16;
}

// The "Workbook" stream of a compound file with 512-byte sectors (what the program writes).
QByteArray workbookStream(const QByteArray& file) {
    // The field at 30 is the sector size as a power of two, and 9 means 512 bytes.
    if (file.size() < 512 || u16(file, 30) != 9) return {};
    auto sector = [&](quint32 s) { return file.mid(512 + qsizetype(s) * 512, 512); };
    QList<quint32> fat;
    // The header itself lists up to 109 FAT sectors of 128 entries each, which covers files of
    // about 7 MB.
    for (int i = 0; i < 109 && i < int(u32(file, 44)); ++i) {
        const QByteArray fs = sector(u32(file, 76 + i * 4));
        for (int k = 0; k < 128; ++k) fat.append(u32(fs, k * 4));
    }
    auto chain = [&](quint32 start) {
        QByteArray out;
        // The end-of-chain marker is far above any sector number, so it fails the first test. The
        // size test stops a chain that loops back on itself.
        for (quint32 s = start; s < quint32(fat.size()) && out.size() < file.size(); s = fat[int(s)]) out += sector(s);
        return out;
    };
    const QByteArray dir = chain(u32(file, 48));
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // The length at 64 is in bytes and includes the closing null: "Workbook" has 18, and 18 /
        // 2 - 1 = 8 characters.
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + e),
                                                qMax(0, u16(dir, e + 64) / 2 - 1));
        if (name == QStringLiteral("Workbook")) return chain(u32(dir, e + 116)).left(u32(dir, e + 120));
    }
    return {};
}

}  // namespace

QList<XlsRange> xlsMergedRanges(const QString& path, int sheet) {
    QList<XlsRange> ranges;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return ranges;
    const QByteArray book = workbookStream(f.readAll());
    int worksheet = -1;
    for (qsizetype at = 0; at + 4 <= book.size();) {
        const quint16 id = u16(book, at), length = u16(book, at + 2);
        const qsizetype data = at + 4;
        // Only a BOF of type 0x0010 starts a worksheet. The globals have another type, so the
        // count stays at -1 through them and the first sheet becomes 0.
        if (id == 0x0809 && u16(book, data + 2) == 0x0010) ++worksheet;
        if (id == 0x00E5 && worksheet == sheet)
            for (int i = 0; i < u16(book, data); ++i) {
                // After the 2-byte count each range takes 8 bytes: first row, last row, first
                // column, last column. They are appended as first row and column, then last row
                // and column.
                const qsizetype r = data + 2 + i * 8;
                ranges.append({u16(book, r), u16(book, r + 4), u16(book, r + 2), u16(book, r + 6)});
            }
        at = data + length;
    }
    return ranges;
}

QMap<QPair<int, int>, XlsNumber> xlsNumbers(const QString& path, int sheet) {
    QMap<QPair<int, int>, XlsNumber> numbers;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return numbers;
    const QByteArray book = workbookStream(f.readAll());
    // The built-in formats, which need no FORMAT record in the file; codes the file defines are
    // added to them or replace them.
    QHash<int, QString> codes{{0, QStringLiteral("General")},
                              {1, QStringLiteral("0")},
                              {2, QStringLiteral("0.00")},
                              {3, QStringLiteral("#,##0")},
                              {4, QStringLiteral("#,##0.00")}};
    QList<int> xfFormat;
    int worksheet = -1;
    for (qsizetype at = 0; at + 4 <= book.size();) {
        const quint16 id = u16(book, at), length = u16(book, at + 2);
        const qsizetype data = at + 4;
        if (id == 0x0809 && u16(book, data + 2) == 0x0010) ++worksheet;
        if (id == 0x041E) {  // FORMAT: id, then the code as 16-bit characters
            codes.insert(u16(book, data),
                         QString::fromUtf16(reinterpret_cast<const char16_t*>(book.constData() + data + 5),
                                            u16(book, data + 2)));
        }
        // Kept in file order, because a cell names its style by the position of the XF record.
        if (id == 0x00E0) xfFormat.append(u16(book, data + 2));
        if (id == 0x0203 && worksheet == sheet) {
            double value = 0;
            // The value can lie at any offset in the stream, so it is copied instead of read
            // through a double pointer.
            std::memcpy(&value, book.constData() + data + 6, sizeof value);
            const int format = xfFormat.value(u16(book, data + 4), -1);
            numbers.insert({u16(book, data), u16(book, data + 2)}, {value, codes.value(format, QStringLiteral("?"))});
        }
        at = data + length;
    }
    return numbers;
}

int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
    // The lookahead leaves out "/Type /Pages", the nodes of the page tree, which would raise the
    // count. Page objects must stand uncompressed in the file to be seen.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(data).count(page));
}

QString rtfPlainText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray d = f.readAll();
    QString out;
    int skip = 0;  // characters to skip after a \u escape
    int depthOfIgnored = -1, depth = 0;
    for (int i = 0; i < d.size(); ++i) {
        const char c = d[i];
        if (c == '{') {
            ++depth;
            const QByteArray rest = d.mid(i + 1, 12);
            // Only the outermost ignored group is remembered by its depth, so groups nested in a
            // font table do not end the skipping when they close.
            if (depthOfIgnored < 0 &&
                (rest.startsWith("\\fonttbl") || rest.startsWith("\\colortbl") || rest.startsWith("\\info")))
                depthOfIgnored = depth;
            continue;
        }
        if (c == '}') {
            if (depth == depthOfIgnored) depthOfIgnored = -1;
            --depth;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= d.size()) break;
            const char n = d[i + 1];
            if (n == '\\' || n == '{' || n == '}') {
                if (depthOfIgnored < 0) out += QChar(n);
                ++i;
                continue;
            }
            if (n == '\'') {
                i += 3;
                if (skip > 0) --skip;
                continue;
            }
            int j = i + 1;
            while (j < d.size() && std::isalpha(uchar(d[j]))) ++j;
            const QByteArray word = d.mid(i + 1, j - i - 1);
            int k = j;
            if (k < d.size() && (d[k] == '-' || std::isdigit(uchar(d[k])))) {
                ++k;
                while (k < d.size() && std::isdigit(uchar(d[k]))) ++k;
            }
            const QByteArray arg = d.mid(j, k - j);
            // One space after a control word only ends it and is not text.
            if (k < d.size() && d[k] == ' ') ++k;
            i = k - 1;
            if (depthOfIgnored >= 0) continue;
            if (word == "u") {
                int v = arg.toInt();
                if (v < 0) v += 65536;
                out += QChar(char16_t(v));
                skip = 1;
            } else if (word == "par" || word == "line" || word == "cell" || word == "row" || word == "page" ||
                       word == "sect") {
                out += u'\n';
            } else if (word == "tab") {
                out += u'\t';
            }
            continue;
        }
        if (c == '\r' || c == '\n') continue;
        if (depthOfIgnored >= 0) continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        out += QChar(uchar(c));
    }
    return out;
}

void keepPdf(const Report& report, const QString& name, int pageCount) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(name);
    report.exportPdf(pdf);
    // QCOMPARE returns from this function on a mismatch, so only a PDF with the expected page
    // count is kept. The temporary folder is removed on return either way.
    QCOMPARE(pdfPageCount(pdf), pageCount);
    keepArtifact(pdf, name);
}
