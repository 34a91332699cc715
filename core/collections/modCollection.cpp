#include "core/collections/modCollection.h"

#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "platform/runtime/rtVariant.h"

namespace modCollection {

namespace {

// The item's text; false for a value that has none. An error pending before
// the call is kept, the conversion's own error is dropped: nothing here is
// reported.
bool itemText(const QVariant& item, QString& text)
{
    const bool pending = rt::hasError();
    const int32_t number = rt::errNumber();
    const rt::Message description = rt::errMessage();
    bool ok = false;
    text = rt::cStr(item, &ok);
    rt::clearError();
    if (pending)
        rt::raise(number, description);
    return ok;
}

bool equalText(const QString& a, const QString& b, bool ignoreCase)
{
    return a.compare(b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

int32_t indexOfText(const QString& text, const Collection& collection)
{
    const int32_t n = collection.count();
    for (int32_t i = 1; i <= n; ++i) {
        QString t;
        if (itemText(collection.item(i), t) && equalText(t, text, true))
            return i;
    }
    return 0;
}

} // namespace

bool isStringInCollection(const QString& text, const Collection* collection)
{
    if (rt::trimBlanks(text).isEmpty() || !collection)
        return false;
    return indexOfText(text, *collection) > 0;
}

int32_t getStringIndexInCollection(const QString& text, const Collection* collection)
{
    const QString trimmed = rt::trimBlanks(text);
    if (trimmed.isEmpty() || !collection)
        return 0;
    return indexOfText(trimmed, *collection);
}

bool areCollectionsEqual(const Collection* first, const Collection* second, bool ignoreCase)
{
    if (!first || !second || first->count() != second->count())
        return false;
    return equalText(collectionToCommaList(first), collectionToCommaList(second), ignoreCase);
}

void copyCollection(const Collection* source, Collection* target)
{
    if (!source || !target || source == target)
        return;
    clearCollection(target);
    appendCollection(source, target);
}

void appendCollection(const Collection* source, Collection* target)
{
    if (!source || !target)
        return;
    // The count is taken first, so appending a collection to itself
    // doubles it instead of running without end.
    const int32_t n = source->count();
    for (int32_t i = 1; i <= n; ++i)
        target->add(source->item(i));
}

void clearCollection(Collection* collection)
{
    if (collection)
        collection->clear();
}

void replaceCollectionItem(Collection* collection, int32_t position, const QString& text)
{
    if (!collection || position < 1 || position > collection->count())
        return;
    collection->remove(position);
    if (position <= collection->count())
        collection->add(text, QString(), position);
    else
        collection->add(text);
}

void replaceStringInCollection(Collection* collection, const QString& oldText, const QString& newText)
{
    if (!collection)
        return;
    const int32_t n = collection->count();
    for (int32_t i = 1; i <= n; ++i) {
        QString t;
        if (itemText(collection->item(i), t) && t == oldText)
            replaceCollectionItem(collection, i, newText);
    }
}

QString collectionToCommaList(const Collection* collection)
{
    QString out;
    if (!collection)
        return out;
    for (const QVariant& item : *collection) {
        QString t;
        if (!itemText(item, t))
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(',');
        out += t;
    }
    return out;
}

CollectionPtr commaListToCollection(const QString& text)
{
    auto out = std::make_shared<Collection>();
    if (text.isEmpty())
        return out;
    for (const QString& piece : text.split(QLatin1Char(',')))
        out->add(piece);
    return out;
}

CollectionPtr stringArrayToCollection(const StringArray& array)
{
    auto out = std::make_shared<Collection>();
    for (const QString& s : array.items())
        out->add(s);
    return out;
}

void copyStringArray(StringArray& target, const StringArray& source)
{
    if (!source.isEmpty())
        target = source;
}

void copyBooleanArray(BooleanArray& target, const BooleanArray& source)
{
    if (!source.isEmpty())
        target = source;
}

} // namespace modCollection
