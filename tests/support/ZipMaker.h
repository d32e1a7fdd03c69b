#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Writes a zip archive by hand, for tests that need workbooks no program would write: each entry is
// deflated (huge repetitive parts cost little), and an entry's compressed bytes can be reused.
class ZipMaker {
public:
    struct Deflated {
        QByteArray data;
        quint32 crc = 0;
        quint32 size = 0;
    };
    static Deflated deflate(const QByteArray& content);

    void add(const QString& name, const QByteArray& content) { add(name, deflate(content)); }
    void add(const QString& name, const Deflated& entry);
    struct Layout {
        bool sharedStrings = false;  // a relation to xl/sharedStrings.xml
        int sheetParts = 0;          // the sheets point at this many parts in turn (0: a part each)
    };
    // The minimal parts around sheets named Sayfa1, Sayfa2, ... at xl/worksheets/sheetN.xml.
    void addWorkbookParts(int sheets, Layout layout);
    void addWorkbookParts(int sheets) { addWorkbookParts(sheets, Layout{}); }
    QByteArray bytes() const;

    // Unpacks every entry of a zip held in memory, handing each entry's bytes over in pieces of at most
    // 64 KB (each entry first gets an empty piece). False when the archive cannot be opened or an
    // entry cannot be read whole.
    using Piece = std::function<void(int entry, const QString& name, QByteArrayView piece)>;
    static bool unpack(const QByteArray& zip, const Piece& take);

private:
    struct Entry {
        QByteArray name;
        Deflated content;
    };
    QList<Entry> entries_;
};
