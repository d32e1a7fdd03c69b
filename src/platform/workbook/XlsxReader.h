#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "workbook/Workbook.h"

struct zip;

// Reads an .xlsx: a zip of XML parts. Each part is unpacked within the workbook's bounds and read
// as a stream; a document type declaration (and with it every entity) is refused.
class XlsxReader : public WorkbookReader {
public:
    explicit XlsxReader(const QString& path);
    ~XlsxReader() override;

    int sheetCount() const override { return int(sheets_.size()); }
    QString sheetName(int index) const override { return sheets_[index].name; }
    int sheetType(int index) const override { return sheets_[index].type; }
    void readSheet(int index, Worksheet& sheet, qint64 cellBudget) override;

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

    QByteArray readPart(const QString& name, bool required);
    QList<Relation> readRelations(const QString& part);
    void readWorkbook(const QString& part);
    void readSharedStrings(const QString& part);
    void readStyles(const QString& part);
    QString cellText(const QString& type, const QString& value, int style) const;

    QByteArray data_;
    zip* zip_ = nullptr;
    qint64 unpacked_ = 0;
    QList<SheetRef> sheets_;
    QStringList shared_;
    QVector<bool> dateStyles_;
    bool epoch1904_ = false;
};
