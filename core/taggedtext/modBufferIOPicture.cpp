/*
 * Writes and reads picture items through clsPictureData, and keeps a record's picture undecoded
 * until it is asked for. While a deferred picture is pending, its stored text or its fallback is
 * still to be resolved; the first get() settles that, and until then write() can pass the stored
 * item on as it is. get() is const yet changes mutable members, so threads sharing one object need
 * a lock.
 */
#include "core/taggedtext/modBufferIOPicture.h"

#include "core/container/clsPictureData.h"
#include "core/taggedtext/modBufferIO.h"

#include <optional>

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

void clsDeferredPicture::set(modPictureFile::Picture picture)
{
    m_stored = QString();
    m_picture = std::move(picture);
    // A null picture leaves the object pending, so the next get() turns to the fallback.
    m_pending = !m_picture;
}

void clsDeferredPicture::setStored(const QString& buffer, QStringView name)
{
    m_stored = buffer;
    m_name = name.toString();
    m_picture.reset();
    m_pending = true;
}

modPictureFile::Picture clsDeferredPicture::get() const
{
    if (m_pending) {
        // Cleared first and not set again here: a fallback that gives nothing is not asked a
        // second time.
        m_pending = false;
        if (!m_stored.isNull())
            m_picture = modBufferIO::readPicture(m_stored, m_name);
        m_stored = QString();
        if (!m_picture && m_fallback)
            m_picture = m_fallback();
    }
    return m_picture;
}

QString clsDeferredPicture::write(QStringView name, bool* ok) const
{
    std::optional<QStringView> item;
    QString fallback;
    if (m_pending && !m_stored.isNull()) {
        item = modBufferIO::elementView(m_stored, m_name);
    } else if (m_pending && m_fallbackBlock) {
        // Nothing stored and nothing set: get() would give the fallback.
        fallback = m_fallbackBlock();
        item = QStringView(fallback);
    }
    // A missing or empty item, or a null fallback block, falls through to get(), which settles the
    // picture before it is encoded.
    if (item && !item->isEmpty()) {
        if (ok)
            *ok = true;
        return modBufferIO::writeElement(name, *item);
    }
    return modBufferIO::writePicture(name, get(), ok);
}

void clsDeferredPicture::assign(const clsDeferredPicture& other)
{
    // Copying a pending object takes over its fallbacks as well; the path below keeps this
    // object's own.
    if (other.m_pending) {
        *this = other;
        return;
    }
    m_stored = QString();
    // A new QImage, since sharing the pointer would let a change through one record show in the
    // other.
    m_picture = other.m_picture ? std::make_shared<QImage>(*other.m_picture) : nullptr;
    m_pending = !m_picture;
}
