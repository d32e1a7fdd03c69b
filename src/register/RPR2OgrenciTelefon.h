#pragma once

#include "ReportDesigner.h"

class Frm2OgrenciTelefon;

// The printed phone list: one ruled line per row of the phone window's list, as the list shows it
// (order and unsaved edits included), under a title and column headings repeated on every page.
class RPR2OgrenciTelefon : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR2OgrenciTelefon(Frm2OgrenciTelefon* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    Frm2OgrenciTelefon* frm_;
};
