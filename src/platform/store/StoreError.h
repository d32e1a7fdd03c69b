#pragma once

#include <QString>
#include <stdexcept>

// A failure of the store: a number (the SQLite result code, or one of ours below) and a text.
class StoreError : public std::runtime_error {
public:
    enum Code { NotOpen = -1, Duplicate = -2, NotAProgramDatabase = -3, FileError = -4 };

    StoreError(int code, const QString& text) : std::runtime_error(text.toStdString()), code_(code), text_(text) {}
    int code() const { return code_; }
    const QString& text() const { return text_; }

private:
    int code_;
    QString text_;
};
