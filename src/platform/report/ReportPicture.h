#pragma once

#include <QImage>

#include "ReportControl.h"

// A picture drawn into its box, scaled to fit with its proportions kept.
class ReportPicture : public ReportControl {
public:
    ReportPicture(const QString& name, const QRectF& geometry, const QImage& image = {})
        : ReportControl(Picture, name, geometry), image_(image) {}

    const QImage& image() const { return image_; }
    ReportPicture& setImage(const QImage& image) { image_ = image; return *this; }

private:
    QImage image_;
};
