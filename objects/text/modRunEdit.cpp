/*
 * Edits a document by spreading it into one flat character list, changing that list and building
 * paragraphs and runs anew from it. A flat index equals the caller's plain-text position, because
 * a paragraph break takes two entries, CR and LF. Paragraph properties stay in a side table that
 * characters refer to by index, so they survive cuts and insertions.
 */
#include "objects/text/modRunEdit.h"

#include <QVector>
#include <algorithm>

namespace modRunEdit {

namespace {

struct ParaProps {
    int32_t alignment = rtf::alignLeft;
    QVector<int32_t> tabStops;
};

struct FlatChar {
    QChar c;
    rtf::CharFormat format;
    // Index into Flat::props; edits leave that table alone, so the index stays valid.
    int32_t para = 0;
};

// The document as one character list; a paragraph break is a CR carrying
// the paragraph's mark format and an LF.
struct Flat {
    QVector<FlatChar> chars;
    QVector<ParaProps> props;
    rtf::CharFormat lastEndFormat;
    int32_t lastPara = 0;
    // Tells a document without paragraphs from one whose only paragraph is empty; neither has
    // characters.
    bool hadParagraphs = false;
};

Flat flatten(const rtf::Document& document)
{
    Flat flat;
    flat.hadParagraphs = !document.paragraphs.isEmpty();
    for (int32_t k = 0; k < document.paragraphs.size(); ++k) {
        const rtf::Paragraph& p = document.paragraphs[k];
        flat.props.push_back({p.alignment, p.tabStops});
        for (const rtf::Run& r : p.runs)
            for (QChar c : r.text)
                flat.chars.push_back({c, r.format, k});
        if (k + 1 < document.paragraphs.size()) {
            flat.chars.push_back({QChar(u'\r'), p.endFormat, k});
            flat.chars.push_back({QChar(u'\n'), p.endFormat, k});
        } else {
            flat.lastEndFormat = p.endFormat;
            flat.lastPara = k;
        }
    }
    if (flat.props.isEmpty()) {
        flat.props.push_back({});
        flat.lastEndFormat = rtf::CharFormat();
    }
    return flat;
}

// A paragraph takes its properties from the break that ends it, the last one from lastPara.
// Cutting the break between two paragraphs therefore leaves the second one's alignment and tab
// stops. Neighbours of equal format join into one run, and text after the last break, even none,
// still makes a paragraph.
rtf::Document rebuild(const Flat& flat)
{
    rtf::Document out;
    if (flat.chars.isEmpty() && !flat.hadParagraphs)
        return out;
    rtf::Paragraph current;
    int32_t firstPara = -1;
    const auto append = [&current](const FlatChar& fc) {
        if (!current.runs.isEmpty() && current.runs.back().format == fc.format)
            current.runs.back().text.append(fc.c);
        else
            current.runs.push_back({QString(fc.c), fc.format});
    };
    for (int32_t i = 0; i < flat.chars.size(); ++i) {
        const FlatChar& fc = flat.chars[i];
        if (fc.c == u'\r') {
            const ParaProps& props = flat.props.value(fc.para);
            current.alignment = props.alignment;
            current.tabStops = props.tabStops;
            current.endFormat = fc.format;
            out.paragraphs.push_back(current);
            current = rtf::Paragraph();
            firstPara = -1;
            if (i + 1 < flat.chars.size() && flat.chars[i + 1].c == u'\n')
                ++i;
            continue;
        }
        if (firstPara < 0)
            firstPara = fc.para;
        append(fc);
    }
    const ParaProps& props = flat.props.value(flat.lastPara);
    current.alignment = props.alignment;
    current.tabStops = props.tabStops;
    current.endFormat = flat.lastEndFormat;
    out.paragraphs.push_back(current);
    return out;
}

int32_t clampPos(const Flat& flat, int32_t p)
{
    p = std::clamp<int32_t>(p, 0, static_cast<int32_t>(flat.chars.size()));
    // Inside a CR LF counts as before the CR.
    if (p > 0 && p < flat.chars.size() && flat.chars[p].c == u'\n' && flat.chars[p - 1].c == u'\r')
        --p;
    return p;
}

int32_t paraAt(const Flat& flat, int32_t p)
{
    if (p < flat.chars.size())
        return flat.chars[p].para;
    return flat.lastPara;
}

} // namespace

// In "ab" CR LF "cd" a caret at 2 takes the format of b, but one at 4 that of c, since the
// character before it is a break. A range to be replaced gives its first character's format.
rtf::CharFormat formatForInsert(const rtf::Document& document, int32_t start, int32_t length)
{
    const Flat flat = flatten(document);
    if (flat.chars.isEmpty())
        return flat.lastEndFormat;
    const int32_t p = clampPos(flat, start);
    if (length > 0 && p < flat.chars.size())
        return flat.chars[p].format;
    if (p > 0 && flat.chars[p - 1].c != u'\n')
        return flat.chars[p - 1].format;
    if (p < flat.chars.size())
        return flat.chars[p].format;
    return flat.lastEndFormat;
}

void replaceRange(rtf::Document& document, int32_t start, int32_t length, const QString& text,
                  const rtf::CharFormat& format)
{
    Flat flat = flatten(document);
    const int32_t from = clampPos(flat, start);
    // An end between CR and LF moves back, so a break is cut whole or not at all: in "ab" CR LF
    // "cd", start 1 and length 2 remove only b.
    const int32_t to = std::max(from, clampPos(flat, start + std::max(0, length)));
    const int32_t para = paraAt(flat, from);
    // A removed break that ended the last paragraph hands its end over.
    if (to == flat.chars.size() && from < to)
        for (int32_t i = from; i < to; ++i)
            if (flat.chars[i].c == u'\r') {
                // Cutting 1 to 6 of "ab" CR LF "cd" leaves a, which would otherwise take the
                // second paragraph's alignment.
                flat.lastPara = para;
                break;
            }
    flat.chars.remove(from, to - from);
    QVector<FlatChar> inserted;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            inserted.push_back({QChar(u'\r'), format, para});
            inserted.push_back({QChar(u'\n'), format, para});
            continue;
        }
        inserted.push_back({c, format, para});
    }
    flat.chars.insert(from, inserted.size(), FlatChar());
    std::copy(inserted.begin(), inserted.end(), flat.chars.begin() + from);
    // Cutting all the text leaves one empty paragraph, not an empty document.
    flat.hadParagraphs = true;
    document = rebuild(flat);
}

void changeFormat(rtf::Document& document, int32_t start, int32_t length,
                  const std::function<void(rtf::CharFormat&)>& change)
{
    Flat flat = flatten(document);
    const int32_t from = clampPos(flat, start);
    // Unlike in replaceRange, the end may fall between CR and LF: the CR is then changed, and
    // rebuild reads the mark's format from it.
    const int32_t to = std::clamp<int32_t>(start + std::max(0, length), from, flat.chars.size());
    for (int32_t i = from; i < to; ++i)
        change(flat.chars[i].format);
    // The last paragraph has no CR to carry its mark, so it is changed here, also for an empty
    // range at the end.
    if (to >= flat.chars.size())
        change(flat.lastEndFormat);
    flat.hadParagraphs = flat.hadParagraphs || !flat.chars.isEmpty();
    document = rebuild(flat);
}

} // namespace modRunEdit
