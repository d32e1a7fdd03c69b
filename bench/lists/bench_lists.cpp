// The class lists on a whole school: 3,000 pupils of 8 class levels with 6 enrolments each, 152
// offerings with 1 to 4 course groups each on 30 open openSlots (5 days, 6 blocks), ten weeks of course
// on every weekday (50 course dates) and 3 absences a pupil. Times what the user waits for: opening
// the course group list (the groups with their pupil counts), printing each of its reports for ten
// ticked groups and for every group, opening the pupil course list and printing it for one class
// and branch, and for every pair in both modes.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_lists [pupils]

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

#include "FrmR2DersOgrenciListesi.h"
#include "FrmR3OgrenciDersListesi.h"
#include "Genel.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "text/Text.h"

namespace {

// One opening of the weekly timetable: the day name in gun and the lesson block in saat, written
// in the same text form to every table that refers to it.
struct Slot {
    QString gun, saat;
};

// Fills the database from arithmetic on indexes, with no random numbers, so two runs with the same
// pupil count store the same rows and their timings can be compared. Offerings are built before
// pupils because each enrolment copies its teacher, group and opening from them.
void fill(int pupils) {
    const QStringList lessons = {
        "MATEMATİK",   "FİZİK",     "KİMYA",           "BİYOLOJİ",       "TÜRK DİLİ VE EDEBİYATI",
        "TARİH",       "COĞRAFYA",  "İNGİLİZCE",       "ALMANCA",        "FELSEFE",
        "DİN KÜLTÜRÜ", "GEOMETRİ",  "TEMEL MATEMATİK", "DİL VE ANLATIM", "SANAT TARİHİ",
        "PSİKOLOJİ",   "SOSYOLOJİ", "MANTIK",          "ASTRONOMİ"};
    const QStringList blocks = {"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"};
    Store& db = Baglanti();
    // One transaction spans every insert. With 3,000 pupils the pupil loop alone makes 30,000 of
    // them: one pupil row, six enrolments and three absences each.
    Transaction t(db);
    // The start and end dates match the range walked for courseDays below; change both together,
    // or absences fall outside the stored course period.
    db.exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı", "kursbaşlamatarihi", "kursbitiştarihi")
                              VALUES ('Atatürk Anadolu Lisesi', '2018-2019', '07.01.2019', '15.03.2019'))"));
    // Ordered by day, then block, so an index is (day - 1) * 6 + block: index 17 is the last block
    // of the third day.
    QList<Slot> openSlots;
    for (int day = 1; day <= 5; ++day)
        for (const QString& b : blocks) {
            openSlots.append({dayName(day), b});
            db.exec(QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES (?, ?))"), {dayName(day), b});
        }
    // Each block gets one entry time, the same on all five days: 8:30 for the first, 18:30 for the
    // sixth.
    for (int b = 0; b < blocks.size(); ++b)
        db.exec(QStringLiteral(R"(INSERT INTO "zamançizelgesi" ("saat", "durum", "PAZARTESİ", "SALI", "ÇARŞAMBA",
                                  "PERŞEMBE", "CUMA") VALUES (?, 'Giriş', ?, ?, ?, ?, ?))"),
                {blocks[b], QStringLiteral("%1:30").arg(8 + 2 * b), QStringLiteral("%1:30").arg(8 + 2 * b),
                 QStringLiteral("%1:30").arg(8 + 2 * b), QStringLiteral("%1:30").arg(8 + 2 * b),
                 QStringLiteral("%1:30").arg(8 + 2 * b)});
    struct Offering {
        QString sinif, ders, ogretmen;
        int groups;
    };
    // Position carries meaning: the offering for a class level and lesson sits at (level - 5) * 19
    // + lesson, and the enrolment loop relies on that order.
    QList<Offering> offerings;
    for (int level = 5; level <= 12; ++level)
        for (const QString& lesson : lessons) {
            const int i = int(offerings.size());
            offerings.append(
                {QStringLiteral("%1. SINIF").arg(level), lesson, QStringLiteral("Öğretmen %1").arg(i % 50), 1 + i % 4});
            const Offering& o = offerings.last();
            for (int g = 1; g <= o.groups; ++g) {
                // The step of 11 puts the groups of one offering, four at most, in different
                // openings: the offsets are 11, 22, 3 and 14 modulo 30.
                const Slot& s = openSlots[(i * 7 + g * 11) % openSlots.size()];
                db.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün",
                                          "saat", "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                        {o.sinif, o.ders, o.ogretmen, QStringLiteral("%1.GRUP").arg(g), s.gun, s.saat,
                         QStringLiteral("Z-%1").arg(g)});
            }
        }
    QList<QDate> courseDays;
    for (QDate d(2019, 1, 7); d <= QDate(2019, 3, 15); d = d.addDays(1))
        if (d.dayOfWeek() <= 5) courseDays.append(d);
    for (int p = 0; p < pupils; ++p) {
        const int level = p % 8;
        const QString sinif = QStringLiteral("%1. SINIF").arg(level + 5);
        // The letter moves on after every eight pupils, so each run of eight holds one pupil per
        // level in the same branch. Ten letters and eight levels give 80 class and branch pairs.
        const QString sube = QStringLiteral("%1 Şubesi").arg(QChar(u'A' + (p / 8) % 10));
        const QString no = QString::number(100 + p);
        const QString ad = QStringLiteral("Öğrenci %1").arg(p);
        db.exec(
            QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"),
            {sinif, sube, no, ad});
        for (int k = 0; k < 6; ++k) {
            // Steps of 3 modulo 19 lessons give a pupil six different lessons, all of the pupil's
            // own level. Pupil 10 has level 2, so the first two offerings are 38 + 10 = 48 and 38
            // + 13 = 51.
            const int oi = level * int(lessons.size()) + (p + k * 3) % int(lessons.size());
            const Offering& o = offerings[oi];
            const int g = 1 + p % o.groups;
            // Must stay the same formula as in the program insert, or enrolments would name an
            // opening their group does not have. For pupil 10 in offering 51, g is 1 + 10 % 4 = 3
            // and the index is (357 + 33) % 30 = 0.
            const Slot& s = openSlots[(oi * 7 + g * 11) % openSlots.size()];
            const QString grup = QStringLiteral("%1.GRUP").arg(g);
            db.exec(
                QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                      "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik")
                                      VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                {sinif, sube, no, ad, o.sinif, o.ders, o.ogretmen, grup, s.gun, s.saat, QStringLiteral("Z-%1").arg(g)});
            // Absences belong to the first enrolment only, which keeps them at three a pupil.
            // Offsets 0, 17 and 34 in 50 dates never coincide.
            if (k == 0)
                for (int a = 0; a < 3; ++a) {
                    const QDate d = courseDays[(p + a * 17) % courseDays.size()];
                    db.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                              "drssınıf", "dersadı", "grup", "ögretmen", "devamsızlıktarihi")
                                              VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                            {sinif, sube, no, ad, o.sinif, o.ders, grup, o.ogretmen, Text::formatDate(d)});
                }
        }
    }
    t.commit();
}

// Shared by line() and main; it has to be started before the first line() call.
QElapsedTimer timer;

// Prints the time since the last restart and begins the next measurement. The detail argument is
// evaluated before the clock is read, so counting pages or rows falls inside the measured span.
void line(const char* what, const QString& detail = {}) {
    std::printf("%-40s %6lld ms  %s\n", what, (long long)timer.elapsed(), qPrintable(detail));
    timer.restart();
}

// A null report is shown as text, so a print that produced nothing appears in the output.
QString pages(const Report* r) {
    return r ? QStringLiteral("%1 pages").arg(r->pageCount()) : QStringLiteral("no report");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    // An argument that is not a number converts to 0, which leaves the pupil tables empty.
    const int pupils = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();
    fill(pupils);
    ScriptedDialogs dialogs;

    timer.start();
    auto* w = new FrmR2DersOgrenciListesi;
    w->open();
    line("open the course group list",
         QStringLiteral("%1 groups, %2 enrolments").arg(w->LBLtoplamGrup->text(), w->LBLtoplamOgrenci->text()));
    Grid& g = *w->GridDersOgretmen;
    for (int r = 1; r <= 10; ++r) w->GridDersOgretmen_Click(r, 0);
    // Drops the time spent ticking the ten groups, so the next figure covers the report alone.
    timer.restart();
    w->OptRapor[0]->setChecked(true);
    w->BtnYazdir_Click();
    line("pupil list, 10 groups", pages(w->pupilList()));
    w->OptRapor[1]->setChecked(true);
    w->BtnYazdir_Click();
    line("attendance sheet, 10 groups", pages(w->plainSheet()));
    w->CBoximzaliYoklama->setChecked(true);
    w->BtnYazdir_Click();
    line("signed attendance sheet, 10 groups", pages(w->signedSheet()));
    w->GridDersOgretmen_Click(0, 0);
    // A click on the header row may clear the ticks instead of setting them, as ten are already
    // set. A second click follows unless every row below the header is ticked.
    if (g.checkedCount(0) != g.rows() - 1) w->GridDersOgretmen_Click(0, 0);
    timer.restart();
    w->DersOgrenciGoster();
    line("fill the pupil table, every group", QStringLiteral("%1 rows").arg(w->GridOgrenci->rows() - 1));
    w->OptRapor[0]->setChecked(true);
    w->BtnYazdir_Click();
    line("pupil list, every group", pages(w->pupilList()));
    w->OptRapor[1]->setChecked(true);
    // Still ticked from the signed run, so it is cleared to get the plain sheet that plainSheet()
    // is read for.
    w->CBoximzaliYoklama->setChecked(false);
    w->BtnYazdir_Click();
    line("attendance sheet, every group", pages(w->plainSheet()));
    w->BtnTabloYazdir_Click();
    line("course group table", pages(w->groupTable()));
    w->close();
    delete w;

    // Leaves closing and deleting the first form out of the next figure.
    timer.restart();
    auto* l = new FrmR3OgrenciDersListesi;
    l->open();
    line("open the pupil course list", QStringLiteral("%1 pairs").arg(l->GridSinifSube->rows() - 1));
    l->GridSinifSube_Click(1, 0);
    line("tick one pair (one list)", QStringLiteral("%1 courses").arg(l->GridOgrenci->rows() - 1));
    l->BtnYazdir_Click();
    line("print one pair", pages(l->report()));
    l->GridSinifSube_Click(0, 0);
    line("tick every pair (one list)", QStringLiteral("%1 courses").arg(l->GridOgrenci->rows() - 1));
    l->BtnYazdir_Click();
    line("print every pair, one list", pages(l->report()));
    // The ticks stay as they are; only the mode changes, so this figure compares directly with the
    // one before.
    l->Option2->setChecked(true);
    l->BtnYazdir_Click();
    line("print every pair, pair by pair", pages(l->report()));
    l->close();
    delete l;

    for (const QString& p : dialogs.problems()) std::printf("dialog problem: %s\n", qPrintable(p));
    // Closed before dir goes out of scope, since its destructor removes the folder holding the
    // database file.
    VeritabaniKapat();
    return 0;
}
