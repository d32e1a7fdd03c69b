// The automatic placement on a whole school: every offering placed by each method, on the fast roster
// (a copy of the enrolments kept in step with the writes) and on the plain one (a statement for every
// test, as the procedures are written). Prints per size and method the time of the run, the
// statements it issued, the placements made and a hash of the final placements: the two rosters must
// give the same hash. The school (tests/support/School.h, every group on the timetable, nobody placed)
// grows from 750 to 3,000 pupils (offerings with it, one per 20 pupils).
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_placement [largest pupils] [--plain-up-to N] [--smallest N]
//
// Each size prints first the floor of a run: reading every enrolment and writing a placement back into
// each, in one transaction on the same connection; the fast roster's lines say how many times that
// they take.
//
// The plain roster runs up to 3,000 pupils by default (indexes on the enrolment and program keys,
// never unique, make it bearable); `--plain-up-to 0` leaves it out.
//
// Last, on the largest school, what the user waits for in the window: every offering ticked, the click
// of "ÖĞRENCİLERİ GRUPLARA YERLEŞTİR" until the closing message (each method), and the click of
// "ÖĞRENCİLERİ GRUPTAN ÇIKAR - SİL" on all of them. The window walks the offerings in its own list order,
// so its hash may differ from the lines above where offerings tie.

#include <sqlite3.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "Drive.h"
#include "Frm80OgrenciProgramYerlestirme.h"
#include "MemoryRoster.h"
#include "PlacementRun.h"
#include "PlacementStore.h"
#include "School.h"
#include "StoreRoster.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Fonts.h"

namespace {

// Indexes for the plain roster's statements (never unique: the store allows duplicate rows).
void addIndexes(Store& db) {
    db.exec(QStringLiteral(R"(CREATE INDEX "bench_pupil" ON "ögrencidersleri" ("ögrno", "adsoyad"))"));
    db.exec(
        QStringLiteral(R"(CREATE INDEX "bench_offering" ON "ögrencidersleri" ("dersadı", "ögretmen", "drssınıf"))"));
    db.exec(QStringLiteral(R"(CREATE INDEX "bench_program" ON "program" ("dersadı", "ögretmen", "drssınıf"))"));
}

int statements = 0;
int countStatement(unsigned, void*, void*, void*) {
    ++statements;
    return 0;
}

// Every enrolment's placement in store order, NULL told apart from "".
QByteArray placementHash(Store& db) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    Query q = db.query(QStringLiteral(R"(SELECT rowid AS "_id", "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                                         ORDER BY rowid)"));
    while (q.next()) {
        QString line = q.text(u"_id");
        for (const char16_t* c : {u"grup", u"gün", u"saat", u"derslik"})
            line += q.isNull(c) ? QStringLiteral("|\x01") : u'|' + q.text(c);
        h.addData((line + u'\n').toUtf8());
    }
    return h.result().toHex().left(16);
}

struct Result {
    double ms = 0;
    int statements = 0;
    int placed = 0;
    QByteArray hash;
};

// One run over every offering in the window's order, inside one transaction that is rolled back.
Result runAll(Store& db, bool memory, PlacementRun::Method method) {
    QList<PlacementRun::ListRow> rows;
    {
        const PlacementStore::OfferingCounts counts(db);
        for (const Row& r : db.select(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı"
                                                        FROM "dersler" ORDER BY rowid)"))) {
            const OfferingKey o = OfferingKey::from(r);
            rows.append({o, r.text(u"grupsayısı"), counts.applicants(o)});
        }
    }
    PlacementRun::runOrder(rows);
    Result result;
    Transaction t(db);
    statements = 0;
    sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, countStatement, nullptr);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<Roster> roster;
    if (memory)
        roster = std::make_unique<MemoryRoster>(db);
    else
        roster = std::make_unique<StoreRoster>(db);
    // As the window runs them: each offering in turn, the placements written once at the end.
    for (const PlacementRun::ListRow& r : rows) {
        PlacementRun::Offering o = PlacementRun::take(*roster, r.key, PlacementStore::wholeNumber(r.grupSayisi));
        if (method == PlacementRun::Method::Karisik)
            PlacementRun::ProgramKaydetKarisik(*roster, o);
        else
            PlacementRun::ProgramKaydetDiger(*roster, o);
    }
    roster->flush();
    result.ms = double(timer.nsecsElapsed()) / 1e6;
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    result.statements = statements;
    result.placed = db.text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri" WHERE "gün" <> '')")).toInt();
    result.hash = placementHash(db);
    t.rollback();
    return result;
}

// The floor of a run: what any placement does at least, on the same connection with the same
// settings: step through every enrolment reading the texts of the columns the roster reads, then write
// a course group's placement into each one by its row id, in one transaction that is rolled back.
// SQLite's own work only: no text is made into a string of the program.
double floorMs(Store& db, qint64* bytesRead) {
    Transaction t(db);
    QElapsedTimer timer;
    timer.start();
    sqlite3* h = db.handle();
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(h,
                       R"(SELECT rowid, "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen",
                          "grup", "gün", "saat", "derslik" FROM "ögrencidersleri" ORDER BY rowid)",
                       -1, &read, nullptr);
    std::vector<qint64> rows;
    qint64 bytes = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        rows.push_back(sqlite3_column_int64(read, 0));
        for (int c = 1; c <= 11; ++c) {
            const unsigned char* text = sqlite3_column_text(read, c);
            bytes += sqlite3_column_bytes(read, c) + (text ? text[0] : 0);
        }
    }
    sqlite3_finalize(read);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(
        h, R"(UPDATE "ögrencidersleri" SET "grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ? WHERE rowid = ?)", -1,
        &write, nullptr);
    // A course group's placement of the school, one with a room, as the texts written.
    const Row slot = db.first(QStringLiteral(R"(SELECT "grup", "gün", "saat", "derslik" FROM "program"
                                                 WHERE "derslik" <> '' ORDER BY rowid)"));
    const QByteArray grup = slot[u"grup"].toUtf8(), gun = slot[u"gün"].toUtf8(), saat = slot[u"saat"].toUtf8(),
                     derslik = slot[u"derslik"].toUtf8();
    for (const qint64 id : rows) {
        sqlite3_bind_text(write, 1, grup.constData(), int(grup.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 2, gun.constData(), int(gun.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 3, saat.constData(), int(saat.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 4, derslik.constData(), int(derslik.size()), SQLITE_STATIC);
        sqlite3_bind_int64(write, 5, id);
        sqlite3_step(write);
        sqlite3_reset(write);
    }
    sqlite3_finalize(write);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    t.rollback();
    *bytesRead = bytes;
    return ms;
}

// Times one click of the window (its dialogs answered), with the statements it issued.
void timeClick(Store& db, QWidget* w, const char* button, const char* what) {
    statements = 0;
    sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, countStatement, nullptr);
    QElapsedTimer timer;
    timer.start();
    Drive::click(w, QString::fromLatin1(button));
    const qint64 ms = timer.elapsed();
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    const int placed = db.text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri" WHERE "gün" <> '')")).toInt();
    std::printf("%-19s %-6s %8lld %9d %7d  %s\n", what, "window", (long long)ms, statements, placed,
                placementHash(db).constData());
}

void windowClicks(Store& db, int pupils) {
    ScriptedDialogs dialogs;
    auto* w = new Frm80OgrenciProgramYerlestirme;
    if (!w->open()) {
        std::printf("the placement window did not open\n");
        return;
    }
    Drive::clickCell(Drive::grid(w, "GridDersOgretmen"), 0, 0);  // every offering ticked
    std::printf("-- the window on %d pupils, every offering ticked\n", pupils);
    for (const char* option : {"OPT_0", "OPT_1"}) {
        static_cast<QRadioButton*>(Drive::control(w, QString::fromLatin1(option)))->click();
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        timeClick(db, w, "BtnYerlestir", option[4] == '0' ? "run, mixed" : "run, same class");
        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        timeClick(db, w, "BtnSil", "removal");
    }
    for (const QString& p : dialogs.problems()) std::printf("dialog: %s\n", qPrintable(p));
    w->close();
    Drive::settle();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const QStringList args = app.arguments();
    int largest = 3000;
    int plainUpTo = 3000;
    int smallest = 750;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--plain-up-to" && i + 1 < args.size())
            plainUpTo = args[++i].toInt();
        else if (args[i] == u"--smallest" && i + 1 < args.size())
            smallest = args[++i].toInt();
        else
            largest = args[i].toInt();
    }
    std::printf("%-7s %-11s %-6s %8s %9s %7s  %s\n", "pupils", "method", "roster", "ms", "statements", "placed",
                "hash of the placements");
    for (int pupils = std::min(smallest, largest); pupils <= largest; pupils *= 2) {
        QTemporaryDir dir;
        VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
        VeritabaniAc();
        TablolariHazirla();
        Store& db = Baglanti();
        // The whole school of the benchmarks with every course group on the timetable and nobody placed.
        SchoolSize size;
        size.pupils = pupils;
        size.scheduledPercent = 100;
        size.placedPercent = 0;
        size.absencePercent = 0;
        const SchoolSummary school = fillSchool(db, size, 1);
        const int enrolments = db.text(QStringLiteral(R"(SELECT COUNT(*) FROM "ögrencidersleri")")).toInt();
        const int offerings = db.text(QStringLiteral(R"(SELECT COUNT(*) FROM "dersler")")).toInt();
        const int groups = db.text(QStringLiteral(R"(SELECT COUNT(*) FROM "program")")).toInt();
        std::printf("-- %d pupils, %d enrolments, %d offerings, %d groups on %d open slots\n", pupils, enrolments,
                    offerings, groups, school.openSlots);
        QList<double> floors;
        qint64 bytesRead = 0;
        for (int k = 0; k < 3; ++k) floors << floorMs(db, &bytesRead);
        std::sort(floors.begin(), floors.end());
        const double floor = floors[1];
        std::printf("%-7d %-11s %-6s %8.1f  (%lld bytes of text read)\n", pupils, "floor", "", floor,
                    (long long)bytesRead);
        for (PlacementRun::Method method : {PlacementRun::Method::Karisik, PlacementRun::Method::AyniSinif}) {
            const char* name = method == PlacementRun::Method::Karisik ? "mixed" : "same class";
            // The fast roster's time is the median of three runs: the machine is shared.
            QList<Result> runs;
            for (int k = 0; k < 3; ++k) runs << runAll(db, true, method);
            std::sort(runs.begin(), runs.end(), [](const Result& a, const Result& b) { return a.ms < b.ms; });
            const Result fast = runs[1];
            std::printf("%-7d %-11s %-6s %8.1f %9d %7d  %s  %.1fx the floor\n", pupils, name, "memory", fast.ms,
                        fast.statements, fast.placed, fast.hash.constData(), floor > 0 ? fast.ms / floor : 0.0);
            if (pupils <= plainUpTo) {
                addIndexes(db);
                const Result plain = runAll(db, false, method);
                db.exec(QStringLiteral(R"(DROP INDEX "bench_pupil")"));
                db.exec(QStringLiteral(R"(DROP INDEX "bench_offering")"));
                db.exec(QStringLiteral(R"(DROP INDEX "bench_program")"));
                std::printf("%-7d %-11s %-6s %8.1f %9d %7d  %s  %s\n", pupils, name, "plain", plain.ms,
                            plain.statements, plain.placed, plain.hash.constData(),
                            plain.hash == fast.hash ? "same" : "DIFFERENT");
            }
        }
        if (pupils == largest) windowClicks(db, pupils);
        VeritabaniKapat();
        if (pupils < largest && pupils * 2 > largest) pupils = largest / 2;
    }
    return 0;
}
