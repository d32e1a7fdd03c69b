#pragma once

#include <QStringList>
#include <functional>

#include "ImportRow.h"

class Worksheet;

// Reads the rows of a sheet the way each layout takes them. The reader hands every taken row to
// the caller, which shows it; the message loop is let run before every 50th taken row.
class LayoutReader {
public:
    struct Sink {
        // Newer layout: called once with the number of columns read, before any row.
        std::function<void(int columns)> begin;
        // Each taken row: its running number (1, 2, ...) and its cell texts.
        std::function<void(int taken, const QStringList& cells)> row;
        std::function<void()> letMessageLoopRun;
    };

    static constexpr int kMessageLoopEvery = 50;
    // The most sheet rows an import reads: far more than any school's list, and the most a grid
    // can take without keeping the user waiting for minutes.
    static constexpr int kMaxRows = 65536;
    // The most cells the rows taken by the newer layout may bring into the grid: a sheet of many
    // headings would otherwise fill memory with empty cells.
    static constexpr qint64 kMaxCells = 2000000;

    // Both throw WorkbookError (TooLarge) when lastRow is beyond kMaxRows, before taking any row;
    // the newer layout also when its rows to take times its columns are more than kMaxCells.
    // Older layout: rows 2 .. lastRow whose column B is not empty, columns A to E.
    static int readOlder(const Worksheet& sheet, int lastRow, const Sink& sink);
    // Newer layout: the headings of row 1 from A up to the first empty one fix the columns read;
    // rows 1 .. lastRow whose column B is not empty. Throws WorkbookError when A1 is empty.
    static int readNewer(const Worksheet& sheet, int lastRow, const Sink& sink);
    // The number of consecutive non-empty heading cells of row 1 from column A.
    static int headingCount(const Worksheet& sheet);
};
