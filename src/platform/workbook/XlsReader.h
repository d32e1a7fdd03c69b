#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "workbook/CellText.h"
#include "workbook/Workbook.h"

// Reads an .xls (Excel 97-2003: BIFF8 records in the "Workbook" stream of a compound file). The
// workbook's global records (sheets, shared strings, number formats) are read at open, a sheet's
// cell records when it is asked for, straight into the sheet. Every size a record declares is
// checked against the record, and every record against the stream, before it is used.
//
// Cell texts, as the reader has always given them: numbers as CellText::number, numbers in a date
// or time format as "dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss" or "HH:mm:ss", texts as they are, booleans
// and error values as 1 or 0; formulas and empty cells hold no text.
class XlsReader : public WorkbookReader {
public:
    // `data` is the whole file.
    explicit XlsReader(QByteArray data);

    int sheetCount() const override { return int(sheets_.size()); }
    QString sheetName(int index) const override { return sheets_[index].name; }
    int sheetType(int index) const override { return sheets_[index].type; }
    qint64 sharedCharacters() const override { return sharedCharacters_; }
    void readSheet(int index, Worksheet& sheet, const Budget& budget) override;
    int sameCellsAs(int index) const override { return sameAs_[size_t(index)]; }
    qint64 bytesRead() const override { return walked_; }
    // How many number format codes were looked through to tell how their numbers show.
    int formatsWorkedOut() const { return formatsWorkedOut_; }

    // How a number format shows a number (its built-in id, or its code for the others).
    using Shown = CellText::Shown;
    static Shown shownAs(int formatId, const QString* code);

private:
    struct SheetRef {
        QString name;
        int type = Worksheet::Normal;
        quint32 offset = 0;  // where its records begin in the stream
        quint32 end = 0;     // where the next sheet's begin (or the stream ends)
    };

    void readGlobals();
    void readSharedStrings(qint64 at);
    void checkDeclaredCells() const;

    QByteArray data_;    // the file
    QByteArray stream_;  // its workbook stream, often a part of data_
    QList<SheetRef> sheets_;
    std::shared_ptr<QList<QString>> shared_;
    qint64 sharedCharacters_ = 0;
    std::vector<Shown> xfShown_;  // per XF record, in order
    std::vector<int> sameAs_;     // per sheet: the first sheet of the same substream
    qint64 walked_ = 0;           // the bytes of records walked so far
    int formatsWorkedOut_ = 0;
    bool epoch1904_ = false;
};
