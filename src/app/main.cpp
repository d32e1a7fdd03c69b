#include <QApplication>

#include "AnaFrm.h"
#include "MenuIcons.h"
#include "WindowTable.h"
#include "dialogs/QtTranslations.h"
#include "text/Fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ulvenra"));
    QApplication::setOrganizationName(QStringLiteral("Ulvenra"));
    QtTranslations::install();  // Qt's own buttons, dialogs and menus in Turkish
    Fonts::install();
    QApplication::setWindowIcon(MenuIcons::programIcon());

    registerMenuWindows();
    AnaFrm window;
    if (!window.baslatVeyaBildir()) return 1;
    window.show();
    return app.exec();
}
