#pragma once

#include "ReportDesigner.h"
#include "RunTimeLabels.h"
#include "RunTimeTable.h"
#include "TableSnapshot.h"

class FrmR6DevamsizlikRaporlari;

// The absences per course group, landscape: for every ticked course group of the window's list, in
// the list's order, its pupils with an "X" under each absence date (at least 34 date columns), each
// pupil's count and the "TOPLAM" row; each group starts a new page whose header names it, continuation
// pages included. The window's DersOgrenciGoster loads each group into GridDersOgrenci; the table is a
// run-time label grid built at report start ("trhLBL" and "lbl" followed by the grid's column).
class RPR6DersDevamsizlik2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR6DersDevamsizlik2(FrmR6DevamsizlikRaporlari* frm);

    // The column unit of the last run: 15800 twips over the grid's columns + 5 (343 for 41 columns).
    int unit() const { return unit_; }
    // A printed column's width in units: SR 1, SINIF, ŞUBE and ÖĞR. NO 2, the name 5, a date and the
    // count 1.
    static int units(int col);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // The next ticked course group from the group pointer on, loaded into GridDersOgrenci.
    void DersOgrAl();
    // The header names the course group of the group pointer.
    void BaslikYaz();

    FrmR6DevamsizlikRaporlari* frm_;
    RunTimeLabels labels_;
    RunTimeTable table_;
    // What the run reads once: the enrolments and the absence records.
    TableSnapshot enrolments_;
    TableSnapshot absences_;
    int unit_ = 0;
    int grup_ = 1;   // the row of GridDersOgretmen being printed
    int satir_ = 0;  // the row of GridDersOgrenci to print next; 0 right after a group was loaded
};
