#pragma once

#include "AttendanceSheet.h"

// The signed attendance sheet: a signature head "imza" reading upwards above every small horizontal
// date head (see AttendanceSheet).
class RPR2DersYoklamaListesi5 : public AttendanceSheet {
    Q_OBJECT
public:
    explicit RPR2DersYoklamaListesi5(FrmR2DersOgrenciListesi* frm) : AttendanceSheet(frm, Form::Signed) {
        setObjectName(QStringLiteral("RPR2DersYoklamaListesi5"));
    }
};
