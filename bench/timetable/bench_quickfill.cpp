// The quick timetable fill on a whole school with no group on the timetable yet (150 offerings, some
// 400 course groups, 30 open slots): every group and every open slot ticked, then the sequential run,
// the removal of every group ("Öğretmen Program SİL") and the random run. Prints what the user waits for
// and a hash of the sequential run's result, so that a faster version can be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_quickfill [pupils] [store folder to keep]

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "Frm80OgretmenDersProgramiHazirlama.h"
#include "School.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

QByteArray programHash() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Row& r : Baglanti().select(QStringLiteral(
             R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat" FROM "program" ORDER BY rowid)")))
        for (int i = 0; i < r.size(); ++i) hash.addData((r.text(i) + u'|').toUtf8());
    return hash.result().toHex().left(16);
}

void step(const char* what, QElapsedTimer& timer) {
    std::printf("  %-44s %6lld ms\n", what, static_cast<long long>(timer.elapsed()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    QTemporaryDir temp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.path();
    QDir().mkpath(folder);
    VeritabaniYolu = QDir(folder).filePath(QStringLiteral("datakurs.db"));
    QFile::remove(VeritabaniYolu);
    VeritabaniAc();
    TablolariHazirla();
    const SchoolSummary school = fillSchool(Baglanti(), {.pupils = pupils, .scheduledPercent = 0});
    std::printf("whole school: %d offerings, %d groups, %d open slots, %d enrolments\n", school.offerings,
                school.groups, school.openSlots, school.enrolments);

    ScriptedDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    auto* w = new Frm80OgretmenDersProgramiHazirlama;
    w->open();
    QApplication::processEvents();
    step("open the window", timer);
    Grid* groups = w->GridDersOgretmen;
    groups->setAllChecked(0, true);
    w->GridGunSaat2->setAllChecked(0, true);
    w->BtnHizliPrgHazirla->setEnabled(true);
    w->BtnSil->setEnabled(true);

    w->OptDgtm[1]->setChecked(true);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    timer.restart();
    w->BtnHizliPrgHazirla->click();
    step("sequential fill", timer);
    int unplaced = 0;
    for (int r = 1; r < groups->rows(); ++r) unplaced += groups->text(r, 6).isEmpty() ? 1 : 0;
    std::printf("    %d of %d groups placed, result %s\n", groups->rows() - 1 - unplaced, groups->rows() - 1,
                programHash().constData());

    dialogs.press(Dialogs::Yes);
    timer.restart();
    w->BtnSil->click();
    step("remove every group (Öğretmen Program SİL)", timer);

    groups->setAllChecked(0, true);
    w->BtnHizliPrgHazirla->setEnabled(true);
    w->OptDgtm[0]->setChecked(true);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    timer.restart();
    w->BtnHizliPrgHazirla->click();
    step("random fill", timer);
    unplaced = 0;
    for (int r = 1; r < groups->rows(); ++r) unplaced += groups->text(r, 6).isEmpty() ? 1 : 0;
    std::printf("    %d of %d groups placed\n", groups->rows() - 1 - unplaced, groups->rows() - 1);

    for (const QString& p : dialogs.problems()) std::printf("dialog: %s\n", qPrintable(p));
    delete w;
    VeritabaniKapat();
    return 0;
}
