#pragma once

#include "ReportDesigner.h"

class Frm82KursCakismalari;

// The printed list of conflicts: one ruled line per row of the course conflicts window's list, in the
// list's present order, under the school's name and year; the room and remarks cells stay empty.
class RPR6CakisanOgrenciler : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR6CakisanOgrenciler(Frm82KursCakismalari* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    Frm82KursCakismalari* frm_;
};
