#pragma once
// A class the object factory makes that has no tagged text of its own but
// takes another object's values: a list copies such an item into a new one
// of its class, and reads one back from its class name alone (a new object,
// since nothing of it was written).
#include "core/taggedtext/infKvqObject.h"

class infKvqCopyable : public infKvqObject {
public:
    // Takes the values of another object of the same class; false, nothing
    // changed, for an object of another class.
    virtual bool copyFrom(const infKvqObject& other) = 0;
};
