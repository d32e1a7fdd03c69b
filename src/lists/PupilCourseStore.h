#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Store;

// What the pupil course list window reads: the class/branch pairs of the pupils, the enrolments of
// pairs and the entry clock times of the time chart. Functions of the store: no grid, no dialog; a
// failure is thrown (StoreError).
namespace PupilCourseStore {

// A class level and branch as the pupils' rows hold them (a missing value as "").
struct ClassBranch {
    QString sinif;
    QString sube;
    bool operator==(const ClassBranch&) const = default;
};

// SinifSubeAl: the distinct pairs of ögrenciler in the order of their first pupil in the store; two
// pairs are the same only when their texts are exactly equal (letter case counting).
QList<ClassBranch> SinifSubeAl(Store& store);

// One enrolment of a pupil (a row of ögrencidersleri; a missing value as "").
struct Course {
    QString sinif;
    QString sube;
    QString no;
    QString ad;
    QString gun;
    QString saat;
    QString ders;
    QString grup;
    QString ogretmen;
    QString derslik;
};

// The enrolments of each pair, in store order: those whose ögrsınıf and şube equal the pair's (the
// store's comparison; a NULL class or branch matches no pair). One list per pair, in the pairs' order.
QList<QList<Course>> coursesOf(Store& store, const QList<ClassBranch>& pairs);

// The entry clock times of the time chart (zamançizelgesi), read once.
class TimeChart {
public:
    explicit TimeChart(Store& store);
    // GirisSaatiAl: "(" + the entry time of the block on the day + ")", from the last "Giriş" row of
    // the block (the block compared the store's way); "()" when that row holds no time for the day;
    // "" when the block has no "Giriş" row or the day is none of the seven day names (exactly written).
    //     GirisSaatiAl("PAZARTESİ", "1-2. DERS") == "(08:30)"
    QString GirisSaatiAl(const QString& gun, const QString& saat) const;

private:
    QHash<QString, QStringList> entries_;  // block fold -> the seven day times of its last "Giriş" row
};

}  // namespace PupilCourseStore
