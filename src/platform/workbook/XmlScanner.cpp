/*
 * Turns chunks of XML bytes into tokens by scanning a sliding buffer, where pos_ marks the first
 * byte not yet consumed and end_ the end of what was read. next() looks at the byte at pos_ and
 * picks a branch; a branch that finds its token cut off calls more() and starts again, since the
 * bytes may have moved. scanStart() pushes each start tag's name on a stack held in openNames_ and
 * open_, and end tags are checked against its top and pop it. Text stays raw in text_ until
 * appendText() decodes it. Failures leave as a thrown WorkbookError, so no method returns an error
 * code.
 */
#include "workbook/XmlScanner.h"

#include <QStringConverter>
#include <cstring>

#include "workbook/WorkbookError.h"

namespace {

// Both the least room offered to the source in one read and the length from which unfinished text
// is handed out in pieces.
constexpr size_t kChunk = 64 * 1024;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// What ends a name in a tag: blanks, "/", ">" and "=".
struct NameEnds {
    bool table[256] = {};
    constexpr NameEnds() {
        for (const char c : {' ', '\n', '\t', '\r', '/', '>', '='}) table[static_cast<unsigned char>(c)] = true;
    }
};
constexpr NameEnds kNameEnds;

// The cast keeps bytes from 0x80 up, as in UTF-8 names, from becoming negative indexes where char
// is signed.
bool endsName(char c) {
    return kNameEnds.table[static_cast<unsigned char>(c)];
}

// True for an empty text as well.
bool isBlank(std::string_view text) {
    for (char c : text)
        if (!isSpace(c)) return false;
    return true;
}

// False when fewer bytes are left than the literal has, so the caller must have read far enough
// ahead before it takes a false as final.
bool startsWith(const char* p, const char* e, std::string_view literal) {
    return size_t(e - p) >= literal.size() && std::memcmp(p, literal.data(), literal.size()) == 0;
}

// Null when `what` is not there or the range is empty, which happens when a comment's opening was
// the last thing in the buffer.
const char* find(const char* p, const char* e, std::string_view what) {
    if (p >= e) return nullptr;
    return static_cast<const char*>(memmem(p, size_t(e - p), what.data(), what.size()));
}

// "x:row" gives "row"; a name without a colon comes back as it is. The result views the same bytes
// as the argument.
std::string_view localName(std::string_view name) {
    const size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Does no range check of its own: decode() lets only values that pass isXmlChar() through. For
// example U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Leaves out NUL, most control characters and the surrogates D800 to DFFF, so "&#0;" and
// "&#xD800;" are refused even though their digits are well formed.
bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Cuts at 30 bytes, which keeps an error message short however long the offending name is. The cut
// may fall inside a character, so use it for messages only.
QString shown(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(text.size(), 30)));
}

}  // namespace

// The counter behind `elements` is shared by the scanners of several parts and is written during
// scanning, so it must outlive this object. With a null pointer nothing is counted and the limit
// is not applied.
XmlScanner::XmlScanner(Source source, QString part, qint64* elements, qint64 maxElements)
    : source_(std::move(source)), part_(std::move(part)), elements_(elements), maxElements_(maxElements) {}

// Both arguments go into one arg() call, so a "%1" inside the part name or the reason is not taken
// for a place marker.
void XmlScanner::damaged(const QString& why) const {
    throw WorkbookError(WorkbookError::Damaged,
                        QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1 bölümünde %2").arg(part_, why));
}

void XmlScanner::truncated() const {
    throw WorkbookError(WorkbookError::Damaged,
                        QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1 bölümü yarım kalmış.").arg(part_));
}

// Slides the unconsumed bytes to the front and reads behind them. This invalidates every view and
// pointer into the buffer: name_, text_, the attributes and the callers' local pointers.
bool XmlScanner::more() {
    if (sourceDone_) return false;
    const size_t keep = end_ - pos_;
    if (pos_ > 0 && keep > 0) std::memmove(buffer_.data(), buffer_.data() + pos_, keep);
    pos_ = 0;
    end_ = keep;
    // A token longer than a chunk makes the buffer grow by its own length: each byte is scanned a
    // bounded number of times however long the token.
    const size_t want = std::max(kChunk, keep);
    // With nothing kept the buffer is 64 KiB; with 100 KiB kept it grows to 200 KiB. It is never
    // made smaller here.
    if (buffer_.size() < keep + want) buffer_.resize(keep + want);
    const qint64 n = source_(buffer_.data() + end_, qint64(want));
    if (n <= 0)
        sourceDone_ = true;  // the bytes moved all the same: the caller scans again
    else
        end_ += size_t(n);
    return true;
}

// Where a piece of a long text may end before `e`: not inside a reference (at most 13 bytes from its
// "&" to its ";") and not between the CR and LF of a line end, so that each piece decodes as it would
// in the whole. `p` when no such place is left.
const char* XmlScanner::textPieceEnd(const char* p, const char* e) {
    // Only the last 13 bytes are looked at, and the earliest "&" among them wins. A text ending in
    // "...x&am" is cut before the "&", and the rest is scanned again with the next chunk. A
    // character of several bytes may still be split, so join the pieces as bytes before turning
    // them into a QString.
    const char* end = e;
    for (const char* c = e; c > p && e - c < 13;)
        if (*--c == '&') end = c;
    if (end > p && end[-1] == '\r') --end;
    return end;
}

// Goes on in a comment or a CDATA section whose end may lie beyond what was read. A comment is
// skipped; a section's text comes as one Text token when it ends in the buffer, else in pieces of about
// a chunk, so that neither is ever held whole. True when a token was made.
bool XmlScanner::goOnInside() {
    // inside_ was set by next(), which also moved pos_ past the opening mark, so the search starts
    // in the content. A false return means next() should loop again: either the comment ended or
    // more bytes were read.
    const char* b = buffer_.data();
    const char* p = b + pos_;
    const char* e = b + end_;
    const bool comment = inside_ == Inside::Comment;
    const char* q = find(p, e, comment ? "-->" : "]]>");
    if (q) {
        inside_ = Inside::Nothing;
        pos_ = size_t(q + 3 - b);
        if (comment) return false;
        // An empty section gives a Text token with an empty view.
        text_ = std::string_view(p, size_t(q - p));
    } else {
        // the last two bytes may begin the end mark
        const char* keep = e - p > 2 ? e - 2 : p;
        // A CR at the cut stays behind too, so that a following LF is still seen together with it
        // in appendText().
        if (!comment && keep > p && keep[-1] == '\r') --keep;
        // Comment bytes are given up before reading on, so the buffer does not grow with the
        // comment. A section shorter than a chunk keeps its bytes and is searched again from its
        // start.
        if (comment || size_t(keep - p) < kChunk) {
            if (comment) pos_ = size_t(keep - b);
            if (!more()) truncated();
            return false;
        }
        text_ = std::string_view(p, size_t(keep - p));
        pos_ = size_t(keep - b);
    }
    // Tells appendText() that "&" is an ordinary character in this text.
    cdata_ = true;
    sawToken_ = true;
    token_ = Text;
    return true;
}

// A part in another encoding than UTF-8 is read whole and turned into UTF-8 first.
void XmlScanner::convertEncoding(const QString& encoding) {
    const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForName(encoding.toLatin1());
    // The name comes from the part itself and may be unknown to Qt, in which case the part is
    // refused instead of being read with a guessed encoding.
    if (!e) damaged(QStringLiteral("desteklenmeyen karakter kodlaması var (%1).").arg(encoding.left(30)));
    if (*e == QStringConverter::Utf8) return;
    std::string bytes;
    // Takes what is left in the buffer first, then each further chunk. Bytes before pos_, such as
    // an XML declaration already scanned, are not converted.
    do {
        bytes.append(buffer_.data() + pos_, end_ - pos_);
        pos_ = end_;
    } while (more());
    QStringDecoder decoder(*e);
    const QByteArray utf8 = QString(decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())))).toUtf8();
    if (decoder.hasError()) damaged(QStringLiteral("geçersiz karakterler var."));
    // The buffer now holds the whole rest of the part, and sourceDone_ keeps more() from adding
    // unconverted bytes behind it. Views taken before this call are dead.
    buffer_.assign(utf8.begin(), utf8.end());
    pos_ = 0;
    end_ = buffer_.size();
    sourceDone_ = true;
    converted_ = true;
}

// `body` views the buffer, which convertEncoding() replaces, so neither it nor `name` may be used
// after that call.
void XmlScanner::declaration(std::string_view body) {
    if (sawToken_) damaged(QStringLiteral("XML bildirimi belgenin başında değil."));
    const size_t at = body.find("encoding");
    // After a conversion the declaration may still say UTF-16 although the buffer is UTF-8 by now;
    // obeying it would decode the text twice.
    if (at == std::string_view::npos || converted_) return;
    size_t i = at + 8;
    while (i < body.size() && isSpace(body[i])) ++i;
    if (i >= body.size() || body[i] != '=') return;
    ++i;
    while (i < body.size() && isSpace(body[i])) ++i;
    if (i >= body.size() || (body[i] != '"' && body[i] != '\'')) return;
    const size_t close = body.find(body[i], i + 1);
    if (close == std::string_view::npos) return;
    const std::string_view name = body.substr(i + 1, close - i - 1);
    // Setting bit 0x20 folds the letters to lower case, so "UTF-8" and "utf-8" both return here
    // without a conversion.
    if (name.size() == 5 && (name[0] | 0x20) == 'u' && (name[1] | 0x20) == 't' && (name[2] | 0x20) == 'f' &&
        name[3] == '-' && name[4] == '8')
        return;
    convertEncoding(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

XmlScanner::Token XmlScanner::next() {
    // The second half of an empty element: for <x/> scanStart() has pushed the name and reported
    // the start, and this call pops it and reports the end. No bytes are read, so name_ still
    // views the tag.
    if (pendingEnd_) {
        pendingEnd_ = false;
        emptyElement_ = false;
        openNames_.resize(open_.back());
        open_.pop_back();
        token_ = EndElement;
        return token_;
    }
    // Each `continue` starts the scan again from pos_, with fresh pointers. A branch moves pos_
    // only once it has what it needs, so reading more never loses part of a token.
    for (;;) {
        // Must come before the checks below: the bytes at pos_ are content here, and a "<" among
        // them opens no tag.
        if (inside_ != Inside::Nothing) {
            if (goOnInside()) return token_;
            continue;
        }
        if (pos_ == end_) {
            if (more()) continue;
            // The source may end only after a root element was seen and closed; otherwise the part
            // was cut short.
            if (!open_.empty() || !rootSeen_) truncated();
            token_ = EndDocument;
            return token_;
        }
        if (!started_) {
            // Encoding detection looks at up to four bytes, so a source that hands out fewer at a
            // time is read again until they are there or it ends.
            if (end_ - pos_ < 4 && more()) continue;
            started_ = true;
            const auto* b = reinterpret_cast<const unsigned char*>(buffer_.data() + pos_);
            const size_t n = end_ - pos_;
            if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
                pos_ += 3;
            } else if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
                // The byte order mark is still at pos_ and goes to the decoder, which takes the
                // byte order from it.
                convertEncoding(QStringLiteral("UTF-16"));
            } else if (n >= 4 && b[0] == '<' && b[1] == 0 && b[2] == '?' && b[3] == 0) {
                // Without a mark, the zero bytes around "<?" show which half of each 16-bit unit
                // comes first.
                convertEncoding(QStringLiteral("UTF-16LE"));
            } else if (n >= 4 && b[0] == 0 && b[1] == '<' && b[2] == 0 && b[3] == '?') {
                convertEncoding(QStringLiteral("UTF-16BE"));
            }
            continue;
        }
        const char* b = buffer_.data();
        const char* p = b + pos_;
        const char* e = b + end_;
        if (*p != '<') {
            const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
            if (!lt) {
                // Unfinished text shorter than a chunk is not handed out yet: lt == p asks for
                // more bytes. From a chunk on it goes out as a piece, so a long text does not have
                // to fit in the buffer.
                lt = size_t(e - p) >= kChunk ? textPieceEnd(p, e) : p;
                if (lt == p) {
                    if (more()) continue;
                    // The source has ended and no "<" follows, so what is left is the last text.
                    lt = e;
                }
            }
            text_ = std::string_view(p, size_t(lt - p));
            cdata_ = false;
            pos_ = size_t(lt - b);
            if (open_.empty()) {
                if (!isBlank(text_)) damaged(QStringLiteral("kök öğenin dışında metin var."));
                continue;
            }
            sawToken_ = true;
            token_ = Text;
            return token_;
        }
        // Once the source has ended, more() is false and shorter rests go on, such as a closing
        // "</x>" of four bytes.
        if (e - p < 9 && more()) continue;  // the longest opening to tell apart is "<![CDATA["
        if (e - p < 2) truncated();
        if (p[1] == '/') {
            // mostly the tag closes the element opened last, written plainly
            if (!open_.empty()) {
                const size_t at = open_.back(), length = openNames_.size() - at;
                // For "</row>" the length is 3, so the ">" is expected at p[5] and the tag takes 6
                // bytes. The size test comes first and keeps both reads inside the buffer.
                if (size_t(e - p) > length + 2 && p[length + 2] == '>' &&
                    std::memcmp(p + 2, openNames_.data() + at, length) == 0) {
                    name_ = localName(std::string_view(p + 2, length));
                    openNames_.resize(at);
                    open_.pop_back();
                    pos_ = size_t(p + length + 3 - b);
                    sawToken_ = true;
                    token_ = EndElement;
                    return token_;
                }
            }
            // Reached by an end tag with blanks before its ">", one that is cut off by the
            // buffer's end, or one that does not match.
            const char* gt = static_cast<const char*>(std::memchr(p + 2, '>', size_t(e - p - 2)));
            if (!gt) {
                if (more()) continue;
                truncated();
            }
            std::string_view n(p + 2, size_t(gt - p - 2));
            while (!n.empty() && isSpace(n.back())) n.remove_suffix(1);
            if (open_.empty()) damaged(QStringLiteral("açılmamış bir öğe kapatılıyor (%1).").arg(shown(n)));
            // `top` views openNames_, so the comparison and the message must come before the
            // resize below.
            const std::string_view top(openNames_.data() + open_.back(), openNames_.size() - open_.back());
            if (n != top) damaged(QStringLiteral("</%1> etiketi <%2> öğesini kapatmıyor.").arg(shown(n), shown(top)));
            name_ = localName(n);
            openNames_.resize(open_.back());
            open_.pop_back();
            pos_ = size_t(gt + 1 - b);
            sawToken_ = true;
            token_ = EndElement;
            return token_;
        }
        if (p[1] == '?') {
            const char* q = find(p + 2, e, "?>");
            if (!q) {
                if (more()) continue;
                truncated();
            }
            const std::string_view body(p + 2, size_t(q - p - 2));
            // Set before declaration() runs, because a conversion starts at pos_ and then resets
            // it; setting it afterwards would point into the wrong buffer.
            pos_ = size_t(q + 2 - b);
            // The test of the fourth character keeps other instructions, such as "xml-stylesheet",
            // from being read as the XML declaration.
            if (body.size() >= 3 && body.substr(0, 3) == "xml" && (body.size() == 3 || isSpace(body[3])))
                declaration(body);
            sawToken_ = true;
            continue;
        }
        if (p[1] == '!') {
            if (startsWith(p, e, "<!--")) {
                pos_ = size_t(p + 4 - b);
                inside_ = Inside::Comment;
                continue;
            }
            if (startsWith(p, e, "<![CDATA[")) {
                // A section counts as text even when it is blank, so it is refused outside the
                // root at once.
                if (open_.empty()) damaged(QStringLiteral("kök öğenin dışında metin var."));
                pos_ = size_t(p + 9 - b);
                inside_ = Inside::Cdata;
                continue;
            }
            if (startsWith(p, e, "<!DOCTYPE")) damaged(QStringLiteral("izin verilmeyen DTD var."));
            damaged(QStringLiteral("geçersiz bir yapı var."));
        }
        if (!scanStart(p, e)) {
            if (more()) continue;
            truncated();
        }
        return token_;
    }
}

// A start tag that lies whole between p and e becomes the current token; false when it goes on
// past e.
bool XmlScanner::scanStart(const char* p, const char* e) {
    // Until the closing ">" is found only attributes_ changes, and it is cleared on each try. A
    // tag scanned twice because it was cut off is therefore counted and pushed once.
    const char* s = p + 1;
    while (s < e && !endsName(*s)) ++s;
    if (s == e) return false;
    if (s == p + 1 || *s == '=') damaged(QStringLiteral("adı olmayan bir öğe var."));
    const std::string_view full(p + 1, size_t(s - p - 1));
    attributes_.clear();
    bool empty = false;
    for (;;) {
        while (s < e && isSpace(*s)) ++s;
        if (s == e) return false;
        if (*s == '>') {
            ++s;
            break;
        }
        if (*s == '/') {
            // The ">" of "/>" may be in the next chunk, so a "/" at the very end is not an error
            // yet.
            if (s + 1 == e) return false;
            if (s[1] != '>') damaged(QStringLiteral("<%1> öğesinin etiketi geçersiz.").arg(shown(full)));
            s += 2;
            empty = true;
            break;
        }
        const char* n = s;
        while (s < e && !endsName(*s)) ++s;
        if (s == e) return false;
        const std::string_view attributeName(n, size_t(s - n));
        while (s < e && isSpace(*s)) ++s;
        if (s == e) return false;
        if (*s != '=' || attributeName.empty())
            damaged(QStringLiteral("<%1> öğesinin bir özniteliği geçersiz.").arg(shown(full)));
        ++s;
        while (s < e && isSpace(*s)) ++s;
        if (s == e) return false;
        if (*s != '"' && *s != '\'') damaged(QStringLiteral("<%1> öğesinin bir özniteliği geçersiz.").arg(shown(full)));
        const char* v = s + 1;
        // Looks for the same quote that opened the value, so the other kind of quote, a ">" or a
        // "/" may stand inside it.
        const char* close = static_cast<const char*>(std::memchr(v, *s, size_t(e - v)));
        if (!close) return false;
        attributes_.push_back({attributeName, std::string_view(v, size_t(close - v))});
        s = close + 1;
    }
    if (open_.empty() && rootSeen_) damaged(QStringLiteral("birden çok kök öğe var."));
    // Raised before the comparison, so exactly maxElements_ elements pass and the next one throws.
    if (elements_ && ++*elements_ > maxElements_)
        throw WorkbookError(
            WorkbookError::TooLarge,
            QStringLiteral("Excel dosyası okunamayacak kadar büyük: bölümlerinde %1 öğeden fazlası var.")
                .arg(maxElements_));
    // The element is not pushed yet: with 64 open, a 65th level is refused.
    if (int(open_.size()) >= kMaxDepth) damaged(QStringLiteral("öğeler %1 kattan derin iç içe geçmiş.").arg(kMaxDepth));
    rootSeen_ = true;
    sawToken_ = true;
    // The name is copied because the tag's own bytes are gone by the time the end tag is scanned.
    // With sheetData and row open, openNames_ is "sheetDatarow" and open_ is {0, 9}, so the top
    // name has 12 - 9 = 3 characters.
    open_.push_back(openNames_.size());
    openNames_.append(full);
    name_ = localName(full);
    emptyElement_ = empty;
    // Makes the following next() report the end of an element written as <x/>, so callers see a
    // start and an end either way.
    pendingEnd_ = empty;
    pos_ = size_t(s - buffer_.data());
    token_ = StartElement;
    return true;
}

// Compares the whole written name, so asking for "id" does not find "r:id". `raw` is left
// untouched when nothing matches.
bool XmlScanner::attribute(std::string_view localName, std::string_view& raw) const {
    for (const Attribute& a : attributes_)
        if (a.name == localName) {
            raw = a.value;
            return true;
        }
    return false;
}

// Does not look at which prefix it is: the first attribute with the wanted local name wins. A
// plain "id" is passed over.
bool XmlScanner::prefixedAttribute(std::string_view local, std::string_view& raw) const {
    for (const Attribute& a : attributes_) {
        const size_t colon = a.name.find(':');
        if (colon != std::string_view::npos && colon > 0 && a.name.substr(colon + 1) == local) {
            raw = a.value;
            return true;
        }
    }
    return false;
}

// Decoding can throw when the value holds a bad reference. A missing attribute and an empty one
// give the same result; use attribute() to tell them apart.
QString XmlScanner::attributeText(std::string_view local) const {
    std::string_view raw;
    if (!attribute(local, raw)) return {};
    std::string decoded;
    decode(raw, decoded, true);
    return QString::fromUtf8(decoded.data(), qsizetype(decoded.size()));
}

// Only appends, so the caller clears `out` and can join the pieces of a long text simply by
// calling this for each Text token.
void XmlScanner::appendText(std::string& out) const {
    if (cdata_) {
        // line ends are made "\n" in CDATA too, but no reference is decoded there
        size_t i = 0;
        while (i < text_.size()) {
            const void* cr = std::memchr(text_.data() + i, '\r', text_.size() - i);
            const size_t j = cr ? size_t(static_cast<const char*>(cr) - text_.data()) : text_.size();
            out.append(text_.data() + i, j - i);
            if (j == text_.size()) break;
            out += '\n';
            // Steps over a CR LF pair as one line end: in "a\r\nb" the CR is at 1 and copying goes
            // on at 3.
            i = j + (j + 1 < text_.size() && text_[j + 1] == '\n' ? 2 : 1);
        }
        return;
    }
    decode(text_, out, false);
}

// Copies runs of ordinary bytes in one go and stops only at characters that need a change. Output
// already appended stays in `out` when a bad reference throws.
void XmlScanner::decode(std::string_view raw, std::string& out, bool attributeValue) const {
    const size_t n = raw.size();
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        while (j < n && raw[j] != '&' && raw[j] != '\r' && !(attributeValue && (raw[j] == '\t' || raw[j] == '\n'))) ++j;
        out.append(raw.data() + i, j - i);
        if (j == n) break;
        const char c = raw[j];
        if (c == '\r') {
            // Only literal line ends become blanks in an attribute value; one written as "&#10;"
            // goes through appendUtf8() and stays a line feed.
            out += attributeValue ? ' ' : '\n';
            j += (j + 1 < n && raw[j + 1] == '\n') ? 2 : 1;
        } else if (c != '&') {
            out += ' ';
            ++j;
        } else {
            const size_t semi = raw.find(';', j);
            // A reference may be 13 bytes long with its "&" and ";". textPieceEnd() relies on the
            // same limit, so change the two together.
            if (semi == std::string_view::npos || semi - j > 12)
                damaged(QStringLiteral("tanımsız varlık başvurusu var (%1).").arg(shown(raw.substr(j, 12))));
            const std::string_view entity = raw.substr(j + 1, semi - j - 1);
            if (entity == "lt") {
                out += '<';
            } else if (entity == "gt") {
                out += '>';
            } else if (entity == "amp") {
                out += '&';
            } else if (entity == "quot") {
                out += '"';
            } else if (entity == "apos") {
                out += '\'';
            } else if (entity.size() >= 2 && entity[0] == '#') {
                // Only a small "x" marks hexadecimal. In "&#X41;" the "X" is taken as a decimal
                // digit and refused.
                const bool hex = entity[1] == 'x';
                const std::string_view digits = entity.substr(hex ? 2 : 1);
                char32_t code = 0;
                bool ok = !digits.empty();
                for (char d : digits) {
                    int v = -1;
                    if (d >= '0' && d <= '9')
                        v = d - '0';
                    else if (hex && d >= 'a' && d <= 'f')
                        v = d - 'a' + 10;
                    else if (hex && d >= 'A' && d <= 'F')
                        v = d - 'A' + 10;
                    // Checked before multiplying, so the value stays far below the 32-bit limit
                    // however many digits follow. A last digit that goes past 0x10FFFF is caught
                    // by isXmlChar().
                    if (v < 0 || code > 0x10FFFF) {
                        ok = false;
                        break;
                    }
                    // "&#x41;" gives 4, then 4 * 16 + 1 = 65, the letter A.
                    code = code * (hex ? 16 : 10) + char32_t(v);
                }
                if (!ok || !isXmlChar(code))
                    damaged(QStringLiteral("geçersiz karakter başvurusu var (&%1;).").arg(shown(entity)));
                appendUtf8(out, code);
            } else {
                damaged(QStringLiteral("tanımsız varlık başvurusu var (&%1;).").arg(shown(entity)));
            }
            j = semi + 1;
        }
        i = j;
    }
}

// Works only straight after a start element and never calls more(), so views into the buffer stay
// valid. All tests come before the first change of state, so after a false the caller can go on
// with readElementText().
bool XmlScanner::plainText(std::string_view& text) {
    if (token_ != StartElement || emptyElement_ || open_.empty()) return false;
    const char* b = buffer_.data();
    const char* p = b + pos_;
    const char* e = b + end_;
    const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(e - p)));
    if (!lt) return false;
    // A reference or a CR would need decoding, and that cannot be shown as a view of the raw
    // bytes.
    for (const char* c = p; c < lt; ++c)
        if (*c == '&' || *c == '\r') return false;
    const size_t at = open_.back(), length = openNames_.size() - at;
    // Also fails when the "<" opens a child, a comment or a CDATA section, or when the end tag has
    // blanks before its ">". For <v></v> it succeeds with an empty text.
    if (size_t(e - lt) <= length + 2 || lt[1] != '/' || lt[length + 2] != '>' ||
        std::memcmp(lt + 2, openNames_.data() + at, length) != 0)
        return false;
    text = std::string_view(p, size_t(lt - p));
    name_ = localName(std::string_view(lt + 2, length));
    openNames_.resize(at);
    open_.pop_back();
    pos_ = size_t(lt + length + 3 - b);
    sawToken_ = true;
    // The end tag is consumed here, so the caller will not get this EndElement from next().
    token_ = EndElement;
    return true;
}

void XmlScanner::readElementText(std::string& out) {
    // Call it while the start element is current, since the noted depth counts that element. With
    // depth 3, a child's end brings the depth back to 3 and reading goes on; the element's own end
    // brings it to 2 and stops. An element written empty stops at its pending end with nothing
    // appended.
    const int depth = this->depth();
    for (;;) {
        const Token t = next();
        if (t == Text)
            appendText(out);
        else if (t == EndElement && this->depth() < depth)
            return;
    }
}

// Stops by the same depth rule as readElementText(). The content still passes through next(), so
// elements inside count towards the limit and mismatched tags are still refused.
void XmlScanner::skipElement() {
    const int depth = this->depth();
    for (;;) {
        const Token t = next();
        if (t == EndElement && this->depth() < depth) return;
    }
}
