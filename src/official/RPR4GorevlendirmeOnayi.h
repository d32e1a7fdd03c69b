#pragma once

#include "ReportDesigner.h"

class FrmR4KursAcmaveGorevlendirmeOnayi;

// The course opening and duty approval letter: header, number, subject, date, addressee, reference,
// body and the signature area from the window's boxes, then the title and the headings of the table
// of course groups, whose rows the list subreport prints from the window's grid
// (RPR4GorevlendirmeOnayiListe), on further pages when they do not fit. Everything stands in the
// detail, which prints once: the title and headings print once, above the first row.
class RPR4GorevlendirmeOnayi : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR4GorevlendirmeOnayi(FrmR4KursAcmaveGorevlendirmeOnayi* frm);

    // The title of the table: the school year, a blank and the fixed text.
    static QString tabloBasligi(const QString& ogretimYili);

protected:
    void reportStart() override;

private:
    FrmR4KursAcmaveGorevlendirmeOnayi* frm_;
};
