/*
 * Turns values into tagged text of the form "<name>value</name>" plus CR LF and reads them back.
 * Element lookups rest on one search, bounds, which pairs an open tag with its close tag across
 * nested equal elements; inner turns the positions into a view, and element does this for a name
 * from the start of the text. The single-item writers end in item, which adds the tags. Texts pass
 * through escapeText first and unescapeText on reading, so a value's own "<" and ">" are not taken
 * for tags. Positions are 1-based, with 0 for not found.
 */
#include "core/modBufferIO.h"

#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <type_traits>
#include <limits>

namespace modBufferIO {
namespace {

constexpr QStringView kCrLf = u"\r\n";
// bounds refuses longer buffers, so the positions that findElementBounds narrows to int32_t always
// fit.
constexpr qsizetype kMaxPosition = std::numeric_limits<int32_t>::max();

// First 1-based position at or after `from` where `x` occurs in `b`, or 0.
// An empty `x` is found at `from` itself, as long as `from` lies in the text.
qsizetype find(QStringView b, QStringView x, qsizetype from)
{
    if (from < 1 || from > b.size())
        return 0;
    if (x.isEmpty())
        return from;
    const qsizetype i = b.indexOf(x, from - 1);
    return i < 0 ? 0 : i + 1;
}

// As find, but only occurrences that start before position `before`: the
// nested-tag walk needs to know only whether another open tag precedes the
// close tag in hand, so it never scans past it.
qsizetype findBefore(QStringView b, QStringView x, qsizetype from, qsizetype before)
{
    if (from >= before)
        return 0;
    // An occurrence starting at before - 1 ends at before - 2 + x.size(), so the cut keeps it
    // whole. With before 7 and a 3-character tag the text is cut to 8 characters, and a tag at 6
    // to 8 is still found.
    const qsizetype limit = std::min(b.size(), before - 2 + x.size());
    return find(b.first(limit), x, from);
}

// The element search on 1-based positions; see findElementBounds.
bool bounds(QStringView b, qsizetype start, QStringView open, QStringView close, qsizetype& p,
            qsizetype& q)
{
    // On a false result p may still hold the position of an open tag that has no matching close
    // tag.
    p = 0;
    q = 0;
    if (start < 1 || b.size() > kMaxPosition)
        return false;
    p = find(b, open, start);
    if (open.isEmpty()) {
        q = find(b, close, start);
    } else if (close.isEmpty()) {
        q = b.size();
    } else if (p > 0) {
        // Each further open tag met before the close tag in hand pushes the
        // match to the next close tag, so nested equal elements are skipped.
        qsizetype a = p;
        qsizetype c = p;
        // In "<a><a></a></a>" p is 1. The first close tag is at 7, but the open tag at 4 precedes
        // it, so the search moves on to the close tag at 11; no further open tag lies before that,
        // and q becomes 11. Running out of close tags leaves a at 0, and the whole search fails.
        for (;;) {
            a = find(b, close, a + 1);
            if (a == 0)
                break;
            c = findBefore(b, open, c + 1, a);
            if (c == 0)
                break;
        }
        q = a;
    }
    return p > 0 && q > 0;
}

// The inner text of the first element from `start`, as a view.
std::optional<QStringView> inner(QStringView b, qsizetype start, QStringView open, QStringView close,
                                 qsizetype* closePos = nullptr)
{
    qsizetype p = 0;
    qsizetype q = 0;
    if (!bounds(b, start, open, close, p, q))
        return std::nullopt;
    const qsizetype from = p + open.size();
    const qsizetype length = q - from;
    // Tags given by a caller may overlap: with open "ab" and close "b" in the text "ab", the close
    // is found at 2 while the inner text would begin at 3.
    if (length < 0)
        return std::nullopt;
    if (closePos)
        *closePos = q;
    // The view points into b and is valid only as long as that text is.
    return b.mid(from - 1, length);
}

QString openTag(QStringView name)
{
    QString t;
    t.reserve(name.size() + 2);
    t.append(u'<').append(name).append(u'>');
    return t;
}

QString closeTag(QStringView name)
{
    QString t;
    t.reserve(name.size() + 3);
    t.append(u"</").append(name).append(u'>');
    return t;
}

// The two tags are temporaries, but the result refers to b alone and may outlive them. Names match
// case-sensitively.
std::optional<QStringView> element(QStringView b, QStringView name)
{
    return inner(b, 1, openTag(name), closeTag(name));
}

// The value goes in as it stands, so a text must be escaped before it gets here. The 7 extra
// characters are the brackets and slash (5) and the CR LF (2).
QString item(QStringView name, QStringView value)
{
    QString out;
    out.reserve(2 * name.size() + value.size() + 7);
    out.append(u'<').append(name).append(u'>').append(value);
    out.append(u"</").append(name).append(u'>').append(kCrLf);
    return out;
}

// The pattern must be given in capitals, since only a to z of the text are folded. A text that
// ends too early is no match.
bool isAsciiCi(QStringView text, qsizetype at, QStringView upper)
{
    if (at + upper.size() > text.size())
        return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        char16_t c = text[at + i].unicode();
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - (u'a' - u'A'));
        if (c != upper[i].unicode())
            return false;
    }
    return true;
}

// For an "&" at `at`: how many "AMP;" follow it, and whether an entity
// ("LT;" or "GT;", any case) comes after them. The original reads "&LT;" and
// "&GT;" as "<" and ">"; we also write "&AMP;" before such a sequence when
// its "&" is the value's own, which the original never wrote.
struct EntityRun {
    int amps = 0;
    char16_t entity = 0; // '<', '>' or 0 when none follows
    qsizetype end = 0;   // index after the entity
};

// For "&AMP;lt;" at 0, one "AMP;" moves j to 5, the entity is '<' and end is 8. "AMP;" counts in
// capitals only. The value of end has a meaning only when an entity was found.
EntityRun entityAt(QStringView text, qsizetype at)
{
    EntityRun r;
    qsizetype j = at + 1;
    while (text.sliced(j).startsWith(u"AMP;")) {
        j += 4;
        ++r.amps;
    }
    if (isAsciiCi(text, j, u"LT;"))
        r.entity = u'<';
    else if (isAsciiCi(text, j, u"GT;"))
        r.entity = u'>';
    r.end = j + 3;
    return r;
}

// A collection or array may hold at most one entry per 7 characters of its
// element ("<1></1>"); a stated count beyond that is damage, not data.
bool countFits(qsizetype count, qsizetype elementLength)
{
    // An element of 20 characters allows 20 / 7 + 1 = 3 entries. A negative count passes as well.
    return count <= elementLength / 7 + 1;
}

// A value in the one fixed form of numbers, Booleans and texts in items.
QString valueText(const QVariant& value)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::Bool:
        text = rt::boolToText(value.toBool());
        break;
    case QMetaType::Double:
        text = rt::numberToText(value.toDouble());
        break;
    case QMetaType::Float: {
        const float f = value.toFloat();
        // The zero test also catches negative zero, so no sign is written for it. A value of 1e10
        // is formatted as "1e+10" and leaves as "1E+10".
        text = f == 0.0f ? QStringLiteral("0") : QString::number(static_cast<double>(f), 'g', 7);
        const qsizetype e = text.indexOf(u'e');
        if (e >= 0)
            text[e] = u'E';
        break;
    }
    // The character types are written as numbers, not as letters.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::LongLong:
        text = QString::number(value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        text = QString::number(value.toULongLong());
        break;
    case QMetaType::QString:
        text = value.toString();
        break;
    default: {
        bool ok = false;
        // A value that cannot be converted becomes an empty text, and the runtime error is cleared
        // so that it does not stay set for later callers.
        text = rt::cStr(value, &ok);
        if (!ok) {
            rt::clearError();
            text.clear();
        }
        break;
    }
    }
    return text;
}

// Two entries give a Count of 2 and then items named 1 and 2, all within a Collection element
// within the named one. A null collection is written like an empty one, with Count 0. A failure
// gives an empty string, not an exception.
template <class T>
QString collectionItem(QStringView name, const rt::clsCollection<T>* collection)
{
    try {
        const int n = collection ? collection->count() : 0;
        QString inner = writeValue(u"Count", n);
        if (collection) {
            int i = 0;
            for (const T& entry : *collection) {
                ++i;
                if constexpr (std::is_same_v<T, QString>)
                    inner += writeText(QString::number(i), entry);
                else
                    inner += writeText(QString::number(i), valueText(entry));
            }
        }
        return writeElement(name, writeElement(u"Collection", inner));
    } catch (const std::exception&) {
        rt::clearError();
        return QString();
    }
}

} // namespace

QString getOpenTag(QStringView name) { return openTag(name); }

QString getCloseTag(QStringView name) { return closeTag(name); }

// The tags are passed complete, brackets included. When the result is false, openPos can still be
// nonzero.
bool findElementBounds(QStringView buffer, int32_t start, QStringView openTag, QStringView closeTag,
                       int32_t& openPos, int32_t& closePos)
{
    qsizetype p = 0;
    qsizetype q = 0;
    const bool found = bounds(buffer, start, openTag, closeTag, p, q);
    openPos = static_cast<int32_t>(p);
    closePos = static_cast<int32_t>(q);
    return found;
}

// An invalid QVariant means that no element was found; an element that is present but empty gives
// a valid, empty string.
QVariant getTextBetweenTags(QStringView buffer, int32_t start, QStringView openTag,
                            QStringView closeTag)
{
    try {
        const auto v = inner(buffer, start, openTag, closeTag);
        return v ? QVariant(v->toString()) : QVariant();
    } catch (const std::exception&) {
        rt::clearError();
        return QVariant();
    }
}

bool isElementPresent(QStringView buffer, QStringView name)
{
    qsizetype p = 0;
    qsizetype q = 0;
    return bounds(buffer, 1, openTag(name), closeTag(name), p, q);
}

// The view shows the raw content, with entities still escaped, and depends on the caller's buffer
// staying alive.
std::optional<QStringView> elementView(QStringView buffer, QStringView name)
{
    return element(buffer, name);
}

// An "&" is escaped only where it would otherwise read as an entity: "R&D" stays as it is, while
// "a&LT;b" becomes "a&AMP;LT;b".
QString escapeText(QStringView text)
{
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    qsizetype extra = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c == u'<' || c == u'>')
            extra += 3;
        else if (c == u'&' && entityAt(text, i).entity)
            extra += 4;
    }
    if (extra == 0)
        return text.toString();
    // The buffer starts uninitialized and has the exact final size, so the second loop must test
    // the same conditions as the counting loop; otherwise characters would stay unset or be
    // written past the end.
    QString out(n + extra, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const auto put = [&d](std::u16string_view s) {
        for (char16_t ch : s)
            *d++ = ch;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c == u'<')
            put(u"&LT;");
        else if (c == u'>')
            put(u"&GT;");
        else if (c == u'&' && entityAt(text, i).entity)
            put(u"&AMP;");
        else
            *d++ = c;
    }
    return out;
}

QString unescapeText(QStringView text)
{
    qsizetype i = text.indexOf(u'&');
    if (i < 0)
        return text.toString();
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    // Unescaping only shortens or keeps the text, so n characters are enough, and the rest is cut
    // off at the end.
    QString out(n, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = std::copy(src, src + i, begin);
    // One pass from left to right, so what one entity turns into is never
    // read again as part of another.
    while (i < n) {
        const char16_t c = src[i];
        if (c != u'&') {
            *d++ = c;
            ++i;
            continue;
        }
        const EntityRun r = entityAt(text, i);
        if (r.entity && r.amps == 0) {
            *d++ = r.entity;
            i = r.end;
        } else if (r.entity) {
            // "&AMP;" before an entity: the value's own "&"; what follows
            // holds no "&" up to the entity's end and is copied as it is.
            *d++ = u'&';
            // The 5 skipped characters are the first "&AMP;". From "&AMP;AMP;LT;" this leaves
            // "&AMP;LT;", so exactly one level of escaping is removed.
            d = std::copy(src + i + 5, src + r.end, d);
            i = r.end;
        } else {
            *d++ = c;
            ++i;
        }
    }
    out.truncate(d - begin);
    return out;
}

QString writeValue(QStringView name, const QVariant& value) { return item(name, valueText(value)); }

// The default applies when the element is missing or empty. Without a valid default a missing
// element gives 0, as does a default that cannot be converted.
double readValue(QStringView buffer, QStringView name, const QVariant& defaultValue)
{
    const auto t = element(buffer, name);
    if ((t && !t->isEmpty()) || !defaultValue.isValid())
        return t ? rt::val(t->toString()) : 0.0;
    if (defaultValue.typeId() == QMetaType::QString)
        return rt::val(defaultValue.toString());
    bool ok = false;
    const double d = rt::cDbl(defaultValue, &ok);
    if (!ok)
        rt::clearError();
    return ok ? d : 0.0;
}

QString writeText(QStringView name, QStringView text) { return item(name, escapeText(text)); }

// A missing element and an empty one both give an empty string; callers that must tell them apart
// can use readElement.
QString readText(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    return t ? unescapeText(*t) : QString();
}

QString writeBoolean(QStringView name, bool flag) { return item(name, rt::boolToText(flag)); }

// The words match in any case, so " TRUE " is true. Any other content, such as "1", gives the
// default just as a missing element does.
bool readBoolean(QStringView buffer, QStringView name, bool defaultValue)
{
    const auto t = element(buffer, name);
    if (!t)
        return defaultValue;
    // Spaces only, as the original trims; a line end inside is not a Boolean.
    QStringView v = *t;
    while (!v.isEmpty() && v.front() == u' ')
        v = v.sliced(1);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    if (v.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

// The content is not escaped, which is what lets elements nest.
QString writeElement(QStringView name, QStringView content) { return item(name, content); }

QVariant readElement(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    return t ? QVariant(t->toString()) : QVariant();
}

// An empty element is treated like a missing one. Unlike the output of item, the result has a CR
// LF on both sides of the content and none after the close tag.
QVariant getElementWithTags(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    if (!t || t->isEmpty())
        return QVariant();
    QString out;
    // The 9 covers the brackets and slash (5) and the two line ends (4).
    out.reserve(2 * name.size() + t->size() + 9);
    out.append(openTag(name)).append(kCrLf).append(*t).append(kCrLf).append(closeTag(name));
    return out;
}

rt::clsCollection<QString> ReadSectionsBetween(QStringView buffer, QStringView name)
{
    rt::clsCollection<QString> sections;
    try {
        const QString open = openTag(name);
        const QString close = closeTag(name);
        qsizetype start = 1;
        qsizetype q = 0;
        while (const auto t = inner(buffer, start, open, close, &q)) {
            sections.add(t->toString());
            // Continues just behind the close tag. In "<a>x</a><a>y</a>" q is 5, so the next
            // search starts at 9. A nested section of the same name therefore stays inside its
            // outer one and is not listed separately.
            start = q + close.size();
        }
    } catch (const std::exception&) {
        // reportError is given an error number, so an exception that set no runtime error is
        // reported as out of memory. The sections gathered so far are still returned.
        if (!rt::hasError())
            rt::raise(rt::errOutOfMemory);
        modCLShare::reportError(QStringLiteral("ReadSectionsBetween"), rt::errNumber());
    }
    return sections;
}

// Replaces the tags at every depth and in any case, although the element search itself is
// case-sensitive; afterwards the tags have exactly the case of newName.
QString renameElementTags(QStringView buffer, QStringView oldName, QStringView newName)
{
    QString out = buffer.toString();
    out.replace(openTag(oldName), openTag(newName), Qt::CaseInsensitive);
    out.replace(closeTag(oldName), closeTag(newName), Qt::CaseInsensitive);
    return out;
}

// With oldName "A" and newName "B", "<#A#>" becomes "<B>" and "<##A##>" becomes "</B>".
QString convertPoundTags(QStringView buffer, QStringView oldName, QStringView newName)
{
    QString open = QStringLiteral("<#");
    open.append(oldName).append(u"#>");
    QString close = QStringLiteral("<##");
    close.append(oldName).append(u"##>");
    QString out = buffer.toString();
    out.replace(open, openTag(newName), Qt::CaseInsensitive);
    out.replace(close, closeTag(newName), Qt::CaseInsensitive);
    return out;
}

QString writeDate(QStringView name, const rt::OleDate& date) { return writeText(name, date.toText()); }

// A missing or blank item gives a default-constructed date and is not passed to the parser.
rt::OleDate readDate(QStringView buffer, QStringView name)
{
    const QString t = readText(buffer, name).trimmed();
    if (t.isEmpty())
        return rt::OleDate();
    return rt::OleDate::fromText(t);
}

QString writeCollection(QStringView name, const rt::clsCollection<QString>* collection)
{
    return collectionItem(name, collection);
}

QString writeCollection(QStringView name, const rt::clsCollection<QVariant>* collection)
{
    return collectionItem(name, collection);
}

QString writeCollection(QStringView name, std::nullptr_t)
{
    return collectionItem<QString>(name, nullptr);
}

rt::clsCollection<QString> readCollection(QStringView buffer, QStringView name)
{
    rt::clsCollection<QString> out;
    try {
        const auto outer = element(buffer, name);
        const auto e = outer ? element(*outer, u"Collection") : std::nullopt;
        if (!e)
            return out;
        const int32_t n = rt::roundToInt32(readValue(*e, u"Count"));
        if (!countFits(n, e->size()))
            return out;
        // A zero or negative count leaves the loop unrun. An entry whose item is missing is added
        // as an empty text, so later entries keep their places. If an exception ends the loop, the
        // entries added before it are returned.
        for (int32_t i = 1; i <= n; ++i)
            out.add(readText(*e, QString::number(i)));
    } catch (const std::exception&) {
        rt::clearError();
    }
    return out;
}

// Items are named by their index, so the first of an array with lower bound 5 is named 5. An empty
// array is written with bounds 0 and -1, which readArray recognizes because the upper one is
// smaller.
QString writeArray(QStringView name, const TextArray& array)
{
    try {
        QString inner;
        if (array.isEmpty()) {
            inner = writeValue(u"LBound", 0) + writeValue(u"UBound", -1);
        } else {
            inner = writeValue(u"LBound", array.lowerBound) + writeValue(u"UBound", array.upperBound());
            for (qsizetype k = 0; k < array.values.size(); ++k)
                inner += writeText(QString::number(array.lowerBound + k), array.values[k]);
        }
        return writeElement(name, writeElement(u"Array", inner));
    } catch (const std::exception&) {
        rt::clearError();
        return QString();
    }
}

TextArray readArray(QStringView buffer, QStringView name)
{
    TextArray out;
    try {
        const auto outer = element(buffer, name);
        const QStringView e = outer ? element(*outer, u"Array").value_or(QStringView()) : QStringView();
        const int32_t lb = rt::roundToInt32(readValue(e, u"LBound"));
        const int32_t ub = rt::roundToInt32(readValue(e, u"UBound"));
        if (ub < lb)
            return out;
        // Computed in 64 bits, because the distance between two int32_t bounds can exceed that
        // type.
        const qint64 count = qint64(ub) - lb + 1;
        if (!countFits(count, e.size()))
            return out;
        out.lowerBound = lb;
        out.values.reserve(count);
        // The 64-bit index also lets the loop end when ub is the largest int32_t.
        for (qint64 i = lb; i <= ub; ++i)
            out.values.append(readText(e, QString::number(i)));
    } catch (const std::exception&) {
        rt::clearError();
        // Unlike readCollection, a failure drops what was read so far, so bounds and values cannot
        // disagree.
        out = TextArray();
    }
    return out;
}

// The size counts the content's UTF-16 units, and readSizedBlock uses it to step over the block.
// Nothing may stand between the tags, as that step assumes they adjoin. The fixed tags take 61 of
// the 64 reserved characters.
QString writeSizedBlock(QStringView name, QStringView content)
{
    QString out;
    out.reserve(name.size() + content.size() + 64);
    out.append(u"<BlockName>").append(name).append(u"</BlockName>");
    out.append(u"<BlockSize>").append(QString::number(content.size())).append(u"</BlockSize>");
    out.append(u"<Block>").append(content).append(u"</Block>");
    return out;
}

// Looks at the first block of w and, if its name differs, cuts w to what follows it. Skipping by
// the stated size keeps tags within a skipped block's content from being read as blocks.
QVariant readSizedBlock(QStringView buffer, QStringView name)
{
    try {
        QStringView w = buffer;
        for (;;) {
            if (readText(w, u"BlockName") == name) {
                const auto content = element(w, u"Block");
                return content ? QVariant(content->toString()) : QVariant();
            }
            qsizetype p = 0;
            qsizetype q = 0;
            if (!bounds(w, 1, u"<BlockSize>", u"</BlockSize>", p, q))
                return QVariant();
            const double size = rt::roundHalfEven(readValue(w, u"BlockSize", 0));
            // A size no writer produces would walk backwards or off the text.
            if (!(size >= 0 && size <= static_cast<double>(w.size())))
                return QVariant();
            // Adds the lengths of "</BlockSize>", "<Block>", the content and "</Block>". For a
            // block named "A" with content "xyz", q is 37 and next is 37 + 12 + 7 + 3 + 8 = 67,
            // the position right after its 66 characters.
            const qsizetype next = q + 12 + 7 + static_cast<qsizetype>(size) + 8;
            if (next > w.size())
                w = QStringView();
            else
                w = w.sliced(next - 1);
        }
    } catch (const std::exception&) {
        rt::clearError();
        return QVariant();
    }
}

} // namespace modBufferIO
