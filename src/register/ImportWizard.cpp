/*
 * Drives a three-page import window: the expected columns, then the choice of workbook and sheet,
 * then a grid of rows to tick and transfer. Opening a workbook fills the sheet list, picking a
 * sheet sets sayfaAdi_, displaying reads that sheet into the grid through the layout's
 * readSheet(), and the transfer reads the ticked rows back out of the grid. Both long steps are
 * bracketed by beginRows() and finishRows(), and set busy_ while the window is disabled so that
 * neither can start inside the other. The transfer button follows the ticks: code that changes
 * them calls SecimKontrol() afterwards.
 */
#include "ImportWizard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "Genel.h"
#include "ImportSource.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"
#include "workbook/Workbook.h"

namespace {

// Room inside a captioned frame for its caption at the top.
const QMargins kFrameMargins(10, 22, 10, 10);

// The grid's rows as the transfer reads them.
class GridSource : public ImportSource {
public:
    explicit GridSource(const Grid* grid) : grid_(grid) {}
    // Row and column numbers pass through unchanged, header row 0 included, so a row the transfer
    // reports can go straight back to the grid.
    int rowCount() const override { return grid_->rows(); }
    int columnCount() const override { return grid_->cols(); }
    QString text(int row, int column) const override { return grid_->text(row, column); }
    // The ticks live in column 0, the same column that CBoxTumu_Click() and Grid1_Click() write.
    bool isTicked(int row) const override { return grid_->isChecked(row, 0); }

private:
    // Not owned: the grid must outlive this object, which the transfer handler keeps on its stack
    // for one run.
    const Grid* grid_;
};

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent, bool bold = false) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (bold) {
        QFont f = b->font();
        // The font is copied, changed and set back, so the button keeps its own family and size
        // and gains just the weight.
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

// The expected columns of a sheet, drawn as a small sheet.
QString columnsPicture(const QStringList& columns) {
    QString letters, names;
    for (int i = 0; i < columns.size(); ++i) {
        // The letter is counted up from A, so three columns give A, B and C; this holds for up to
        // 26 columns.
        letters += QStringLiteral("<td align=center bgcolor=#d4d0c8><b>%1</b></td>").arg(QChar(u'A' + i));
        // The picture is shown as rich text, so a column name containing < or & has to be escaped
        // or it would be taken as markup.
        names += QStringLiteral("<td align=center>%1</td>").arg(columns[i].toHtmlEscaped());
    }
    // Both texts go into one arg() call, which replaces the two places in a single pass; with
    // chained calls a column name containing %2 would itself be replaced.
    return QStringLiteral("<table align=center border=1 cellspacing=0 cellpadding=3><tr>%1</tr><tr>%2</tr></table>")
        .arg(letters, names);
}

}  // namespace

QString ImportWizard::displayMessage() {
    return QStringLiteral("Veriler alındı...\r\n\r\nDATAYA AKTAR butonuna basarak verileri Dataya aktarınız.");
}

ImportWizard::ImportWizard(ImportLayout layout, const Texts& texts, QWidget* parent)
    : ChildWindow(parent), layout_(layout) {
    setWindowTitle(QStringLiteral("EXCELL' den VERİ ALMA İŞLEMİ"));

    // Page 1: how the sheet must look.
    Frame1 = makeFrame(this, "Frame1", QStringLiteral("Açıklama ..."));
    QLabel* label1 = label(QStringLiteral("Label1"), texts.label1, Frame1);
    label1->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold;"));
    QLabel* label2 = label(QStringLiteral("Label2"), texts.label2, Frame1);
    label2->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    for (QLabel* l : {label1, label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    auto* frameXP1 =
        new CaptionedFrame(QStringLiteral("Excell sayfasındaki sütunların dizilişi aşağıdaki gibi olmalıdır."), Frame1);
    frameXP1->setObjectName(QStringLiteral("FrameXP1"));
    QLabel* picture = label(QStringLiteral("Picture1"), columnsPicture(texts.columns), frameXP1);
    picture->setAlignment(Qt::AlignCenter);
    auto* pictureLayout = new QVBoxLayout(frameXP1);
    pictureLayout->setContentsMargins(kFrameMargins);
    pictureLayout->addWidget(picture);
    auto* page1 = new QVBoxLayout(Frame1);
    page1->setContentsMargins(kFrameMargins);
    page1->addWidget(label1);
    page1->addSpacing(8);
    page1->addWidget(label2);
    page1->addWidget(frameXP1, 1);

    // Page 2: the workbook and its sheet.
    Frame2 = makeFrame(this, "Frame2", QStringLiteral("Excel dosyasının bulunduğu yolu belirleme ..."));
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 3 + 12);
    PelidorXPButton3 = button(QStringLiteral("PelidorXPButton3"), QStringLiteral("Aç ..."), Frame2);
    List1 = new QListWidget(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    Text2 = new QLineEdit(Frame2);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Filled by List1_Click() alone and not open to typing, so a name shown here came from the
    // sheet list. The path box above stays editable, which is why the display checks the path
    // again.
    Text2->setEnabled(false);
    auto* page2 = new QGridLayout(Frame2);
    page2->setContentsMargins(kFrameMargins);
    page2->addWidget(label(QStringLiteral("Label5"), QStringLiteral("Excell dosyasının adı :"), Frame2), 0, 0, 1, 2);
    page2->addWidget(Text1, 1, 0);
    page2->addWidget(PelidorXPButton3, 1, 1, Qt::AlignTop);
    page2->addWidget(
        label(QStringLiteral("Label7"), QStringLiteral("Excell dosyasındaki sayfanın adını seçiniz."), Frame2), 2, 0, 1,
        2);
    page2->addWidget(List1, 3, 0, 1, 2);
    page2->addWidget(label(QStringLiteral("Label6"), QStringLiteral("SAYFA ADI:"), Frame2), 4, 0, 1, 2);
    page2->addWidget(Text2, 5, 0);
    page2->setRowStretch(3, 1);

    // Page 3: the rows.
    Frame3 = makeFrame(this, "Frame3", QStringLiteral("Verileri Veritabanına aktarma ..."));
    QLabel* label9 = label(QStringLiteral("Label9"), texts.label9, Frame3);
    Grid1 = makeGrid(Frame3, "Grid1");
    CBoxTumu = new QCheckBox(QStringLiteral("Tümünü Seç ..."), Frame3);
    CBoxTumu->setObjectName(QStringLiteral("CBoxTumu"));
    // Stays disabled until a display has brought in at least one data row.
    CBoxTumu->setEnabled(false);
    PelidorXPButton4 = button(QStringLiteral("PelidorXPButton4"), texts.showButton, Frame3, texts.boldButtons);
    auto* page3Bottom = new QHBoxLayout;
    page3Bottom->addWidget(CBoxTumu);
    page3Bottom->addStretch(1);
    page3Bottom->addWidget(PelidorXPButton4);
    auto* page3 = new QVBoxLayout(Frame3);
    page3->setContentsMargins(kFrameMargins);
    page3->addWidget(label9);
    page3->addWidget(Grid1, 1);
    page3->addLayout(page3Bottom);

    // Below the pages.
    GeriButon = button(QStringLiteral("GeriButon"), QStringLiteral("< Geri"), this);
    ileriButon = button(QStringLiteral("ileriButon"), QStringLiteral("İleri >"), this);
    PelidorXPButton6 =
        button(QStringLiteral("PelidorXPButton6"), QStringLiteral("DATAYA AKTAR ..."), this, texts.boldButtons);
    KapatButon = button(QStringLiteral("KapatButon"), QStringLiteral("Kapat"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(GeriButon);
    buttons->addWidget(ileriButon);
    buttons->addStretch(1);
    buttons->addWidget(PelidorXPButton6);
    buttons->addWidget(KapatButon);

    auto* pages = new QGridLayout;
    // The three frames share one grid cell, so the window keeps its size from page to page;
    // showPage() decides which one is visible.
    for (CaptionedFrame* frame : {Frame1, Frame2, Frame3}) pages->addWidget(frame, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(pages, 1);
    outer->addLayout(buttons);

    connect(ileriButon, &QPushButton::clicked, this, &ImportWizard::ileriButon_Click);
    connect(GeriButon, &QPushButton::clicked, this, &ImportWizard::GeriButon_Click);
    connect(KapatButon, &QPushButton::clicked, this, &ImportWizard::KapatButon_Click);
    connect(PelidorXPButton3, &QPushButton::clicked, this, &ImportWizard::PelidorXPButton3_Click);
    connect(PelidorXPButton4, &QPushButton::clicked, this, &ImportWizard::PelidorXPButton4_Click);
    connect(PelidorXPButton6, &QPushButton::clicked, this, &ImportWizard::PelidorXPButton6_Click);
    // A change of the select-all box, by the user or by the program, does what its click does.
    connect(CBoxTumu, &QCheckBox::toggled, this, &ImportWizard::CBoxTumu_Click);
    // Two signals lead to the same handler: currentRowChanged covers the keyboard and the program
    // but is silent when the row that is already current is clicked, and itemClicked covers that
    // case. When both fire, the second sets the same name again.
    connect(List1, &QListWidget::currentRowChanged, this, &ImportWizard::List1_Click);
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(Grid1, &Grid::clicked, this, &ImportWizard::Grid1_Click);
}

// Defined here because the header just declares Workbook, and destroying book_ needs the complete
// type.
ImportWizard::~ImportWizard() = default;

void ImportWizard::load() {
    // The pages follow layouts: a small main window or large type makes the window smaller, so that
    // its buttons stay in reach.
    fitSizeTwips(12600, 8700);
    showPage(1);
    GeriButon->setEnabled(false);
    PelidorXPButton6->setEnabled(false);
    // Virtual and pure in this class, so it is called at load; in the constructor the layout's own
    // version could not be reached yet.
    setUpGrid();
}

// Refuses to close while a display or transfer runs, since both let the message loop run and still
// use the grid and the workbook afterwards.
bool ImportWizard::queryUnload() {
    return !busy_;
}

// Changes the visible frame and page_ and nothing else; the callers set the Back and Next buttons
// to match.
void ImportWizard::showPage(int page) {
    page_ = page;
    Frame1->setVisible(page == 1);
    Frame2->setVisible(page == 2);
    Frame3->setVisible(page == 3);
}

void ImportWizard::ileriButon_Click() {
    if (page_ == 1) {
        showPage(2);
        GeriButon->setEnabled(true);
    } else if (page_ == 2) {
        // Page 3 reads the sheet by name, so the way there is barred until one has been picked.
        if (Text2->text().isEmpty()) {
            Dialogs::message(QStringLiteral("Excell sayfa adını seçiniz."), Dialogs::Information, Dialogs::OkOnly,
                             QStringLiteral("UYARI"));
            return;
        }
        showPage(3);
        GeriButon->setEnabled(true);
        ileriButon->setEnabled(false);
    }
}

void ImportWizard::GeriButon_Click() {
    if (page_ == 3) {
        showPage(2);
        ileriButon->setEnabled(true);
    } else if (page_ == 2) {
        showPage(1);
        GeriButon->setEnabled(false);
        ileriButon->setEnabled(true);
    }
}

void ImportWizard::KapatButon_Click() {
    closeWindow();
}

void ImportWizard::List1_Click(int index) {
    // A list without a current row reports -1, for example when it is emptied; the name picked
    // last is then kept.
    if (index < 0 || index >= List1->count()) return;
    sayfaAdi_ = List1->item(index)->text();
    Text2->setText(sayfaAdi_);
}

void ImportWizard::PelidorXPButton3_Click() {
    if (busy_) return;
    try {
        List1->clear();
        const QString path = Dialogs::openFile(QStringLiteral("EXCEL DOSYASI AÇ"),
                                               QStringLiteral("Excel Dosyası(*.xls;*.xlsx)|*.xls;*.xlsx|"));
        if (path.isEmpty()) return;
        Text1->setPlainText(path);
        Dialogs::busyCursor();
        // The old workbook is released before the new one is made, so the two are not held at the
        // same time.
        book_.reset();
        book_ = std::make_unique<Workbook>();
        // The path is read back from the box, so opening and displaying both work from the same
        // text.
        book_->open(Text1->toPlainText());
        for (int i = 0; i < book_->sheetCount(); ++i) {
            const Workbook::SheetInfo sheet = book_->sheetInfo(i);
            // Empty sheets are left out of the list, except macro sheets, which are listed even
            // with no filled cells.
            if (sheet.type == Worksheet::Macro || sheet.nonEmptyCells > 0) List1->addItem(sheet.name);
        }
        Dialogs::normalCursor();
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
            // Called directly as well, so the sheet name is set whether or not setCurrentRow()
            // reported a change.
            List1_Click(0);
        }
    } catch (const std::exception& e) {
        // A workbook that did not open is dropped, so book_ is either empty or open; one that
        // opened and failed later is kept.
        if (book_ && !book_->isOpen()) book_.reset();
        setEnabled(true);
        HataGoster(e);
    }
}

void ImportWizard::PelidorXPButton4_Click() {
    if (busy_) return;
    try {
        // The workbook listed by the open action is read again only when the path now names
        // another file, or the file was written since.
        const QString path = Text1->toPlainText();
        if (!book_ || !book_->isCurrent(path)) {
            book_.reset();
            book_ = std::make_unique<Workbook>();
            book_->open(path);
        }
        // The sheet is a reference into book_, so book_ must not be replaced before readSheet()
        // returns; busy_ keeps the open action from doing that while messages run.
        const Worksheet& sheet = book_->worksheet(sayfaAdi_);
        Dialogs::busyCursor();
        beginRows();
        setEnabled(false);
        busy_ = true;
        const int lastRow = sheet.lastUsedRow();
        readSheet(sheet, lastRow);
        finishRows();
        // Row 0 is the header, so a count of 1 means the sheet gave no data rows.
        if (Grid1->rows() > 1) {
            CBoxTumu->setEnabled(true);
            // setChecked() emits toggled only on a change. If the box is still ticked from an
            // earlier display, the new rows would stay unticked, so the handler is called
            // directly; otherwise setting the box runs it through the signal.
            if (CBoxTumu->isChecked())
                CBoxTumu_Click();
            else
                CBoxTumu->setChecked(true);
            afterTicking();
        }
        SecimKontrol();
        busy_ = false;
        setEnabled(true);
        Dialogs::message(displayMessage(), Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
        Dialogs::normalCursor();
    } catch (const std::exception& e) {
        displayFailed();
        HataGoster(e);
    }
}

// A display that fails leaves no rows behind: the rows of an earlier sheet must never be transferred
// as if they were the newly selected one's.
void ImportWizard::displayFailed() {
    if (book_ && !book_->isOpen()) book_.reset();
    // Also works when the failure came before beginRows(): pendingRow_ is then -1 and no row is
    // shown. It runs before clearRows() so that the grid is drawing again when its rows go.
    finishRows();
    clearRows();
    CBoxTumu->setEnabled(false);
    // Unticking a ticked box runs CBoxTumu_Click(), which is why the rows are taken out first. A
    // box already clear sends no signal, so SecimKontrol() is still called below to disable the
    // transfer button.
    CBoxTumu->setChecked(false);
    SecimKontrol();
    busy_ = false;
    setEnabled(true);
}

void ImportWizard::clearRows() {
    // Leaves the header row alone in the grid.
    Grid1->setRows(1);
}

void ImportWizard::PelidorXPButton6_Click() {
    if (busy_) return;
    beginRows();
    busy_ = true;
    setEnabled(false);
    Dialogs::busyCursor();
    // Reads the live grid, not a copy, so the ticks and texts must stay as they are until run()
    // returns; the disabled window sees to that for the user's side.
    GridSource source(Grid1);
    ImportTransfer transfer(layout_, Baglanti());
    // Just records the row, which costs next to nothing; the grid moves to it in
    // letMessageLoopRun() or finishRows().
    transfer.showRow = [this](int row) { noteRow(row); };
    transfer.letMessageLoopRun = [this] { letMessageLoopRun(false); };
    ImportTransfer::Result result;
    try {
        result = transfer.run(source);
        finishRows();
    } catch (const std::exception& e) {
        // Drawing is switched on again on this path too, and before the error is shown; otherwise
        // the window would stay frozen behind the message.
        finishRows();
        busy_ = false;
        setEnabled(true);
        HataGoster(e);
        return;
    }
    busy_ = false;
    setEnabled(true);
    Dialogs::normalCursor();
    // A single ticked row without a class level, or with one failed step, is enough for the
    // warning, even when the other rows were stored.
    if (result.ok())
        Dialogs::message(result.message(), Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
    else
        Dialogs::message(result.message(), Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
}

// Runs for the user's click and for changes made by the program. It starts at row 1 to leave the
// header out, and puts the current row back so that ticking does not move it.
void ImportWizard::CBoxTumu_Click() {
    const int current = Grid1->row();
    const bool ticked = CBoxTumu->isChecked();
    for (int r = 1; r < Grid1->rows(); ++r) Grid1->setChecked(r, 0, ticked);
    Grid1->setRow(current);
    SecimKontrol();
}

void ImportWizard::Grid1_Click(int, int) {
    // The position comes from the grid's mouse row and column, not from the arguments. Clicks on
    // the header or outside the rows give 0 or less and are ignored.
    if (Grid1->rows() < 2 || Grid1->mouseRow() <= 0) return;
    const int current = Grid1->row();
    // Column 0 alone toggles the tick. The select-all box is not adjusted, so it can stay ticked
    // while single rows are not.
    if (Grid1->mouseCol() == 0) Grid1->toggleChecked(Grid1->mouseRow(), 0);
    Grid1->setRow(current);
    SecimKontrol();
}

// Enables the transfer button exactly when at least one row is ticked, so a transfer is not
// started with nothing to write.
void ImportWizard::SecimKontrol() {
    const int current = Grid1->row();
    PelidorXPButton6->setEnabled(false);
    if (Grid1->checkedCount(0) > 0) PelidorXPButton6->setEnabled(true);
    Grid1->setRow(current);
}

void ImportWizard::letMessageLoopRun(bool userInput) {
    // The timer is valid between beginRows() and finishRows(). With calls at 40, 80 and 120 ms,
    // the first two run messages without drawing; the third draws and restarts the timer, so the
    // next drawing comes at 220 ms or later.
    const bool show = shown_.isValid() && shown_.elapsed() >= 100;
    if (show) {
        // Drawing has to be on before the events are processed, or the repaint they carry would be
        // dropped. Window updates then stay on for the rest of the step; just the grid's redraw is
        // switched off again below.
        setUpdatesEnabled(true);
        Grid1->setRedraw(true);
        if (pendingRow_ >= 0 && pendingRow_ < Grid1->rows()) showRow(pendingRow_);
        shown_.restart();
    }
    // The window is disabled and cannot close meanwhile; during the transfer no user input is
    // taken at all, so no other window writes into the open transaction.
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    if (show) Grid1->setRedraw(false);
}

// Must be followed by finishRows() on every path, since it leaves the window and the grid not
// drawing. Clearing pendingRow_ keeps a row of an earlier step from being shown.
void ImportWizard::beginRows() {
    pendingRow_ = -1;
    shown_.start();
    Grid1->setRedraw(false);
    setUpdatesEnabled(false);
}

void ImportWizard::finishRows() {
    setUpdatesEnabled(true);
    Grid1->setRedraw(true);
    // The grid may have fewer rows by now than when the row was noted: a noted row 120 in a grid
    // of 50 rows is skipped.
    if (pendingRow_ >= 0 && pendingRow_ < Grid1->rows()) showRow(pendingRow_);
    pendingRow_ = -1;
    // Ends the timed drawing: a later letMessageLoopRun() outside a step runs messages without
    // touching the grid's redraw state.
    shown_.invalidate();
}

void ImportWizard::showRow(int row) {
    Grid1->setCurrentCell(row, 0);
    Grid1->showCell(row, 0);
}
