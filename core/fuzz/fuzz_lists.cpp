// Feeds arbitrary text to the array list reader, whose items may be lists,
// named lists and token/value pairs re-created by class name. Beyond the
// sanitizers it checks that whatever was read writes a text that reads back
// to the same text, and without a message when the first read had none.
#include "core/collections/clsArrayList.h"
#include "platform/runtime/rtCodePage.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsRecordingMessageBox& boxes = modMessageBox::recorder();
    boxes.clear();

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    clsArrayList list;
    list.readObject(rt::cp1252::decode(bytes));
    const bool firstWasSilent = boxes.shown().empty();
    const QString written = list.writeObject();

    boxes.clear();
    clsArrayList again;
    again.readObject(written);
    if (firstWasSilent && !boxes.shown().empty())
        std::abort();
    if (again.writeObject() != written)
        std::abort();
    return 0;
}
