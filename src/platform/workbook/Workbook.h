#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "workbook/WorkbookError.h"
#include "workbook/Worksheet.h"

class WorkbookReader;

// A spreadsheet file opened for reading: .xls (a compound file of BIFF8 records) or .xlsx (zip +
// XML), told apart by the file's content, not its name. Only a regular file is opened (a pipe or a
// device named like a workbook would block or never end). Every failure is thrown as a WorkbookError;
// a damaged or hostile file is refused within the bounds below, never read without end: no file takes
// more than about a second or a few hundred megabytes to read or refuse.
class Workbook {
public:
    // Bounds on what a workbook may hold. Far above any school's lists (30,000 pupils with twenty
    // columns are 600,000 cells), low enough that a file at a bound is read or refused in about a
    // second (bench_hostile).
    struct Limits {
        static constexpr qint64 fileBytes = 64 * 1024 * 1024;    // the file itself
        static constexpr qint64 partBytes = 32 * 1024 * 1024;    // one unpacked part of an .xlsx
        static constexpr qint64 totalBytes = 128 * 1024 * 1024;  // all unpacked parts together
        static constexpr int zipEntries = 10000;
        static constexpr int sheets = 1000;
        static constexpr int rows = 1048576;
        static constexpr int columns = 16384;
        static constexpr qint64 cells = 1000000;  // non-empty cells of the whole workbook
        // The characters of the texts the workbook holds (its shared strings once, other texts per
        // cell): what keeps a file of long texts from filling memory.
        static constexpr qint64 characters = 32 * 1024 * 1024;
        // The XML elements of all parts of an .xlsx together: twice what the most cells, their rows
        // and texts take, and what keeps a flood of empty elements from taking seconds.
        static constexpr qint64 xmlElements = 6000000;
        // The cells that the sheets of an .xls declare by their dimensions, empty ones too: the
        // reader sets 16 bytes aside for each. Two sheets of the format's full size fit.
        static constexpr qint64 xlsDeclaredCells = 40000000;
    };

    struct SheetInfo {
        QString name;
        int type = Worksheet::Normal;
        qint64 nonEmptyCells = 0;
    };

    enum class Format { Unknown, Xls, Xlsx };

    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Opens a workbook; throws WorkbookError when it is not one or cannot be read.
    void open(const QString& path);
    void close();
    bool isOpen() const { return reader_ != nullptr; }
    const QString& path() const { return path_; }
    Format format() const { return format_; }
    // Whether the open workbook is the file at `path` as it is now on disk (the same file, not
    // written since it was opened): then it need not be read again.
    bool isCurrent(const QString& path) const;

    // Every sheet in workbook order, with its type and its count of non-empty cells. Reads every
    // sheet that was not read yet.
    QList<SheetInfo> sheets();
    // The same one sheet at a time (index from 0), so that a caller keeps what it took before a
    // sheet that fails.
    int sheetCount() const;
    SheetInfo sheetInfo(int index);
    // The worksheet of that name (letter case not counting); chart and dialog sheets are not
    // worksheets. Throws WorkbookError (NoSuchSheet) when there is none.
    const Worksheet& worksheet(const QString& name);
    // The bytes the reader has gone through so far (unpacked parts of an .xlsx, records of an .xls):
    // what shows that nothing is read twice.
    qint64 bytesRead() const;

    // What a file holds by its first bytes.
    static Format detect(const QString& path);
    static Format detect(const QByteArray& head);

private:
    const Worksheet& load(int index);

    QString path_;
    QString stamp_;  // the file's identity, size and time of writing when it was opened
    Format format_ = Format::Unknown;
    std::unique_ptr<WorkbookReader> reader_;
    QList<std::shared_ptr<Worksheet>> loaded_;
    qint64 cellsRead_ = 0;
    qint64 charactersRead_ = 0;
};

// The part of a reader that the Workbook drives: names and types at open, one sheet's cells on demand.
class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual int sheetCount() const = 0;
    virtual QString sheetName(int index) const = 0;
    virtual int sheetType(int index) const = 0;
    // The characters of the texts held once for every sheet (shared strings).
    virtual qint64 sharedCharacters() const = 0;
    // How much more the workbook may hold: cells given and characters of the sheet's own texts.
    struct Budget {
        qint64 cells = 0;
        qint64 characters = 0;
    };
    // Fills the sheet's cells within the budget (throws WorkbookError TooLarge beyond it).
    virtual void readSheet(int index, Worksheet& sheet, const Budget& budget) = 0;
    // The first sheet whose cells are read from the same place as this one's (itself when none is):
    // sheets of a crafted file may all point at one long sheet, which is then read once.
    virtual int sameCellsAs(int index) const { return index; }
    // The bytes read so far: unpacked from the zip, or records walked in the workbook stream.
    virtual qint64 bytesRead() const = 0;
};
