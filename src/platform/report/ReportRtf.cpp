// The pages of a report as a Word (.rtf) document: each page's texts are gathered into bands of
// texts that overlap in height, and each band becomes table rows whose cells stand where the texts
// stand (merged down where a text spans several rows, as far as that hides no other text: see
// ReportCells.h), with their fonts, frames and fill colours.
// Bands are kept apart by the page's empty space; every report page starts a new page.

#include <QHash>
#include <QSaveFile>
#include <algorithm>

#include "ReportCells.h"
#include "ReportError.h"
#include "ReportExport.h"

namespace ReportExport {

namespace {

// The Windows-1254 byte of a letter, for readers that do not take the Unicode form; 0 when none.
char ansiByte(char16_t c) {
    switch (c) {
        case u'ğ': return char(0xF0);
        case u'Ğ': return char(0xD0);
        case u'ı': return char(0xFD);
        case u'İ': return char(0xDD);
        case u'ş': return char(0xFE);
        case u'Ş': return char(0xDE);
        default: break;
    }
    // Six codes are left out because Windows-1254 puts the Turkish letters above in their places.
    // Without the exclusion a Latin-1 Ð (0xD0) would come out as Ğ.
    if (c >= 0xA0 && c <= 0xFF && c != 0xD0 && c != 0xDD && c != 0xDE && c != 0xF0 && c != 0xFD && c != 0xFE)
        return char(c);
    return 0;
}

QByteArray escape(const QString& raw) {
    QString text = raw;
    // Each \r and each \n gives a line break below, so a Windows line end left as a pair would
    // print as two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QByteArray out;
    out.reserve(text.size() + 8);
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\n' || c == u'\r') {
            // The space ends the control word and is swallowed by the reader, so it adds nothing
            // to the text.
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x80) {
            out += char(c);
        } else {
            out += "\\u" + QByteArray::number(c > 32767 ? int(c) - 65536 : int(c));
            const char b = ansiByte(c);
            if (b) {
                out += "\\'";
                out += QByteArray::number(quint8(b), 16).rightJustified(2, '0');
            } else {
                out += '?';
            }
        }
    }
    return out;
}

// Collects the fonts and colours while the body is written and hands out their table numbers in
// order of first use. header() has to be called after the last font() or colour(), or the body
// would refer to entries the tables lack.
class RtfBuilder {
public:
    int font(const QString& family) {
        int i = fonts_.indexOf(family);
        if (i < 0) {
            fonts_.append(family);
            i = fonts_.size() - 1;
        }
        return i;
    }
    int colour(const QColor& c) {
        // Alpha is masked off, so colours that differ only in transparency share one entry.
        const QRgb v = c.rgb() & 0xFFFFFF;
        int i = colours_.indexOf(v);
        if (i < 0) {
            colours_.append(v);
            i = colours_.size() - 1;
        }
        return i + 1;  // 0 is the automatic colour
    }
    QByteArray header() const {
        QByteArray h = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            h += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset162 " + escape(fonts_[i]) + ";}";
        // The bare semicolon is entry 0, the automatic colour, so the first colour collected is
        // number 1.
        h += "}\n{\\colortbl;";
        for (QRgb c : colours_)
            h += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
                 QByteArray::number(qBlue(c)) + ";";
        h += "}\n";
        return h;
    }

private:
    QStringList fonts_;
    QList<QRgb> colours_;
};

// RTF parameters are whole numbers, so measures are rounded to the nearest twip here.
QByteArray num(double v) {
    return QByteArray::number(qRound(v));
}

// The page's size and margins in section-level words. The bottom margin is written 200 twips
// smaller, but not below 0, which leaves the body that much more height; rtfBytes() applies the
// same reduction to the document-level words, and the two have to agree.
QByteArray pageSettings(const ReportPage& p) {
    QByteArray s = "\\pgwsxn" + num(p.size.width()) + "\\pghsxn" + num(p.size.height()) + "\\marglsxn" +
                   num(p.margins.left()) + "\\margrsxn" + num(p.margins.right()) + "\\margtsxn" +
                   num(p.margins.top()) + "\\margbsxn" + num(qMax(0.0, p.margins.bottom() - 200));
    if (p.size.width() > p.size.height()) s += "\\lndscpsxn";
    return s;
}

// Writes the frame of one cell, leaving out sides that are off. Widths are held between 2 and 75
// twips, 75 being the most \brdrw takes. The words apply to the next \cellx, so they must be added
// before it.
QByteArray borderWords(RtfBuilder& b, const Borders& bd) {
    QByteArray s;
    auto side = [&](const char* word, const BorderLine& l) {
        if (!l.isOn()) return;
        s += word;
        s += "\\brdrs\\brdrw" + num(qBound(2.0, l.width, 75.0)) + "\\brdrcf" + QByteArray::number(b.colour(l.color));
    };
    side("\\clbrdrt", bd.top);
    side("\\clbrdrl", bd.left);
    side("\\clbrdrb", bd.bottom);
    side("\\clbrdrr", bd.right);
    return s;
}

// One band: texts that overlap in height, laid out as table rows.
void writeBand(QByteArray& out, RtfBuilder& b, const QList<const PageItem*>& band, double marginLeft,
               double pageLeft, double pageRight) {
    // Every row spans the page's texts from left to right, so that readers which join adjacent rows
    // into one table have no reason to stretch a row.
    QList<double> xs{pageLeft, pageRight}, ys;
    for (const PageItem* it : band) {
        xs << it->rect.left() << it->rect.right();
        ys << it->rect.top() << it->rect.bottom();
    }
    const QList<double> cols = ReportCells::edges(xs, 10), rows = ReportCells::edges(ys, 10);
    // A cell needs two edges each way, so a band with fewer has nothing to lay out.
    if (cols.size() < 2 || rows.size() < 2) return;
    const QList<ReportCells::Cell> placed = ReportCells::place(band, rows, cols);
    // The key packs the row above 20 bits of column: row 2, column 3 is 2 * 1048576 + 3 = 2097155.
    // A text spanning several grid cells is entered under each of them.
    QHash<qint64, int> owner;  // grid cell -> index in placed
    for (int i = 0; i < placed.size(); ++i)
        for (int r = placed[i].r0; r < placed[i].r1; ++r)
            for (int c = placed[i].c0; c < placed[i].c1; ++c) owner.insert((qint64(r) << 20) | c, i);
    for (int r = 0; r + 1 < rows.size(); ++r) {
        // Positions in a table row count from the left margin, so a text standing left of it gives
        // a negative \trleft. A positive \trrh is a least height, which lets a reader make the row
        // higher for its text.
        QByteArray def = "\\trowd\\trgaph0\\trleft" + num(cols[0] - marginLeft) + "\\trrh" +
                         num(rows[r + 1] - rows[r]) + "\\trpaddl30\\trpaddr30\\trpaddfl3\\trpaddfr3\n";
        // RTF wants all the cell definitions of a row before the first cell's content, so the two
        // are gathered apart and joined at the end of the row.
        QByteArray cells;
        int c = 0;
        while (c + 1 < cols.size()) {
            const int o = owner.value((qint64(r) << 20) | c, -1);
            if (o < 0) {
                // Neighbouring free columns become one empty cell. With five edges and only column
                // 3 taken, the run from column 0 stops at e = 3 and a single cell ends at cols[3].
                int e = c + 1;
                while (e + 1 < cols.size() && !owner.contains((qint64(r) << 20) | e)) ++e;
                def += "\\cellx" + num(cols[e] - marginLeft) + "\n";
                // Every \cellx needs its \cell, even without text. The 1-point font (\fs counts
                // half points) keeps the empty paragraph from making the row higher.
                cells += "\\pard\\intbl\\plain\\fs2\\cell\n";
                c = e;
                continue;
            }
            const ReportCells::Cell& p = placed[o];
            const PageItem& it = *p.items.first();  // the frame and fill
            const TextFormat& look = p.look().format();
            // A cell over rows 1 and 2 has r0 = 1 and r1 = 3: row 1 opens the merge and row 2
            // continues it. Width needs no merging, since one \cellx at cols[c1] covers all the
            // columns.
            if (p.r1 - p.r0 > 1) def += r == p.r0 ? "\\clvmgf" : "\\clvmrg";
            def += look.valign == ReportStyle::Middle   ? "\\clvertalc"
                   : look.valign == ReportStyle::Bottom ? "\\clvertalb"
                                                        : "\\clvertalt";
            // Angles are in tenths of a degree. Only the two upright directions have a cell word
            // here; text at other angles is written level.
            if (look.angle == 900)
                def += "\\cltxbtlr";
            else if (look.angle == 2700)
                def += "\\cltxtbrl";
            def += borderWords(b, it.borders());
            if (it.back().isValid()) def += "\\clcbpat" + QByteArray::number(b.colour(it.back()));
            def += "\\cellx" + num(cols[p.c1] - marginLeft) + "\n";
            if (r == p.r0) {
                const TextFormat& f = look;
                QByteArray para = "\\pard\\intbl";
                para += f.align == ReportStyle::Center ? "\\qc" : f.align == ReportStyle::Right ? "\\qr" : "\\ql";
                // \fs takes half points, so 8.25 points becomes 16.5 and is rounded to 17.
                para += "\\plain\\f" + QByteArray::number(b.font(f.family)) + "\\fs" + num(f.size * 2);
                if (f.bold) para += "\\b";
                if (f.italic) para += "\\i";
                if (f.underline) para += "\\ul";
                // Black is left to the automatic colour and takes no table entry.
                if (f.foreColor.isValid() && (f.foreColor.rgb() & 0xFFFFFF) != 0)
                    para += "\\cf" + QByteArray::number(b.colour(f.foreColor));
                // The space ends the last control word; without it, text starting with a letter or
                // digit would be read as part of that word.
                cells += para + " " + escape(p.text()) + "\\cell\n";
            } else {
                cells += "\\pard\\intbl\\plain\\fs2\\cell\n";
            }
            c = p.c1;
        }
        out += def + cells + "\\row\n";
    }
}

}  // namespace

// Writes the body first, because only then are the fonts and colours for the header known, and
// puts the parts together at the end.
QByteArray rtfBytes(const QList<ReportPage>& pages) {
    RtfBuilder b;
    // Registered first so that Arial gets number 0, the default font the header names with \deff0.
    b.font(QStringLiteral("Arial"));
    QByteArray body;
    for (int pi = 0; pi < pages.size(); ++pi) {
        const ReportPage& p = pages[pi];
        if (pi == 0) body += "\\sectd" + pageSettings(p) + "\n";
        QList<const PageItem*> texts;
        double pageLeft = p.size.width(), pageRight = 0;
        for (const PageItem& it : p.items)
            if (it.kind == PageItem::Text) {
                texts.append(&it);
                pageLeft = qMin(pageLeft, it.rect.left());
                pageRight = qMax(pageRight, it.rect.right());
            }
        // Ordering by top, then left, lets the loop below form the bands in one pass.
        std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* c) {
            return a->rect.top() < c->rect.top() || (a->rect.top() == c->rect.top() && a->rect.left() < c->rect.left());
        });
        double y = p.margins.top();
        if (pi > 0) {
            // A new report page: a spacer paragraph that starts a new page, as high as the space above
            // the page's first text.
            const double gap = texts.isEmpty() ? 20 : qMax(20.0, texts.first()->rect.top() - y);
            body += "\\pard\\plain\\pagebb\\sl-" + num(gap) + "\\slmult0\\fs2\\par\n";
            // With a top margin of 1000 and the first text at 1500, the spacer takes 500 and y
            // becomes 1500, so the first band adds no second gap.
            y += gap;
        }
        int i = 0;
        while (i < texts.size()) {
            QList<const PageItem*> band{texts[i]};
            double bottom = texts[i]->rect.bottom();
            const double top = texts[i]->rect.top();
            ++i;
            // The bottom moves down as texts join, so a band can be a chain. From a text at 0 to
            // 300, one at 250 to 500 joins (250 < 290), while one starting at 495 does not (495 >=
            // 490) and opens the next band.
            while (i < texts.size() && texts[i]->rect.top() < bottom - 10) {
                bottom = qMax(bottom, texts[i]->rect.bottom());
                band.append(texts[i++]);
            }
            const double gap = top - y;
            // The negative \sl makes the line exactly that high. Gaps under 15 twips get no
            // paragraph, so the rows of the two bands follow each other directly.
            if (gap >= 15) body += "\\pard\\plain\\sl-" + num(gap) + "\\slmult0\\fs2\\par\n";
            writeBand(body, b, band, p.margins.left(), pageLeft, pageRight);
            y = bottom;
        }
    }
    // A document ends with a paragraph outside any table.
    body += "\\pard\\plain\\sl-20\\slmult0\\fs2\\par\n";
    QByteArray doc = b.header();
    if (!pages.isEmpty() && !pages.first().documentName.isEmpty())
        doc += "{\\info{\\title " + escape(pages.first().documentName) + "}}\n";
    if (!pages.isEmpty()) {
        const ReportPage& p = pages.first();
        doc += "\\paperw" + num(p.size.width()) + "\\paperh" + num(p.size.height()) + "\\margl" +
               num(p.margins.left()) + "\\margr" + num(p.margins.right()) + "\\margt" + num(p.margins.top()) +
               "\\margb" + num(qMax(0.0, p.margins.bottom() - 200));
        if (p.size.width() > p.size.height()) doc += "\\landscape";
        doc += "\n";
    }
    doc += body + "}\n";
    return doc;
}

// QSaveFile replaces the target only on commit(), so a failed open or write leaves an existing
// file as it was. Each failure ends in a FileAccess error.
void writeRtf(const QList<ReportPage>& pages, const QString& path) {
    const QByteArray bytes = rtfBytes(pages);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ReportError(ReportError::FileAccess, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString()));
}

}  // namespace ReportExport
