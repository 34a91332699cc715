#pragma once
// Picture items of the tagged text: <Key> + the PictureData block + </Key>.
#include "core/container/modPictureFile.h"

#include <QString>
#include <QStringView>

namespace modBufferIO {

// The picture item; no picture (or a null image) gives "<name></name>".
// A picture that cannot be written is reported and gives "" with ok set to
// false, so the save that asked for it can fail instead of storing an
// empty item.
QString writePicture(QStringView name, const modPictureFile::Picture& picture, bool* ok = nullptr);

// The picture of the item <name>; when the item is missing or empty, the
// whole buffer is read (an old item or a bare PictureData block). nullptr
// when nothing could be read; damaged data is reported.
modPictureFile::Picture readPicture(QStringView buffer, QStringView name);

} // namespace modBufferIO
