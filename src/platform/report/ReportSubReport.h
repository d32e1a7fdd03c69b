#pragma once

#include <QPointer>

#include "ReportControl.h"

class Report;

// A place for another report inside a section. When the section is laid out, the report in it runs
// (its start, then its fetches) and its detail rows flow down from the control's top, on to further
// pages when they do not fit; the section grows by what the rows need beyond the control's height.
// The inner report's page header and page footer are not printed; its report header and footer are.
class ReportSubReport : public ReportControl {
public:
    ReportSubReport(const QString& name, const QRectF& geometry) : ReportControl(SubReport, name, geometry) {}

    Report* report() const { return report_; }
    // The report to print here; the outer report takes it over (it is deleted with the outer report,
    // or when another report is set here).
    void setReport(Report* report);

private:
    QPointer<Report> report_;
    Report* owner_ = nullptr;
    friend class ReportSection;
};
