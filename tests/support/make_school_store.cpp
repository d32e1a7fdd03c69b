// Writes the generated whole school into a new store file, to look at the program on real-sized data:
//   make_school_store <path> [pupils] [seed] [long]
// "long" gives the school, its people, lessons and rooms the long names of lengthenSchoolNames.
// Put the file where the program looks for its store (datakurs.db beside build/bin/ulvenra).
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "School.h"
#include "Veritabani.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 2) {
        out << "usage: make_school_store <path> [pupils] [seed] [long]\n";
        return 2;
    }
    const QString path = args.at(1);
    if (QFile::exists(path)) {
        out << path << " exists; remove it first\n";
        return 1;
    }
    SchoolSize size;
    if (args.size() > 2) size.pupils = args.at(2).toInt();
    const quint32 seed = args.size() > 3 ? args.at(3).toUInt() : 1;
    VeritabaniYolu = path;
    VeritabaniAc();
    TablolariHazirla();
    const SchoolSummary s = fillSchool(Baglanti(), size, seed);
    if (args.size() > 4 && args.at(4) == QLatin1String("long")) lengthenSchoolNames(Baglanti());
    VeritabaniKapat();
    out << path << ": " << s.pupils << " pupils, " << s.offerings << " offerings, " << s.groups << " groups, "
        << s.enrolments << " enrolments, " << s.absences << " absences, " << s.startDate << " - " << s.endDate << "\n";
    return 0;
}
