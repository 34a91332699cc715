// Feeds arbitrary text to the reader of a data session as documents store
// it (address, connection, schema with custom joins, command with its
// SELECT model, filters, sorts, recordset and record view), one character
// per byte (Windows-1252). Nothing is opened: the block is only read and
// written. Beyond the sanitizers it checks that a session written, read
// and written again settles.
#include "data/modDataRegistration.h"
#include "data/session/clsZDOSession.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modGraphicsClasses.h"
#include "platform/runtime/rtCodePage.h"
#include "testsupport/fuzzMessageBoxes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modDataRegistration::registerClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsZDOSession first;
    if (!first.readObject(rt::cp1252::decode(bytes)))
        return 0;
    const QString once = first.writeObject();
    clsZDOSession second;
    second.readObject(once);
    const QString settled = second.writeObject();
    if (settled == once)
        return 0;
    clsZDOSession third;
    third.readObject(settled);
    if (third.writeObject() != settled)
        std::abort();
    return 0;
}
