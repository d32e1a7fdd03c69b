#pragma once

#include "ReportDesigner.h"

class FrmR7DevamsizlikSiniriniAsanlar;

// The printed list of the pupils at or over the absence limit: one line per row of the window's list,
// in the list's present order, under the school, the school year and the day of printing.
class RPRDevamsizlikSiniriAsanlar : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPRDevamsizlikSiniriAsanlar(FrmR7DevamsizlikSiniriniAsanlar* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    FrmR7DevamsizlikSiniriniAsanlar* frm_;
};
