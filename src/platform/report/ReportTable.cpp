/*
 * Turns a list of columns into framed labels in two report sections, which it holds by reference
 * and which must outlive it. The setters only store looks and the growing flag; add() reads them
 * while it creates labels, so they have to be called before it. Headings and detail cells are made
 * in two separate passes.
 */
#include "ReportTable.h"

#include "Report.h"

ReportTable::ReportTable(ReportSection& headings, double headingTop, double headingHeight, ReportSection& detail,
                         double detailHeight, double detailTop)
    : headings_(headings),
      detail_(detail),
      headingTop_(headingTop),
      headingHeight_(headingHeight),
      detailTop_(detailTop),
      detailHeight_(detailHeight) {}

ReportTable& ReportTable::headingLook(std::function<void(ReportLabel&)> look) {
    headingLook_ = std::move(look);
    return *this;
}

ReportTable& ReportTable::detailLook(std::function<void(ReportLabel&)> look) {
    detailLook_ = std::move(look);
    return *this;
}

ReportTable& ReportTable::growing(bool on) {
    growing_ = on;
    return *this;
}

ReportTable& ReportTable::add(const QList<ReportColumn>& columns) {
    for (const ReportColumn& c : columns) {
        if (c.heading.isEmpty()) continue;
        ReportLabel& l =
            headings_.addLabel(c.heading, c.left, headingTop_, c.width, headingHeight_, c.headingText).bold().center();
        l.frame().shrinkToFit(kHeadingFloor);
        if (headingLook_) headingLook_(l);
        headingNames_.append(c.heading);
    }
    QStringList added;
    for (const ReportColumn& c : columns) {
        if (c.detail.isEmpty()) continue;
        ReportLabel& l = detail_.addLabel(c.detail, c.left, detailTop_, c.width, detailHeight_).frame();
        if (detailLook_) detailLook_(l);
        // Set for each cell, even with the default Left, so an alignment given by the detail look
        // does not survive, while its size does unless the column names one.
        l.align(c.align);
        if (c.size > 0) l.size(c.size);
        added.append(c.detail);
    }
    detailNames_ += added;
    if (growing_ && !added.isEmpty()) detail_.growTogether(added);
    return *this;
}
