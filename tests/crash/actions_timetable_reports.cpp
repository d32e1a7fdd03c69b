// The course timetable table's one writing action: the timetable note, stored at every change of its
// box (reached through the window).

#include <QPlainTextEdit>
#include <stdexcept>

#include "CrashActions.h"
#include "FrmR1ProgramYazdirma2.h"

namespace {

// A paste into the notes box: one change, the whole note written into the first açıklama row (or a
// new one).
void notesSave(const CrashContext&) {
    auto* w = new FrmR1ProgramYazdirma2;
    if (!w->open()) throw std::runtime_error("FrmR1ProgramYazdirma2 did not open");
    w->TxtAciklama->setPlainText(QStringLiteral("Kurslar 16:00'da başlar.\nServis yoktur."));
}

const CrashActionRegistration rows[] = {
    {"timetable notes save", {}, notesSave},
};

}  // namespace
