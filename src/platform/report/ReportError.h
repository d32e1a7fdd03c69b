#pragma once

#include "error/AppError.h"

// A failure of the report engine (an export that could not be written, a control that is not in the
// layout): a code and a Turkish description for the error box.
class ReportError : public AppError {
public:
    // The codes in use: a file that could not be written, a control that is missing.
    enum Code { FileAccess = 75, MissingControl = 424 };

    ReportError(int code, const QString& text) : AppError(code, text) {}
};
