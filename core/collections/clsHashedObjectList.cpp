/*
 * Keeps the pairs in a clsArrayList and uses findKey to turn a key into a position for the
 * index-based calls. A missing key gives 0, which the list rejects as an index, so lookups return
 * null and setters false. Key uniqueness is checked only in addHashedObject, through which
 * appending and assigning also pass.
 */
#include "core/collections/clsHashedObjectList.h"

#include "core/helpers/modString.h"

int32_t clsHashedObjectList::findKey(const QString& key) const
{
    const int32_t n = m_pairs.getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        const auto pair = m_pairs.getItemAs<clsHashedObject>(i);
        if (pair && modString::areStringsEqual(pair->getHashKey(), key, true))
            return i;
    }
    return 0;
}

bool clsHashedObjectList::addHashedObject(const QString& key, KvqObjectPtr object)
{
    if (doesHashKeyExist(key))
        return false;
    auto pair = std::make_shared<clsHashedObject>();
    pair->setHashKey(key);
    pair->setObject(std::move(object));
    return m_pairs.add(std::move(pair));
}

bool clsHashedObjectList::removeHashedObject(const QString& key)
{
    const int32_t i = findKey(key);
    return i > 0 && m_pairs.remove(i);
}

std::shared_ptr<clsHashedObject> clsHashedObjectList::getHashedObject(const QString& key) const
{
    return getHashedObjectAtIndex(findKey(key));
}

std::shared_ptr<clsHashedObject> clsHashedObjectList::getHashedObjectAtIndex(int32_t index) const
{
    return m_pairs.getItemAs<clsHashedObject>(index);
}

QString clsHashedObjectList::getHashKeyAtIndex(int32_t index) const
{
    // An empty result can mean either no pair at this position or a pair stored under an empty
    // key.
    const auto pair = getHashedObjectAtIndex(index);
    return pair ? pair->getHashKey() : QString();
}

KvqObjectPtr clsHashedObjectList::getObjectAtIndex(int32_t index) const
{
    const auto pair = getHashedObjectAtIndex(index);
    return pair ? pair->getObject() : nullptr;
}

bool clsHashedObjectList::setObjectAtIndex(int32_t index, KvqObjectPtr object)
{
    const auto pair = getHashedObjectAtIndex(index);
    if (!pair)
        return false;
    // Changes the stored pair in place, so a caller still holding it from getHashedObject sees the
    // new object too.
    pair->setObject(std::move(object));
    return true;
}

KvqObjectPtr clsHashedObjectList::getObjectForHashKey(const QString& key) const
{
    return getObjectAtIndex(findKey(key));
}

bool clsHashedObjectList::setObjectForHashKey(const QString& key, KvqObjectPtr object)
{
    return setObjectAtIndex(findKey(key), std::move(object));
}

bool clsHashedObjectList::clearHashedObjects()
{
    m_pairs.clear();
    return true;
}

bool clsHashedObjectList::appendHashedObjectList(const clsHashedObjectList* other)
{
    if (!other)
        return false;
    const int32_t n = other->getNumberOfHashedObjects();
    for (int32_t i = 1; i <= n; ++i) {
        // A key already here makes the add return false, which does not stop the loop: a, b with
        // B, c appended gives a, b, c.
        if (const auto pair = other->getHashedObjectAtIndex(i))
            addHashedObject(pair->getHashKey(), pair->getObject());
    }
    return true;
}

void clsHashedObjectList::assignObject(const clsHashedObjectList* other)
{
    // Clearing first would empty a list assigned to itself.
    if (other == this)
        return;
    clearHashedObjects();
    // The append builds new pairs, so replacing an object in one list later leaves the other
    // list's pair alone.
    appendHashedObjectList(other);
}
