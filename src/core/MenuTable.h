#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The buttons of the main window's menu: on which tab each stands, where, how big, with what captions.
// Sizes and places are in twips on the tab strip.
class MenuTable {
public:
    struct Item {
        int index = -1;
        int tab = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        QString caption1;
        QString caption2;
        // 1: the picture above the captions (large buttons); 0: at their left (small buttons).
        int picturePosition = 1;
        bool large() const { return picturePosition == 1; }
    };

    // Every button, by index.
    static const QList<Item>& items();
    // The captions of the six tabs.
    static QStringList tabCaptions();
};
