#include <QApplication>

#include "AnaFrm.h"
#include "MenuIcons.h"
#include "Veritabani.h"
#include "WindowTable.h"
#include "dialogs/QtTranslations.h"
#include "process/Memory.h"
#include "text/Fonts.h"

int main(int argc, char** argv) {
    Memory::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ulvenra"));
    QApplication::setOrganizationName(QStringLiteral("Ulvenra"));
    QtTranslations::install();  // Qt's own buttons, dialogs and menus in Turkish
    Fonts::install();
    QApplication::setWindowIcon(MenuIcons::programIcon());

    registerMenuWindows();
    int exitCode = 1;
    {
        AnaFrm window;
        if (window.baslatVeyaBildir()) {
            window.show();
            exitCode = app.exec();
        }
    }
    // The store's connection is a function-static: it must close while Qt's SQL drivers still exist.
    VeritabaniKapat();
    return exitCode;
}
