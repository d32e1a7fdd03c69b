#pragma once

#include <QWidget>

#include "widgets/Twips.h"

// A list's frame that takes its window's height, down to `frameMargin` twips above the window's
// bottom, and the list in it, down to `listMargin` twips above the frame's bottom; widths stay.
inline void fitFrameToHeight(int windowTwips, QWidget* frame, QWidget* list, int frameMargin = 500,
                             int listMargin = 100) {
    const int frameHeight = windowTwips - topTwips(frame) - frameMargin;
    setHeightTwips(frame, frameHeight);
    setHeightTwips(list, frameHeight - topTwips(list) - listMargin);
}
