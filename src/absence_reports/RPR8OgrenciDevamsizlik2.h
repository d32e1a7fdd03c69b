#pragma once

#include "ReportDesigner.h"
#include "RunTimeLabels.h"
#include "RunTimeTable.h"
#include "TableSnapshot.h"

class FrmR6DevamsizlikRaporlari;

// The absences per pupil, portrait: for every ticked pupil of the window's pupil list, in the list's
// order, whose absence total is greater than the number of weeks picked in ComboDevamsiniri, the
// pupil's absence records in date order (date, the lesson's class level, lesson and group, teacher,
// an empty remarks column). Each pupil starts a new page whose header names the pupil, continuation
// pages included; a pupil whose records stand under another class level prints nothing. The window's
// OgrenciDevamsizlikGoster loads each pupil into GridOgrenciDevamsizlik; the table is a run-time label
// grid built at report start ("trhLBL" and "lbl" followed by the grid's column).
class RPR8OgrenciDevamsizlik2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR8OgrenciDevamsizlik2(FrmR6DevamsizlikRaporlari* frm);

    // The column unit of the last run: 11000 twips over the grid's columns + 16 (478 for 7 columns).
    int unit() const { return unit_; }
    // A printed column's width in units: SIRA 1, the date and the class level 3, the lesson and the
    // teacher 6, the remarks (and any later column) 4.
    static int units(int col);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // The next ticked pupil over the threshold from the pupil pointer on that has records, loaded into
    // GridOgrenciDevamsizlik; sets the end flag when none is left.
    void OgrDevamsizlikAl();

    FrmR6DevamsizlikRaporlari* frm_;
    RunTimeLabels labels_;
    RunTimeTable table_;
    TableSnapshot absences_;
    int unit_ = 0;
    int ogrenci_ = 0;  // the row of GridOgrenci being printed
    int satir_ = 1;    // the row of GridOgrenciDevamsizlik to print next
    bool son_ = false;
};
