#pragma once

#include "ReportDesigner.h"

class FrmR2DersOgrenciListesi;

// The printed pupil list of the ticked course groups, portrait: a page run per course group with the
// group's class level, lesson-group, teacher, day, block and room in the page header, and a line per
// pupil numbered from 1 within the group, with an empty column for notes. Rows come from the
// window's pupil table in its order.
class RPR2DersOgrenciListesi2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR2DersOgrenciListesi2(FrmR2DersOgrenciListesi* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    FrmR2DersOgrenciListesi* frm_;
};
