// The writing buttons on the whole school, each reached as the user reaches it: the menu window, what
// the button acts on chosen, the prompts' answers queued. Each click writes into the school as written.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <stdexcept>

#include "AnaFrm.h"
#include "BenchReports.h"
#include "Frm5DerslikAtama.h"
#include "Frm90DevamsizlikGirisi2.h"
#include "Frm91KursGruplama2.h"
#include "Frm92GrupBirlestirme.h"
#include "Kurum.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/DatePicker.h"

namespace {

Grid* listed(QWidget* w, const char* grid, int least) {
    Grid* g = Drive::grid(w, QString::fromLatin1(grid));
    if (g->rows() < least) throw std::runtime_error(std::string(grid) + " lists too few rows");
    return g;
}

// Every date of the first course group ticked for every pupil by the dates' heads: every pupil's every
// date written again.
const BenchWriteRegistration bulkAbsences{"absences saved in bulk", [](AnaFrm& main) {
                                              QWidget* w = openMenuWindow(main, 17);
                                              Grid* g = listed(w, "GridOgrenci", 2);
                                              for (int c = Frm90DevamsizlikGirisi2::kFirstDateCol; c < g->cols(); ++c)
                                                  Drive::clickCell(g, 0, c);
                                              scriptedDialogs().press(Dialogs::Ok);
                                              return buttonClick(w, "BtnKaydet");
                                          }};

// The first course date, every listed pupil ticked.
const BenchWriteRegistration dateAbsences{
    "absences saved for a date", [](AnaFrm& main) {
        QWidget* w = openMenuWindow(main, 16);
        static_cast<DatePicker*>(Drive::control(w, "DTPtarih"))->setDate(Text::parseDate(KrmKursBaslamaTarihi));
        Grid* g = listed(w, "GridOgrenci", 2);
        for (int r = 1; r < g->rows(); ++r) Drive::clickCell(g, r, 0);
        scriptedDialogs().press(Dialogs::Ok);
        return buttonClick(w, "BtnKaydet");
    }};

const BenchWriteRegistration allAbsences{"every absence deleted", [](AnaFrm& main) {
                                             QWidget* w = openMenuWindow(main, 16);
                                             scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
                                             return buttonClick(w, "BtnTumunuSil");
                                         }};

// Every offering given one or two groups.
const BenchWriteRegistration groupPlan{"group plan saved", [](AnaFrm& main) {
                                           auto* w = static_cast<Frm91KursGruplama2*>(openMenuWindow(main, 8));
                                           Grid* g = listed(w, "GridDersOgretmen", 2);
                                           for (int r = 1; r < g->rows(); ++r)
                                               g->setText(r, 6, QString::number(1 + r % 2));
                                           w->GridDersOgretmen_AfterEdit(1, 6);
                                           scriptedDialogs().press(Dialogs::Ok);
                                           return buttonClick(w, "BtnKaydet");
                                       }};

// Every course group ticked (the list's head): the groups not on the timetable are placed.
QWidget* timetableAllTicked(AnaFrm& main) {
    QWidget* w = openMenuWindow(main, 9);
    Drive::clickCell(listed(w, "GridDersOgretmen", 2), 0, 0);
    return w;
}

const BenchWriteRegistration quickFill{"quick fill (sequential)", [](AnaFrm& main) {
                                           QWidget* w = timetableAllTicked(main);
                                           static_cast<QRadioButton*>(Drive::control(w, "OptDgtm1"))->click();
                                           scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
                                           return buttonClick(w, "BtnHizliPrgHazirla");
                                       }};

const BenchWriteRegistration timetableRemoval{"every group taken off the timetable", [](AnaFrm& main) {
                                                  QWidget* w = timetableAllTicked(main);
                                                  scriptedDialogs().press(Dialogs::Yes);
                                                  return buttonClick(w, "BtnSil");
                                              }};

// Every offering ticked (the list's head).
QWidget* placementAllTicked(AnaFrm& main) {
    QWidget* w = openMenuWindow(main, 11);
    Drive::clickCell(listed(w, "GridDersOgretmen", 2), 0, 0);
    return w;
}

const BenchWriteRegistration placement{"placement run", [](AnaFrm& main) {
                                           QWidget* w = placementAllTicked(main);
                                           scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
                                           return buttonClick(w, "BtnYerlestir");
                                       }};

const BenchWriteRegistration unplacement{"placements removed", [](AnaFrm& main) {
                                             QWidget* w = placementAllTicked(main);
                                             scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
                                             return buttonClick(w, "BtnSil");
                                         }};

// The first two course groups of one class level merged into a new lesson at the first one's slot.
const BenchWriteRegistration merge{
    "course groups merged", [](AnaFrm& main) {
        auto* w = static_cast<Frm92GrupBirlestirme*>(openMenuWindow(main, Frm92GrupBirlestirme::kMenuButton));
        Grid* g = listed(w, "GridDersOgretmen", 3);
        if (g->text(1, 2) != g->text(2, 2)) throw std::runtime_error("no two groups of one level");
        for (int r = 1; r <= 2; ++r) {
            g->setRow(r);
            w->BtnEkle_Click();
        }
        w->GridBirlestirme_DblClick(1, 3);
        static_cast<QLineEdit*>(Drive::control(w, "TXTders"))->setText(QStringLiteral("BİRLEŞİK DERS"));
        scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
        return buttonClick(w, "BtnBirlestir");
    }};

// The scan with the limit 2, every pupil at the limit ticked (the list's head).
const BenchWriteRegistration withdrawal{
    "pupils at the limit withdrawn", [](AnaFrm& main) {
        QWidget* w = openMenuWindow(main, 18);
        static_cast<QLineEdit*>(Drive::control(w, "TxtSinir"))->setText(QStringLiteral("2"));
        scriptedDialogs().press(Dialogs::Ok);
        Drive::click(w, "BtnGoster");
        Drive::clickCell(listed(w, "GridDevamsizlar", 2), 0, 0);
        scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
        return buttonClick(w, "BtnSil");
    }};

Frm5DerslikAtama* roomAssignment(AnaFrm& main) {
    auto* w = static_cast<Frm5DerslikAtama*>(openMenuWindow(main, Frm5DerslikAtama::kMenuButton));
    if (w->currentRoom().isEmpty()) throw std::runtime_error("no room listed");
    return w;
}

// The teacher with most course groups shown gets the first listed room on each (a double click on the
// teacher's room row).
const BenchWriteRegistration roomOnTeacher{
    "room on a whole teacher", [](AnaFrm& main) {
        Frm5DerslikAtama* w = roomAssignment(main);
        const Grid* g = Drive::grid(w, "GridTablo");
        int best = -1, most = 1;
        for (int r = 2; r + 1 < g->rows(); r += 2) {
            int shown = 0;
            for (int c = 2; c < g->cols(); ++c) shown += g->text(r, c).isEmpty() ? 0 : 1;
            if (shown > most) {
                most = shown;
                best = r;
            }
        }
        if (best < 0) throw std::runtime_error("no teacher with two course groups");
        return std::function<void()>([w, best] { w->GridTablo_DblClick(best + 1, 1); });
    }};

// Letters typed at the end of the timetable notes, which save every change: one key; and one key with
// 19 more typed while its save runs (at 15 ms a key, a save of 285 ms), which come once it is over.
QPlainTextEdit* notesBox(AnaFrm& main) {
    QWidget* w = openMenuWindow(main, 21);
    auto* box = static_cast<QPlainTextEdit*>(Drive::control(w, "TxtAciklama"));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    return box;
}

void typeKey(QPlainTextEdit* box, bool heldBack) {
    for (const QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (heldBack)
            QCoreApplication::postEvent(box, new QKeyEvent(t, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        else {
            QKeyEvent key(t, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(box, &key);
        }
    }
}

const BenchWriteRegistration noteKey{"notes: one keystroke saved", [](AnaFrm& main) {
                                         QPlainTextEdit* box = notesBox(main);
                                         return std::function<void()>([box] { typeKey(box, false); });
                                     }};

const BenchWriteRegistration noteKeys{"notes: 20 keys during a save", [](AnaFrm& main) {
                                          QPlainTextEdit* box = notesBox(main);
                                          return std::function<void()>([box] {
                                              for (int i = 1; i < 20; ++i) typeKey(box, true);
                                              typeKey(box, false);
                                          });
                                      }};

const BenchWriteRegistration roomsOff{"every room taken off", [](AnaFrm& main) {
                                          Frm5DerslikAtama* w = roomAssignment(main);
                                          scriptedDialogs().press(Dialogs::Yes).press(Dialogs::Ok);
                                          return buttonClick(w, "BtnDerslikSilTumu");
                                      }};

}  // namespace
