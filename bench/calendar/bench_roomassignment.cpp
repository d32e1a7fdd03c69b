// The room assignment window on a generated school: opening it (every teacher's course groups in their
// rooms' colours), giving a room to every course group of the teacher with the most groups, and taking
// every room off ("Dersliklerin Tümünü Sil"). Prints the median and the range of each over the runs, a
// hash of the grid as opened (texts and colours) and a hash of the rooms in the store after the runs, so
// that a faster version can be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_roomassignment [pupils] [runs] [store folder to keep]
//
// With a store folder that already holds a store, that store is used as it is (no school is made).

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Frm5DerslikAtama.h"
#include "School.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

QByteArray gridHash(const Grid& g) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            hash.addData((g.text(r, c) + u'|' + g.cellBackColor(r, c).name() + u'|').toUtf8());
    return hash.result().toHex().left(16);
}

QByteArray roomsHash() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& table : {QStringLiteral("program"), QStringLiteral("ögrencidersleri")})
        for (const Row& r : Baglanti().select(QStringLiteral(R"(SELECT IFNULL("derslik", '<null>') FROM )") +
                                              Store::quote(table) + QStringLiteral(" ORDER BY rowid")))
            hash.addData((r.text(0) + u'|').toUtf8());
    return hash.result().toHex().left(16);
}

void line(const char* what, QList<qint64> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-40s %7lld ms  (%lld .. %lld)\n", what, static_cast<long long>(ms[ms.size() / 2]),
                static_cast<long long>(ms.first()), static_cast<long long>(ms.last()));
}

// The lesson row of the teacher with the most course groups on the grid.
int busiestTeacher(const Grid& g) {
    int best = -1;
    int most = -1;
    for (int r = 2; r + 1 < g.rows(); r += 2) {
        int n = 0;
        for (int c = 2; c < g.cols(); ++c) n += g.text(r, c).isEmpty() ? 0 : 1;
        if (n > most) {
            most = n;
            best = r;
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int runs = std::max(argc > 2 ? std::atoi(argv[2]) : 5, 1);
    QTemporaryDir temp;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : temp.path();
    QDir().mkpath(folder);
    VeritabaniYolu = QDir(folder).filePath(QStringLiteral("datakurs.db"));
    const bool kept = QFile::exists(VeritabaniYolu);
    VeritabaniAc();
    TablolariHazirla();
    if (!kept) {
        const SchoolSummary school = fillSchool(Baglanti(), {.pupils = pupils});
        std::printf("school: %d pupils, %d offerings, %d groups, %d enrolments\n", school.pupils, school.offerings,
                    school.groups, school.enrolments);
    }
    // Each run starts from the same rooms: they are written back after it, outside the timed spans.
    QList<std::pair<QString, QList<Row>>> rooms;
    for (const QString& table : {QStringLiteral("program"), QStringLiteral("ögrencidersleri")})
        rooms.append({table, Baglanti().select(QStringLiteral(R"(SELECT rowid AS "id", "derslik" FROM )") +
                                               Store::quote(table))});
    const auto restoreRooms = [&] {
        Transaction t(Baglanti());
        for (const auto& [table, rows] : rooms)
            for (const Row& r : rows)
                Baglanti().exec(QStringLiteral(R"(UPDATE )") + Store::quote(table) +
                                    QStringLiteral(R"( SET "derslik" = ? WHERE rowid = ?)"),
                                {r.value(u"derslik"), r.value(u"id")});
        t.commit();
    };

    ScriptedDialogs dialogs;
    QList<qint64> open, teacher, removeAll;
    QByteArray opened;
    QByteArray afterTeacher;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<Frm5DerslikAtama>();
        Frm5DerslikAtama* w = window.get();
        w->open();
        QApplication::processEvents();
        open << timer.elapsed();
        const QByteArray h = gridHash(*w->GridTablo);
        if (run == 0) opened = h;
        if (h != opened) std::printf("  the grid differs between runs\n");

        w->ListBoxDerslik->setCurrentRow(w->ListBoxDerslik->count() - 1);
        const int row = busiestTeacher(*w->GridTablo);
        timer.restart();
        w->GridTablo_DblClick(row, 1);
        QApplication::processEvents();
        teacher << timer.elapsed();
        if (run == 0) afterTeacher = roomsHash() + '/' + gridHash(*w->GridTablo);

        dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
        timer.restart();
        w->BtnDerslikSilTumu_Click();
        QApplication::processEvents();
        removeAll << timer.elapsed();
        if (run == 0)
            std::printf("  result: opened %s, a teacher's rooms %s, all removed %s/%s\n", opened.constData(),
                        afterTeacher.constData(), roomsHash().constData(), gridHash(*w->GridTablo).constData());
        window.reset();
        restoreRooms();
    }
    line("open the window", open);
    line("a room on every group of a teacher", teacher);
    line("remove every room", removeAll);
    for (const QString& p : dialogs.problems()) std::printf("dialog: %s\n", qPrintable(p));
    VeritabaniKapat();
    return 0;
}
