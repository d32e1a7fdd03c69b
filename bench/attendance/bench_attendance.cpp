// The attendance windows on a whole school: 3,000 pupils with 6 lessons each, 150 offerings of 1 to 4
// course groups on 30 open slots, and a term of absences (10 weeks from 07.01.2019, each enrolment
// missing 0 to 4 of its lessons). Times what the user waits for: opening each window, listing a
// course group, saving, the limit scan with its withdrawal and restore, and the printed list; prints
// a hash of the scan's rows so that a faster scan can be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_attendance [pupils]

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "Frm90DevamsizlikGirisi.h"
#include "Frm90DevamsizlikGirisi2.h"
#include "FrmR7DevamsizlikSiniriniAsanlar.h"
#include "RPRDevamsizlikSiniriAsanlar.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Clock.h"
#include "text/Fonts.h"
#include "widgets/DatePicker.h"

namespace {

// The order is Monday to Friday, because an index into this array is also the number of days added
// to a Monday when fill dates an absence.
const char16_t* const kDays[] = {u"PAZARTESİ", u"SALI", u"ÇARŞAMBA", u"PERŞEMBE", u"CUMA"};
const char16_t* const kBlocks[] = {u"1-2. DERS", u"3-4. DERS",  u"5-6. DERS",
                                   u"7-8. DERS", u"9-10. DERS", u"11-12. DERS"};

// A small fixed random source, so that every run builds the same school.
struct Random {
    quint32 state = 20190107;
    int below(int n) {
        // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus.
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the remainder is taken. The result runs from 0 to n - 1, and n must be
        // above zero.
        return int((state >> 8) % quint32(n));
    }
};

// A course group as the enrolments need it later. The day is kept as an index from 0 to 4, so that
// one value gives both the day's name and the dates of its absences.
struct Group {
    QString sinif, ders, ogretmen, grup;
    int day;
};

// Writes the school into an empty store and returns the number of absence rows. Every draw comes
// from one sequence, so adding, removing or moving a draw changes everything generated after it,
// and with it the scan's hash.
int fill(int pupils) {
    Random rnd;
    Store& db = Baglanti();
    // One transaction spans all the inserts, tens of thousands at the default size, so they are
    // not committed one by one.
    Transaction t(db);
    db.exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı", "kursbaşlamatarihi", "kursbitiştarihi",
        "devamsızlıksınırı") VALUES ('Atatürk Anadolu Lisesi', '2018-2019', '07.01.2019', '15.03.2019', '3'))"));
    for (const char16_t* d : kDays)
        for (const char16_t* b : kBlocks)
            db.exec(QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES (?, ?))"),
                    {QString::fromUtf16(d), QString::fromUtf16(b)});
    // 150 offerings over 8 class levels, 1 to 4 groups each, each group on one slot.
    QList<QList<Group>> offerings;
    // The remainder gives the class level and the quotient the course number: o = 17 becomes "6.
    // SINIF" and "DERS 03".
    for (int o = 0; o < 150; ++o) {
        const QString sinif = QStringLiteral("%1. SINIF").arg(5 + o % 8);
        const QString ders = QStringLiteral("DERS %1").arg(o / 8 + 1, 2, 10, QLatin1Char('0'));
        const QString ogretmen = QStringLiteral("Öğretmen %1").arg(o % 60 + 1);
        QList<Group> groups;
        const int n = 1 + rnd.below(4);
        for (int g = 1; g <= n; ++g) {
            Group gr{sinif, ders, ogretmen, QStringLiteral("%1.GRUP").arg(g), rnd.below(5)};
            // There is one row per group, each repeating the offering's group count: an offering
            // of three groups gives three rows that all say 3.
            db.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı")
                VALUES (?, ?, ?, ?))"),
                    {sinif, ders, ogretmen, QString::number(n)});
            // The block and the room are drawn inside a braced list, which C++ evaluates from left
            // to right, so the order of the two draws is fixed.
            db.exec(QStringLiteral(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat",
                "derslik") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                    {sinif, ders, ogretmen, gr.grup, QString::fromUtf16(kDays[gr.day]),
                     QString::fromUtf16(kBlocks[rnd.below(6)]), QStringLiteral("D%1").arg(rnd.below(20) + 1)});
            groups.append(gr);
        }
        // Appended in loop order, so the position in the list equals o; the pupils' loop relies on
        // that.
        offerings.append(groups);
    }
    // Pupils with 6 lessons of their class level, each placed in a group, and a term of absences.
    int records = 0;
    for (int p = 0; p < pupils; ++p) {
        const int level = p % 8;
        const QString sinif = QStringLiteral("%1. SINIF").arg(5 + level);
        const QString sube = QStringLiteral("%1 Şubesi").arg(QChar(u'A' + p / 8 % 6));
        const QString no = QString::number(100 + p);
        const QString ad = QStringLiteral("Öğrenci %1").arg(p);
        for (int k = 0; k < 6; ++k) {
            // Picks an offering of the pupil's own level, since o % 8 stays equal to level. The
            // steps 0, 3 ... 15 differ modulo 17, so the six lessons are distinct, and the highest
            // index is 7 + 8 * 16 = 135, inside the 150. For p = 50 the level is 2, and k = 0
            // gives 50 while k = 4 wraps to 10.
            const int o = level + 8 * ((p / 8 + k * 3) % (150 / 8 - 1));
            const Group& g = offerings[o][rnd.below(int(offerings[o].size()))];
            db.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                "dersadı", "ögretmen", "grup", "gün", "saat", "derslik") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', ''))"),
                    {sinif, sube, no, ad, g.sinif, g.ders, g.ogretmen, g.grup, QString::fromUtf16(kDays[g.day])});
            const int missed = rnd.below(5);
            for (int m = 0; m < missed; ++m) {
                // 07.01.2019 is a Monday, so adding the day index lands on the group's own
                // weekday: day 3 in week 2 gives 24.01.2019, a Thursday. The latest possible date,
                // day 4 in week 9, is 15.03.2019, the course end stored above. Weeks are drawn
                // independently, so one date can come up twice.
                const QDate date = QDate(2019, 1, 7).addDays(g.day + 7 * rnd.below(10));
                db.exec(QStringLiteral(R"(INSERT INTO "devamsızlık" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf",
                    "dersadı", "grup", "ögretmen", "devamsızlıktarihi") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                        {sinif, sube, no, ad, g.sinif, g.ders, g.grup, g.ogretmen, date.toString(u"dd.MM.yyyy")});
                ++records;
            }
        }
    }
    t.commit();
    return records;
}

// The row of the course-group list with the most enrolments.
int largestGroup(const Grid& g) {
    // Row 0 holds the headings. On a tie the earlier row stays, and a text that is no number
    // counts as 0.
    int best = 1;
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 6).toInt() > g.text(best, 6).toInt()) best = r;
    return best;
}

// Reads the clock when called and does not stop it, so call it straight after the step; building
// the note still falls inside the measured time.
void line(const char* what, const QElapsedTimer& t, const QString& note = {}) {
    std::printf("%-34s %7lld ms  %s\n", what, (long long)t.elapsed(), qPrintable(note));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    // A fixed day within the term keeps the run independent of the real date.
    Clock::setToday(QDate(2019, 2, 4));
    const int pupils = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;
    QTemporaryDir dir;
    // The path has to be in place before the store is opened, and the tables must exist before
    // fill inserts into them.
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();
    const int records = fill(pupils);
    const int enrolments = Baglanti().text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri")")).toInt();
    std::printf("school: %d pupils, %d enrolments, %d absence records\n", pupils, enrolments, records);

    ScriptedDialogs dialogs;
    QElapsedTimer t;
    // The entry per date.
    t.start();
    auto* w1 = new Frm90DevamsizlikGirisi;
    w1->open();
    line("open the entry per date", t, QStringLiteral("(%1 course groups)").arg(w1->GridDersOgretmen->rows() - 1));
    // Found between two timings, so the search is in neither. The bulk entry reuses this row
    // number, which requires both windows to list the groups in the same order.
    const int big = largestGroup(*w1->GridDersOgretmen);
    t.restart();
    w1->GridDersOgretmen_Click(big, 3);
    line("list the largest group", t, QStringLiteral("(%1 pupils)").arg(w1->GridOgrenci->rows() - 1));
    w1->GridOgrenci_Click(0, 0);
    // Answers are queued before the click that asks for them, and outside the timed span.
    dialogs.press(Dialogs::Ok);
    t.restart();
    w1->BtnKaydet_Click();
    line("save it, every pupil ticked", t);
    t.restart();
    w1->DTPtarih->setDate(QDate(2019, 1, 14));
    line("change the date", t);
    w1->closeWindow();

    // The bulk entry.
    t.start();
    auto* w2 = new Frm90DevamsizlikGirisi2;
    w2->open();
    line("open the bulk entry", t, QStringLiteral("(%1 course dates)").arg(w2->GridTarih->rows() - 1));
    t.restart();
    w2->GridDersOgretmen_Click(big, 3);
    line("list the largest group", t,
         QStringLiteral("(%1 pupils, %2 dates)").arg(w2->GridOgrenci->rows() - 1).arg(w2->GridOgrenci->cols() - 5));
    w2->GridOgrenci_Click(0, 6);
    dialogs.press(Dialogs::Ok);
    t.restart();
    w2->BtnKaydet_Click();
    line("save it, one date ticked for all", t);
    w2->closeWindow();

    // The absence limit.
    t.restart();
    auto* w3 = new FrmR7DevamsizlikSiniriniAsanlar;
    w3->open();
    line("open the absence limit", t);
    dialogs.press(Dialogs::Ok);
    t.restart();
    w3->BtnGoster_Click();
    const Grid& g = *w3->GridDevamsizlar;
    line("scan the whole school (limit 3)", t, QStringLiteral("(%1 rows)").arg(g.rows() - 1));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Column 0, the one clicked below to choose rows, is left out. Row order counts, so a scan
    // giving the same rows in another order prints another hash.
    for (int r = 1; r < g.rows(); ++r) hash.addData(g.rowTexts(r).mid(1).join(u'|').toUtf8() + '\n');
    std::printf("%-34s %s\n", "hash of the scan's rows", hash.result().toHex().left(16).constData());
    // With more than 60 grid rows this clicks rows 3, 6 ... 60, spreading the choice down the
    // list; where the triple would pass the end, r itself is used.
    for (int r = 1; r <= 20 && r < g.rows(); ++r) w3->GridDevamsizlar_Click(r * 3 < g.rows() ? r * 3 : r, 0);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    t.restart();
    w3->BtnSil_Click();
    line("withdraw 20 pupils", t);
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    t.restart();
    // Depends on the withdrawal just made; the report after it then runs on the restored state.
    w3->BtnGeriAl_Click();
    line("restore them", t);
    t.restart();
    RPRDevamsizlikSiniriAsanlar report(w3);
    report.run();
    line("the printed list", t, QStringLiteral("(%1 pages)").arg(report.pageCount()));

    // The scan as a count statement per record would do it, timed on a sample.
    {
        const QList<Row> sample = Baglanti().select(QStringLiteral(
            R"(SELECT "ögrsınıf", "dersadı", "ögrno", "adsoyad" FROM "devamsızlık" ORDER BY rowid LIMIT 200)"));
        // Restarted once the sample is loaded, so only the count statements are timed.
        t.restart();
        for (const Row& r : sample)
            Baglanti().text(QStringLiteral(R"(SELECT COUNT(*) FROM "devamsızlık" WHERE "ögrsınıf" = ? AND "dersadı" = ?
                AND "ögrno" = ? AND "adsoyad" = ?)"),
                            {r[u"ögrsınıf"], r[u"dersadı"], r[u"ögrno"], r[u"adsoyad"]});
        // The cast keeps the fraction: 100 ms over 200 records is 0.5 ms each, which 36,000
        // records would turn into 18,000 ms.
        const double perQuery = double(t.elapsed()) / sample.size();
        std::printf("%-34s %7.0f ms  (%.2f ms per record, estimated)\n", "a count statement per record",
                    perQuery * records, perQuery);
    }
    w3->closeWindow();
    // Closed while the temporary folder still exists; the folder is removed when main returns.
    VeritabaniKapat();
    return 0;
}
