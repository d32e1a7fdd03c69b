#include "ReportFiles.h"

#include <QFile>
#include <QRegularExpression>
#include <freexl.h>

QMap<QPair<int, int>, QString> xlsCells(const QString& path, int sheet, QString* error) {
    QMap<QPair<int, int>, QString> cells;
    const void* h = nullptr;
    int rc = freexl_open(QFile::encodeName(path).constData(), &h);
    if (rc != FREEXL_OK) {
        if (error) *error = QStringLiteral("freexl_open: %1").arg(rc);
        return cells;
    }
    rc = freexl_select_active_worksheet(h, unsigned(sheet));
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (rc == FREEXL_OK) rc = freexl_worksheet_dimensions(h, &rows, &cols);
    if (rc != FREEXL_OK) {
        if (error) *error = QStringLiteral("freexl sheet: %1").arg(rc);
        freexl_close(h);
        return cells;
    }
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
            QString text;
            switch (v.type) {
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    text = QString::fromUtf8(v.value.text_value);
                    break;
                case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: text = QString::number(v.value.double_value); break;
                default: continue;
            }
            if (!text.isEmpty()) cells.insert({int(r), int(c)}, text);
        }
    freexl_close(h);
    if (error) error->clear();
    return cells;
}

int xlsSheetCount(const QString& path) {
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK) return -1;
    unsigned int n = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &n);
    freexl_close(h);
    return int(n);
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
