/*
 * Shows and saves the personal details of the teacher in the current row of the opener's offering
 * list. load takes the name from that row once and keeps it in ogretmen_, OgretmenBilgiAl fills
 * the fields from the matching records, and BtnKaydet_Click writes them back under the same name.
 * ogretmenAlindi_ records whether a teacher was found; without one nothing is read or saved.
 */
#include "Frm4OgretmenBilgiGirisi.h"

#include <QComboBox>
#include <QLineEdit>
#include <iterator>

#include "Frm4DersOgretmenGirisi.h"
#include "Genel.h"
#include "UserAction.h"
#include "RegisterLayout.h"
#include "TeacherStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "widgets/CaptionedFrame.h"

namespace {
const QStringList kGorevler{QStringLiteral("OKUL MÜDÜRÜ"), QStringLiteral("MÜDÜR YARDIMCISI"),
                            QStringLiteral("ÖĞRETMEN"), QStringLiteral("DİĞER")};
const QStringList kDurumlar{QStringLiteral("KADROLU"), QStringLiteral("SÖZLEŞMELİ"), QStringLiteral("ÜCRETLİ"),
                            QStringLiteral("EMEKLİ")};

// Selects the entry equal to the stored text; a stored text that is none of the entries is shown as
// an extra entry, so that a save keeps it.
void selectStored(QComboBox* box, const QString& value) {
    int i = box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored duty outside the four fixed ones is appended as a fifth entry and selected at index
    // 4. The comparison heeds case, so a text differing only in case is also appended.
    if (i < 0) {
        box->addItem(value);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}
}  // namespace

Frm4OgretmenBilgiGirisi::Frm4OgretmenBilgiGirisi(Frm4DersOgretmenGirisi* opener) : HelperWindow(opener), frm_(opener) {
    setObjectName(QStringLiteral("Frm4OgretmenBilgiGirisi"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN BİLGİ GİRİŞİ"));
    setSizeTwips(8235, 3510);
    QFont bold = font();
    bold.setBold(true);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğretmen Bilgileri"));
    placeTwips(FrameXP1, 120, 60, 8235 - 240, 3510 - 180);
    const QString captions[6] = {QStringLiteral("Adı soyadı :"), QStringLiteral("Görevi :"),
                                 QStringLiteral("Branşı :"),     QStringLiteral("Durumu :"),
                                 QStringLiteral("Görev yeri :"), QStringLiteral("Kurstaki görev yeri :")};
    CMBgorev = new QComboBox(FrameXP1);
    CMBgorev->setObjectName(QStringLiteral("CMBgorev"));
    CMBdurum = new QComboBox(FrameXP1);
    CMBdurum->setObjectName(QStringLiteral("CMBdurum"));
    // One index drives label, field and position: row i stands at 300 + i * 480, so row 5 is at
    // 2700. Rows 1 and 3 hold the lists, and the loop leaves TXT[1] and TXT[3] unassigned, so they
    // must not be used.
    for (int i = 0; i < 6; ++i) {
        // The fields and lists are bold, their labels are not.
        LBL[i] = makeLabel(FrameXP1, QStringLiteral("LBL_%1").arg(i).toUtf8().constData(), captions[i]);
        LBL[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(LBL[i], 150, 300 + i * 480, 1900, 360);
        QWidget* field = nullptr;
        if (i == 1) {
            field = CMBgorev;
        } else if (i == 3) {
            field = CMBdurum;
        } else {
            TXT[i] = new QLineEdit(FrameXP1);
            TXT[i]->setObjectName(QStringLiteral("TXT_%1").arg(i));
            field = TXT[i];
        }
        field->setFont(bold);
        placeTwips(field, 2150, 300 + i * 480, 3600, 360);
    }
    // The name is the key the details are stored under, so it can be seen but not edited.
    TXT[0]->setEnabled(false);
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("KAYDET / DEĞİŞTİR"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));
    placeTwips(BtnKaydet, 5900, 300, 1950, 500);
    placeTwips(BtnKapat, 5900, 900, 1950, 500);

    // Tab follows the fields top to bottom, then the buttons (the two lists were made first).
    QWidget* order[] = {TXT[0], CMBgorev, TXT[2], CMBdurum, TXT[4], TXT[5], BtnKaydet, BtnKapat};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm4OgretmenBilgiGirisi::BtnKaydet_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm4OgretmenBilgiGirisi::closeWindow);
}

void Frm4OgretmenBilgiGirisi::load() {
    placeAtMainTopLeft(this);
    CMBgorev->clear();
    CMBgorev->addItems(kGorevler);
    // A combo box selects its first entry when filled. Index -1 undoes that, so a teacher without
    // a record shows no duty instead of the first one.
    CMBgorev->setCurrentIndex(-1);
    CMBdurum->clear();
    CMBdurum->addItems(kDurumlar);
    CMBdurum->setCurrentIndex(-1);
    const Grid& list = *frm_->GridDersOgretmen;
    // Row 0 is the heading, so a teacher is taken only from a row below it; column 4 holds the
    // name.
    if (list.rows() >= 2 && list.row() >= 1) {
        ogretmen_ = list.text(list.row(), 4);
        ogretmenAlindi_ = true;
    }
    TXT[0]->setText(ogretmen_);
    TXT[0]->setEnabled(false);
    if (!ogretmenAlindi_) return;
    showStoreErrors([&] { OgretmenBilgiAl(); });
}

void Frm4OgretmenBilgiGirisi::OgretmenBilgiAl() {
    // When no record matches, the loop does not run and the fields stay as load left them, ready
    // for a first entry.
    const QList<Row> rows = Baglanti().select(
        QStringLiteral(R"(SELECT * FROM "ögretmenler" WHERE "ögretmen" = ? ORDER BY rowid)"), {ogretmen_});
    // With several records the last one read stays on show.
    for (const Row& row : rows) {
        TXT[0]->setText(ogretmen_);
        const QString gorev = row[u"görev"];
        // An empty duty is shown as entry 2, ÖĞRETMEN, and an empty status below likewise as entry
        // 2, ÜCRETLİ. A later save passes these shown values to the store.
        selectStored(CMBgorev, gorev.isEmpty() ? kGorevler[2] : gorev);
        TXT[2]->setText(row[u"branş"]);
        const QString durum = row[u"durum"];
        selectStored(CMBdurum, durum.isEmpty() ? kDurumlar[2] : durum);
        TXT[4]->setText(row[u"görevyeri"]);
        TXT[5]->setText(row[u"kursgörevyeri"]);
    }
}

void Frm4OgretmenBilgiGirisi::BtnKaydet_Click() {
    if (!ogretmenAlindi_) {
        Dialogs::message(QStringLiteral("Bilgileri kaydedilecek öğretmen yok. Ders ve öğretmen listesinde bir satır "
                                        "seçip bu pencereyi yeniden açınız."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const TeacherStore::Details details{
        ogretmen_, CMBgorev->currentText(), TXT[2]->text(), CMBdurum->currentText(), TXT[4]->text(), TXT[5]->text()};
    bool added = false;
    // saveDetails tells through its result whether a record was added or an existing one updated,
    // which picks the message. When runAction returns false, neither message appears.
    if (!runAction([&](Store& db) { added = TeacherStore::saveDetails(db, details); })) return;
    Dialogs::message(added ? QStringLiteral("KAYIT TAMAMLANDI.") : QStringLiteral("KAYIT GÜNCELLENDİ."),
                     Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}
