#pragma once

#include "CourseTableReport.h"

// The course timetable table on landscape paper: the slot columns share 14800 twips of the
// 16140-twip print width.
class RPR1KursProgramYeniYatay : public CourseTableReport {
    Q_OBJECT
public:
    explicit RPR1KursProgramYeniYatay(FrmR1ProgramYazdirma2* frm);

    static constexpr int kSlotShare = 14800;
};
