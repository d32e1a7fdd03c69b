/*
 * Works out a label's print size, remembering the last fit so that an unchanged label is not
 * measured again. A size of 0 marks an empty cache.
 */
#include "ReportLabel.h"

#include "ReportText.h"

double ReportLabel::printSize() const {
    if (shrinkFloor_ <= 0 || shrinkFloor_ >= format_.size || text_.isEmpty()) return format_.size;
    const QSizeF box = geometry().size();
    if (fitCache_.size > 0 && fitCache_.text == text_ && fitCache_.box == box && fitCache_.format == format_)
        return fitCache_.size;
    fitCache_ = {text_, box, format_, ReportText::fittedSize(text_, format_, box, shrinkFloor_)};
    return fitCache_.size;
}
