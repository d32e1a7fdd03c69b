#pragma once

#include <QColor>

#include "ReportControl.h"

// A rectangle: an outline and, when a fill colour is set, a filled inside.
class ReportBox : public ReportControl {
public:
    ReportBox(const QString& name, const QRectF& geometry) : ReportControl(Box, name, geometry) {}

    double lineWidth() const { return width_; }
    ReportBox& setLineWidth(double w) { width_ = w; return *this; }
    const QColor& lineColor() const { return color_; }
    ReportBox& setLineColor(const QColor& c) { color_ = c; return *this; }
    // An invalid colour (the default) leaves the inside transparent.
    const QColor& fillColor() const { return fill_; }
    ReportBox& setFillColor(const QColor& c) { fill_ = c; return *this; }

private:
    double width_ = 15;
    QColor color_ = Qt::black;
    QColor fill_;
};
