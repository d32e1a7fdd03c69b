/*
 * Drives the custom widgets through their setters and simulated mouse and key input, then compares
 * what they report back. QTest runs initTestCase before the other slots, so the fonts are
 * installed before a widget is built. Each test makes its own widgets, on the stack or as children
 * of a window on the stack, and leaves nothing for the next. The typing test and the screenshot
 * show a window and wait for it, because focus and painting depend on the window system.
 */
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "TestSupport.h"
#include "text/Fonts.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/DatePicker.h"
#include "widgets/MenuButton.h"
#include "widgets/ProgressBar.h"

class TstWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::install(); }
    void captionedFrame();
    void progressBar();
    void datePicker();
    void datePickerTypedAfterAClick_shownWindow_data();
    void datePickerTypedAfterAClick_shownWindow();
    void menuButton();
    void screenshot();
};

void TstWidgets::captionedFrame() {
    CaptionedFrame frame("ÖĞRENCİ LİSTESİ");
    QCOMPARE(frame.caption(), QString("ÖĞRENCİ LİSTESİ"));
    QVERIFY(frame.captionFont().bold());
    frame.setCaptionBold(false);
    QVERIFY(!frame.captionFont().bold());
    QFont narrow = Fonts::font("Arial Narrow", 8.25, true);
    frame.setCaptionFont(narrow);
    // QFont equality covers family, size and weight, so the font set here must replace the earlier
    // one whole, including the bold flag cleared above.
    QCOMPARE(frame.captionFont(), narrow);
    frame.setCaptionColor(QColor(0, 0, 0xC0));
    QCOMPARE(frame.captionColor(), QColor(0, 0, 0xC0));
}

void TstWidgets::progressBar() {
    ProgressBar bar;
    QCOMPARE(bar.value(), 0);
    bar.setLimit(0);  // an empty course group: an empty bar, not the busy animation
    // Qt shows the busy animation when minimum and maximum are both 0, so a limit of 0 has to
    // become a maximum of 1.
    QCOMPARE(bar.maximum(), 1);
    QCOMPARE(bar.value(), 0);
    bar.setLimit(3);
    bar.advance();
    bar.advance();
    QCOMPARE(bar.value(), 2);
    // 2 + 5 passes the limit and is held at 3. A plain QProgressBar ignores a value beyond its
    // maximum, which would leave 2 standing.
    bar.advance(5);
    QCOMPARE(bar.value(), 3);
    bar.setCaption("Öğrenciler Yükleniyor.9. SINIF-MATEMATİK-%1");
    QVERIFY(bar.isTextVisible());
    // The %1 must come through as written, not be taken for a placeholder.
    QCOMPARE(bar.text(), QString("Öğrenciler Yükleniyor.9. SINIF-MATEMATİK-%1"));
    bar.setCaption("");
    QVERIFY(!bar.isTextVisible());
}

void TstWidgets::datePicker() {
    DatePicker picker;
    QCOMPARE(picker.date(), QDate::currentDate());
    // Attached after construction, so the initial date is not counted and the one change below
    // gives exactly 1.
    QSignalSpy changed(&picker, &QDateEdit::dateChanged);
    picker.setDate(QDate(2019, 3, 5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.dateText(), QString("05.03.2019"));
    QCOMPARE(picker.text(), QString("05.03.2019"));
    QVERIFY(picker.calendarPopup());
    // Qt returns null here unless the calendar popup is on, hence the check before it.
    QCalendarWidget* calendar = picker.calendarWidget();
    QVERIFY(calendar);
    QCOMPARE(calendar->locale().monthName(1), QString("Ocak"));
    QCOMPARE(calendar->locale().dayName(1), QString("Pazartesi"));
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
}

void TstWidgets::datePickerTypedAfterAClick_shownWindow_data() {
    QTest::addColumn<int>("cursor");  // where the click leaves the cursor in "18.12.2026": between two digits
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // Cursor positions count from 0: 1 splits the 18, 4 the 12 and 8 the 2026. Each row types one
    // whole section and expects the other two to stay, so "03" at 4 turns 18.12.2026 into
    // 18.03.2026.
    QTest::newRow("day") << 1 << int(QDateTimeEdit::DaySection) << "05" << QDate(2026, 12, 5);
    QTest::newRow("month") << 4 << int(QDateTimeEdit::MonthSection) << "03" << QDate(2026, 3, 18);
    QTest::newRow("year") << 8 << int(QDateTimeEdit::YearSection) << "2023" << QDate(2023, 12, 18);
}

// A click into a part of the date and the number typed: the click left the cursor between two digits,
// where each typed digit made no date and was refused, so the date stayed as it was.
void TstWidgets::datePickerTypedAfterAClick_shownWindow() {
    QFETCH(int, cursor);
    QFETCH(int, section);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QWidget window;
    auto* picker = new DatePicker(&window);
    picker->setDate(QDate(2026, 12, 18));
    picker->setGeometry(10, 10, 140, 24);
    window.resize(200, 60);
    window.show();
    window.activateWindow();
    // Keys go to the focus widget below, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The date's text sits in an inner line edit; the click has to land there to place the cursor.
    auto* edit = picker->findChild<QLineEdit*>();
    QVERIFY(edit);
    // The middle of the stretch of points that put the cursor there.
    QList<int> xs;
    // Tries every x at mid height, since where a digit falls depends on font and style. With hits
    // at 20 to 25, the click goes to index 3, x = 23, away from the edges where the cursor would
    // jump to a neighbour.
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == cursor) xs << x;
    QVERIFY(!xs.isEmpty());
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(xs[xs.size() / 2], edit->height() / 2));
    // The click alone must select the section, before a key is sent.
    QCOMPARE(int(picker->currentSection()), section);
    // The focus widget is looked up again for each key, so a change of focus between digits is
    // followed.
    for (const QChar key : typed) QTest::keyClicks(QApplication::focusWidget(), QString(key));
    QCOMPARE(picker->date(), date);
}

void TstWidgets::menuButton() {
    MenuButton button(5);
    button.setCaption1("Zaman Çizelgesi Girişi");
    button.setCaption2("Tablo");
    QCOMPARE(button.text(), QString("Zaman Çizelgesi Girişi\nTablo"));
    // mouseClick without a position aims at the widget's centre. The event is sent straight to the
    // button, so it need not be shown.
    button.resize(80, 76);
    QSignalSpy clicked(&button, &MenuButton::indexClicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The number given to the constructor comes back as the signal's argument.
    QCOMPARE(clicked.last(), QVariantList({5}));
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    // The count stays at 1: a disabled button must not emit.
    QCOMPARE(clicked.count(), 1);
    button.setPicturePosition(MenuButton::PicturePosition::Left);
    QCOMPARE(int(button.picturePosition()), 0);
}

// Lays the widgets out together for a picture to be looked at; the only check is that the window
// gets exposed.
void TstWidgets::screenshot() {
    QWidget window;
    window.setFont(Fonts::font("Tahoma", 8.25));
    window.resize(520, 210);
    auto* frame = new CaptionedFrame("Kurs Devamsızlık Tarihini Seçiniz.", &window);
    frame->setGeometry(10, 10, 260, 80);
    auto* picker = new DatePicker(frame);
    picker->setDate(QDate(2018, 10, 21));
    picker->setGeometry(80, 30, 120, 21);
    auto* blue = new CaptionedFrame("Grup sınırı (Bir gruptaki en fazla öğrenci )", &window);
    blue->setCaptionFont(Fonts::font("Arial Narrow", 8.25, true));
    blue->setCaptionColor(QColor(0, 0, 0xC0));
    blue->setGeometry(10, 100, 260, 60);
    auto* bar = new ProgressBar(&window);
    bar->setGeometry(10, 180, 480, 20);
    bar->setLimit(4);
    bar->advance(3);
    bar->setCaption("Öğrenciler Yükleniyor.9. SINIF-MATEMATİK-1.GRUP");

    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    {
        // Lives in its own block so that painting has ended before the pixmap is handed to the
        // buttons.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(2, 2, 28, 28);
    }
    auto* large = new MenuButton(21, &window);
    large->setGeometry(290, 10, 56, 76);
    large->setCaption1("Kurs Programı");
    large->setCaption2("Tablo");
    large->setPictureTrue(picture);
    auto* small = new MenuButton(10, &window);
    small->setGeometry(290, 95, 200, 36);
    small->setPicturePosition(MenuButton::PicturePosition::Left);
    small->setCaption1("Elle Öğrenci Gruplama");
    small->setPictureTrue(picture);
    auto* off = new MenuButton(11, &window);
    off->setGeometry(290, 135, 200, 36);
    off->setPicturePosition(MenuButton::PicturePosition::Left);
    off->setCaption1("Otomatik Öğrenci Gruplama");
    off->setPictureTrue(picture);
    // Same picture and layout as the button above, so the two show enabled and disabled side by
    // side.
    off->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    keepScreenshot(&window, "widgets.png");
}

QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
