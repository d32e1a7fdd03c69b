#pragma once

#include "ReportDesigner.h"
#include "RunTimeLabels.h"

class Frm90DevamTakip;

// The printed teacher month sheets, landscape: one line per teacher row of the month sheet window
// with its 31 day cells and the total, weekend columns yellow and marked days light red, and after
// the last teacher the month's total hours of extra lessons in the footer of the last page. The
// table is a run-time label grid built at report start from the window's grid (heads "trhLBL" and
// "günLBL" followed by the column, cells "lbl" followed by the column).
class RPR9DevamTakip : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR9DevamTakip(Frm90DevamTakip* frm);

    // The unit width of the last run (405 twips for the window's 34 columns) and its total hours.
    int unit() const { return unit_; }
    int totalHours() const { return toplamSaat_; }

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // A column's width in units: SIRA 1, AD SOYAD 5, Toplam (the last) 3, a day 1.
    int widthOf(int col, int cols) const;

    Frm90DevamTakip* frm_;
    RunTimeLabels labels_;
    QString ay_;
    QString yil_;
    int toplamSaat_ = 0;
    int unit_ = 0;
};
