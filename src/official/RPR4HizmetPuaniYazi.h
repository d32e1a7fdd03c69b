#pragma once

#include "ReportDesigner.h"

class FrmR8HizmetPuani;

// The service-point cover letter: header, number, subject, date, addressee, reference, body and the
// principal's signature from the window's boxes, and the note of the attached staff list. Everything
// stands in the detail, which prints once; the staff list is a report of its own.
class RPR4HizmetPuaniYazi : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR4HizmetPuaniYazi(FrmR8HizmetPuani* frm);

protected:
    void reportStart() override;

private:
    FrmR8HizmetPuani* frm_;
};
