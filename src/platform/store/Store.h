#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "store/Row.h"
#include "store/StoreError.h"

struct sqlite3;
class Query;

// The one connection to an SQLite file. Every value comes in as a bound parameter ("?"), every
// failure is thrown as a StoreError. Text in statements compares the Turkish way: the connection
// replaces SQLite's NOCASE collation and its LIKE with case-blind Turkish ones.
//
// The store is strict: a double-quoted name that is no column is an error (SQLite's fallback that
// reads it as a string is off), and a row read by a column name its result lacks throws
// (StoreError::NoSuchColumn). Only an empty row (no result) reads "" for every name.
class Store {
public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    enum class Missing { Create, Fail };
    // Opens the file, making an empty one when it is missing and `missing` says so. Fails when the
    // file is not an SQLite database or cannot be read and written.
    void open(const QString& path, Missing missing = Missing::Create);
    void close();
    bool isOpen() const;
    const QString& path() const { return path_; }

    // How long the store waits for another connection's lock before failing with the lock's cause:
    // in all, over a whole transaction (its start, the statements in it and the commit), or over one
    // statement outside a transaction. 5 s unless set; kept across open().
    void setBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
    int busyTimeout() const { return busyTimeoutMs_; }

    // A statement that returns no rows; returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& values = {});
    // All rows of a query.
    QList<Row> select(const QString& sql, const QVariantList& values = {});
    // The first row, or an empty row when there is none.
    Row first(const QString& sql, const QVariantList& values = {});
    // The first column of the first row as text ("" when there is no row or it is NULL).
    QString text(const QString& sql, const QVariantList& values = {});
    // Whether the query returns at least one row.
    bool exists(const QString& sql, const QVariantList& values = {});
    // A query walked row by row (for long results).
    Query query(const QString& sql, const QVariantList& values = {});
    qint64 lastInsertRowId();

    // Schema, from sqlite_master and PRAGMA table_info.
    QStringList tableNames();
    bool tableExists(const QString& name);  // exact, letter case counting
    QStringList columns(const QString& table);
    // Makes a table whose first column is a text column; fails when a table of that name exists
    // (letter case not counting, the Turkish way).
    void createTable(const QString& table, const QString& firstColumn);
    // Adds a text column at the end; fails when the table has one of that name (letter case not counting).
    void addColumn(const QString& table, const QString& column);
    // Renames a table or a column, also when the names differ only in letters SQLite already takes as
    // the same ("KURUM" to "Kurum"). Data, indexes and triggers go along.
    void renameTable(const QString& from, const QString& to);
    void renameColumn(const QString& table, const QString& from, const QString& to);
    void dropTable(const QString& table);

    // Writes a consistent copy of the open database to `target` (SQLite's backup API).
    void backupTo(const QString& target);
    // Replaces the whole content of the open database with that of the file `source`, in one step:
    // on failure the open database is left as it was.
    void restoreFrom(const QString& source);
    // The tables of an SQLite file, read without changing it. Fails when the file is missing, is not an
    // SQLite database or is damaged.
    static QStringList inspectTables(const QString& path);

    // Turkish comparisons, the same as the connection's NOCASE and LIKE.
    static int compareNoCase(QStringView a, QStringView b);
    static bool like(QStringView pattern, QStringView text, QChar escape = QChar());

    // Quotes an identifier for SQL text ("name" with inner quotes doubled).
    static QString quote(const QString& identifier);

    sqlite3* handle() const { return handle_; }
    QSqlDatabase& database() { return db_; }

private:
    friend class Transaction;
    QSqlQuery run(const QString& sql, const QVariantList& values);
    [[noreturn]] void fail(const QSqlError& error, const QString& sql) const;
    void requireOpen() const;
    void installFunctions();
    static int waitForLock(void* store, int attempt);

    QString connectionName_;
    QString path_;
    QSqlDatabase db_;
    sqlite3* handle_ = nullptr;
    int transactionDepth_ = 0;
    int busyTimeoutMs_ = 5000;
    qint64 busyWaitedUs_ = 0;  // waited for locks in the current transaction (or statement)
};

// A query walked forward once. Columns are read by name (letter case not counting); NULL reads as "";
// a name the result does not have throws StoreError::NoSuchColumn.
class Query {
public:
    bool next();
    QString operator[](QStringView column) const { return text(column); }
    QString text(QStringView column) const;
    // The column at that place of the result (from 0); for long scans that read by place without a
    // row object per record.
    QString text(int index) const;
    bool isNull(QStringView column) const;
    Row row() const;

private:
    friend class Store;
    explicit Query(QSqlQuery q);
    int indexOf(QStringView column) const;
    QSqlQuery q_;
    QSharedPointer<QStringList> names_;
};

// All writes of one user action in one transaction: committed by commit(), rolled back when the
// scope ends without it. Scopes nest (the inner ones are savepoints).
//
// The outermost one takes the write lock at its start (BEGIN IMMEDIATE), waiting for another
// connection's write, so it never fails half-way for a lock. Its changes stay in the connection's
// page cache until the commit, which waits for other connections' readers; all its waits together
// last at most the busy timeout, then it fails with the lock's cause. While it is open, user input to
// the program's windows is dropped (UserInputBlock).
class Transaction {
public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    void finish();
    void endInputBlock();
    Store& store_;
    QString savepoint_;  // empty for the outermost transaction
    bool done_ = false;
    bool blocksInput_ = false;
};
