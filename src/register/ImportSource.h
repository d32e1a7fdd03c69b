#pragma once

#include <QString>

// The rows shown by an import window, as the transfer reads them: row 0 is the heading row, data
// rows are 1 .. rowCount() - 1, each with its tick.
class ImportSource {
public:
    virtual ~ImportSource() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString text(int row, int column) const = 0;
    virtual bool isTicked(int row) const = 0;
};
