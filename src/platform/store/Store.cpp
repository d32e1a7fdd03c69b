/*
 * Runs an SQLite database through a Qt connection, and through the raw sqlite3 handle beneath it
 * where Qt has no call for the job. The store must be opened first: open puts the lock waiting,
 * the NOCASE collation and the like function on the connection, so that comparisons in SQL follow
 * Text::fold. The store's own statements pass through run, which binds the values and turns errors
 * into StoreError; the reading and schema methods build on it. Transaction objects nest through a
 * depth count in the store, which the lock handler reads too. Backup, restore and inspection use
 * SQLite's own interface directly.
 */
#include "store/Store.h"

#include <sqlite3.h>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <iterator>

#include "store/UserInputBlock.h"
#include "text/Text.h"

namespace {

// Qt keeps its connections in one list by name, so each Store needs a name of its own; the atomic
// count keeps stores made on different threads from getting the same one.
std::atomic<int> g_connectionCounter{0};

// One collator for each thread, so that threads do not share the object. With numeric mode off
// digits compare as characters: "10" comes before "9".
const QCollator& turkishCollator() {
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

// SQLite gives the length in bytes and the text need not end in a zero: 6 bytes are 3 UTF-16
// units. The view owns nothing and holds only as long as SQLite keeps the value.
QStringView utf16View(const void* data, int bytes) {
    return QStringView(static_cast<const char16_t*>(data), bytes / 2);
}

int noCaseCollation16(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return Store::compareNoCase(utf16View(a, lengthA), utf16View(b, lengthB));
}

// SQLite prefers the version of a collation in the database's own encoding (UTF-8 here), so the
// built-in NOCASE is replaced in that encoding too.
int noCaseCollation8(void*, int lengthA, const void* a, int lengthB, const void* b) {
    // Equal bytes are settled here without the cost of converting both texts to UTF-16;
    // compareNoCase would give 0 for them as well.
    if (lengthA == lengthB && std::memcmp(a, b, size_t(lengthA)) == 0) return 0;
    return Store::compareNoCase(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                                QString::fromUtf8(static_cast<const char*>(b), lengthB));
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            // As with SQLite's own LIKE, a NULL operand gives NULL and not false, so NOT LIKE does
            // not pick up such rows either.
            sqlite3_result_null(context);
            return;
        }
    // like(pattern, text [, escape])
    const auto text = [](sqlite3_value* v) {
        // The order matters: sqlite3_value_text16 may convert the value, and the byte count is
        // that of the converted text only when it is asked for afterwards.
        const void* data = sqlite3_value_text16(v);
        return data ? utf16View(data, sqlite3_value_bytes16(v)) : QStringView();
    };
    // A null QChar tells Store::like that there is no escape character.
    QChar escape;
    if (argc == 3) {
        const QStringView e = text(argv[2]);
        // The size is in UTF-16 units, so an empty text is refused, and so is a character that
        // takes a surrogate pair.
        if (e.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    sqlite3_result_int(context, Store::like(text(argv[0]), text(argv[1]), escape) ? 1 : 0);
}

// How much of a transaction's changes stays in memory before SQLite writes pages into the file
// half-way (KiB). With SQLite's 2 MB an action on a whole school spills, and every spill syncs the
// journal, writes pages twice and, while another program reads, waits for its lock.
constexpr int kTransactionCacheKiB = 65536;

// The waits between tries for a lock (ms), as SQLite's own busy timeout makes them.
constexpr int kLockDelaysMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

// Qt hands over SQLite's code as text. When that is no number, 1 (SQLITE_ERROR) stands in for it.
int errorNumber(const QSqlError& e) {
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? n : 1;
}

}  // namespace

AppError::Cause StoreError::causeOf(int code, const QString& text) {
    if (code < 0) return Cause::Other;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_FSYNC is 1034, and 1034 &
    // 0xff gives 10, SQLITE_IOERR. Without the mask extended codes would fall to the default.
    switch (code & 0xff) {
        case SQLITE_ERROR: {
            // SQLite's general code: the few texts of it that a user can meet and act on.
            static const QRegularExpression ended(
                QStringLiteral("^cannot (commit|rollback) - no transaction is active"));
            static const QRegularExpression taken(
                QStringLiteral("^(view .* already exists|there is already an index named .*)$"));
            // Matches the bare name, a quoted one and one with a prefix, as in "no such column:
            // k.rowid". Other missing columns stay with Cause::Other.
            static const QRegularExpression rowid(QStringLiteral("^no such column: (\\S+\\.)?\"?rowid\"?$"),
                                                  QRegularExpression::CaseInsensitiveOption);
            if (ended.match(text).hasMatch()) return Cause::WorkUndone;
            if (taken.match(text).hasMatch()) return Cause::NameInUse;
            if (rowid.match(text).hasMatch()) return Cause::NoRowIds;
            return Cause::Other;
        }
        case SQLITE_NOTADB:
            return Cause::NotADatabase;
        case SQLITE_CORRUPT:
            return Cause::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Cause::Busy;
        case SQLITE_FULL:
            return Cause::DiskFull;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return Cause::NoPermission;
        case SQLITE_CANTOPEN:
            return Cause::CannotOpen;
        case SQLITE_IOERR:
            return Cause::InputOutput;
        default:
            return Cause::Other;
    }
}

Store::Store() : connectionName_(QStringLiteral("ulvenra_store_%1").arg(++g_connectionCounter)) {}

Store::~Store() { close(); }

void Store::open(const QString& path, Missing missing) {
    // The old database is closed before the new path is looked at, so a failed open leaves the
    // store closed, not on its former file.
    close();
    const QFileInfo info(path);
    if (!info.exists()) {
        if (missing == Missing::Fail)
            throw StoreError(StoreError::FileError, QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(path));
        // SQLite can create a missing file but not a missing folder, so the folder is checked even
        // where a new file is allowed.
        if (!info.absoluteDir().exists())
            throw StoreError(StoreError::FileError, QStringLiteral("Klasör bulunamadı: %1").arg(info.absolutePath()));
    } else if (info.isDir()) {
        throw StoreError(StoreError::FileError, QStringLiteral("Bu bir klasör, veritabanı dosyası değil: %1").arg(path));
    }

    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    if (!db_.open()) {
        // The error is read while the connection still exists. db_ then has to let go of the
        // connection before removeDatabase, which otherwise complains that it is still in use.
        const QSqlError e = db_.lastError();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw StoreError(errorNumber(e), e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
    const QVariant h = db_.driver()->handle();
    // The variant holds the pointer itself, so data() is the address of a sqlite3* and is read
    // through once more. The type name is checked first because the cast would accept anything.
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) handle_ = *static_cast<sqlite3* const*>(h.data());
    path_ = path;
    // From here on the connection is registered, so each failure goes through close, which takes
    // it down and clears the handle and the path.
    try {
        if (!handle_) throw StoreError(StoreError::NotOpen, QStringLiteral("SQLite bağlantısına ulaşılamadı."));
        // A connection has one busy handler, so this replaces any timeout set before. SQLite keeps
        // the address of this store and hands it back to waitForLock: the store must stay in place
        // while it is open.
        sqlite3_busy_handler(handle_, &Store::waitForLock, this);
        installFunctions();
        // A misspelled "column" is an error, never a string.
        for (const int option : {SQLITE_DBCONFIG_DQS_DML, SQLITE_DBCONFIG_DQS_DDL}) {
            const int rc = sqlite3_db_config(handle_, option, 0, static_cast<int*>(nullptr));
            if (rc != SQLITE_OK) throw StoreError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
        }
        // SQLite reads the file lazily: this is where a file that is no database shows.
        run(QStringLiteral("SELECT count(*) FROM sqlite_master"), {});
        // A negative value is a size in KiB, here 64 MiB; a positive one would count pages.
        run(QStringLiteral("PRAGMA cache_spill = -%1").arg(kTransactionCacheKiB), {});
        // SQLite can fall back to read-only access without an error when the file may not be
        // written. Asking here makes that show at opening and not at the first write.
        if (sqlite3_db_readonly(handle_, "main") == 1)
            throw StoreError(SQLITE_READONLY, QStringLiteral("Veritabanı dosyasına yazılamıyor: %1").arg(path));
    } catch (...) {
        close();
        throw;
    }
}

// Collations and functions belong to the connection, not to the file, so each open registers them
// anew. Indexes on NOCASE columns are stored in the order of compareNoCase: a change to that order
// or to Text::fold calls for a REINDEX of existing files.
void Store::installFunctions() {
    int rc = sqlite3_create_collation_v2(handle_, "NOCASE", SQLITE_UTF8, nullptr, noCaseCollation8, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(handle_, "NOCASE", SQLITE_UTF16, nullptr, noCaseCollation16, nullptr);
    // LIKE calls the form with two arguments and LIKE ... ESCAPE the one with three; both must be
    // replaced, or the two would treat letter case differently.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle_, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, likeFunction,
                                        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(handle_, "like", 3, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, likeFunction,
                                        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw StoreError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
}

void Store::close() {
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    handle_ = nullptr;
    // A Transaction may still be alive at this point. It finds the count at 0, which finish does
    // not lower further, and its rollback sees a closed store and runs no statement.
    transactionDepth_ = 0;
    path_.clear();
}

// SQLite calls this when it meets a lock: 1 makes it try again, 0 makes the statement fail with
// SQLITE_BUSY.
int Store::waitForLock(void* store, int attempt) {
    Store& s = *static_cast<Store*>(store);
    // SQLite counts the tries anew at every statement step, and a transaction whose changes spill
    // into the file meets the lock again at each statement: the time waited is summed over the whole
    // transaction instead, so that it ends, committed or failed, within the timeout.
    if (attempt == 0 && s.transactionDepth_ == 0) s.busyWaitedUs_ = 0;
    const qint64 leftUs = qint64(s.busyTimeoutMs_) * 1000 - s.busyWaitedUs_;
    if (leftUs <= 0) return 0;
    const int last = int(std::size(kLockDelaysMs)) - 1;
    // Attempt 3 waits 10 ms, and attempt 11 and later ones 100 ms, cut to the time left so that
    // the last wait does not overrun the timeout by much.
    const qint64 delayUs = std::min<qint64>(qint64(kLockDelaysMs[std::min(attempt, last)]) * 1000, leftUs);
    const auto start = std::chrono::steady_clock::now();
    // Rounded up to whole milliseconds: with 300 µs left it sleeps 1 ms, where plain division
    // would give 0 and no wait.
    sqlite3_sleep(int((delayUs + 999) / 1000));
    const qint64 sleptUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // At least the planned delay is counted, so the sum grows even if the sleep returns early, and
    // the tries come to an end.
    s.busyWaitedUs_ += std::max(sleptUs, delayUs);
    return 1;
}

bool Store::isOpen() const {
    return handle_ != nullptr && db_.isOpen();
}

void Store::requireOpen() const {
    if (!isOpen()) throw StoreError(StoreError::NotOpen, QStringLiteral("Veritabanı bağlantısı açık değil."));
}

void Store::fail(const QSqlError& error, const QString& sql) const {
    QString text = error.databaseText();
    if (text.isEmpty()) text = error.text();
    Q_UNUSED(sql);
    throw StoreError(errorNumber(error), text);
}

// The query comes back executed and standing before its first row, so a caller must call next()
// before reading. Values are bound by position, in the order of the "?" marks.
QSqlQuery Store::run(const QString& sql, const QVariantList& values) {
    requireOpen();
    QSqlQuery q(db_);
    // Qt then keeps no copy of the rows already passed; the result can be walked once, forwards.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) fail(q.lastError(), sql);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        // A QString that is null would bind as NULL; the program's texts are never NULL unless asked for.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            q.bindValue(i, QString(QLatin1String("")));
        else
            q.bindValue(i, v);
    }
    if (!q.exec()) fail(q.lastError(), sql);
    return q;
}

int Store::exec(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(sql, values);
    // SQLite's count is that of the latest INSERT, UPDATE or DELETE and other statements leave it
    // as it was, so the result means nothing after a CREATE or an ALTER.
    return q.numRowsAffected();
}

Query Store::query(const QString& sql, const QVariantList& values) { return Query(run(sql, values)); }

QList<Row> Store::select(const QString& sql, const QVariantList& values) {
    Query q = query(sql, values);
    QList<Row> rows;
    while (q.next()) rows.append(q.row());
    return rows;
}

Row Store::first(const QString& sql, const QVariantList& values) {
    Query q = query(sql, values);
    return q.next() ? q.row() : Row();
}

// Reads the first column of the first row. No row and a NULL both give a null QString; exists can
// tell them apart.
QString Store::text(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(sql, values);
    if (!q.next()) return {};
    const QVariant v = q.value(0);
    return v.isNull() ? QString() : v.toString();
}

bool Store::exists(const QString& sql, const QVariantList& values) {
    QSqlQuery q = run(sql, values);
    // What counts is that there is a row, not what it holds: "SELECT count(*) ..." gives true even
    // when the count is 0.
    return q.next();
}

qint64 Store::lastInsertRowId() {
    requireOpen();
    // Belongs to the connection, so it must be read before another insert runs through this store;
    // it is 0 when there has been none.
    return sqlite3_last_insert_rowid(handle_);
}

QStringList Store::tableNames() {
    QStringList names;
    Query q = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    while (q.next()) names << q.text(u"name");
    return names;
}

// Letter case counts here, unlike in createTable: a name can be absent by this test and still be
// refused there as a duplicate.
bool Store::tableExists(const QString& name) { return tableNames().contains(name, Qt::CaseSensitive); }

QStringList Store::columns(const QString& table) {
    QStringList names;
    Query q = query(QStringLiteral("PRAGMA table_info(%1)").arg(quote(table)));
    while (q.next()) names << q.text(u"name");
    return names;
}

void Store::createTable(const QString& table, const QString& firstColumn) {
    // SQLite ignores case in names for ASCII letters only and would accept names that differ just
    // in Ö and ö as two tables. The folded comparison refuses them.
    const QString folded = Text::fold(table);
    for (const QString& existing : tableNames())
        if (Text::fold(existing) == folded)
            throw StoreError(StoreError::Duplicate, QStringLiteral("%1 tablosu zaten var.").arg(existing));
    exec(QStringLiteral("CREATE TABLE %1 (%2 TEXT COLLATE NOCASE)").arg(quote(table), quote(firstColumn)));
}

void Store::addColumn(const QString& table, const QString& column) {
    const QString folded = Text::fold(column);
    const QStringList existing = columns(table);
    if (existing.isEmpty())
        throw StoreError(SQLITE_ERROR, QStringLiteral("%1 tablosu bulunamadı.").arg(table));
    for (const QString& c : existing)
        if (Text::fold(c) == folded)
            throw StoreError(StoreError::Duplicate, QStringLiteral("%1 tablosunda %2 sütunu zaten var.").arg(table, c));
    exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT COLLATE NOCASE").arg(quote(table), quote(column)));
}

void Store::renameTable(const QString& from, const QString& to) {
    if (from == to) return;
    // SQLite takes names that differ only in ASCII letter case as the same: go through a third name.
    const QString between = QStringLiteral("ulv_yeniden_adlandir_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    // These are two statements. A caller must hold a Transaction for both to count or neither: if
    // "to" is already taken, the second one fails with the table under its name in between.
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quote(from), quote(between)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quote(between), quote(to)));
}

void Store::renameColumn(const QString& table, const QString& from, const QString& to) {
    if (from == to) return;
    const QString between = QStringLiteral("ulv_yeniden_adlandir_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(quote(table), quote(from), quote(between)));
    exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(quote(table), quote(between), quote(to)));
}

void Store::dropTable(const QString& table) {
    exec(QStringLiteral("DROP TABLE %1").arg(quote(table)));
}

// Copies the whole database into the file at target, replacing what is there. SQLite refuses the
// copy while this connection has a write transaction open, so it must be called outside a
// Transaction.
void Store::backupTo(const QString& target) {
    requireOpen();
    sqlite3* dest = nullptr;
    const QByteArray targetPath = QFile::encodeName(target);
    int rc = sqlite3_open_v2(targetPath.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", handle_, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            const int finishRc = sqlite3_backup_finish(backup);
            // The step reports SQLITE_DONE on success, and only then does the result of finishing
            // count; otherwise the error of the step is kept.
            if (rc == SQLITE_DONE) rc = finishRc;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    // SQLite usually gives a handle even when opening fails, and the message lives in it: it has
    // to be copied before the close.
    const QString message = dest ? QString::fromUtf8(sqlite3_errmsg(dest)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(dest);
    if (rc != SQLITE_OK && rc != SQLITE_DONE) throw StoreError(rc, message);
}

namespace {
// A read-only plain connection to a file that is not the program's store.
struct ReadOnlyFile {
    sqlite3* db = nullptr;
    explicit ReadOnlyFile(const QString& path) {
        if (!QFileInfo(path).isFile())
            throw StoreError(StoreError::FileError, QStringLiteral("Dosya bulunamadı: %1").arg(path));
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) fail(rc);
    }
    ~ReadOnlyFile() { sqlite3_close_v2(db); }
    [[noreturn]] void fail(int rc) const {
        throw StoreError(rc, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
    }
    QStringList column(const char* sql) const {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        QStringList out;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // Finalized before the error check, since fail throws and would leave the statement open.
        // The message stays with the connection.
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) fail(rc);
        return out;
    }
};
}  // namespace

QStringList Store::inspectTables(const QString& path) {
    ReadOnlyFile file(path);
    // A sound file gives the single row "ok", a damaged one a row for each problem. quick_check
    // does not compare indexes with their tables; a full check could fault NOCASE indexes here, as
    // this connection lacks the store's own collation.
    const QStringList check = file.column("PRAGMA quick_check");
    if (check != QStringList{QStringLiteral("ok")})
        throw StoreError(SQLITE_CORRUPT, QStringLiteral("Veritabanı dosyası bozuk: %1").arg(check.join(u' ')));
    return file.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
}

// Replaces the whole content of the open database, tables unknown to the source included. The
// connection with its collation and functions stays in use. SQLite refuses to start while the
// connection is in a transaction, so no Transaction may be open.
void Store::restoreFrom(const QString& source) {
    requireOpen();
    ReadOnlyFile file(source);
    sqlite3_backup* backup = sqlite3_backup_init(handle_, "main", file.db, "main");
    if (!backup) throw StoreError(sqlite3_errcode(handle_), QString::fromUtf8(sqlite3_errmsg(handle_)));
    int rc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE) rc = finishRc;
    if (rc != SQLITE_OK) throw StoreError(rc, QString::fromUtf8(sqlite3_errstr(rc)));
}

// Texts are equal only when their folded forms are, and just those clash in a UNIQUE column with
// NOCASE. The collator decides the order alone.
int Store::compareNoCase(QStringView a, QStringView b) {
    if (a == b) return 0;
    const QString fa = Text::fold(a);
    const QString fb = Text::fold(b);
    if (fa == fb) return 0;
    const int c = turkishCollator().compare(fa, fb);
    if (c != 0) return c;
    // The collator calls some different texts equal; keep the order total.
    return fa < fb ? -1 : 1;
}

bool Store::like(QStringView pattern, QStringView text, QChar escape) {
    enum Kind { Any, One, Literal };
    struct Token {
        Kind kind;
        QChar c;
    };
    QVector<Token> tokens;
    tokens.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The escape is compared before folding and makes the next character literal: with "\" as
        // the escape, "50\%" matches only "50%". An escape at the very end has nothing to act on
        // and stands for itself.
        if (!escape.isNull() && c == escape && i + 1 < pattern.size()) {
            tokens.append({Literal, QChar(Text::foldChar(pattern[++i].unicode()))});
        } else if (c == u'%') {
            tokens.append(Token{Any, QChar()});
        } else if (c == u'_') {
            tokens.append(Token{One, QChar()});
        } else {
            tokens.append({Literal, QChar(Text::foldChar(c.unicode()))});
        }
    }
    const QString t = Text::fold(text);
    qsizetype p = 0, s = 0, starP = -1, starS = -1;
    while (s < t.size()) {
        if (p < tokens.size() && tokens[p].kind == Any) {
            starP = p++;
            starS = s;
        } else if (p < tokens.size() && (tokens[p].kind == One || tokens[p].c == t[s])) {
            ++p;
            ++s;
        } else if (starP >= 0) {
            // On a mismatch the latest "%" takes one more character and matching resumes behind
            // it. For "%ab" against "aab", "b" fails at position 1, starS becomes 1, and "ab" then
            // matches from there. Earlier "%" need no second try, so no recursion is needed.
            p = starP + 1;
            s = ++starS;
        } else {
            return false;
        }
    }
    while (p < tokens.size() && tokens[p].kind == Any) ++p;
    // Once the text is used up only "%" may be left over: "ab%" matches "ab", "ab_" does not.
    return p == tokens.size();
}

QString Store::quote(const QString& identifier) {
    QString q = identifier;
    // A quote inside the name is doubled so that it does not end the identifier: a"b becomes
    // "a""b".
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// --- Query

Query::Query(QSqlQuery q) : q_(std::move(q)) {
    // The names are read once and shared by the rows that row() makes, which can therefore outlive
    // the query.
    auto names = QSharedPointer<QStringList>::create();
    const QSqlRecord r = q_.record();
    for (int i = 0; i < r.count(); ++i) names->append(r.fieldName(i));
    names_ = names;
}

bool Query::next() { return q_.next(); }

int Query::indexOf(QStringView column) const {
    const int i = Row::indexIn(*names_, column);
    if (i < 0)
        throw StoreError(StoreError::NoSuchColumn,
                         QStringLiteral("Sorgunun sonucunda \"%1\" sütunu yok (sütunlar: %2).")
                             .arg(column.toString(), names_->join(QStringLiteral(", "))));
    return i;
}

QString Query::text(QStringView column) const {
    const QVariant v = q_.value(indexOf(column));
    return v.isNull() ? QString() : v.toString();
}

QString Query::text(int index) const {
    // Qt gives an invalid value for an index outside the result, which reads as an empty text
    // here, while Row::text throws.
    const QVariant v = q_.value(index);
    return v.isNull() ? QString() : v.toString();
}

bool Query::isNull(QStringView column) const {
    return q_.value(indexOf(column)).isNull();
}

Row Query::row() const {
    QVector<QVariant> values;
    values.reserve(names_->size());
    for (int i = 0; i < names_->size(); ++i) values.append(q_.value(i));
    return Row(names_, std::move(values));
}

// --- Transaction

Transaction::Transaction(Store& store) : store_(store) {
    // Depth 1 is a real transaction; deeper ones are savepoints named by their depth, such as
    // "ulv_2", so an inner one can be undone without the outer. They must end in the reverse order
    // of their start.
    const int depth = ++store_.transactionDepth_;
    if (depth > 1) savepoint_ = QStringLiteral("ulv_%1").arg(depth);
    // The outermost one's waits for locks are summed from here to its end.
    if (depth == 1) store_.busyWaitedUs_ = 0;
    try {
        // The outermost one takes the write lock now, waiting up to the busy timeout: taken later, a
        // lock held by another connection would fail the action half-way without waiting.
        store_.exec(savepoint_.isEmpty() ? QStringLiteral("BEGIN IMMEDIATE")
                                         : QStringLiteral("SAVEPOINT ") + savepoint_);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the count is taken back here.
        --store_.transactionDepth_;
        throw;
    }
    // Begun only after the lock is held, so a failed BEGIN leaves no block behind. Inner
    // transactions rely on the outermost one's.
    if (savepoint_.isEmpty()) blocksInput_ = UserInputBlock::begin();
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            rollback();
        } catch (...) {
            // Nothing more can be done from a destructor; the connection rolls back when it closes.
        }
    }
}

void Transaction::finish() {
    done_ = true;
    if (store_.transactionDepth_ > 0) --store_.transactionDepth_;
}

// Once the store is out of the transaction: ending the block lets the message loop run.
void Transaction::endInputBlock() {
    if (!blocksInput_) return;
    blocksInput_ = false;
    UserInputBlock::end();
}

void Transaction::commit() {
    if (done_) return;
    try {
        store_.exec(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    } catch (...) {
        // A COMMIT that fails on a lock leaves the transaction open in SQLite, so it is undone
        // before the error goes on to the caller.
        rollback();
        throw;
    }
    finish();
    endInputBlock();
}

void Transaction::rollback() {
    if (done_) return;
    // Marked as done before any statement runs: if ROLLBACK throws, the destructor does not try
    // again and the depth is right already.
    finish();
    // The guard ends the block on each way out, including the early return and a throwing
    // statement.
    const auto unblock = qScopeGuard([this] { endInputBlock(); });
    // SQLite itself ends the transaction after some failures (a full disk, an I/O error).
    if (!store_.isOpen() || sqlite3_get_autocommit(store_.handle()) != 0) return;
    if (savepoint_.isEmpty()) {
        store_.exec(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint itself in place; RELEASE then
        // removes it.
        store_.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        store_.exec(QStringLiteral("RELEASE ") + savepoint_);
    }
}
