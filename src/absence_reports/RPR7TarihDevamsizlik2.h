#pragma once

#include "ReportDesigner.h"
#include "RunTimeLabels.h"
#include "RunTimeTable.h"
#include "TableSnapshot.h"

class FrmR6DevamsizlikRaporlari;

// The absentees per date, portrait: for every ticked date of the window's date list, in the list's
// order, every absence record of that date (class level, branch, number, name, lesson, teacher),
// ordered by class level as text, branch and number. Each date starts a new page whose title names
// the date, continuation pages included; a ticked date whose records are gone by now prints nothing.
// The window's TarihOgrenciGoster loads each date into GridTarihOgrenci; the table is a run-time
// label grid built at report start ("trhLBL" and "lbl" followed by the grid's column).
class RPR7TarihDevamsizlik2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR7TarihDevamsizlik2(FrmR6DevamsizlikRaporlari* frm);

    // The column unit of the last run: 11055 twips over the grid's columns + 8 (691 for 8 columns).
    int unit() const { return unit_; }
    // A printed column's width in units: SIRA to ÖĞR. NO 1, the others 4.
    static int units(int col) { return col <= 4 ? 1 : 4; }
    // The title as the layout stores it, and as a date's pages show it after the date.
    static QString title();

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // The next ticked date from the date pointer on that still has records, loaded into GridTarihOgrenci.
    void DersOgrAl();

    FrmR6DevamsizlikRaporlari* frm_;
    RunTimeLabels labels_;
    RunTimeTable table_;
    TableSnapshot absences_;
    int unit_ = 0;
    int tarih_ = 1;  // the row of GridTarihler being printed
    int satir_ = 0;  // the row of GridTarihOgrenci to print next; 0 right after a date was loaded
};
