#include "graphics/clsPrintJobState.h"

namespace {

int64_t pixelBytes(const PicturePtr& picture)
{
    return picture ? static_cast<int64_t>(picture->image().sizeInBytes()) : 0;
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

PicturePtr clsPrintJobState::findPicture(const QByteArray& bytes) const
{
    return m_pictures.value(bytes);
}

void clsPrintJobState::keepPicture(const QByteArray& bytes, const PicturePtr& picture)
{
    const int64_t size = pixelBytes(picture);
    if (!picture || bytes.isEmpty() || size > m_limit || m_pictures.contains(bytes))
        return;
    while (!m_order.empty() && m_pictureBytes + size > m_limit) {
        m_pictureBytes -= pixelBytes(m_pictures.take(m_order.front()));
        m_order.pop_front();
    }
    m_pictures.insert(bytes, picture);
    m_order.push_back(bytes);
    m_pictureBytes += size;
}
