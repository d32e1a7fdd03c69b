#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>
#include <utility>

#include "dialogs/ScriptedDialogs.h"

// A fresh store for one test: a temporary folder with its own datakurs.db, opened as the program's
// connection, with the schema made and the shared values reset.
class TempStore {
public:
    explicit TempStore(bool prepareSchema = true);
    ~TempStore();
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Scripted dialogs that fail the running test when a prompt came that nobody expected, or an
// answer was queued and never used.
class ExpectDialogs : public ScriptedDialogs {
public:
    ~ExpectDialogs() override;
    // Checks now (and forgets what was found).
    bool verify();
};

class Grid;
class KeyMatch;
struct sqlite3;

// --- The store (the program's connection) ----------------------------------------------------------

// Another program holding a lock on the store while this lives (until release()). The program's
// connection waits for it only `programWaitMs` (its busy timeout, set back when the lock goes), so a
// test never waits out the real timeout.
//   StoreLock lock(StoreLock::Reader);  // a reader: the program reads and writes, but cannot commit
//   StoreLock lock(StoreLock::Writer);  // a writer committing: the program cannot even read
class StoreLock {
public:
    enum Kind { Reader, Writer };
    explicit StoreLock(Kind kind, int programWaitMs = 20);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    void release();

private:
    sqlite3* db_ = nullptr;
    int programWaitBefore_ = 0;
};

// The number of rows of a table, or of those that meet a condition with bound values.
//     countRows("dersler")
//     countRows("ögrencidersleri", R"("grup" = '' AND "gün" = '')")
//     countRows("program", offering.match(OfferingKey::Whole, Nulls::NoMatch))
int countRows(const QString& table, const QString& where = {}, const QVariantList& values = {});
int countRows(const QString& table, const KeyMatch& key);

// The program connection's busy timeout for one scope (a test of another copy holding a lock waits
// this long, not the program's 5 s); the timeout before comes back at the end of the scope.
class BusyTimeout {
public:
    explicit BusyTimeout(int ms);
    ~BusyTimeout();
    BusyTimeout(const BusyTimeout&) = delete;
    BusyTimeout& operator=(const BusyTimeout&) = delete;

private:
    int before_;
};

// Inserts one row with the given columns (the others stay NULL) and returns its row id. A value
// QVariant() stores NULL; a text, even "", is stored as text.
//     insertRow("ögrenciler", {{"ögrsınıf", "9. SINIF"}, {"şube", QVariant()}, {"ögrno", "12"}, {"adsoyad", "Ali"}});
qint64 insertRow(const QString& table, const QList<std::pair<QString, QVariant>>& values);

// A course group's row in "program"; the room NULL unless given.
void addCourseGroup(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup,
                    const QString& gun, const QString& saat, const QVariant& derslik = QVariant());

// --- Windows -----------------------------------------------------------------------------------------

// A real mouse click (or double-click) on a grid cell, scrolled into view first, so that the grid
// knows the cell under the mouse and fires its own signals.
void clickCell(Grid* grid, int row, int col, bool twice = false);

// The first data row (below the heading row) whose column `col` holds `text` and, when `col2` is given,
// whose column `col2` holds `text2`; -1 when there is none.
int findRow(const Grid& g, int col, const QString& text, int col2 = -1, const QString& text2 = {});

// Edits a cell through its text editor, as typing ends: the cell made current, the editor opened
// (the test fails when it does not open), the text put in, the edit committed.
void editCellText(Grid& grid, int row, int col, const QString& text);

// Deletes the objects whose deleteLater() has run (closed windows), as the event loop would.
void flushDeletes();

// The folder where tests keep their exported files and screenshots, or "" when not asked for.
QString artifactsDir();
// Copies a file into the artifacts folder under the given name, when there is one.
void keepArtifact(const QString& file, const QString& name);
// Saves a picture of a widget into the artifacts folder, when there is one.
void keepScreenshot(class QWidget* widget, const QString& name);

// The path of a committed fixture (in the source tree's tests/fixtures, or where ULVENRA_FIXTURES says).
QString fixturePath(const QString& name);
