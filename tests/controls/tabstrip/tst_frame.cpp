/*
 * Exercises ucFrame, a captioned container widget, through its defaults, click and double-click
 * signals, drawing, pointer and drop settings, and saving to a PropertyBag. The mouse tests send
 * hand-made events straight to a widget and record which signals the frame emits. The drawing
 * tests grab the frame into an image and compare single pixels with the container's colour and the
 * theme's shadow colour. Tests that depend on a shown window wait until it is exposed or active
 * first. Each test builds its own widgets, so no state passes from one to the next.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TestSupport.h"
#include "modThemeDrawing.h"
#include "ucFrame.h"
#include "ucSSTab.h"

using Quenvar::PropertyBag;

namespace {

// A frame whose clock the test sets.
class ClockedFrame : public ucFrame {
public:
    using ucFrame::ucFrame;
    // In milliseconds. It keeps its value until the test changes it, so both events of one click
    // see the same time.
    qint64 now = 0;

protected:
    // Replaces the frame's time source, so the interval between two releases is exact and does not
    // depend on how fast the test runs.
    qint64 TickCount() const override { return now; }
};

// A parent that counts the presses reaching it. Qt hands an ignored mouse press on to the parent
// widget, so a count of 0 after a press on a child shows that the child kept it.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
};

// Both events are handled before this returns, so signals can be checked at once. They go to w
// itself, whatever lies at pos, which is in w's coordinates.
void click(QWidget* w, QPoint pos) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The last button argument tells what is still held after the event: nothing after a release,
    // the left button after a press.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A shown window of one colour holding a frame.
struct FrameWindow {
    QWidget window;
    // Owned by window as its child and deleted with it.
    ucFrame* frame;
    explicit FrameWindow(const QString& caption) {
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(200, 220, 250));
        window.setPalette(pal);
        window.resize(320, 160);
        frame = new ucFrame(&window, QStringLiteral("ucFrame1"));
        frame->setCaption(caption);
        frame->setGeometry(10, 10, 300, 140);
    }
    // Renders the frame alone, so pixel coordinates count from its own top left corner, not from
    // the window's.
    QImage shot() { return frame->grab().toImage(); }
    QColor back() const { return QColor(200, 220, 250); }
    // Going through rgb() leaves 8-bit components and full opacity, the form in which a grabbed
    // pixel is read back.
    QColor shadow() const { return QColor(modThemeDrawing::ThemeColor(0x80000010u, frame->palette()).rgb()); }
};

}  // namespace

// QTest runs the private slots as tests; a slot whose name ends in _data fills the table of rows
// for the slot named before that ending.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void newFrame() {
        QWidget host;
        ucFrame frame(&host, QStringLiteral("ucFrame1"));
        QCOMPARE(frame.Caption(), QStringLiteral("ucFrame1"));
        QCOMPARE(frame.Alignment(), 0);
        QCOMPARE(frame.BorderStyle(), 1);
        QCOMPARE(frame.ForeColor(), 0x80000012u);
        QCOMPARE(frame.focusPolicy(), Qt::NoFocus);
        // At 15 twips to a pixel, 4020 / 15 = 268 and 2955 / 15 = 197.
        QCOMPARE(frame.size(), QSize(268, 197));  // 4020 x 2955 twips
        // An untouched frame writes an empty bag, so a caption equal to the instance name counts
        // as a default too.
        QVERIFY(frame.WriteProperties().isEmpty());
    }

    void doubleClickTiming_data() {
        QTest::addColumn<QList<qint64>>("releases");
        QTest::addColumn<QStringList>("events");
        const QString up = QStringLiteral("MouseUp"), click = QStringLiteral("Click"), dbl = QStringLiteral("DblClick");
        // The limit is exclusive: 10599 - 10000 = 599 still makes a double click, 600 does not.
        QTest::newRow("599 ms apart") << QList<qint64>{10000, 10599} << QStringList{up, click, up, click, dbl};
        QTest::newRow("600 ms apart") << QList<qint64>{10000, 10600} << QStringList{up, click, up, click};
        // A double click uses up its pair. The release at 10500 comes only 200 ms after the one at
        // 10300 but starts anew, and one at 10700 then pairs with it.
        QTest::newRow("a third quick release")
            << QList<qint64>{10000, 10300, 10500} << QStringList{up, click, up, click, dbl, up, click};
        QTest::newRow("a fourth makes a pair again")
            << QList<qint64>{10000, 10300, 10500, 10700}
            << QStringList{up, click, up, click, dbl, up, click, up, click, dbl};
        // Both releases carry the time 0 and so lie 0 ms apart, yet no DblClick follows: a time of
        // 0 does not count as an earlier release.
        QTest::newRow("no clock") << QList<qint64>{0, 0} << QStringList{up, click, up, click};
    }
    void doubleClickTiming() {
        QFETCH(QList<qint64>, releases);
        QFETCH(QStringList, events);
        QWidget host;
        auto* frame = new ClockedFrame(&host, QStringLiteral("F"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QStringList seen;
        connect(frame, &ucFrame::MouseUp, [&](Qt::MouseButton b, Qt::KeyboardModifiers, double x, double y) {
            // A failed QCOMPARE leaves only this lambda. MouseUp is then missing from seen, so the
            // comparison at the end fails as well.
            QCOMPARE(b, Qt::LeftButton);
            QCOMPARE(QPointF(x, y), QPointF(40, 50));
            seen << QStringLiteral("MouseUp");
        });
        connect(frame, &ucFrame::Click, [&] { seen << QStringLiteral("Click"); });
        connect(frame, &ucFrame::DblClick, [&] { seen << QStringLiteral("DblClick"); });
        for (qint64 t : releases) {
            frame->now = t;
            click(frame, QPoint(40, 50));
        }
        QCOMPARE(seen, events);
    }

    void aPressOnTheFrameGoesNoFurther() {
        PressCounter host;
        host.resize(300, 200);
        auto* frame = new ucFrame(&host, QStringLiteral("F"));
        frame->setGeometry(0, 0, 250, 150);
        auto* inside = new QPushButton(QStringLiteral("İÇERİ"), frame);
        inside->setGeometry(20, 40, 100, 30);
        auto* other = new QPushButton(QStringLiteral("dış"), &host);
        other->setGeometry(260, 10, 30, 30);
        host.show();
        // hasFocus() is true only in the active window, hence the activation and the wait before
        // the focus is set.
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        QSignalSpy clicks(frame, &ucFrame::Click);
        QSignalSpy pressed(inside, &QPushButton::clicked);
        // This point lies clear of the button, which covers x 20 to 119 and y 40 to 69.
        click(frame, QPoint(200, 100));
        QCOMPARE(host.presses, 0);
        QVERIFY(other->hasFocus());
        QCOMPARE(clicks.size(), 1);  // the release still reports a click
        QTest::mouseClick(inside, Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
    }

    void onlyItsOwnSurfaceReportsTheMouse_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("events");
        // The three events are one MouseMove, one MouseUp and one Click.
        QTest::newRow("the frame's surface") << QPoint(200, 100) << 3;
        QTest::newRow("a label inside") << QPoint(30, 50) << 0;
    }
    void onlyItsOwnSurfaceReportsTheMouse() {
        QFETCH(QPoint, at);
        QFETCH(int, events);
        QWidget host;
        host.resize(300, 200);
        auto* frame = new ucFrame(&host, QStringLiteral("F"));
        frame->setGeometry(0, 0, 250, 150);
        auto* label = new QLabel(QStringLiteral("Öğretmen"), frame);  // uses no mouse event
        label->setGeometry(20, 40, 100, 30);
        // Qt drops a move with no button held at a widget without mouse tracking, so without this
        // the label would not be offered the move at all.
        label->setMouseTracking(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        int seen = 0;
        connect(frame, &ucFrame::MouseMove, [&] { ++seen; });
        connect(frame, &ucFrame::MouseUp, [&] { ++seen; });
        connect(frame, &ucFrame::Click, [&] { ++seen; });
        // childAt() gives null over the bare surface, and then the frame itself is the target.
        QWidget* target = frame->childAt(at) ? frame->childAt(at) : frame;
        // For the label, (30, 50) in the frame becomes (10, 10).
        const QPoint pos = target->mapFrom(frame, at);
        QMouseEvent move(QEvent::MouseMove, pos, target->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        click(target, pos);
        QCOMPARE(seen, events);
    }

    void drawsTheEdgeAndTheCaption() {
        FrameWindow w(QStringLiteral("Kurum"));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QFontMetrics fm(w.frame->font());
        // With a caption the top edge runs at half the font's height, for example at row 8 for a
        // height of 16.
        const int mid = Quenvar::roundHalfEven(fm.height() / 2.0);
        QImage img = w.shot();
        QCOMPARE(img.pixelColor(5, mid), w.shadow());      // the top edge left of the caption
        QCOMPARE(img.pixelColor(9, mid), w.back());        // the gap before the caption
        QCOMPARE(img.pixelColor(250, mid), w.shadow());    // and after it
        QCOMPARE(img.pixelColor(0, 80), w.shadow());       // the left edge
        QCOMPARE(img.pixelColor(150, 80), w.back());       // the inside shows the container
        QCOMPARE(img.pixelColor(150, mid - 2), w.back());  // above the edge
        keepScreenshot(&w.window, QStringLiteral("frame-caption.png"));

        w.frame->setAlignment(ucFrame::AlignRight);
        img = w.shot();
        QCOMPARE(img.pixelColor(5, mid), w.shadow());
        // The probe sits 3 pixels left of where the caption starts. For a caption 40 pixels wide
        // that is 300 - 13 - 40 - 3 = 244.
        QCOMPARE(img.pixelColor(300 - 13 - fm.horizontalAdvance(QStringLiteral("Kurum")) - 3, mid), w.back());
        QCOMPARE(img.pixelColor(296, mid), w.shadow());

        w.frame->setCaption(QString());  // a closed frame whose top edge lies at 0
        img = w.shot();
        QCOMPARE(img.pixelColor(9, 0), w.shadow());
        QCOMPARE(img.pixelColor(150, 0), w.shadow());

        // This style drops the caption along with the edge, which is why a caption is set again
        // before the check.
        w.frame->setBorderStyle(0);  // nothing at all
        w.frame->setCaption(QStringLiteral("Kurum"));
        img = w.shot();
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) QCOMPARE(img.pixelColor(x, y), w.back());
    }

    void aLongCaptionIsCut() {
        FrameWindow w(QStringLiteral("Çok uzun bir başlık ki bu çerçevenin üst kenarına hiç sığmaz ve kesilir"));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const int mid = Quenvar::roundHalfEven(QFontMetrics(w.frame->font()).height() / 2.0);
        const QImage img = w.shot();
        QCOMPARE(img.pixelColor(5, mid), w.shadow());
        QCOMPARE(img.pixelColor(296, mid), w.shadow());  // the edge comes back after the cut caption
        keepScreenshot(&w.window, QStringLiteral("frame-long-caption.png"));
    }

    // The two setters treat an unknown value differently: the drop mode silently keeps its old
    // value, while the pointer throws error 380 and keeps its old value.
    void pointerAndDropMode() {
        ucFrame frame;
        frame.setOLEDropMode(1);
        QVERIFY(frame.acceptDrops());
        frame.setOLEDropMode(2);  // ignored
        QCOMPARE(frame.OLEDropMode(), 1);
        frame.setOLEDropMode(0);
        QVERIFY(!frame.acceptDrops());
        frame.setMousePointer(2);
        QCOMPARE(frame.cursor().shape(), Qt::CrossCursor);
        QPixmap icon(8, 8);
        icon.fill(Qt::red);
        frame.setMouseIcon(icon);
        // 99 takes the picture given to setMouseIcon() as the cursor.
        frame.setMousePointer(99);
        QCOMPARE(frame.cursor().shape(), Qt::BitmapCursor);
        try {
            frame.setMousePointer(50);
            QFAIL("an unknown pointer was taken");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), 380u);
        }
        QCOMPARE(frame.MousePointer(), 99);
    }

    void saveAndLoad() {
        QWidget host;
        ucFrame frame(&host, QStringLiteral("ucFrame1"));
        QSignalSpy marks(&frame, &ucFrame::PropertyChanged);
        frame.setAlignment(ucFrame::AlignCenter);
        frame.setCaption(QStringLiteral("Öğretmen"));
        frame.setBorderStyle(0);
        frame.setForeColor(0xFF);
        frame.setMousePointer(3);
        frame.setOLEDropMode(1);
        frame.setRightToLeft(true);
        frame.setEnabled(false);
        QFont f = frame.font();
        f.setBold(true);
        frame.setFont(f);
        // One mark for each of the nine setter calls above, all of which change a value.
        QCOMPARE(marks.size(), 9);
        frame.BackColor = 5;  // kept for the host, never saved

        const PropertyBag bag = frame.WriteProperties();
        QStringList keys;
        for (const auto& e : bag) keys << e.first;
        // The order is compared too: keys come in the order of writing, not in that of the setter
        // calls.
        QCOMPARE(keys, (QStringList{"Alignment", "Font", "Caption", "BorderStyle", "Enabled", "ForeColor",
                                    "MousePointer", "OLEDropMode", "RightToLeft"}));
        ucFrame copy(&host, QStringLiteral("ucFrame2"));
        copy.ReadProperties(bag);
        // Saving what was just loaded must give the same bag, so no saved value is lost or altered
        // on the way.
        QCOMPARE(copy.WriteProperties(), bag);
        QCOMPARE(copy.Caption(), QStringLiteral("Öğretmen"));
        QVERIFY(copy.font().bold());
        QVERIFY(!copy.Enabled());
        QVERIFY(copy.acceptDrops());

        ucFrame fresh(&host, QStringLiteral("ucFrame3"));
        fresh.ReadProperties({{"caption", QStringLiteral("Küçük harfli anahtar")}});
        QCOMPARE(fresh.Caption(), QStringLiteral("Küçük harfli anahtar"));
        // Loading resets a property the bag lacks to its default; it does not leave the current
        // value in place.
        fresh.ReadProperties({});
        QCOMPARE(fresh.Caption(), QStringLiteral("ucFrame3"));  // missing: the instance's name
        QCOMPARE(fresh.BorderStyle(), 1);
    }
};

// Supplies main() with the QApplication that widgets need. The include after it brings in the moc
// code, required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
