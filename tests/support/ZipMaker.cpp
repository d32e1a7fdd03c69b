/*
 * Writes ZIP files by hand and reads them back through libzip. deflate() compresses content into a
 * value that add() can queue under several names without compressing again. addWorkbookParts()
 * queues the parts that tie a workbook together, and bytes() lays the queue out as an archive.
 * unpack() does not touch the queue; it streams a given archive to a callback.
 */
#include "ZipMaker.h"

#include <zip.h>
#include <zlib.h>

namespace {

void put16(QByteArray& b, quint32 v) {
    b += char(v & 0xFF);
    b += char((v >> 8) & 0xFF);
}

void put32(QByteArray& b, quint32 v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

}  // namespace

// The size and CRC are those of the uncompressed content, as the ZIP headers want them.
ZipMaker::Deflated ZipMaker::deflate(const QByteArray& content) {
    Deflated out;
    out.size = quint32(content.size());
    out.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(content.constData()), uInt(content.size())));
    z_stream z{};
    // Negative window bits give raw deflate data; a zlib header and trailer would not belong in a
    // ZIP entry.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // With room for the worst case, a single Z_FINISH call can complete the stream; the buffer is
    // cut to the real length afterwards.
    out.data.resize(qsizetype(deflateBound(&z, uLong(content.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    z.avail_in = uInt(content.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data.data());
    z.avail_out = uInt(out.data.size());
    ::deflate(&z, Z_FINISH);
    out.data.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

// Entries keep the order of the calls, and a name added twice is written twice.
void ZipMaker::add(const QString& name, const Deflated& entry) {
    entries_.append({name.toUtf8(), entry});
}

// Writes the references to the sheets and shared strings, not those parts themselves; the caller
// adds them under the names used here.
void ZipMaker::addWorkbookParts(int sheets, Layout layout) {
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    add(QStringLiteral("_rels/.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rId1\" Type=\"" +
            rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    QByteArray list, rels;
    for (int i = 1; i <= sheets; ++i) {
        const QByteArray n = QByteArray::number(i);
        list += "<sheet name=\"Sayfa" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        // With sheetParts above 0 the sheets share parts in turn: 5 sheets on 2 parts point to 1,
        // 2, 1, 2, 1. Otherwise each sheet has its own.
        const QByteArray part = layout.sheetParts > 0 ? QByteArray::number((i - 1) % layout.sheetParts + 1) : n;
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet" + part +
                ".xml\"/>";
    }
    if (layout.sharedStrings)
        rels += "<Relationship Id=\"rIdS\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    add(QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\"><sheets>" + list + "</sheets></workbook>");
    add(QStringLiteral("xl/_rels/workbook.xml.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels +
            "</Relationships>");
}

QByteArray ZipMaker::bytes() const {
    QByteArray out, directory;
    for (const Entry& e : entries_) {
        // Taken before the local header is written, since the directory entry must point to that
        // header's first byte.
        const quint32 offset = quint32(out.size());
        // One lambda writes both headers, so their common fields cannot differ. The local one has
        // 30 bytes before the name, the central one 46.
        const auto header = [&](QByteArray& b, bool central) {
            put32(b, central ? 0x02014b50 : 0x04034b50);
            if (central) put16(b, 20);
            put16(b, 20);
            put16(b, 0);
            // Method 8 is deflate, which is the form deflate() produces.
            put16(b, 8);
            // Time and date are constants, so the same entries give the same bytes on every run.
            put16(b, 0);
            put16(b, 0x21);
            put32(b, e.content.crc);
            put32(b, quint32(e.content.data.size()));
            put32(b, e.content.size);
            put16(b, quint32(e.name.size()));
            put16(b, 0);
            if (central) {
                put16(b, 0);
                put16(b, 0);
                put16(b, 0);
                put32(b, 0);
                put32(b, offset);
            }
            b += e.name;
        };
        header(out, false);
        out += e.content.data;
        header(directory, true);
    }
    const quint32 at = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The entry count is written twice, for this disk and for the whole archive, in 16 bits each.
    put16(out, quint32(entries_.size()));
    put16(out, quint32(entries_.size()));
    put32(out, quint32(directory.size()));
    put32(out, at);
    put16(out, 0);
    return out;
}

bool ZipMaker::unpack(const QByteArray& zip, const Piece& take) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller, so `zip` must stay alive and unchanged until the
    // archive is discarded.
    zip_source_t* source = zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    zip_t* z = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!z) {
        // Opening takes over the source only when it succeeds; after a failure it still has to be
        // freed here.
        if (source) zip_source_free(source);
        return false;
    }
    bool whole = true;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_file_t* f =
            zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0 ? zip_fopen_index(z, zip_uint64_t(i), 0) : nullptr;
        if (!f) {
            // An entry that cannot be opened makes the result false, but the rest are still read.
            whole = false;
            continue;
        }
        const QString name = QString::fromUtf8(st.name);
        // An empty first piece announces the entry, so the callback hears of files without content
        // too.
        take(int(i), name, {});
        zip_int64_t n = 0;
        while ((n = zip_fread(f, buffer.data(), zip_uint64_t(buffer.size()))) > 0)
            take(int(i), name, QByteArrayView(buffer.constData(), qsizetype(n)));
        // A read error shows up after earlier pieces were already handed over, so they count only
        // when the result is true.
        if (n < 0) whole = false;
        zip_fclose(f);
    }
    // Closes without writing anything back and frees the source.
    zip_discard(z);
    return whole;
}
