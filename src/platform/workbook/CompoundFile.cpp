/*
 * Unpacks the named streams of a compound file held in memory. The constructor goes from the
 * header to the allocation table and from there to the directory, in that order, because the
 * directory is itself a chain in that table. stream() then looks up an entry and follows its
 * chain, through the file's sectors or, for small streams, through the mini stream. All joined
 * chains pass through chain(), which holds the checks against loops and cut files. Damage is
 * reported by throwing a WorkbookError.
 */
#include "workbook/CompoundFile.h"

#include <vector>

#include "workbook/WorkbookError.h"

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;

[[noreturn]] void damaged(const QString& why) {
    throw WorkbookError(WorkbookError::Damaged, QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1").arg(why));
}

// Built byte by byte, low byte first, so neither the alignment of the pointer nor the byte order
// of the machine matters. The caller must have checked that the bytes are there.
quint16 u16(const char* p) {
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 u32(const char* p) {
    return quint32(u16(p)) | (quint32(u16(p + 2)) << 16);
}

}  // namespace

// The bytes are kept by reference, not copied, so the caller's array must outlive this object and
// stay unchanged.
CompoundFile::CompoundFile(const QByteArray& data) : data_(data) {
    const char* d = data.constData();
    if (data.size() < 512 || !data.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        damaged(QStringLiteral("dosyanın başlığı geçersiz."));
    const quint16 shift = u16(d + 0x1E);
    if ((shift != 9 && shift != 12) || u16(d + 0x20) != 6) damaged(QStringLiteral("dosyanın başlığı geçersiz."));
    // A shift of 9 gives sectors of 512 bytes, 12 gives 4096.
    sectorSize_ = qint64(1) << shift;
    // A last sector the file cuts short still counts; what a chain takes from it is checked.
    sectors_ = (qint64(data.size()) - 1) / sectorSize_;
    if (sectors_ < 1) damaged(QStringLiteral("dosya yarım kalmış."));
    miniCutoff_ = u32(d + 0x38);

    // The allocation table: as many of its sectors as it takes to describe the file's sectors,
    // whatever the header claims.
    const qint64 perSector = sectorSize_ / 4;
    // With 512-byte sectors a table sector describes 128 sectors, so a file of 1000 needs (1000 +
    // 127) / 128 = 8 of them, even if the header declares millions.
    const qint64 needed = qMin<qint64>(u32(d + 0x2C), (sectors_ + perSector - 1) / perSector);
    QVector<quint32> fatSectors;
    for (int i = 0; i < 109 && fatSectors.size() < needed; ++i) fatSectors.append(u32(d + 0x4C + 4 * i));
    quint32 next = u32(d + 0x44);
    for (qint64 hops = 0; fatSectors.size() < needed; ++hops) {
        // The header takes the room of one sector, so sector n ends at (n + 2) * sectorSize_. The
        // whole sector must lie in the file before its numbers are read.
        if (next >= sectors_ || hops > sectors_ || (qint64(next) + 2) * sectorSize_ > data.size())
            damaged(QStringLiteral("dosyanın bölüm tablosu yarım ya da geçersiz."));
        const char* s = d + (qint64(next) + 1) * sectorSize_;
        for (qint64 i = 0; i < perSector - 1 && fatSectors.size() < needed; ++i) fatSectors.append(u32(s + 4 * i));
        // The last number of such a sector isn't a table sector but the link to the next list
        // sector, hence the perSector - 1 above.
        next = u32(s + 4 * (perSector - 1));
    }
    fat_.reserve(fatSectors.size() * perSector);
    for (const quint32 n : fatSectors) {
        if (n >= sectors_ || (qint64(n) + 2) * sectorSize_ > data.size())
            damaged(QStringLiteral("dosyanın bölüm tablosu yarım ya da geçersiz."));
        const char* s = d + (qint64(n) + 1) * sectorSize_;
        for (qint64 j = 0; j < perSector; ++j) fat_.append(u32(s + 4 * j));
    }
    if (fat_.isEmpty()) damaged(QStringLiteral("dosyanın bölüm tablosu yok."));

    // The directory's length isn't known beforehand, so the size of all ones asks for the chain up
    // to its end mark.
    const QByteArray directory = sectorChain(u32(d + 0x30), ~quint64(0));
    for (qint64 at = 0; at + 128 <= directory.size(); at += 128) {
        const char* e = directory.constData() + at;
        Entry entry;
        const int nameBytes = qMin<int>(u16(e + 0x40), 64);
        // The stored length counts bytes and includes the closing zero: 10 bytes are five units,
        // of which four are the name. The cap of 64 keeps a false length inside the name field.
        for (int i = 0; i + 1 < nameBytes / 2; ++i) entry.name += QChar(u16(e + 2 * i));
        entry.type = quint8(e[0x42]);
        entry.start = u32(e + 0x74);
        entry.size = u32(e + 0x78);
        // The upper half of the size is taken just for files with 4096-byte sectors; for the
        // others it is left out.
        if (shift == 12) entry.size |= quint64(u32(e + 0x7C)) << 32;
        entries_.append(entry);
    }
    // The root must come first, because stream() takes entries_[0] as the holder of the mini
    // stream.
    if (entries_.isEmpty() || entries_[0].type != 5) damaged(QStringLiteral("dosyanın dizini geçersiz."));
}

bool CompoundFile::hasStream(const QString& name) const {
    return find(name) != nullptr;
}

const CompoundFile::Entry* CompoundFile::find(const QString& name) const {
    for (const Entry& e : entries_)
        if (e.type == 2 && e.name.compare(name, Qt::CaseInsensitive) == 0) return &e;
    // A found entry is returned as a pointer into entries_, which stays as it is after
    // construction.
    return nullptr;
}

QByteArray CompoundFile::stream(const QString& name) const {
    const Entry* entry = find(name);
    if (!entry) damaged(QStringLiteral("dosyada %1 akışı yok.").arg(name));
    // Checked before chain() reserves memory, so a false size can't ask for more than the file's
    // own length.
    if (entry->size > quint64(data_.size()))
        damaged(QStringLiteral("%1 akışı dosyanın kendisinden büyük olduğunu bildiriyor.").arg(name));
    if (entry->size >= miniCutoff_) return sectorChain(entry->start, entry->size);

    // A small stream lives in the mini stream (the root's stream), in sectors of 64 bytes.
    const Entry& root = entries_[0];
    if (root.size > quint64(data_.size())) damaged(QStringLiteral("dosyanın küçük akışları geçersiz."));
    const QByteArray mini = sectorChain(root.start, root.size);
    // The mini table and the mini stream are joined anew for each small stream; nothing is cached
    // between calls.
    const QByteArray miniFatBytes = sectorChain(u32(data_.constData() + 0x3C), ~quint64(0));
    QVector<quint32> miniFat;
    miniFat.reserve(miniFatBytes.size() / 4);
    for (qint64 i = 0; i + 4 <= miniFatBytes.size(); i += 4) miniFat.append(u32(miniFatBytes.constData() + i));
    return chain(entry->start, entry->size, miniFat, 64, (mini.size() + 63) / 64, mini.constData(), mini.size());
}

QByteArray CompoundFile::streamInPlace(const QString& name) const {
    const Entry* entry = find(name);
    if (entry && entry->size >= miniCutoff_ && entry->size <= quint64(data_.size())) {
        // its chain runs on from sector to sector
        const qint64 sectors = qint64((entry->size + quint64(sectorSize_) - 1) / quint64(sectorSize_));
        quint32 n = entry->start;
        qint64 k = 0;
        // Counts how many links keep to start, start + 1, start + 2 and so on. The run is whole
        // when k reaches sectors; a jump or a number outside the table stops it early.
        for (; k < sectors && qint64(n) < sectors_ && qint64(n) < fat_.size() && n == entry->start + k; ++k)
            n = fat_[n];
        const qint64 offset = (qint64(entry->start) + 1) * sectorSize_;
        // The array made here doesn't own its bytes. All other cases, a missing stream included,
        // go to stream(), which copies or throws.
        if (k == sectors && offset + qint64(entry->size) <= data_.size())
            return QByteArray::fromRawData(data_.constData() + offset, qsizetype(entry->size));
    }
    return stream(name);
}

QByteArray CompoundFile::sectorChain(quint32 start, quint64 size) const {
    // sector n starts after the header, which takes one sector's room
    return chain(start, size, fat_, sectorSize_, sectors_, data_.constData() + sectorSize_, data_.size() - sectorSize_);
}

// The units of a chain joined. With a size, exactly that many bytes (the chain must reach them);
// without (size all ones), every unit up to the chain's end mark.
QByteArray CompoundFile::chain(quint32 start, quint64 size, const QVector<quint32>& table, qint64 unit, qint64 units,
                               const char* base, qint64 baseSize) const {
    const bool toEnd = size == ~quint64(0);
    QByteArray out;
    if (!toEnd) out.reserve(qsizetype(size));
    // One mark for each unit: a unit met twice means the chain loops, and without the marks a
    // chain read to its end mark might never finish.
    std::vector<bool> seen(size_t(qMax<qint64>(units, 0)), false);
    quint32 n = start;
    while (toEnd ? n != kEndOfChain : quint64(out.size()) < size) {
        if (qint64(n) >= units || qint64(n) >= table.size())
            damaged(QStringLiteral("dosyanın akış zinciri yarım ya da geçersiz."));
        if (seen[n]) damaged(QStringLiteral("dosyanın akış zinciri kendi üstüne dönüyor."));
        seen[n] = true;
        const qint64 offset = qint64(n) * unit;
        // The last unit is taken in part: 1000 bytes in units of 512 come as 512 and 488. Without
        // a size, whole units are taken.
        const qint64 wanted = toEnd ? unit : qMin<qint64>(unit, qint64(size) - out.size());
        if (offset + wanted > baseSize) damaged(QStringLiteral("dosya yarım kalmış."));
        out.append(base + offset, qsizetype(wanted));
        n = table[n];
    }
    return out;
}
