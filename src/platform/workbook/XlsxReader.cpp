/*
 * Opens a zipped XML workbook held in memory and fills a Worksheet with the cells of one sheet per
 * readSheet call. The constructor opens the archive, finds the workbook part through the relations
 * and reads the sheet list, then the shared strings and the styles, which readSheet later looks up
 * by position. Parts are streamed: a Part unpacks bytes, an XmlScanner pulls them through
 * Part::source, and the helpers turn its tokens into texts, numbers and cell positions. Unpacked
 * bytes add up in the reader across parts, and errors found here leave as WorkbookError.
 */
#include "workbook/XlsxReader.h"

#include <zip.h>

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "workbook/CellText.h"
#include "workbook/XmlScanner.h"

namespace {

// Does not return, so code after a call may rely on the check that led to it. The text completes a
// fixed sentence, so callers pass a whole clause with its full stop.
[[noreturn]] void damaged(const QString& why) {
    throw WorkbookError(WorkbookError::Damaged, QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1").arg(why));
}

// For a file past a bound, which may be well formed all the same; the error's kind keeps it apart
// from damage.
[[noreturn]] void tooLarge(const QString& why) {
    throw WorkbookError(WorkbookError::TooLarge, QStringLiteral("Excel dosyası okunamayacak kadar büyük: %1").arg(why));
}

// Gathers all bytes with OR and tests the top bits once at the end, since a byte is ASCII exactly
// when its top bit is clear. Of 11 bytes, 8 go in as one word and the last 3 singly.
bool isAscii(std::string_view bytes) {
    quint64 any = 0;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        // A view may start at any address, so the word is copied out rather than read through a
        // cast pointer.
        std::memcpy(&word, bytes.data() + i, 8);
        any |= word;
    }
    for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
    return (any & 0x8080808080808080ull) == 0;
}

// Text of plain ASCII, as most of a part is, is taken as Latin-1, which converts several times faster
// than UTF-8 and gives the same characters.
QString fromUtf8(std::string_view text) {
    if (isAscii(text)) return QString::fromLatin1(text.data(), qsizetype(text.size()));
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The value of one digit in either letter case; -1 is what makes unescape drop a sequence that
// only looks like an escape.
int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Whether a text may hold an escape: "_x" somewhere (looked for by its "_", which is rare, not by a
// search for the pair, which is slow over a long text of "x").
bool hasEscape(QStringView text) {
    for (qsizetype at = text.indexOf(u'_'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'_', at + 1))
        if (text[at + 1] == u'x') return true;
    return false;
}

// "_x000D_" and its kin (four hex digits) stand for characters that XML cannot hold. One pass: a
// text of a million escapes decodes in linear time; a decoded "_" starts no escape ("_x005F_x0041_"
// reads "_x0041_").
QString unescape(const QString& text) {
    const qsizetype n = text.size();
    const QChar* in = text.constData();
    QString out;
    qsizetype copied = 0;  // text before this index is in `out` or decoded
    // An escape is seven characters long, so the last start worth trying is n - 7, and in[at + 6]
    // stays inside the text.
    for (qsizetype at = 0; at + 7 <= n; ++at) {
        if (in[at] != u'_' || in[at + 1] != u'x' || in[at + 6] != u'_') continue;
        int code = 0;
        for (int i = 2; i < 6 && code >= 0; ++i) {
            const int d = hexDigit(in[at + i].unicode());
            code = d < 0 ? -1 : code * 16 + d;
        }
        // Not four hex digits: the characters stay as they are, and the search goes on at the next
        // one.
        if (code < 0) continue;
        if (out.isEmpty()) out.reserve(n);
        // For "A_x0041_B" the match is at 1: "A" is copied, 0x41 (4 * 16 + 1 = 65) adds another
        // "A", and `copied` becomes 8. The extra 6 and the loop's own step take `at` to 8 as well,
        // and the "B" is added after the loop, giving "AAB".
        out.append(in + copied, at - copied);
        out.append(QChar(char16_t(code)));
        copied = at + 7;
        at += 6;
    }
    // `copied` moves only past a decoded escape, so 0 means there was none and the text goes back
    // unchanged.
    if (copied == 0) return text;
    out.append(in + copied, n - copied);
    return out;
}

// A text made from UTF-8 that comes in pieces, straight into its QString, which grows in place: a text
// of megabytes is neither held whole as UTF-8 beside its QString nor copied at every doubling. A
// character cut between two pieces waits for the next one. The characters are those QString::fromUtf8
// gives for the whole text.
class TextBuilder {
public:
    // Converts what is complete and keeps a cut character back. If a piece ends in C3, the first
    // byte of "é" (C3 A9), one byte is held in carry_ and put before the next piece, where the
    // pair converts as one character.
    void add(std::string_view bytes) {
        std::string joined;
        if (!carry_.empty()) {
            // `bytes` points into `joined` from here on, so `joined` has to live to the end of the
            // method and not just of this block.
            joined = std::move(carry_) + std::string(bytes);
            carry_.clear();
            bytes = joined;
        }
        size_t cut = bytes.size();
        // A UTF-8 character has at most four bytes, so one that is cut has its lead byte among the
        // last three. The lead byte tells the full length; if that is more than the bytes present,
        // the cut goes before it.
        for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
            const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
            if ((c & 0xC0) == 0x80) continue;  // a continuation byte
            const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (length > back) cut = bytes.size() - back;
            break;
        }
        put(bytes.substr(0, cut));
        carry_.assign(bytes.substr(cut));
    }
    // Whether the text may hold an "_x" escape (it holds a "_").
    bool mayEscape() const { return mayEscape_; }
    QString take() {
        // Bytes still carried belong to a character whose rest never came; they are converted as
        // they stand, as they would be at the end of a whole text.
        put(carry_);
        carry_.clear();
        text_.resize(size_);
        // Doubling can leave much of the room unused, which would stay taken for as long as the
        // text is kept; small remainders are not worth the copy.
        if (text_.capacity() - size_ > 4096) text_.squeeze();
        size_ = 0;
        return std::move(text_);
    }

private:
    void put(std::string_view bytes) {
        if (bytes.empty()) return;
        mayEscape_ = mayEscape_ || bytes.find('_') != std::string_view::npos;
        // a byte never gives more than one UTF-16 unit
        const qsizetype need = size_ + qsizetype(bytes.size());
        // The size of text_ is the room and size_ the part filled. The first piece takes just what
        // it needs, later ones at least double the room: after 100 ASCII bytes, 10 more ask for
        // 110 and get 200, so many small pieces do not copy the text each time.
        if (text_.size() < need) text_.resize(size_ == 0 ? need : qMax(need, 2 * text_.size()));
        // plain ASCII reads the same as Latin-1, which converts several times faster; as fromUtf8 does,
        // a byte order mark is left out at the start of the text only
        const QStringDecoder::Flags flags =
            size_ == 0 ? QStringDecoder::Flag::Stateless
                       : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
        QStringDecoder decoder(isAscii(bytes) ? QStringDecoder::Latin1 : QStringDecoder::Utf8, flags);
        // The decoder returns the end of what it wrote, so the distance from the start is the new
        // count. It can be less than the room asked for: "é" takes room for two and fills one.
        size_ = decoder.appendToBuffer(text_.data() + size_, QByteArrayView(bytes.data(), qsizetype(bytes.size()))) -
                text_.constData();
    }
    QString text_;
    qsizetype size_ = 0;  // the characters of text_ made so far
    // The first bytes of a character still waiting for its rest, three at most.
    std::string carry_;
    bool mayEscape_ = false;
};

// The text of a string item (<si> or <is>), the scanner standing on its start: its <t> elements,
// phonetic runs left out, with its escapes decoded. `scratch` holds one piece at a time.
QString stringItem(XmlScanner& x, std::string& scratch) {
    TextBuilder text;
    // The item is over at the first end tag that leaves the scanner shallower than its start tag
    // did; the end tags of runs inside it do not get that far up.
    const int depth = x.depth();
    for (;;) {
        const XmlScanner::Token t = x.next();
        if (t == XmlScanner::StartElement) {
            if (x.name() == "rPh") {
                // A phonetic run has <t> elements of its own, which would otherwise be joined to
                // the text.
                x.skipElement();
            } else if (x.name() == "t") {
                // The texts of several runs are joined in order: <r><t>ab</t></r><r><t>cd</t></r>
                // reads "abcd".
                const int inside = x.depth();
                for (;;) {
                    const XmlScanner::Token u = x.next();
                    if (u == XmlScanner::Text) {
                        // appendText adds to what is there, so the piece before has to go first.
                        scratch.clear();
                        x.appendText(scratch);
                        text.add(scratch);
                    } else if (u == XmlScanner::EndElement && x.depth() < inside) {
                        break;
                    }
                }
            }
        } else if (t == XmlScanner::EndElement && x.depth() < depth) {
            break;
        }
    }
    // Escapes are looked for only in the whole text, because one may be split between two pieces.
    // The "_" noted while building spares other texts the search.
    const bool mayEscape = text.mayEscape();
    const QString whole = text.take();
    return mayEscape && hasEscape(whole) ? unescape(whole) : whole;
}

// An attribute's value as it reads: the raw bytes when they need no decoding, else decoded into
// `scratch`.
std::string_view valueOf(const XmlScanner& x, std::string_view raw, std::string& scratch) {
    // The view returned points either into the scanner's data or into `scratch`, so it must be
    // used up before `scratch` is filled again. Line breaks and tabs are sent through decode too,
    // since XML reads them as spaces in an attribute.
    for (char c : raw)
        if (c == '&' || c == '\r' || c == '\n' || c == '\t') {
            scratch.clear();
            x.decode(raw, scratch, true);
            return scratch;
        }
    return raw;
}

// Plain decimal digits, at most `maxDigits` of them, no sign and no leading zero (but "0").
bool plainDigits(std::string_view text, size_t maxDigits, qint64& value) {
    // False does not mean an error: callers then try a slower reading that takes more forms, such
    // as "007". `value` is left alone in that case. The caller picks `maxDigits` to suit its type:
    // 9 digits fit an int and 18 a qint64.
    if (text.empty() || text.size() > maxDigits || (text[0] == '0' && text.size() > 1)) return false;
    qint64 v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = v;
    return true;
}

// A number written as a program writes one ("12", "-0.25", "1.5E-7"), read as QLocale::c() would read
// it but without making a text of it; false for any other form, which is then read the slow way.
bool plainNumber(std::string_view text, double& value) {
    // The text must not be empty, since its first character is read at once; readSheet drops empty
    // values before it calls this.
    size_t i = text[0] == '-' ? 1 : 0;
    // Steps over a run of digits and tells whether there was at least one, so ".5" and "1." fail
    // here and are left to the slow way.
    const auto digits = [&] {
        const size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    if (!digits()) return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    if (i != text.size()) return false;
    // The form is checked beforehand because from_chars also takes words such as "inf" and "nan".
    // It does not depend on the locale, and it reports a number out of a double's range as an
    // error, which gives false here.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// A number as QString::toInt/toLongLong reads it (the reader has always read them so).
qint64 readInteger(std::string_view text, bool& ok) {
    // Eighteen digits stay below the largest qint64 (about 9.2e18), so the quick way cannot
    // overflow. `ok` is set on both ways, and an empty text gives false.
    qint64 v = 0;
    if (plainDigits(text, 18, v)) {
        ok = true;
        return v;
    }
    return fromUtf8(text).toLongLong(&ok);
}

// "AB12" -> column 28, row 12; false when it is no cell reference. Letters and digits are those of
// ASCII: a reference in other digits is no reference.
bool parseReference(std::string_view ref, int& column, int& row) {
    size_t i = 0;
    // Letters count in base 26 with A as 1: in "AB", A gives 1 and B makes it 1 * 26 + 2 = 28. The
    // bound is checked after each letter, so a long run of letters ends early instead of
    // overflowing.
    qint64 c = 0;
    for (; i < ref.size(); ++i) {
        const char ch = ref[i];
        const int letter = ch >= 'A' && ch <= 'Z' ? ch - 'A' + 1 : (ch >= 'a' && ch <= 'z' ? ch - 'a' + 1 : 0);
        if (letter == 0) break;
        c = c * 26 + letter;
        if (c > Workbook::Limits::columns) return false;
    }
    // Both parts are needed: "12" has no letters and "AB" no digits.
    if (i == 0 || i == ref.size()) return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        r = r * 10 + (ref[i] - '0');
        // Keeps the row within an int only; the sheet's own row limit is checked in readSheet,
        // where it is an error of size and not of form.
        if (r > 100000000) return false;
    }
    // Written only on success, so a failed call leaves the caller's defaults in place.
    column = int(c);
    row = int(r);
    return true;
}

// "xl/workbook.xml" gives "xl"; a part at the top of the zip gives an empty text, which resolve
// and relationsOf take as no folder.
QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

// A relation's target as a part name inside the zip.
QString resolve(const QString& base, const QString& target) {
    // A target with a leading slash counts from the top of the zip, others from the folder of the
    // part that names them: "worksheets/sheet1.xml" under "xl" gives "xl/worksheets/sheet1.xml".
    QString path = target.startsWith(u'/') ? target.mid(1) : (base.isEmpty() ? target : base + u'/' + target);
    // Cleaning leaves a "../" only at the front, where the path climbs above the top of the zip,
    // and the loop takes those away: "../../a.xml" under "xl" cleans to "../a.xml" and ends as
    // "a.xml".
    path = QDir::cleanPath(path);
    while (path.startsWith(QStringLiteral("../"))) path.remove(0, 3);
    return path;
}

// The relations of "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels"; the part's full file
// name is kept before the ".rels".
QString relationsOf(const QString& part) {
    const QString folder = folderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

// How readSheet has to read a cell's value. TextEscaped differs from Text in that escapes in the
// value itself are decoded.
enum class CellType { Shared, Text, TextEscaped, Boolean, IsoDate, Number };

// A missing or unknown type falls to Number, where a value that is no number is still kept as a
// text. An error value such as "#N/A" is read as plain text.
CellType cellType(std::string_view t) {
    if (t == "s") return CellType::Shared;
    if (t == "str") return CellType::TextEscaped;
    if (t == "inlineStr" || t == "e") return CellType::Text;
    if (t == "b") return CellType::Boolean;
    if (t == "d") return CellType::IsoDate;
    return CellType::Number;
}

}  // namespace

// Closes the archive without writing anything back, as it is only ever read.
void XlsxReader::ZipClose::operator()(zip* z) const {
    zip_discard(z);
}

// One part of the zip, unpacked as it is read. The size in the zip's directory may lie: what
// really comes out is counted against the bounds.
class XlsxReader::Part {
public:
    // A missing part is an error only if it is `required`. Otherwise the object stays without a
    // file: exists() is false and read() gives 0 bytes, so optional parts need a look at exists()
    // first.
    Part(XlsxReader& reader, const QString& name, bool required) : reader_(reader), name_(name) {
        const QByteArray encoded = name.toUtf8();
        const zip_int64_t index = zip_name_locate(reader.zip_.get(), encoded.constData(), ZIP_FL_NOCASE);
        if (index < 0) {
            if (required) damaged(QStringLiteral("%1 bölümü eksik.").arg(name));
            return;
        }
        zip_stat_t stat;
        // Clears the valid flags, so the size is not used if libzip does not fill it in.
        zip_stat_init(&stat);
        // Refuses a part by its declared size before any of it is unpacked. The comparison with
        // partBytes comes first, so the sum after it is made with a bounded size and cannot
        // overflow.
        if (zip_stat_index(reader.zip_.get(), zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
            (stat.size > zip_uint64_t(Workbook::Limits::partBytes) ||
             reader.unpacked_ + qint64(stat.size) > Workbook::Limits::totalBytes))
            tooLarge(QStringLiteral("%1 bölümü açıldığında %2 MB tutuyor.").arg(name).arg(stat.size / (1024 * 1024)));
        if (stat.valid & ZIP_STAT_SIZE) declared_ = qint64(stat.size);
        file_ = zip_fopen_index(reader.zip_.get(), zip_uint64_t(index), 0);
        if (!file_)
            damaged(QStringLiteral("%1 bölümü açılamadı (%2).")
                        .arg(name, zipReason(zip_error_code_zip(zip_get_error(reader.zip_.get())))));
    }
    ~Part() {
        if (file_) zip_fclose(file_);
    }
    // The destructor closes file_ and source() hands out `this`, so a copy would close the file
    // twice.
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    bool exists() const { return file_ != nullptr; }
    // What the zip's directory says the part unpacks to (it may lie), within Limits::partBytes.
    qint64 declaredSize() const { return declared_; }

    qint64 read(char* into, qint64 max) {
        if (!file_) return 0;
        const zip_int64_t n = zip_fread(file_, into, zip_uint64_t(max));
        if (n < 0)
            damaged(QStringLiteral("%1 bölümü okunamadı (%2).")
                        .arg(name_, zipReason(zip_error_code_zip(zip_file_get_error(file_)))));
        // Counting comes after the read, so no more than `max` bytes can go past a bound before it
        // is noticed. The reader's total is not lowered when a part closes; it bounds all parts
        // together.
        read_ += n;
        reader_.unpacked_ += n;
        if (read_ > Workbook::Limits::partBytes || reader_.unpacked_ > Workbook::Limits::totalBytes)
            tooLarge(QStringLiteral("%1 bölümü açıldığında sınırı aşıyor.").arg(name_));
        return n;
    }

    // The function returned holds `this`, so the Part must outlive the scanner that uses it.
    // Callers declare the Part first, and it is then destroyed last.
    XmlScanner::Source source() {
        return [this](char* into, qint64 max) { return read(into, max); };
    }

private:
    XlsxReader& reader_;
    QString name_;
    zip_file_t* file_ = nullptr;
    qint64 read_ = 0;
    qint64 declared_ = 0;
};

// Turns a libzip code into words for the brackets of an error message. Codes not listed get a
// general reason, so the result is never empty.
QString XlsxReader::zipReason(int code) {
    switch (code) {
        case ZIP_ER_NOZIP:
            return QStringLiteral("dosya bir zip arşivi değil");
        case ZIP_ER_INCONS:
            return QStringLiteral("zip arşivinin içindekiler birbirini tutmuyor");
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
            return QStringLiteral("sıkıştırılmış veri bozuk");
        case ZIP_ER_CRC:
            return QStringLiteral("veri bozulmuş, denetim toplamı (CRC) tutmuyor");
        case ZIP_ER_EOF:
            return QStringLiteral("dosya beklenenden önce bitiyor");
        case ZIP_ER_MULTIDISK:
            return QStringLiteral("birden çok parçaya bölünmüş zip arşivleri okunamıyor");
        case ZIP_ER_COMPNOTSUPP:
            return QStringLiteral("sıkıştırma yöntemi desteklenmiyor");
        case ZIP_ER_ENCRNOTSUPP:
            return QStringLiteral("şifreleme yöntemi desteklenmiyor");
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return QStringLiteral("bölüm parola ile korunuyor");
        case ZIP_ER_MEMORY:
            return QStringLiteral("bellek yetmedi");
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL:
            return QStringLiteral("okuma hatası");
        default:
            return QStringLiteral("zip arşivi okunamadı");
    }
}

// Room for the longest text a part can hold, set aside at once (memory the text does not fill is never
// touched): a text of megabytes no longer grows by copying itself into fresh memory at every doubling.
void XlsxReader::reserveText(std::string& text, const Part& part) {
    // No text in a part can be longer than the part. A part with no declared size gives 0, and the
    // text then grows as it is filled.
    text.reserve(size_t(qBound<qint64>(0, part.declaredSize(), Workbook::Limits::partBytes)));
}

XlsxReader::XlsxReader(QByteArray data) : data_(std::move(data)), shared_(std::make_shared<QList<QString>>()) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the source reads straight from data_, which must
    // stay unchanged for as long as the archive is open.
    zip_source_t* source = zip_source_buffer_create(data_.constData(), zip_uint64_t(data_.size()), 0, &error);
    if (source) {
        // The archive owns the source only if opening succeeds, so on failure it has to be freed
        // here. ZIP_CHECKCONS adds consistency checks to the opening, so an archive that
        // contradicts itself is refused now.
        zip_.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        if (!zip_) zip_source_free(source);
    }
    if (!zip_) {
        // The reason is taken from the error before zip_error_fini, and the error is released
        // before the throw, which would otherwise skip it.
        const QString why = zipReason(zip_error_code_zip(&error));
        zip_error_fini(&error);
        damaged(QStringLiteral("zip yapısı geçersiz (%1).").arg(why));
    }
    zip_error_fini(&error);
    if (zip_get_num_entries(zip_.get(), 0) > Workbook::Limits::zipEntries)
        tooLarge(QStringLiteral("dosyada çok fazla bölüm var."));

    QString workbookPart;
    // If several relations name a main document, the last one counts; with none, the usual place
    // of the workbook part is tried.
    for (const Relation& r : readRelations(QString()))
        if (r.type == u"officeDocument") workbookPart = resolve(QString(), r.target);
    if (workbookPart.isEmpty()) workbookPart = QStringLiteral("xl/workbook.xml");
    readWorkbook(workbookPart);
}

XlsxReader::~XlsxReader() = default;

// An empty `part` stands for the package itself, whose relations lead to the workbook. A part
// without a relations file has none, which is no error.
QList<XlsxReader::Relation> XlsxReader::readRelations(const QString& part) {
    const QString relsPart = part.isEmpty() ? QStringLiteral("_rels/.rels") : relationsOf(part);
    QList<Relation> relations;
    Part stream(*this, relsPart, false);
    if (!stream.exists()) return relations;
    XmlScanner x(stream.source(), relsPart, &elements_, Workbook::Limits::xmlElements);
    while (x.next() != XmlScanner::EndDocument) {
        if (x.token() == XmlScanner::StartElement && x.name() == "Relationship") {
            Relation r;
            r.id = x.attributeText("Id");
            const QString type = x.attributeText("Type");
            // Only what follows the last slash of the type is kept, such as "worksheet", so types
            // that differ just in the address before it compare equal. Without a slash,
            // lastIndexOf gives -1 and the whole text is kept.
            r.type = type.mid(type.lastIndexOf(u'/') + 1);
            r.target = x.attributeText("Target");
            // An external target lies outside the zip and cannot be resolved to a part name.
            if (x.attributeText("TargetMode") != u"External") relations.append(r);
        }
    }
    return relations;
}

void XlsxReader::readWorkbook(const QString& part) {
    const QString base = folderOf(part);
    QHash<QString, Relation> byId;
    QString sharedPart, stylesPart;
    for (const Relation& r : readRelations(part)) {
        byId.insert(r.id, r);
        if (r.type == u"sharedStrings") sharedPart = resolve(base, r.target);
        if (r.type == u"styles") stylesPart = resolve(base, r.target);
    }

    Part stream(*this, part, true);
    XmlScanner x(stream.source(), part, &elements_, Workbook::Limits::xmlElements);
    std::string scratch;
    while (x.next() != XmlScanner::EndDocument) {
        if (x.token() != XmlScanner::StartElement) continue;
        if (x.name() == "workbookPr") {
            // A missing attribute reads as an empty text and leaves the flag false.
            const QString v = x.attributeText("date1904");
            epoch1904_ = v == u"1" || v == u"true";
        } else if (x.name() == "sheet") {
            if (sheets_.size() >= Workbook::Limits::sheets) tooLarge(QStringLiteral("çok fazla sayfa var."));
            SheetRef sheet;
            sheet.name = x.attributeText("name");
            std::string_view id;
            // A sheet with no id, or with one the relations do not have, gets an empty Relation
            // and is refused by the check on its target.
            const Relation r =
                x.prefixedAttribute("id", id) ? byId.value(fromUtf8(valueOf(x, id, scratch))) : Relation();
            if (r.target.isEmpty()) damaged(QStringLiteral("\"%1\" sayfasının bölümü bulunamadı.").arg(sheet.name));
            sheet.part = resolve(base, r.target);
            // The kind of sheet comes from the type of its relation, as the <sheet> element is not
            // asked for it; an unknown type is read as a normal sheet.
            if (r.type == u"chartsheet")
                sheet.type = Worksheet::Chart;
            else if (r.type == u"dialogsheet")
                sheet.type = Worksheet::Dialog;
            else if (r.type == u"xlMacrosheet")
                sheet.type = Worksheet::Macro;
            else if (r.type == u"xlIntlMacrosheet")
                sheet.type = Worksheet::InternationalMacro;
            else
                sheet.type = Worksheet::Normal;
            sheets_.append(sheet);
        }
    }
    QHash<QString, int> firstOf;  // parts are found in the zip whatever their letter case
    for (int i = 0; i < sheets_.size(); ++i) {
        // Each sheet starts as its own first. With the parts "a.xml", "b.xml" and "A.xml" the list
        // becomes 0, 1, 0. Chart and dialog sheets have no cells to share and keep their own
        // index.
        int same = i;
        if (sheets_[i].type != Worksheet::Chart && sheets_[i].type != Worksheet::Dialog) {
            const QString key = sheets_[i].part.toLower();
            const auto it = firstOf.constFind(key);
            if (it == firstOf.constEnd())
                firstOf.insert(key, i);
            else
                same = *it;
        }
        sameAs_.append(same);
    }
    // Both have to be read before the first readSheet, which checks shared indices and styles
    // against these lists. Without a strings part the list stays empty, and a cell that refers to
    // it is reported as damage.
    if (!sharedPart.isEmpty()) readSharedStrings(sharedPart);
    if (!stylesPart.isEmpty()) readStyles(stylesPart);
}

void XlsxReader::readSharedStrings(const QString& part) {
    Part stream(*this, part, false);
    if (!stream.exists()) return;
    XmlScanner x(stream.source(), part, &elements_, Workbook::Limits::xmlElements);
    std::string scratch;
    QList<QString>& shared = *shared_;
    while (x.next() != XmlScanner::EndDocument) {
        if (x.token() != XmlScanner::StartElement || x.name() != "si") continue;
        if (shared.size() >= Workbook::Limits::cells) tooLarge(QStringLiteral("çok fazla metin var."));
        // Empty strings are added too, because cells refer to a string by its position and a gap
        // would shift all later ones.
        shared.append(stringItem(x, scratch));
        sharedCharacters_ += shared.last().size();
        if (sharedCharacters_ > Workbook::Limits::characters)
            tooLarge(QStringLiteral("metinleri %1 karakterden uzun.").arg(Workbook::Limits::characters));
    }
}

void XlsxReader::readStyles(const QString& part) {
    Part stream(*this, part, false);
    if (!stream.exists()) return;
    // Whether each format code defined in the file is a date format, by its id. An xf sees only
    // the definitions read before it, so the numFmt elements have to come ahead of cellXfs.
    QHash<int, bool> customDate;
    bool inCellXfs = false;
    XmlScanner x(stream.source(), part, &elements_, Workbook::Limits::xmlElements);
    while (x.next() != XmlScanner::EndDocument) {
        // An xf outside cellXfs, such as one in cellStyleXfs, must not be added: a cell's "s"
        // counts the entries of cellXfs alone.
        if (x.token() == XmlScanner::EndElement && x.name() == "cellXfs") inCellXfs = false;
        if (x.token() != XmlScanner::StartElement) continue;
        if (x.name() == "numFmt") {
            customDate.insert(x.attributeText("numFmtId").toInt(),
                              CellText::isDateFormatCode(x.attributeText("formatCode")));
        } else if (x.name() == "cellXfs") {
            inCellXfs = true;
        } else if (inCellXfs && x.name() == "xf") {
            if (dateStyles_.size() >= 65536) tooLarge(QStringLiteral("çok fazla biçim var."));
            const int id = x.attributeText("numFmtId").toInt();
            // A definition in the file wins over the built-in meaning of the same id. The entry's
            // position is the style number: the third xf answers for cells with s="2".
            dateStyles_.append(customDate.contains(id) ? customDate.value(id) : CellText::isDateFormat(id));
        }
    }
}

void XlsxReader::readSheet(int index, Worksheet& sheet, const Budget& budget) {
    const SheetRef& ref = sheets_[index];
    if (ref.type == Worksheet::Chart || ref.type == Worksheet::Dialog) return;  // no cells to read
    Part stream(*this, ref.part, true);
    XmlScanner x(stream.source(), ref.part, &elements_, Workbook::Limits::xmlElements);
    // addShared passes only an index, so the sheet gets the list that the index refers to.
    sheet.setSharedStrings(shared_);
    sheet.setEpoch1904(epoch1904_);
    // A cell with a value takes at least 15 bytes ("<c><v>1</v></c>").
    sheet.reserve(qMin(budget.cells + 1, stream.declaredSize() / 15));
    const QList<QString>& shared = *shared_;
    const QLocale c = QLocale::c();
    std::string value, scratch;
    // `value` is reused for each cell, so the room is set aside once for the sheet.
    reserveText(value, stream);
    // The last row and column seen, from which rows and cells without an "r" are counted on.
    int row = 0, column = 0;
    // Run after each cell added, so a sheet goes at most one cell or one text past its budget
    // before reading stops.
    const auto checkBudget = [&] {
        if (sheet.cellsGiven() > budget.cells)
            tooLarge(QStringLiteral("dolu hücre sayısı %1 sınırını aşıyor.").arg(Workbook::Limits::cells));
        if (sheet.ownCharacters() > budget.characters)
            tooLarge(QStringLiteral("metinleri %1 karakterden uzun.").arg(Workbook::Limits::characters));
    };
    while (x.next() != XmlScanner::EndDocument) {
        if (x.token() != XmlScanner::StartElement) continue;
        const std::string_view name = x.name();
        if (name == "row") {
            std::string_view raw;
            bool ok = false;
            const std::string_view r = x.attribute("r", raw) ? valueOf(x, raw, scratch) : std::string_view();
            const qint64 number = readInteger(r, ok);
            // The number is clamped before it is cut to an int: 5000000000 becomes one more than
            // the row limit and is reported as too large, and -3 becomes 0 and is reported as
            // damaged. A missing or unreadable number means the row after the last.
            row = ok ? int(qBound<qint64>(0, number, qint64(Workbook::Limits::rows) + 1)) : row + 1;
            if (row < 1)
                damaged(QStringLiteral("\"%1\" sayfasında geçersiz satır numarası var (%2).")
                            .arg(ref.name, fromUtf8(r).left(20)));
            if (row > Workbook::Limits::rows)
                tooLarge(QStringLiteral("\"%1\" sayfasında %2 satırdan fazlası var.")
                             .arg(ref.name)
                             .arg(Workbook::Limits::rows));
            column = 0;
            continue;
        }
        if (name != "c") continue;

        // The place of a cell without a reference: the next column of the current row, or row 1
        // when no row has been seen.
        int cellColumn = column + 1, cellRow = qMax(row, 1);
        CellType type = CellType::Number;
        int style = -1;
        bool seenR = false, seenT = false, seenS = false;  // the first of a name counts
        for (const XmlScanner::Attribute& a : x.attributes()) {
            if (a.name.size() != 1) continue;
            if (a.name[0] == 'r' && !seenR) {
                seenR = true;
                const std::string_view r = valueOf(x, a.value, scratch);
                // An empty reference counts as a missing one. The row in the reference is used for
                // this cell only; `row` keeps the number of the <row> element.
                if (!r.empty() && !parseReference(r, cellColumn, cellRow))
                    damaged(QStringLiteral("\"%1\" sayfasında geçersiz hücre adresi var (%2).")
                                .arg(ref.name, fromUtf8(r).left(20)));
            } else if (a.name[0] == 't' && !seenT) {
                seenT = true;
                type = cellType(valueOf(x, a.value, scratch));
            } else if (a.name[0] == 's' && !seenS) {
                seenS = true;
                const std::string_view s = valueOf(x, a.value, scratch);
                qint64 v = 0;
                // An empty "s" leaves the style at -1, which means none. Other forms go through
                // toInt, which gives 0 for what it cannot read.
                if (plainDigits(s, 9, v))
                    style = int(v);
                else if (!s.empty())
                    style = fromUtf8(s).toInt();
            }
        }
        // Tested here and not in parseReference alone, because a column counted on from the cell
        // before can pass the limit too.
        if (cellRow > Workbook::Limits::rows || cellColumn > Workbook::Limits::columns)
            tooLarge(QStringLiteral("\"%1\" sayfası satır ya da sütun sınırını aşıyor.").arg(ref.name));
        // Set before the value is looked at, so an empty cell still moves the count: after an
        // empty C5, a cell without a reference lands in D.
        column = cellColumn;

        bool hasValue = false, fromItem = false;
        QString item;  // the text of a string item
        if (!x.isEmptyElement()) {
            // As in stringItem, the cell ends where the depth falls below that of its start tag.
            // An empty element is left out of this loop and keeps hasValue false.
            const int depth = x.depth();
            for (;;) {
                const XmlScanner::Token t = x.next();
                if (t == XmlScanner::StartElement) {
                    if (x.name() == "v") {
                        std::string_view plain;
                        if (x.plainText(plain)) {
                            value.assign(plain.data(), plain.size());
                        } else {
                            value.clear();
                            x.readElementText(value);
                        }
                        // If a cell holds both <v> and <is>, the later one counts, so each sets
                        // the flag for itself.
                        hasValue = true;
                        fromItem = false;
                    } else if (x.name() == "is") {
                        item = stringItem(x, scratch);
                        hasValue = true;
                        fromItem = true;
                    } else {
                        x.skipElement();  // formulas and extensions
                    }
                } else if (t == XmlScanner::EndElement && x.depth() < depth) {
                    break;
                }
            }
        }
        // A cell with no value, such as one that only carries a style, is not added to the sheet.
        if (!hasValue) continue;
        // The cases other than text read from `value`, so the item's text is put there: a cell
        // without a type that holds <is><t>12</t></is> becomes the number 12.
        if (fromItem && type != CellType::Text && type != CellType::TextEscaped) {
            // a string item reads with its escapes decoded, whatever the cell's type
            const QByteArray bytes = item.toUtf8();
            value.assign(bytes.constData(), size_t(bytes.size()));
        }

        switch (type) {
            // A `continue` in these cases leaves the switch and goes on with the next element of
            // the sheet, so nothing is added and the budget needs no check.
            case CellType::Shared: {
                qint64 i = 0;
                bool ok = plainDigits(value, 9, i);
                // Takes an index with spaces around it or leading zeros, such as " 3 ". An empty
                // value fails here and is reported as damage, like an index past the end of the
                // list.
                if (!ok) i = fromUtf8(value).trimmed().toInt(&ok);
                if (!ok || i < 0 || i >= shared.size())
                    damaged(
                        QStringLiteral("olmayan bir paylaşılan metne başvuru var (%1).").arg(fromUtf8(value).left(20)));
                // An empty string gives no cell, the same as an empty text in the cases below.
                if (shared[qsizetype(i)].isEmpty()) continue;
                sheet.addShared(cellRow, cellColumn, quint32(i));
                break;
            }
            case CellType::Text:
            case CellType::TextEscaped: {
                // A string item is moved out, as `item` is made anew for each cell.
                QString text = fromItem ? std::move(item) : fromUtf8(value);
                if (type == CellType::TextEscaped && hasEscape(text)) text = unescape(text);
                if (text.isEmpty()) continue;
                sheet.addText(cellRow, cellColumn, std::move(text));
                break;
            }
            case CellType::Boolean:
                sheet.addText(cellRow, cellColumn,
                              fromUtf8(value).trimmed() == u"1" ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ"));
                break;
            case CellType::IsoDate: {
                // An empty result leaves the cell out; any other is stored as a text and not as a
                // number.
                QString text = CellText::isoDate(fromUtf8(value));
                if (text.isEmpty()) continue;
                sheet.addText(cellRow, cellColumn, std::move(text));
                break;
            }
            case CellType::Number: {
                if (value.empty()) continue;
                // The style may be -1 or past the end of the list, so both ends are checked; such
                // a cell shows as a plain number.
                const bool date = style >= 0 && style < dateStyles_.size() && dateStyles_[style];
                const CellText::Shown shown = date ? CellText::Shown::DateTime : CellText::Shown::Number;
                double number = 0;
                // The quick way takes forms such as "12" and "1.5E-7" without making a QString.
                if (plainNumber(value, number)) {
                    sheet.addNumber(cellRow, cellColumn, number, shown);
                    break;
                }
                const QString text = fromUtf8(value);
                bool ok = false;
                // Takes what the quick way left, such as " 12 " with its spaces or ".5". The C
                // locale keeps the point as the decimal sign whatever the system's settings.
                number = c.toDouble(text.trimmed(), &ok);
                if (ok)
                    sheet.addNumber(cellRow, cellColumn, number, shown);
                else
                    sheet.addText(cellRow, cellColumn, text);  // no number: the text as it stands
                break;
            }
        }
        // Reached only by the cases that end in `break`, which are those that have added a cell.
        checkBudget();
    }
}
