/*
 * Checks the Drelmo button: its layout, its colours in each state, its mouse and focus behaviour,
 * and the saving and loading of its properties. Layout is compared through elementRect(), which
 * answers in twips while widgets are sized in pixels, 15 twips to a pixel. Mouse input goes
 * through mouse() and hoverOver(), which send events straight to the widget; hovering also needs
 * the real cursor in place. Painted results are compared pixel by pixel from grab(). The last test
 * arranges buttons in several states, a tab strip and frames for two pictures.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "Drelmo.h"
#include "TestSupport.h"
#include "ucFrame.h"
#include "ucSSTab.h"

namespace {

// Turns twips from elementRect() into pixels where a painted image is examined: 475 twips are
// about 31.7 pixels.
constexpr double T = Drelmo::kTwipsPerPixel;

const QColor kNormal(171, 171, 171);
const QColor kPressed(255, 128, 0);
const QColor kSilver(192, 192, 192);

// Reads the colour from the widget's own palette, so the checks hold under whatever theme the
// tests run with.
QColor highlight(const QWidget& w) {
    return w.palette().color(QPalette::Active, QPalette::Highlight);
}

// sendEvent() delivers at once, so the state can be checked on the next line. As in Qt's own
// events, the held buttons describe the moment after the event: a press reports its button as
// held, a release no longer does. A move is sent with no button at all.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : b;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Moves the real cursor as well as sending the event. The button leaves the hovered state when the
// cursor is found elsewhere, so an event alone might not keep it hovered for long.
void hoverOver(QWidget* w, QPoint pos) {
    QCursor::setPos(w->mapToGlobal(pos));
    mouse(w, QEvent::MouseMove, pos);
}

QPixmap solid(int size, QColor c) {
    QPixmap p(size, size);
    p.fill(c);
    return p;
}

}  // namespace

class TestDrelmo : public QObject {
    Q_OBJECT

private slots:
    void newButton() {
        Drelmo b(nullptr, QStringLiteral("Drelmo1"));
        QCOMPARE(b.objectName(), QStringLiteral("Drelmo1"));
        // The object name serves as the first caption until another one is set.
        QCOMPARE(b.Caption1(), QStringLiteral("Drelmo1"));
        QCOMPARE(b.Caption2(), QString());
        QCOMPARE(b.PicturePosition(), 1);
        QVERIFY(b.Enabled());
        QCOMPARE(b.size(), QSize(320, 54));  // 4800 x 810 twips
        QCOMPARE(b.visualState(), int(Drelmo::Normal));
        QCOMPARE(b.borderLineColour(), kNormal);
        // A null picture here does not mean an empty face: the button was never given one, so it
        // shows the library's default, and the first picture element is visible.
        QVERIFY(b.PictureTrue().isNull());
        QVERIFY(b.elementVisible(Drelmo::FirstPicture));
        QVERIFY(!b.elementVisible(Drelmo::SecondPicture));
        QCOMPARE(b.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(b.font().pointSizeF(), 8.25);
        QCOMPARE(Drelmo::defaultPictureTrue().size(), QSize(88, 88));
        QCOMPARE(Drelmo::defaultPictureFalse().size(), QSize(90, 90));
    }

    void smallestButton() {
        Drelmo b;
        // The integer division gives 6 pixels, well below the lower limit of 16 in both
        // directions.
        b.resize(100 / 15, 100 / 15);
        QCOMPARE(b.size(), QSize(16, 16));  // 240 x 240 twips
        b.resize(10, 40);
        // Width and height are limited separately: 10 is raised to 16 while 40 is left as it is.
        QCOMPARE(b.size(), QSize(16, 40));
    }

    void layoutAboveTheCaptions() {
        Drelmo b;
        b.setCaption1(QStringLiteral("ÖĞRENCİ"));
        b.setCaption2(QStringLiteral("LİSTESİ"));
        QCOMPARE(b.elementRect(Drelmo::HitSurface), QRectF(0, 0, 4800, 810));
        // The border is 10 twips narrower than the button but just as high. After a press and
        // release its height is 800, as hoverPressAndRelease() shows.
        QCOMPARE(b.elementRect(Drelmo::BorderRect), QRectF(0, 0, 4790, 810));
        // Three quarters of 750 would be 562.5, so the cap of 475 applies, and (4800 - 475) / 2 =
        // 2162.5 centres it.
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF(2162.5, 30, 475, 475));  // (810 - 60) * 3 / 4 capped
        QCOMPARE(b.elementRect(Drelmo::SecondPicture), QRectF(2162.5, 30, 475, 475));
        const QRectF c1 = b.elementRect(Drelmo::FirstCaption), c2 = b.elementRect(Drelmo::SecondCaption);
        // The caption's top is the picture's side plus 20, that is 475 + 20. Its width leaves 10
        // twips free on each side: 4800 - 20 = 4780.
        QCOMPARE(c1.topLeft(), QPointF(10, 495));
        QCOMPARE(c1.width(), 4780.0);
        QCOMPARE(c2.topLeft(), QPointF(10, 475 + c1.height() + 20));  // just under the first
        QVERIFY(c1.height() > 0);

        b.resize(200, 200);  // 3000 twips: (3000 - 60) * 3 / 4 = 2205, capped at 475
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF((3000 - 475) / 2.0, 30, 475, 475));
        b.resize(200, 30);  // 450 twips: 292.5
        // Below the cap the size follows the height: (450 - 60) * 3 / 4 = 292.5, which puts the
        // left edge at 1353.75.
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF((3000 - 292.5) / 2, 30, 292.5, 292.5));
    }

    void layoutLeftOfTheCaptions() {
        Drelmo b;
        b.setCaption1(QStringLiteral("ÖĞRENCİ"));
        b.setCaption2(QStringLiteral("LİSTESİ"));
        b.setPicturePosition(0);
        // The picture keeps a fixed 30 twips from the left and is centred on the height: (810 -
        // 475) / 2 = 167.5.
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF(30, (810 - 475) / 2.0, 475, 475));
        const QRectF c1 = b.elementRect(Drelmo::FirstCaption), c2 = b.elementRect(Drelmo::SecondCaption);
        // Captions begin at 600 and are 4225 wide here, so they end at 4825, slightly beyond the
        // face.
        QCOMPARE(c1.left(), 30 + 475 + 95.0);
        QCOMPARE(c1.width(), 4800 - 475 - 100.0);
        // The 20 twips between the captions are left out of the centring. With both 200 high, the
        // first would start at 205 and the second end at 625, leaving 205 above and 185 below.
        QCOMPARE(c1.top(), 810 / 2.0 - c1.height() / 2 - c2.height() / 2);
        QCOMPARE(c2.top(), c1.top() + c1.height() + 20);
        QCOMPARE(c2.left(), c1.left());

        b.setCaption2(QString());  // standing alone: centred on the height
        const QRectF alone = b.elementRect(Drelmo::FirstCaption);
        QCOMPARE(alone.top(), (810 - alone.height()) / 2);

        b.resize(40, 40);  // 600 twips: the picture is 500, capped at 475
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF(30, (600 - 475) / 2.0, 475, 475));
    }

    void pictureAloneIsCentred() {
        Drelmo b;
        b.setCaption1(QString());
        b.setPicturePosition(0);
        b.resize(67, 67);  // 1005 twips
        // With no caption the left position no longer applies and the picture is centred both
        // ways: (1005 - 475) / 2 = 265.
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF(265, 265, 475, 475));
        b.resize(20, 20);  // 300 twips: 200
        // The side is the button's less 100 while that is under the cap: 300 - 100 = 200, with 50
        // left over all round.
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), QRectF(50, 50, 200, 200));
    }

    void secondCaptionAloneTakesTheFirstsPlace_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("above") << 1;
        QTest::newRow("left") << 0;
    }
    void secondCaptionAloneTakesTheFirstsPlace() {
        QFETCH(int, position);
        Drelmo first, second;
        first.setPicturePosition(position);
        second.setPicturePosition(position);
        first.setCaption1(QStringLiteral("DERS"));
        second.setCaption1(QString());
        second.setCaption2(QStringLiteral("DERS"));
        // The same text in both buttons, so only the place of the caption can differ. The first
        // button has no second caption, which makes each caption stand alone.
        const QRectF a = first.elementRect(Drelmo::FirstCaption), b = second.elementRect(Drelmo::SecondCaption);
        QCOMPARE(b.left(), a.left());
        QCOMPARE(b.width(), a.width());
        // Above the captions the top depends on the picture alone, so both must agree. Beside the
        // picture it depends on the caption's own height, so the second one is checked against the
        // centring formula.
        if (position == 1)
            QCOMPARE(b.top(), a.top());
        else
            QCOMPARE(b.top(), (810 - b.height()) / 2);
        QVERIFY(!second.elementVisible(Drelmo::FirstCaption));
    }

    void picturePositionValues() {
        Drelmo b;
        b.setPicturePosition(7);
        // A value above the known positions falls back to 1, and the saved property shows the
        // corrected value. A value of -1, below, is kept and saved as it is.
        QCOMPARE(b.PicturePosition(), 1);
        QCOMPARE(b.WriteProperties()[4].second.toString(), QStringLiteral("1"));
        // Taken while the position is still 1, as the reference for the check that -1 moves
        // nothing, even after a resize.
        const QRectF picture = b.elementRect(Drelmo::FirstPicture), caption = b.elementRect(Drelmo::FirstCaption);
        b.setPicturePosition(-1);
        QCOMPARE(b.PicturePosition(), -1);
        QCOMPARE(b.WriteProperties()[4].second.toString(), QStringLiteral("-1"));
        b.resize(400, 100);  // pictures and captions keep their places
        QCOMPARE(b.elementRect(Drelmo::FirstPicture), picture);
        QCOMPARE(b.elementRect(Drelmo::FirstCaption), caption);
        // The border still follows the new size: 400 pixels are 6000 twips, less 10, and 100
        // pixels are 1500.
        QCOMPARE(b.elementRect(Drelmo::BorderRect), QRectF(0, 0, 5990, 1500));
    }

    void fontChangesOnlyTheFace() {
        Drelmo b;
        b.setCaption2(QStringLiteral("İKİNCİ SATIR"));
        const QRectF c1 = b.elementRect(Drelmo::FirstCaption), c2 = b.elementRect(Drelmo::SecondCaption);
        QFont big(QStringLiteral("Tahoma"));
        big.setPointSize(12);
        big.setBold(true);
        b.setFont(big);
        QCOMPARE(b.font().pointSize(), 12);
        // Size and weight leave the caption rectangles untouched, although font() reports the new
        // values. Layout code must not take the caption height from font().
        QCOMPARE(b.elementRect(Drelmo::FirstCaption), c1);
        QCOMPARE(b.elementRect(Drelmo::SecondCaption), c2);
    }

    void borderColorIsOnlyKept() {
        Drelmo b;
        const QRectF border = b.elementRect(Drelmo::BorderRect);
        b.setBorderColor(0xFF);
        b.setForeColor(0xFF00);
        // Both values can be read back, but neither reaches the drawing: border and captions keep
        // the colours that the state gives them.
        QCOMPARE(b.BorderColor(), 0xFFu);
        QCOMPARE(b.ForeColor(), 0xFF00u);
        QCOMPARE(b.borderLineColour(), kNormal);
        QCOMPARE(b.elementRect(Drelmo::BorderRect), border);
        QCOMPARE(b.captionColour(Drelmo::FirstCaption), QColor(Qt::black));
    }

    void hoverPressAndRelease() {
        QWidget window;
        window.resize(500, 200);
        auto* b = new Drelmo(&window, QStringLiteral("Drelmo1"));
        b->move(10, 10);
        // A plain neighbour well below the button, which ends at y = 64, to give the cursor
        // somewhere to go inside the same window.
        auto* other = new QWidget(&window);
        other->setGeometry(10, 120, 100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(b, &Drelmo::Click);

        hoverOver(b, QPoint(20, 20));
        QCOMPARE(b->visualState(), int(Drelmo::Hovered));
        QCOMPARE(b->borderLineColour(), highlight(*b));
        // The timer is a child object that exists only while it is needed; the end of this test
        // checks that it is gone.
        QVERIFY(b->findChild<QTimer*>(QStringLiteral("Hover")));

        mouse(b, QEvent::MouseButtonPress, QPoint(20, 20));
        QCOMPARE(b->borderLineColour(), kPressed);
        // While pressed the border shrinks by one hundredth of the size on each side: 48 of 4800
        // and 8.1 of 810.
        QCOMPARE(b->elementRect(Drelmo::BorderRect), QRectF(48, 8.1, 4800 - 96, 810 - 16.2));
        // There is no separate pressed value in visualState(): a press shows in the border's
        // colour and size alone.
        QCOMPARE(b->visualState(), int(Drelmo::Hovered));
        mouse(b, QEvent::MouseButtonRelease, QPoint(20, 20));
        QCOMPARE(b->borderLineColour(), highlight(*b));
        // The height is now 800, not the 810 of a new button, so the border does not return to its
        // first rectangle.
        QCOMPARE(b->elementRect(Drelmo::BorderRect), QRectF(0, 0, 4790, 800));
        QCOMPARE(clicks.size(), 1);

        mouse(b, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton);
        // y = 400 is far below the face, which is 54 pixels high, so this press and release must
        // add no click.
        mouse(b, QEvent::MouseButtonRelease, QPoint(20, 400), Qt::RightButton);  // released off the face
        QCOMPARE(clicks.size(), 1);

        // Only the cursor moves here and no event is sent to the button by hand. The return to
        // normal takes a moment, hence the waiting checks.
        QCursor::setPos(other->mapToGlobal(QPoint(5, 5)));  // onto another window
        QTRY_COMPARE(b->visualState(), int(Drelmo::Normal));
        QCOMPARE(b->borderLineColour(), kNormal);
        QTRY_VERIFY(!b->findChild<QTimer*>(QStringLiteral("Hover")));
    }

    void focusShowsTheHighlight() {
        QWidget window;
        auto* b = new Drelmo(&window);
        auto* other = new Drelmo(&window);
        other->move(0, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        b->setFocus();
        // Focus may change only after the event loop has run, so the colour is compared once the
        // change is confirmed.
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(b->borderLineColour(), highlight(*b));
        other->setFocus();
        QTRY_VERIFY(!b->hasFocus());
        QCOMPARE(b->borderLineColour(), kNormal);
        // The key goes to the button that holds the focus. Its state stays Normal, so focus
        // changes the border's colour but not visualState().
        QTest::keyClick(other, Qt::Key_Space);  // keys do nothing
        QCOMPARE(other->visualState(), int(Drelmo::Normal));
    }

    void disabledButton() {
        QWidget window;
        auto* b = new Drelmo(&window, QStringLiteral("Btn"));
        b->setCaption2(QStringLiteral("ALT"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        b->setEnabled(false);
        QCOMPARE(b->visualState(), int(Drelmo::Disabled));
        QCOMPARE(b->borderLineColour(), kSilver);
        QCOMPARE(b->captionColour(Drelmo::FirstCaption), kSilver);
        QCOMPARE(b->captionColour(Drelmo::SecondCaption), kSilver);
        // The two pictures take turns: the second is shown only while the button is disabled, in
        // the place of the first.
        QVERIFY(b->elementVisible(Drelmo::SecondPicture));
        QVERIFY(!b->elementVisible(Drelmo::FirstPicture));
        QSignalSpy clicks(b, &Drelmo::Click);
        QTest::mouseMove(b, QPoint(20, 20));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.size(), 0);
        // The mouse must not bring a disabled button into the hovered state, or its silver colours
        // would be lost.
        QCOMPARE(b->visualState(), int(Drelmo::Disabled));
        QCOMPARE(b->borderLineColour(), kSilver);
        b->setEnabled(true);
        // Enabling restores the normal state, the black caption and the first picture without any
        // further call.
        QCOMPARE(b->visualState(), int(Drelmo::Normal));
        QCOMPARE(b->captionColour(Drelmo::FirstCaption), QColor(Qt::black));
        QVERIFY(b->elementVisible(Drelmo::FirstPicture));
    }

    void picturesShowWhatWasSet() {
        Drelmo b;
        b.setPictureTrue(solid(32, Qt::red));
        b.setPictureFalse(solid(32, Qt::blue));
        b.resize(200, 80);
        QImage img = b.grab().toImage();
        // The picture's place in pixels: left 1262.5 / 15, rounded to 84, top 30 / 15 = 2 and side
        // 31.7, rounded to 32. Testing the centre avoids edges blurred by rounding or scaling.
        const QRect p(qRound((3000 - 475) / 2.0 / T), 2, qRound(475 / T), qRound(475 / T));
        QCOMPARE(img.pixelColor(p.center()), QColor(Qt::red));
        b.setEnabled(false);
        img = b.grab().toImage();
        QCOMPARE(img.pixelColor(p.center()), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(0, 40), kSilver);  // the border
        // Setting a null picture is not the same as never setting one: the white face shows, not
        // the library's default.
        b.setPictureFalse(QPixmap());              // none: the element is cleared
        img = b.grab().toImage();
        QCOMPARE(img.pixelColor(p.center()), QColor(Qt::white));
    }

    void propertiesAreAlwaysWrittenInOrder() {
        Drelmo b(nullptr, QStringLiteral("Drelmo1"));
        // Nothing was changed on this button, yet its properties are all written, defaults
        // included.
        const Drelmo::PropertyBag bag = b.WriteProperties();
        QStringList keys;
        for (const auto& e : bag) keys << e.first;
        // The order is part of the contract: picturePositionValues() and the checks below reach
        // into the bag by index, with 4 for the position and 5 for the enabled state.
        QCOMPARE(keys, (QStringList{"Caption1", "Caption2", "PictureTrue", "PictureFalse", "PicturePosition", "Enabled",
                                    "Font"}));
        QCOMPARE(bag[0].second.toString(), QStringLiteral("Drelmo1"));
        QCOMPARE(bag[4].second.toString(), QStringLiteral("1"));
        QCOMPARE(bag[5].second.toBool(), true);
    }

    void saveAndLoadRestoreTheButton() {
        Drelmo b(nullptr, QStringLiteral("Drelmo1"));
        b.setCaption1(QStringLiteral("SINIF"));
        b.setCaption2(QStringLiteral("LİSTELERİ"));
        b.setPicturePosition(0);
        b.setPictureTrue(solid(20, Qt::green));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSize(10);
        b.setFont(f);
        b.setEnabled(false);

        // Another name gives the copy another first caption, so the match below can only come from
        // the loaded properties.
        Drelmo copy(nullptr, QStringLiteral("Drelmo2"));
        copy.ReadProperties(b.WriteProperties());
        QCOMPARE(copy.Caption1(), QStringLiteral("SINIF"));
        QCOMPARE(copy.Caption2(), QStringLiteral("LİSTELERİ"));
        QCOMPARE(copy.PicturePosition(), 0);
        // Compared as images, since QPixmap has no comparison by content.
        QCOMPARE(copy.PictureTrue().toImage(), b.PictureTrue().toImage());
        QCOMPARE(copy.font(), f);
        QVERIFY(!copy.Enabled());
        QCOMPARE(copy.visualState(), int(Drelmo::Disabled));
        QCOMPARE(copy.elementRect(Drelmo::SecondCaption), b.elementRect(Drelmo::SecondCaption));
        // The second picture was never set: the copy shows the library's own.
        QVERIFY(copy.PictureFalse().isNull());
        // Both buttons have the default size and are disabled, so equal images also prove that the
        // default second picture is drawn in both.
        QCOMPARE(copy.grab().toImage(), b.grab().toImage());
    }

    void aNewButtonKeepsItsPicturesThroughSaving() {
        Drelmo b;
        Drelmo copy;
        copy.ReadProperties(b.WriteProperties());
        QCOMPARE(copy.grab().toImage(), b.grab().toImage());

        // PictureTrue() is null both for a button never given a picture and for this one, so the
        // saved property has to tell the two cases apart.
        b.setPictureTrue(QPixmap());  // no picture at all, on purpose
        copy.ReadProperties(b.WriteProperties());
        QCOMPARE(copy.grab().toImage(), b.grab().toImage());
        // Guards the comparison above: if clearing the picture had no effect, both buttons would
        // look like a new one and still match.
        QVERIFY(copy.grab().toImage() != Drelmo().grab().toImage());
    }

    void missingKeysKeepWhatTheButtonHolds() {
        Drelmo b(nullptr, QStringLiteral("Drelmo1"));
        b.setCaption2(QStringLiteral("İKİ"));
        b.setPicturePosition(0);
        // The key is found although its case differs from the "Caption1" that WriteProperties()
        // uses. The properties not named here keep their values.
        b.ReadProperties({{"caption1", QStringLiteral("BİR")}});
        QCOMPARE(b.Caption1(), QStringLiteral("BİR"));
        QCOMPARE(b.Caption2(), QStringLiteral("İKİ"));
        QCOMPARE(b.PicturePosition(), 0);
        QVERIFY(b.Enabled());

        try {
            // The good caption comes before the bad position on purpose, to show what happens to
            // values read ahead of the error.
            b.ReadProperties({{"Caption1", "X"}, {"PicturePosition", "yukarı"}});
            QFAIL("a position that is no number was read");
        } catch (const DrelmoError& e) {
            QCOMPARE(e.number(), 13u);
        }
        // The caption "X" was not taken over: a load that fails leaves the button as it was, even
        // for keys that could be read.
        QCOMPARE(b.Caption1(), QStringLiteral("BİR"));
    }

    void screenshots() {
        QWidget window;
        window.setObjectName(QStringLiteral("DrelmoStates"));
        window.resize(4 * 170 + 10, 150);
        window.setAutoFillBackground(true);
        QList<Drelmo*> buttons;
        const QStringList names{"NORMAL", "ÜZERİNDE", "BASILI", "KAPALI"};
        for (int i = 0; i < 4; ++i) {
            auto* b = new Drelmo(&window, QStringLiteral("Drelmo_%1").arg(i));
            b->setCaption1(names[i]);
            b->setCaption2(QStringLiteral("ikinci satır"));
            b->setGeometry(10 + 170 * i, 10, 160, 60);
            buttons << b;
            auto* left = new Drelmo(&window, QStringLiteral("DrelmoLeft_%1").arg(i));
            left->setCaption1(names[i]);
            left->setCaption2(QStringLiteral("resim solda"));
            left->setPicturePosition(0);
            // Each pass adds two buttons, so in the list state i has its upper button at 2 * i and
            // its lower one at 2 * i + 1.
            left->setGeometry(10 + 170 * i, 80, 160, 50);
            buttons << left;
        }
        for (auto* b : buttons) b->setFocusPolicy(Qt::NoFocus);  // the first one would show the focus
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Entries 6 and 7 are the KAPALI pair, 4 and 5 the BASILI pair, and 2 and 3 the ÜZERİNDE
        // pair.
        buttons[6]->setEnabled(false);
        buttons[7]->setEnabled(false);
        // No release follows, so these two stay pressed until the picture is taken.
        mouse(buttons[4], QEvent::MouseButtonPress, QPoint(20, 20));
        mouse(buttons[5], QEvent::MouseButtonPress, QPoint(20, 20));
        mouse(buttons[3], QEvent::MouseMove, QPoint(20, 20));
        // There is only one cursor, so it is put on this button last; its neighbour in the list
        // has to do with the move event alone.
        hoverOver(buttons[2], QPoint(20, 20));
        QCOMPARE(buttons[2]->visualState(), int(Drelmo::Hovered));
        keepScreenshot(&window, QStringLiteral("drelmo-states.png"));

        // A six-tab strip holding buttons, and a frame.
        QWidget menu;
        menu.resize(760, 300);
        auto* strip = new ucSSTab(&menu);
        strip->setObjectName(QStringLiteral("SSTab1"));
        strip->setGeometry(8, 8, 744, 160);
        strip->setTabs(6);
        strip->setBackColor(16777215);
        const QStringList captions{"1. KAYITLAR", "2. DERSLER", "3. TAKVİM", "4. GRUPLAR", "5. PROGRAM", "6. RAPORLAR"};
        for (int t = 0; t < 6; ++t) {
            strip->setTabCaption(t, captions[t]);
            for (int k = 0; k < 4; ++k) {
                // The names run on across the tabs: tab 2 with k = 2 gives BtnMenu_10. The lookups
                // below rely on this numbering.
                auto* b = new Drelmo(strip, QStringLiteral("BtnMenu_%1").arg(t * 4 + k));
                // mid(3) cuts off the number, so "1. KAYITLAR" gives the captions "KAYITLAR-1" to
                // "KAYITLAR-4".
                b->setCaption1(QStringLiteral("%1-%2").arg(captions[t].mid(3)).arg(k + 1));
                b->setCaption2(QStringLiteral("açıklama"));
                b->setGeometry(12 + 180 * k, 36, 170, 64);
                // Being a child of the strip is not enough: this call ties the button to its tab,
                // so that it can be moved out of sight when another tab is selected.
                strip->AddTabControl(t, b);
            }
        }
        // Disabled before its tab is selected, so the check below also shows that changing tabs
        // does not enable it again.
        strip->findChild<Drelmo*>(QStringLiteral("BtnMenu_10"))->setEnabled(false);
        auto* frame = new ucFrame(&menu, QStringLiteral("ucFrame1"));
        frame->setCaption(QStringLiteral("Kurum Bilgileri"));
        frame->setGeometry(8, 176, 360, 110);
        auto* inside = new Drelmo(frame, QStringLiteral("Drelmo9"));
        inside->setCaption1(QStringLiteral("KAYDET"));
        inside->setPicturePosition(0);
        inside->setGeometry(16, 30, 160, 50);
        auto* centred = new ucFrame(&menu, QStringLiteral("ucFrame2"));
        centred->setCaption(QStringLiteral("Ortada başlık"));
        centred->setAlignment(ucFrame::AlignCenter);
        centred->setGeometry(384, 176, 368, 110);
        strip->setTabSelIdx(2);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Button 9 is the second one on tab 2, the selected tab, and stands at its own place, x =
        // 192.
        QCOMPARE(strip->findChild<Drelmo*>(QStringLiteral("BtnMenu_9"))->x(), 12 + 180);
        QVERIFY(!strip->findChild<Drelmo*>(QStringLiteral("BtnMenu_10"))->isEnabled());
        // Controls of the other tabs are moved 5000 pixels to the left, not hidden: 192 - 5000 =
        // -4808. Code that reads x() from such a button has to allow for this.
        QCOMPARE(strip->findChild<Drelmo*>(QStringLiteral("BtnMenu_1"))->x(), 12 + 180 - 5000);
        keepScreenshot(&menu, QStringLiteral("menu-strip-and-frames.png"));
    }
};

QTEST_MAIN(TestDrelmo)
#include "tst_drelmo.moc"
