/*
 * Links a letter's boxes to its printed labels purely by label name. addSignatureArea() creates
 * named labels while the report is being built; at report start the other functions look labels up
 * again and change their text or left edge. A name that finds no label is skipped silently, so a
 * letter may have only some of them, but a misspelt name goes unnoticed too.
 */
#include "LetterLayout.h"

#include <QLineEdit>

#include "LetterBoxes.h"
#include "LetterTextBox.h"
#include "LetterTexts.h"
#include "report/Report.h"

namespace LetterLayout {

namespace {

ReportLabel& add(ReportSection& s, const QString& name, const QRectF& r, const QString& text = {}) {
    return s.addLabel(name, r.left(), r.top(), r.width(), r.height(), text).center();
}

// The two box types share no text() method, so the type is found at run time. A widget of another
// type leaves the label as it was.
void copy(Report& report, const QString& label, const QWidget* box) {
    if (!box) return;
    ReportLabel* l = report.findLabel(label);
    if (!l) return;
    if (const auto* t = qobject_cast<const LetterTextBox*>(box))
        l->setText(t->text());
    else if (const auto* e = qobject_cast<const QLineEdit*>(box))
        l->setText(e->text());
}

void setLeft(Report& report, const QString& label, double left) {
    if (ReportLabel* l = report.findLabel(label)) l->setLeft(left);
}

}  // namespace

void addSignatureArea(ReportSection& s, const SignatureArea& a) {
    add(s, kOkulMuduru, a.okulMuduru).bold();
    add(s, kOkulMuduruUnvani, a.okulMuduruUnvani, LetterTexts::kOkulMuduru);
    add(s, kSubeUygun, a.subeUygun, LetterTexts::kUygunGorusle);
    add(s, kSubeTarih, a.subeTarih, LetterTexts::kTarihSatiri);
    add(s, kSubeMuduru, a.subeMuduru).bold();
    add(s, kSubeMuduruUnvani, a.subeMuduruUnvani, LetterTexts::kSubeMuduruUnvani);
    add(s, kIlceUygun, a.ilceUygun, LetterTexts::kUygundur).bold();
    add(s, kIlceTarih, a.ilceTarih, LetterTexts::kTarihSatiri);
    add(s, kIlceMEM, a.ilceMEM).bold();
    add(s, kIlceMuduruUnvani, a.ilceMuduruUnvani, LetterTexts::kIlceMuduruUnvani);
}

// With `swap` 8500 and the principal on the left, the principal's labels get left 0 and the branch
// manager's 8500; otherwise the two values change places. Every label of a block gets the same
// left edge, whatever its rectangle said.
void placeSignatures(Report& report, bool mudurSolda, double swap) {
    const double principal = mudurSolda ? 0 : swap;
    const double branch = mudurSolda ? swap : 0;
    for (const QString& name : {kOkulMuduru, kOkulMuduruUnvani}) setLeft(report, name, principal);
    for (const QString& name : {kSubeUygun, kSubeTarih, kSubeMuduru, kSubeMuduruUnvani}) setLeft(report, name, branch);
}

void writeTitles(Report& report) {
    if (ReportLabel* l = report.findLabel(kSubeMuduruUnvani)) l->setText(LetterTexts::kSubeMuduruUnvani);
    if (ReportLabel* l = report.findLabel(kIlceMuduruUnvani)) l->setText(LetterTexts::kIlceMuduruUnvani);
}

void copyBoxes(Report& report, const LetterBoxes& b) {
    copy(report, kResmiBaslik, b.TXTantet);
    copy(report, kSayi, b.TxtSayi);
    copy(report, kKonu, b.TxtKonu);
    // The subject's closing line break (the service-point letter's stored subject ends with one) prints
    // nothing, and would take a line of its two-line box.
    if (ReportLabel* l = report.findLabel(kKonu)) {
        // Breaks are cut from the end one character at a time, so "Konu\r\n" loses the line feed,
        // then the carriage return; breaks inside the text stay.
        QString text = l->text();
        while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
        l->setText(text);
    }
    copy(report, kTarih, b.TxtTarih);
    copy(report, kGidenYer, b.TxtGidenYer);
    copy(report, kIlgi, b.Txtilgi);
    copy(report, kYaziMetni, b.Txtyazimetni);
    copy(report, kOkulMuduru, b.TXTOkulMuduru);
    copy(report, kSubeMuduru, b.TXTsubeMuduru);
    copy(report, kIlceMEM, b.TXTilceMEM);
    // This is the same label as TXTOkulMuduru's above. A window normally has one of the two, the
    // other being null and skipped; with both, this later copy would win.
    copy(report, kOkulMuduru, b.TxtMudur);
}

}  // namespace LetterLayout
