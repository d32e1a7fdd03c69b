#pragma once

#include "ReportDesigner.h"
#include "RunTimeLabels.h"
#include "RunTimeTable.h"

class FrmR6DevamsizlikRaporlari;

// The table of attendance counts, landscape: one line per course group of the window's absence table
// (GridTablo) with the class level and label, the teacher, the pupil count and one column per absence
// date (at least 34) holding the number of pupils who came, or "-". The head row and the cells are a
// run-time label grid built at report start from GridTablo's columns 3 onwards ("trhLBL" and "lbl"
// followed by the column); the dates' heads read upwards.
class RPR9DevamsizlikTablosu2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR9DevamsizlikTablosu2(FrmR6DevamsizlikRaporlari* frm);

    // The column unit of the last run: 15800 twips over the grid's columns + 9 (322 for 40 columns).
    int unit() const { return unit_; }
    // A printed column's width in units: DERS ADI 7, ÖĞRETMEN 6, the pupil count 3, a date 1.
    static int units(int col);
    // The first printed column of GridTablo (DERS ADI).
    static constexpr int kFirstCol = 3;

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    FrmR6DevamsizlikRaporlari* frm_;
    RunTimeLabels labels_;
    RunTimeTable table_;
    int unit_ = 0;
    int row_ = 0;
};
