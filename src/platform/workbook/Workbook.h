#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "workbook/WorkbookError.h"
#include "workbook/Worksheet.h"

class WorkbookReader;

// A spreadsheet file opened for reading: .xls (through freexl) or .xlsx (zip + XML), told apart by
// the file's content, not its name. Every failure is thrown as a WorkbookError; a damaged or hostile
// file is refused within the bounds below, never read without end.
class Workbook {
public:
    // Bounds on what a workbook may hold. Far above any school's lists, far below what would
    // stall the program or exhaust memory.
    struct Limits {
        static constexpr qint64 fileBytes = 64 * 1024 * 1024;    // the file itself
        static constexpr qint64 partBytes = 64 * 1024 * 1024;    // one unpacked part of an .xlsx
        static constexpr qint64 totalBytes = 256 * 1024 * 1024;  // all unpacked parts together
        static constexpr int zipEntries = 10000;
        static constexpr int sheets = 1000;
        static constexpr int rows = 1048576;
        static constexpr int columns = 16384;
        static constexpr qint64 cells = 2000000;  // non-empty cells of the whole workbook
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

    // What a file holds by its first bytes.
    static Format detect(const QString& path);

private:
    const Worksheet& load(int index);

    QString path_;
    Format format_ = Format::Unknown;
    std::unique_ptr<WorkbookReader> reader_;
    QList<std::shared_ptr<Worksheet>> loaded_;
    qint64 cellsRead_ = 0;
};

// The part of a reader that the Workbook drives: names and types at open, one sheet's cells on demand.
class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    virtual int sheetCount() const = 0;
    virtual QString sheetName(int index) const = 0;
    virtual int sheetType(int index) const = 0;
    // Fills the sheet's cells; `cellBudget` is how many more non-empty cells the workbook may hold.
    virtual void readSheet(int index, Worksheet& sheet, qint64 cellBudget) = 0;
};
