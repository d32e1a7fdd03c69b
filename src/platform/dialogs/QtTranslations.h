#pragma once

#include <QString>

// Qt's own texts (the buttons of message and input boxes, the file dialogs, the child windows'
// system menu) in Turkish, from the catalogue the system's Qt translations install
// (Debian: qt6-translations-l10n) in Qt's translations folder.
class QtTranslations {
public:
    // Loads the Turkish catalogue into the running application, once; false when it is not installed
    // (Qt's texts then stay English, nothing else changes).
    static bool install();
    // Where the catalogue is looked for.
    static QString folder();
};
