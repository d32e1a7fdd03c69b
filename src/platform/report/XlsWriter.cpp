/*
 * Collects sheets, styles, cells and merges in memory and turns them into the bytes of an Excel
 * 97-2003 (BIFF8) file. The indexes returned by addSheet() and addStyle() are the handles the
 * other calls take, so a sheet has to exist before it is filled. file() then has workbook() write
 * the record stream and compoundFile() wrap it in sectors. Both are computed from the collected
 * data alone, so file() can be called again after more cells are added.
 */
#include "XlsWriter.h"

#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <bit>

namespace {

// Little-endian record building.
class Bytes {
public:
    QByteArray data;
    void u8(quint8 v) { data.append(char(v)); }
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    void utf16(const QString& s) {
        for (QChar c : s) u16(c.unicode());
    }
};

// The most data one BIFF8 record may hold, without its 4-byte header. The shared strings are split
// by it; record() itself does not check it, so other callers must keep their bodies below it.
constexpr int kMaxRecordData = 8224;

// Appends type, body length and body. The length field has 16 bits, so a longer body would give a
// wrong length and every record after it would be misread.
void record(QByteArray& out, quint16 type, const QByteArray& body) {
    char h[4];
    qToLittleEndian(type, h);
    qToLittleEndian(quint16(body.size()), h + 2);
    out.append(h, 4);
    out.append(body);
}

// The colours of cells and fonts go into a palette of 56 (indexes 8 to 63); the first entries of the
// standard palette stay where they are so that black and white keep their usual places.
class Palette {
public:
    Palette() {
        const quint32 standard[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
        for (quint32 c : standard) colours_.append(QColor::fromRgb(c));
    }
    // Gives the index a record stores for a colour, adding the colour while there is room. Alpha
    // is ignored. Indexes start at 8, so red, third in the list, is 10. Once 56 colours are taken,
    // the smallest squared RGB distance wins, and the earlier entry on a tie. Indexes already
    // given stay valid, because entries are only appended.
    int index(const QColor& c) {
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        for (int i = 0; i < colours_.size(); ++i)
            if ((colours_[i].rgb() & 0xFFFFFF) == rgb) return 8 + i;
        if (colours_.size() < 56) {
            colours_.append(QColor::fromRgb(rgb));
            return 8 + colours_.size() - 1;
        }
        // Full: the nearest colour already there.
        int best = 0, bestDist = INT_MAX;
        for (int i = 0; i < colours_.size(); ++i) {
            const int dr = colours_[i].red() - c.red(), dg = colours_[i].green() - c.green(),
                      db = colours_[i].blue() - c.blue();
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) bestDist = d, best = i;
        }
        return 8 + best;
    }
    // Writes all 56 entries, unused ones as white. A colour first asked for after this call would
    // get an index that the written palette shows as white, so it has to follow the last index().
    QByteArray record() const {
        Bytes b;
        b.u16(56);
        for (int i = 0; i < 56; ++i) {
            const QColor c = i < colours_.size() ? colours_[i] : QColor(Qt::white);
            b.u8(quint8(c.red()));
            b.u8(quint8(c.green()));
            b.u8(quint8(c.blue()));
            b.u8(0);
        }
        return b.data;
    }

private:
    QList<QColor> colours_;
};

// The parts of a look that make a separate font record; looks equal in all of them share one. The
// colour is a palette index, or 0x7FFF for the automatic colour.
struct FontKey {
    QString name;
    int height;  // twips
    bool bold, italic, underline;
    int colour;
    bool operator==(const FontKey&) const = default;
};

QByteArray fontRecord(const FontKey& f) {
    Bytes b;
    b.u16(quint16(f.height));
    b.u16(f.italic ? 0x0002 : 0);
    b.u16(quint16(f.colour));
    b.u16(f.bold ? 700 : 400);
    b.u16(0);                          // no super- or subscript
    b.u8(f.underline ? 1 : 0);
    b.u8(0);                           // family
    b.u8(162);                         // Turkish character set
    b.u8(0);
    // The length is stored in one byte, so the name is cut to what that byte can count.
    const QString name = f.name.left(255);
    b.u8(quint8(name.size()));
    b.u8(1);                           // 16-bit characters
    b.utf16(name);
    return b.data;
}

// Maps a width in twips to the format's line codes, which are not in order of thickness: 15 gives
// 1, 30 gives 2 and 40 gives 5.
int lineStyle(const BorderLine& l) {
    if (!l.isOn()) return 0;
    if (l.width >= 40) return 5;  // thick
    if (l.width >= 25) return 2;  // medium
    return 1;                     // thin
}

// The compound file around the workbook stream: 512-byte sectors, one FAT (with DIFAT sectors when
// it outgrows the header), one directory sector with the root and the "Workbook" stream.
QByteArray compoundFile(QByteArray stream) {
    constexpr quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSect = 0xFFFFFFFD, kDifSect = 0xFFFFFFFC;
    // Streams under 4096 bytes would belong in the mini stream; a workbook is padded instead.
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Taken before the padding to whole sectors, so the directory states the length without that
    // padding; the zeros added up to 4096 do count.
    const quint32 streamSize = quint32(stream.size());
    if (stream.size() % 512) stream.append(QByteArray(512 - stream.size() % 512, '\0'));
    const quint32 dataSectors = quint32(stream.size() / 512);
    // The FAT has to cover its own sectors and the DIFAT's too, so its size is raised until it
    // suffices. With 20000 data sectors, 1 FAT sector asks for 157; those need 1 DIFAT sector and
    // ask for 158; 158 ask for 158 and the loop ends. Each FAT sector holds 128 entries; the
    // header lists the first 109, each DIFAT sector 127 more.
    quint32 fat = 1, dif = 0;
    for (;;) {
        dif = fat > 109 ? (fat - 109 + 126) / 127 : 0;
        const quint32 need = (dataSectors + 1 + fat + dif + 127) / 128;
        if (need <= fat) break;
        fat = need;
    }
    // Sector numbers count from the end of the header: data from 0, then directory, FAT and DIFAT.
    // In the example of 20000 data sectors the directory is 20000, the FAT 20001 to 20158 and the
    // DIFAT 20159. The parts must be appended below in this same order.
    const quint32 dirSector = dataSectors;
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDif = firstFat + fat;

    QList<quint32> table(int(fat * 128), kFree);
    // Each data sector names the next one and the last ends the chain, so a reader can follow the
    // stream from sector 0.
    for (quint32 i = 0; i < dataSectors; ++i) table[int(i)] = i + 1 < dataSectors ? i + 1 : kEnd;
    table[int(dirSector)] = kEnd;
    for (quint32 i = 0; i < fat; ++i) table[int(firstFat + i)] = kFatSect;
    for (quint32 i = 0; i < dif; ++i) table[int(firstDif + i)] = kDifSect;

    Bytes h;
    const quint8 sig[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (quint8 s : sig) h.u8(s);
    for (int i = 0; i < 16; ++i) h.u8(0);
    h.u16(0x003E);  // minor version
    h.u16(0x0003);  // major version 3: 512-byte sectors
    h.u16(0xFFFE);  // little-endian
    h.u16(9);       // sector shift
    h.u16(6);       // mini sector shift
    for (int i = 0; i < 6; ++i) h.u8(0);
    h.u32(0);       // directory sectors (always 0 in version 3)
    h.u32(fat);
    h.u32(dirSector);
    h.u32(0);       // transactions
    h.u32(4096);    // mini stream cutoff
    h.u32(kEnd);    // no mini FAT
    h.u32(0);
    h.u32(dif ? firstDif : kEnd);
    h.u32(dif);
    // These 109 numbers fill the header up to exactly 512 bytes; slots without a FAT sector are
    // marked free.
    for (quint32 i = 0; i < 109; ++i) h.u32(i < fat ? firstFat + i : kFree);

    Bytes dir;
    // Appends one directory entry of 128 bytes. The name field is filled with zeros to 64 bytes,
    // so a name may have at most 31 characters; its length is given in bytes with the closing
    // zero, 18 for "Workbook".
    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        const int before = dir.data.size();
        dir.utf16(name);
        dir.u16(0);
        while (dir.data.size() - before < 64) dir.u8(0);
        dir.u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        dir.u8(type);
        dir.u8(1);  // black
        dir.u32(kFree);
        dir.u32(kFree);
        dir.u32(child);
        for (int i = 0; i < 16; ++i) dir.u8(0);  // class id
        dir.u32(0);                              // state bits
        for (int i = 0; i < 16; ++i) dir.u8(0);  // times
        dir.u32(start);
        dir.u32(size);
        dir.u32(0);
    };
    // The root's child is entry 1, the workbook stream, which starts at sector 0. The two empty
    // entries bring the directory to 4 x 128 = 512 bytes, one whole sector.
    entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    entry(QStringLiteral("Workbook"), 2, kFree, 0, streamSize);
    entry(QString(), 0, kFree, 0, 0);
    entry(QString(), 0, kFree, 0, 0);

    QByteArray out = h.data;
    out.append(stream);
    out.append(dir.data);
    Bytes fatBytes;
    for (quint32 v : table) fatBytes.u32(v);
    out.append(fatBytes.data);
    // DIFAT sectors: 127 FAT sector numbers each, then the next DIFAT sector.
    for (quint32 d = 0; d < dif; ++d) {
        Bytes s;
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 n = 109 + d * 127 + i;
            s.u32(n < fat ? firstFat + n : kFree);
        }
        s.u32(d + 1 < dif ? firstDif + d + 1 : kEnd);
        out.append(s.data);
    }
    return out;
}

}  // namespace

// Replaces the characters Excel forbids in sheet names, so "A/B" becomes "A_B", and cuts the
// result to the 31 characters it allows. An empty name becomes "Sayfa" with the sheet's number
// counted from 1. Excel also wants names to differ, which is left to the caller. Returns the index
// that the other calls take.
int XlsWriter::addSheet(const QString& name) {
    Sheet s;
    QString n = name;
    for (QChar bad : {u':', u'\\', u'/', u'?', u'*', u'[', u']'}) n.replace(bad, u'_');
    s.name = n.left(31);
    if (s.name.isEmpty()) s.name = QStringLiteral("Sayfa%1").arg(sheets_.size() + 1);
    sheets_.append(s);
    return sheets_.size() - 1;
}

// Equal styles share one index, which keeps the number of cell formats low. The list only grows,
// so an index stays valid.
int XlsWriter::addStyle(const CellStyle& style) {
    const int i = styles_.indexOf(style);
    if (i >= 0) return i;
    styles_.append(style);
    return styles_.size() - 1;
}

void XlsWriter::setColumnWidth(int sheet, int column, double twips) { sheets_[sheet].columnWidths[column] = twips; }
void XlsWriter::setRowHeight(int sheet, int row, double twips) { sheets_[sheet].rowHeights[row] = twips; }

// A position outside the sheet's limits is ignored without an error. A second write to the same
// cell replaces the first, so a caller can fill a merged area with styled blanks and then put the
// text into its first cell.
void XlsWriter::setCell(int sheet, int row, int column, const QString& text, int style) {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return;
    sheets_[sheet].rows[row][column] = Cell{text, style};
}

void XlsWriter::setNumber(int sheet, int row, int column, double value, const QString& format, int style) {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns) return;
    // The cell keeps the position of its format code in formats_, with equal codes stored once. A
    // position of 0 or more is what marks a cell as a number when the file is written.
    int f = int(formats_.indexOf(format));
    if (f < 0) {
        formats_.append(format);
        f = int(formats_.size()) - 1;
    }
    sheets_[sheet].rows[row][column] = Cell{QString(), style, f, value};
}

bool XlsWriter::hasCell(int sheet, int row, int column) const {
    const auto r = sheets_[sheet].rows.constFind(row);
    return r != sheets_[sheet].rows.constEnd() && r->contains(column);
}

// Both corners belong to the range. Reversed ranges and single cells are dropped. Only the far
// corner is limited to the sheet, so the first one has to lie inside it. Cells are not touched:
// frames and fill over the whole area need styled cells from the caller.
void XlsWriter::merge(int sheet, int r1, int c1, int r2, int c2) {
    if (r2 < r1 || c2 < c1 || (r1 == r2 && c1 == c2)) return;
    sheets_[sheet].merges.append(Range{r1, c1, qMin(r2, kMaxRows - 1), qMin(c2, kMaxColumns - 1)});
}

QByteArray XlsWriter::file() const { return compoundFile(workbook()); }

// Works in two stages. Fonts, colours, cell formats and shared strings are collected first,
// because the records that list them come before the sheets which refer to them by index. Then the
// workbook's records are written, followed by the sheets.
QByteArray XlsWriter::workbook() const {
    Palette palette;
    // Fonts: four defaults (index 4 does not exist in the format), then one per look in use.
    QList<FontKey> fonts;
    const FontKey defaultFont{QStringLiteral("Arial"), 200, false, false, false, 0x7FFF};
    for (int i = 0; i < 4; ++i) fonts.append(defaultFont);
    // Gives the font index for a text look, adding the font when it is new. Black becomes the
    // automatic colour and takes no palette entry.
    auto fontIndex = [&](const TextFormat& f) {
        const QColor fc = f.foreColor.isValid() ? f.foreColor : QColor(Qt::black);
        const FontKey k{f.family, int(qRound(f.size * 20)), f.bold, f.italic, f.underline,
                        (fc.rgb() & 0xFFFFFF) == 0 ? 0x7FFF : palette.index(fc)};
        // The search skips the four defaults, and the result is moved up by one to step over the
        // missing index 4: the first look sits at list position 4 and is written as font 5.
        int i = fonts.indexOf(k, 4);
        if (i < 0) {
            fonts.append(k);
            i = fonts.size() - 1;
        }
        return i >= 4 ? i + 1 : i;
    };

    // Cell formats: 15 style formats and the default cell format come first (indexes 0 to 15).
    QList<QByteArray> xfs;
    auto xf = [](quint16 font, bool style, quint8 align, quint8 rotation, quint32 border1, quint32 border2,
                 quint16 colours, quint16 numberFormat = 0) {
        Bytes b;
        b.u16(font);
        b.u16(numberFormat);                     // 0: General
        b.u16(style ? 0xFFF5 : 0x0001);          // locked; style formats have no parent
        b.u8(align);
        b.u8(rotation);
        b.u8(0);
        b.u8(style ? 0xF4 : 0x7C);
        b.u32(border1);
        b.u32(border2);
        b.u16(colours);
        return b.data;
    };
    for (int i = 0; i < 15; ++i) xfs.append(xf(i == 0 ? 0 : 1, true, 0x20, 0, 0, 0, 0x20C0));
    // Index 15, the default cell format. Columns refer to it, and cells whose style index is
    // unknown fall back to it, so exactly 15 formats must stand before it.
    xfs.append(xf(0, false, 0x20, 0, 0, 0, 0x20C0));
    // Number formats: the built-in ones by their number, the others written from 164 on.
    QList<quint16> formatId;
    QList<QByteArray> formatRecords;
    for (const QString& code : formats_) {
        static const QStringList builtIn{QString(), QStringLiteral("0"), QStringLiteral("0.00"),
                                         QStringLiteral("#,##0"), QStringLiteral("#,##0.00")};
        // The place in the list is the built-in number: "0.00" is 2 and "#,##0.00" is 4. Other
        // codes get a record of their own, so a first "0.000" becomes 164. formatId stays parallel
        // to formats_, so a cell's format position can index it.
        const qsizetype id = builtIn.indexOf(code);
        if (id > 0) {
            formatId.append(quint16(id));
            continue;
        }
        formatId.append(quint16(164 + formatRecords.size()));
        Bytes b;
        b.u16(formatId.last());
        b.u16(quint16(code.size()));
        b.u8(1);
        b.utf16(code);
        formatRecords.append(b.data);
    }
    // Cell formats for every style and every style with a number format in use.
    QList<std::pair<int, int>> numberStyles;  // (style, format)
    // Only pairs that occur in cells are collected, so formats are not made for every combination
    // of style and number format.
    for (const Sheet& sh : sheets_)
        for (const auto& row : sh.rows)
            for (const Cell& c : row)
                if (c.format >= 0 && !numberStyles.contains(std::pair{c.style, c.format}))
                    numberStyles.append({c.style, c.format});
    QList<int> styleXf;
    QHash<quint64, int> numberXf;  // style << 32 | format -> XF
    const auto numberKey = [](int style, int format) { return quint64(quint32(style)) << 32 | quint32(format); };
    for (int si = 0; si < styles_.size(); ++si) {
        const CellStyle& s = styles_[si];
        const TextFormat& f = s.format;
        const quint8 h = f.align == ReportStyle::Center ? 2 : f.align == ReportStyle::Right ? 3 : 1;
        const quint8 v = f.valign == ReportStyle::Top ? 0 : f.valign == ReportStyle::Middle ? 1 : 2;
        // Bits 0 to 2 hold the horizontal code, bit 3 the wrapping and bits 4 to 6 the vertical
        // code: centred, middle and wrapped is 2 + 8 + 16 = 26.
        const quint8 align = quint8(h | (f.wordWrap ? 0x08 : 0) | (v << 4));
        quint8 rot = 0;
        // Brings the angle from tenths of a degree into 0 to 359, negative ones included. The
        // format takes 1 to 90 for text turned upwards and 91 to 180 for downwards: 900 gives 90,
        // 3150 gives 135, and 2700 and -900 both give 180. Angles from 91 to 269 degrees have no
        // code, and the text stays level.
        const int deg = ((f.angle / 10) % 360 + 360) % 360;
        if (deg > 0 && deg <= 90) rot = quint8(deg);
        else if (deg >= 270) rot = quint8(90 + (360 - deg));
        auto colour = [&](const BorderLine& l) { return l.isOn() ? quint32(palette.index(l.color)) : 0u; };
        const Borders& bd = s.borders;
        // Line codes take 4 bits for each side, colours 7 bits, which is enough for indexes up to
        // 63. Left and right colours go here, top and bottom ones into b2. A thin black frame
        // gives b1 = 0x04081111 and b2 = 0x0408. A side without a line has colour 0.
        const quint32 b1 = quint32(lineStyle(bd.left)) | quint32(lineStyle(bd.right)) << 4 |
                           quint32(lineStyle(bd.top)) << 8 | quint32(lineStyle(bd.bottom)) << 12 |
                           colour(bd.left) << 16 | colour(bd.right) << 23;
        quint32 b2 = colour(bd.top) | colour(bd.bottom) << 7;
        quint16 colours = 0x20C0;
        if (s.back.isValid()) {
            b2 |= 1u << 26;  // solid fill
            // A solid fill is painted in the foreground colour, held in the low 7 bits; the next 7
            // hold the automatic background 0x41. White, index 9, gives 0x2089.
            colours = quint16(palette.index(s.back) | (0x41 << 7));
        }
        styleXf.append(xfs.size());
        xfs.append(xf(quint16(fontIndex(f)), false, align, rot, b1, b2, colours));
        // A number cell needs a cell format of its own, because the number format is part of it;
        // all else equals the style's plain format.
        for (const auto& [style, format] : numberStyles) {
            if (style != si) continue;
            numberXf.insert(numberKey(style, format), int(xfs.size()));
            xfs.append(xf(quint16(fontIndex(f)), false, align, rot, b1, b2, colours, formatId[format]));
        }
    }

    // Shared strings, in the order of first use.
    QHash<QString, int> stringIndex;
    QList<QString> strings;
    quint32 stringRefs = 0;
    for (const Sheet& sh : sheets_)
        for (const auto& row : sh.rows)
            for (const Cell& c : row) {
                // Number and blank cells hold no string. The table states both the uses and the
                // distinct strings: cells "A", "B", "A" count as 3 uses of 2 strings.
                if (c.format >= 0 || c.text.isEmpty()) continue;
                ++stringRefs;
                if (!stringIndex.contains(c.text)) {
                    stringIndex.insert(c.text, strings.size());
                    strings.append(c.text);
                }
            }

    QByteArray out;
    // Opens a substream: type 0x0005 for the workbook's own records, 0x0010 for a worksheet. Each
    // is closed by an empty 0x000A record.
    auto bof = [&](quint16 type) {
        Bytes b;
        b.u16(0x0600);
        b.u16(type);
        b.u16(0x0DBB);
        b.u16(0x07CC);
        b.u32(0);
        b.u32(6);
        record(out, 0x0809, b.data);
    };
    bof(0x0005);
    {
        Bytes b;
        b.u16(1200);  // the strings are UTF-16
        record(out, 0x0042, b.data);
    }
    {
        Bytes b;  // WINDOW1
        b.u16(0);
        b.u16(0);
        b.u16(0x4000);
        b.u16(0x2800);
        b.u16(0x0038);
        b.u16(0);
        b.u16(0);
        b.u16(1);
        b.u16(0x0258);
        record(out, 0x003D, b.data);
    }
    for (const FontKey& f : fonts) record(out, 0x0031, fontRecord(f));
    for (const QByteArray& f : formatRecords) record(out, 0x041E, f);
    for (const QByteArray& x : xfs) record(out, 0x00E0, x);
    {
        Bytes b;  // the built-in Normal style
        b.u16(0x8000);
        b.u8(0);
        b.u8(0xFF);
        record(out, 0x0293, b.data);
    }
    record(out, 0x0092, palette.record());
    QList<int> sheetOffsetPos;
    for (const Sheet& sh : sheets_) {
        Bytes b;
        // The sheet's position is not known yet. This remembers where its 4-byte field will lie,
        // just after the record header, and so has to be taken before the record is appended.
        sheetOffsetPos.append(out.size() + 4);
        b.u32(0);  // filled in below
        b.u8(0);
        b.u8(0);
        b.u8(quint8(sh.name.size()));
        b.u8(1);
        b.utf16(sh.name);
        record(out, 0x0085, b.data);
    }
    // SST with CONTINUE records; a string's header is never split, its characters may be (then the
    // continuation starts with the option byte again).
    {
        Bytes head;
        head.u32(stringRefs);
        head.u32(quint32(strings.size()));
        QByteArray body = head.data;
        quint16 type = 0x00FC;
        // The first call writes the SST record, later ones CONTINUE records. The call after the
        // loop writes what is left, or just the two counts when there are no strings.
        auto flush = [&]() {
            record(out, type, body);
            body.clear();
            type = 0x003C;
        };
        // Strings per entry of the lookup index (EXTSST), chosen so that there are at most 128
        // entries: 1000 strings use 8 each, 2000 use 16. The index record then stays within 2 +
        // 128 x 8 = 1026 bytes.
        const int perBucket = qMax(8, int((strings.size() + 127) / 128));
        Bytes ext;
        ext.u16(quint16(perBucket));
        int n = 0;
        for (const QString& s : strings) {
            // Starts a new record unless the 3-byte header and at least one character still fit.
            if (body.size() + 3 + 2 > kMaxRecordData) flush();
            if (n++ % perBucket == 0) {
                // The string's position in the stream, then its offset within its record. The
                // pending body will land behind a 4-byte header at the present end of the output,
                // so both are right only if taken after the flush above and before the string is
                // added.
                ext.u32(quint32(out.size() + 4 + body.size()));
                ext.u16(quint16(4 + body.size()));
                ext.u16(0);
            }
            Bytes h;
            // Excel allows 32767 characters in a cell. The count written here and the characters
            // copied below must use the same limit.
            h.u16(quint16(qMin<qsizetype>(s.size(), 32767)));
            h.u8(1);
            body.append(h.data);
            int pos = 0;
            const int len = int(qMin<qsizetype>(s.size(), 32767));
            while (pos < len) {
                // Whole 16-bit characters that still fit. A first string of 5000 characters puts
                // 4106 into the SST record, after 8 bytes of counts and 3 of header; the other 894
                // follow the option byte in a CONTINUE record, which could take 4111.
                int room = (kMaxRecordData - body.size()) / 2;
                if (room <= 0) {
                    flush();
                    body.append(char(1));
                    room = (kMaxRecordData - 1) / 2;
                }
                const int n = qMin(room, len - pos);
                Bytes chars;
                chars.utf16(s.mid(pos, n));
                body.append(chars.data);
                pos += n;
            }
        }
        flush();
        record(out, 0x00FF, ext.data);
    }
    record(out, 0x000A, {});

    for (int si = 0; si < sheets_.size(); ++si) {
        const Sheet& sh = sheets_[si];
        // Fills in the position left open in the sheet's entry. It must come before bof(), since
        // it has to point at that record.
        qToLittleEndian(quint32(out.size()), out.data() + sheetOffsetPos[si]);
        bof(0x0010);
        {
            Bytes b;
            b.u16(8);
            record(out, 0x0055, b.data);  // DEFCOLWIDTH
        }
        for (auto it = sh.columnWidths.constBegin(); it != sh.columnWidths.constEnd(); ++it) {
            Bytes b;  // COLINFO: width in 1/256 of a character; about 115 twips to a character
            b.u16(quint16(it.key()));
            b.u16(quint16(it.key()));
            // 1150 twips make 10 characters, written as 2560. The limits keep the value within its
            // 16-bit field and above zero.
            b.u16(quint16(qBound(1.0, it.value() / 115.0 * 256.0, 65535.0)));
            b.u16(15);
            b.u16(0);
            b.u16(0);
            record(out, 0x007D, b.data);
        }
        // The used area is written with its ends exclusive, so these start values give 0 to 0 for
        // a sheet without cells.
        int firstRow = 0, lastRow = -1, firstCol = INT_MAX, lastCol = -1;
        if (!sh.rows.isEmpty()) {
            firstRow = sh.rows.firstKey();
            lastRow = sh.rows.lastKey();
        }
        for (const auto& row : sh.rows)
            if (!row.isEmpty()) {
                firstCol = qMin(firstCol, row.firstKey());
                lastCol = qMax(lastCol, row.lastKey());
            }
        if (firstCol == INT_MAX) firstCol = 0;
        {
            Bytes b;  // DIMENSIONS
            b.u32(quint32(firstRow));
            b.u32(quint32(lastRow + 1));
            b.u16(quint16(firstCol));
            b.u16(quint16(lastCol + 1));
            b.u16(0);
            record(out, 0x0200, b.data);
        }
        // Rows with a height of their own, then the cells row by row.
        QList<int> rowNumbers = sh.rows.keys();
        // Rows that have only a height are appended behind the sorted keys, so the list is sorted
        // again to write rows in ascending order. Such a row has no cells and gets an empty column
        // range.
        for (auto it = sh.rowHeights.constBegin(); it != sh.rowHeights.constEnd(); ++it)
            if (!sh.rows.contains(it.key())) rowNumbers.append(it.key());
        std::sort(rowNumbers.begin(), rowNumbers.end());
        for (int r : rowNumbers) {
            const auto cells = sh.rows.value(r);
            Bytes b;
            b.u16(quint16(r));
            b.u16(cells.isEmpty() ? 0 : quint16(cells.firstKey()));
            b.u16(cells.isEmpty() ? 0 : quint16(cells.lastKey() + 1));
            const auto h = sh.rowHeights.constFind(r);
            // Heights are in twips, limited to 8190, Excel's largest row height of 409.5 points. A
            // row without one gets the default marker 0x80FF and lacks the 0x40 flag that marks a
            // height as set.
            b.u16(h != sh.rowHeights.constEnd() ? quint16(qBound(20.0, h.value(), 8190.0)) : quint16(0x80FF));
            b.u16(0);
            b.u16(0);
            b.u16(h != sh.rowHeights.constEnd() ? 0x0140 : 0x0100);
            b.u16(0x000F);
            record(out, 0x0208, b.data);
            for (auto c = cells.constBegin(); c != cells.constEnd(); ++c) {
                Bytes cb;
                cb.u16(quint16(r));
                cb.u16(quint16(c.key()));
                if (c->format >= 0) {
                    cb.u16(quint16(numberXf.value(numberKey(c->style, c->format), 15)));
                    // The double goes out as its 8 raw bytes, lower half first, so the value loses
                    // nothing.
                    const quint64 bits = std::bit_cast<quint64>(c->value);
                    cb.u32(quint32(bits));
                    cb.u32(quint32(bits >> 32));
                    record(out, 0x0203, cb.data);  // NUMBER
                    continue;
                }
                cb.u16(quint16(styleXf.value(c->style, 15)));
                // A cell without text is still written, because its style draws frames and fill,
                // for instance over the rest of a merged area.
                if (c->text.isEmpty()) {
                    record(out, 0x0201, cb.data);  // BLANK
                } else {
                    cb.u32(quint32(stringIndex.value(c->text)));
                    record(out, 0x00FD, cb.data);  // LABELSST
                }
            }
        }
        {
            Bytes b;  // WINDOW2
            // Only the first sheet has the bit 0x0200, which marks a tab as selected; with several
            // selected, Excel would treat the sheets as a group.
            b.u16(si == 0 ? 0x06B6 : 0x04B6);
            b.u16(0);
            b.u16(0);
            b.u16(64);
            b.u16(0);
            b.u16(0);
            b.u16(0);
            b.u16(0);
            b.u16(0);
            record(out, 0x023E, b.data);
        }
        // Merges go out in groups to stay within the record limit: 1000 ranges take 2 + 8000
        // bytes. 2500 merges give records of 1000, 1000 and 500.
        for (int start = 0; start < sh.merges.size(); start += 1000) {
            Bytes b;
            const int n = qMin(1000, int(sh.merges.size()) - start);
            b.u16(quint16(n));
            for (int i = start; i < start + n; ++i) {
                const Range& m = sh.merges[i];
                b.u16(quint16(m.r1));
                b.u16(quint16(m.r2));
                b.u16(quint16(m.c1));
                b.u16(quint16(m.c2));
            }
            record(out, 0x00E5, b.data);
        }
        record(out, 0x000A, {});
    }
    return out;
}
