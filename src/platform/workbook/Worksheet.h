#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "workbook/CellText.h"

// The cells of one sheet as text, read once from the file. Rows and columns count from 1 (A is 1).
//
// The cells lie in one array sorted by row and column, with the first cell of each row found by an
// index of rows: a lookup is an array step, no hash. A cell holds a reference to its text: texts of
// the workbook's shared string table are held once by the workbook and only referenced; other texts
// (inline strings) are held by the sheet. A number (or date) is held as its value and how it shows,
// and becomes text only when its cell is read: a sheet of a million numbers makes no million texts.
class Worksheet {
public:
    // Type codes of a sheet, as the spreadsheet application numbers them.
    enum Type { Normal = -4167, Chart = -4109, Dialog = -4116, Macro = 3, InternationalMacro = 4 };

    Worksheet() = default;
    Worksheet(QString name, int type) : name_(std::move(name)), type_(type) {}
    // Another sheet's cells under a name and type of its own.
    Worksheet(const Worksheet& cells, QString name, int type) : Worksheet(cells) {
        name_ = std::move(name);
        type_ = type;
    }

    const QString& name() const { return name_; }
    int type() const { return type_; }

    // The text of a cell: whole numbers without decimals, other numbers with a decimal comma,
    // dates as dd.MM.yyyy; "" for an empty cell or one outside the sheet.
    QString cell(int row, int column) const;
    // How many cells hold a non-empty text.
    qint64 nonEmptyCount() const;
    // The last row that holds a non-empty cell; throws WorkbookError (EmptySheet) when there is none.
    int lastUsedRow() const;
    // The same, 0 when the sheet is empty.
    int lastRowOrZero() const;

    // Filling, in any order; a later text of the same cell replaces the earlier one, an empty text
    // clears it.
    void setCell(int row, int column, const QString& text);

    // Filling by the readers. A reader gives the texts of the workbook's shared string table once;
    // a cell then names one of them by its index (which must lie inside the table).
    void setSharedStrings(std::shared_ptr<const QList<QString>> strings) { shared_ = std::move(strings); }
    void addText(int row, int column, QString text);
    void addShared(int row, int column, quint32 index);
    void addNumber(int row, int column, double value, CellText::Shown shown = CellText::Shown::Number);
    // Room for about that many cells, most of them numbers, when a reader can tell beforehand: a sheet
    // that grows cell by cell to a million copies its cells into fresh memory at every doubling.
    void reserve(qint64 cells);
    // The date system of the workbook, for numbers shown as dates.
    void setEpoch1904(bool epoch1904) { epoch1904_ = epoch1904; }
    // The cells given so far (a cell given twice counts twice), and the characters of the texts the
    // sheet holds itself: what a reader checks against the workbook's bounds while it reads.
    qint64 cellsGiven() const { return qint64(cells_.size()); }
    qint64 ownCharacters() const { return ownCharacters_; }

private:
    struct Entry {
        quint32 row;
        quint32 column;
        // kShared | index into shared_; kNumber | how it shows << kShownShift | index into numbers_;
        // index into own_; kCleared: no text
        quint32 text;
    };
    static constexpr quint32 kShared = 0x80000000u;
    static constexpr quint32 kNumber = 0x40000000u;
    static constexpr int kShownShift = 28;
    static constexpr quint32 kIndex = (1u << kShownShift) - 1;
    static constexpr quint32 kCleared = 0xFFFFFFFFu;

    void add(int row, int column, quint32 text);
    // Sorts and indexes the cells once after filling (a const lookup may be the first to need it).
    void index() const;

    QString name_;
    int type_ = Normal;
    std::shared_ptr<const QList<QString>> shared_;
    std::vector<QString> own_;
    std::vector<double> numbers_;
    bool epoch1904_ = false;
    qint64 ownCharacters_ = 0;
    mutable std::vector<Entry> cells_;
    mutable std::vector<quint32> rowStart_;  // cells of row r: [rowStart_[r - 1], rowStart_[r])
    mutable bool ordered_ = true;            // cells_ given in increasing (row, column) order
    mutable bool indexed_ = true;
    mutable int lastRow_ = 0;
};
