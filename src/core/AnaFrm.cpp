/*
 * Builds the main window and runs it: a menu strip with its buttons on top, the MDI area in the
 * middle and a help pane at the right. The constructor only creates and files the widgets; baslat
 * then fits the window to the screen, opens the store and fills the help grid, so it has to run
 * after construction. Each later resize goes through applySizeRules, which works in twips of the
 * outer frame. A menu click arrives as an index, is looked up among the windows already open and
 * then in a static table of factories filled through registerWindow.
 */
#include "AnaFrm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "ChildWindow.h"
#include "Genel.h"
#include "Kurum.h"
#include "MenuIcons.h"
#include "MenuTable.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "ucSSTab.h"
#include "widgets/MenuButton.h"

namespace {

// Set at the end of the constructor, so instance() gives null while the window is still being
// built and again after it is destroyed.
AnaFrm* g_instance = nullptr;

int px(double twips) {
    return Text::twipsToPixels(twips);
}
QRect pxRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

// Places and sizes of the fixed parts, in twips.
constexpr int kStripLeft = 75;
constexpr int kStripTop = 75;
constexpr int kMenuStripHeight = 1665;
constexpr int kPicture3Top = 60;
constexpr int kPicture3Width = 4320;
constexpr int kPicture3Height = 1780;
// The strip's width is its content plus equal margins: 75 + 4065 + 75 = 4215. Change kHelpLeft,
// kHelpWidth and this value together, or the grid and the hints sit off centre or get cut at the
// right.
constexpr int kHelpStripWidth = 4215;
constexpr int kHelpWidth = 4065;
constexpr int kHelpLeft = 75;
// The heading label above the grid runs from 450 to 450 + 465 = 915, which leaves 60 twips before
// the grid starts. applySizeRules reads this place back from the grid's y.
constexpr int kGridTop = 975;
constexpr int kGridRowTwips = 480;  // the help grid's rows hold two lines

constexpr quint32 kWhite = 0x00FFFFFFu;

// Used by tarihEtiketi when the program file's path is empty or names no existing file.
const QString kDateFallback = QStringLiteral("21.10.2018");

// Order is meaning here: GridYardimHazirla numbers the steps by their position, so a line inserted
// in the middle renumbers those after it.
const char16_t* const kHelpSteps[] = {
    u"Excel'den öğrenci ve dersleri alın",
    u"Kurum bilgilerini girin",
    u"Ders-Öğretmen Girişinde öğrenci sayısı az olan dersleri silin yada başka bir öğretmene gönderin",
    u"Kurs yapılacak saatleri, Gün / Saat ve zaman çizelgesini girin",
    u"Derslerin kaç grup oluşturulacağını belirleyin",
    u"Öğretmen Ders Programını hazırlayın",
    u"Öğretmenlere derslik atayın",
    u"Öğrencileri, oluşturduğunuz gruplara yerleştirin (Otomatik veya Elle)",
    u"Kurs çakışmalarını kontrol edin ve dersi çakışan öğrencileri diğer kurslara verin",
    u"RAPOR: Kurs programı - tablo",
    u"RAPOR: Öğrenci ders ve yoklama listesi",
    u"RAPOR: Öğrenci ders listesi - Toplu",
    u"RAPOR: Kurs açma ve görevlendirme onayı ",
    u"RAPOR: Kurs Ücret Onayı ",
    u"RAPOR: Devamsızlık raporları (kurs devam ederken)",
    u"RAPOR: Kurs Hizmet Puanı Yazısı (Kurs bitiminde)",
};

// Top and height are twips and both are lower limits: buildHelpPane moves a hint down when the
// text before it ends later, and makes its label taller when the text needs it. The name becomes
// the object name, without which AddTabControl throws.
struct Hint {
    const char* name;
    int top;
    int height;
    const char16_t* text;
};

// The hints of the "YARDIM" tab, top to bottom.
const Hint kHints[] = {
    {"Label4", 420, 1365,
     u"1) Excel 'den öğrenci alma işleminden sonra \"Bilgi Girişi / Ders ve Öğretmen Girişi\" bölümünden  derslerin "
     u"öğrenci sayılarını kontrol ederek öğrenci sayısı 10 un altında olan dersleri \"Ders Öğretmen Değiştir\" "
     u"bölümünden diğer öğretmenlere kaydırın. Yada derslerin başına tik atarak silin."},
    {"Label5", 1680, 690,
     u"2) Ders saati 4 veya 6 olan dersler için, \"Ders Öğretmen Girişi\"nde derse tıklatarak seçin ve \"Ders saati "
     u"değiştir\" bölümünden  saati arttırın."},
    {"Label2", 2340, 840,
     u"3) Yeni eklenen öğrenciye ders (kurs) eklemek için, \"Kurs işlemleri / Kurs değiştirme-ekleme-silme\" "
     u"bölümünü kullanın."},
    {"Label3", 3060, 840,
     u"4) Kurs kapatma ve başka bir kurs ile birleştirme işlemlerini \"Kurs işlemleri / Kurs Birleştirme\" "
     u"bölümünden yapın."},
    {"Label6", 3720, 1215,
     u"5) Öğretmen Ders Programı hazırlama bölümünde derse tıklatın hangi güne o dersi koymak istiyorsanız gün -saat "
     u"tablosundan işaretleyin ve kaydedin. Hızlı program hazırlama için dersleri seçin, öğretmenin istediği günleri "
     u"yandaki günler listesinden işaretleyin \"PROGRAM HAZIRLA\" butonuna tıklatın."},
    {"Label7", 4980, 1215,
     u"6) Kurs Çakışmaları bölümünde öğrencinin kursu çakışan dersini silin YADA başka bir öğretmenin aynı adlı "
     u"dersine gönderin. (Öğrenciyi gönderebileceğiniz müsait olan diğer kurslar gösterilir.) YADA öğrencinin diğer "
     u"derslerindeki grupları değiştirerek öğrencinin çakışan dersine yer açın."},
};

QFont tahoma(bool bold = false) {
    return Fonts::font(QStringLiteral("Tahoma"), 8.25, bold);
}

// A plain child widget does not paint its palette's window colour unless autoFillBackground is on,
// so both settings are needed. The parent may be null for a panel that a layout adopts later.
QWidget* panel(const QString& name, QWidget* parent, const QColor& colour) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    return w;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent, const QColor& colour, bool bold,
              Qt::Alignment alignment) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(tahoma(bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(alignment);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// Serves measuring only; the button itself receives the two captions separately. An empty second
// caption adds no line break, which would otherwise count as a further line of height.
QString buttonText(const MenuTable::Item& item) {
    return item.caption2.isEmpty() ? item.caption1 : item.caption1 + u'\n' + item.caption2;
}

// Pixels. captionRoom reserves this width plus a gap of 5 and pictureSize returns the same value,
// so captions and picture of a small button stay apart only while both use it.
constexpr int kSmallPicture = 20;

// The room the captions have on a button (the picture stands above them or at their left).
QRect captionRoom(const MenuTable::Item& item) {
    // Four pixels are kept free on each side. A small button loses another 25 at the left: one 120
    // pixels wide leaves 120 - 8 - 25 = 87 for its captions.
    const QRect area = QRect(0, 0, px(item.width), px(item.height)).adjusted(4, 4, -4, -4);
    return item.large() ? area : area.adjusted(kSmallPicture + 5, 0, 0, 0);
}

// The captions' font: Tahoma 8.25, made a little smaller where the captions would not fit the button
// with the installed stand-in font (a word wider than the button, or more lines than it holds).
QFont captionFont(const MenuTable::Item& item) {
    // The limit called lines below is a height in pixels, not a number of lines: for a large
    // button it is the room less 16 for the picture and 3 for the gap.
    QFont f = tahoma();
    const QRect room = captionRoom(item);
    // A large button keeps at least 16 pixels for its picture.
    const int lines = item.large() ? room.height() - 16 - 3 : room.height();
    const QString text = buttonText(item);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Tries 8.25, 8.0 and so on down to 6.75, and stops at the first size that fits. When none
    // does, the font keeps 6.75 and the captions may still be cut.
    for (double size = 8.25; size > 6.5; size -= 0.25) {
        f.setPointSizeF(size);
        const QFontMetrics metrics(f);
        // Checked apart from the height because word wrap breaks between words only: a single word
        // that is too wide would stick out although the height fits.
        const bool wordsFit = std::all_of(
            words.begin(), words.end(), [&](const QString& w) { return metrics.horizontalAdvance(w) <= room.width(); });
        const int height = metrics.boundingRect(room, int(Qt::AlignHCenter | Qt::TextWordWrap), text).height();
        if (wordsFit && height <= lines) break;
    }
    return f;
}

// The size of a button's picture: as large as the button leaves room for above its captions.
int pictureSize(const MenuTable::Item& item, const QFontMetrics& metrics) {
    if (!item.large()) return kSmallPicture;
    const QRect area = captionRoom(item);
    const int textHeight =
        metrics.boundingRect(area, int(Qt::AlignHCenter | Qt::TextWordWrap), buttonText(item)).height();
    // The picture gets what the captions leave, but at least a third of the height. With a height
    // of 60 and captions of 26 that is 60 - 26 - 3 = 31; with 40 and 30 the rest is 7, so the
    // third, 13, wins. The area's width and 32 pixels cap the result.
    const int room = std::max(area.height() - textHeight - 3, area.height() / 3);
    return std::min({room, area.width(), 32});
}

}  // namespace

AnaFrm::AnaFrm(QWidget* parent)
    : QMainWindow(parent), mdi_(new QMdiArea), programFile_(QCoreApplication::applicationFilePath()) {
    setObjectName(QStringLiteral("AnaFrm"));
    setWindowTitle(QStringLiteral("KURS İŞLEMLERİ"));
    setWindowIcon(MenuIcons::programIcon());
    setFont(tahoma());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("AnaFrmClient"));
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Has to come before addWidget, since picture2_ is created in there; the same holds for
    // buildHelpPane and picture1_. Both panels start without a parent and become children of the
    // client widget through the layouts.
    buildMenuPanel();
    rows->addWidget(picture2_);
    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(0);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    mdi_->setBackground(QApplication::palette().color(QPalette::Dark));
    // A child window that does not fit (a small main window, large type) is reached by scrolling.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the MDI area stretches, so it takes over the width when the help pane is hidden.
    lower->addWidget(mdi_, 1);
    buildHelpPane();
    lower->addWidget(picture1_);
    rows->addLayout(lower, 1);
    setCentralWidget(client);

    // Smaller than this the menu and the help pane no longer fit.
    setMinimumSize(px(kMinWidthTwips), px(kMinHeightTwips));
    g_instance = this;
}

AnaFrm::~AnaFrm() {
    // With a second main window the pointer names the newer one; destroying the older must not
    // clear it.
    if (g_instance == this) g_instance = nullptr;
}

AnaFrm* AnaFrm::instance() {
    return g_instance;
}

void AnaFrm::buildMenuPanel() {
    picture2_ = panel(QStringLiteral("Picture2"), nullptr, Qt::white);
    picture2_->setFixedHeight(px(kMenuPanelHeightTwips));

    ucSSTab1_ = new ucSSTab(picture2_);
    ucSSTab1_->setObjectName(QStringLiteral("ucSSTab1"));
    ucSSTab1_->setFont(tahoma());
    ucSSTab1_->setBackColor(kWhite);
    const QStringList captions = MenuTable::tabCaptions();
    // The tabs must exist before their captions are set, as setTabCaption throws for an index
    // outside the strip.
    ucSSTab1_->setTabs(int(captions.size()));
    for (int i = 0; i < captions.size(); ++i) ucSSTab1_->setTabCaption(i, captions[i]);
    ucSSTab1_->setGeometry(px(kStripLeft), px(kStripTop), px(kMinWidthTwips - kPicture3Width - 600),
                           px(kMenuStripHeight));
    // The strip comes up on the tab it was laid out on; the start-up selects the first one.
    ucSSTab1_->setTabSelIdx(2);

    // The order of calls matters: the font is chosen first because the picture's size is measured
    // with it, and the object name and the geometry are set before AddTabControl. That call throws
    // for a widget without a name and shifts buttons of tabs other than the selected one out of
    // view from the place they have at that moment.
    for (const MenuTable::Item& item : MenuTable::items()) {
        auto* button = new MenuButton(item.index, ucSSTab1_);
        button->setObjectName(QStringLiteral("BtnMenu_%1").arg(item.index));
        button->setFont(captionFont(item));
        const QFontMetrics metrics(button->font());
        button->setCaption1(item.caption1);
        button->setCaption2(item.caption2);
        button->setPicturePosition(item.large() ? MenuButton::PicturePosition::Top : MenuButton::PicturePosition::Left);
        button->setPictureTrue(MenuIcons::menuPicture(item.index, pictureSize(item, metrics)));
        button->setGeometry(pxRect(item.left, item.top, item.width, item.height));
        connect(button, &MenuButton::indexClicked, this, &AnaFrm::BtnMenu_Click);
        ucSSTab1_->AddTabControl(item.tab, button);
        menuButtons_[item.index] = button;
    }

    picture3_ = panel(QStringLiteral("Picture3"), picture2_, QApplication::palette().color(QPalette::Base));
    picture3_->setGeometry(
        pxRect(kMinWidthTwips - kPicture3Width - 400, kPicture3Top, kPicture3Width, kPicture3Height));

    image2_ = new QLabel(picture3_);
    image2_->setObjectName(QStringLiteral("Image2"));
    image2_->setGeometry(pxRect(0, 90, 3495, 1080));
    // The banner is made for the label's size, so the geometry has to be set before this line.
    image2_->setPixmap(MenuIcons::banner(image2_->size()));
    image2_->setScaledContents(true);

    // This button is not in the menu's table; it is connected through clicked, so its index -1
    // never reaches BtnMenu_Click.
    btnYardim_ = new MenuButton(-1, picture3_);
    btnYardim_->setObjectName(QStringLiteral("BtnYardim"));
    btnYardim_->setFont(tahoma());
    btnYardim_->setGeometry(pxRect(3525, 300, 765, 765));
    btnYardim_->setCaption1(QStringLiteral("Gizle"));
    btnYardim_->setPicturePosition(MenuButton::PicturePosition::Top);
    btnYardim_->setPictureTrue(MenuIcons::helpPicture(20));
    btnYardim_->setToolTip(QStringLiteral("İşlem Basamakları / Yardım"));
    connect(btnYardim_, &QAbstractButton::clicked, this, &AnaFrm::BtnYardim_Click);

    lblTarih_ = label(QStringLiteral("LBLtarih"), QString(), picture3_, QColor(64, 64, 64), true, Qt::AlignCenter);
    lblTarih_->setWordWrap(false);
    lblTarih_->setGeometry(pxRect(150, 1425, 4170, 195));
}

void AnaFrm::buildHelpPane() {
    picture1_ = panel(QStringLiteral("Picture1"), nullptr, Qt::white);
    picture1_->setFixedWidth(px(kHelpPaneWidthTwips));

    ucSSTab2_ = new ucSSTab(picture1_);
    ucSSTab2_->setObjectName(QStringLiteral("ucSSTab2"));
    ucSSTab2_->setFont(tahoma());
    ucSSTab2_->setBackColor(kWhite);
    // Tab 0 stays selected during the build: the heading and the grid keep their places, while the
    // hints filed under tab 1 are moved left out of view.
    ucSSTab2_->setTabs(2);
    ucSSTab2_->setTabCaption(0, QStringLiteral("İŞLEM BASAMAKLARI"));
    ucSSTab2_->setTabCaption(1, QStringLiteral("YARDIM"));
    ucSSTab2_->setGeometry(px(kStripLeft), px(kStripTop), px(kHelpStripWidth), px(7335));

    const QColor navy(0, 0, 128);
    QLabel* label1 =
        label(QStringLiteral("Label1"),
              QStringLiteral("Kurs programı hazırlarken aşağıdaki işlem basamaklarını sırayla takip edin."), ucSSTab2_,
              navy, true, Qt::AlignCenter);
    label1->setGeometry(pxRect(kHelpLeft, 450, kHelpWidth, 465));
    ucSSTab2_->AddTabControl(0, label1);

    gridYardim_ = new Grid(ucSSTab2_);
    gridYardim_->setObjectName(QStringLiteral("GridYardim"));
    gridYardim_->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    gridYardim_->setWordWrap(true);
    gridYardim_->setDefaultRowHeight(kGridRowTwips);
    gridYardim_->setGeometry(pxRect(kHelpLeft, kGridTop, kHelpWidth, 6000));
    ucSSTab2_->AddTabControl(0, gridYardim_);

    // Top to bottom; a hint that needs more lines than its place holds pushes the next ones down.
    int textBottom = 0;
    for (const Hint& hint : kHints) {
        QLabel* l = label(QString::fromLatin1(hint.name), QString::fromUtf16(hint.text), ucSSTab2_, navy, false,
                          Qt::AlignLeft | Qt::AlignTop);
        const int needed = l->heightForWidth(px(kHelpWidth));
        const int top = std::max(px(hint.top), textBottom + 6);
        l->setGeometry(px(kHelpLeft), top, px(kHelpWidth), std::max(px(hint.height), needed));
        // Follows the end of the text, not of the label. The label boxes overlap by design: the
        // first hint ends at 420 + 1365 = 1785 while the second starts at 1680. Using the box
        // height would push hints down with no need; the labels' translucent background keeps the
        // overlap from covering text.
        textBottom = top + needed;
        ucSSTab2_->AddTabControl(1, l);
    }
}

// Null for an index that has no button in the menu.
MenuButton* AnaFrm::btnMenu(int index) const {
    const auto it = menuButtons_.find(index);
    return it == menuButtons_.end() ? nullptr : it->second;
}

// Outer width with the window frame, as the size rules expect; before the window is first shown
// the frame counts as zero.
int AnaFrm::widthTwips() const {
    return Text::pixelsToTwips(frameGeometry().width());
}

int AnaFrm::heightTwips() const {
    return Text::pixelsToTwips(frameGeometry().height());
}

// ---- start-up ----

QString AnaFrm::tarihEtiketi(const QString& programFile) {
    QString date = kDateFallback;
    const QFileInfo file(programFile);
    if (!programFile.isEmpty() && file.exists()) date = Text::formatDate(file.lastModified().date());
    return QStringLiteral("Güncelleme Tarihi: ") + date;
}

void AnaFrm::placeOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The whole screen, not the part free of task bars; the 600 twips taken off the height below
    // stay free under the window.
    const QRect area = screen->geometry();
    // The outer size is what counts; the frame is known once the window has been shown.
    const QSize frame = frameGeometry().size() - size();
    resize(area.width() - frame.width(), area.height() - px(600) - frame.height());
    move(area.topLeft());
    // A window not shown yet gets its resize event only when shown; its parts are placed now.
    if (!isVisible()) applySizeRules();
}

// The order is fixed: a store path set beforehand is kept and only an empty one gets the default,
// the store is opened before its schema is prepared, and the title, built from KrmOkulAdi, comes
// last. A StoreError leaves this method with the later steps undone; baslatVeyaBildir catches it.
void AnaFrm::baslat() {
    placeOnScreen();
    ucSSTab1_->setTabSelIdx(0);
    ucSSTab2_->setTabSelIdx(0);
    setColourPalette();
    lblTarih_->setText(tarihEtiketi(programFile_));
    if (VeritabaniYolu.isEmpty()) VeritabaniYolu = defaultDatabasePath();
    VeritabaniAc();
    prepareStoreSchema();
    KurumBilgiAl();
    GridYardimHazirla();
    IlkTarih = QString();
    SonTarih = QString();
    refreshCaption();
}

void AnaFrm::refreshCaption() {
    setWindowTitle(QStringLiteral("KURS İŞLEMLERİ - ") + KrmOkulAdi);
}

// False means that the store failed and the user has been told; ending the program is left to the
// caller. Exceptions other than StoreError pass through.
bool AnaFrm::baslatVeyaBildir() {
    try {
        baslat();
        return true;
    } catch (const StoreError& e) {
        // Closed before the message, so that the store is not held open while the box waits for an
        // answer.
        VeritabaniKapat();
        Dialogs::normalCursor();
        Dialogs::message(
            QStringLiteral("Veri tabanı açılamadı, program kapatılacak.\n\nDosya: %1\nHata kodu: %2\nHata Adı: %3")
                .arg(VeritabaniYolu)
                .arg(e.code())
                .arg(e.describe()),
            Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("HATA UYARISI"));
        return false;
    }
}

// ---- help pane ----

void AnaFrm::GridYardimHazirla() {
    Grid& g = *gridYardim_;
    // Cutting back to the heading row first keeps the steps from being listed twice when the grid
    // is filled again.
    g.setRows(1);
    g.setCols(2);
    g.setText(0, 0, QStringLiteral("SIRA"));
    g.setText(0, 1, QStringLiteral("İŞLEM SIRASI"));
    for (int col = 0; col < 2; ++col) {
        g.setCellFontBold(0, col, true);
        g.setCellAlignment(0, col, Qt::AlignCenter);
    }
    for (const char16_t* step : kHelpSteps) {
        // Row 0 is the heading, so the new row's index is also the step's number, starting at 1.
        const int row = g.addRow();
        g.setText(row, 0, QString::number(row));
        g.setText(row, 1, QString::fromUtf16(step));
    }
    // The widths are set again here because the number of rows, which has just changed, decides
    // whether room for a scroll bar is kept.
    GridYardimAyarla();
}

void AnaFrm::GridYardimAyarla() {
    Grid& g = *gridYardim_;
    const int width = Text::pixelsToTwips(g.width());
    const int height = Text::pixelsToTwips(g.height());
    // Room for the vertical scroll bar when not every row fits.
    const int margin = height < g.rows() * kGridRowTwips ? 300 : 30;
    // The columns share the width 5 to 30. With 17 rows the content is 17 * 480 = 8160 twips high,
    // so a grid 6000 high keeps a margin of 300; at a width of 4065 a unit is 3765 / 35, about
    // 107.57, and the columns become 538 and 3227.
    const float unit = float(width - margin) / 35.0f;
    g.setColWidth(0, int(Text::roundHalfEven(5 * unit)));
    g.setColWidth(1, int(Text::roundHalfEven(30 * unit)));
}

void AnaFrm::BtnYardim_Click() {
    // isHidden tells whether the pane itself was hidden, while isVisible would also be false when
    // only the main window is not shown. The caption names what the next click does.
    if (!picture1_->isHidden()) {
        picture1_->hide();
        btnYardim_->setCaption1(QStringLiteral("Göster"));
    } else {
        picture1_->show();
        btnYardim_->setCaption1(QStringLiteral("Gizle"));
    }
}

// ---- size and close ----

void AnaFrm::applySizeRules() {
    // The least size counts the frame, which is known only once the window is shown.
    const QSize frame = frameGeometry().size() - size();
    const QSize least(px(kMinWidthTwips) - frame.width(), px(kMinHeightTwips) - frame.height());
    if (minimumSize() != least) setMinimumSize(least);
    const int width = widthTwips();
    const int height = heightTwips();
    const int picture3Width = Text::pixelsToTwips(picture3_->width());
    // Both places count from the outer width. At 15000 twips with a panel of 4320 the strip
    // becomes 10080 wide and, starting at 75, ends at 10155; the panel starts at 10280 and leaves
    // 400 at the right.
    ucSSTab1_->resize(px(std::max(0, width - picture3Width - 600)), ucSSTab1_->height());
    picture3_->move(px(std::max(0, width - picture3Width - 400)), picture3_->y());
    // The pane's height is what remains under the menu panel, held at zero because a small window
    // would make it negative.
    const int stripHeight = std::max(0, height - Text::pixelsToTwips(ucSSTab2_->y()) - kMenuPanelHeightTwips - 700);
    ucSSTab2_->resize(ucSSTab2_->width(), px(stripHeight));
    const int gridTop = Text::pixelsToTwips(gridYardim_->y());
    // A strip of 7335 twips gives the grid 7335 - 975 - 100 = 6260. Only the size is changed: the
    // grid's x belongs to the strip, which shifts it left while the other tab is selected. The
    // columns are then fitted to the new size.
    gridYardim_->resize(gridYardim_->width(), px(std::max(0, stripHeight - gridTop - 100)));
    GridYardimAyarla();
}

void AnaFrm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    applySizeRules();
}

void AnaFrm::closeEvent(QCloseEvent* event) {
    // Refused up front, so that each early return leaves the window open; only a Yes accepts the
    // event.
    event->ignore();
    // The event loop runs on while the question is shown, so a second close request can arrive; it
    // is dropped instead of opening another box.
    if (askingToClose_) return;
    askingToClose_ = true;
    const Dialogs::Answer answer =
        Dialogs::message(QStringLiteral("Programdan çıkmak istediğinizden emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("PROGRAMI KAPAT"));
    askingToClose_ = false;
    if (answer != Dialogs::Yes) return;
    // Ends at once: no child window is asked or closed first.
    event->accept();
    QCoreApplication::exit(0);
}

// A window that refuses to close makes the result false but does not stop the others from being
// asked. The widget to keep may be a window or something inside one; null keeps none except the
// main window.
bool AnaFrm::closeOtherWindows(QWidget* keep) {
    bool allClosed = true;
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        if (keep && (sub == keep || sub->isAncestorOf(keep))) continue;
        if (!sub->close()) allClosed = false;
    }
    // Closing one window may delete others in the list, so guarded pointers are collected first
    // and tested again in the loop.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows) {
        // Only visible plain windows count; dialogs, popups and tool tips have another window type
        // and are left alone.
        if (!w || w == this || !w->isVisible() || w->windowType() != Qt::Window) continue;
        if (keep && (w == keep || w->isAncestorOf(keep))) continue;
        if (!w->close()) allClosed = false;
    }
    return allClosed;
}

// ---- the menu's window table ----

std::map<int, AnaFrm::WindowFactory>& AnaFrm::windowTable() {
    // Created on the first call, so registerWindow also works from static initialisers in other
    // source files, whatever order they run in.
    static std::map<int, WindowFactory> table;
    return table;
}

void AnaFrm::registerWindow(int index, WindowFactory factory) {
    // Registering an index again replaces the earlier factory.
    windowTable()[index] = std::move(factory);
}

bool AnaFrm::hasWindow(int index) {
    return windowTable().count(index) > 0;
}

// Null both for an index never opened and for a window deleted since, whose entry may still stand
// in the map.
ChildWindow* AnaFrm::openWindow(int index) const {
    const auto it = open_.find(index);
    return it == open_.end() ? nullptr : it->second.data();
}

void AnaFrm::BtnMenu_Click(int index) {
    // A window on its way out is not brought back; the click goes on and builds a new one, which
    // takes over its entry.
    if (ChildWindow* w = openWindow(index); w && !w->isClosing()) {
        w->bringToFront();
        return;
    }
    const auto it = windowTable().find(index);
    if (it == windowTable().end()) {
        Dialogs::message(QStringLiteral("Bu bölüm henüz hazır değil."), Dialogs::Information, Dialogs::OkOnly,
                         QStringLiteral("BİLGİ"));
        return;
    }
    // A window whose load fails is dropped and the failure shown; nothing escapes the click.
    QPointer<ChildWindow> w;
    const auto drop = [&] {
        open_.erase(index);
        // Still null when the factory itself threw; then there is nothing to remove but the entry.
        if (!w) return;
        // Inside the MDI area the surrounding sub-window must go as well, or an empty frame would
        // stay behind.
        QWidget* holder = w->subWindow() ? static_cast<QWidget*>(w->subWindow()) : w.data();
        holder->hide();
        holder->deleteLater();
    };
    try {
        w = it->second();
        // Entered before open() runs, so that openWindow already finds the window while it is
        // loading.
        open_[index] = w;
        // A window that closed itself while opening (its load failed) is on its way out.
        if (!w->open()) open_.erase(index);
    } catch (const std::exception& e) {
        drop();
        HataGoster(e);
    }
}
