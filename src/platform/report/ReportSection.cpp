#include "ReportSection.h"

#include "Report.h"
#include "ReportError.h"

void ReportSubReport::setReport(Report* report) {
    if (report_ == report) return;
    if (report_ && report_->parent() == owner_) delete report_.data();
    report_ = report;
    if (report && owner_) report->setParent(owner_);
}

double ReportSection::printHeight() const {
    double h = height_;
    for (const auto& c : controls_)
        if (c->isVisible()) h = qMax(h, c->bottomEdge());
    return h;
}

template <class T>
T& ReportSection::add(std::unique_ptr<T> control) {
    T& ref = *control;
    if (!byName_.contains(ref.name())) byName_.insert(ref.name(), &ref);
    controls_.push_back(std::move(control));
    return ref;
}

ReportLabel& ReportSection::addLabel(const QString& name, double left, double top, double width, double height,
                                     const QString& text) {
    return add(std::make_unique<ReportLabel>(name, QRectF(left, top, width, height), text, report_->defaultFormat()));
}

ReportLabel& ReportSection::addTextBox(const QString& name, double left, double top, double width, double height,
                                       const QString& text) {
    return add(
        std::make_unique<ReportLabel>(name, QRectF(left, top, width, height), text, report_->defaultFormat(), true));
}

ReportLine& ReportSection::addLine(const QString& name, double x1, double y1, double x2, double y2) {
    return add(std::make_unique<ReportLine>(name, QLineF(x1, y1, x2, y2)));
}

ReportBox& ReportSection::addBox(const QString& name, double left, double top, double width, double height) {
    return add(std::make_unique<ReportBox>(name, QRectF(left, top, width, height)));
}

ReportPicture& ReportSection::addPicture(const QString& name, double left, double top, double width, double height,
                                         const QImage& image) {
    return add(std::make_unique<ReportPicture>(name, QRectF(left, top, width, height), image));
}

ReportSubReport& ReportSection::addSubReport(const QString& name, double left, double top, double width,
                                             double height) {
    auto& s = add(std::make_unique<ReportSubReport>(name, QRectF(left, top, width, height)));
    s.owner_ = report_;
    return s;
}

ReportControl* ReportSection::find(const QString& name) const { return byName_.value(name, nullptr); }

ReportLabel* ReportSection::findLabel(const QString& name) const {
    ReportControl* c = find(name);
    return c && c->kind() == ReportControl::Label ? static_cast<ReportLabel*>(c) : nullptr;
}

ReportLabel& ReportSection::label(const QString& name) const {
    if (ReportLabel* l = findLabel(name)) return *l;
    throw ReportError(ReportError::MissingControl, QStringLiteral("Raporda '%1' adlı etiket yok.").arg(name));
}
