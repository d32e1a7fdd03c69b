/*
 * Gives tests a private store and the means to fill it, lock it, and drive a grid by mouse and
 * editor. TempStore points the program's shared path at a file in its temporary folder and opens
 * the connection there. The row helpers and both timeout guards reach that connection through
 * Baglanti(), so a test needs an open store before it uses them. StoreLock adds a second, raw
 * SQLite connection to the same file, which makes the locks real ones. The artifact helpers do
 * nothing unless their environment variable is set.
 */
#include "TestSupport.h"

#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include "Genel.h"
#include "StoreKey.h"
#include "Veritabani.h"
#include "grid/Grid.h"

// The shared path is set before VeritabaniAc(), which takes no argument.
TempStore::TempStore(bool prepareSchema) {
    resetSharedValues();
    path_ = QDir(dir_.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniYolu = path_;
    VeritabaniAc();
    if (prepareSchema) TablolariHazirla();
}

// The connection closes here in the body; dir_ is destroyed after it, so the folder is removed
// once the file is no longer open.
TempStore::~TempStore() {
    VeritabaniKapat();
    VeritabaniYolu.clear();
    resetSharedValues();
}

// The initializer reads the old timeout before the body sets the new one, so nested scopes unwind
// to the right values.
BusyTimeout::BusyTimeout(int ms) : before_(Baglanti().busyTimeout()) {
    Baglanti().setBusyTimeout(ms);
}

BusyTimeout::~BusyTimeout() {
    Baglanti().setBusyTimeout(before_);
}

// A test that never calls verify() is still checked here. After an explicit verify(), this finds
// just what came since.
ExpectDialogs::~ExpectDialogs() {
    verify();
}

// The problems are copied before clear() forgets them. qFail does not itself return from the test
// function, so the result lets a caller stop.
bool ExpectDialogs::verify() {
    const QStringList found = problems();
    clear();
    if (found.isEmpty()) return true;
    QTest::qFail(qPrintable(QStringLiteral("Dialogs: ") + found.join(QStringLiteral("; "))), __FILE__, __LINE__);
    return false;
}

QString artifactsDir() {
    const QString dir = qEnvironmentVariable("ULVENRA_TEST_ARTIFACTS");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    return dir;
}

void keepArtifact(const QString& file, const QString& name) {
    const QString dir = artifactsDir();
    if (dir.isEmpty()) return;
    const QString target = QDir(dir).filePath(name);
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
    QFile::remove(target);
    QFile::copy(file, target);
}

// The suffix of `name` picks the image format.
void keepScreenshot(QWidget* widget, const QString& name) {
    const QString dir = artifactsDir();
    if (dir.isEmpty() || !widget) return;
    widget->grab().save(QDir(dir).filePath(name));
}

QString fixturePath(const QString& name) {
    // The variable, when set, names another copy of the fixtures; the folder of the sources otherwise.
    const QString dir = qEnvironmentVariable("ULVENRA_FIXTURES", QStringLiteral(ULVENRA_FIXTURES_DIR));
    return QDir(dir).filePath(name);
}

// Opened without the create flag, so a missing store file is a failure and not a new empty
// database.
StoreLock::StoreLock(Kind kind, int programWaitMs) : programWaitBefore_(Baglanti().busyTimeout()) {
    if (sqlite3_open_v2(QFile::encodeName(Baglanti().path()).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        QTest::qFail("the second connection does not open", __FILE__, __LINE__);
    // A reader holds its shared lock from its first read to its end; a writer in the middle of its commit
    // holds the exclusive lock.
    const char* sql = kind == Reader ? "BEGIN; SELECT count(*) FROM sqlite_master;" : "BEGIN EXCLUSIVE;";
    // A plain BEGIN takes no lock yet; the SELECT after it does, and the open transaction keeps
    // it.
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK)
        QTest::qFail(error ? error : "the lock is not taken", __FILE__, __LINE__);
    sqlite3_free(error);
    Baglanti().setBusyTimeout(programWaitMs);
}

StoreLock::~StoreLock() {
    release();
}

// A null db_ marks the lock as already released, so the destructor may follow a call by hand
// without setting the timeout back twice.
void StoreLock::release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    Baglanti().setBusyTimeout(programWaitBefore_);
}

// The table name is quoted, but `where` goes into the SQL as it stands; its values belong in
// `values`, one for each placeholder.
int countRows(const QString& table, const QString& where, const QVariantList& values) {
    return Baglanti()
        .text(QStringLiteral("SELECT COUNT(*) FROM ") + Store::quote(table) +
                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
              values)
        .toInt();
}

int countRows(const QString& table, const KeyMatch& key) {
    return countRows(table, key.where(), key.values());
}

// Columns, marks and bound values grow in step, so two pairs give "(?, ?)" with the values in the
// same order. At least one pair is needed.
qint64 insertRow(const QString& table, const QList<std::pair<QString, QVariant>>& values) {
    QStringList columns, marks;
    QVariantList bound;
    for (const auto& [column, value] : values) {
        columns << Store::quote(column);
        marks << QStringLiteral("?");
        bound << value;
    }
    Store& db = Baglanti();
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Store::quote(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            bound);
    return db.lastInsertRowId();
}

void addCourseGroup(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup,
                    const QString& gun, const QString& saat, const QVariant& derslik) {
    insertRow("program", {{"drssınıf", sinif},
                          {"dersadı", ders},
                          {"ögretmen", ogretmen},
                          {"grup", grup},
                          {"gün", gun},
                          {"saat", saat},
                          {"derslik", derslik}});
}

// A failed QVERIFY returns from this helper alone; the calling test goes on with the failure
// recorded.
void editCellText(Grid& grid, int row, int col, const QString& text) {
    grid.setCurrentCell(row, col);
    grid.editCell();
    QVERIFY(grid.isEditing());
    auto* editor = qobject_cast<QLineEdit*>(grid.editor());
    QVERIFY(editor);
    editor->setText(text);
    grid.commitEdit();
}

int findRow(const Grid& g, int col, const QString& text, int col2, const QString& text2) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, col) == text && (col2 < 0 || g.text(r, col2) == text2)) return r;
    return -1;
}

void clickCell(Grid* grid, int row, int col, bool twice) {
    grid->showCell(row, col);
    // Lets the scrolling take effect before the cell's rectangle is read.
    QCoreApplication::processEvents();
    const QRect r = grid->cellRect(row, col);
    QVERIFY2(!r.isEmpty(), "cell not on screen");
    // The click must go to the child widget under the point, in that child's own coordinates: with
    // the child at (1, 1), grid point (50, 20) becomes (49, 19).
    QWidget* target = grid->childAt(r.center());
    QVERIFY(target);
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(grid, r.center()));
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, r.center()));
}

// Deferred deletes are asked for by type because processEvents() alone does not run them in a test
// without a running event loop.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
