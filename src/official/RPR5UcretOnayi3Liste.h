#pragma once

#include "LetterList.h"

// The rows of the fee table: one framed row of eleven cells (LBL1 .. LBL11) per data row of the
// window's table (from its row 2, under its two heading rows), under the headings the letter prints.
// A row grows with its tallest cell (the two-line dates), every cell of the row with it.
class RPR5UcretOnayi3Liste : public LetterList {
    Q_OBJECT
public:
    explicit RPR5UcretOnayi3Liste(const Grid* grid, QObject* parent = nullptr);

    // The columns' left edges and widths (twips), shared by the letter's headings.
    struct Column {
        double left, width;
    };
    static const QList<Column>& columns();
};
