// The lesson offerings window on a whole school: 112 offerings of 8 class levels and 3,000 pupils
// with 6 enrolments each (about the size of the import benchmark's store). Times what the user
// waits for: opening the window (the list with its pupil counts), a reload of the list (after every
// add, delete, move and split), splitting one offering and moving its pupils to another teacher.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_offerings [pupils]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "Frm4DersOgretmenGirisi.h"
#include "Frm4OgretmenDegistir.h"
#include "Frm4SaatlikDers.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

// Fills a new store with a made-up school, then drives the real offerings window through opening,
// reloading, a split and a teacher change, timing each with one shared timer. The offerings are
// written first, because every pupil's enrolments are picked from the list of them kept in memory.
// The store must be open and filled before the window is made, and dialog answers are queued ahead
// of the clicks that need them. Opening the two helper windows stays outside the printed times.
void fill(int pupils) {
    const QStringList lessons = {
        "MATEMATİK",   "FİZİK",    "KİMYA",           "BİYOLOJİ",      "TÜRK DİLİ VE EDEBİYATI",
        "TARİH",       "COĞRAFYA", "İNGİLİZCE",       "ALMANCA",       "FELSEFE",
        "DİN KÜLTÜRÜ", "GEOMETRİ", "TEMEL MATEMATİK", "DİL VE ANLATIM"};
    Store& db = Baglanti();
    // One transaction holds every insert, 18,112 of them for 3,000 pupils; otherwise SQLite would
    // commit each row on its own and the fill would take far longer.
    Transaction t(db);
    QList<QStringList> offerings;
    for (int level = 5; level <= 12; ++level)
        for (const QString& lesson : lessons) {
            // The teacher number follows the running index, so the offerings share 40 teachers:
            // indexes 1 and 41 both get "Öğretmen 1".
            const QStringList o{QStringLiteral("%1. SINIF").arg(level), lesson,
                                QStringLiteral("Öğretmen %1").arg(offerings.size() % 40)};
            db.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
                    {o[0], o[1], o[2]});
            offerings.append(o);
        }
    for (int p = 0; p < pupils; ++p) {
        const int level = p % 8;
        for (int k = 0; k < 6; ++k) {
            // Offerings lie level by level, 14 lessons each, and level counts from 0 here. Steps
            // of 3 give the offsets 0, 3, 6, 9, 12 and 1, so no pupil gets an offering twice.
            // Pupil 9 takes indexes 23, 26, 15, 18, 21 and 24, all of "6. SINIF".
            const QStringList& o = offerings[level * lessons.size() + (p + k * 3) % lessons.size()];
            db.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                      "drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                    {o[0], QStringLiteral("A Şubesi"), QString::number(p), QStringLiteral("Öğrenci %1").arg(p), o[0],
                     o[1], o[2]});
        }
    }
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int pupils = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();
    fill(pupils);
    const int enrolments = Baglanti().text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri")")).toInt();

    ScriptedDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    auto* w = new Frm4DersOgretmenGirisi;
    w->open();
    std::printf("open the window:      %6lld ms  (%d offerings, %d enrolments)\n", (long long)timer.elapsed(),
                w->GridDersOgretmen->rows() - 1, enrolments);
    timer.restart();
    w->DersOgretmenAl();
    std::printf("reload the list:      %6lld ms\n", (long long)timer.elapsed());

    w->GridDersOgretmen->setRow(5);
    w->BtnDersSaati_Click();
    auto* split = qobject_cast<Frm4SaatlikDers*>(w->helper());
    // Row 0 holds the headings, hence the minus one. Read before the save, so it is the number of
    // pupils the split starts from.
    const int splitPupils = split->GridOgrenciler->rows() - 1;
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    timer.restart();
    split->BtnKaydet_Click();
    std::printf("split into two:       %6lld ms  (%d pupils)\n", (long long)timer.elapsed(), splitPupils);
    split->close();

    w->GridDersOgretmen->setRow(20);
    w->BtnOgretmenDegistir2_Click();
    auto* move = qobject_cast<Frm4OgretmenDegistir*>(w->helper());
    const int movePupils = move->GridOgrenciler->rows() - 1;
    dialogs.type(QStringLiteral("Yeni Öğretmen")).press(Dialogs::Yes);
    move->BtnYeni_Click();
    // Restarted after the new teacher is entered, so only the save is measured.
    timer.restart();
    move->BtnKaydet_Click();
    std::printf("move to a new teacher: %5lld ms  (%d pupils)\n", (long long)timer.elapsed(), movePupils);
    move->close();
    w->close();

    for (const QString& p : dialogs.problems()) std::printf("dialog problem: %s\n", qPrintable(p));
    // The window goes before its connection is closed; the temporary folder is removed later
    // still, when main returns.
    delete w;
    VeritabaniKapat();
    return 0;
}
