#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn at run time: the menu button pictures (one consistent set), the
// help toggle's picture, the program icon and the banner of the menu panel and the about box.
class MenuIcons {
public:
    // The picture of menu button `index`, size × size pixels (an empty picture for an unknown index).
    static QPixmap menuPicture(int index, int size);
    // Whether the set has a picture for the index.
    static bool hasMenuPicture(int index);
    // The picture of the help toggle.
    static QPixmap helpPicture(int size);
    static QPixmap programPicture(int size);
    static QIcon programIcon();
    // The program's name on a light band with its icon.
    static QPixmap banner(const QSize& size);
};
