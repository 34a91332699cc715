// Feeds arbitrary text to the item descriptor list and selection list
// readers. Beyond the sanitizers it checks that whatever was read writes a
// text that reads back and writes again unchanged.
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsSelectionList.h"
#include "texts/clsRecordingMessageBox.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

template <class T>
void checkRoundTrip(const QString& input, bool olderLayout = false)
{
    T first;
    if constexpr (std::is_same_v<T, clsSelectionList>) {
        if (olderLayout)
            first.readObjectVerR5(input);
        else
            first.readObject(input);
    } else {
        first.readObject(input);
    }
    const QString written = first.writeObject();
    T second;
    second.readObject(written);
    if (second.writeObject() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    modMessageBox::recorder().clear();
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkRoundTrip<clsItemDescList>(input);
    checkRoundTrip<clsSelectionList>(input);
    checkRoundTrip<clsSelectionList>(input, true);
    return 0;
}
