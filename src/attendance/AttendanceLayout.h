#pragma once

#include "AnaFrm.h"

// The width the wide attendance windows take: the main window's width less its help pane less 300
// twips; the design's width when the window stands on its own.
inline int attendanceWindowWidthTwips(int designWidth) {
    AnaFrm* main = AnaFrm::instance();
    return main ? main->widthTwips() - AnaFrm::kHelpPaneWidthTwips - 300 : designWidth;
}
