/*
 * Finds the tags in a text and puts field values in their place, by two routes. Plain output first
 * records where the tags stand (plainTags), then joins literal pieces and values in one pass
 * (fillTags); parseText keeps that record so a text valued repeatedly is scanned once. RTF output
 * edits a clsRtfBox tag by tag, so a value takes on the formatting of the tag it replaces. Both
 * routes clean values with toLiteralValue and go on behind the inserted value, so a tag inside a
 * value stays text. Tag positions are 1-based but QString indices 0-based, hence the many "first -
 * 1".
 */
#include "objects/text/modCompositeText.h"

#include "core/taggedtext/modSpecialChars.h"
#include "core/taggedtext/modTaggedField.h"
#include "objects/richtext/modRTF.h"
#include "objects/text/clsRtfBox.h"
#include "objects/text/modRTB.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>

namespace modCompositeText {

QString getVFTagStart() { return modTaggedField::getFieldTagStart(); }
QString getVFTagEnd() { return modTaggedField::getFieldTagEnd(); }
QString getVFTag(const QString& name) { return getVFTagStart() + name + getVFTagEnd(); }
QString getVFTagName(const QString& text) { return modTaggedField::getFieldTagName(text); }

bool findNextVFTag(const QString& text, int32_t start, int32_t& tagStart, int32_t& tagEnd)
{
    return modTaggedField::findNextTag(text, getVFTagStart(), getVFTagEnd(), start, tagStart, tagEnd);
}

QString toPlainText(const QString& text) { return modRTF::isRTF(text) ? modRTF::getPlainText(text) : text; }

QStringList getVFNames(const QString& text)
{
    const QString t = toPlainText(text);
    QStringList names;
    int32_t position = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (position < t.size() && findNextVFTag(t, position, first, last)) {
        // The name runs to the first closer, as the tag-name reader takes it.
        const QStringView tag = QStringView(t).mid(first - 1, last - first + 1);
        // The search starts at 2 to step over the two-character opener: in "<<ab>>" close is 4 and
        // the name is the 2 characters from index 2.
        const qsizetype close = tag.indexOf(getVFTagEnd(), 2);
        const QString name = tag.mid(2, close - 2).toString();
        position = last + 1;
        if (!name.isEmpty())
            names.push_back(name);
    }
    return names;
}

bool expandSelectionToVFTag(infRichTextBox* box)
{
    return modRTB::expandSelectionToTag(box, getVFTagStart(), getVFTagEnd());
}

namespace {

// Rejects the C0 controls, DEL, the C1 range and everything from U+FFFC up. Surrogates lie below
// that limit, so characters outside the basic plane pass as intact pairs.
bool keptAsIs(char16_t c) { return !(c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c >= 0xFFFC); }

} // namespace

QString toLiteralValue(const QString& value)
{
    // Most values (a number, a date, a name) have nothing to drop or blank.
    if (std::all_of(value.begin(), value.end(), [](QChar c) { return keptAsIs(c.unicode()); }))
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            // Skipping the LF here is what makes a CR LF pair one blank; an LF followed by a CR
            // still gives two.
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
            out.append(QLatin1Char(' '));
            continue;
        }
        if (!keptAsIs(c))
            continue;
        out.append(QChar(c));
    }
    return out;
}

namespace {

// The pair's value as it stands (the empty value for a name without a pair).
QString pairValue(const clsTokenValuePairList* pairs, const QString& name)
{
    if (!pairs)
        return QString();
    const auto pair = pairs->getTokenValuePair(name);
    return pair ? rt::cStr(pair->getValue()) : QString();
}

} // namespace

namespace {

// The tags of a plain text, left to right: the scan goes on after each tag.
QVector<ParsedText::Tag> plainTags(const QString& t)
{
    QVector<ParsedText::Tag> tags;
    qsizetype copied = 0;
    int32_t position = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (position < t.size() && findNextVFTag(t, position, first, last)) {
        // copied is the 0-based index just past the previous tag, which equals that tag's 1-based
        // last. In "No <<a>>!" first is 4 and last is 8, giving a literal of 3 characters from
        // index 0 and after = 8, where the "!" stands.
        tags.push_back({copied, first - 1 - copied, getVFTagName(t.mid(first - 1, last - first + 1)), last});
        copied = last;
        position = last + 1;
    }
    return tags;
}

// The plain text with each tag's value (as literal text) in its place,
// built in one pass; the values are never scanned for tags.
QString fillTags(const QString& t, const QVector<ParsedText::Tag>& tags,
                 const std::function<QString(qsizetype tag)>& value)
{
    // The tags must have been taken from this same t, since their offsets index straight into it.
    if (tags.isEmpty())
        return t;
    QString out;
    out.reserve(t.size() + 32);
    for (qsizetype k = 0; k < tags.size(); ++k) {
        const ParsedText::Tag& tag = tags[k];
        out += QStringView(t).mid(tag.literalFrom, tag.literalLength);
        out += toLiteralValue(value(k));
    }
    out += QStringView(t).mid(tags.back().after);
    return out;
}

QString fillTags(const QString& t, const QVector<ParsedText::Tag>& tags, const clsTokenValuePairList* pairs)
{
    return fillTags(t, tags, [&](qsizetype k) { return pairValue(pairs, tags[k].name); });
}

} // namespace

QString substitutePlainText(const QString& text, const clsTokenValuePairList* pairs)
{
    const QString t = toPlainText(text);
    return fillTags(t, plainTags(t), pairs);
}

ParsedText parseText(const QString& text)
{
    ParsedText parsed;
    parsed.source = text;
    parsed.rtf = modRTF::isRTF(text);
    parsed.plain = parsed.rtf ? modRTF::getPlainText(text) : text;
    // names leaves out empty names but tags does not, so names[k] need not belong to tags[k]; take
    // a tag's name from the tag itself.
    parsed.names = getVFNames(text);
    parsed.tags = plainTags(parsed.plain);
    return parsed;
}

QString substitutePlainText(const ParsedText& parsed, const clsTokenValuePairList* pairs)
{
    return fillTags(parsed.plain, parsed.tags, pairs);
}

QString substituteTagValues(const ParsedText& parsed, const std::function<QString(qsizetype tag)>& value)
{
    return fillTags(parsed.plain, parsed.tags, value);
}

QString substituteFieldValues(const QString& text, bool discardBlankLines, const clsTokenValuePairList* pairs)
{
    // For a text that is not RTF discardBlankLines has no effect: the line of an empty value
    // stays.
    if (!modRTF::isRTF(text))
        return substitutePlainText(text, pairs);
    return substituteFieldValues(text, discardBlankLines,
                                 [pairs](qsizetype, const QString& name) { return pairValue(pairs, name); });
}

// The tags replaced in the rich-text box one by one, left to right.
QString substituteFieldValues(const QString& text, bool discardBlankLines,
                              const std::function<QString(qsizetype tag, const QString& name)>& value)
{
    clsRtfBox box(text);
    QString t = box.text();
    int32_t position = 1;
    int32_t first = 0;
    int32_t last = 0;
    qsizetype tag = 0;
    const QString crlf = QStringLiteral("\r\n");
    while (position < t.size() && findNextVFTag(t, position, first, last)) {
        const QString v = toLiteralValue(value(tag++, getVFTagName(t.mid(first - 1, last - first + 1))));
        // v is tested after cleaning, so a value whose characters were all dropped counts as
        // empty, while a lone line break has become a blank and does not.
        if (v.isEmpty() && discardBlankLines) {
            const bool breakAfter = t.mid(last, 2) == crlf;
            if (first <= 2) {
                if (breakAfter)
                    last += 2;
            } else if (first >= 3 && t.mid(first - 3, 2) == crlf && breakAfter) {
                // Taking the break behind the tag along removes the whole line. In
                // "A\r\n<<x>>\r\nB" the tag is 4 to 8 and last becomes 10, which leaves "A\r\nB".
                // A tag on the final line has no break behind it, so the break before it stays.
                last += 2;
            }
        }
        box.setSelection(first - 1, last - first + 1);
        box.setSelText(v);
        // The edit shifts everything behind it, so the text is read again. With an empty value the
        // scan resumes at first itself, where an adjoining tag may now begin.
        t = box.text();
        position = first + static_cast<int32_t>(v.size());
    }
    return box.textRTF();
}

// Tags are resolved wherever they stand, so running this on a text already filled with values
// would also convert tags that came in with a value.
QString resolveSpecialCharTags(const QString& text)
{
    QString t = text;
    int32_t from = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (modTaggedField::findNextSCTag(t, from, first, last)) {
        const QString name = modTaggedField::getSCTagName(t.mid(first - 1, last - first + 1));
        if (!modSpecialChars::isSpecialCharMnemonic(name)) {
            // Moving on by one character rather than past the tag lets a valid tag that begins
            // inside this one still be found.
            from = first + 1;
            continue;
        }
        const int32_t code = rt::roundToInt32(modSpecialChars::getSpecialCharCode(name).toDouble());
        t.replace(first - 1, last - first + 1, QString(QChar(static_cast<char16_t>(code & 0xFFFF))));
        from = first + 1;
    }
    return t;
}

} // namespace modCompositeText
