#include "core/taggedtext/modBufferIOPicture.h"

#include "core/container/clsPictureData.h"
#include "core/taggedtext/modBufferIO.h"

namespace modBufferIO {

QString writePicture(QStringView name, const modPictureFile::Picture& picture, bool* ok)
{
    clsPictureData data;
    data.setOriginalPicture(picture);
    QString block;
    const bool written = data.writeBlock(block);
    if (ok)
        *ok = written;
    return written ? writeElement(name, block) : QString();
}

modPictureFile::Picture readPicture(QStringView buffer, QStringView name)
{
    const auto item = elementView(buffer, name);
    const QStringView t = item && !item->isEmpty() ? *item : buffer;
    clsPictureData data;
    data.readObject(t.toString());
    return data.getOriginalPicture();
}

} // namespace modBufferIO
