#pragma once

#include <QString>
#include <stdexcept>

// The common ground of the program's failures (store, workbook readers, report engine): a number the
// user can quote to support and the text that came with it. Catch sites catch this (or
// std::exception) and hand it to the error box; none of them reads what().
//
// A failure with a common cause (a file that is no database, a damaged file, a lock held by another
// program, a full disk, a missing permission, a file that is no workbook, a store whose tables the
// program cannot use) carries that cause, so the user reads a Turkish sentence first and the number
// and the original text after it:
//   StoreError(26, "file is not a database").describe()
//     == "Dosya bir veri tabanı dosyası değil ya da şifreli. (file is not a database)"
class AppError : public std::runtime_error {
public:
    enum class Cause {
        Other,            // the text says it all
        NotADatabase,     // the file is no SQLite database (or is encrypted)
        Damaged,          // a database whose pages do not read
        Busy,             // locked by another program or connection
        DiskFull,         // no room left on the disk
        NoPermission,     // no right to read or write, or a read-only file or medium
        CannotOpen,       // the file or its folder cannot be opened
        InputOutput,      // the disk failed while reading or writing
        NotAWorkbook,     // the file is no .xls or .xlsx workbook
        DamagedWorkbook,  // a workbook whose parts do not read
        WorkUndone,       // a failure ended the transaction half-way: none of its changes were kept
        NameInUse,        // a name the program gives a table belongs to a view or an index
        NoRowIds,         // a table made WITHOUT ROWID: its rows cannot be reached one by one
    };

    AppError(int code, const QString& text, Cause cause = Cause::Other)
        : std::runtime_error(text.toStdString()), code_(code), text_(text), cause_(cause) {}

    int code() const { return code_; }
    // The original text, as the failing part gave it.
    const QString& text() const { return text_; }
    Cause cause() const { return cause_; }

    // What the user reads: the Turkish sentence of a common cause followed by the original text in
    // brackets, or the original text alone.
    QString describe() const;
    // The same with the number in the brackets, for boxes that show no "Hata kodu" line of their own
    // (the program's own numbers below 1 are left out).
    QString describeWithCode() const;

    // The Turkish sentence of a cause ("" for Cause::Other).
    static QString causeText(Cause cause);

private:
    int code_;
    QString text_;
    Cause cause_;
};
