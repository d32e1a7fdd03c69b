/*
 * Edits font bytes in place without changing their length, so table offsets stay valid throughout.
 * The helpers at the top find a table through the file's directory, then a glyph's data through
 * the loca table, and give an empty optional when something is absent or out of bounds. The public
 * functions build on them and on QRawFont, check that the face has the trait they mend, and
 * otherwise return the bytes unchanged. thickenedIfThin also needs the regular face, to compare
 * outlines.
 */
#include "WineFaces.h"

#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace WineFaces {

namespace {

// ---- Reading and writing the big-endian fields of a TrueType file ----

int u16(const QByteArray& d, qsizetype at) {
    // The caller must have checked the range. The quint8 casts keep a byte of 0x80 or more from
    // being sign-extended where char is signed.
    return (quint8(d[at]) << 8) | quint8(d[at + 1]);
}
int s16(const QByteArray& d, qsizetype at) {
    return qint16(quint16(u16(d, at)));
}
qint64 u32(const QByteArray& d, qsizetype at) {
    // Widened before the shift, so values with the top bit set stay positive and the offset sums
    // made from them cannot overflow.
    return (qint64(u16(d, at)) << 16) | u16(d, at + 2);
}
void put16(QByteArray& d, qsizetype at, int v) {
    d[at] = char((v >> 8) & 0xFF);
    d[at + 1] = char(v & 0xFF);
}

struct Table {
    qsizetype offset = -1, length = 0;
};
// A table of at least `minimum` bytes, or none.
std::optional<Table> table(const QByteArray& d, const char* tag, qsizetype minimum) {
    // The file header takes 12 bytes, with the table count at byte 4; directory entries of 16
    // bytes follow, each with its tag first, the offset at 8 and the length at 12.
    if (d.size() < 12) return std::nullopt;
    const int count = u16(d, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > d.size()) return std::nullopt;
        if (std::memcmp(d.constData() + entry, tag, 4) != 0) continue;
        const Table t{u32(d, entry + 8), u32(d, entry + 12)};
        // The first entry with the tag decides. With `minimum` met here, callers can read fixed
        // fields up to that size without checking again.
        if (t.length < minimum || t.offset + t.length > d.size()) return std::nullopt;
        return t;
    }
    return std::nullopt;
}

// Where a glyph's outline data lies in the file.
struct Slot {
    qsizetype offset = 0, length = 0;
};
std::optional<Slot> glyphSlot(const QByteArray& d, quint32 glyph) {
    const auto head = table(d, "head", 54), maxp = table(d, "maxp", 6);
    const auto loca = table(d, "loca", 0), glyf = table(d, "glyf", 0);
    if (!head || !maxp || !loca || !glyf || glyph >= quint32(u16(d, maxp->offset + 4))) return std::nullopt;
    const bool longOffsets = s16(d, head->offset + 50) != 0;
    const qsizetype at = loca->offset + qsizetype(glyph) * (longOffsets ? 4 : 2);
    // A glyph ends where the next one starts, so both its own loca entry and the following one
    // must lie inside the table.
    if (at + (longOffsets ? 8 : 4) > loca->offset + loca->length) return std::nullopt;
    // Short loca entries hold half the offset: a stored 150 means byte 300.
    const qint64 from = longOffsets ? u32(d, at) : 2 * qint64(u16(d, at));
    const qint64 to = longOffsets ? u32(d, at + 4) : 2 * qint64(u16(d, at + 2));
    // Equal offsets are valid and give a slot of length 0, a glyph without outline such as a
    // space.
    if (to < from || to > glyf->length) return std::nullopt;
    return Slot{glyf->offset + from, to - from};
}

struct Box {
    int xMin, yMin, xMax, yMax;
    int centreX() const { return (xMin + xMax) / 2; }
};
// The box a glyph's header gives (font units, y up); none for an empty glyph.
std::optional<Box> glyphBox(const QByteArray& d, quint32 glyph) {
    const auto slot = glyphSlot(d, glyph);
    if (!slot || slot->length < 10) return std::nullopt;
    const qsizetype g = slot->offset;
    return Box{s16(d, g + 2), s16(d, g + 4), s16(d, g + 6), s16(d, g + 8)};
}

// Compares four sample letters at one size. A face that Qt cannot load counts as different, so the
// caller then leaves the bold file alone.
bool sameOutlines(const QByteArray& a, const QByteArray& b) {
    const QRawFont ra(a, 100), rb(b, 100);
    if (!ra.isValid() || !rb.isValid()) return false;
    const QString sample = QStringLiteral("HOag");
    const QList<quint32> ga = ra.glyphIndexesForString(sample), gb = rb.glyphIndexesForString(sample);
    if (ga.size() != gb.size()) return false;
    for (qsizetype i = 0; i < ga.size(); ++i)
        if (ra.pathForGlyph(ga[i]) != rb.pathForGlyph(gb[i])) return false;
    return true;
}

}  // namespace

QByteArray withDottedCapitalI(QByteArray face) {
    const QRawFont raw(face, 100);
    if (!raw.isValid()) return face;
    const QList<quint32> g = raw.glyphIndexesForString(QStringLiteral("I\u0130\u02D9"));
    // Glyph index 0 means the face lacks the character; without all of I, İ and the separate dot
    // there is nothing to compose from.
    if (g.size() != 3 || g.contains(0u)) return face;
    const auto plain = glyphBox(face, g[0]), dotted = glyphBox(face, g[1]), dot = glyphBox(face, g[2]);
    const auto slot = glyphSlot(face, g[1]);
    // Two components of 8 bytes after the 10-byte header; only a simple glyph off I's centre is mended.
    if (!plain || !dotted || !dot || !slot || slot->length < 26 || s16(face, slot->offset) < 0) return face;
    // Off centre means by at least an eighth of I's width. With I 400 units wide, a shift of 40
    // (320 < 400) is left alone and one of 60 (480) is mended.
    if (std::abs(dotted->centreX() - plain->centreX()) * 8 < plain->xMax - plain->xMin) return face;
    // Moves the dot's centre over I's: centres at 300 and 150 give a dx of 150.
    const int dx = plain->centreX() - dot->centreX();
    const int dy = dotted->yMax - dot->yMax;  // the dot as high as the file has it
    enum : int { Words = 0x0001, XYValues = 0x0002, MoreComponents = 0x0020 };
    const qsizetype at = slot->offset;
    // All measures were taken from the old outline above, so it can be cleared now. The slot keeps
    // its length, and the bytes after the new 26 stay zero.
    std::memset(face.data() + at, 0, size_t(slot->length));
    put16(face, at, -1);  // composite
    put16(face, at + 2, std::min(plain->xMin, dot->xMin + dx));
    put16(face, at + 4, std::min(plain->yMin, dot->yMin + dy));
    put16(face, at + 6, std::max(plain->xMax, dot->xMax + dx));
    put16(face, at + 8, std::max(plain->yMax, dot->yMax + dy));
    put16(face, at + 10, Words | XYValues | MoreComponents);
    put16(face, at + 12, int(g[0]));
    put16(face, at + 14, 0);
    put16(face, at + 16, 0);
    put16(face, at + 18, Words | XYValues);
    put16(face, at + 20, int(g[2]));
    put16(face, at + 22, dx);
    put16(face, at + 24, dy);
    return face;
}

QByteArray withoutBitmapStrikes(QByteArray face) {
    const QRawFont raw(face, 100);
    const QList<quint32> h = raw.isValid() ? raw.glyphIndexesForString(QStringLiteral("H")) : QList<quint32>();
    // A face without an outline for H has only its bitmaps to draw with, so it keeps them.
    if (h.size() != 1 || raw.pathForGlyph(h[0]).isEmpty()) return face;
    // The tables keep their place, under names nobody reads; the last letter keeps the directory sorted.
    const int count = face.size() >= 12 ? u16(face, 4) : 0;
    for (int i = 0; i < count && 12 + 16 * qsizetype(i) + 4 <= face.size(); ++i) {
        char* tag = face.data() + 12 + 16 * qsizetype(i);
        for (const char* strikes : {"EBLC", "EBDT", "EBSC"})
            if (std::memcmp(tag, strikes, 4) == 0) tag[3] = '_';
    }
    return face;
}

QByteArray withWindowsLineHeight(QByteArray face) {
    // The minimum of 78 bytes covers the last OS/2 field read here, the two bytes at 76.
    const auto os2 = table(face, "OS/2", 78), hhea = table(face, "hhea", 10);
    if (!os2 || !hhea) return face;
    const int selection = u16(face, os2->offset + 62);
    constexpr int kUseTypoMetrics = 0x80;
    // Only where the horizontal header holds the Windows line, which the face then falls back to.
    const bool windowsLine = s16(face, hhea->offset + 4) == u16(face, os2->offset + 74) &&
                             -s16(face, hhea->offset + 6) == u16(face, os2->offset + 76);
    // The header stores the descent as a negative number and OS/2 as a positive one, hence the
    // sign change in the test above. If the two lines differ, clearing the flag could bring in
    // some third line height, so the face stays as it is.
    if (!(selection & kUseTypoMetrics) || !windowsLine) return face;
    put16(face, os2->offset + 62, selection & ~kUseTypoMetrics);
    return face;
}

QByteArray thickenedIfThin(QByteArray bold, const QByteArray& regular) {
    const auto os2 = table(bold, "OS/2", 64), head = table(bold, "head", 54);
    // Both checks come before the first write, so a face is either fully re-marked or untouched.
    if (!os2 || !head || !sameOutlines(bold, regular)) return bold;
    put16(bold, os2->offset + 4, 500);                                            // usWeightClass: medium
    put16(bold, os2->offset + 62, (u16(bold, os2->offset + 62) & ~0x20) | 0x40);  // fsSelection: regular
    put16(bold, head->offset + 44, u16(bold, head->offset + 44) & ~0x01);         // macStyle: not bold
    return bold;
}

}  // namespace WineFaces
