#include "ReportFiles.h"

#include <QFile>
#include <QRegularExpression>

#include "workbook/Workbook.h"

QMap<QPair<int, int>, QString> xlsCells(const QString& path, int sheet, QString* error) {
    QMap<QPair<int, int>, QString> cells;
    try {
        Workbook book;
        book.open(path);
        if (book.format() != Workbook::Format::Xls)
            throw WorkbookError(WorkbookError::NotAWorkbook, QStringLiteral("not an .xls"));
        const Worksheet& s = book.worksheet(book.sheetInfo(sheet).name);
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

int pdfPageCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = f.readAll();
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
