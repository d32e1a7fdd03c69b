#include "workbook/XlsReader.h"

#include <freexl.h>

#include <QFile>
#include <QVector>

#include "workbook/CellText.h"

namespace {

QString describe(int rc) {
    switch (rc) {
        case FREEXL_FILE_NOT_FOUND:
            return QStringLiteral("dosya bulunamadı");
        case FREEXL_INSUFFICIENT_MEMORY:
            return QStringLiteral("bellek yetmedi");
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            return QStringLiteral("dosyada çalışma kitabı bulunamadı (şifreli bir dosya da olabilir)");
        case FREEXL_CRAFTED_FILE:
            return QStringLiteral("dosyanın yapısı ağır biçimde bozuk");
        case FREEXL_UNSUPPORTED_CHARSET:
            return QStringLiteral("dosyanın karakter kümesi desteklenmiyor");
        case FREEXL_INVALID_CHARACTER:
            return QStringLiteral("dosyada geçersiz karakter var");
        default:
            return QStringLiteral("dosya yapısı geçersiz (freexl %1)").arg(rc);
    }
}

[[noreturn]] void fail(int rc) {
    if (rc == FREEXL_INSUFFICIENT_MEMORY)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("Excel dosyası okunamayacak kadar büyük: %1.").arg(describe(rc)));
    if (rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
        throw WorkbookError(WorkbookError::NotAWorkbook,
                            QStringLiteral("Dosya bir Excel çalışma kitabı değil: %1.").arg(describe(rc)));
    throw WorkbookError(WorkbookError::Damaged,
                        QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1.").arg(describe(rc)));
}

// freexl gives dates as "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" and times as "hh:mm:ss".
QString dateText(const char* text) {
    return CellText::isoDate(QString::fromUtf8(text));
}

// The compound file around the workbook stream of an .xls, read just far enough to find that
// stream. Every offset is checked and every chain is bounded by the file's size; anything
// unexpected makes it give up (an empty stream).
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& data) : data_(data) {}

    // The bytes of the stream "Workbook" (or "Book" of the older versions); empty when not found.
    QByteArray workbookStream() {
        if (data_.size() < 512 || !data_.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))) return {};
        const quint32 shift = u16(0x1E);
        if ((shift != 9 && shift != 12) || u16(0x20) != 6) return {};
        sectorSize_ = qint64(1) << shift;
        sectors_ = (qint64(data_.size()) + sectorSize_ - 1) / sectorSize_ - 1;
        if (sectors_ < 1 || !readFat()) return {};
        const auto sector = [this](quint32 n) { return this->sector(n); };
        const QByteArray directory = chain(u32(0x30), fat_, sectorSize_, data_.size(), sector);
        quint32 miniStart = 0xFFFFFFFE;
        qint64 miniSize = 0;
        for (qint64 at = 0; at + 128 <= directory.size(); at += 128) {
            const char* entry = directory.constData() + at;
            const int nameBytes = qMin<int>(readU16(entry + 0x40), 64);
            QString name;
            for (int i = 0; i + 1 < nameBytes / 2; ++i) name += QChar(readU16(entry + 2 * i));
            const quint8 type = quint8(entry[0x42]);
            const quint32 start = readU32(entry + 0x74);
            const qint64 size = qMin<qint64>(readU32(entry + 0x78), data_.size());
            if (at == 0) {
                if (type != 5) return {};
                miniStart = start;
                miniSize = size;
                continue;
            }
            if (type != 2 || (name.compare(u"Workbook", Qt::CaseInsensitive) != 0 &&
                              name.compare(u"Book", Qt::CaseInsensitive) != 0))
                continue;
            if (size >= qint64(u32(0x38))) return chain(start, fat_, sectorSize_, size, sector).left(size);
            // a small stream lives in the mini stream, in sectors of 64 bytes
            const QByteArray miniFatBytes = chain(u32(0x3C), fat_, sectorSize_, data_.size(), sector);
            QVector<quint32> miniFat;
            for (qint64 i = 0; i + 4 <= miniFatBytes.size(); i += 4)
                miniFat.append(readU32(miniFatBytes.constData() + i));
            const QByteArray mini = chain(miniStart, fat_, sectorSize_, miniSize, sector).left(miniSize);
            return chain(start, miniFat, 64, size, [&mini](quint32 n) { return mini.mid(qint64(n) * 64, 64); })
                .left(size);
        }
        return {};
    }

private:
    static quint16 readU16(const char* p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }
    static quint32 readU32(const char* p) { return quint32(readU16(p)) | (quint32(readU16(p + 2)) << 16); }
    quint16 u16(qint64 at) const { return readU16(data_.constData() + at); }
    quint32 u32(qint64 at) const { return readU32(data_.constData() + at); }

    QByteArray sector(quint32 n) const {
        if (qint64(n) >= sectors_) return {};
        return data_.mid((qint64(n) + 1) * sectorSize_, sectorSize_);
    }

    // The allocation table: as many of its sectors as the file has sectors to describe.
    bool readFat() {
        const qint64 perSector = sectorSize_ / 4;
        const qint64 needed = qMin<qint64>(u32(0x2C), (sectors_ + perSector - 1) / perSector);
        QVector<quint32> fatSectors;
        for (int i = 0; i < 109 && fatSectors.size() < needed; ++i) fatSectors.append(u32(0x4C + 4 * i));
        quint32 difat = u32(0x44);
        while (fatSectors.size() < needed) {
            const QByteArray bytes = sector(difat);
            if (bytes.size() < sectorSize_) return false;
            for (qint64 i = 0; i < perSector - 1 && fatSectors.size() < needed; ++i)
                fatSectors.append(readU32(bytes.constData() + 4 * i));
            difat = readU32(bytes.constData() + 4 * (perSector - 1));
        }
        for (const quint32 n : fatSectors) {
            const QByteArray bytes = sector(n);
            if (bytes.size() < sectorSize_) return false;
            for (qint64 j = 0; j < perSector; ++j) fat_.append(readU32(bytes.constData() + 4 * j));
        }
        return !fat_.isEmpty();
    }

    // The sectors of a chain joined, at most maxBytes of them; a chain that loops, leaves the
    // table or the file ends there.
    template <typename Read>
    static QByteArray chain(quint32 start, const QVector<quint32>& table, qint64 size, qint64 maxBytes, Read read) {
        QByteArray out;
        quint32 n = start;
        for (qint64 hops = 0; n < quint32(table.size()) && hops < table.size() && out.size() < maxBytes; ++hops) {
            const QByteArray bytes = read(n);
            if (bytes.size() < size) break;
            out += bytes;
            n = table[n];
        }
        return out;
    }

    const QByteArray& data_;
    qint64 sectorSize_ = 512;
    qint64 sectors_ = 0;
    QVector<quint32> fat_;
};

// freexl sets memory aside for every cell that a sheet's dimensions record declares, as soon as it
// opens a file: a few bytes could claim gigabytes. The declared cells are added up first, and a
// file that claims more than a workbook may hold is refused before freexl reads it. A container
// that cannot be read here is left to freexl, which reports it.
void checkDeclaredCells(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray data = file.read(Workbook::Limits::fileBytes);
    const QByteArray stream = CompoundFile(data).workbookStream();
    qint64 cells = 0;
    for (qint64 at = 0; at + 4 <= stream.size();) {
        const char* record = stream.constData() + at;
        const quint16 id = quint16(quint8(record[0]) | (quint8(record[1]) << 8));
        const qint64 length = quint16(quint8(record[2]) | (quint8(record[3]) << 8));
        if (id == 0x0200 && at + 4 + length <= stream.size()) {
            const auto u16 = [record](int offset) {
                return qint64(quint8(record[4 + offset]) | (quint8(record[5 + offset]) << 8));
            };
            // The later versions count rows in 32 bits, the older ones in 16: the larger reading counts.
            qint64 declared = length >= 8 ? u16(2) * u16(6) : 0;
            if (length >= 12) declared = qMax(declared, (u16(4) | (u16(6) << 16)) * u16(10));
            cells += declared;
            if (cells > Workbook::Limits::xlsDeclaredCells)
                throw WorkbookError(WorkbookError::TooLarge,
                                    QStringLiteral("Excel dosyası okunamayacak kadar büyük: sayfaları %1 hücreden "
                                                   "fazlasını tutacaklarını bildiriyor.")
                                        .arg(Workbook::Limits::xlsDeclaredCells));
        }
        at += 4 + length;
    }
}

}  // namespace

XlsReader::XlsReader(const QString& path) {
    checkDeclaredCells(path);
    const QByteArray encoded = QFile::encodeName(path);
    int rc = freexl_open(encoded.constData(), &handle_);
    if (rc != FREEXL_OK) {
        if (handle_) freexl_close(handle_);
        handle_ = nullptr;
        fail(rc);
    }
    unsigned int info = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle_);
        handle_ = nullptr;
        throw WorkbookError(WorkbookError::Encrypted,
                            QStringLiteral("Excel dosyası parola ile korunuyor; parolasını kaldırıp yeniden deneyin."));
    }
    unsigned int count = 0;
    rc = freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
    if (rc != FREEXL_OK) {
        freexl_close(handle_);
        handle_ = nullptr;
        fail(rc);
    }
    if (count > unsigned(Workbook::Limits::sheets)) count = Workbook::Limits::sheets + 1;  // refused by the caller
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        rc = freexl_get_worksheet_name(handle_, (unsigned short)i, &name);
        if (rc != FREEXL_OK) {
            freexl_close(handle_);
            handle_ = nullptr;
            fail(rc);
        }
        names_.append(QString::fromUtf8(name ? name : ""));
    }
}

XlsReader::~XlsReader() {
    if (handle_) freexl_close(handle_);
}

void XlsReader::readSheet(int index, Worksheet& sheet, qint64 cellBudget) {
    int rc = freexl_select_active_worksheet(handle_, (unsigned short)index);
    if (rc != FREEXL_OK) fail(rc);
    unsigned int rows = 0;
    unsigned short columns = 0;
    rc = freexl_worksheet_dimensions(handle_, &rows, &columns);
    if (rc != FREEXL_OK) fail(rc);
    if (rows > unsigned(Workbook::Limits::rows) || columns > Workbook::Limits::columns)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("\"%1\" sayfası satır ya da sütun sınırını aşıyor.").arg(sheet.name()));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(handle_, r, c, &value);
            if (rc != FREEXL_OK) fail(rc);
            QString text;
            switch (value.type) {
                case FREEXL_CELL_INT:
                    text = CellText::number(double(value.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = CellText::number(value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    text = dateText(value.value.text_value ? value.value.text_value : "");
                    break;
                default:
                    break;
            }
            if (text.isEmpty()) continue;
            sheet.setCell(int(r) + 1, int(c) + 1, text);
            if (sheet.nonEmptyCount() > cellBudget)
                throw WorkbookError(
                    WorkbookError::TooLarge,
                    QStringLiteral("Excel dosyası okunamayacak kadar büyük: dolu hücre sayısı %1 sınırını aşıyor.")
                        .arg(Workbook::Limits::cells));
        }
    }
}
