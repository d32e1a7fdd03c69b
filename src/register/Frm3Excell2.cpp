/*
 * Adapts the shared import wizard to the newer workbook layout, whose columns are known only once
 * a sheet is read. The grid therefore starts without columns; in readSheet the begin callback
 * sizes it and the row callback appends the cells. The heading comes in as an ordinary row, and
 * afterTicking makes it the fixed one. clearRows takes the grid back to its state without columns.
 */
#include "Frm3Excell2.h"

#include <QCheckBox>
#include <QPointer>

#include "AnaFrm.h"
#include "LayoutReader.h"
#include "grid/Grid.h"

namespace {

ImportWizard::Texts texts() {
    ImportWizard::Texts t;
    t.label1 = QStringLiteral(
        "Sorvane modülünde \"Öğrenci Tercihleri\" bölümünde sınıf seçin ve çıkan listeyi sağ üstte bulunan Excel "
        "simgesine tıklatarak Excel formatında kayıt edin. Aynı şekilde diğer sınıfları da kayıt edin. Bu kayıtlı "
        "Excell dosyalarında HİÇBİR DEĞİŞİKLİK YAPMAYIN. Bu dosyaları sırayla programa aktarın.");
    t.label2 = QStringLiteral("EXCEL SAYFASI AŞAĞIDAKİ GİBİ OLMALIDIR. Renkler ve çizgiler önemli değildir.");
    t.label9 = QStringLiteral("Excell sayfasındaki verileri görmek için \"VERİLERİ GÖSTER\" butonuna tıklatınız.");
    t.showButton = QStringLiteral("VERİLERİ GÖSTER");
    t.boldButtons = true;
    t.columns = {QStringLiteral("Öğrenci No"), QStringLiteral("(dolu)"),          QStringLiteral("Adı Soyadı"),
                 QStringLiteral("Okulu"),      QStringLiteral("Sınıfı / Şubesi"), QStringLiteral("Telefon"),
                 QStringLiteral("Ders 1"),     QStringLiteral("Ders 2"),          QStringLiteral("...")};
    return t;
}

QPointer<Frm3Excell2> g_window;

}  // namespace

Frm3Excell2::Frm3Excell2(QWidget* parent) : ImportWizard(ImportLayout::Newer, texts(), parent) {
    setObjectName(QStringLiteral("Frm3Excell2"));
}

Frm3Excell2* Frm3Excell2::showWindow() {
    return openSingle(g_window);
}

void Frm3Excell2::setUpGrid() {
    Grid1->setHighlight(true);  // the display option every list grid switches on
    // Rows are at least 600 twips high so that the long lesson cells show on several lines.
    Grid1->setWordWrap(true);
    Grid1->setRows(1);
    Grid1->setCols(0);
}

void Frm3Excell2::readSheet(const Worksheet& sheet, int lastRow) {
    LayoutReader::Sink sink;
    sink.begin = [this](int columns) {
        Grid1->setRowHeightMin(600);
        // The fixed and frozen areas go to zero before the grid is emptied, so that the new sheet
        // fills it from row 0, its headings included.
        Grid1->setFixedRows(0);
        Grid1->setFrozenCols(0);
        Grid1->setRows(0);
        Grid1->setCols(columns);
        // The tick-all box is disabled and cleared along with the old rows, and SecimKontrol runs
        // on the emptied grid.
        CBoxTumu->setEnabled(false);
        CBoxTumu->setChecked(false);
        SecimKontrol();
    };
    sink.row = [this](int, const QStringList& cells) { noteRow(Grid1->addRow(cells)); };
    sink.letMessageLoopRun = [this] { letMessageLoopRun(true); };
    LayoutReader::readNewer(sheet, lastRow, sink);
    // This has to follow the reading, because begin sets the frozen columns to 0 for the new
    // sheet. A sheet with 13 columns keeps its first three in view while scrolling sideways; one
    // with 12 freezes none.
    if (Grid1->cols() > 12) Grid1->setFrozenCols(3);
}

void Frm3Excell2::afterTicking() {
    Grid1->setFixedRows(1);
}

void Frm3Excell2::clearRows() {
    // as at load: the grid takes its columns from the next sheet shown
    Grid1->setFrozenCols(0);
    Grid1->setRows(1);
    Grid1->setCols(0);
}
