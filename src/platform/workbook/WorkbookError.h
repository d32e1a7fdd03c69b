#pragma once

#include <QString>
#include <stdexcept>

// A workbook that cannot be read: a number the user can quote and a Turkish text that says why.
class WorkbookError : public std::runtime_error {
public:
    enum Code {
        CannotOpen = 1001,        // missing, a folder, unreadable
        NotAWorkbook = 1002,      // neither .xls nor .xlsx by its content
        Damaged = 1003,           // looks like a workbook but its parts do not read
        TooLarge = 1004,          // beyond the bounds of Workbook::Limits
        Encrypted = 1005,         // protected by a password
        NoSuchSheet = 1006,       // no worksheet of the asked name
        EmptySheet = 1007,        // the sheet holds no non-empty cell
        UnexpectedLayout = 1008,  // the cells are not laid out as the reader expects
        OldFormat = 1009,         // an .xls of Excel 5.0/95, which is not read
    };

    WorkbookError(int code, const QString& text) : std::runtime_error(text.toStdString()), code_(code), text_(text) {}
    int code() const { return code_; }
    const QString& text() const { return text_; }

private:
    int code_;
    QString text_;
};
