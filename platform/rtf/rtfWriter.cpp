/*
 * Turns a document into RTF text in two passes over its paragraphs. The first gathers the distinct
 * fonts and colours in order of first use; the second writes the text, with \f and \cf numbers
 * that are positions in those two lists. A format written in the second pass must have been
 * gathered in the first, or its lookup finds nothing. Characters from 0x80 up are escaped, so the
 * result is plain ASCII.
 */
#include "platform/rtf/rtfWriter.h"

#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtVariant.h"

#include <QPair>

#include <charconv>

namespace rtf {

namespace {

using FontKey = QPair<QString, int32_t>;

// A number in decimal, as QString::arg() writes it.
void appendNumber(QString& out, qint64 n)
{
    // A qint64 takes at most 20 characters, sign included, so to_chars has room enough.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out += QLatin1StringView(digits, end - digits);
}

void writeEscapedText(QString& out, QStringView text, bool windows1252)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += ch;
        } else if (u == '\t') {
            // The space ends the control word; without it a following letter would join the word.
            out += QLatin1String("\\tab ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += ch;
        } else {
            const int byte = windows1252 ? rt::cp1252::fromUnicode(ch) : -1;
            if (byte >= 0x80) {
                out += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
            } else {
                out += QLatin1String("\\u");
                appendNumber(out, static_cast<int16_t>(u));
                out += QLatin1Char('?');
            }
        }
    }
}

int32_t halfPoints(double points)
{
    // Held to 1..3276, so a size of zero still gives \fs1 and 2000 points give \fs3276.
    const double hp = rt::roundHalfEven(points * 2.0);
    return hp < 1.0 ? 1 : hp > 3276.0 ? 3276 : static_cast<int32_t>(hp);
}

} // namespace

QString write(const Document& document)
{
    QVector<FontKey> fonts;
    QVector<Color> colors;
    auto collect = [&](const CharFormat& f) {
        // One face in two character sets makes two entries, since \fcharset belongs to the font.
        const FontKey key(f.fontName, f.charset);
        if (!fonts.contains(key))
            fonts.append(key);
        if (!colors.contains(f.color))
            colors.append(f.color);
    };
    for (const Paragraph& p : document.paragraphs) {
        for (const Run& r : p.runs)
            collect(r.format);
        // The end format is written for each paragraph, so it needs its entries even when no run
        // shares it.
        collect(p.endFormat);
    }
    if (fonts.isEmpty())
        collect(CharFormat{});

    QString out;
    out.reserve(256 + document.length() * 2);
    out += QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        out += QLatin1String("{\\f");
        appendNumber(out, i);
        out += QLatin1String("\\fnil\\fcharset");
        appendNumber(out, fonts[i].second);
        out += QLatin1Char(' ');
        QString name = fonts[i].first;
        // A semicolon ends a font table entry, so the name must not hold one.
        name.remove(QLatin1Char(';'));
        writeEscapedText(out, name, fonts[i].second == 0);
        out += QLatin1String(";}");
    }
    // The lone semicolon is entry 0, the automatic colour; the gathered colours therefore count
    // from 1.
    out += QLatin1String("}{\\colortbl ;");
    for (Color c : colors) {
        out += QLatin1String("\\red");
        appendNumber(out, c & 0xFF);
        out += QLatin1String("\\green");
        appendNumber(out, (c >> 8) & 0xFF);
        out += QLatin1String("\\blue");
        appendNumber(out, (c >> 16) & 0xFF);
        out += QLatin1Char(';');
    }
    out += QLatin1String("}\r\n");

    auto writeFormat = [&](const CharFormat& f) {
        const qsizetype font = fonts.indexOf(FontKey(f.fontName, f.charset));
        // \plain clears what the run before had set, so only the attributes that are on need
        // writing.
        out += QLatin1String("\\plain\\f");
        appendNumber(out, font);
        out += QLatin1String("\\fs");
        appendNumber(out, halfPoints(f.points));
        out += QLatin1String("\\cf");
        appendNumber(out, colors.indexOf(f.color) + 1);
        if (f.bold)
            out += QLatin1String("\\b");
        if (f.italic)
            out += QLatin1String("\\i");
        if (f.underline)
            out += QLatin1String("\\ul");
        if (f.strike)
            out += QLatin1String("\\strike");
        out += QLatin1Char(' ');
    };

    for (const Paragraph& p : document.paragraphs) {
        out += QLatin1String("\\pard");
        switch (p.alignment) {
        case alignRight: out += QLatin1String("\\qr"); break;
        case alignCenter: out += QLatin1String("\\qc"); break;
        case alignJustify: out += QLatin1String("\\qj"); break;
        default: out += QLatin1String("\\ql"); break;
        }
        for (int32_t tab : p.tabStops) {
            out += QLatin1String("\\tx");
            appendNumber(out, tab);
        }
        for (const Run& r : p.runs) {
            if (r.text.isEmpty())
                continue;
            writeFormat(r.format);
            writeEscapedText(out, r.text, r.format.charset == 0);
        }
        writeFormat(p.endFormat);
        out += QLatin1String("\\par\r\n");
    }
    out += QLatin1String("}\r\n");
    return out;
}

} // namespace rtf
