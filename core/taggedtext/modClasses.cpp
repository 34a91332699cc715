#include "core/taggedtext/modClasses.h"

#include "texts/modServices.h"

#include "core/collections/clsArrayList.h"
#include "core/taggedtext/clsBlockInfo.h"
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsNamedList.h"
#include "core/collections/clsSelectionList.h"
#include "core/collections/clsSelectionRange.h"
#include "core/collections/clsTokenValuePair.h"
#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/modClassesAliases.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modCaptionsCommon.h"

#include <QHash>
#include <mutex>
#include <shared_mutex>

namespace modClasses {

namespace {

struct Registry {
    std::shared_mutex mutex;
    QHash<QString, Constructor> constructors;
};

void addCoreRows(QHash<QString, Constructor>& rows)
{
    rows.insert(QStringLiteral("clsEventLock"), [] { return KvqObjectPtr(std::make_shared<clsEventLock>()); });
    rows.insert(QStringLiteral("clsEventQueue"), [] { return KvqObjectPtr(std::make_shared<clsEventQueue>()); });
    // Lists and pairs
    rows.insert(QStringLiteral("clsBlockInfo"), [] { return KvqObjectPtr(std::make_shared<clsBlockInfo>()); });
    rows.insert(QStringLiteral("clsArrayList"), [] { return KvqObjectPtr(std::make_shared<clsArrayList>()); });
    rows.insert(QStringLiteral("clsNamedList"), [] { return KvqObjectPtr(std::make_shared<clsNamedList>()); });
    rows.insert(QStringLiteral("clsTokenValuePair"), [] { return KvqObjectPtr(std::make_shared<clsTokenValuePair>()); });
    rows.insert(QStringLiteral("clsTokenValuePairList"),
                [] { return KvqObjectPtr(std::make_shared<clsTokenValuePairList>()); });
    // Item descriptors and selections
    rows.insert(QStringLiteral("clsItemDesc"), [] { return KvqObjectPtr(std::make_shared<clsItemDesc>()); });
    rows.insert(QStringLiteral("clsItemDescList"), [] { return KvqObjectPtr(std::make_shared<clsItemDescList>()); });
    rows.insert(QStringLiteral("clsSelectionRange"), [] { return KvqObjectPtr(std::make_shared<clsSelectionRange>()); });
    rows.insert(QStringLiteral("clsSelectionList"), [] { return KvqObjectPtr(std::make_shared<clsSelectionList>()); });
}

// Built on first use, so core's rows cannot be lost to the linker dropping
// an otherwise unreferenced registration file.
Registry& registry()
{
    static Registry r;
    static const bool filled = [] {
        addCoreRows(r.constructors);
        return true;
    }();
    (void)filled;
    return r;
}

QString currentName(const QString& className)
{
    for (const ClassAlias& alias : kClassAliases) {
        if (className == QLatin1String(alias.oldName))
            return QString::fromLatin1(alias.currentName);
    }
    return className;
}

Constructor findConstructor(const QString& className)
{
    Registry& r = registry();
    std::shared_lock lock(r.mutex);
    auto it = r.constructors.constFind(className);
    if (it == r.constructors.constEnd())
        it = r.constructors.constFind(currentName(className));
    return it == r.constructors.constEnd() ? Constructor() : *it;
}

struct UnknownNames {
    int depth = 0;
    QStringList names;
};

UnknownNames& unknownNames()
{
    thread_local UnknownNames state;
    return state;
}

void showUnknown(const QString& names)
{
    try {
        modCaptionsCommon::showCannotInstantiateMessage(names);
    } catch (...) {
    }
}

} // namespace

clsUnknownClassReport::clsUnknownClassReport()
{
    ++unknownNames().depth;
}

clsUnknownClassReport::~clsUnknownClassReport()
{
    UnknownNames& state = unknownNames();
    if (--state.depth > 0 || state.names.isEmpty())
        return;
    const QString joined = state.names.join(QStringLiteral(", "));
    state.names.clear();
    showUnknown(joined);
}

QStringList clsUnknownClassReport::pendingNames()
{
    return unknownNames().names;
}

bool registerClass(const QString& className, Constructor make)
{
    if (className.isEmpty() || !make)
        return false;
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    r.constructors.insert(className, std::move(make));
    return true;
}

void unregisterClass(const QString& className)
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    r.constructors.remove(className);
}

bool isClassKnown(const QString& className)
{
    return static_cast<bool>(findConstructor(className));
}

void registerCoreClasses()
{
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    addCoreRows(r.constructors);
}

KvqObjectPtr kvqCreateObject(const QString& className)
{
    Constructor make;
    try {
        make = findConstructor(className);
    } catch (...) {
    }
    if (!make) {
        UnknownNames& state = unknownNames();
        if (state.depth > 0) {
            if (!state.names.contains(className))
                state.names.append(className);
        } else {
            showUnknown(className);
        }
        return nullptr;
    }
    try {
        return make();
    } catch (...) {
        return nullptr;
    }
}

void reportUnexpectedClass(const QString& className)
{
    if (!rt::hasError())
        rt::raise(rt::errTypeMismatch,
                  modL10::getLocalizedString(QStringLiteral("The class {%s} is not of the kind expected here."),
                                             {className}));
    modCLShare::reportError(QStringLiteral("modClasses.kvqCreateObjectAs"), rt::errNumber());
}

KvqObjectPtr createObjectWithData(int32_t objectType)
{
    const auto* maker = modServices::Service<infObjectWithDataMaker>::get("modClasses.createObjectWithData");
    if (!maker)
        return nullptr;
    try {
        return maker->makeObjectWithData(objectType);
    } catch (...) {
        return nullptr;
    }
}

} // namespace modClasses
