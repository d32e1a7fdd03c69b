#pragma once

#include <QList>
#include <QString>

// Backup, restore and cleaning of the program's store. Failures are thrown as StoreError.

// Whether the path names the store file the program has open.
bool isLiveStorePath(const QString& path);

// Fails (StoreError::NotAProgramDatabase and others) unless the file is an intact SQLite store holding
// tables of this program.
void checkProgramDatabase(const QString& path);

// Writes a consistent copy of the open store to `target`. The copy is made beside the target and
// takes its place only when it is complete and opens as a store of this program, so a failed backup
// never destroys an older file of the same name.
void backupStore(const QString& target);

// Replaces the open store's content by that of the backup `source` in one step, brings its schema
// up to date and reloads the settings; when any of it fails, the store and the settings stay as
// they were.
void restoreStore(const QString& source);

// The tables each cleaning box empties, in the order they are dropped.
const QList<QStringList>& cleaningBoxTables();
// Empties the tables of the ticked boxes (indexes into cleaningBoxTables) in one transaction.
void cleanStore(const QList<int>& boxes);
