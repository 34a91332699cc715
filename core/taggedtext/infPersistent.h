#pragma once
// The persistence protocol every stored class answers: its block tag, the
// block written as tagged text, reading a block back (missing keys keep
// their defaults) and a deep copy from another instance of the class.
#include "core/taggedtext/infKvqObject.h"

#include <QString>

class infPersistent : public infKvqObject {
public:
    virtual QString getSaveTag() const = 0;
    virtual QString writeObject() const = 0;
    // Reads the object's block from a buffer; false when the buffer holds
    // no block of this class.
    virtual bool readObject(const QString& buffer) = 0;
    // Copies another instance of the same class; false for another class.
    virtual bool assignObject(const infPersistent& other) = 0;
};

using PersistentPtr = std::shared_ptr<infPersistent>;
