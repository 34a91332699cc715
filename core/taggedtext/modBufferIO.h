#pragma once
// The one reader and writer of tagged text: every stored object is a block
// "<SaveTag>" + items + "</SaveTag>" CR LF, each item "<Key>value</Key>" CR LF.
// Readers look a key up anywhere in the buffer they are given (first
// occurrence, nested blocks included) and never fail: a missing item gives
// the reader's default. Buffers are taken as views and searched by position,
// so a lookup never copies the text it searches. Positions are 1-based.
#include "platform/runtime/clsCollection.h"
#include "platform/runtime/rtDate.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace modBufferIO {

// A dynamic array of texts with its lower bound; no values means an array
// without elements (never sized, or an upper bound below the lower).
struct TextArray {
    int32_t lowerBound = 0;
    QStringList values;

    int32_t upperBound() const { return lowerBound + static_cast<int32_t>(values.size()) - 1; }
    bool isEmpty() const { return values.isEmpty(); }
    bool operator==(const TextArray& o) const
    {
        return values == o.values && (values.isEmpty() || lowerBound == o.lowerBound);
    }
};

// Tags and search.
QString getOpenTag(QStringView name);
QString getCloseTag(QStringView name);
// Finds the first open tag at or after start and its matching close tag
// (nested equal tags are skipped). Out values are 1-based, 0 when not found.
bool findElementBounds(QStringView buffer, int32_t start, QStringView openTag, QStringView closeTag,
                       int32_t& openPos, int32_t& closePos);
// The text between the open tag and its matching close tag; Empty when missing.
QVariant getTextBetweenTags(QStringView buffer, int32_t start, QStringView openTag,
                            QStringView closeTag);
bool isElementPresent(QStringView buffer, QStringView name);
// The inner text of the first element <name>, as a view into the buffer;
// nullopt when the element is missing. The view lives as long as the buffer.
std::optional<QStringView> elementView(QStringView buffer, QStringView name);

// Escaping of text values: "<" -> "&LT;", ">" -> "&GT;", and an "&" that
// would otherwise read as the start of an entity -> "&AMP;". Reading accepts
// "&LT;" and "&GT;" in any case.
QString escapeText(QStringView text);
QString unescapeText(QStringView text);

// Items.
// A whole number, double, single, byte, Boolean or text in the fixed C-locale
// form, never escaped.
QString writeValue(QStringView name, const QVariant& value);
// The leading number of the item; an empty or missing item gives the default
// (when one is given, else 0). A present item holding blanks reads as 0.
double readValue(QStringView buffer, QStringView name, const QVariant& defaultValue = QVariant());
QString writeText(QStringView name, QStringView text);
QString readText(QStringView buffer, QStringView name);
QString writeBoolean(QStringView name, bool flag);
bool readBoolean(QStringView buffer, QStringView name, bool defaultValue);
QString writeElement(QStringView name, QStringView content);
// The raw inner text; Empty when missing, "" when present and empty.
QVariant readElement(QStringView buffer, QStringView name);
// "<name>" CR LF inner CR LF "</name>"; Empty when missing or empty.
QVariant getElementWithTags(QStringView buffer, QStringView name);
// The raw inner text of every element <name>, in order (nested equal
// elements stay inside their outer one).
rt::clsCollection<QString> ReadSectionsBetween(QStringView buffer, QStringView name);
// Every "<old>"/"</old>" (any case) becomes "<new>"/"</new>".
QString renameElementTags(QStringView buffer, QStringView oldName, QStringView newName);
// Every "<#old#>"/"<##old##>" (any case) becomes "<new>"/"</new>".
QString convertPoundTags(QStringView buffer, QStringView oldName, QStringView newName);
// The written text with each run of line breaks as one: a nested record
// read and written again may gain blank lines between its items, so two
// records are the same when these texts are.
QString comparableText(QString text);

// Structured values.
// A text item "mm/dd/yyyy hh:mm:ss".
QString writeDate(QStringView name, const rt::OleDate& date);
// The zero date when missing or not a date; a date without time is midnight.
rt::OleDate readDate(QStringView buffer, QStringView name);
// <name><Collection><Count>n</Count><1>..</1>..</Collection></name>; entries
// written as text (numbers in the fixed number form). No collection counts 0.
QString writeCollection(QStringView name, const rt::clsCollection<QString>* collection);
QString writeCollection(QStringView name, const rt::clsCollection<QVariant>* collection);
QString writeCollection(QStringView name, std::nullptr_t);
rt::clsCollection<QString> readCollection(QStringView buffer, QStringView name);
// <name><Array><LBound>..</LBound><UBound>..</UBound><i>..</i>..</Array></name>
QString writeArray(QStringView name, const TextArray& array);
// A missing item gives one element "" at index 0.
TextArray readArray(QStringView buffer, QStringView name);
// <BlockName>name</BlockName><BlockSize>n</BlockSize><Block>content</Block>
QString writeSizedBlock(QStringView name, QStringView content);
// The content of the block of that name (case-sensitive), walking the blocks
// by their stated sizes; Empty when there is none.
QVariant readSizedBlock(QStringView buffer, QStringView name);

} // namespace modBufferIO
