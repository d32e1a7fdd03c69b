#pragma once

#include <QPointer>
#include <QString>

#include "ReportDesigner.h"

class Grid;

// The list of an official letter: one framed row per data row of a grid of the letter's window,
// printed as the grid holds it when the report runs (the coordinator's edits included). The cells
// of data row n go, from column 0 on, into the detail labels LBL1, LBL2, ...; heading rows are never
// printed. Used as the list subreport of a letter (its rows flow on to further pages) or as a
// report of its own.
//
// A list derives from it and lays out its detail labels (a ReportTable without headings):
//     class RPR4GorevlendirmeOnayiListe : public LetterList {
//         RPR4GorevlendirmeOnayiListe(const Grid* grid) : LetterList(grid, 1, 10) {
//             detail().setHeight(375);
//             ReportTable(pageHeader(), 0, 0, detail(), 378).growing().add({{"", "", "LBL1", 94, 473}, ...});
//         }
//     };
//     // the letter's report start:  subReport("SubReport1").setReport(new RPR4GorevlendirmeOnayiListe(grid));
class LetterList : public ReportDesigner {
    Q_OBJECT
public:
    // `headingRows`: the grid's heading rows (1, or 2 for the fee table); `columns`: the cells printed.
    LetterList(const Grid* grid, int headingRows, int columns, QObject* parent = nullptr);

    // The detail label of a grid column: "LBL1" for column 0.
    static QString cellLabel(int column);

protected:
    // The common start has set the row counter to 1.
    void reportStart() override {}
    // Row counter n prints data row n (grid row n − 1 + headingRows); past the last one the list ends.
    void fetchData(bool& eof) override;

private:
    QPointer<const Grid> grid_;
    int headingRows_;
    int columns_;
};
