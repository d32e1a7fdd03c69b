#include "workbook/Worksheet.h"

#include "workbook/WorkbookError.h"

QString Worksheet::cell(int row, int column) const {
    if (row < 1 || column < 1 || column > 0xFFFF) return {};
    return cells_.value(key(row, column));
}

int Worksheet::lastUsedRow() const {
    if (lastRow_ == 0)
        throw WorkbookError(WorkbookError::EmptySheet, QStringLiteral("\"%1\" sayfasında dolu hücre yok.").arg(name_));
    return lastRow_;
}

void Worksheet::setCell(int row, int column, const QString& text) {
    if (row < 1 || column < 1 || column > 0xFFFF) return;
    if (text.isEmpty()) {
        cells_.remove(key(row, column));
        return;
    }
    cells_.insert(key(row, column), text);
    if (row > lastRow_) lastRow_ = row;
}
