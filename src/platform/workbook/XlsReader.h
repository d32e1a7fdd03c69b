#pragma once

#include <QStringList>

#include "workbook/Workbook.h"

// Reads an .xls (the binary format of the older spreadsheet programs) through freexl.
class XlsReader : public WorkbookReader {
public:
    explicit XlsReader(const QString& path);
    ~XlsReader() override;

    int sheetCount() const override { return int(names_.size()); }
    QString sheetName(int index) const override { return names_[index]; }
    // freexl lists worksheets alone.
    int sheetType(int) const override { return Worksheet::Normal; }
    void readSheet(int index, Worksheet& sheet, qint64 cellBudget) override;

private:
    const void* handle_ = nullptr;
    QStringList names_;
};
