#pragma once

#include "CourseTableReport.h"

// The course timetable table on portrait paper: the slot columns share 10000 twips of the 11325-twip
// print width.
class RPR1KursProgramYeni : public CourseTableReport {
    Q_OBJECT
public:
    explicit RPR1KursProgramYeni(FrmR1ProgramYazdirma2* frm);

    static constexpr int kSlotShare = 10000;
};
