#include "graphics/clsPrintJobState.h"

#include <iterator>

namespace {

// What a kept picture holds: its pixels, and its key's and its original
// file's bytes when it has one (the key is as long as the file).
int64_t pixelBytes(const PicturePtr& picture)
{
    return picture ? static_cast<int64_t>(picture->image().sizeInBytes()) + 2 * picture->originalJpeg().size() : 0;
}

} // namespace

void clsPrintJobState::noteFieldFailure(const QString& location)
{
    if (m_fieldFailure.isEmpty())
        m_fieldFailure = location.isEmpty() ? QStringLiteral("field") : location;
}

QString clsPrintJobState::takeFieldFailure()
{
    QString failure;
    failure.swap(m_fieldFailure);
    return failure;
}

PicturePtr clsPrintJobState::findPicture(const QByteArray& bytes)
{
    const auto found = m_pictures.find(bytes);
    if (found == m_pictures.end())
        return nullptr;
    m_order.splice(m_order.end(), m_order, found->use);
    return found->picture;
}

void clsPrintJobState::keepPicture(const QByteArray& bytes, const PicturePtr& picture)
{
    const int64_t size = pixelBytes(picture);
    if (!picture || bytes.isEmpty() || size > m_limit || m_pictures.contains(bytes))
        return;
    while (!m_order.empty() && m_pictureBytes + size > m_limit) {
        const PicturePtr gone = m_pictures.take(m_order.front()).picture;
        m_keptPictures.remove(gone.get());
        m_pictureBytes -= pixelBytes(gone);
        for (const PicturePtr& turned : m_turned.take(gone.get()))
            m_pictureBytes -= pixelBytes(turned);
        m_order.pop_front();
    }
    m_order.push_back(bytes);
    m_pictures.insert(bytes, Kept{picture, std::prev(m_order.end())});
    m_keptPictures.insert(picture.get());
    m_pictureBytes += size;
}

PicturePtr clsPrintJobState::turnedPicture(const PicturePtr& picture, int32_t quarters,
                                           const std::function<PicturePtr()>& turn)
{
    if (!picture || quarters < 1 || quarters > 3)
        return turn();
    if (!m_keptPictures.contains(picture.get()))
        return turn();
    PicturePtr& slot = m_turned[picture.get()][quarters - 1];
    if (!slot) {
        slot = turn();
        m_pictureBytes += pixelBytes(slot);
    }
    return slot;
}
