#include "Frm5DerslikAtama.h"

#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

#include "AnaFrm.h"
#include "DerslikAtamaStore.h"
#include "DerslikStore.h"
#include "Genel.h"
#include "GunSaatStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "store/Store.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"
#include "widgets/MenuButton.h"
#include "widgets/Twips.h"

namespace {

constexpr int kDesignWidth = 11340;
constexpr int kDesignHeight = 5370;
constexpr int kHeadRows = 2;
constexpr int kFirstSlotCol = 2;
constexpr int kLessonRowTwips = 500;
constexpr int kRoomRowTwips = 300;
constexpr int kHeadRowTwips = 300;

const QString kAciklama = QStringLiteral(
    "Derslik kaydetmek için; aşağıdaki tabloda dersin üzerine çift tıklatın. "
    "Derslik silmek için; aşağıdaki tabloda kayıtlı dersliklerin üzerine çift tıklatın."
    "Öğretmene çift tıklatırsanız tüm derslere seçilen derslik kayıt edilir. ");

// The room list keeps its names in the Turkish alphabetical order, letter case not counting.
class RoomItem : public QListWidgetItem {
public:
    explicit RoomItem(const QString& text) : QListWidgetItem(text) {}
    bool operator<(const QListWidgetItem& other) const override {
        const int byName = Store::compareNoCase(text(), other.text());
        return byName != 0 ? byName < 0 : text() < other.text();
    }
};

// The lesson row of the pair a row belongs to.
int lessonRowOf(int row) {
    return row % 2 == 0 ? row : row - 1;
}

}  // namespace

Frm5DerslikAtama::Frm5DerslikAtama(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm5DerslikAtama"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN DERSLİK ATAMA"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Derslik Seçiniz"));
    ListBoxDerslik = new QListWidget(FrameXP2);
    ListBoxDerslik->setObjectName(QStringLiteral("ListBoxDerslik"));
    ListBoxDerslik->setSortingEnabled(true);
    ListBoxDerslik->setSelectionMode(QAbstractItemView::SingleSelection);
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("ÖĞRETMENLER"));
    BtnDerslikSilTumu = makeButton(FrameXP1, "BtnDerslikSilTumu", QStringLiteral("Dersliklerin Tümünü Sil"));
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("Kapat"));
    LBLaciklama = makeLabel(FrameXP1, "LBLaciklama", QString(), QColor(0xC0, 0, 0), true);
    LBLaciklama->setWordWrap(true);
    LBLaciklama->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GridTablo = makeGrid(FrameXP1, "GridTablo");
    GridTablo->setFont(Fonts::font(QStringLiteral("Tahoma"), 6.75));

    placeTwips(FrameXP2, 120, 60, 2040, kDesignHeight - 560);
    placeTwips(ListBoxDerslik, 120, 300, 1800, kDesignHeight - 560 - 400);
    placeTwips(FrameXP1, 2280, 60, kDesignWidth - 2280 - 200, kDesignHeight - 560);
    placeTwips(BtnDerslikSilTumu, 120, 300, 2250, 420);
    placeTwips(BtnKapat, 2430, 300, 1050, 420);
    placeTwips(LBLaciklama, 3600, 240, kDesignWidth - 2280 - 200 - 3700, 600);
    placeTwips(GridTablo, 120, 900, kDesignWidth - 2280 - 200 - 220, kDesignHeight - 560 - 1000);

    // A new selection, by mouse or keys, makes its room the current one.
    connect(ListBoxDerslik, &QListWidget::currentRowChanged, this, [this] { ListBoxDerslik_Click(); });
    connect(GridTablo, &Grid::doubleClicked, this, &Frm5DerslikAtama::GridTablo_DblClick);
    connect(BtnDerslikSilTumu, &QPushButton::clicked, this, &Frm5DerslikAtama::BtnDerslikSilTumu_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm5DerslikAtama::closeWindow);
}

void Frm5DerslikAtama::load() {
    // The grid wants the room the help pane takes; the pane stays hidden until the user shows it again.
    if (AnaFrm* main = AnaFrm::instance()) {
        main->picture1()->hide();
        main->btnYardim()->setCaption1(QStringLiteral("Göster"));
        // The free area takes the pane's room now, so that the window can be sized by it.
        if (QLayout* layout = main->centralWidget()->layout()) layout->activate();
        fitSizeTwips(main->widthTwips() - 300, standardHeightTwips());
    } else {
        setSizeTwips(kDesignWidth, kDesignHeight);
    }
    LBLaciklama->setText(kAciklama);

    Grid& g = *GridTablo;
    g.setRedraw(false);
    g.setSelectionMode(Grid::Selection::Free);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setEditable(Grid::Editing::None);
    g.setRows(2);
    g.setCols(2);
    g.setFixedRows(kHeadRows);
    g.setFixedCols(2);
    g.setText(0, 0, QStringLiteral("SIRA"));
    g.setText(1, 0, QStringLiteral("SIRA"));
    g.setText(0, 1, QStringLiteral("ÖĞRETMEN"));
    g.setText(1, 1, QStringLiteral("ÖĞRETMEN"));
    g.setColAlignment(0, Qt::AlignCenter);
    g.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    g.setRowHeight(0, kHeadRowTwips);
    g.setRowHeight(1, kHeadRowTwips);
    // Texts wider than their column take more lines (the slot columns are narrow with many open slots).
    g.setWordWrap(true);
    g.setMergeCells(Grid::Merge::FixedOnly);
    // A day's head spans its slots: with many open slots one column is too narrow for "PAZARTESİ".
    g.setMergeRow(0, true);
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);

    Form_Resize();
    showStoreErrors([&] { GunSaatAl(); });
    showStoreErrors([&] { OgretmenAl(); });
    OgretmenDersAl();
    GridTabloAyarla();
    g.setRedraw(true);
    DerslikAl();
}

void Frm5DerslikAtama::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

void Frm5DerslikAtama::Form_Resize() {
    const int frameHeight = heightTwips() - topTwips(FrameXP1) - 500;
    const int frameWidth = widthTwips() - leftTwips(FrameXP1) - 200;
    placeTwips(FrameXP1, leftTwips(FrameXP1), topTwips(FrameXP1), frameWidth, frameHeight);
    placeTwips(GridTablo, leftTwips(GridTablo), topTwips(GridTablo), frameWidth - leftTwips(GridTablo) - 100,
               frameHeight - topTwips(GridTablo) - 100);
    ::setWidthTwips(LBLaciklama, ::widthTwips(GridTablo) - leftTwips(LBLaciklama));
    ::setHeightTwips(FrameXP2, frameHeight);
    ::setHeightTwips(ListBoxDerslik, frameHeight - topTwips(ListBoxDerslik) - 100);
    GridTabloAyarla();
}

// One column per open slot, in store order: the day above, the block below.
void Frm5DerslikAtama::GunSaatAl() {
    Grid& g = *GridTablo;
    for (const OpenSlot& slot : GunSaatStore::readOpenSlots(Baglanti())) {
        const int c = g.cols();
        g.setCols(c + 1);
        g.setColAlignment(c, Qt::AlignCenter);
        g.setText(0, c, slot.gun);
        g.setText(1, c, slot.saat);
    }
}

// A pair of rows per teacher of the lesson offerings, sorted by name and numbered 1, 3, 5, ...
void Frm5DerslikAtama::OgretmenAl() {
    Grid& g = *GridTablo;
    g.setRows(kHeadRows);
    QSet<QString> listed;
    for (const QString& teacher : DerslikAtamaStore::readTeachers(Baglanti())) {
        if (listed.contains(teacher)) continue;
        listed.insert(teacher);
        for (int height : {kLessonRowTwips, kRoomRowTwips}) {
            const int r = g.addRow();
            g.setText(r, 1, teacher);
            g.setRowHeight(r, height);
            for (int c = kFirstSlotCol; c < g.cols(); ++c) g.setCellBackColor(r, c, RenkGri);
        }
    }
    // The sort is stable: the two rows of a pair have the same name and stay together, in their order.
    g.sort(1, Grid::Sort::GenericAscending);
    for (int i = kHeadRows; i + 1 < g.rows(); i += 2) {
        g.setText(i, 0, QString::number(i - 1));
        g.setText(i + 1, 0, QString::number(i - 1));
    }
}

void Frm5DerslikAtama::GridTabloTemizle() {
    Grid& g = *GridTablo;
    for (int r = kHeadRows; r < g.rows(); ++r)
        for (int c = kFirstSlotCol; c < g.cols(); ++c) {
            g.setText(r, c, QString());
            g.setCellBackColor(r, c, RenkGri);
        }
}

// Each teacher's course groups in the column of their slot; a course group on a slot that is not open
// is not shown. Of two course groups in one slot the one stored last shows.
void Frm5DerslikAtama::OgretmenDersAl() {
    BusyCursor busy;
    Grid& g = *GridTablo;
    const bool redraw = g.redraw();
    g.setRedraw(false);
    GridTabloTemizle();
    showStoreErrors([&] {
        // Each table read once: the course groups of every teacher, the colour of every room.
        Store& db = Baglanti();
        const QHash<QString, QList<DerslikAtamaStore::CourseGroup>> groups = DerslikAtamaStore::groupsByTeacher(db);
        const DerslikAtamaStore::RoomColours colours(db);
        QHash<QString, int> slotCol;  // the first column of each day and block
        for (int c = g.cols() - 1; c >= kFirstSlotCol; --c) slotCol.insert(g.text(0, c) + u'\n' + g.text(1, c), c);
        for (int i = kHeadRows; i + 1 < g.rows(); i += 2) {
            for (const DerslikAtamaStore::CourseGroup& group :
                 groups.value(DerslikAtamaStore::teacherFold(g.text(i, 1)))) {
                const int col = slotCol.value(group.gun + u'\n' + group.saat, -1);
                if (col < 0) continue;
                g.setText(i, col, group.label());
                g.setText(i + 1, col, group.derslik);
                if (!group.derslik.isEmpty()) {
                    const QColor colour = colours.colour(group.derslik);
                    g.setCellBackColor(i, col, colour);
                    g.setCellBackColor(i + 1, col, colour);
                } else {
                    g.setCellBackColor(i, col, RenkBeyaz);
                    g.setCellBackColor(i + 1, col, RenkGri);
                }
            }
        }
    });
    fitRows();
    g.setRedraw(redraw);
}

// The number and the name take fixed widths; the open slots share the rest.
void Frm5DerslikAtama::GridTabloAyarla() {
    Grid& g = *GridTablo;
    g.setColWidth(0, 500);
    g.setColWidth(1, 1500);
    const int slotCount = g.cols() - kFirstSlotCol;
    if (slotCount <= 0) return;
    const double share = double(g.widthTwips() - 2000 - 300) / slotCount;
    const int width = int(Text::roundHalfEven(std::max(share, 0.0)));
    for (int c = kFirstSlotCol; c < g.cols(); ++c) g.setColWidth(c, width);
    fitRows();
}

// Every row as high as its texts need at the column widths, never lower than designed; a head whose
// word is too wide for its column first takes a smaller type.
void Frm5DerslikAtama::fitRows() {
    Grid& g = *GridTablo;
    for (int r = 0; r < kHeadRows; ++r) {
        GridColumns::fitHeadingWords(g, r);
        g.setRowHeight(r, kHeadRowTwips);
    }
    for (int r = kHeadRows; r < g.rows(); ++r)
        g.setRowHeight(r, (r - kHeadRows) % 2 == 0 ? kLessonRowTwips : kRoomRowTwips);
    GridColumns::fitRowHeights(g, 0);
}

// Every room name once; the first one is selected.
void Frm5DerslikAtama::DerslikAl() {
    {
        const QSignalBlocker quiet(ListBoxDerslik);
        ListBoxDerslik->clear();
        showStoreErrors([&] {
            QSet<QString> listed;
            for (const Room& room : DerslikStore::readRooms(Baglanti())) {
                if (room.derslik.isEmpty() || listed.contains(room.derslik)) continue;
                listed.insert(room.derslik);
                ListBoxDerslik->addItem(new RoomItem(room.derslik));
            }
        });
        ListBoxDerslik->setCurrentRow(-1);
    }
    if (ListBoxDerslik->count() > 0)
        ListBoxDerslik->setCurrentRow(0);
    else
        ListBoxDerslik_Click();
}

void Frm5DerslikAtama::ListBoxDerslik_Click() {
    const QListWidgetItem* item = ListBoxDerslik->currentItem();
    derslik_ = item ? item->text() : QString();
    RenkAl();
}

void Frm5DerslikAtama::RenkAl() {
    renk_ = Qt::white;
    showStoreErrors([&] { renk_ = DerslikAtamaStore::RenkAl(Baglanti(), derslik_); });
}

bool Frm5DerslikAtama::DerslikKontrolEt(int col, int lessonRow) const {
    for (int r = kHeadRows; r < GridTablo->rows(); ++r)
        if (lessonRowOf(r) != lessonRow && GridTablo->text(r, col) == derslik_) return true;
    return false;
}

QList<int> Frm5DerslikAtama::columnsOf(int lessonRow, const QString& label) const {
    QList<int> cols;
    for (int c = kFirstSlotCol; c < GridTablo->cols(); ++c)
        if (GridTablo->text(lessonRow, c) == label) cols.append(c);
    return cols;
}

// The room goes on every row of the group, whatever its slot: it is refused when another teacher holds
// it in any slot the group stands on.
bool Frm5DerslikAtama::clashes(int lessonRow, const QString& label) const {
    const QList<int> cols = columnsOf(lessonRow, label);
    return std::any_of(cols.begin(), cols.end(), [&](int c) { return DerslikKontrolEt(c, lessonRow); });
}

void Frm5DerslikAtama::GridTablo_DblClick(int mouseRow, int mouseCol) {
    Grid& g = *GridTablo;
    if (mouseRow < kHeadRows || mouseCol < 0 || mouseRow >= g.rows() || mouseCol >= g.cols()) return;
    g.setCurrentCell(mouseRow, mouseCol);
    const QListWidgetItem* item = ListBoxDerslik->currentItem();
    derslik_ = item ? item->text() : QString();
    RenkAl();
    const int lessonRow = lessonRowOf(mouseRow);
    if (mouseCol == 0) return;
    if (mouseCol == 1) {
        assignTeacher(lessonRow);
        return;
    }
    if (g.text(lessonRow, mouseCol).isEmpty()) return;
    if (!g.text(lessonRow + 1, mouseCol).isEmpty())
        DerslikSil(lessonRow, mouseCol);
    else
        assignOne(lessonRow, mouseCol);
}

void Frm5DerslikAtama::assignOne(int lessonRow, int col) {
    Grid& g = *GridTablo;
    const QString teacher = g.text(lessonRow, 1);
    const QString label = g.text(lessonRow, col);
    // Without a room selected every assignment is refused, as an empty room is found in any empty cell.
    if (derslik_.isEmpty() || clashes(lessonRow, label)) {
        Dialogs::message(QStringLiteral("Bu derslik başka bir öğretmen tarafından kullanılıyor. \r\n"
                                        "Lütfen başka derslik seçiniz.\r\n\r\nKullanılan derslik: ") +
                             derslik_,
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const QString room = derslik_;
    if (!runAction([&](Store& db) { DerslikAtamaStore::DerslikYaz(db, teacher, {label}, room); })) return;
    showRoom(lessonRow, label, room, renk_);
}

// Without a room selected there is nothing to put: the check finds an empty room in any empty cell, and
// in a column without one it would write the empty room over the course group's room. A course group
// whose every slot holds the room already, or one of whose slots holds it for another teacher, is left
// as it is, without a word.
void Frm5DerslikAtama::assignTeacher(int lessonRow) {
    if (derslik_.isEmpty()) return;
    Grid& g = *GridTablo;
    const QString teacher = g.text(lessonRow, 1);
    QStringList labels;
    for (int c = kFirstSlotCol; c < g.cols(); ++c) {
        const QString label = g.text(lessonRow, c);
        if (label.isEmpty() || labels.contains(label)) continue;
        const QList<int> cols = columnsOf(lessonRow, label);
        const bool held =
            std::all_of(cols.begin(), cols.end(), [&](int col) { return g.text(lessonRow + 1, col) == derslik_; });
        if (held || clashes(lessonRow, label)) continue;
        labels.append(label);
    }
    if (labels.isEmpty()) return;
    const QString room = derslik_;
    {
        BusyCursor busy;
        if (!runAction([&](Store& db) { DerslikAtamaStore::DerslikYaz(db, teacher, labels, room); })) return;
    }
    for (const QString& label : labels) showRoom(lessonRow, label, room, renk_);
}

void Frm5DerslikAtama::showRoom(int lessonRow, const QString& label, const QString& room, const QColor& colour) {
    Grid& g = *GridTablo;
    for (int c = kFirstSlotCol; c < g.cols(); ++c) {
        if (g.text(lessonRow, c) != label) continue;
        g.setText(lessonRow + 1, c, room);
        g.setCellBackColor(lessonRow, c, colour);
        g.setCellBackColor(lessonRow + 1, c, colour);
    }
    fitRows();
}

void Frm5DerslikAtama::DerslikSil(int lessonRow, int col) {
    const QString teacher = GridTablo->text(lessonRow, 1);
    const QString label = GridTablo->text(lessonRow, col);
    derslik_.clear();
    if (!runAction([&](Store& db) { DerslikAtamaStore::DerslikSil(db, teacher, {label}); })) return;
    OgretmenDersAl();
}

void Frm5DerslikAtama::BtnDerslikSilTumu_Click() {
    if (Dialogs::message(QStringLiteral("Öğretmenlere kayıt edilen tüm derslikler silinecek. EMİN MİSİNİZ?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİLME ONAYI")) != Dialogs::Yes)
        return;
    Grid& g = *GridTablo;
    // Every course group shown, teacher by teacher.
    QList<DerslikAtamaStore::TeacherGroups> groups;
    for (int i = kHeadRows; i + 1 < g.rows(); i += 2) {
        QStringList labels;
        for (int c = kFirstSlotCol; c < g.cols(); ++c)
            if (!g.text(i, c).isEmpty()) labels.append(g.text(i, c));
        if (!labels.isEmpty()) groups.append({g.text(i, 1), labels});
    }
    {
        BusyCursor busy;
        const bool done = runAction([&](Store& db) { DerslikAtamaStore::DerslikSil(db, groups); });
        if (!done) return;
        OgretmenDersAl();
    }
    Dialogs::message(QStringLiteral("Derslikler silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
