#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Store;

// Putting rooms on course groups: a course group's room lives in `derslik` of its `program` rows and of
// the enrolments placed in it (`ögrencidersleri`).
//
// A course group of a teacher is named by its room-grid label, "drssınıf - dersadı" CR LF "grup" built
// from the row's own columns (a NULL as ""), and found again by that label (exact, letter case
// counting) among the rows of the teacher (`ögretmen`, letter case not counting, the Turkish way; a
// NULL teacher matches no name). The slot is not part of the match: every row of the course group gets
// the room, whatever `gün` and `saat` it carries. Enrolments not yet placed have an empty `grup`, so
// their label never matches and they get no room.
namespace DerslikAtamaStore {

// "9. SINIF - MATEMATİK\r\n1.GRUP"
QString roomGridLabel(const QString& drssinif, const QString& dersadi, const QString& grup);

// One `program` row of a teacher, NULLs read as "".
struct CourseGroup {
    QString drssinif;
    QString dersadi;
    QString grup;
    QString gun;
    QString saat;
    QString derslik;
    QString label() const { return roomGridLabel(drssinif, dersadi, grup); }
    bool operator==(const CourseGroup&) const = default;
};

// The teacher of every row of `dersler`, in store order, repeats included (a NULL as "").
QStringList readTeachers(Store& db);

// The `program` rows of a teacher, in store order.
QList<CourseGroup> teacherGroups(Store& db, const QString& ogretmen);

// The `program` rows of every teacher from one read of the table: under teacherFold(name) the rows
// teacherGroups(name) gives.
QHash<QString, QList<CourseGroup>> groupsByTeacher(Store& db);
QString teacherFold(const QString& ogretmen);

// The colour of a room: the `renk` of the last row of that name (letter case not counting) in store
// order; white when the store holds no such room or its `renk` is no whole number from 0 to 16777215.
QColor RenkAl(Store& db, const QString& derslik);

// The colour of every room from one read of the table: colour(name) is what RenkAl(db, name) gives.
class RoomColours {
public:
    explicit RoomColours(Store& db);
    QColor colour(const QString& derslik) const;

private:
    QHash<QString, QColor> colours_;  // by the name's fold
};

// Course groups of one teacher, named by their labels.
struct TeacherGroups {
    QString ogretmen;
    QStringList labels;
};

// Gives the course groups of a teacher named by `labels` the room `derslik` ("" takes the room off): their
// `program` rows first, then their placed enrolments; each table is read once. Returns the number of rows
// written. Runs inside the caller's transaction; throws StoreError.
int DerslikYaz(Store& db, const QString& ogretmen, const QStringList& labels, const QString& derslik);
// The same for the groups of many teachers at once, each table still read once.
int DerslikYaz(Store& db, const QList<TeacherGroups>& groups, const QString& derslik);

// Takes the room off the course groups of a teacher named by `labels`, in both tables.
int DerslikSil(Store& db, const QString& ogretmen, const QStringList& labels);
int DerslikSil(Store& db, const QList<TeacherGroups>& groups);

}  // namespace DerslikAtamaStore
