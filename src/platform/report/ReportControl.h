#pragma once

#include <QRectF>
#include <QString>

class ReportSection;

// A control of a report section: named (the name finds it again), placed in twips relative to the
// top-left corner of its section.
class ReportControl {
public:
    enum Kind { Label, Line, Box, Picture, SubReport };

    ReportControl(Kind kind, const QString& name, const QRectF& geometry) : kind_(kind), name_(name), geometry_(geometry) {}
    virtual ~ReportControl() = default;
    ReportControl(const ReportControl&) = delete;
    ReportControl& operator=(const ReportControl&) = delete;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }

    QRectF geometry() const { return geometry_; }
    void setGeometry(const QRectF& r) { geometry_ = r; }
    void setGeometry(double left, double top, double width, double height) { geometry_ = QRectF(left, top, width, height); }
    double left() const { return geometry_.left(); }
    double top() const { return geometry_.top(); }
    double width() const { return geometry_.width(); }
    double height() const { return geometry_.height(); }
    void setLeft(double v) { geometry_.moveLeft(v); }
    void setTop(double v) { geometry_.moveTop(v); }
    void setWidth(double v) { geometry_.setWidth(v); }
    void setHeight(double v) { geometry_.setHeight(v); }
    // The lowest point the control reaches in its section (a line may run upwards).
    virtual double bottomEdge() const { return geometry_.bottom(); }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // Whether the control was added while its report ran (a run-time label): such controls are
    // removed when the next run starts.
    bool isRunTime() const { return runTime_; }

private:
    friend class ReportSection;
    Kind kind_;
    QString name_;
    QRectF geometry_;
    bool visible_ = true;
    bool runTime_ = false;
};
