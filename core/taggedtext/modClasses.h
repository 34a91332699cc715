#pragma once
// The object factory: makes an object from its stored class name. Lists of
// mixed classes store each item's class name and re-create the item through
// here when they are read or copied.
//
// Each subsystem registers its classes at start-up; core's own classes are
// known from the first call. Names are compared exactly, with case.
#include "core/taggedtext/infKvqObject.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class infObjectWithDataMaker {
public:
    static constexpr const char* serviceName = "infObjectWithDataMaker";
    virtual ~infObjectWithDataMaker() = default;
    virtual KvqObjectPtr makeObjectWithData(int32_t objectType) const = 0;
};

namespace modClasses {

using Constructor = std::function<KvqObjectPtr()>;

// Adds the constructor of a class, or replaces the one registered under the
// name. False for an empty name or an empty constructor.
bool registerClass(const QString& className, Constructor make);
template <class T>
bool registerClass(const QString& className)
{
    return registerClass(className, [] { return KvqObjectPtr(std::make_shared<T>()); });
}
void unregisterClass(const QString& className);
// True when kvqCreateObject knows the name (directly or as an older name).
bool isClassKnown(const QString& className);
// (Re-)registers core's own classes; they are registered before first use.
void registerCoreClasses();

// A new object of the class, or nullptr: an unknown name shows the
// "cannot instantiate" box; a constructor that fails gives nullptr silently.
// While a clsUnknownClassReport is open the box waits for it.
KvqObjectPtr kvqCreateObject(const QString& className);

// Held for the whole reading of a stored document or list: the unknown class
// names met meanwhile are gathered, each name once in the order first met,
// and shown in one "cannot instantiate" box (the names joined by ", ") when
// the outermost report ends. Reports nest; only the outermost one shows.
// One per thread: the factory runs where its reader runs.
class clsUnknownClassReport {
public:
    clsUnknownClassReport();
    ~clsUnknownClassReport();
    clsUnknownClassReport(const clsUnknownClassReport&) = delete;
    clsUnknownClassReport& operator=(const clsUnknownClassReport&) = delete;
    // The names gathered so far by the open reports of this thread.
    static QStringList pendingNames();
};

// Reports that a class read from outside is not of the kind expected.
void reportUnexpectedClass(const QString& className);

// For class names read from files: the new object only when it is of the
// expected kind T; any other class is reported and refused.
template <class T>
std::shared_ptr<T> kvqCreateObjectAs(const QString& className)
{
    KvqObjectPtr object = kvqCreateObject(className);
    if (!object)
        return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
        reportUnexpectedClass(className);
    return typed;
}

// A design-object wrapper holding a new design object of the given type,
// made by the document layer's infObjectWithDataMaker service; nullptr for
// a type it cannot make.
KvqObjectPtr createObjectWithData(int32_t objectType);

} // namespace modClasses
