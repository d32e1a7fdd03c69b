#pragma once

#include <QString>
#include <stdexcept>

// A failure of the report engine (an export that could not be written, a control that is not in the
// layout): a code and a Turkish description for the error box.
class ReportError : public std::runtime_error {
public:
    // The codes in use: a file that could not be written, a control that is missing.
    enum Code { FileAccess = 75, MissingControl = 424 };

    ReportError(int code, const QString& text) : std::runtime_error(text.toStdString()), code_(code), text_(text) {}
    int code() const { return code_; }
    const QString& text() const { return text_; }

private:
    int code_;
    QString text_;
};
