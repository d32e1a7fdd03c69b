/*
 * Keeps a line's two ends as given, while the base class holds their normalized bounding box, so
 * the direction survives.
 */
#pragma once

#include <QColor>
#include <QLineF>

#include "ReportControl.h"

// A straight line from (x1, y1) to (x2, y2), twips within the section.
class ReportLine : public ReportControl {
public:
    ReportLine(const QString& name, const QLineF& line, double width = 15, const QColor& color = Qt::black)
        : ReportControl(Line, name, QRectF(line.p1(), line.p2()).normalized()), line_(line), width_(width), color_(color) {}

    QLineF line() const { return line_; }
    // Updates ends and box together; the base class's geometry setters change the box alone. A
    // line from (0, 500) to (300, 100) gets a box with top 100 and height 400.
    void setLine(const QLineF& l) { line_ = l; setGeometry(QRectF(l.p1(), l.p2()).normalized()); }
    double lineWidth() const { return width_; }
    ReportLine& setLineWidth(double w) { width_ = w; return *this; }
    const QColor& color() const { return color_; }
    ReportLine& setColor(const QColor& c) { color_ = c; return *this; }
    double bottomEdge() const override { return qMax(line_.y1(), line_.y2()); }

private:
    QLineF line_;
    double width_;
    QColor color_;
};
