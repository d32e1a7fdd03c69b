#pragma once

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QString>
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
// labels added at run time below the stored height are printed in full.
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
    // The height the section takes when printed: its height, or more to hold its visible controls.
    double printHeight() const;

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    NewPage newPage() const { return newPage_; }
    void setNewPage(NewPage n) { newPage_ = n; }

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
    template <class T>
    T& add(std::unique_ptr<T> control);

    Report* report_;
    Kind kind_;
    double height_ = 0;
    bool visible_ = true;
    NewPage newPage_ = None;
    std::vector<std::unique_ptr<ReportControl>> controls_;
    QHash<QString, ReportControl*> byName_;
};
