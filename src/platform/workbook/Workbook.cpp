#include "workbook/Workbook.h"

#include <QFile>
#include <QFileInfo>

#include "text/Text.h"
#include "workbook/XlsReader.h"
#include "workbook/XlsxReader.h"

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

Workbook::Format Workbook::detect(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Format::Unknown;
    const QByteArray head = file.read(8);
    if (head.startsWith(QByteArray("PK\x03\x04", 4))) return Format::Xlsx;
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return Format::Xls;
    return Format::Unknown;
}

void Workbook::open(const QString& path) {
    close();
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.exists())
        throw WorkbookError(WorkbookError::CannotOpen, QStringLiteral("Dosya bulunamadı: %1").arg(path));
    if (info.isDir())
        throw WorkbookError(WorkbookError::CannotOpen,
                            QStringLiteral("Bu bir klasör, Excel dosyası değil: %1").arg(path));
    if (!info.isReadable())
        throw WorkbookError(WorkbookError::CannotOpen, QStringLiteral("Dosya okunamıyor: %1").arg(path));
    if (info.size() > Limits::fileBytes)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("Excel dosyası çok büyük (%1 MB); en çok %2 MB okunabilir.")
                                .arg(info.size() / (1024 * 1024))
                                .arg(Limits::fileBytes / (1024 * 1024)));
    const Format format = detect(path);
    std::unique_ptr<WorkbookReader> reader;
    switch (format) {
        case Format::Xlsx:
            reader = std::make_unique<XlsxReader>(path);
            break;
        case Format::Xls:
            reader = std::make_unique<XlsReader>(path);
            break;
        case Format::Unknown:
            throw WorkbookError(WorkbookError::NotAWorkbook,
                                QStringLiteral("Dosya bir Excel çalışma kitabı (.xls, .xlsx) değil: %1").arg(path));
    }
    if (reader->sheetCount() > Limits::sheets)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("Çalışma kitabında çok fazla sayfa var (%1).").arg(reader->sheetCount()));
    reader_ = std::move(reader);
    path_ = path;
    format_ = format;
    loaded_ = QList<std::shared_ptr<Worksheet>>(reader_->sheetCount());
    cellsRead_ = 0;
}

void Workbook::close() {
    reader_.reset();
    loaded_.clear();
    path_.clear();
    format_ = Format::Unknown;
    cellsRead_ = 0;
}

const Worksheet& Workbook::load(int index) {
    if (!reader_ || index < 0 || index >= loaded_.size())
        throw WorkbookError(WorkbookError::NoSuchSheet,
                            QStringLiteral("Çalışma kitabında %1. sayfa yok.").arg(index + 1));
    if (!loaded_[index]) {
        auto sheet = std::make_shared<Worksheet>(reader_->sheetName(index), reader_->sheetType(index));
        reader_->readSheet(index, *sheet, Limits::cells - cellsRead_);
        cellsRead_ += sheet->nonEmptyCount();
        if (cellsRead_ > Limits::cells)
            throw WorkbookError(
                WorkbookError::TooLarge,
                QStringLiteral("Çalışma kitabında çok fazla dolu hücre var; en çok %1 okunabilir.").arg(Limits::cells));
        loaded_[index] = std::move(sheet);
    }
    return *loaded_[index];
}

int Workbook::sheetCount() const {
    return reader_ ? reader_->sheetCount() : 0;
}

Workbook::SheetInfo Workbook::sheetInfo(int index) {
    const Worksheet& sheet = load(index);
    return {sheet.name(), sheet.type(), sheet.nonEmptyCount()};
}

QList<Workbook::SheetInfo> Workbook::sheets() {
    QList<SheetInfo> list;
    for (int i = 0; i < sheetCount(); ++i) list.append(sheetInfo(i));
    return list;
}

const Worksheet& Workbook::worksheet(const QString& name) {
    if (reader_) {
        int found = -1;
        for (int i = 0; i < reader_->sheetCount() && found < 0; ++i)
            if (reader_->sheetName(i) == name) found = i;
        const QString folded = Text::fold(name);
        for (int i = 0; i < reader_->sheetCount() && found < 0; ++i)
            if (Text::fold(reader_->sheetName(i)) == folded) found = i;
        if (found >= 0) {
            const int type = reader_->sheetType(found);
            if (type == Worksheet::Normal || type == Worksheet::Macro || type == Worksheet::InternationalMacro)
                return load(found);
        }
    }
    throw WorkbookError(WorkbookError::NoSuchSheet,
                        QStringLiteral("Çalışma kitabında \"%1\" adlı sayfa yok.").arg(name));
}
