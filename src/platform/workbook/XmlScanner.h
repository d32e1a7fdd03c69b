#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small pull tokenizer for the XML parts of an .xlsx, fed in chunks as they are unpacked, so a part
// is never held whole. It hands out views into its buffer (valid until the next call of next()) and
// copies nothing it is not asked for.
//
// It knows what these parts use: elements with attributes, text, character and the five predefined
// entity references, CDATA, comments and processing instructions, UTF-8 (UTF-16 and Latin-1 are
// converted first). It refuses, as a damaged part: a document type declaration (so no entity is
// ever defined or expanded), an undefined entity, tags that do not match, nesting deeper than
// kMaxDepth, text outside the root element and a part that ends early.
//
//     <row r="2"><c r="A2" t="s"><v>7</v></c></row>
//     StartElement row (attribute r = "2"), StartElement c, StartElement v, Text "7", EndElement v,
//     EndElement c, EndElement row, EndDocument
class XmlScanner {
public:
    // Reads up to `max` further bytes of the part into `into`; 0 at its end. May throw.
    using Source = std::function<qint64(char* into, qint64 max)>;
    enum Token { StartElement, EndElement, Text, EndDocument };

    // Deeper than any spreadsheet part goes; a part nested deeper is refused at once.
    static constexpr int kMaxDepth = 64;

    // `elements`, when given, counts the start elements of every part of a workbook; more than
    // `maxElements` of them are refused (WorkbookError TooLarge).
    XmlScanner(Source source, QString part, qint64* elements = nullptr, qint64 maxElements = 0);

    Token next();
    Token token() const { return token_; }

    // The local name of the current element (its prefix left out).
    std::string_view name() const { return name_; }
    // Whether the current start element is written empty (<x/>); its end element follows.
    bool isEmptyElement() const { return emptyElement_; }
    // The number of elements open around the current token, the current start element included.
    int depth() const { return int(open_.size()); }

    // The raw value of the current start element's attribute without a prefix, entities not
    // decoded; false when there is none.
    bool attribute(std::string_view localName, std::string_view& raw) const;
    // The same with any prefix (r:id and its kin).
    bool prefixedAttribute(std::string_view localName, std::string_view& raw) const;
    // An attribute's decoded text ("" when missing).
    QString attributeText(std::string_view localName) const;

    // The current text, entities decoded and line ends made "\n", appended to `out` (UTF-8). A long
    // text, or CDATA section, comes as several Text tokens one after the other.
    void appendText(std::string& out) const;
    // Reads to the end of the current start element, appending the text of everything inside.
    void readElementText(std::string& out);
    // The same for the plain case, without a copy: when the element holds nothing but text that
    // needs no decoding, and its end tag is already in the buffer, `text` views it (until the next
    // call of next()) and the element is read to its end. False, with nothing read, otherwise.
    bool plainText(std::string_view& text);
    // Reads to the end of the current start element.
    void skipElement();

    // Decodes entity and character references and line ends of a raw value; an attribute value
    // also turns tabs and line ends into blanks.
    void decode(std::string_view raw, std::string& out, bool attributeValue) const;

    [[noreturn]] void damaged(const QString& why) const;
    [[noreturn]] void truncated() const;

    // The current start element's attributes, raw, in their order.
    struct Attribute {
        std::string_view name;  // with its prefix
        std::string_view value;
    };
    const std::vector<Attribute>& attributes() const { return attributes_; }

    // The bytes the scanner holds to scan in: a chunk or two, or the longest tag, however long the part.
    size_t bufferBytes() const { return buffer_.size(); }

private:
    // Reads more of the part, keeping the bytes of the token being scanned (they may move: the caller
    // scans again); false, with nothing moved, once the part has ended.
    bool more();
    void convertEncoding(const QString& encoding);
    bool scanStart(const char* p, const char* e);
    static const char* textPieceEnd(const char* p, const char* e);
    bool goOnInside();
    void declaration(std::string_view body);

    Source source_;
    QString part_;
    qint64* elements_;
    qint64 maxElements_;
    std::vector<char> buffer_;
    size_t pos_ = 0, end_ = 0;
    bool sourceDone_ = false;
    bool started_ = false;
    bool sawToken_ = false;
    bool converted_ = false;
    // A comment or CDATA section begun and not yet ended: it is scanned on without being kept whole.
    enum class Inside { Nothing, Comment, Cdata } inside_ = Inside::Nothing;

    Token token_ = EndDocument;
    std::string_view name_;
    std::string_view text_;
    bool cdata_ = false;
    bool emptyElement_ = false;
    bool pendingEnd_ = false;
    bool rootSeen_ = false;
    std::vector<Attribute> attributes_;
    std::string openNames_;     // the names of the open elements, one after the other
    std::vector<size_t> open_;  // where each open element's name starts in openNames_
};
