#pragma once
// Key/object pairs in order, each key once, looked up by key without regard
// to case (a linear search in list order) or by position (1-based). Keeps
// references to the objects; not stored as tagged text.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsHashedObject.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsHashedObjectList {
public:
    clsHashedObjectList() = default;

    // False, and the present pair kept, when the key is already there.
    bool addHashedObject(const QString& key, KvqObjectPtr object);
    bool removeHashedObjectAtIndex(int32_t index) { return m_pairs.remove(index); }
    bool removeHashedObject(const QString& key);
    // The stored pair itself; nullptr when none matches.
    std::shared_ptr<clsHashedObject> getHashedObject(const QString& key) const;
    std::shared_ptr<clsHashedObject> getHashedObjectAtIndex(int32_t index) const;
    int32_t getNumberOfHashedObjects() const { return m_pairs.getNumberOfItems(); }
    QString getHashKeyAtIndex(int32_t index) const;
    KvqObjectPtr getObjectAtIndex(int32_t index) const;
    // Neither setter adds a pair.
    bool setObjectAtIndex(int32_t index, KvqObjectPtr object);
    KvqObjectPtr getObjectForHashKey(const QString& key) const;
    bool setObjectForHashKey(const QString& key, KvqObjectPtr object);
    bool doesHashKeyExist(const QString& key) const { return findKey(key) > 0; }
    bool clearHashedObjects();
    // Adds other's keys that this list lacks, with the same objects; keys
    // already here keep this list's object. False for no other list.
    bool appendHashedObjectList(const clsHashedObjectList* other);
    // New pairs with other's keys and the same objects; no other list
    // leaves this one empty.
    void assignObject(const clsHashedObjectList* other);

private:
    // 1-based position of the first pair whose key matches; 0 for none.
    int32_t findKey(const QString& key) const;

    clsArrayList m_pairs;
};
