/*
 * Answers text, position and format queries on paragraphs of runs, and builds or tidies such
 * documents. Positions come from one shared rule: run lengths add up, and two positions stand for
 * the CR LF between paragraphs, so plainText, length, paragraphStart, formatAt and selectionFormat
 * must change together. selectionFormat folds the formats it meets into optionals and falls back
 * on formatAt when it meets none; isMixed then reads the result. No position is stored, so these
 * queries walk the paragraphs anew at each call.
 */
#include "platform/rtf/rtfDocument.h"

namespace rtf {

namespace {

// Folds one format into the running common format of a selection.
template <class T>
void fold(std::optional<T>& common, bool& first, const T& value)
{
    // A later differing value empties the field, and it stays empty because first is false by
    // then: sizes 12, 10, 12 end as mixed, not as 12.
    if (first)
        common = value;
    else if (common && !(*common == value))
        common.reset();
}

} // namespace

QString Paragraph::text() const
{
    QString t;
    for (const Run& r : runs)
        t += r.text;
    return t;
}

int32_t Paragraph::length() const
{
    int32_t n = 0;
    for (const Run& r : runs)
        n += static_cast<int32_t>(r.text.size());
    return n;
}

bool SelectionFormat::isMixed() const
{
    // Each test asks whether the optional holds a value, so a selection that is not bold
    // throughout (bold holds false) does not count as mixed.
    return !fontName || !charset || !points || !bold || !italic || !underline || !color;
}

Document Document::fromPlainText(const QString& text, const CharFormat& format, int32_t alignment)
{
    Document d;
    if (text.isEmpty())
        return d;
    QString normal = text;
    // CR LF must go first: if the lone CR were replaced before it, one CR LF would become two line
    // breaks.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = normal.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A final line break adds no empty paragraph.
        if (i == parts.size() - 1 && parts[i].isEmpty() && i > 0)
            break;
        Paragraph p;
        p.alignment = alignment;
        p.endFormat = format;
        if (!parts[i].isEmpty())
            p.runs.append(Run{parts[i], format});
        d.paragraphs.append(p);
    }
    return d;
}

QString Document::plainText() const
{
    QString t;
    for (qsizetype k = 0; k < paragraphs.size(); ++k) {
        if (k > 0)
            t += QLatin1String("\r\n");
        t += paragraphs[k].text();
    }
    return t;
}

int32_t Document::length() const
{
    int32_t n = 0;
    for (qsizetype k = 0; k < paragraphs.size(); ++k)
        n += paragraphs[k].length() + (k > 0 ? 2 : 0);
    return n;
}

int32_t Document::paragraphStart(int32_t k) const
{
    int32_t pos = 0;
    // A k past the last paragraph gives the sum over all of them, each with its CR LF.
    for (int32_t i = 0; i < k && i < paragraphs.size(); ++i)
        pos += paragraphs[i].length() + 2;
    return pos;
}

CharFormat Document::formatAt(int32_t position) const
{
    if (paragraphs.isEmpty())
        return CharFormat{};
    int32_t pos = 0;
    for (const Paragraph& p : paragraphs) {
        for (const Run& r : p.runs) {
            const int32_t n = static_cast<int32_t>(r.text.size());
            if (position < pos + n)
                return r.format;
            pos += n;
        }
        // With "ab" at positions 0 and 1, the mark takes 2 and 3 and the next paragraph starts at
        // 4.
        if (position < pos + 2)
            return p.endFormat;
        pos += 2;
    }
    const Paragraph& last = paragraphs.last();
    return last.runs.isEmpty() ? last.endFormat : last.runs.last().format;
}

SelectionFormat Document::selectionFormat(int32_t start, int32_t length) const
{
    SelectionFormat s;
    bool first = true;
    auto take = [&](const CharFormat& f) {
        fold(s.fontName, first, f.fontName);
        fold(s.charset, first, f.charset);
        fold(s.points, first, f.points);
        fold(s.bold, first, f.bold);
        fold(s.italic, first, f.italic);
        fold(s.underline, first, f.underline);
        fold(s.strike, first, f.strike);
        fold(s.color, first, f.color);
        first = false;
    };
    bool firstAlign = true;
    auto takeAlign = [&](int32_t a) {
        fold(s.alignment, firstAlign, a);
        firstAlign = false;
    };
    if (length <= 0) {
        take(formatAt(start));
        int32_t pos = 0;
        for (const Paragraph& p : paragraphs) {
            // The + 1 counts both CR LF positions as part of the paragraph before them; a start
            // past the end falls to the last paragraph.
            if (start <= pos + p.length() + 1 || &p == &paragraphs.last()) {
                takeAlign(p.alignment);
                break;
            }
            pos += p.length() + 2;
        }
        if (paragraphs.isEmpty())
            takeAlign(alignLeft);
        return s;
    }
    const int32_t end = start + length;
    int32_t pos = 0;
    for (const Paragraph& p : paragraphs) {
        const int32_t paraStart = pos;
        bool touched = false;
        for (const Run& r : p.runs) {
            const int32_t n = static_cast<int32_t>(r.text.size());
            // Both ranges exclude their end, so a run that only touches the selection's edge is
            // left out.
            if (pos < end && pos + n > start) {
                take(r.format);
                touched = true;
            }
            pos += n;
        }
        // The paragraph mark counts when the selection takes it in.
        if (&p != &paragraphs.last() && pos < end && pos + 2 > start) {
            take(p.endFormat);
            touched = true;
        }
        // An empty paragraph has no run to overlap, so its start decides whether its alignment
        // counts.
        if (p.runs.isEmpty() && paraStart >= start && paraStart < end)
            touched = true;
        if (touched)
            takeAlign(p.alignment);
        pos += 2;
        if (pos >= end && paraStart >= end)
            break;
    }
    // Nothing was met, as with a selection past the end. Taking one format here keeps an empty
    // field meaning "mixed" and not "nothing seen".
    if (first)
        take(formatAt(start));
    if (firstAlign)
        takeAlign(alignLeft);
    return s;
}

bool Document::isLeftAligned() const
{
    for (const Paragraph& p : paragraphs) {
        if (p.alignment != alignLeft)
            return false;
    }
    return true;
}

void Document::normalize()
{
    for (Paragraph& p : paragraphs) {
        QVector<Run> merged;
        for (const Run& r : p.runs) {
            if (r.text.isEmpty())
                continue;
            // The comparison is with the last run kept, so bold "a", an empty plain run and bold
            // "b" become one bold "ab".
            if (!merged.isEmpty() && merged.last().format == r.format)
                merged.last().text += r.text;
            else
                merged.append(r);
        }
        p.runs = merged;
    }
}

} // namespace rtf
