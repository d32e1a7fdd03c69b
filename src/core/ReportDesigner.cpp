/*
 * Does the shared work of a grid report: prepares the toolbar and the counters before a run, hands
 * out one grid row per call, fills labels and answers toolbar clicks. The counters are reset
 * before each run because a designer is reused for several. The row number that fetchGridRow()
 * returns is the one to pass to copyCells().
 */
#include "ReportDesigner.h"

#include <QDate>

#include "AnaFrm.h"
#include "Genel.h"
#include "Kurum.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "store/StoreError.h"
#include "text/Clock.h"
#include "text/Text.h"

ReportDesigner::ReportDesigner(QObject* parent) : Report(parent) {
    // The preview's own close unloads the designer as "KAPAT" does.
    connect(this, &Report::previewClosed, this, &QObject::deleteLater);
}

bool ReportDesigner::show() {
    AnaFrm* main = AnaFrm::instance();
    return Report::show(main ? main->mdiArea() : nullptr);
}

bool ReportDesigner::showAbove(QWidget* owner) {
    AnaFrm* main = AnaFrm::instance();
    return Report::showWindow(main ? main->mdiArea() : nullptr, owner);
}

void ReportDesigner::beforeStart() {
    ReportTools& t = tools();
    // Must come before the add() calls: count() - 1 means the last tool already present, and after
    // them it would be "Word".
    t.tool(t.count() - 1).id = 999;
    t.add(QStringLiteral("KAPAT"));
    t.add(QStringLiteral("Excel"));
    t.add(QStringLiteral("Word"));
    rowCounter_ = 1;
    groupCounter_ = 1;
    groupNumber_ = 1;
    groupKeys_.clear();
}

void ReportDesigner::runFailed(const std::exception& error) {
    // The pointer form of dynamic_cast gives null on a mismatch, so the tests fall through; an
    // error of another type is shown with code 0 and its what() text.
    if (const auto* e = dynamic_cast<const StoreError*>(&error)) HataGoster(*e);
    else if (const auto* e = dynamic_cast<const ReportError*>(&error)) HataGoster(e->code(), e->text());
    else HataGoster(0, QString::fromUtf8(error.what()));
}

void ReportDesigner::writeSchoolLabels(const QString& schoolLabel, const QString& yearLabel) {
    KurumBilgiAl();
    if (ReportLabel* l = findLabel(schoolLabel)) l->setText(KrmOkulAdi);
    if (ReportLabel* l = findLabel(yearLabel)) l->setText(KrmOgretimYili);
}

void ReportDesigner::writeDateLabel(const QString& label, const QString& before) {
    if (ReportLabel* l = findLabel(label)) l->setText(before + Text::formatDate(Clock::today()));
}

// Looks one row ahead to decide on the page break. With data rows keyed A, A, B, the calls return
// 1, 2, 3 with group numbers 1, 2, 1; the second call sees B coming and asks for a new page after
// row 2. The fourth call returns -1.
int ReportDesigner::fetchGridRow(const Grid& grid, bool& eof, std::initializer_list<int> keyColumns) {
    Dialogs::busyCursor();
    // Clears the break that the previous row may have requested, otherwise each later row would
    // get its own page.
    detail().setNewPage(ReportSection::None);
    if (rowCounter_ > grid.rows() - 1) {
        Dialogs::normalCursor();
        return -1;
    }
    const int row = rowCounter_;
    groupNumber_ = groupCounter_;
    // A groupCounter_ of 1 marks the first row of a group, so its keys become the ones later rows
    // are compared with.
    if (keyColumns.size() > 0 && groupCounter_ == 1) {
        groupKeys_.clear();
        for (int c : keyColumns) groupKeys_.append(grid.text(row, c));
    }
    ++rowCounter_;
    ++groupCounter_;
    // The last row has no successor to compare, so it never asks for a break.
    if (keyColumns.size() > 0 && rowCounter_ <= grid.rows() - 1) {
        int i = 0;
        for (int c : keyColumns) {
            if (grid.text(rowCounter_, c) != groupKeys_.value(i++)) {
                groupCounter_ = 1;
                detail().setNewPage(ReportSection::After);
                break;
            }
        }
    }
    eof = false;
    return row;
}

void ReportDesigner::copyCells(const Grid& grid, int row, std::initializer_list<QPair<int, const char*>> columns) {
    for (const auto& c : columns) label(QString::fromUtf8(c.second)).setText(grid.text(row, c.first));
}

void ReportDesigner::toolbarClick(const QString& caption) {
    if (caption == QStringLiteral("KAPAT")) {
        closePreview();
        // Deferred deletion lets this handler return first; a QPointer slot then turns null and
        // reuse() makes a new designer.
        deleteLater();
        return;
    }
    const bool excel = caption == QStringLiteral("Excel");
    // Tools are told apart by caption, so these texts must stay equal to those added in
    // beforeStart(); other captions are ignored.
    if (!excel && caption != QStringLiteral("Word")) return;
    // A name typed without an extension gets the filter's (Dialogs); an existing file is only replaced
    // after the user agreed to it in the dialog.
    const QString name = Dialogs::saveFile(QString(),
                                           excel ? QStringLiteral("Excel Dosyası (*.xls)|*.xls")
                                                 : QStringLiteral("Word (rtf) Dosyası (*.rtf)|*.rtf"),
                                           QString(), QString(), true);
    if (name.isEmpty()) {
        // A cancelled dialog: a beep and nothing else.
        Dialogs::normalCursor();
        Dialogs::beep();
        return;
    }
    try {
        Dialogs::busyCursor();
        if (excel) exportXls(name);
        else exportRtf(name);
        // The pointer is restored before the message box opens, here and in the error branch, so
        // the user does not answer it under an hourglass.
        Dialogs::normalCursor();
        Dialogs::beep();
        Dialogs::message(QStringLiteral("RAPOR AKTARILDI.\r\nKayıt yeri:") + name, Dialogs::Information, Dialogs::OkOnly,
                         QStringLiteral("Aktarma İşlemi"));
    } catch (const ReportError& e) {
        Dialogs::normalCursor();
        Dialogs::beep();
        Dialogs::message(QStringLiteral("HATA OLUŞTU. İŞLEM İPTAL EDİLDİ.\r\nHata: %1-%2").arg(e.code()).arg(e.text()),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA..."));
    }
}
