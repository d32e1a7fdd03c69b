#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "ReportStyle.h"

class ReportLabel;
class ReportSection;

// One column of a ruled table: a heading label above a detail label of the same left and width.
struct ReportColumn {
    QString heading;      // the heading label's name; "" for a column without a heading
    QString headingText;  // its text
    QString detail;       // the detail label's name; "" for a column without a detail cell
    double left = 0;      // twips from the sections' left edge
    double width = 0;
    ReportStyle::HAlign align = ReportStyle::Left;  // of the detail text
    double size = 0;                                // the detail text's points; 0 keeps the detail look's
};

// Lays out a ruled table from one list of columns: for each column a framed heading label (bold,
// centred; set smaller down to kHeadingFloor points where a word of it would break or its lines
// would not fit, see ReportLabel::shrinkToFit) in the heading section and a framed detail label in
// the detail section, both at the column's left and width. The looks given add to that (font size,
// colours, vertical alignment); each column's own alignment and size come last. Headings are added
// in the order of the list, then the detail labels in the order of the list, after the controls the
// sections already hold. Made in the constructor the labels are part of the layout; made in
// reportStart() they are run-time labels.
//
//     const QList<ReportColumn> columns{
//         {"Label21", "SIRA", "LBLsira", 0, 496, ReportStyle::Center},
//         {"Label25", "AD SOYAD", "LBLad", 496, 2835},
//         {"Label28", "TELEFON", "LBLtlf", 3331, 2622, ReportStyle::Center, 8},
//     };
//     ReportTable(pageHeader(), 567, 496, detail(), 350)
//         .headingLook([](ReportLabel& l) { l.size(8.5); })
//         .detailLook([](ReportLabel& l) { l.size(7); })
//         .add(columns);
//
// gives the headings "SIRA", "AD SOYAD" and "TELEFON" at top 567 of the page header, 496 high, and
// the detail cells LBLsira, LBLad and LBLtlf at top 0 of the detail, 350 high (LBLtlf in 8 points).
class ReportTable {
public:
    static constexpr double kHeadingFloor = 6;

    ReportTable(ReportSection& headings, double headingTop, double headingHeight, ReportSection& detail,
                double detailHeight, double detailTop = 0);

    // The looks every heading or detail label takes after the table's own (a frame; headings bold and
    // centred).
    ReportTable& headingLook(std::function<void(ReportLabel&)> look);
    ReportTable& detailLook(std::function<void(ReportLabel&)> look);
    // Makes the detail cells of each add() one row that grows to its tallest cell
    // (ReportSection::growTogether).
    ReportTable& growing(bool on = true);

    // Adds the columns' labels.
    ReportTable& add(const QList<ReportColumn>& columns);

    // The names of the detail labels added so far, in the order of their columns (to read the rows
    // back, or to fill them).
    const QStringList& detailNames() const { return detailNames_; }
    const QStringList& headingNames() const { return headingNames_; }

private:
    ReportSection& headings_;
    ReportSection& detail_;
    double headingTop_, headingHeight_, detailTop_, detailHeight_;
    std::function<void(ReportLabel&)> headingLook_, detailLook_;
    bool growing_ = false;
    QStringList headingNames_, detailNames_;
};
