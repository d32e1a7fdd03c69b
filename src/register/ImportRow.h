#pragma once

#include <QString>

// The two workbook layouts of the import: the newer one (one row per pupil, one column per lesson)
// and the older one (one row per pupil and lesson, the teacher typed beside it).
enum class ImportLayout { Newer, Older };

// The values of one enrolment being written by the transfer, named after the columns they go to.
struct ImportRow {
    QString ogrsinif;
    QString sube;
    QString ogrno;
    QString adsoyad;
    QString okul;
    QString ogrtlf;
    QString drssinif;
    QString dersadi;
    QString ogretmen;
};
