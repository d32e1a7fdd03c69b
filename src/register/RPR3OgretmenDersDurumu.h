#pragma once

#include "ReportDesigner.h"

class Frm4DersOgretmenGirisi;

// The printed teacher-lesson list: one ruled line per row of the offerings window's list, in the
// list's present order, with an empty remarks cell to be filled in by hand.
class RPR3OgretmenDersDurumu : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR3OgretmenDersDurumu(Frm4DersOgretmenGirisi* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    Frm4DersOgretmenGirisi* frm_;
};
