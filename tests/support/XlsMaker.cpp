/*
 * Builds an .xls from the bytes up. The put functions append little-endian values to a buffer,
 * bof() and boundSheet() make record data, and record() frames such data and adds it to the
 * workbook stream. compoundFile() comes last, as it works out its sector layout from the finished
 * stream's size.
 */
#include "XlsMaker.h"

#include <cstring>

namespace XlsMaker {

void put16(QByteArray& b, quint32 v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The low half goes first: 1.0 ends in the bytes F0 3F.
void putDouble(QByteArray& b, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    put32(b, quint32(bits));
    put32(b, quint32(bits >> 32));
}

// The size field has 16 bits, so `data` must stay below 65,536 bytes.
void record(QByteArray& out, quint16 id, const QByteArray& data) {
    put16(out, id);
    put16(out, quint32(data.size()));
    out += data;
}

QByteArray bof(quint16 type) {
    QByteArray d;
    put16(d, 0x0600);
    put16(d, type);
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x06);
    return d;
}

// The length byte counts UTF-16 units, not bytes: "Ab" writes 2 and then four bytes of text.
QByteArray boundSheet(quint32 offset, const QString& name) {
    QByteArray d;
    put32(d, offset);
    d += char(0);  // visible
    d += char(0);  // a worksheet
    d += char(name.size());
    d += char(1);  // two bytes a character
    for (QChar ch : name) put16(d, ch.unicode());
    return d;
}

// The stream, its directory, the allocation table and, for a large stream, the sectors that list the
// table's sectors beyond the 109 of the header.
QByteArray compoundFile(QByteArray stream) {
    const quint32 kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD, kDifSector = 0xFFFFFFFC;
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 size = quint32(stream.size());
    const quint32 dataSectors = (size + 511) / 512;
    quint32 fatSectors = 1, difSectors = 0;
    // The table also has to cover its own sectors, so the counts are repeated until they settle.
    // With 128 data sectors the first total is 130, which needs 2 table sectors; the next is 131,
    // still 2, and the loop ends.
    for (;;) {
        const quint32 total = dataSectors + 1 + fatSectors + difSectors;
        const quint32 needFat = (total + 127) / 128;
        const quint32 needDif = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
        if (needFat == fatSectors && needDif == difSectors) break;
        fatSectors = needFat;
        difSectors = needDif;
    }
    // Sectors are numbered from the end of the 512-byte header, in the order they are written
    // below: stream, directory, table, table list.
    const quint32 dirSector = dataSectors, firstFat = dataSectors + 1, firstDif = firstFat + fatSectors;
    QList<quint32> fat(fatSectors * 128, kFree);
    // Each data sector points to the next: for 8 sectors, 0 holds 1 and 7 holds the end mark.
    for (quint32 i = 0; i < dataSectors; ++i) fat[i] = i + 1 < dataSectors ? i + 1 : kEnd;
    fat[dirSector] = kEnd;
    for (quint32 i = 0; i < fatSectors; ++i) fat[firstFat + i] = kFatSector;
    for (quint32 i = 0; i < difSectors; ++i) fat[firstDif + i] = kDifSector;

    QByteArray out;
    out += QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out += QByteArray(16, '\0');
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    // Sector sizes are powers of two: 9 means 512 bytes, 6 means 64 for small streams.
    put16(out, 9);
    put16(out, 6);
    out += QByteArray(6, '\0');
    put32(out, 0);
    put32(out, fatSectors);
    put32(out, dirSector);
    put32(out, 0);
    put32(out, 4096);
    put32(out, kEnd);
    put32(out, 0);
    put32(out, difSectors ? firstDif : kEnd);
    put32(out, difSectors);
    // These 109 numbers fill the header to exactly 512 bytes, so unused ones must be written too.
    for (quint32 i = 0; i < 109; ++i) put32(out, i < fatSectors ? firstFat + i : kFree);

    out += stream;
    // Fills the last sector: 5,000 bytes take 10 sectors and 120 zeros.
    out.append(QByteArray(qsizetype(dataSectors) * 512 - size, '\0'));
    // An entry is 128 bytes, so the four below fill the directory's one sector. The name length is
    // in bytes with its end mark: 18 for "Workbook".
    const auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (QChar c : name) put16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        put16(e, name.isEmpty() ? 0 : quint32(name.size() + 1) * 2);
        e += char(type);
        e += char(1);
        put32(e, 0xFFFFFFFF);
        put32(e, 0xFFFFFFFF);
        put32(e, child);
        e += QByteArray(16 + 4 + 16, '\0');
        put32(e, start);
        put32(e, size);
        put32(e, 0);
        return e;
    };
    out += entry(QStringLiteral("Root Entry"), 5, 1, kEnd, 0);
    out += entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, size);
    out += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    out += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    for (quint32 v : fat) put32(out, v);
    // Each list sector holds 127 table sector numbers and a link to the next; the first starts at
    // number 109, where the header stops.
    for (quint32 d = 0; d < difSectors; ++d) {
        for (quint32 i = 0; i < 127; ++i) {
            const quint32 n = 109 + d * 127 + i;
            put32(out, n < fatSectors ? firstFat + n : kFree);
        }
        put32(out, d + 1 < difSectors ? firstDif + d + 1 : kEnd);
    }
    return out;
}

}  // namespace XlsMaker
