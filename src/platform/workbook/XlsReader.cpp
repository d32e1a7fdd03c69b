#include "workbook/XlsReader.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "workbook/CellText.h"
#include "workbook/CompoundFile.h"

namespace {

[[noreturn]] void damaged(const QString& why) {
    throw WorkbookError(WorkbookError::Damaged, QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1").arg(why));
}

[[noreturn]] void tooLarge(const QString& why) {
    throw WorkbookError(WorkbookError::TooLarge, QStringLiteral("Excel dosyası okunamayacak kadar büyük: %1").arg(why));
}

quint16 u16(const char* p) {
    return quint16(quint8(p[0]) | (quint8(p[1]) << 8));
}

quint32 u32(const char* p) {
    return quint32(u16(p)) | (quint32(u16(p + 2)) << 16);
}

double f64(const char* p) {
    const quint64 bits = quint64(u32(p)) | (quint64(u32(p + 4)) << 32);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// An RK value: a whole number of 30 bits or the upper 30 bits of a double, either perhaps divided
// by 100.
double rk(quint32 v) {
    double d;
    if (v & 2) {
        d = double(qint32(v) >> 2);
    } else {
        const quint64 bits = quint64(v & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, 8);
    }
    return (v & 1) ? d / 100.0 : d;
}

enum : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

struct Record {
    quint16 id = 0;
    quint16 size = 0;
    const char* data = nullptr;
};

// The records of the workbook stream one after the other; a record that runs past the stream's end
// is damage.
class Records {
public:
    Records(const QByteArray& stream, qint64 at) : stream_(stream), at_(at) {}
    bool next(Record& r) {
        if (at_ + 4 > stream_.size()) return false;
        const char* p = stream_.constData() + at_;
        r.id = u16(p);
        r.size = u16(p + 2);
        if (at_ + 4 + r.size > stream_.size()) damaged(QStringLiteral("bir kaydı yarım kalmış."));
        r.data = p + 4;
        at_ += 4 + r.size;
        return true;
    }
    qint64 at() const { return at_; }

private:
    const QByteArray& stream_;
    qint64 at_;
};

// A string of the format: a character count, an option byte, then the characters in one byte
// each (the low bytes of UTF-16) or in two. False when the record is too short for it.
bool unicodeString(const char* p, qint64 size, int countBytes, QString& out) {
    if (size < countBytes + 1) return false;
    const int count = countBytes == 1 ? quint8(p[0]) : u16(p);
    const bool wide = p[countBytes] & 1;
    const char* chars = p + countBytes + 1;
    if (size - countBytes - 1 < qint64(count) * (wide ? 2 : 1)) return false;
    out.resize(count);
    QChar* o = out.data();
    for (int i = 0; i < count; ++i) o[i] = QChar(wide ? u16(chars + 2 * i) : quint8(chars[i]));
    return true;
}

// The shared string table: its record and the CONTINUE records after it read as one, where a
// string's characters that go on in the next record start there with their option byte again.
class Segments {
public:
    void add(const char* p, qint64 n) { parts_.push_back({p, n}); }
    bool byte(quint8& v) {
        if (!settle()) return false;
        v = quint8(parts_[i_].data[at_++]);
        return true;
    }
    bool word(quint16& v) {
        quint8 a, b;
        if (!byte(a) || !byte(b)) return false;
        v = quint16(a | (b << 8));
        return true;
    }
    bool dword(quint32& v) {
        quint16 a, b;
        if (!word(a) || !word(b)) return false;
        v = quint32(a) | (quint32(b) << 16);
        return true;
    }
    bool skip(qint64 n) {
        while (n > 0) {
            if (!settle()) return false;
            const qint64 take = qMin(n, parts_[i_].size - at_);
            at_ += take;
            n -= take;
        }
        return true;
    }
    bool chars(int count, bool wide, QString& out) {
        out.resize(count);
        QChar* o = out.data();
        int done = 0;
        while (done < count) {
            if (at_ == parts_[i_].size) {
                if (i_ + 1 >= parts_.size()) return false;
                ++i_;
                at_ = 0;
                quint8 option;
                if (!byte(option)) return false;
                wide = option & 1;
            }
            const char* p = parts_[i_].data + at_;
            const qint64 room = (parts_[i_].size - at_) / (wide ? 2 : 1);
            if (room == 0) return false;
            const int take = int(qMin<qint64>(count - done, room));
            for (int k = 0; k < take; ++k) o[done + k] = QChar(wide ? u16(p + 2 * k) : quint8(p[k]));
            done += take;
            at_ += qint64(take) * (wide ? 2 : 1);
        }
        return true;
    }
    qint64 left() const {
        qint64 n = 0;
        for (size_t k = i_; k < parts_.size(); ++k) n += parts_[k].size - (k == i_ ? at_ : 0);
        return n;
    }

private:
    struct Part {
        const char* data;
        qint64 size;
    };
    // Steps over finished parts; false at the end of the last.
    bool settle() {
        while (at_ == parts_[i_].size) {
            if (i_ + 1 >= parts_.size()) return false;
            ++i_;
            at_ = 0;
        }
        return true;
    }
    std::vector<Part> parts_;
    size_t i_ = 0;
    qint64 at_ = 0;
};

}  // namespace

XlsReader::Shown XlsReader::shownAs(int id, const QString* code) {
    if (id >= 14 && id <= 17) return Shown::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return Shown::Time;
    if (id == 22) return Shown::DateTime;
    if (!code) return Shown::Number;
    // The letters anywhere in the code, in either case: a month with a day or a year is a date,
    // with an hour too a date and time; a minute with an hour or seconds is a time. The .xls reader
    // has always told dates so, and the texts of the files it read stay the same.
    bool d = false, m = false, y = false, h = false, s = false;
    for (const QChar c : *code) {
        const char16_t l = c.toLower().unicode();
        d = d || l == u'd';
        m = m || l == u'm';
        y = y || l == u'y';
        h = h || l == u'h';
        s = s || l == u's';
    }
    if (d && m && y && h) return Shown::DateTime;
    if (m && (d || y)) return Shown::Date;
    if (m && (h || s)) return Shown::Time;
    return Shown::Number;
}

XlsReader::XlsReader(QByteArray data) : shared_(std::make_shared<QList<QString>>()) {
    {
        const CompoundFile file(data);
        if (file.hasStream(QStringLiteral("EncryptedPackage")))
            throw WorkbookError(
                WorkbookError::Encrypted,
                QStringLiteral("Excel dosyası parola ile korunuyor; parolasını kaldırıp yeniden deneyin."));
        if (file.hasStream(QStringLiteral("Workbook"))) {
            stream_ = file.streamInPlace(QStringLiteral("Workbook"));
        } else if (file.hasStream(QStringLiteral("Book"))) {
            throw WorkbookError(WorkbookError::OldFormat,
                                QStringLiteral("Excel dosyası Excel 5.0/95 biçiminde; bu biçim okunamıyor. Dosyayı "
                                               "Excel 97-2003 (.xls) ya da .xlsx olarak kaydedip yeniden deneyin."));
        } else {
            throw WorkbookError(WorkbookError::NotAWorkbook,
                                QStringLiteral("Dosyada çalışma kitabı bulunamadı (şifreli bir dosya da olabilir)."));
        }
    }
    // the stream may be the file's own bytes: they stay while the stream is read
    data_ = std::move(data);
    readGlobals();
    checkDeclaredCells();
    // Sheets that begin at one place share their cells; each ends where the next one begins.
    QHash<quint32, int> firstAt;
    std::vector<quint32> starts;
    for (int i = 0; i < sheets_.size(); ++i) {
        const SheetRef& sheet = sheets_[i];
        starts.push_back(sheet.offset);
        int same = i;
        if (sheet.type != Worksheet::Chart) {
            const auto it = firstAt.constFind(sheet.offset);
            if (it == firstAt.constEnd())
                firstAt.insert(sheet.offset, i);
            else
                same = *it;
        }
        sameAs_.push_back(same);
    }
    std::sort(starts.begin(), starts.end());
    for (SheetRef& sheet : sheets_) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), sheet.offset);
        sheet.end = next == starts.end() ? quint32(stream_.size()) : *next;
    }
}

void XlsReader::readGlobals() {
    Records records(stream_, 0);
    Record r;
    if (!records.next(r) || r.id != kBof || r.size < 4) damaged(QStringLiteral("çalışma kitabı akışı geçersiz."));
    const quint16 version = u16(r.data);
    if (version != 0x0600) {
        if (version == 0x0500)
            throw WorkbookError(WorkbookError::OldFormat,
                                QStringLiteral("Excel dosyası Excel 5.0/95 biçiminde; bu biçim okunamıyor. Dosyayı "
                                               "Excel 97-2003 (.xls) ya da .xlsx olarak kaydedip yeniden deneyin."));
        damaged(QStringLiteral("çalışma kitabı akışının sürümü tanınmıyor."));
    }
    QHash<int, QString> formats;
    std::vector<quint16> xfFormats;
    while (records.next(r)) {
        if (r.id == kEof) break;
        switch (r.id) {
            case kFilePass:
                throw WorkbookError(WorkbookError::Encrypted,
                                    QStringLiteral("Excel dosyası parola ile korunuyor; parolasını kaldırıp yeniden "
                                                   "deneyin."));
            case kDateMode:
                if (r.size >= 2) epoch1904_ = u16(r.data) == 1;
                break;
            case kFormat:
                if (r.size >= 2) {
                    QString code;
                    if (unicodeString(r.data + 2, r.size - 2, 2, code)) formats.insert(u16(r.data), code);
                }
                break;
            case kXf:
                if (r.size >= 4) {
                    if (xfFormats.size() >= 65536) tooLarge(QStringLiteral("çok fazla biçim var."));
                    xfFormats.push_back(u16(r.data + 2));
                }
                break;
            case kBoundSheet: {
                if (r.size < 8) damaged(QStringLiteral("bir sayfanın kaydı yarım kalmış."));
                SheetRef sheet;
                sheet.offset = u32(r.data);
                const quint8 kind = quint8(r.data[5]);
                if (kind == 6) break;  // a program module, no sheet
                sheet.type = kind == 1 ? Worksheet::Macro : kind == 2 ? Worksheet::Chart : Worksheet::Normal;
                if (!unicodeString(r.data + 6, r.size - 6, 1, sheet.name))
                    damaged(QStringLiteral("bir sayfanın adı yarım kalmış."));
                if (sheets_.size() >= Workbook::Limits::sheets) tooLarge(QStringLiteral("çok fazla sayfa var."));
                sheets_.append(sheet);
                break;
            }
            case kSst:
                readSharedStrings(records.at() - 4 - r.size);
                break;
            default:
                break;
        }
    }
    walked_ = records.at();
    // Styles share few formats, and a format's code may be thousands of characters long: each format
    // is worked out once, whatever the number of styles that use it.
    QHash<int, Shown> shownOf;
    xfShown_.reserve(xfFormats.size());
    for (const quint16 id : xfFormats) {
        auto shown = shownOf.constFind(id);
        if (shown == shownOf.constEnd()) {
            const auto code = formats.constFind(id);
            if (code != formats.constEnd()) ++formatsWorkedOut_;
            shown = shownOf.insert(id, shownAs(id, code == formats.constEnd() ? nullptr : &*code));
        }
        xfShown_.push_back(*shown);
    }
}

void XlsReader::readSharedStrings(qint64 at) {
    Records records(stream_, at);
    Record r;
    records.next(r);
    Segments s;
    s.add(r.data, r.size);
    for (Record c; records.next(c) && c.id == kContinue;) s.add(c.data, c.size);
    quint32 total, unique;
    if (!s.dword(total) || !s.dword(unique)) damaged(QStringLiteral("paylaşılan metin tablosu yarım kalmış."));
    QList<QString>& shared = *shared_;
    // every string takes at least 3 bytes: the count sets no more aside than the records can hold
    shared.reserve(qsizetype(qMin<qint64>(unique, s.left() / 3)));
    QString text;
    for (quint32 i = 0; i < unique; ++i) {
        quint16 count;
        quint8 options;
        if (!s.word(count) || !s.byte(options)) break;  // a table shorter than it says: what it holds counts
        quint16 runs = 0;
        quint32 extra = 0;
        if ((options & 0x08) && !s.word(runs)) damaged(QStringLiteral("paylaşılan metin tablosu yarım kalmış."));
        if ((options & 0x04) && !s.dword(extra)) damaged(QStringLiteral("paylaşılan metin tablosu yarım kalmış."));
        if (!s.chars(count, options & 1, text) || !s.skip(qint64(runs) * 4) || !s.skip(extra))
            damaged(QStringLiteral("paylaşılan metin tablosu yarım kalmış."));
        if (shared.size() >= Workbook::Limits::cells) tooLarge(QStringLiteral("çok fazla metin var."));
        sharedCharacters_ += text.size();
        if (sharedCharacters_ > Workbook::Limits::characters)
            tooLarge(QStringLiteral("metinleri %1 karakterden uzun.").arg(Workbook::Limits::characters));
        shared.append(text);
    }
}

// Sheets declare the rows and columns they span. What they declare is not trusted for anything,
// but a file whose sheets claim more cells than a workbook may hold is refused at once, as it
// always was.
void XlsReader::checkDeclaredCells() const {
    qint64 cells = 0;
    for (const SheetRef& sheet : sheets_) {
        if (sheet.offset >= quint32(stream_.size())) continue;
        Records records(stream_, sheet.offset);
        Record r;
        for (int n = 0; n < 64 && records.next(r) && r.id != kEof; ++n) {
            if (r.id != kDimensions) continue;
            const auto w = [&r](int offset) { return qint64(u16(r.data + offset)); };
            // The later versions count rows in 32 bits, the older ones in 16: the larger reading counts.
            qint64 declared = r.size >= 8 ? w(2) * w(6) : 0;
            if (r.size >= 12) declared = qMax(declared, (w(4) | (w(6) << 16)) * w(10));
            cells += declared;
            if (cells > Workbook::Limits::xlsDeclaredCells)
                tooLarge(QStringLiteral("sayfaları %1 hücreden fazlasını tutacaklarını bildiriyor.")
                             .arg(Workbook::Limits::xlsDeclaredCells));
            break;
        }
    }
}

void XlsReader::readSheet(int index, Worksheet& sheet, const Budget& budget) {
    const SheetRef& ref = sheets_[index];
    if (ref.type == Worksheet::Chart) return;
    if (ref.offset >= quint32(stream_.size())) damaged(QStringLiteral("\"%1\" sayfası bulunamadı.").arg(ref.name));
    sheet.setSharedStrings(shared_);
    const QList<QString>& shared = *shared_;
    Records records(stream_, ref.offset);
    Record r;
    if (!records.next(r) || r.id != kBof) damaged(QStringLiteral("\"%1\" sayfası bulunamadı.").arg(ref.name));
    const auto cellAt = [&](int row, int column) {
        if (row >= Workbook::Limits::rows || column >= Workbook::Limits::columns)
            tooLarge(QStringLiteral("\"%1\" sayfası satır ya da sütun sınırını aşıyor.").arg(ref.name));
        if (sheet.cellsGiven() >= budget.cells)
            tooLarge(QStringLiteral("dolu hücre sayısı %1 sınırını aşıyor.").arg(Workbook::Limits::cells));
    };
    sheet.setEpoch1904(epoch1904_);
    const auto number = [&](int row, int column, quint16 xf, double value) {
        cellAt(row, column);
        sheet.addNumber(row + 1, column + 1, value, xf < xfShown_.size() ? xfShown_[xf] : Shown::Number);
    };
    // A sheet's records end where the next sheet's begin: a sheet that lost its end, or sheets that
    // point into one another, are walked no further, so every record is walked once over all sheets.
    const qint64 end = qMin<qint64>(ref.end, stream_.size());
    // A cell takes at least 6 bytes of records (in a MULRK); the sheets' records do not overlap.
    sheet.reserve(qMin(budget.cells + 1, (end - qint64(ref.offset)) / 6));
    int depth = 1;  // a sheet holds other substreams (embedded charts) between BOF and EOF of their own
    while (depth > 0 && records.at() < end && records.next(r)) {
        if (r.id == kBof) {
            ++depth;
            continue;
        }
        if (r.id == kEof) {
            --depth;
            continue;
        }
        if (depth != 1) continue;
        const char* d = r.data;
        switch (r.id) {
            case kNumber:
                if (r.size < 14) damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                number(u16(d), u16(d + 2), u16(d + 4), f64(d + 6));
                break;
            case kRk:
                if (r.size < 10) damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                number(u16(d), u16(d + 2), u16(d + 4), rk(u32(d + 6)));
                break;
            case kMulRk: {
                if (r.size < 6) damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                const int row = u16(d), first = u16(d + 2);
                const int n = (r.size - 6) / 6;
                for (int k = 0; k < n; ++k) number(row, first + k, u16(d + 4 + 6 * k), rk(u32(d + 6 + 6 * k)));
                break;
            }
            case kLabelSst: {
                if (r.size < 10) damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                const quint32 i = u32(d + 6);
                if (i >= quint32(shared.size()))
                    damaged(QStringLiteral("olmayan bir paylaşılan metne başvuru var (%1).").arg(i));
                if (shared[qsizetype(i)].isEmpty()) break;
                cellAt(u16(d), u16(d + 2));
                sheet.addShared(u16(d) + 1, u16(d + 2) + 1, i);
                break;
            }
            case kLabel: {
                QString text;
                if (r.size < 6 || !unicodeString(d + 6, r.size - 6, 2, text))
                    damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                if (text.isEmpty()) break;
                cellAt(u16(d), u16(d + 2));
                sheet.addText(u16(d) + 1, u16(d + 2) + 1, std::move(text));
                break;
            }
            case kBoolErr:
                if (r.size < 8) damaged(QStringLiteral("\"%1\" sayfasında bir hücre kaydı yarım.").arg(ref.name));
                // a boolean reads as 1 or 0, and so does an error value (as the reader has always read them)
                number(u16(d), u16(d + 2), 0xFFFF, d[6] != 0 ? 1 : 0);
                break;
            default:
                break;
        }
        if (sheet.ownCharacters() > budget.characters)
            tooLarge(QStringLiteral("metinleri %1 karakterden uzun.").arg(Workbook::Limits::characters));
    }
    walked_ += records.at() - qint64(ref.offset);
}
