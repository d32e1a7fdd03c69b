#include "workbook/XlsxReader.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include "workbook/CellText.h"

namespace {

[[noreturn]] void damaged(const QString& why) {
    throw WorkbookError(WorkbookError::Damaged, QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1").arg(why));
}

[[noreturn]] void tooLarge(const QString& why) {
    throw WorkbookError(WorkbookError::TooLarge, QStringLiteral("Excel dosyası okunamayacak kadar büyük: %1").arg(why));
}

// Reads the next token; refuses document type declarations (no entity is ever expanded) and
// turns XML errors into a damaged-file error.
QXmlStreamReader::TokenType next(QXmlStreamReader& xml, const QString& part) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::DTD) damaged(QStringLiteral("%1 bölümünde izin verilmeyen DTD var.").arg(part));
    if (token == QXmlStreamReader::EntityReference)
        damaged(QStringLiteral("%1 bölümünde tanımsız varlık başvurusu var.").arg(part));
    if (token == QXmlStreamReader::Invalid)
        damaged(
            QStringLiteral("%1 bölümü okunamadı (%2, satır %3).").arg(part, xml.errorString()).arg(xml.lineNumber()));
    return token;
}

// "_x000D_" and its kin stand for characters that XML cannot hold.
QString unescape(QString text) {
    qsizetype at = text.indexOf(u"_x");
    while (at >= 0 && at + 7 <= text.size()) {
        bool ok = false;
        const uint code = text.mid(at + 2, 4).toUInt(&ok, 16);
        if (ok && text[at + 6] == u'_') {
            text.replace(at, 7, QChar(char16_t(code)));
            at = text.indexOf(u"_x", at + 1);
        } else {
            at = text.indexOf(u"_x", at + 2);
        }
    }
    return text;
}

// The text of a string item (<si> or <is>): its <t> elements, phonetic runs left out.
QString readStringItem(QXmlStreamReader& xml, const QString& part) {
    QString text;
    int depth = 1;
    while (depth > 0) {
        const auto token = next(xml, part);
        if (token == QXmlStreamReader::EndDocument) damaged(QStringLiteral("%1 bölümü yarım kalmış.").arg(part));
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"rPh") {
                xml.skipCurrentElement();
            } else if (xml.name() == u"t") {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (xml.hasError()) next(xml, part);
            } else {
                ++depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text.contains(u"_x") ? unescape(text) : text;
}

// "AB12" -> column 28, row 12; false when it is no cell reference.
bool parseReference(QStringView ref, int& column, int& row) {
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (c > Workbook::Limits::columns) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit()) return false;
        r = r * 10 + (ref[i].unicode() - u'0');
        if (r > 100000000) return false;
    }
    column = int(c);
    row = int(r);
    return true;
}

QString attribute(const QXmlStreamReader& xml, QStringView name) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == name && a.prefix().isEmpty()) return a.value().toString();
    return {};
}

// The relationship id of an element (r:id, whatever the prefix).
QString relationId(const QXmlStreamReader& xml) {
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == u"id" && !a.namespaceUri().isEmpty()) return a.value().toString();
    return {};
}

QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

// A relation's target as a part name inside the zip.
QString resolve(const QString& base, const QString& target) {
    QString path = target.startsWith(u'/') ? target.mid(1) : (base.isEmpty() ? target : base + u'/' + target);
    path = QDir::cleanPath(path);
    while (path.startsWith(QStringLiteral("../"))) path.remove(0, 3);
    return path;
}

QString relationsOf(const QString& part) {
    const QString folder = folderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + file + QStringLiteral(".rels");
}

}  // namespace

XlsxReader::XlsxReader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError(WorkbookError::CannotOpen, QStringLiteral("Dosya açılamadı: %1").arg(path));
    data_ = file.read(Workbook::Limits::fileBytes + 1);
    if (data_.size() > Workbook::Limits::fileBytes) tooLarge(QStringLiteral("dosya boyutu sınırı aşılıyor."));

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data_.constData(), zip_uint64_t(data_.size()), 0, &error);
    if (source) {
        zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!zip_) zip_source_free(source);
    }
    if (!zip_) {
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        damaged(QStringLiteral("zip yapısı geçersiz (%1).").arg(why));
    }
    zip_error_fini(&error);
    try {
        if (zip_get_num_entries(zip_, 0) > Workbook::Limits::zipEntries)
            tooLarge(QStringLiteral("dosyada çok fazla bölüm var."));

        QString workbookPart;
        for (const Relation& r : readRelations(QString()))
            if (r.type == u"officeDocument") workbookPart = resolve(QString(), r.target);
        if (workbookPart.isEmpty()) workbookPart = QStringLiteral("xl/workbook.xml");
        readWorkbook(workbookPart);
    } catch (...) {
        // A constructor that throws gets no destructor call.
        zip_discard(zip_);
        zip_ = nullptr;
        throw;
    }
}

XlsxReader::~XlsxReader() {
    if (zip_) zip_discard(zip_);
}

QByteArray XlsxReader::readPart(const QString& name, bool required) {
    const QByteArray encoded = name.toUtf8();
    const zip_int64_t index = zip_name_locate(zip_, encoded.constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        if (required) damaged(QStringLiteral("%1 bölümü eksik.").arg(name));
        return {};
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip_, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        (stat.size > zip_uint64_t(Workbook::Limits::partBytes) ||
         unpacked_ + qint64(stat.size) > Workbook::Limits::totalBytes))
        tooLarge(QStringLiteral("%1 bölümü açıldığında %2 MB tutuyor.").arg(name).arg(stat.size / (1024 * 1024)));

    zip_file_t* entry = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!entry) damaged(QStringLiteral("%1 bölümü açılamadı (%2).").arg(name, QString::fromUtf8(zip_strerror(zip_))));
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
        if (n < 0) {
            const QString why = QString::fromUtf8(zip_file_strerror(entry));
            zip_fclose(entry);
            damaged(QStringLiteral("%1 bölümü açılamadı (%2).").arg(name, why));
        }
        if (n == 0) break;
        // The size in the zip's directory may lie: count what really comes out.
        unpacked_ += n;
        if (bytes.size() + n > Workbook::Limits::partBytes || unpacked_ > Workbook::Limits::totalBytes) {
            zip_fclose(entry);
            tooLarge(QStringLiteral("%1 bölümü açıldığında sınırı aşıyor.").arg(name));
        }
        bytes.append(buffer, qsizetype(n));
    }
    zip_fclose(entry);
    return bytes;
}

QList<XlsxReader::Relation> XlsxReader::readRelations(const QString& part) {
    const QString name = relationsOf(part.isEmpty() ? QStringLiteral("x") : part);
    const QString relsPart = part.isEmpty() ? QStringLiteral("_rels/.rels") : name;
    QList<Relation> relations;
    const QByteArray bytes = readPart(relsPart, false);
    if (bytes.isEmpty()) return relations;
    QXmlStreamReader xml(bytes);
    while (next(xml, relsPart) != QXmlStreamReader::EndDocument) {
        if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            Relation r;
            r.id = attribute(xml, u"Id");
            const QString type = attribute(xml, u"Type");
            r.type = type.mid(type.lastIndexOf(u'/') + 1);
            r.target = attribute(xml, u"Target");
            if (attribute(xml, u"TargetMode") != u"External") relations.append(r);
        }
    }
    return relations;
}

void XlsxReader::readWorkbook(const QString& part) {
    const QByteArray bytes = readPart(part, true);
    const QString base = folderOf(part);
    QHash<QString, Relation> byId;
    QString sharedPart, stylesPart;
    for (const Relation& r : readRelations(part)) {
        byId.insert(r.id, r);
        if (r.type == u"sharedStrings") sharedPart = resolve(base, r.target);
        if (r.type == u"styles") stylesPart = resolve(base, r.target);
    }

    QXmlStreamReader xml(bytes);
    while (next(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.tokenType() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"workbookPr") {
            const QString v = attribute(xml, u"date1904");
            epoch1904_ = v == u"1" || v == u"true";
        } else if (xml.name() == u"sheet") {
            if (sheets_.size() >= Workbook::Limits::sheets) tooLarge(QStringLiteral("çok fazla sayfa var."));
            SheetRef sheet;
            sheet.name = attribute(xml, u"name");
            const Relation r = byId.value(relationId(xml));
            if (r.target.isEmpty()) damaged(QStringLiteral("\"%1\" sayfasının bölümü bulunamadı.").arg(sheet.name));
            sheet.part = resolve(base, r.target);
            if (r.type == u"chartsheet")
                sheet.type = Worksheet::Chart;
            else if (r.type == u"dialogsheet")
                sheet.type = Worksheet::Dialog;
            else if (r.type == u"xlMacrosheet")
                sheet.type = Worksheet::Macro;
            else if (r.type == u"xlIntlMacrosheet")
                sheet.type = Worksheet::InternationalMacro;
            else
                sheet.type = Worksheet::Normal;
            sheets_.append(sheet);
        }
    }
    if (!sharedPart.isEmpty()) readSharedStrings(sharedPart);
    if (!stylesPart.isEmpty()) readStyles(stylesPart);
}

void XlsxReader::readSharedStrings(const QString& part) {
    const QByteArray bytes = readPart(part, false);
    QXmlStreamReader xml(bytes);
    while (next(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            if (shared_.size() >= Workbook::Limits::cells) tooLarge(QStringLiteral("çok fazla metin var."));
            shared_.append(readStringItem(xml, part));
        }
    }
}

void XlsxReader::readStyles(const QString& part) {
    const QByteArray bytes = readPart(part, false);
    QHash<int, bool> customDate;
    bool inCellXfs = false;
    QXmlStreamReader xml(bytes);
    while (next(xml, part) != QXmlStreamReader::EndDocument) {
        if (xml.tokenType() == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") inCellXfs = false;
        if (xml.tokenType() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"numFmt") {
            customDate.insert(attribute(xml, u"numFmtId").toInt(),
                              CellText::isDateFormatCode(attribute(xml, u"formatCode")));
        } else if (xml.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == u"xf") {
            if (dateStyles_.size() >= 65536) tooLarge(QStringLiteral("çok fazla biçim var."));
            const int id = attribute(xml, u"numFmtId").toInt();
            dateStyles_.append(customDate.contains(id) ? customDate.value(id) : CellText::isDateFormat(id));
        }
    }
}

QString XlsxReader::cellText(const QString& type, const QString& value, int style) const {
    if (type == u"s") {
        bool ok = false;
        const int index = value.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= shared_.size())
            damaged(QStringLiteral("olmayan bir paylaşılan metne başvuru var (%1).").arg(value));
        return shared_[index];
    }
    if (type == u"str" || type == u"inlineStr" || type == u"e") return value;
    if (type == u"b") return value.trimmed() == u"1" ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
    if (type == u"d") return CellText::isoDate(value);
    if (value.isEmpty()) return value;
    bool ok = false;
    const double number = QLocale::c().toDouble(value.trimmed(), &ok);
    if (!ok) return value;
    if (style >= 0 && style < dateStyles_.size() && dateStyles_[style]) return CellText::dateSerial(number, epoch1904_);
    return CellText::number(number);
}

void XlsxReader::readSheet(int index, Worksheet& sheet, qint64 cellBudget) {
    const SheetRef& ref = sheets_[index];
    if (ref.type == Worksheet::Chart || ref.type == Worksheet::Dialog) return;  // no cells to read
    const QByteArray bytes = readPart(ref.part, true);
    QXmlStreamReader xml(bytes);
    int row = 0, column = 0;
    while (next(xml, ref.part) != QXmlStreamReader::EndDocument) {
        if (xml.tokenType() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"row") {
            const QString r = attribute(xml, u"r");
            bool ok = false;
            const qint64 number = r.toLongLong(&ok);
            row = ok ? int(qBound<qint64>(0, number, qint64(Workbook::Limits::rows) + 1)) : row + 1;
            if (row < 1)
                damaged(
                    QStringLiteral("\"%1\" sayfasında geçersiz satır numarası var (%2).").arg(ref.name, r.left(20)));
            if (row > Workbook::Limits::rows)
                tooLarge(QStringLiteral("\"%1\" sayfasında %2 satırdan fazlası var.")
                             .arg(ref.name)
                             .arg(Workbook::Limits::rows));
            column = 0;
        } else if (xml.name() == u"c") {
            int cellColumn = column + 1, cellRow = qMax(row, 1);
            const QString r = attribute(xml, u"r");
            if (!r.isEmpty() && !parseReference(r, cellColumn, cellRow))
                damaged(QStringLiteral("\"%1\" sayfasında geçersiz hücre adresi var (%2).").arg(ref.name, r.left(20)));
            if (cellRow > Workbook::Limits::rows || cellColumn > Workbook::Limits::columns)
                tooLarge(QStringLiteral("\"%1\" sayfası satır ya da sütun sınırını aşıyor.").arg(ref.name));
            column = cellColumn;
            const QString type = attribute(xml, u"t");
            const QString styleText = attribute(xml, u"s");
            const int style = styleText.isEmpty() ? -1 : styleText.toInt();
            QString value;
            bool hasValue = false;
            int depth = 1;
            while (depth > 0) {
                const auto token = next(xml, ref.part);
                if (token == QXmlStreamReader::EndDocument)
                    damaged(QStringLiteral("%1 bölümü yarım kalmış.").arg(ref.part));
                if (token == QXmlStreamReader::StartElement) {
                    if (xml.name() == u"v") {
                        value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                        if (xml.hasError()) next(xml, ref.part);
                        hasValue = true;
                    } else if (xml.name() == u"is") {
                        value = readStringItem(xml, ref.part);
                        hasValue = true;
                    } else {
                        xml.skipCurrentElement();  // formulas and extensions
                        if (xml.hasError()) next(xml, ref.part);
                    }
                } else if (token == QXmlStreamReader::EndElement) {
                    --depth;
                }
            }
            if (!hasValue) continue;
            if (type == u"str" && value.contains(u"_x")) value = unescape(value);
            const QString text = cellText(type, value, style);
            if (text.isEmpty()) continue;
            sheet.setCell(cellRow, cellColumn, text);
            if (sheet.nonEmptyCount() > cellBudget)
                tooLarge(QStringLiteral("dolu hücre sayısı %1 sınırını aşıyor.").arg(Workbook::Limits::cells));
        }
    }
}
