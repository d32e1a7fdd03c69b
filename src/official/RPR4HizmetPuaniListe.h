#pragma once

#include "LetterList.h"

class FrmR8HizmetPuani;

// The staff list attached to the service-point letter, a report of its own on landscape pages: one
// framed row of ten cells (LBL1 .. LBL10) per data row of the window's staff grid, as the grid holds
// it; the school, the year, the title and the column headings above the rows and the principal's
// signature below them on every page.
class RPR4HizmetPuaniListe : public LetterList {
    Q_OBJECT
public:
    explicit RPR4HizmetPuaniListe(FrmR8HizmetPuani* frm);

    // The principal's signature of the page footer.
    static QString mudurImzasi(const QString& mudurAdi);

protected:
    void reportStart() override;
};
