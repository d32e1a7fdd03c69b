#pragma once

#include <QHash>
#include <QString>

// The cells of one sheet as text, read once from the file. Rows and columns count from 1 (A is 1).
class Worksheet {
public:
    // Type codes of a sheet, as the spreadsheet application numbers them.
    enum Type { Normal = -4167, Chart = -4109, Dialog = -4116, Macro = 3, InternationalMacro = 4 };

    Worksheet() = default;
    Worksheet(QString name, int type) : name_(std::move(name)), type_(type) {}

    const QString& name() const { return name_; }
    int type() const { return type_; }

    // The text of a cell: whole numbers without decimals, other numbers with a decimal comma,
    // dates as dd.MM.yyyy; "" for an empty cell or one outside the sheet.
    QString cell(int row, int column) const;
    // How many cells hold a non-empty text.
    qint64 nonEmptyCount() const { return cells_.size(); }
    // The last row that holds a non-empty cell; throws WorkbookError (EmptySheet) when there is none.
    int lastUsedRow() const;
    // The same, 0 when the sheet is empty.
    int lastRowOrZero() const { return lastRow_; }

    // Filling, by the readers.
    void setCell(int row, int column, const QString& text);

private:
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 16) | quint64(quint16(column)); }

    QString name_;
    int type_ = Normal;
    QHash<quint64, QString> cells_;
    int lastRow_ = 0;
};
