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

// A record's picture item read only when the picture is first asked for:
// reading the record keeps the item's text, so a record whose picture is
// never shown (the visitor desk's scan-screen picture in the card program)
// costs no decoding at start-up. Without a picture of its own the fallback
// is given, also only when asked for. The fallback's block as writePicture
// writes it, when at hand (fallbackBlock gives a null text otherwise), is
// what a record that never had a picture of its own stores: the fallback
// is then neither decoded nor encoded and packed again.
class clsDeferredPicture {
public:
    using Fallback = modPictureFile::Picture (*)();
    using FallbackBlock = QString (*)();
    explicit clsDeferredPicture(Fallback fallback, FallbackBlock fallbackBlock = nullptr)
        : m_fallback(fallback), m_fallbackBlock(fallbackBlock)
    {
    }

    // The picture itself (nullptr: the fallback).
    void set(modPictureFile::Picture picture);
    // The picture of the item <name> of buffer, read as readPicture does.
    void setStored(const QString& buffer, QStringView name);
    modPictureFile::Picture get() const;
    // The picture item <name> to store: a picture never asked for is
    // written as it was stored, without decoding it again, and the
    // fallback of a record that never had one as its block; otherwise as
    // writePicture writes get().
    QString write(QStringView name, bool* ok = nullptr) const;
    // The other's picture as a picture of its own (a change made later
    // through one record's image does not show in the other); one still
    // unread stays unread.
    void assign(const clsDeferredPicture& other);

private:
    Fallback m_fallback;
    FallbackBlock m_fallbackBlock;
    mutable modPictureFile::Picture m_picture;
    mutable QString m_stored;
    QString m_name;
    mutable bool m_pending = true;
};
