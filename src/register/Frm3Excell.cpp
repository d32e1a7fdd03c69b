/*
 * Gives the shared import wizard what the older workbook layout needs: the instruction texts, a
 * seven-column grid and a reader that turns sheet rows into ticked grid rows. The constructor
 * hands texts and layout to ImportWizard, and setUpGrid and readSheet override its hooks.
 * LayoutReader delivers the rows through the callbacks of a Sink.
 */
#include "Frm3Excell.h"

#include <QPointer>

#include "AnaFrm.h"
#include "LayoutReader.h"
#include "grid/Grid.h"

namespace {

ImportWizard::Texts texts() {
    ImportWizard::Texts t;
    t.label1 = QStringLiteral(
        "Sorvane modülünde \"Öğretmen - Öğrenci Tercihleri\" bölümünde öğretmeni seçerek yan tarafına listelenen "
        "öğrenci listesini bloklayıp kopyalayın. Excel sayfasına yapıştırın. Her öğrencinin yanına öğretmenin ismini "
        "yazın.");
    t.label2 = QStringLiteral("EXCEL SAYFASI AŞAĞIDAKİ GİBİ OLMALIDIR.");
    t.label9 = QStringLiteral("Excell sayfasındaki verileri görmek için \"Göster\" butonuna tıklatınız.");
    t.showButton = QStringLiteral("Göster");
    t.columns = {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Sınıfı / Şubesi"),
                 QStringLiteral("Ders"), QStringLiteral("Öğretmen")};
    return t;
}

// A QPointer becomes null by itself when the window is destroyed, so openSingle does not get a
// dangling pointer.
QPointer<Frm3Excell> g_window;

}  // namespace

Frm3Excell::Frm3Excell(QWidget* parent) : ImportWizard(ImportLayout::Older, texts(), parent) {
    setObjectName(QStringLiteral("Frm3Excell"));
}

Frm3Excell* Frm3Excell::showWindow() { return openSingle(g_window); }

void Frm3Excell::setUpGrid() {
    Grid1->setRows(1);
    Grid1->setCols(7);
    Grid1->setHighlight(true);  // the display option every list grid switches on
    Grid1->setRowHeight(0, 480);
    const QStringList headings = {QString(),
                                  QStringLiteral("SIRA"),
                                  QStringLiteral("NO"),
                                  QStringLiteral("ÖĞRENCİ AD SOYAD"),
                                  QStringLiteral("SINIF"),
                                  QStringLiteral("DERS"),
                                  QStringLiteral("ÖĞRETMEN")};
    Grid1->setRowTexts(0, headings);
    for (int c = 1; c <= 6; ++c) Grid1->setCellAlignment(0, c, Qt::AlignCenter);
    // The grid spans the window less its frames; the columns share it in 32 parts.
    const int u = (widthTwips() - 600 - 300) / 32;
    // The parts add up to 32, the divisor of u. In a window 10500 twips wide u is (10500 - 900) /
    // 32 = 300, so the name column gets 7 * 300 = 2100. The integer division drops any remainder.
    const int parts[] = {1, 2, 3, 7, 6, 7, 6};
    for (int c = 0; c < 7; ++c) Grid1->setColWidth(c, parts[c] * u);
}

void Frm3Excell::readSheet(const Worksheet& sheet, int lastRow) {
    // The heading row from setUpGrid stays, so a second sheet replaces the rows of the first
    // instead of adding to them.
    Grid1->setRows(1);
    LayoutReader::Sink sink;
    sink.row = [this](int taken, const QStringList& cells) {
        const int row = Grid1->addRow();
        Grid1->setChecked(row, 0, true);
        noteRow(row);
        Grid1->setText(row, 1, QString::number(taken));
        Grid1->setRowTexts(row, cells, 2);
    };
    sink.letMessageLoopRun = [this] { letMessageLoopRun(true); };
    LayoutReader::readOlder(sheet, lastRow, sink);
}
