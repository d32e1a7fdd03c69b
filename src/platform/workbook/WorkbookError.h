#pragma once

#include "error/AppError.h"

// A workbook that cannot be read: a number the user can quote and a Turkish text that says why.
class WorkbookError : public AppError {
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

    // A file that is no workbook, or a damaged one, gets the common cause's Turkish sentence first.
    WorkbookError(int code, const QString& text)
        : AppError(code, text,
                   code == NotAWorkbook ? Cause::NotAWorkbook
                   : code == Damaged    ? Cause::DamagedWorkbook
                                        : Cause::Other) {}
};
