#pragma once

#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

#include "ImportRow.h"

class ImportSource;
class Store;
struct sqlite3_stmt;

// Writes the ticked rows of an import window into the register: for each enrolment the lesson
// offering, the pupil and the enrolment, each added only when the store has none under its key.
// The whole transfer is one transaction: a step that fails is skipped and reported, and an
// interrupted transfer leaves the store as it was. Its statements are prepared once; the keys the
// store holds are read in one pass per table, and every text is folded for comparing only once.
class ImportTransfer {
public:
    struct Result {
        int rowsWithoutClass = 0;  // ticked rows whose class text gives no class level: not written
        int rowsFailed = 0;        // ticked rows of which at least one step could not be written
        QStringList errors;        // the distinct failures of those steps
        int offeringsAdded = 0;
        int pupilsAdded = 0;
        int enrolmentsAdded = 0;
        bool ok() const { return rowsWithoutClass == 0 && rowsFailed == 0; }
        // What the user is told at the end.
        QString message() const;
    };

    ImportTransfer(ImportLayout layout, Store& store);
    ~ImportTransfer();

    // Moves the window's current cell to a row. The screen only shows it when the message loop
    // runs, so it is called before each time the loop runs and for the last row.
    std::function<void(int row)> showRow;
    // Lets queued window messages run (before every 50th row of the older layout, every 30th of
    // the newer one, when that row is ticked).
    std::function<void()> letMessageLoopRun;

    int messageLoopEvery() const { return layout_ == ImportLayout::Older ? 50 : 30; }

    // Runs the transfer. Throws StoreError only when the transaction itself cannot begin or end;
    // then nothing is stored.
    Result run(const ImportSource& source);

    // The import row being written (its values after the last step).
    const ImportRow& row() const { return row_; }

private:
    // A key of a step: the values of its columns, each as the number of its folded text.
    struct Key {
        std::array<quint32, 5> values{};
        bool operator==(const Key&) const = default;
    };
    class Texts;
    class KeySet;
    class Statements;

    bool fillPupil(const ImportSource& source, int i);
    void setLesson(quint32 dersadi, quint32 ogretmen);
    void DersleriAktar();
    void OgrencileriAktar();
    void OgrenciDersleriAktar();
    void loadKeys();
    void prepare();
    bool step(KeySet& keys, const Key& key, sqlite3_stmt* insert, std::initializer_list<quint32> values, int& added);

    ImportLayout layout_;
    Store& store_;
    ImportRow row_;
    // row_'s values as numbers of their texts
    quint32 ogrsinif_ = 0, sube_ = 0, ogrno_ = 0, adsoyad_ = 0, okul_ = 0, ogrtlf_ = 0, dersadi_ = 0, ogretmen_ = 0;
    std::unique_ptr<Texts> texts_;
    std::unique_ptr<KeySet> offerings_, pupils_, enrolments_;
    std::unique_ptr<Statements> statements_;
    bool rowFailed_ = false;
    bool pupilStored_ = false;  // the store holds the pupil of the row
    Result result_;
};
