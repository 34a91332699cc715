#pragma once
// Operations on collections of values and on text and Boolean arrays that
// many parts of the program repeat. A null collection pointer stands for
// "no collection". Items added here carry no key. An item's text is the
// runtime's text of the value; an item without one (an object, a Null) is
// passed over.
#include "core/collections/clsBoundedArray.h"
#include "platform/runtime/clsCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace modCollection {

using Collection = rt::clsCollection<QVariant>;
using CollectionPtr = std::shared_ptr<Collection>;
using StringArray = clsBoundedArray<QString>;
using BooleanArray = clsBoundedArray<bool>;

// False for a blank text or no collection; otherwise whether some item's
// text equals the text as given (untrimmed), ignoring case.
bool isStringInCollection(const QString& text, const Collection* collection);
// 1-based position of the first item equal to the trimmed text, ignoring
// case; 0 for a blank text, no collection or no match.
int32_t getStringIndexInCollection(const QString& text, const Collection* collection);
// Same count and the same comma lists; false when either is missing.
bool areCollectionsEqual(const Collection* first, const Collection* second, bool ignoreCase);

// Target cleared, then source's items appended in order. Copying a
// collection onto itself leaves it as it is.
void copyCollection(const Collection* source, Collection* target);
void appendCollection(const Collection* source, Collection* target);
void clearCollection(Collection* collection);
// The item at position (1 to count) replaced by the text; nothing outside.
void replaceCollectionItem(Collection* collection, int32_t position, const QString& text);
// Every item whose text equals oldText exactly becomes newText.
void replaceStringInCollection(Collection* collection, const QString& oldText, const QString& newText);

// Item texts joined by ","; a comma is written only after a non-empty start,
// so leading empty items vanish ('', 'a', '', 'b' gives "a,,b").
QString collectionToCommaList(const Collection* collection);
// Split at every ",", empty pieces kept, no trimming or quoting; the empty
// text gives an empty collection.
CollectionPtr commaListToCollection(const QString& text);
CollectionPtr stringArrayToCollection(const StringArray& array);

// Target takes source's bounds and elements; nothing happens when source
// has no elements.
void copyStringArray(StringArray& target, const StringArray& source);
void copyBooleanArray(BooleanArray& target, const BooleanArray& source);

} // namespace modCollection
