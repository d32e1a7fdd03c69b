#pragma once

#include "LetterList.h"

// The table rows of the course opening approval: one framed row of ten cells (LBL1 .. LBL10) per data
// row of the window's grid, under the headings the letter prints. A row grows with its tallest cell
// (two-line dates and clock times), every cell of the row with it, so that the frames join.
class RPR4GorevlendirmeOnayiListe : public LetterList {
    Q_OBJECT
public:
    explicit RPR4GorevlendirmeOnayiListe(const Grid* grid, QObject* parent = nullptr);

    // The columns' left edges and widths (twips), shared by the letter's headings.
    struct Column {
        const char* heading;
        double left, width;
    };
    static const QList<Column>& columns();
};
