// The course merge and a pupil's single courses on the whole school (3,000 pupils): the merge of the
// two fullest groups of one offering (as the window hands it over: its pupil list and its merge list),
// and giving a pupil a course in place of another. Each step is timed on a fresh copy of the school;
// the store's hash after the merge lets a faster version be checked against this one.
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_courses [pupils]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

#include "CourseGroups.h"
#include "CourseMergeStore.h"
#include "School.h"
#include "StudentCoursesStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "store/Store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int pupils = argc > 1 ? std::atoi(argv[1]) : 3000;
    QTemporaryDir dir;
    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();
    Store& db = Baglanti();
    fillSchool(db, SchoolSize{.pupils = pupils}, 1);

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
    CourseMergeStore::NewCourse course{{groups[0].offering, QStringLiteral("1.GRUP")},
                                       QStringLiteral("SALI"),
                                       QStringLiteral("3-4. DERS"),
                                       QStringLiteral("D1")};
    QElapsedTimer t;
    t.start();
    runAction([&](Store& s) { CourseMergeStore::Birlestir(s, list, groups, course, true); });
    std::printf("merge of 2 groups, %lld pupils rows:   %6lld ms  store %s\n", qlonglong(list.size()), t.elapsed(),
                storeContentHash(db).toHex().left(16).constData());

    const Row first = db.first(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                                       "grup", "ögretmen" FROM "ögrencidersleri" ORDER BY rowid LIMIT 1)"));
    const PupilKey p = PupilKey::from(first);
    const StudentCoursesStore::DeletionKey old{first.text(u"drssınıf"), first.text(u"dersadı"), first.text(u"grup"),
                                               first.text(u"ögretmen")};
    t.restart();
    runAction([&](Store& s) { StudentCoursesStore::OgrenciKursDegistir(s, p, {old}, rows.last()); });
    std::printf("a course given in place of another:        %6lld ms\n", t.elapsed());
    db.close();  // before the application object goes
    return 0;
}
