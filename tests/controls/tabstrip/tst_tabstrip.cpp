/*
 * Exercises the tab strip widget ucSSTab through Qt Test, from its stored properties to its
 * painted pixels. Most tests build a strip, drive it through setters, a property bag or synthetic
 * mouse and key events, then read back geometry, enabled states, signals or grabbed images. The
 * idea behind the selection tests is that a strip does not hide the widgets of the tabs left
 * behind: it shifts them 5000 pixels to the left and disables them, and it undoes both when their
 * tab returns. Tests that depend on saved enabled states, focus or painting show the window first
 * and wait for it, because showing counts as the first switch.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TestSupport.h"
#include "cGDIPCache.h"
#include "modThemeDrawing.h"
#include "ucSSTab.h"

using Quenvar::PropertyBag;

namespace {

// A strip whose captions measure what the test says, so that layouts can be checked in exact pixels.
class MeasuredStrip : public ucSSTab {
public:
    using ucSSTab::ucSSTab;
    // Plain data, so filling it does not make the strip lay itself out again. The tests fill it
    // first and set the captions afterwards.
    QHash<QString, int> widths;

protected:
    // A caption without an entry falls back to the real font measurement. The override ignores the
    // bounds, so a width cap has to be applied by the caller: in maxWidthCapsCaptions it returns
    // 70 and the tab still comes out only 40 + 10 wide.
    int MeasureCaption(const QString& caption, int flags, const QRect& bounds) const override {
        if (!widths.contains(caption)) return ucSSTab::MeasureCaption(caption, flags, bounds);
        return widths.value(caption);
    }
};

// Records the keys that reach it, so that a test sees whether the strip consumed one.
class KeySink : public QWidget {
public:
    // Key codes in order of arrival. A key gets here when the child that received it left the
    // event ignored, since Qt then passes it on to the parent.
    QList<int> keys;

protected:
    // Does not ignore the event, so the key stops here and goes no further up.
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

// The parent owns the button, so nobody deletes it by hand. The object name matters more than the
// text, because the strip files its widgets under keys made from that name. With a null parent the
// button belongs to no one until AddTabControl adopts it.
QPushButton* button(QWidget* parent, const QString& name, int x, int y = 40) {
    auto* b = new QPushButton(name, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 80, 24);
    return b;
}

// Three tabs owning two buttons each, tab 0 selected: Btn_0/Btn_1 on tab 0, Btn_2/Btn_3 on tab 1...
struct SwitchFixture {
    // A member by value, so its destruction takes the strip and the buttons with it as child
    // widgets. The pointers below own nothing.
    QWidget window;
    ucSSTab* strip;
    QList<QPushButton*> buttons;
    SwitchFixture() {
        window.resize(500, 300);
        strip = new ucSSTab(&window);
        strip->setObjectName(QStringLiteral("SSTab1"));
        strip->setGeometry(10, 10, 460, 260);
        for (int i = 0; i < 6; ++i) {
            // i % 2 picks the column and i / 2 the tab: Btn_3 stands at x = 110 and goes to tab 1.
            // Both buttons of a tab therefore have the same x as their counterparts on the other
            // tabs, and only the 5000 pixel shift tells them apart.
            buttons << button(strip, QStringLiteral("Btn_%1").arg(i), 10 + 100 * (i % 2));
            strip->AddTabControl(i / 2, buttons.last());
        }
    }
    // Positions in button order, two entries for each tab. A value near -4990 or -4890 means that
    // the button is parked away.
    QList<int> xs() const {
        QList<int> list;
        for (auto* b : buttons) list << b->x();
        return list;
    }
    // isEnabled also reports false when an ancestor is disabled, so the strip itself has to be
    // enabled for these values to speak of the buttons.
    QList<bool> enabled() const {
        QList<bool> list;
        for (auto* b : buttons) list << b->isEnabled();
        return list;
    }
};

// Delivers press and release straight to the widget, without the window system, so the handlers
// have run by the time it returns. In a release event the buttons still held are none, hence
// NoButton as the second button argument. sendEvent does not take ownership, so events on the
// stack are fine.
void sendPress(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), b, b, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Does two things that hovering needs. The real cursor is moved because the strip later checks
// where it stands in order to clear the mark, and the event is sent directly so that the new mark
// is there on return.
void moveMouse(QWidget* w, QPoint pos) {
    QCursor::setPos(w->mapToGlobal(pos));
    QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Same keys in the same order and the same values (pictures compared by their pixels).
bool sameBag(const PropertyBag& a, const PropertyBag& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first) return false;
        const QVariant &x = a[i].second, &y = b[i].second;
        // QPixmap has no equality operator, so QVariant cannot compare two of them. Converting
        // both to QImage gives a comparison by content, which holds for a picture that was copied
        // on its way through the bag.
        if (x.typeId() == QMetaType::QPixmap) {
            if (y.typeId() != QMetaType::QPixmap || x.value<QPixmap>().toImage() != y.value<QPixmap>().toImage())
                return false;
        } else if (x != y) {
            // Prints the key that differs, since the caller only sees a failed boolean.
            qWarning() << "differs:" << a[i].first << x << y;
            return false;
        }
    }
    return true;
}

// A new QImage holds uninitialised memory; the fill makes each pixel the asked colour, so tests
// can compare exact values.
QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named like another with _data added
// supplies its rows. Tests share no fields: each builds its own strip, so they can be run alone or
// in another order.
class TestTabStrip : public QObject {
    Q_OBJECT

private slots:
    // ---- tabs, properties and persistence ----

    void newStripHasThreeTabs() {
        ucSSTab strip;
        QCOMPARE(strip.Tabs(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(strip.TabCaption(i), QStringLiteral("Tab %1").arg(i));
            QVERIFY(strip.TabEnabled(i));
            QVERIFY(strip.TabVisible(i));
        }
        QCOMPARE(strip.TabSelIdx(), 0);
        QCOMPARE(strip.TabHeight(), 330.0);
        QCOMPARE(strip.TabMaxWidth(), 0.0);
        // Colours with the high bit set name a system colour instead of an RGB value. ThemeColor
        // turns them into a real one from the palette, as drawsTheFlatLook does with this same
        // number for the pane.
        QCOMPARE(strip.BackColor(), 0x80000005u);
        QCOMPARE(strip.ForeColor(), 0x80000012u);
        QVERIFY(!strip.WordWrap());
    }

    // The second column is what Tabs() reports afterwards. Counts below 1 are raised to 1 without
    // an error, whereas a count above 64 is refused and leaves the three tabs of a new strip.
    void tabCount_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -5 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("64") << 64 << 64;
        QTest::newRow("65") << 65 << 3;
    }
    void tabCount() {
        QFETCH(int, asked);
        QFETCH(int, count);
        ucSSTab strip;
        if (asked > 64) {
            try {
                strip.setTabs(asked);
                // Reached only if no exception came. QFAIL ends the test there, so the count check
                // at the end runs only after a proper refusal.
                QFAIL("65 tabs were accepted");
            } catch (const QuenvarError& e) {
                QCOMPARE(e.number(), quint32(QuenvarError::InvalidArgument));
            }
        } else {
            strip.setTabs(asked);
        }
        QCOMPARE(strip.Tabs(), count);
    }

    // The default caption is made from the index of the tab, so growing from 3 to 5 adds "Tab 3"
    // and "Tab 4", and a changed caption below them stays.
    void growingKeepsCaptionsAndAddsDefaults() {
        ucSSTab strip;
        strip.setTabCaption(1, QStringLiteral("İKİ"));
        strip.setTabs(5);
        QCOMPARE(strip.TabCaption(0), QStringLiteral("Tab 0"));
        QCOMPARE(strip.TabCaption(1), QStringLiteral("İKİ"));
        QCOMPARE(strip.TabCaption(3), QStringLiteral("Tab 3"));
        QCOMPARE(strip.TabCaption(4), QStringLiteral("Tab 4"));
        QVERIFY(strip.TabEnabled(4) && strip.TabVisible(4));
    }

    // The refusal must come before anything is altered: count, selection and control list are all
    // read again after the exception. A strip that owns no widgets may shrink freely, which the
    // second half covers.
    void shrinkingRefusesToDropAnOwningTab() {
        SwitchFixture f;  // tab 2 owns Btn_4 and Btn_5
        f.strip->setTabSelIdx(2);
        try {
            f.strip->setTabs(2);
            QFAIL("a tab owning controls was dropped");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), quint32(QuenvarError::InvalidArgument));
        }
        QCOMPARE(f.strip->Tabs(), 3);
        QCOMPARE(f.strip->TabSelIdx(), 2);
        QCOMPARE(f.strip->TabControls(2), (QStringList{QStringLiteral("Btn(4)"), QStringLiteral("Btn(5)")}));

        ucSSTab strip;
        strip.setTabs(5);
        strip.setTabSelIdx(3);
        // Created after tab 3 was selected, so that only the change caused by shrinking is
        // counted.
        QSignalSpy clicks(&strip, &ucSSTab::Click);
        strip.setTabs(2);
        QCOMPARE(strip.Tabs(), 2);
        QCOMPARE(strip.TabSelIdx(), 0);
        QCOMPARE(clicks.size(), 1);
        // Click carries the tab that was left, not the new one. Tab 3 no longer exists at this
        // point, so a receiver must not use the number as an index without checking it.
        QCOMPARE(clicks[0][0].toInt(), 3);
    }

    // When the selected tab disappears the strip moves to tab 0 without the usual parking. The
    // loose button stays at x = 30 and is filed under tab 0, the tab that now shows it; were it
    // parked, no remaining tab would bring it back.
    void droppedSelectedTabKeepsUnfiledWidgetsInView() {
        QWidget window;
        auto* strip = new ucSSTab(&window);
        strip->setTabs(4);
        strip->setTabSelIdx(3);
        auto* b = button(strip, QStringLiteral("Loose"), 30);  // placed on tab 3, never filed
        strip->setTabs(2);
        QCOMPARE(b->x(), 30);
        QVERIFY(b->isEnabled());
        QCOMPARE(strip->TabControls(0), QStringList{QStringLiteral("Loose")});
    }

    // Heights and widths are given in twips, 15 to a pixel here: 450 becomes 30 pixels. Values are
    // kept in whole pixels, so 100 twips round to 7 pixels and read back as 7 * 15 = 105.
    void sizesInTwips() {
        ucSSTab strip;
        QSignalSpy marks(&strip, &ucSSTab::PropertyChanged);
        strip.setTabHeight(330);
        QCOMPARE(marks.size(), 0);  // the same height: nothing happens
        strip.setTabHeight(450);
        QCOMPARE(strip.TabHeight(), 450.0);
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks[0][0].toString(), QStringLiteral("TabHeight"));
        QCOMPARE(strip.TabRect(0).height(), 30);

        strip.setTabMaxWidth(100);  // 6.67 px, kept as 7
        QCOMPARE(strip.TabMaxWidth(), 105.0);
        marks.clear();
        // 105 is the rounded value already held, so no change is reported. The comparison has to
        // be made after rounding for this to work.
        strip.setTabMaxWidth(105);
        QCOMPARE(marks.size(), 0);
    }

    // Caption, ImageKey and Picture have no storage of their own to get out of step: they read and
    // write the entry of the selected tab, so the same call answers for another tab once the
    // selection moves.
    void selectedTabPropertiesFollowTheSelection() {
        ucSSTab strip;
        const QPixmap pic = QPixmap::fromImage(solid(8, 8, Qt::red));
        strip.setTabCaption(2, QStringLiteral("ÜÇ"));
        strip.setTabImageKey(2, QStringLiteral("resim"));
        strip.setTabPicture(2, pic);
        strip.setTabSelIdx(2);
        QCOMPARE(strip.Caption(), QStringLiteral("ÜÇ"));
        QCOMPARE(strip.ImageKey(), QStringLiteral("resim"));
        // Equal cache keys mean that both pixmaps share the same data, a stricter test than equal
        // pixels.
        QCOMPARE(strip.Picture().cacheKey(), pic.cacheKey());
        strip.setCaption(QStringLiteral("YENİ"));
        QCOMPARE(strip.TabCaption(2), QStringLiteral("YENİ"));
        QCOMPARE(strip.property("Caption").toString(), QStringLiteral("YENİ"));
        // setProperty returns true only for a property declared in the meta-object. For an unknown
        // name it would add a dynamic property and return false.
        QVERIFY(strip.setProperty("TabSelIdx", 1));
        QCOMPARE(strip.Caption(), QStringLiteral("Tab 1"));
    }

    void indexOutOfRange() {
        ucSSTab strip;
        // Returns true only for the subscript error. No exception, or a QuenvarError with another
        // number, gives false; a different exception type would escape and fail the test.
        const auto expect9 = [](const std::function<void()>& call) {
            try {
                call();
                return false;
            } catch (const QuenvarError& e) {
                return e.number() == QuenvarError::SubscriptOutOfRange;
            }
        };
        QVERIFY(expect9([&] { strip.TabCaption(7); }));
        QVERIFY(expect9([&] { strip.setTabCaption(-1, QStringLiteral("x")); }));
        // With three tabs the valid indices are 0 to 2, so 3 is the first one that must be
        // refused.
        QVERIFY(expect9([&] { strip.TabImageKey(3); }));
        QVERIFY(expect9([&] { strip.setTabEnabled(3, false); }));
        QVERIFY(expect9([&] { strip.TabVisible(3); }));
        QVERIFY(expect9([&] { strip.TabPicture(3); }));
        // The setter for pictures is the exception to the rule above: a bad index is dropped
        // silently, and the getter still throws for one.
        strip.setTabPicture(7, QPixmap::fromImage(solid(4, 4, Qt::red)));  // ignored
        QCOMPARE(strip.Tabs(), 3);
    }

    // Properties at their default value are left out of the bag. The control counts are written
    // even when they are 0, one for each tab.
    void newStripWritesOnlyControlCounts() {
        ucSSTab strip;
        const PropertyBag bag = strip.WriteProperties();
        QStringList keys;
        for (const auto& e : bag) keys << e.first;
        QCOMPARE(keys, (QStringList{QStringLiteral("Tab(0).ControlCount"), QStringLiteral("Tab(1).ControlCount"),
                                    QStringLiteral("Tab(2).ControlCount")}));
    }

    // The second strip has no child widgets, so its control lists can only come from the stored
    // keys. Writing it out again and comparing the bags covers all stored keys at once, their
    // order included.
    void saveAndLoadRestoreTheStrip() {
        QWidget window;
        auto* strip = new ucSSTab(&window);
        strip->setTabs(4);
        strip->setTabCaption(0, QStringLiteral("İŞLEM"));
        strip->setTabImageKey(1, QStringLiteral("Simge"));
        strip->setTabPicture(3, QPixmap::fromImage(solid(16, 16, Qt::blue)));
        strip->setBackColor(16777215);
        strip->setForeColor(0xFF);
        strip->setWordWrap(true);
        strip->setTabHeight(450);
        // Set after WordWrap, since turning wrapping on puts a width of its own, 1800 twips, into
        // a strip that had none.
        strip->setTabMaxWidth(1500);
        QFont f = strip->font();
        f.setPointSize(14);
        strip->setFont(f);
        strip->AddTabControl(0, button(strip, QStringLiteral("Label_1"), 10));
        strip->AddTabControl(0, button(strip, QStringLiteral("Grid"), 100));
        strip->AddTabControl(2, button(strip, QStringLiteral("Label_5"), 10));
        strip->setTabSelIdx(2);
        strip->setTabEnabled(1, false);
        strip->setTabVisible(3, false);
        strip->setEnabled(false);

        const PropertyBag bag = strip->WriteProperties();
        QStringList keys;
        for (const auto& e : bag) keys << e.first;
        // The order of the keys is part of the format, not just their presence. The entries of the
        // single tabs come after these nine.
        QCOMPARE(keys.mid(0, 9), (QStringList{"Font", "Enabled", "WordWrap", "ForeColor", "BackColor", "Tabs", "Tab",
                                              "TabHeight", "TabMaxWidth"}));
        // There are 1440 twips and 2540 HiMetric units to an inch: 450 * 2540 / 1440 = 793.75,
        // stored as 794.
        QCOMPARE(Quenvar::bagValue(bag, "TabHeight").toInt(), 794);  // 450 twips in HiMetric
        QCOMPARE(Quenvar::bagValue(bag, "Tab(0).Control(1)").toString(), QStringLiteral("Grid"));

        QWidget other;
        auto* copy = new ucSSTab(&other);
        copy->ReadProperties(bag);
        QVERIFY(sameBag(copy->WriteProperties(), bag));
        QCOMPARE(copy->TabSelIdx(), 2);
        QCOMPARE(copy->TabCaption(0), QStringLiteral("İŞLEM"));
        QCOMPARE(copy->TabControls(0), (QStringList{QStringLiteral("Label(1)"), QStringLiteral("Grid")}));
        QCOMPARE(copy->font().pointSize(), 14);
        QVERIFY(!copy->Enabled());
        QVERIFY(copy->TabEnabled(1));  // neither TabEnabled nor TabVisible is kept
        QVERIFY(copy->TabVisible(3));
        QVERIFY(!copy->TabPicture(3).isNull());
    }

    // Covers what a sparse bag leaves out: the selection falls back to tab 0 and the height to its
    // default. Keys must be found whatever their case.
    void loadsTheStoredHelpPane() {
        // The shape of the main window's stored help pane: lower-case keys, only what differs.
        const PropertyBag bag{{"tabs", 2},
                              {"backcolor", 16777215},
                              {"tabcaption(0)", QStringLiteral("İŞLEM BASAMAKLARI")},
                              {"tab(0).controlcount", 2},
                              {"tab(0).control(0)", QStringLiteral("GridYardım")},
                              {"tab(0).control(1)", QStringLiteral("Label1")},
                              {"tabcaption(1)", QStringLiteral("YARDIM")},
                              {"tab(1).controlcount", 6},
                              {"tab(1).control(0)", "Label5"},
                              {"tab(1).control(1)", "Label4"},
                              {"tab(1).control(2)", "Label3"},
                              {"tab(1).control(3)", "Label2"},
                              {"tab(1).control(4)", "Label6"},
                              {"tab(1).control(5)", "Label7"}};
        ucSSTab strip;
        strip.ReadProperties(bag);
        QCOMPARE(strip.Tabs(), 2);
        QCOMPARE(strip.TabSelIdx(), 0);
        QCOMPARE(strip.BackColor(), 16777215u);
        QCOMPARE(strip.TabCaption(1), QStringLiteral("YARDIM"));
        QCOMPARE(strip.TabControls(1).size(), 6);
        QCOMPARE(strip.TabControls(0).first(), QStringLiteral("GridYardım"));
        // The default height is kept as 582 HiMetric, which is 329.95 twips and not quite the 330
        // of a new strip, hence the tolerance. It still makes 22 pixels.
        QVERIFY(qAbs(strip.TabHeight() - 582 * 1440.0 / 2540.0) < 0.01);
        QCOMPARE(strip.TabRect(0).height(), 22);
        // The slightly different height must count as the default when saving, or a strip that was
        // loaded and saved unchanged would gain a key.
        for (const auto& e : strip.WriteProperties()) QVERIFY2(e.first != "TabHeight", "default height written");
    }

    // The columns are the stored count, the stored entries and the list that must result. The
    // count limits how far places are read, but the entries present limit it as well.
    void loadingControlLists_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<PropertyBag>("controls");
        QTest::addColumn<QStringList>("keys");
        const PropertyBag ab{{"Tab(0).Control(0)", "A"}, {"Tab(0).Control(1)", "B"}};
        QTest::newRow("whole") << 2 << ab << QStringList{"A", "B"};
        QTest::newRow("fewer counted") << 1 << ab << QStringList{"A"};
        // Place 1 lies within the count but has no entry. It is kept as an empty key, so B remains
        // third.
        QTest::newRow("a missing place reads empty")
            << 3 << PropertyBag{{"Tab(0).Control(0)", "A"}, {"Tab(0).Control(2)", "B"}} << QStringList{"A", "", "B"};
        // The list must end at the highest stored place, 5, instead of following the count. Places
        // 1 to 4 are missing but yield one empty key, as a repeated key is kept once.
        QTest::newRow("a damaged count") << 2000000000
                                         << PropertyBag{{"tab(0).control(5)", "B"}, {"Tab(0).Control(0)", "A"}}
                                         << QStringList{"A", "", "B"};
        // Keys are compared without regard to case and the first spelling wins, so GRID is dropped
        // and X moves up to second place.
        QTest::newRow("a key twice") << 3
                                     << PropertyBag{{"Tab(0).Control(0)", "Grid"},
                                                    {"Tab(0).Control(1)", "GRID"},
                                                    {"Tab(0).Control(2)", "X"}}
                                     << QStringList{"Grid", "X"};
        // "00" is not how place 0 is written, so that entry is not matched and place 0 reads
        // empty.
        QTest::newRow("not a place") << 2 << PropertyBag{{"Tab(0).Control(00)", "A"}, {"Tab(0).Control(1)", "B"}}
                                     << QStringList{"", "B"};
        QTest::newRow("negative") << -3 << ab << QStringList{};
    }
    void loadingControlLists() {
        QFETCH(int, count);
        QFETCH(PropertyBag, controls);
        QFETCH(QStringList, keys);
        // Tab 1 has a sound list of its own, which shows that an odd count or entry on tab 0 does
        // not disturb the tab after it.
        PropertyBag bag{{"Tab(0).ControlCount", count}, {"Tab(1).ControlCount", 1}, {"Tab(1).Control(0)", "C"}};
        bag += controls;
        ucSSTab strip;
        strip.ReadProperties(bag);
        QCOMPARE(strip.TabControls(0), keys);
        QCOMPARE(strip.TabControls(1), QStringList{"C"});
    }

    // Loading applies the same limit of 64 as setTabs and reports it with the same error number.
    void loadingTooManyTabsFails() {
        ucSSTab strip;
        try {
            strip.ReadProperties({{"Tabs", 65}});
            QFAIL("65 tabs were loaded");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), quint32(QuenvarError::InvalidArgument));
        }
    }

    // ---- selection and contained widgets ----

    void selectionWritesThatChangeNothing() {
        ucSSTab strip;
        strip.setTabSelIdx(1);
        QSignalSpy clicks(&strip, &ucSSTab::Click);
        for (int n : {1, -1, 3, 99}) strip.setTabSelIdx(n);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(strip.TabSelIdx(), 1);
        strip.setTabEnabled(2, false);
        strip.setTabSelIdx(2);  // a disabled tab can be selected in code
        QCOMPARE(strip.TabSelIdx(), 2);
        strip.setTabVisible(0, false);
        strip.setTabSelIdx(0);  // so can a hidden one
        QCOMPARE(strip.TabSelIdx(), 0);
        QCOMPARE(clicks.size(), 2);
        // The second Click reports tab 2, the one left when the hidden tab 0 was selected.
        QCOMPARE(clicks[1][0].toInt(), 2);
    }

    // Goes to tab 1 and back, so that the shift is applied and undone once on tab 0. A button at
    // 110 goes to -4890 and must return to exactly 110; the control lists must not gain or lose
    // entries on the way.
    void onlyTheSelectedTabsWidgetsAreInView() {
        SwitchFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const QList<int> start{10, 110, 10, 110, 10, 110};
        QCOMPARE(f.xs(), (QList<int>{10, 110, 10 - 5000, 110 - 5000, 10 - 5000, 110 - 5000}));
        f.strip->setTabSelIdx(1);
        QCOMPARE(f.xs(), (QList<int>{10 - 5000, 110 - 5000, 10, 110, 10 - 5000, 110 - 5000}));
        QCOMPARE(f.enabled(), (QList<bool>{false, false, true, true, false, false}));
        f.strip->setTabSelIdx(0);
        QCOMPARE(f.xs(), (QList<int>{10, 110, 10 - 5000, 110 - 5000, 10 - 5000, 110 - 5000}));
        QCOMPARE(f.enabled(), (QList<bool>{true, true, false, false, false, false}));
        QCOMPARE(f.strip->TabControls(0), (QStringList{"Btn(0)", "Btn(1)"}));
        QCOMPARE(f.strip->TabControls(2), (QStringList{"Btn(4)", "Btn(5)"}));
    }

    // The current x decides who owns a widget. A stands at 10 when tab 0 is left, so it is filed
    // there and parked; B is created while tab 1 is selected and is filed when that one is left.
    void widgetsAreFiledWhereTheyStand() {
        // Without AddTabControl: a widget in view when its tab is left belongs to that tab.
        QWidget window;
        auto* strip = new ucSSTab(&window);
        auto* a = button(strip, QStringLiteral("A"), 10);
        strip->setTabSelIdx(1);
        auto* b = button(strip, QStringLiteral("B"), 20);
        strip->setTabSelIdx(2);
        QCOMPARE(strip->TabControls(0), QStringList{"A"});
        QCOMPARE(strip->TabControls(1), QStringList{"B"});
        QCOMPARE(a->x(), 10 - 5000);
        QCOMPARE(b->x(), 20 - 5000);
        strip->setTabSelIdx(1);
        QCOMPARE(b->x(), 20);
        // The stored keys find their widgets without regard to case.
        ucSSTab copy;
        copy.ReadProperties({{"Tab(2).ControlCount", 1}, {"Tab(2).Control(0)", "btn(3)"}});
        // Placed at -4990 as if parked earlier, and created after the bag was read. The stored key
        // is therefore matched to a widget at the time of the switch, which adds 5000 and gives
        // 10.
        auto* c = button(&copy, QStringLiteral("Btn_3"), -4990);
        copy.setTabSelIdx(2);
        QCOMPARE(c->x(), 10);
    }

    // The enabled states are saved once, when the window is first shown. Btn_3 was disabled before
    // that and stays so; Btn_0 is disabled later, so the saved state wins when its tab returns.
    void enabledStatesAreKeptFromTheFirstSwitch() {
        SwitchFixture f;
        f.buttons[3]->setEnabled(false);  // stays disabled: it was so at the first switch
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.buttons[0]->setEnabled(false);                            // the host disables a button in view
        auto* late = button(f.strip, QStringLiteral("Late"), 200);  // a button added at run time
        // Qt does not show a child added to a parent that is already visible, so it is shown
        // explicitly.
        late->show();
        f.strip->setTabSelIdx(1);
        QVERIFY(!f.buttons[3]->isEnabled());
        QVERIFY(f.buttons[2]->isEnabled());
        QVERIFY(!late->isEnabled());
        f.strip->setTabSelIdx(0);
        QVERIFY(f.buttons[0]->isEnabled());  // enabled again, as it was at the first switch
        QCOMPARE(late->x(), 200);
        QVERIFY(!late->isEnabled());  // no saved state: stays disabled
        QCOMPARE(f.strip->TabControls(0), (QStringList{"Btn(0)", "Btn(1)", "Late"}));
    }

    // AddTabControl records the enabled state of the widget it takes, which the run-time button of
    // the previous test lacks. That is why this one is enabled when its tab comes up.
    void aWidgetPlacedAfterTheFirstSwitchKeepsItsState() {
        SwitchFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto* extra = button(nullptr, QStringLiteral("Extra"), 300);
        f.strip->AddTabControl(1, extra);
        // The button had no parent. Reparenting hides a widget in Qt, so the strip also has to
        // show it again, which the last check of this test confirms.
        QCOMPARE(extra->parentWidget(), f.strip);
        QCOMPARE(extra->x(), 300 - 5000);
        QVERIFY(!extra->isEnabled());
        f.strip->setTabSelIdx(1);
        QCOMPARE(extra->x(), 300);
        QVERIFY(extra->isEnabled());
        QVERIFY(extra->isVisible());
    }

    // A widget far enough to the left is taken for one already parked, so leaving the tab does not
    // shift it a second time. Coming back still adds 5000: -1333 becomes 3667, and the original
    // 110 is not restored.
    void aWidgetTheHostMovedAwayCountsAsHidden() {
        SwitchFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.buttons[1]->move(-1333, 40);  // -20000 twips
        f.strip->setTabSelIdx(1);
        QCOMPARE(f.buttons[1]->x(), -1333);  // not filed again, not moved
        f.strip->setTabSelIdx(0);
        QCOMPARE(f.buttons[1]->x(), -1333 + 5000);
    }

    // With user mode off a switch still moves the widgets but leaves their enabled state alone.
    // The one false in the list is the button that the test itself disabled.
    void designModeNeverChangesEnabled() {
        SwitchFixture f;
        f.strip->setUserMode(false);
        f.buttons[2]->setEnabled(false);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.strip->setTabSelIdx(1);
        QCOMPARE(f.enabled(), (QList<bool>{true, true, false, true, true, true}));
        QCOMPARE(f.buttons[0]->x(), 10 - 5000);
    }

    // Showing the strip does the work of a first switch to the selected tab: A is in view and gets
    // filed under tab 0, while B, known from the bag as belonging to tab 1, is disabled but keeps
    // its saved state for later.
    void showingTheStripFilesWhatIsInView() {
        QWidget window;
        auto* strip = new ucSSTab(&window);
        strip->setTabs(2);
        auto* a = button(strip, QStringLiteral("A"), 10);
        auto* b = button(strip, QStringLiteral("B"), 20 - 5000);  // stored away, on tab 1
        strip->ReadProperties({{"Tabs", 2}, {"Tab(1).ControlCount", 1}, {"Tab(1).Control(0)", "B"}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(strip->TabControls(0), QStringList{"A"});
        QCOMPARE(a->x(), 10);
        QVERIFY(a->isEnabled());
        QVERIFY(!b->isEnabled());
        strip->setTabSelIdx(1);
        QCOMPARE(b->x(), 20);
        QVERIFY(b->isEnabled());
    }

    // Hiding the selected tab looks for a visible one to the right first and then to the left.
    // From tab 2 the search skips tab 1, which is already hidden, and lands on 0.
    void hidingTheSelectedTab() {
        ucSSTab strip;
        strip.setTabSelIdx(1);
        strip.setTabVisible(1, false);
        QCOMPARE(strip.TabSelIdx(), 2);  // the next visible one
        strip.setTabVisible(2, false);
        QCOMPARE(strip.TabSelIdx(), 0);  // the one before
        strip.setTabVisible(0, false);
        QCOMPARE(strip.TabSelIdx(), 0);  // none left: it stays selected
        QVERIFY(!strip.TabVisible(0));

        ucSSTab one;
        one.setTabs(1);
        one.setTabVisible(0, false);
        // A strip with a single tab refuses to hide it, whereas in a strip of three the last
        // visible tab can be hidden and stays selected.
        QVERIFY(one.TabVisible(0));
    }

    // The outer strip moves and enables the inner one as a whole. In Qt a child of a disabled
    // widget is disabled too, so Y is unusable while the inner strip is parked and must recover
    // with it. X belongs to the unselected inner tab and has to stay parked and disabled.
    void aNestedStripShowsItsOwnTabAgain() {
        QWidget window;
        window.resize(500, 400);
        auto* outer = new ucSSTab(&window);
        outer->setGeometry(0, 0, 480, 380);
        auto* inner = new ucSSTab(outer);
        inner->setObjectName(QStringLiteral("Inner"));
        inner->setGeometry(10, 40, 300, 200);
        outer->AddTabControl(1, inner);
        auto* x = button(inner, QStringLiteral("X"), 10, 50);
        auto* y = button(inner, QStringLiteral("Y"), 100, 50);
        inner->AddTabControl(0, x);
        inner->AddTabControl(1, y);
        inner->setTabSelIdx(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(inner->x(), 10 - 5000);
        outer->setTabSelIdx(1);
        QCOMPARE(inner->x(), 10);
        QVERIFY(inner->isEnabled());
        QCOMPARE(y->x(), 100);
        QCOMPARE(x->x(), 10 - 5000);
        QVERIFY(y->isEnabled());
        QVERIFY(!x->isEnabled());
    }

    // A name ending in a bar and a number becomes a name with an index in brackets, so Btn_3 is
    // filed as Btn(3). Without digits after the bar the name is used as it stands, and an empty
    // name gives an empty key.
    void controlKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("plain") << "Label1"
                               << "Label1";
        QTest::newRow("indexed") << "BtnMenu_5"
                                 << "BtnMenu(5)";
        QTest::newRow("index 0") << "OPT_0"
                                 << "OPT(0)";
        QTest::newRow("not a number") << "Grid_Yardim"
                                      << "Grid_Yardim";
        QTest::newRow("trailing bar") << "Grid_"
                                      << "Grid_";
        QTest::newRow("no name") << ""
                                 << "";
    }
    void controlKeys() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QWidget w;
        w.setObjectName(name);
        QCOMPARE(ucSSTab::ControlKey(&w), key);
    }

    // A widget without an object name has no key to be filed under. It is therefore neither moved
    // nor disabled, and stays in view on the other tabs as well; filing it explicitly is an error.
    void unnamedWidgetsAreLeftAlone() {
        QWidget window;
        auto* strip = new ucSSTab(&window);
        auto* anon = new QPushButton(strip);
        anon->move(10, 40);
        strip->setTabSelIdx(1);
        QCOMPARE(anon->x(), 10);
        QVERIFY(anon->isEnabled());
        try {
            strip->AddTabControl(0, anon);
            QFAIL("an unnamed widget was filed");
        } catch (const QuenvarError& e) {
            QCOMPARE(e.number(), quint32(QuenvarError::InvalidArgument));
        }
    }

    // ---- layout, hit test and keys ----

    void layoutOfTheExampleWidths() {
        MeasuredStrip strip;
        strip.widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        strip.setTabCaption(0, "A");
        strip.setTabCaption(1, "B");
        strip.setTabCaption(2, "C");
        QCOMPARE(strip.TabRect(0), QRect(3, 0, 50, 22));
        QCOMPARE(strip.TabRect(1), QRect(53, 0, 60, 22));
        QCOMPARE(strip.TabRect(2), QRect(113, 0, 70, 22));
        strip.setTabVisible(1, false);
        QCOMPARE(strip.TabRect(1).width(), 0);
        QCOMPARE(strip.TabRect(2).left(), 53);  // the neighbours touch
    }

    void hitTest_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("tab");
        QTest::newRow("inside tab 0") << 10 << 5 << 0;
        QTest::newRow("left edge") << 3 << 0 << 0;
        // Tab 0 covers the columns 3 to 52 by its rectangle, but the hit test also accepts 53,
        // where tab 1 begins. The lower index is found first and wins.
        QTest::newRow("shared column") << 53 << 10 << 0;
        QTest::newRow("tab 1") << 54 << 10 << 1;
        QTest::newRow("disabled tab 2") << 150 << 10 << -1;
        // The bottom edge is exclusive: the row is 22 pixels high, so 21 is its last line.
        QTest::newRow("below the row") << 10 << 22 << -1;
        QTest::newRow("left of the tabs") << 2 << 5 << -1;
        QTest::newRow("right of the tabs") << 184 << 5 << -1;
    }
    void hitTest() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, tab);
        MeasuredStrip strip;
        strip.widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip.setTabCaption(i, QString(QChar(u'A' + i)));
        strip.setTabEnabled(2, false);
        strip.setTabSelIdx(1);
        // With true as the last argument the call only answers which tab lies there. With false it
        // also selects the tab, and a miss, -1, leaves tab 1 selected.
        QCOMPARE(strip.HitTest(x, y, true), tab);
        QCOMPARE(strip.TabSelIdx(), 1);
        strip.HitTest(x, y, false);
        QCOMPARE(strip.TabSelIdx(), tab == -1 ? 1 : tab);
    }

    void aHiddenTabCannotBeClicked() {
        MeasuredStrip strip;
        strip.widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip.setTabCaption(i, QString(QChar(u'A' + i)));
        strip.setTabVisible(0, false);
        // With tab 0 hidden, tab 1 starts at column 3. Since a tab's right edge counts as a hit, a
        // hidden tab of no width could still claim that column, so visibility has to be checked as
        // well.
        QCOMPARE(strip.HitTest(3, 5, true), 1);
    }

    void mouseSelectsOnTheRowOnly() {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new MeasuredStrip(&window);
        strip->widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip->setTabCaption(i, QString(QChar(u'A' + i)));
        strip->setGeometry(0, 0, 380, 280);
        auto* other = new QPushButton(QStringLiteral("other"), &window);
        other->setGeometry(300, 5, 60, 20);
        window.show();
        window.activateWindow();
        // hasFocus is true only in the active window, so the focus checks need more than an
        // exposed one.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Takes the focus away from the strip, so that a later hasFocus can only be the result of
        // a press.
        other->setFocus();
        QSignalSpy clicks(strip, &ucSSTab::Click);
        // x = 80 lies in tab 1, which spans 53 to 113, and x = 150 in tab 2, which spans 113 to
        // 183.
        sendPress(strip, QPoint(80, 10), Qt::RightButton);  // any button selects
        QCOMPARE(strip->TabSelIdx(), 1);
        QCOMPARE(clicks.size(), 1);
        sendPress(strip, QPoint(150, 10));
        QCOMPARE(strip->TabSelIdx(), 2);
        QCOMPARE(clicks.size(), 2);  // the second hit test of the same press changes nothing
        other->setFocus();
        sendPress(strip, QPoint(100, 150));  // the bare pane: no focus
        QVERIFY(!strip->hasFocus());
        sendPress(strip, QPoint(10, 10));
        QCOMPARE(strip->TabSelIdx(), 0);
        QVERIFY(strip->hasFocus());
    }

    // Usable tabs are 0, 2 and 4. Starting from 4 the keys visit 0, 2 and 4 to the right, then 2,
    // 0 and 4 to the left, so the wrap is crossed in both directions.
    void arrowKeysWrap() {
        KeySink sink;
        auto* strip = new ucSSTab(&sink);
        strip->setTabs(5);
        strip->setTabVisible(1, false);
        strip->setTabEnabled(3, false);
        strip->setTabSelIdx(4);
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(strip->TabSelIdx(), 0);
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(strip->TabSelIdx(), 2);  // tab 1 is hidden
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(strip->TabSelIdx(), 4);  // tab 3 is disabled
        QTest::keyClick(strip, Qt::Key_Left);
        QCOMPARE(strip->TabSelIdx(), 2);
        QTest::keyClick(strip, Qt::Key_Left);
        QTest::keyClick(strip, Qt::Key_Left);
        QCOMPARE(strip->TabSelIdx(), 4);  // from 0 back to the last usable tab
        QVERIFY(sink.keys.isEmpty());
        QTest::keyClick(strip, Qt::Key_Up);
        QCOMPARE(sink.keys, QList<int>{Qt::Key_Up});  // other keys are left alone

        sink.keys.clear();
        // Leaves tab 4 as the only usable one. The search comes round to where it started, so the
        // selection stays and no Click is sent.
        for (int i : {0, 2}) strip->setTabEnabled(i, false);
        QSignalSpy clicks(strip, &ucSSTab::Click);
        QTest::keyClick(strip, Qt::Key_Left);
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(sink.keys.isEmpty());  // consumed all the same
    }

    // The inner widget ignores the arrow, so Qt offers it to the strip next and then to the host.
    // The strip must pass it on because it does not hold the focus itself; otherwise typing in a
    // contained widget would switch tabs.
    void arrowsInAContainedWidgetAreNotTheStrips() {
        KeySink host;
        host.resize(400, 300);
        auto* strip = new ucSSTab(&host);
        strip->setGeometry(0, 0, 380, 280);
        auto* inside = new QWidget;  // takes the focus, uses no key
        inside->setObjectName(QStringLiteral("Inside"));
        inside->setFocusPolicy(Qt::StrongFocus);
        inside->setGeometry(10, 40, 100, 30);
        strip->AddTabControl(0, inside);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        inside->setFocus();
        QTRY_VERIFY(inside->hasFocus());
        QTest::keyClick(inside, Qt::Key_Right);
        QCOMPARE(strip->TabSelIdx(), 0);
        QCOMPARE(inside->x(), 10);
        QVERIFY(inside->hasFocus());
        QCOMPARE(host.keys, QList<int>{Qt::Key_Right});  // it went on to the host
        strip->setFocus();
        QTRY_VERIFY(strip->hasFocus());
        QTest::keyClick(strip, Qt::Key_Right);
        QCOMPARE(strip->TabSelIdx(), 1);
    }

    // Wrapping needs a width to break at, so turning it on sets 1800 twips, or 120 pixels. The
    // caption may not exceed that, plus the 10 pixels of padding.
    void wordWrapSetsTheWrapWidth() {
        ucSSTab strip;
        strip.setWordWrap(true);
        QCOMPARE(strip.TabMaxWidth(), 1800.0);
        strip.setTabCaption(0, QStringLiteral("ÇOK UZUN BİR SEKME BAŞLIĞI OLDUĞU İÇİN SATIR SATIR KIRILIR"));
        QVERIFY(strip.TabRect(0).width() <= 120 + 10);
    }

    // The cap applies to the caption, not to the tab: 600 twips are 40 pixels, so the long caption
    // gives 40 + 10, while the short one keeps its 30 + 10.
    void maxWidthCapsCaptions() {
        MeasuredStrip strip;
        strip.widths = {{"long", 70}, {"short", 30}};
        strip.setTabCaption(0, "long");
        strip.setTabCaption(1, "short");
        strip.setTabMaxWidth(600);  // 40 px
        QCOMPARE(strip.TabRect(0).width(), 50);
        QCOMPARE(strip.TabRect(1).width(), 40);
    }

    // The room for a picture does not depend on its real size: a 32 pixel source counts as 17 on
    // the selected tab and 14 on the others. An image key reserves the space even if no image is
    // found, so tab 1 is 50 + 8 + 14 + 2 = 74 wide.
    void picturesTakeRoom() {
        MeasuredStrip strip;
        strip.widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip.setTabCaption(i, QString(QChar(u'A' + i)));
        strip.setTabImageKey(1, QStringLiteral("no such image"));  // drawn as if it had a picture
        strip.setTabPicture(0, QPixmap::fromImage(solid(32, 32, Qt::red)));
        QCOMPARE(strip.TabRect(0).width(), 40 + 8 + 17 + 2);  // selected: 17 px picture
        QCOMPARE(strip.TabRect(1).width(), 50 + 8 + 14 + 2);
        QCOMPARE(strip.TabRect(2).width(), 60 + 10);
    }

    // ---- drawing ----

    void drawsTheFlatLook() {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        // A green that the strip does not paint itself, so that each place left unpainted can be
        // recognised in the grab.
        pal.setColor(QPalette::Window, QColor(10, 200, 10));
        window.setPalette(pal);
        window.resize(300, 200);
        auto* strip = new MeasuredStrip(&window);
        strip->widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip->setTabCaption(i, QString(QChar(u'A' + i)));
        strip->setGeometry(0, 0, 300, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        strip->clearFocus();  // the window gives it the focus as its first widget

        const QColor face = modThemeDrawing::ThemeColor(0x8000000F, strip->palette());
        const QColor border = modThemeDrawing::ThemeColor(0x8000000A, strip->palette());
        const QColor white = modThemeDrawing::ThemeColor(0x80000005, strip->palette());
        // Reads pixels at widget coordinates, which match as long as the device pixel ratio is 1.
        // The tabs span 3 to 53, 53 to 113 and 113 to 183, with tab 0 selected.
        QImage img = window.grab().toImage();
        QCOMPARE(img.pixelColor(150, 100), white);               // the pane
        QCOMPARE(img.pixelColor(0, 100), border);                // its left edge
        QCOMPARE(img.pixelColor(299, 100), border);              // its right edge
        QCOMPARE(img.pixelColor(200, 22), border);               // its top edge beside the selected tab
        QCOMPARE(img.pixelColor(100, 10), face);                 // an unselected tab's face
        QCOMPARE(img.pixelColor(54, 1), QColor(10, 200, 10));    // above it: the container
        QCOMPARE(img.pixelColor(53, 3), border);                 // its top-left corner
        QCOMPARE(img.pixelColor(20, 22), white);                 // the selected tab opens into the pane
        QCOMPARE(img.pixelColor(250, 10), QColor(10, 200, 10));  // right of the tabs

        strip->setFocus();
        QTRY_VERIFY(strip->hasFocus());
        img = window.grab().toImage();
        // With the focus the border takes the highlight colour instead of the border colour
        // checked before.
        QCOMPARE(img.pixelColor(0, 100), strip->palette().color(QPalette::Active, QPalette::Highlight));

        // Without a back colour the strip fills neither the pane nor the tab faces, so the
        // container must show through both.
        strip->setBackColor(Quenvar::kNoColor);
        img = window.grab().toImage();
        QCOMPARE(img.pixelColor(150, 100), QColor(10, 200, 10));  // no fill: the container shows
        QCOMPARE(img.pixelColor(100, 10), QColor(10, 200, 10));
        keepScreenshot(&window, QStringLiteral("tabstrip-no-back-colour.png"));
    }

    void disabledTabsDrawGreyAndHalfOpaque() {
        QWidget window;
        window.resize(300, 200);
        auto* strip = new MeasuredStrip(&window);
        strip->setGeometry(0, 0, 300, 200);
        strip->widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip->setTabCaption(i, QString(QChar(u'A' + i)));
        // The image goes into the strip's cache under the name that the tab then refers to, so the
        // tab finds it when it is drawn.
        strip->GC().AddImage(QStringLiteral("red"), solid(14, 14, QColor(255, 0, 0)));
        strip->setTabImageKey(1, QStringLiteral("red"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Tab 1's picture stands at its left + 3, 3 + 3 below the top of the row.
        const int px = strip->TabRect(1).left() + 3 + 7, py = 6 + 7;
        QImage img = window.grab().toImage();
        QCOMPARE(img.pixelColor(px, py), QColor(255, 0, 0));
        strip->setTabEnabled(1, false);
        img = window.grab().toImage();
        const QColor face = modThemeDrawing::ThemeColor(0x8000000F, strip->palette());
        const QColor half = img.pixelColor(px, py);
        // An alpha of 127 out of 255 mixes the picture with the tab face. With a face of 240 the
        // red is 127 + 120 = 247 and the green 0 + 120 = 120; the tolerance of 2 allows for
        // rounding.
        QVERIFY2(qAbs(half.red() - (255 * 127 / 255 + face.red() * 128 / 255)) <= 2, qPrintable(half.name()));
        QVERIFY2(qAbs(half.green() - face.green() * 128 / 255) <= 2, qPrintable(half.name()));
        GC_cleanup(strip);
    }

    // At most one tab is marked. While tab 1 still carries the mark, a move onto tab 2 does not
    // set another; a timer clears the old mark first, and only the next move marks tab 2.
    void hoverMarksOneTab() {
        QWidget window;
        window.resize(400, 300);
        auto* strip = new MeasuredStrip(&window);
        strip->widths = {{"A", 40}, {"B", 50}, {"C", 60}};
        for (int i = 0; i < 3; ++i) strip->setTabCaption(i, QString(QChar(u'A' + i)));
        strip->setGeometry(0, 0, 380, 280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        moveMouse(strip, QPoint(80, 10));
        QVERIFY(strip->TabHover(1));
        const QColor face = modThemeDrawing::ThemeColor(0x8000000F, strip->palette());
        QVERIFY(window.grab().toImage().pixelColor(80, 18) != face);  // the highlight lies over it
        moveMouse(strip, QPoint(150, 10));                            // onto tab 2: tab 1 is cleared at the next tick
        QVERIFY(!strip->TabHover(2));
        QTRY_VERIFY(!strip->TabHover(1));
        moveMouse(strip, QPoint(150, 10));
        QVERIFY(strip->TabHover(2));
        // No event is sent here, so the mark can only go because the strip looks at the cursor
        // position by itself.
        QCursor::setPos(window.mapToGlobal(QPoint(390, 290)));  // off the strip
        QTRY_VERIFY(!strip->TabHover(2));
        QCOMPARE(window.grab().toImage().pixelColor(150, 18), face);
    }

    void screenshotOfAMenuStrip() {
        // The main window's menu shape: six tabs, buttons on each, tab 1 selected, the mouse over tab 3.
        QWidget window;
        window.resize(720, 200);
        auto* strip = new ucSSTab(&window);
        strip->setObjectName(QStringLiteral("SSTab1"));
        strip->setGeometry(8, 8, 704, 184);
        strip->setTabs(6);
        const QStringList captions{"DERS VE ÖĞRENCİ", "GRUPLAR",     "DERS PROGRAMI",
                                   "YERLEŞTİRME",     "DEVAMSIZLIK", "RAPORLAR"};
        for (int t = 0; t < 6; ++t) {
            strip->setTabCaption(t, captions[t]);
            for (int k = 0; k < 4; ++k) {
                // Four buttons to a tab, numbered through: BtnMenu_7 is the last one on tab 1, at
                // x = 12 + 170 * 3 = 522.
                auto* b = button(strip, QStringLiteral("BtnMenu_%1").arg(t * 4 + k), 12 + 170 * k, 40);
                b->setText(QStringLiteral("%1 / %2").arg(captions[t]).arg(k + 1));
                b->resize(160, 60);
                strip->AddTabControl(t, b);
            }
        }
        strip->setTabEnabled(4, false);
        strip->setTabSelIdx(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The captions are measured with the real font here, so the middle of tab 3 is taken from
        // its rectangle instead of a fixed number.
        moveMouse(strip, QPoint(strip->TabRect(3).center().x(), 12));
        QVERIFY(strip->TabHover(3));
        for (int i = 0; i < 24; ++i) {
            auto* b = strip->findChild<QPushButton*>(QStringLiteral("BtnMenu_%1").arg(i));
            // i / 4 gives the owning tab. Parked buttons lie between -4988 and -4478 and the ones
            // in view start at 12, so -1000 separates them clearly.
            QCOMPARE(b->x() > -1000, i / 4 == 1);
            QCOMPARE(b->isEnabled(), i / 4 == 1);
        }
        keepScreenshot(&window, QStringLiteral("tabstrip-six-tabs.png"));
    }

private:
    // Declared under plain private and not among the slots, so Qt Test does not run it as a test.
    // It takes back the image that the disabled-tab test put into the cache.
    static void GC_cleanup(ucSSTab* strip) { strip->GC().Remove(QStringLiteral("red")); }
};

// Supplies a main that creates the QApplication which widgets require before any test runs. The
// moc output has to be included below because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestTabStrip)
#include "tst_tabstrip.moc"
