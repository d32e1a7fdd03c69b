#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <memory>
#include <string>

#include "workbook/Workbook.h"

struct zip;
class XmlScanner;

// Reads an .xlsx: a zip of XML parts. Each part is unpacked in chunks within the workbook's bounds
// and scanned as it comes (XmlScanner): a sheet's cells go straight into the sheet, the shared
// strings are held once for every sheet. A document type declaration (and with it every entity) is
// refused, and so is nesting deeper than a spreadsheet part goes.
class XlsxReader : public WorkbookReader {
public:
    // `data` is the whole file.
    explicit XlsxReader(QByteArray data);
    ~XlsxReader() override;

    int sheetCount() const override { return int(sheets_.size()); }
    QString sheetName(int index) const override { return sheets_[index].name; }
    int sheetType(int index) const override { return sheets_[index].type; }
    qint64 sharedCharacters() const override { return sharedCharacters_; }
    void readSheet(int index, Worksheet& sheet, const Budget& budget) override;
    int sameCellsAs(int index) const override { return sameAs_[index]; }
    qint64 bytesRead() const override { return unpacked_; }

    // Why the zip library failed (its error code), in Turkish: its own words are English.
    static QString zipReason(int libzipCode);

private:
    struct SheetRef {
        QString name;
        int type = Worksheet::Normal;
        QString part;
    };
    struct Relation {
        QString id;
        QString type;  // the last word of the relation type: worksheet, chartsheet, sharedStrings, ...
        QString target;
    };
    struct ZipClose {
        void operator()(zip* z) const;
    };
    class Part;

    QList<Relation> readRelations(const QString& part);
    void readWorkbook(const QString& part);
    void readSharedStrings(const QString& part);
    void readStyles(const QString& part);
    static void reserveText(std::string& text, const Part& part);

    QByteArray data_;
    std::unique_ptr<zip, ZipClose> zip_;
    qint64 unpacked_ = 0;
    qint64 elements_ = 0;
    QList<SheetRef> sheets_;
    QList<int> sameAs_;  // per sheet: the first sheet of the same part
    std::shared_ptr<QList<QString>> shared_;
    qint64 sharedCharacters_ = 0;
    QVector<bool> dateStyles_;
    bool epoch1904_ = false;
};
