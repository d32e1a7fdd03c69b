#pragma once

#include "ReportDesigner.h"

class FrmR5KursUcretOnayi;

// The course fee approval letter on a landscape page: header, number, subject, date, addressee, body
// and the signature area from the window's boxes, then the title and the two-row headings of the fee
// table, whose rows the list subreport prints from the window's table (RPR5UcretOnayi3Liste), on
// further pages when they do not fit. Everything stands in the detail, which prints once.
class RPR5UcretOnayi3 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR5UcretOnayi3(FrmR5KursUcretOnayi* frm);

    // The title of the table from the school name and year.
    static QString tabloBasligi(const QString& okulAdi, const QString& ogretimYili);

protected:
    void reportStart() override;

private:
    FrmR5KursUcretOnayi* frm_;
};
