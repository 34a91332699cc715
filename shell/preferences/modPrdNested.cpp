#include "shell/preferences/modPrdNested.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/clsPreservedBlock.h"

namespace modPrdNested {

PersistentPtr create(const QString& className, const QString& saveTag)
{
    if (modClasses::isClassKnown(className)) {
        auto made = std::dynamic_pointer_cast<infPersistent>(modClasses::kvqCreateObject(className));
        if (made && made->getSaveTag() == saveTag)
            return made;
        rt::clearError();
    }
    return std::make_shared<clsPreservedBlock>(className, saveTag);
}

void copyInto(infPersistent& held, const infPersistent* given)
{
    try {
        PersistentPtr fresh;
        if (!given) {
            fresh = create(held.className(), held.getSaveTag());
            given = fresh.get();
        }
        if (given == &held || held.assignObject(*given))
            return;
        // Another class under the same tag (a stand-in and the real record):
        // the copy goes through the stored form.
        const QVariant inner = modBufferIO::readElement(given->writeObject(), held.getSaveTag());
        held.readObject(inner.toString());
    } catch (...) {
        rt::clearError();
    }
}

void readNested(infPersistent& record, const QString& buffer)
{
    try {
        const QVariant inner = modBufferIO::readElement(buffer, record.getSaveTag());
        record.readObject(inner.isValid() ? inner.toString() : QString());
    } catch (...) {
        rt::clearError();
    }
}

} // namespace modPrdNested
