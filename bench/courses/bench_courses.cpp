// The course merge and a pupil's single courses on the whole school (3,000 pupils): the merge of the
// two fullest groups of one offering (as the window hands it over: its pupil list and its merge list),
// and giving a pupil a course in place of another. Each step is timed alone (the hash of the store is
// taken after the clock stops) on a fresh copy of the school: the first time in a fresh process beside
// the min, median and max of a few runs in one process. The store's hash after each step lets a faster
// version be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_courses [pupils] [runs]
//     build/bin/bench_courses --first FILE   one fresh process on a copy of the school FILE: each step
//                                            once, "first <merge ms> <course ms>"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "CourseGroups.h"
#include "CourseMergeStore.h"
#include "School.h"
#include "StudentCoursesStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "store/Store.h"

namespace {

struct Times {
    qint64 merge = -1;
    qint64 course = -1;
    QString mergeHash, courseHash;
};

QString shortHash(Store& db) {
    return QString::fromLatin1(storeContentHash(db).toHex().left(16));
}

// Both steps once on the open store (the whole school as written), each timed alone.
Times runSteps(Store& db, qsizetype* mergeRows = nullptr) {
    Times times;
    // The two course groups with most enrolments among those of one offering.
    const QList<CourseGroups::CourseGroupRow> rows = CourseGroups::programRows(db);
    QList<GroupKey> groups;
    int best = -1;
    for (int i = 0; i < rows.size(); ++i)
        for (int j = i + 1; j < rows.size(); ++j)
            if (rows[i].key.offering == rows[j].key.offering && rows[i].key.grup != rows[j].key.grup &&
                rows[i].count + rows[j].count > best) {
                best = rows[i].count + rows[j].count;
                groups = {rows[i].key, rows[j].key};
            }
    QList<CourseMergeStore::MergePupil> list;
    for (const CourseMergeStore::Enrolment& e : CourseMergeStore::DersOgrenciGoster(db, groups))
        list << CourseMergeStore::MergePupil{e.pupil.no, e.pupil.ad, e.group};
    if (mergeRows) *mergeRows = list.size();
    CourseMergeStore::NewCourse course{{groups[0].offering, QStringLiteral("1.GRUP")},
                                       QStringLiteral("SALI"),
                                       QStringLiteral("3-4. DERS"),
                                       QStringLiteral("D1")};
    QElapsedTimer t;
    t.start();
    runAction([&](Store& s) { CourseMergeStore::Birlestir(s, list, groups, course, true); });
    times.merge = t.elapsed();
    times.mergeHash = shortHash(db);

    const Row first = db.first(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                                       "grup", "ögretmen" FROM "ögrencidersleri" ORDER BY rowid LIMIT 1)"));
    const PupilKey p = PupilKey::from(first);
    const StudentCoursesStore::DeletionKey old{first.text(u"drssınıf"), first.text(u"dersadı"), first.text(u"grup"),
                                               first.text(u"ögretmen")};
    t.restart();
    runAction([&](Store& s) { StudentCoursesStore::OgrenciKursDegistir(s, p, {old}, rows.last()); });
    times.course = t.elapsed();
    times.courseHash = shortHash(db);
    return times;
}

void printLine(const char* what, qint64 first, QList<qint64> ms, const QString& hash) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s %7lld %7lld %7lld %7lld  store %s\n", what, static_cast<long long>(first),
                static_cast<long long>(ms.first()), static_cast<long long>(ms[ms.size() / 2]),
                static_cast<long long>(ms.last()), qPrintable(hash));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    if (argc > 2 && QByteArray(argv[1]) == "--first") {
        QFile::copy(QString::fromLocal8Bit(argv[2]), VeritabaniYolu);
        VeritabaniAc();
        const Times t = runSteps(Baglanti());
        std::printf("first %lld %lld\n", static_cast<long long>(t.merge), static_cast<long long>(t.course));
        VeritabaniKapat();
        return 0;
    }
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    VeritabaniAc();
    TablolariHazirla();
    Store& db = Baglanti();
    fillSchool(db, SchoolSize{.pupils = pupils}, 1);
    const QString pristine = QDir(dir.path()).filePath(QStringLiteral("school.db"));
    db.backupTo(pristine);

    QList<qint64> merge, course;
    Times last;
    qsizetype rows = 0;
    for (int run = 0; run < runs; ++run) {
        db.restoreFrom(pristine);
        last = runSteps(db, &rows);
        merge << last.merge;
        course << last.course;
    }
    // A fresh process's first time (-1 when it failed).
    Times first;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first"), pristine});
    child.waitForFinished(600000);
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (words.size() == 3 && words[0] == "first") {
        first.merge = words[1].toLongLong();
        first.course = words[2].toLongLong();
    }
    std::printf("%d runs, ms:%-33s %7s %7s %7s %7s\n", runs, "", "first", "min", "median", "max");
    printLine(qPrintable(QStringLiteral("merge of 2 groups, %1 pupil rows").arg(rows)), first.merge, merge,
              last.mergeHash);
    printLine("a course given in place of another", first.course, course, last.courseHash);
    db.close();  // before the application object goes
    return 0;
}
