#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Backup, restore and cleaning of the program's store. Failures are thrown as StoreError.

// Whether the path names the store file the program has open.
bool isLiveStorePath(const QString& path);

// The tables every store of the program has; a file without any of them is not one of its stores.
const QStringList& requiredTables();

// Fails (StoreError::NotAProgramDatabase and others) unless the file is an intact SQLite store holding
// every required table (names compared the Turkish way, letter case not counting); the text names
// the tables that are missing.
void checkProgramDatabase(const QString& path);

// Writes a consistent copy of the open store to `target`. The copy is made beside the target and
// takes its place only when it is complete and opens as a store of this program, so a failed backup
// never destroys an older file of the same name.
void backupStore(const QString& target);

// Fails unless `source` can be restored: not the store's own file, and a store of this program
// (checkProgramDatabase). Nothing is changed.
void checkRestoreSource(const QString& source);

// The name of the backup that keeps the store as it was before a restore: beside the store, its name
// with the date and time, ".ulv" ("datakurs_2024-05-01_14-30-05.ulv"), a number added when taken.
QString restoreBackupPath(const QDateTime& when);

// Replaces the open store's content by that of the backup `source` in one step, brings its schema
// up to date (names in other letter case renamed first) and reloads the settings. The store as it
// was is first kept as an ordinary backup file beside it (restoreBackupPath), whose path is returned.
// When any of it fails, the store and the settings stay as they were and that file is removed again.
QString restoreStore(const QString& source);

// The tables each cleaning box empties, in the order they are dropped.
const QList<QStringList>& cleaningBoxTables();
// Empties the tables of the ticked boxes (indexes into cleaningBoxTables) in one transaction.
void cleanStore(const QList<int>& boxes);
