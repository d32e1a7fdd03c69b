#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "GroupKey.h"
#include "GunSaatStore.h"
#include "KeyIndex.h"

class Store;

// The store work of timetable preparation (Frm80OgretmenDersProgramiHazirlama): the course groups of
// the offerings, the slot each group holds in table program, a teacher's week, and putting a group on
// a slot or taking it off. Functions of the store and values: no grid, no dialog; a failure is thrown
// (StoreError); the writes run inside the caller's transaction.
//
// A course group is shown in a cell of a teacher's week by its cell key (cellKey): class level, line
// break, lesson "-" group, line break, teacher. The window finds groups again by that text, compared
// exactly (letter case counting); the statements that match by columns compare as the store does.
namespace TimetableStore {

// The name of group `number`: "1.GRUP", "2.GRUP", ...
QString groupName(int number);
// "9. SINIF\r\nFizik-1.GRUP\r\nEce Kaya"
QString cellKey(const GroupKey& group);

// Every row of günsaat in store order (a NULL reads as "").
QList<OpenSlot> openSlots(Store& store);
// The open slots as the store finds them by day and block (letter case not counting): the folds of
// every günsaat row whose day and block are both set. Look up with slotFold().
QSet<QString> openSlotFolds(Store& store);
QString slotFold(const QString& gun, const QString& saat);

// The slot of every course group that has program rows, by the fold of its key (all four columns,
// a NULL column matches nothing): of several rows the one read last. Look up with groupFold().
QHash<QString, OpenSlot> slotsByGroup(Store& store);
QString groupFold(const GroupKey& group);

struct ProgramRow {
    GroupKey group;
    QString gun;
    QString saat;
};
// The program rows of one teacher ("ögretmen" as the store compares), in store order; NULL reads "".
QList<ProgramRow> teacherProgram(Store& store, const QString& ogretmen);

// The program rows of every teacher, read once (for a run that draws many teachers' weeks): under
// teacherFold(name) the rows teacherProgram(name) would give, in store order.
QHash<QString, QList<ProgramRow>> programByTeacher(Store& store);
QString teacherFold(const QString& ogretmen);

// Adds one program row for the group on the slot; its "sıra" and "derslik" stay empty. Checks nothing.
void ProgramKaydet(Store& store, const GroupKey& group, const QString& gun, const QString& saat);

// Takes the group whose cell key is `key` off the timetable: every enrolment whose own columns build
// that key exactly has its day, block and group emptied (its room stays), and every program row that
// builds it is deleted. An empty key, or one no row builds, changes nothing.
void MProgSil(Store& store, const QString& key);

// Whether the group of cell key `key` has program rows and every one of them is on this slot
// (exact texts): saving it there again would change nothing.
bool holdsSlot(Store& store, const QString& key, const QString& gun, const QString& saat);

// The other groups of the group's teacher (as the store compares the name) that hold this slot (exact
// texts, as the teacher's week shows them), each once, in store order: a group saved there would have
// its teacher teach two groups at once.
QList<GroupKey> othersOnSlot(Store& store, const GroupKey& group, const QString& gun, const QString& saat);

// A group moved by hand: off whatever slot it had (MProgSil by its key), then onto the new one.
void moveGroup(Store& store, const GroupKey& group, const QString& gun, const QString& saat);

// The program rows of the group (four columns as the store compares, a NULL column matches nothing).
void ProgramSil(Store& store, const GroupKey& group);
// The enrolments of the group (matched as ProgramSil) lose their day, block and group; their room stays.
void OgrenciProgramSil(Store& store, const GroupKey& group);

// ProgramSil and OgrenciProgramSil for many groups: both tables are read once, the rows of each group
// found as those statements find them, and all of them written by row id in store order at finish()
// (written group by group, a whole school's scattered enrolments took several times as long).
class GroupRemoval {
public:
    explicit GroupRemoval(Store& store);
    void remove(const GroupKey& group);
    // Writes what remove() found; nothing is written before.
    void finish();

private:
    Store& store_;
    KeyIndex program_;
    KeyIndex enrolments_;
    QList<qint64> programIds_;
    QList<qint64> enrolmentIds_;
};

}  // namespace TimetableStore
