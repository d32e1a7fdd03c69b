/*
 * Lets the user delete chosen parts of the store, copy the store to a file, or replace it from
 * such a file. Each button's slot settles the questions first (confirmation, file name), and only
 * then does the work start. Deletion runs through runAction, while backup and restore catch
 * AppError themselves and end in showCopyFailure. The chosen file travels from slot to worker in
 * dosyaAdi_, so VeritabaniYedekle and VeritabaniGeriYukle need it set before they are called.
 */
#include "Frm10VeritabaniTemizleme.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "AnaFrm.h"
#include "Genel.h"
#include "StoreMaintenance.h"
#include "UserAction.h"
#include "dialogs/Dialogs.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {
// Pairs of description and pattern, separated by bars; the save and the open dialog share them, so
// a backup is offered under the same types when it is looked for again.
const QString kFilter = QStringLiteral("Ulvenra-Yedek veri tabanı dosyası(*.ulv)|*.ulv|Tüm Dosyalar(*.*)|*.*|");

}  // namespace

Frm10VeritabaniTemizleme::Frm10VeritabaniTemizleme(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm10VeritabaniTemizleme"));
    setWindowTitle(QStringLiteral("VERİTABANI YEDEKLEME VE TEMİZLEME İŞLEMİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("VERİTABANI TEMİZLEME/SİLME"));
    Label1 = makeLabel(FrameXP2, "Label1",
                       QStringLiteral("Yeni dönem kurs hazırlıkları için aşağıdaki veritabanı bilgilerini silebilirsiniz."));
    FrameXP1 = makeFrame(FrameXP2, "FrameXP1", QStringLiteral("Veritabanı Bilgileri"));
    const QStringList boxes{QStringLiteral("Kurum Bilgileri"), QStringLiteral("Dersler ve öğretmenler"),
                            QStringLiteral("Öğrenciler ve dersleri"), QStringLiteral("Ders programı"),
                            QStringLiteral("Gün - Saat ve Zaman çizelgesi")};
    // The index i is the only link between a caption and what gets deleted: it names the box,
    // fixes its place in CBox and is the number BtnSil_Click passes to cleanStore. Reordering the
    // captions alone would make a tick stand for other data. Boxes are 420 twips apart, so box 4
    // starts at 360 + 4 * 420 = 2040 and ends at 2370, inside the frame's height of 2580.
    for (int i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(boxes[i], FrameXP1);
        box->setObjectName(QStringLiteral("CBox_%1").arg(i));
        placeTwips(box, 240, 360 + i * 420, 3600, 330);
        // clicked is not emitted by setChecked, so code that changes a tick itself must also call
        // CBox_Click to bring the delete button up to date.
        connect(box, &QCheckBox::clicked, this, [this, i] { CBox_Click(i); });
        CBox << box;
    }
    BtnSil = makeButton(FrameXP2, "BtnSil", QStringLiteral("ŞİMDİ TEMİZLE / SİL"));

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("VERİTABANI YEDEKLEME ve GERİ YÜKLEME"));
    Label2 = makeLabel(FrameXP3, "Label2",
                       QStringLiteral("Veritabanının yedeğini alabilir daha sonra bu yedeği geri yükleyebilirsiniz."));
    Label3 = makeLabel(
        FrameXP3, "Label3",
        QStringLiteral("Yedek veritabanınız \"ulv\" uzantılı bir dosya şeklinde sizin belirtiğiniz klasöre kayıt "
                       "edilecektir. Dilediğiniz zaman \"GERİ YÜKLE\" butonu ile yedek veritabanını geri "
                       "yükleyebilirsiniz."));
    BtnYedekAl = makeButton(FrameXP3, "BtnYedekAl", QStringLiteral("ŞİMDİ YEDEK AL"));
    BtnGeriYukle = makeButton(FrameXP3, "BtnGeriYukle", QStringLiteral("GERİ YÜKLE"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("KAPAT"));
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Positions count from each widget's parent, so the label and button at left 180 in FrameXP3
    // lie 180 twips inside that frame, not inside the window.
    placeTwips(FrameXP2, 120, 60, 4560, 4500);
    placeTwips(Label1, 180, 300, 4200, 660);
    placeTwips(FrameXP1, 180, 960, 4200, 2580);
    placeTwips(BtnSil, 180, 3720, 4200, 540);
    placeTwips(FrameXP3, 4800, 60, 4560, 4500);
    placeTwips(Label2, 180, 300, 4200, 660);
    placeTwips(Label3, 180, 1020, 4200, 1200);
    placeTwips(BtnYedekAl, 180, 2520, 4200, 660);
    placeTwips(BtnGeriYukle, 180, 3360, 4200, 660);
    placeTwips(BtnKapat, 8040, 4680, 1320, 420);

    QFont bold = BtnSil->font();
    bold.setBold(true);
    for (QPushButton* b : {BtnSil, BtnYedekAl, BtnGeriYukle}) b->setFont(bold);
    // No box is ticked at the start, so there is nothing to delete yet; CBox_Click enables the
    // button.
    BtnSil->setEnabled(false);

    connect(BtnSil, &QPushButton::clicked, this, &Frm10VeritabaniTemizleme::BtnSil_Click);
    connect(BtnYedekAl, &QPushButton::clicked, this, &Frm10VeritabaniTemizleme::BtnYedekAl_Click);
    connect(BtnGeriYukle, &QPushButton::clicked, this, &Frm10VeritabaniTemizleme::BtnGeriYukle_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm10VeritabaniTemizleme::BtnKapat_Click);
}

void Frm10VeritabaniTemizleme::load() { setSizeTwips(9600, 5700); }

// The index is not needed: the state is worked out afresh from all boxes, so with two ticked,
// clearing one leaves the button enabled and clearing the second disables it.
void Frm10VeritabaniTemizleme::CBox_Click(int) {
    BtnSil->setEnabled(false);
    for (QCheckBox* box : CBox)
        if (box->isChecked()) BtnSil->setEnabled(true);
}

void Frm10VeritabaniTemizleme::BtnSil_Click() {
    if (Dialogs::message(QStringLiteral("Veritabanındaki seçili bilgiler silinecek. Emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("SİLME İŞLEMİNİ ONAYLA")) != Dialogs::Yes)
        return;
    // Collects positions, not captions: with the first and fourth boxes ticked the list is {0, 3}.
    QList<int> ticked;
    for (int i = 0; i < CBox.size(); ++i)
        if (CBox[i]->isChecked()) ticked << i;
    {
        // The inner block ends the busy pointer's life before the completion message opens. When
        // runAction returns false the slot ends without that message.
        BusyCursor busy;
        if (!runAction([&](Store&) { cleanStore(ticked); })) return;
    }
    Dialogs::message(QStringLiteral("İşlem tamamlandı. "), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// Loops only when the user declines to replace an existing file, which brings the dialog back for
// another name. Cancelling, or choosing the store in use, ends the slot with nothing written.
void Frm10VeritabaniTemizleme::BtnYedekAl_Click() {
    for (;;) {
        // The dialog's own overwrite question is turned off because the loop asks it below;
        // otherwise the user would be asked twice.
        const QString name = Dialogs::saveFile(QStringLiteral("YEDEK VERİ TABANI KAYDET"), kFilter, QString(), QString(),
                                               /*confirmOverwrite=*/false);
        if (name.isEmpty()) return;
        // Tested before the question about an existing file, so that nobody is offered to replace
        // the live store with its own copy.
        if (isLiveStorePath(name)) {
            Dialogs::message(QStringLiteral("Yedek, programın kullandığı veri tabanı dosyasının üzerine alınamaz. "
                                            "Lütfen başka bir dosya adı seçiniz."),
                             Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
            return;
        }
        // The older file is only replaced once the new copy is complete.
        if (QFileInfo::exists(name) &&
            Dialogs::message(QStringLiteral("Bu isimde bir dosya zaten kayıtlı. Değiştirilsin mi?"), Dialogs::Question,
                             Dialogs::YesNo, QStringLiteral("Uyarı")) != Dialogs::Yes)
            continue;
        dosyaAdi_ = name;
        VeritabaniYedekle();
        return;
    }
}

// Expects dosyaAdi_ to be set and checked by the caller. The failure path returns without
// resetting the pointer because showCopyFailure does that itself.
void Frm10VeritabaniTemizleme::VeritabaniYedekle() {
    Dialogs::busyCursor();
    try {
        backupStore(dosyaAdi_);
    } catch (const AppError& e) {
        showCopyFailure(e);
        return;
    }
    Dialogs::message(QStringLiteral("Veritabanı Yedekleme İşlemi Tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
    Dialogs::normalCursor();
}

void Frm10VeritabaniTemizleme::BtnGeriYukle_Click() {
    const QString name = Dialogs::openFile(QStringLiteral("YEDEK VERİ TABANI AÇ"), kFilter);
    if (name.isEmpty()) return;
    dosyaAdi_ = name;
    VeritabaniGeriYukle();
}

// The order matters: the source is checked first, then the other windows are closed, and only then
// is the store replaced. A failure in the check or the restore goes to the same error box.
void Frm10VeritabaniTemizleme::VeritabaniGeriYukle() {
    Dialogs::busyCursor();
    QString kept;
    try {
        // A file that cannot be restored leaves every window as it was.
        checkRestoreSource(dosyaAdi_);
        // The other windows would go on showing, and could write back, the data being replaced.
        if (AnaFrm* main = AnaFrm::instance(); main && !main->closeOtherWindows(this)) {
            // The other windows did not all close, so the restore is given up before the store is
            // touched. No error is shown on this path, so the pointer is reset here.
            Dialogs::normalCursor();
            return;
        }
        // Returns the file holding the store as it was before the restore; the closing message
        // names it so the user can go back to it.
        kept = restoreStore(dosyaAdi_);
    } catch (const AppError& e) {
        showCopyFailure(e);
        return;
    }
    if (AnaFrm* main = AnaFrm::instance()) main->refreshCaption();
    Dialogs::message(QStringLiteral("Veritabanı geri yükleme işlemi tamamlandı.") +
                         QStringLiteral("\r\nGeri yüklemeden önceki veri tabanı şu dosyaya yedeklendi:\r\n") + kept,
                     Dialogs::Information, Dialogs::OkOnly, QStringLiteral("BİLGİ"));
    Dialogs::normalCursor();
}

// The advice to close the other user's copy is given only where another program holds the lock.
void Frm10VeritabaniTemizleme::showCopyFailure(const AppError& error) {
    // Both callers arrive with the busy pointer on; it is reset before the box opens so the user
    // can answer with a normal one.
    Dialogs::normalCursor();
    QString text = error.describeWithCode();
    if (error.cause() == AppError::Cause::Busy)
        text +=
            QStringLiteral("\r\nEğer veri tabanı farklı bir kullanıcı tarafından açık ise kapatıp tekrar deneyiniz.");
    Dialogs::message(text, Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("Hata Oluştu."));
}

void Frm10VeritabaniTemizleme::BtnKapat_Click() { closeWindow(); }
