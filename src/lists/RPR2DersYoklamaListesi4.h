#pragma once

#include "AttendanceSheet.h"

// The plain attendance sheet: date heads reading upwards (see AttendanceSheet).
class RPR2DersYoklamaListesi4 : public AttendanceSheet {
    Q_OBJECT
public:
    explicit RPR2DersYoklamaListesi4(FrmR2DersOgrenciListesi* frm) : AttendanceSheet(frm, Form::Plain) {
        setObjectName(QStringLiteral("RPR2DersYoklamaListesi4"));
    }
};
