/*
 * Shows one database row as a vertical form and writes it back. The table kRows ties each grid row
 * to a label and a column, and loading, display and saving all walk it in the same order. load()
 * shapes the grid before VeriAl fills it; edits stay in the grid, with the two date rows tidied as
 * each edit ends, until the save button writes all values in one action and reloads the shared
 * settings.
 */
#include "Frm1Kurum.h"

#include <QPushButton>

#include "Genel.h"
#include "Kurum.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {
struct SettingRow {
    const char16_t* label;
    const char16_t* column;
};
// A row's position is its grid row. GrdKurum_AfterEdit picks out the two dates by the numbers 14
// and 15, so inserting or moving entries above them means changing those numbers too.
const SettingRow kRows[] = {
    {u"Okul Adı: ", u"okuladı"},
    {u"Öğretim Yılı: ", u"ögretimyılı"},
    {u"Müdür Adı Soyadı: ", u"müdüradı"},
    {u"Düzenleyen Adı Soyadı: ", u"düzenleyenadı"},
    {u"Düzenleyen Ünvanı: ", u"düzenleyenünvan"},
    {u"İlçe: ", u"Kurumilçe"},
    {u"Kurum Kodu: ", u"KurumKodu"},
    {u"Maaş Katsayısı: ", u"MaaşKatsayısı"},
    {u"Kurs Ücreti Gündüz Göstergesi: ", u"GündüzGösterge"},
    {u"Kurs Ücreti Gece Göstergesi: ", u"GeceGösterge"},
    {u"Kursta görevli yönetici-1: ", u"Yönetici1"},
    {u"Kursta görevli yönetici-2: ", u"Yönetici2"},
    {u"Kursta görevli yönetici-3: ", u"Yönetici3"},
    {u"Kursta görevli yönetici-4: ", u"Yönetici4"},
    {u"Kurs başlama tarihi: ", u"kursbaşlamatarihi"},
    {u"Kurs bitiş tarihi: ", u"kursbitiştarihi"},
    {u"Kurs hafta sayısı: ", u"kurshaftasayısı"},
    {u"Kurs devamsızlık sınırı (hafta): ", u"devamsızlıksınırı"},
    {u"Şube Müdürü : ", u"şubemüdürü"},
    {u"İlçe Milli Eğitim Müdürü : ", u"ilçemüdürü"},
};
// Must equal the number of entries in kRows: the loops run to this count, so a larger value would
// read past the table and a smaller one would leave settings out.
constexpr int kRowCount = 20;
constexpr int kGridWidth = 9600;

// A date as the Turkish locale reads it: day, month and year separated by dots, slashes or dashes.
QString asDate(const QString& text) {
    static const QStringList formats{QStringLiteral("d.M.yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("d-M-yyyy"),
                                     QStringLiteral("d.M.yy"),   QStringLiteral("d/M/yy"),   QStringLiteral("d-M-yy")};
    const QString t = text.trimmed();
    for (const QString& f : formats) {
        QDate d = QDate::fromString(t, f);
        if (!d.isValid()) continue;
        // Qt reads a two-digit year as 19xx. Years before 1930 move up a century: "15.9.24" is
        // read as 1924 and becomes 2024, while "15.9.75" stays 1975. The second test keeps
        // four-digit formats out, since "yyyy" also ends in "yy".
        if (f.endsWith(QStringLiteral("yy")) && !f.endsWith(QStringLiteral("yyyy")) && d.year() < 1930)
            d = d.addYears(100);
        return Text::formatDate(d);
    }
    return text;  // not a date: left as typed
}
}  // namespace

Frm1Kurum::Frm1Kurum(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm1Kurum"));
    setWindowTitle(QStringLiteral("KURUM BİLGİLERİ"));
    FrameXP1 = makeFrame(this, "FrameXP1", QString());
    GrdKurum = makeGrid(FrameXP1, "GrdKurum");
    PelidorXPButton1 = makeButton(this, "PelidorXPButton1", QStringLiteral("Kaydet"));
    PelidorXPButton2 = makeButton(this, "PelidorXPButton2", QStringLiteral("Kapat"));

    placeTwips(FrameXP1, 120, 60, kGridWidth + 240, 6420);
    placeTwips(GrdKurum, 120, 180, kGridWidth, 6120);
    placeTwips(PelidorXPButton1, kGridWidth - 2640, 6600, 1320, 420);
    placeTwips(PelidorXPButton2, kGridWidth - 1200, 6600, 1320, 420);

    connect(PelidorXPButton1, &QPushButton::clicked, this, &Frm1Kurum::PelidorXPButton1_Click);
    connect(PelidorXPButton2, &QPushButton::clicked, this, &Frm1Kurum::PelidorXPButton2_Click);
    connect(GrdKurum, &Grid::editFinished, this, &Frm1Kurum::GrdKurum_AfterEdit);
}

void Frm1Kurum::load() {
    setSizeTwips(kGridWidth + 600, 7560);
    GridAyarla();
    VeriAl();
    KurumBilgiAl();
}

void Frm1Kurum::GridAyarla() {
    GrdKurum->setCols(2);
    GrdKurum->setFixedRows(0);
    GrdKurum->setRows(kRowCount);
    GrdKurum->setFixedCols(1);  // the labels are not edited
    GrdKurum->setEditable(Grid::Editing::KeyboardMouse);
    // A form of one value a row: Enter and Tab go on to the next value, so that what is typed next
    // does not replace the value just typed.
    GrdKurum->setEditAdvance(Grid::EditAdvance::Down);
    GrdKurum->setDefaultRowHeight(300);
    for (int r = 0; r < kRowCount; ++r) GrdKurum->setText(r, 0, QString::fromUtf16(kRows[r].label));
    GrdKurum->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    GrdKurum->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    // The usable width, 9600 less 30 twips, is shared 2 to 5 between label and value. One unit is
    // about 1367.14, giving 2734 and 6836, which add up to 9570 again.
    const float unit = (float(kGridWidth) - 30.0f) / 7.0f;
    GrdKurum->setColWidth(0, int(Text::roundHalfEven(2.0 * double(unit))));
    GrdKurum->setColWidth(1, int(Text::roundHalfEven(5.0 * double(unit))));
}

// Takes the row with the lowest rowid, the same one the save updates. With an empty table the
// value cells are left as they are.
void Frm1Kurum::VeriAl() {
    const Row row = Baglanti().first(QStringLiteral("SELECT * FROM \"Kurum\" ORDER BY rowid LIMIT 1"));
    if (row.size() == 0) return;
    for (int r = 0; r < kRowCount; ++r) GrdKurum->setText(r, 1, row.text(QStringView(kRows[r].column)));
}

// Only the start and end dates of the course are rewritten; text that asDate cannot read comes
// back unchanged.
void Frm1Kurum::GrdKurum_AfterEdit(int, int) {
    const int r = GrdKurum->row();
    if (r == 14 || r == 15) GrdKurum->setText(r, 1, asDate(GrdKurum->text(r, 1)));
}

void Frm1Kurum::PelidorXPButton1_Click() {
    // A cell still being edited ends its edit first, so that what was typed is saved too.
    if (GrdKurum->isEditing()) GrdKurum->commitEdit();
    QStringList sets;
    QVariantList values;
    for (int r = 0; r < kRowCount; ++r) {
        // Column names cannot be bound as parameters, so they are quoted into the statement; they
        // come from kRows, while the typed values go in through placeholders.
        sets << Store::quote(QString::fromUtf16(kRows[r].column)) + QStringLiteral(" = ?");
        values << GrdKurum->text(r, 1);
    }
    const bool saved = runAction([&](Store& s) {
        // An empty id means the table has no row yet. One is inserted with defaults, so the same
        // UPDATE serves the first save and later ones.
        QString id = s.text(QStringLiteral("SELECT rowid FROM \"Kurum\" ORDER BY rowid LIMIT 1"));
        if (id.isEmpty()) {
            s.exec(QStringLiteral("INSERT INTO \"Kurum\" DEFAULT VALUES"));
            id = QString::number(s.lastInsertRowId());
        }
        // The rowid is appended last because its placeholder follows the twenty of the SET list;
        // the order of the bound values must match.
        s.exec(QStringLiteral("UPDATE \"Kurum\" SET %1 WHERE rowid = ?").arg(sets.join(QStringLiteral(", "))),
               values + QVariantList{id.toLongLong()});
    });
    // After a failed save neither the shared settings are reloaded nor success reported; the typed
    // values remain in the grid.
    if (!saved) return;
    // Read only after the commit: the other windows use the settings the store holds.
    showStoreErrors([] { KurumBilgiAl(); });
    Dialogs::info(QStringLiteral("Kayıt işlemi tamamlandı."));
}

void Frm1Kurum::PelidorXPButton2_Click() {
    closeWindow();
}
