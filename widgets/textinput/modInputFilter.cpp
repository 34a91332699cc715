/*
 * Decides which characters of an input text survive a character set. filterText walks the text
 * from tag to tag, passing the tags found by findNextTag and sending the stretches between them
 * through filterCharacters, which applies filterCharacter to each character.
 * filterTextKeepingSelection repeats that walk over the unfiltered text to learn what was removed,
 * so a change to one walk has to be made in the other too.
 */
#include "widgets/textinput/modInputFilter.h"

#include "core/taggedtext/modTaggedField.h"
#include "objects/richtext/modRTF.h"
#include "widgets/textinput/modInputFilterTable.h"

#include <QVector>
#include <algorithm>

namespace modInputFilter {

QString getCharset(int32_t setNumber)
{
    constexpr int32_t count = static_cast<int32_t>(std::size(kCharsets));
    // Numbers such as 0 or 17 give an empty string, which the filters read as no restriction.
    if (setNumber < 1 || setNumber > count)
        return QString();
    return QString::fromLatin1(kCharsets[setNumber - 1]);
}

QString toPlainText(const QString& text) { return modRTF::isRTF(text) ? modRTF::getPlainText(text) : text; }

QChar filterCharacter(QChar c, const QString& charset)
{
    // The exact character is tried before folding, so a set with both cases changes nothing; with
    // capitals only, 'a' becomes 'A'.
    if (charset.isEmpty() || charset.contains(c))
        return c;
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z' && charset.contains(QChar(u + 32)))
        return QChar(u + 32);
    if (u >= u'a' && u <= u'z' && charset.contains(QChar(u - 32)))
        return QChar(u - 32);
    return QChar();
}

QString filterCharacters(const QString& text, const QString& charset)
{
    const QString t = toPlainText(text);
    if (charset.isEmpty())
        return t;
    QString out;
    out.reserve(t.size());
    for (QChar c : t) {
        const QChar kept = filterCharacter(c, charset);
        if (!kept.isNull())
            out.append(kept);
    }
    return out;
}

bool findNextTag(const QString& text, int32_t start, int32_t& tagStart, int32_t& tagEnd, bool allowSCTags,
                 bool allowVFTags)
{
    bool found = false;
    if (allowVFTags)
        found = modTaggedField::findNextFieldTag(text, start, tagStart, tagEnd);
    int32_t first = 0;
    int32_t last = 0;
    // The nearer tag wins, and on a tie the field tag found first stays.
    if (allowSCTags && modTaggedField::findNextSCTag(text, start, first, last) && (!found || first < tagStart)) {
        tagStart = first;
        tagEnd = last;
        found = true;
    }
    return found;
}

// With digits allowed, "x<<N>>y" has its tag at 2 to 6. Dropping the x moves the tag's end to 5,
// the walk goes on at 6, and the y is dropped: "<<N>>".
QString filterText(const QString& text, const QString& charset, bool allowSCTags, bool allowVFTags)
{
    QString t = toPlainText(text);
    if (charset.isEmpty())
        return t;
    int32_t p = 1;
    int32_t first = 0;
    int32_t last = 0;
    while (p <= t.size() && findNextTag(t, p, first, last, allowSCTags, allowVFTags)) {
        if (first > p) {
            const QString filtered = filterCharacters(t.mid(p - 1, first - p), charset);
            const int32_t removed = (first - p) - static_cast<int32_t>(filtered.size());
            t = t.left(p - 1) + filtered + t.mid(first - 1);
            // The tag has moved left by the characters removed before it; without this the walk
            // would skip text after the tag.
            last -= removed;
        }
        p = last + 1;
    }
    if (p <= t.size())
        t = t.left(p - 1) + filterCharacters(t.mid(p - 1), charset);
    return t;
}

QString filterTextKeepingSelection(const QString& text, const QString& charset, bool allowSCTags, bool allowVFTags,
                                   int32_t& selStart, int32_t& selLength)
{
    const QString filtered = filterText(text, charset, allowSCTags, allowVFTags);
    // Here the selection stays as it came: an empty set removes nothing, and RTF source positions
    // do not match the plain text.
    if (charset.isEmpty() || modRTF::isRTF(text))
        return filtered;
    // Which characters the filter removed: tags pass whole, every other
    // character by the character rule, exactly as filterText walks.
    QVector<bool> removed(text.size(), false);
    int32_t p = 1;
    int32_t first = 0;
    int32_t last = 0;
    const auto mark = [&](int32_t from, int32_t to) { // 1-based, inclusive
        for (int32_t i = from; i <= to; ++i)
            removed[i - 1] = filterCharacter(text[i - 1], charset).isNull();
    };
    while (p <= text.size() && findNextTag(text, p, first, last, allowSCTags, allowVFTags)) {
        mark(p, first - 1);
        p = last + 1;
    }
    mark(p, static_cast<int32_t>(text.size()));
    // Subtracts the removed characters before a position: in "12a5b34" under digits, caret 5 has a
    // and b before it and becomes 3.
    const auto moved = [&](int32_t position) {
        int32_t before = 0;
        for (int32_t i = 0; i < position && i < removed.size(); ++i)
            before += removed[i] ? 1 : 0;
        return position - before;
    };
    // Both ends are computed from the old values before selStart is overwritten; a negative length
    // collapses to a caret.
    const int32_t start = std::clamp<int32_t>(selStart, 0, static_cast<int32_t>(text.size()));
    const int32_t end = std::clamp<int32_t>(selStart + selLength, start, static_cast<int32_t>(text.size()));
    selStart = moved(start);
    selLength = moved(end) - selStart;
    return filtered;
}

} // namespace modInputFilter
