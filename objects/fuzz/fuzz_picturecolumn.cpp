// Feeds arbitrary bytes to the reader of picture columns as a binary
// column's value: the OLE wrapper is unwrapped only when every length in
// it fits the bytes, and whatever comes out is decoded as a picture value.
#include "objects/images/clsFieldValue.h"
#include "objects/images/modAccessBitmapObject.h"
#include "objects/images/modDBPicture.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto bitmap = modAccessBitmapObject::unwrapOleObject(bytes)) {
        if (bitmap->size() > bytes.size())
            std::abort();
    }
    clsZDORecordset::Column column{bytes, true};
    clsFieldValue value;
    value.setValue(modDBPicture::getPictureColumnValue(column));
    (void)value.generatePicture();
    return 0;
}
