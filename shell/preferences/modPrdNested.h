#pragma once
// The nested records of the preference records: made by class name through
// the object factory when their layer has registered the class, else kept
// as preserved blocks; and copied deeply into the object a record holds.
#include "core/taggedtext/infPersistent.h"

#include <QString>

namespace modPrdNested {

// A new record of the class; never nullptr.
PersistentPtr create(const QString& className, const QString& saveTag);
// The held object takes the values of the given one (nullptr: of a new
// record of the held object's class). The held object stays itself.
void copyInto(infPersistent& held, const infPersistent* given);
// The same for a nested record of a class known here: nothing given copies
// a new T.
template <class T>
void copyTyped(T& held, const T* given)
{
    if (given) {
        copyInto(held, given);
    } else {
        const T fresh;
        copyInto(held, &fresh);
    }
}
// Hands the inner text of the first element of the record's save tag in the
// buffer to the record's readObject (an empty value when it is absent).
void readNested(infPersistent& record, const QString& buffer);

} // namespace modPrdNested
