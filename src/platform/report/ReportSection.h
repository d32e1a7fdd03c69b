#pragma once

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ReportBox.h"
#include "ReportLabel.h"
#include "ReportLine.h"
#include "ReportPicture.h"
#include "ReportSubReport.h"

class Report;

// One band of a report layout (page header, detail, ...): a height in twips and its controls. When it
// is printed it is as high as its height or as its lowest visible control, whichever is more, so
// labels added at run time below the stored height are printed in full; growing labels (see
// ReportLabel::canGrow) make it taller still.
//
// Controls added while the report runs (in its events: run-time labels) belong to that run only: the
// next run removes them before it starts, together with the rows of growing labels made during the
// run, so that every run starts from the layout the constructor built. References to run-time
// controls are not kept from one run to the next; they are found again by name.
class ReportSection {
public:
    enum Kind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
    // Page break around the section, set per record by the data event.
    enum NewPage { None, After };

    ReportSection(Report* report, Kind kind) : report_(report), kind_(kind) {}
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    Kind kind() const { return kind_; }
    Report* report() const { return report_; }

    double height() const { return height_; }
    void setHeight(double twips) { height_ = twips; }
    // The height the section takes when printed with its controls' present values: its height, or
    // more to hold its visible controls and the growth of its growing labels.
    double printHeight() const { return printed().height; }

    // A visible control as it prints: its box within the section, moved down by what growing labels
    // above it needed, and taller when it is a growing label.
    struct PrintedControl {
        const ReportControl* control = nullptr;
        QRectF box;
        double shift = 0;  // how far the control moved down
        double size = 0;   // a label's points as printed (less than its format's where it shrinks)
    };
    struct Printed {
        QList<PrintedControl> controls;  // the visible controls, in the section's order
        double height = 0;
    };
    // The section laid out with its controls' present values. A control moves down by the growth of
    // the controls that end above its top (growths add up down a column of growing labels); the
    // section grows by the growth of what ends above its bottom. With a maxHeight above 0, a growing
    // label grows no further than would make the section higher than maxHeight (a detail must fit on
    // a page), and what does not fit is cut off at the label's bottom.
    Printed printed(double maxHeight = 0) const;

    // Makes the labels of these names (in this section) one row that grows together: when the text
    // of any of them needs more height than it has, every visible member prints as high as the tallest
    // need, so that their frames join; the members need not be marked to grow, and may be added
    // after the row is made. Rows made while the report runs are dropped with the run-time labels at
    // the next run. For example, a list row whose note cell may run over several lines:
    //     detail().growTogether({"LBLsira", "LBLad", "LBLnot"});
    void growTogether(const QStringList& names);
    // Makes the control of that name (in this section) stretch beside growing rows: its top stays and
    // its bottom moves down as far as the controls ending at or above it moved, so that a box standing
    // beside several rows (a title beside rows of values) ends where they end. Dropped like a row made
    // at run time.
    void stretchWithRows(const QString& name);

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    NewPage newPage() const { return newPage_; }
    void setNewPage(NewPage n) { newPage_ = n; }

    // Set per record by the data event, like newPage: a detail record that only closes what stands
    // above it (an empty closing row) is printed where it fits on the page of the record before it,
    // and left out where it would stand alone on a page of its own. Its page break still follows.
    bool onlyWhereItFits() const { return onlyWhereItFits_; }
    void setOnlyWhereItFits(bool on) { onlyWhereItFits_ = on; }

    // Adding controls; the new control takes the report's default font. Names should be unique in
    // the section: a name given twice finds the first control of that name.
    ReportLabel& addLabel(const QString& name, double left, double top, double width, double height,
                          const QString& text = {});
    ReportLabel& addTextBox(const QString& name, double left, double top, double width, double height,
                            const QString& text = {});
    ReportLine& addLine(const QString& name, double x1, double y1, double x2, double y2);
    ReportBox& addBox(const QString& name, double left, double top, double width, double height);
    ReportPicture& addPicture(const QString& name, double left, double top, double width, double height,
                              const QImage& image = {});
    ReportSubReport& addSubReport(const QString& name, double left, double top, double width, double height);

    // Finding controls by name (exact): nullptr when there is none.
    ReportControl* find(const QString& name) const;
    ReportLabel* findLabel(const QString& name) const;
    // The label of that name; a missing one is a fault of the layout and throws std::logic_error.
    ReportLabel& label(const QString& name) const;

    int count() const { return int(controls_.size()); }
    ReportControl* at(int i) const { return controls_[size_t(i)].get(); }

private:
    friend class Report;
    template <class T>
    T& add(std::unique_ptr<T> control);
    // Removes the run-time controls and rows (at the start of a run).
    void dropRunTimeControls();

    struct GrowRow {
        QStringList names;
        bool runTime = false;
    };

    Report* report_;
    Kind kind_;
    double height_ = 0;
    bool visible_ = true;
    NewPage newPage_ = None;
    bool onlyWhereItFits_ = false;
    std::vector<std::unique_ptr<ReportControl>> controls_;
    QHash<QString, ReportControl*> byName_;
    QList<GrowRow> growRows_;
    QList<GrowRow> stretches_;
};
