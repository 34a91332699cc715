/*
 * Finds delimiter pairs in a text, and cuts out or builds tags, with one search behind both kinds.
 * The public searches pass their delimiters down to findTag, which balances nested pairs by
 * repeated calls of findFrom. findNextTag turns the hit into the span of the whole tag, tagName
 * into the text between the delimiters. Nothing is kept between calls.
 */
#include "core/taggedtext/modTaggedField.h"

namespace modTaggedField {

namespace {

// 1-based position of needle at or after from, 0 when absent.
int32_t findFrom(const QString& text, const QString& needle, int32_t from)
{
    if (from < 1)
        from = 1;
    if (from > text.size())
        return 0;
    const qsizetype at = text.indexOf(needle, from - 1);
    return at < 0 ? 0 : static_cast<int32_t>(at + 1);
}

// Opening and closing positions of the first tag at or after start, each
// search restarting one character after the previous hit so nested tags
// balance; false when the tag is not complete.
bool findTag(const QString& text, const QString& open, const QString& close, int32_t start,
             int32_t& openAt, int32_t& closeAt)
{
    openAt = findFrom(text, open, start);
    closeAt = 0;
    if (openAt < 1)
        return false;
    int32_t b = openAt;
    int32_t c = openAt;
    // In "<<a<<b>>c>>" the first pass gives b = 7 and c = 4: an inner tag opens before that close,
    // so one more close is needed. The second gives b = 10 and c = 0, which ends the loop. A
    // missing close sets b to 0 and ends it too.
    do {
        b = findFrom(text, close, b + 1);
        c = findFrom(text, open, c + 1);
    } while (c > 0 && b > 0 && c < b);
    closeAt = b;
    return closeAt > 0;
}

QString tagName(const QString& text, const QString& open, const QString& close)
{
    int32_t openAt = 0;
    int32_t closeAt = 0;
    if (!findTag(text, open, close, 1, openAt, closeAt))
        return QString();
    const int32_t from = openAt + static_cast<int32_t>(open.size());
    // With the opening at 1 and the close at 10, from is 3 and the length 10 - 3 = 7.
    return text.mid(from - 1, closeAt - from);
}

} // namespace

QString getFieldTagStart() { return QStringLiteral("<<"); }
QString getFieldTagEnd() { return QStringLiteral(">>"); }
QString getSCTagStart() { return QStringLiteral("[["); }
QString getSCTagEnd() { return QStringLiteral("]]"); }

QString getFieldTag(const QString& name) { return getFieldTagStart() + name + getFieldTagEnd(); }
QString getSCTag(const QString& mnemonic) { return getSCTagStart() + mnemonic + getSCTagEnd(); }

bool findNextTag(const QString& text, const QString& open, const QString& close, int32_t start, int32_t& first,
                 int32_t& last)
{
    int32_t openAt = 0;
    int32_t closeAt = 0;
    if (!findTag(text, open, close, start, openAt, closeAt))
        return false;
    first = openAt;
    // closeAt is where the closing delimiter begins, so a two-character one at 10 ends at 11.
    last = closeAt + static_cast<int32_t>(close.size()) - 1;
    return true;
}

bool findNextFieldTag(const QString& text, int32_t start, int32_t& first, int32_t& last)
{
    return findNextTag(text, getFieldTagStart(), getFieldTagEnd(), start, first, last);
}

bool findNextSCTag(const QString& text, int32_t start, int32_t& first, int32_t& last)
{
    return findNextTag(text, getSCTagStart(), getSCTagEnd(), start, first, last);
}

QString getFieldTagName(const QString& text) { return tagName(text, getFieldTagStart(), getFieldTagEnd()); }
QString getSCTagName(const QString& text) { return tagName(text, getSCTagStart(), getSCTagEnd()); }

} // namespace modTaggedField
