#pragma once

#include <QLabel>
#include <algorithm>

#include "AnaFrm.h"

// The width the wide attendance windows take: the main window's width less its help pane less 300
// twips; the design's width when the window stands on its own.
inline int attendanceWindowWidthTwips(int designWidth) {
    AnaFrm* main = AnaFrm::instance();
    return main ? main->widthTwips() - AnaFrm::kHelpPaneWidthTwips - 300 : designWidth;
}

// A label of the design that is too narrow for its text in the fonts that stand in for the Windows ones
// grows to the right until the text shows in full.
inline void widenToText(QLabel* label) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}
