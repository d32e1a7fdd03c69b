#pragma once

#include "error/AppError.h"

// A failure of the store: the SQLite result code (or one of ours below) and a text. The common
// SQLite causes (not a database, damaged, busy, disk full, read-only, cannot open, a transaction
// SQLite ended, a table name taken by another kind of object, a table without row ids) carry their
// cause.
class StoreError : public AppError {
public:
    enum Code {
        NotOpen = -1,
        Duplicate = -2,
        NotAProgramDatabase = -3,
        FileError = -4,
        NoSuchColumn = -5,  // a row or query read by a column name its result does not have
    };

    StoreError(int code, const QString& text) : AppError(code, text, causeOf(code, text)) {}

    // The cause of an SQLite result code (primary or extended) and the text SQLite gave with it;
    // ours give Cause::Other.
    static Cause causeOf(int code, const QString& text = {});
};
