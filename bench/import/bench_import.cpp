// The import of a whole school: writes a newer-layout .xlsx of 3,000 pupils with 12 lesson columns
// and about 6 choices each, then times what the user does in the import window: opening the
// workbook (the sheet list), showing its rows in the grid, transferring them into an empty store,
// and transferring them a second time (nothing to add).
//
//     QT_QPA_PLATFORM=offscreen build/bin/bench_import [pupils]

#include <zip.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "Frm3Excell2.h"
#include "Veritabani.h"
#include "dialogs/ScriptedDialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"

namespace {

QString escape(const QString& text) {
    return text.toHtmlEscaped();
}

QString column(int c) {
    QString s;
    for (; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// A newer-layout workbook: headings, then one row per pupil; texts go to the shared strings.
bool writeWorkbook(const QString& path, int pupils) {
    const QStringList lessons = {"Matematik",   "Fizik",    "Kimya",     "Biyoloji", "Türk Dili ve Edebiyatı",
                                 "Tarih",       "Coğrafya", "İngilizce", "Almanca",  "Felsefe",
                                 "Din Kültürü", "Geometri"};
    const QStringList teachers = {"Ahmet Kaya",    "Zeynep Ak",    "Mehmet Demir",  "Ayşe Yıldız",    "Ali Şahin",
                                  "Fatma Çelik",   "Hasan Öztürk", "Emine Aydın",   "Mustafa Arslan", "Hatice Doğan",
                                  "İbrahim Kılıç", "Elif Aslan",   "Hüseyin Çetin", "Merve Koç",      "Murat Kurt"};
    QStringList strings;
    QHash<QString, int> index;
    auto sst = [&](const QString& s) {
        auto it = index.find(s);
        if (it != index.end()) return *it;
        index.insert(s, int(strings.size()));
        strings.append(s);
        return int(strings.size()) - 1;
    };
    QString sheet;
    sheet.reserve(pupils * 700);
    sheet +=
        QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)");
    auto text = [&](int r, int c, const QString& s) {
        sheet += QStringLiteral(R"(<c r="%1%2" t="s"><v>%3</v></c>)").arg(column(c)).arg(r).arg(sst(s));
    };
    auto number = [&](int r, int c, qint64 v) {
        sheet += QStringLiteral(R"(<c r="%1%2"><v>%3</v></c>)").arg(column(c)).arg(r).arg(v);
    };
    const QStringList heads =
        QStringList{"Öğrenci No", "T.C. Kimlik No", "Adı Soyadı", "Okulu", "Sınıfı", "Telefon"} + lessons;
    sheet += QStringLiteral(R"(<row r="1">)");
    for (int c = 0; c < heads.size(); ++c) text(1, c + 1, heads[c]);
    sheet += QStringLiteral("</row>");
    QRandomGenerator random(2024);
    for (int p = 0; p < pupils; ++p) {
        const int r = p + 2;
        sheet += QStringLiteral(R"(<row r="%1">)").arg(r);
        number(r, 1, 1000 + p);
        number(r, 2, 10000000000LL + p * 7);
        text(r, 3, QStringLiteral("Öğrenci %1 Soyadı%2").arg(p).arg(p % 97));
        text(r, 4, QStringLiteral("Ulvenra Anadolu Lisesi"));
        text(r, 5, QStringLiteral("%1. Sınıf / %2 Şubesi").arg(9 + p % 4).arg(QChar(u'A' + (p / 4) % 8)));
        number(r, 6, 5320000000LL + p);
        // about 6 of the 12 lessons
        int choice = 0;
        for (int l = 0; l < lessons.size(); ++l) {
            if (random.bounded(12) >= 6) continue;
            ++choice;
            const QString teacher = teachers[(l * 3 + random.bounded(2)) % teachers.size()];
            const QString cell = random.bounded(20) == 0
                                     ? QStringLiteral("%1.Tercih%2- (Kursa Yerleşmedi)").arg(choice).arg(teacher)
                                     : QStringLiteral("%1.Tercih%2 Kurs ID: %3").arg(choice).arg(teacher).arg(100 + l);
            text(r, 7 + l, cell);
        }
        sheet += QStringLiteral("</row>");
    }
    sheet += QStringLiteral("</sheetData></worksheet>");
    QString shared = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                                    R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)");
    for (const QString& s : strings) shared += QStringLiteral("<si><t>%1</t></si>").arg(escape(s));
    shared += QStringLiteral("</sst>");

    const QList<std::pair<const char*, QByteArray>> parts = {
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/></Types>)"},
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sayfa1" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml", sheet.toUtf8()},
        {"xl/sharedStrings.xml", shared.toUtf8()},
    };
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return false;
    for (const auto& [name, data] : parts) {
        zip_source_t* source = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(z, name, source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;  // the buffers live until here
}

int count(const char* table) {
    return Baglanti()
        .text(QStringLiteral("SELECT count(*) FROM %1").arg(Store::quote(QString::fromUtf8(table))))
        .toInt();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fonts::install();
    const int pupils = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3000;

    QTemporaryDir dir;
    const QString book = QDir(dir.path()).filePath(QStringLiteral("okul.xlsx"));
    QElapsedTimer timer;
    timer.start();
    if (!writeWorkbook(book, pupils)) {
        std::fprintf(stderr, "could not write the workbook\n");
        return 1;
    }
    std::printf("workbook of %d pupils written: %.1f KiB, %lld ms\n", pupils, QFileInfo(book).size() / 1024.0,
                (long long)timer.elapsed());

    VeritabaniYolu = QDir(dir.path()).filePath(QStringLiteral("datakurs.db"));
    VeritabaniAc();
    TablolariHazirla();

    ScriptedDialogs dialogs;
    Frm3Excell2* window = Frm3Excell2::showWindow();
    window->ileriButon_Click();

    QElapsedTimer total;
    total.start();
    timer.restart();
    dialogs.chooseFile(book);
    window->PelidorXPButton3_Click();
    const qint64 openMs = timer.restart();
    window->ileriButon_Click();
    dialogs.press(Dialogs::Ok);
    window->PelidorXPButton4_Click();
    const qint64 displayMs = timer.restart();
    dialogs.press(Dialogs::Ok);
    window->PelidorXPButton6_Click();
    const qint64 transferMs = timer.restart();
    const qint64 totalMs = total.elapsed();
    dialogs.press(Dialogs::Ok);
    window->PelidorXPButton6_Click();
    const qint64 againMs = timer.restart();

    std::printf("open and list the sheets:     %6lld ms\n", (long long)openMs);
    std::printf("display %5d rows in the grid: %6lld ms\n", window->grid()->rows() - 1, (long long)displayMs);
    std::printf("transfer into an empty store: %6lld ms  (%d offerings, %d pupils, %d enrolments)\n",
                (long long)transferMs, count("dersler"), count("ögrenciler"), count("ögrencidersleri"));
    std::printf("open + display + transfer:    %6lld ms\n", (long long)totalMs);
    std::printf("second transfer (adds none):  %6lld ms  (%d enrolments)\n", (long long)againMs,
                count("ögrencidersleri"));
    const QStringList problems = dialogs.problems();
    for (const DialogPrompt& p : dialogs.prompts())
        if (p.kind == DialogPrompt::Message) std::printf("message: %s\n", qPrintable(p.text.left(80)));
    if (!problems.isEmpty()) std::printf("dialog problems: %s\n", qPrintable(problems.join("; ")));
    window->closeWindow();
    VeritabaniKapat();
    return 0;
}
