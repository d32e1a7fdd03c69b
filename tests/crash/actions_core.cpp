// The writing actions of the core: the settings save, cleaning and restore.

#include <QDir>
#include <stdexcept>

#include "CrashActions.h"
#include "Frm1Kurum.h"
#include "School.h"
#include "StoreMaintenance.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"

namespace {

void settingsSave(const CrashContext& c) {
    auto* w = new Frm1Kurum;
    if (!w->open()) throw std::runtime_error("Frm1Kurum did not open");
    Grid* g = Drive::grid(w, "GrdKurum");
    g->setText(0, 1, QStringLiteral("ÇAĞLAYAN ANADOLU LİSESİ"));
    g->setText(1, 1, QStringLiteral("2024-2025"));
    g->setText(4, 1, QStringLiteral("Öğretmen"));
    c.dialogs->press(Dialogs::Ok);
    Drive::click(w, "PelidorXPButton1");
}

// The lesson offerings, the pupils with their enrolments and absences, and the timetable.
void cleaning(const CrashContext&) {
    cleanStore({1, 2, 3});
}

// A backup of another school, restored over this one.
QString backup(const CrashContext& c) {
    return QDir(c.folder).filePath(QStringLiteral("yedek.ulv"));
}
void writeBackup(const CrashContext& c) {
    writeSchoolStore(backup(c), 30, 2);
}
void restore(const CrashContext& c) {
    restoreStore(backup(c));
}

// name, prepare, run
const CrashActionRegistration rows[] = {
    {"settings save", {}, settingsSave},
    {"cleaning", {}, cleaning},
    {"restore", writeBackup, restore},
};

}  // namespace
