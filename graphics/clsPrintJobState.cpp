#include "graphics/clsPrintJobState.h"

#include <iterator>

namespace {

// What a picture holds: its pixels and its original file's bytes.
int64_t pixelBytes(const PicturePtr& picture)
{
    return picture ? static_cast<int64_t>(picture->image().sizeInBytes()) + picture->originalJpeg().size() : 0;
}

// What a kept picture holds with its key: the key's bytes count only when
// they are not the original file's own (shared, not copied).
int64_t keptBytes(const clsPrintJobState::PictureKey& key, const PicturePtr& picture)
{
    const bool shared = picture && key.bytes.isSharedWith(picture->originalJpeg());
    return pixelBytes(picture) + (shared ? 0 : key.bytes.size());
}

} // namespace

namespace {

// A file's hash from its size and its first and last bytes, never more
// than kEnds of each: a photo's file is large and differs from another's
// from its start (keys of equal hashes are still told apart by all their
// bytes).
size_t hashOfFile(const QByteArray& file, QSize drawnAt)
{
    constexpr qsizetype kEnds = 4096;
    const QByteArrayView all(file);
    if (all.size() <= 2 * kEnds)
        return qHashMulti(0, all, drawnAt.width(), drawnAt.height());
    return qHashMulti(0, all.size(), all.first(kEnds), all.last(kEnds), drawnAt.width(), drawnAt.height());
}

} // namespace

clsPrintJobState::PictureKey::PictureKey(const QByteArray& file, QSize drawnAt)
    : bytes(file), drawn(drawnAt), hash(hashOfFile(file, drawnAt))
{
}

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

PicturePtr clsPrintJobState::findPicture(const PictureKey& key)
{
    const auto found = m_pictures.find(key);
    if (found == m_pictures.end())
        return nullptr;
    m_order.splice(m_order.end(), m_order, found->use);
    return found->picture;
}

void clsPrintJobState::keepPicture(const PictureKey& key, const PicturePtr& picture)
{
    const int64_t size = keptBytes(key, picture);
    if (!picture || key.bytes.isEmpty() || size > m_limit || m_count < 1 || m_pictures.contains(key))
        return;
    while (!m_order.empty() && (m_pictureBytes + size > m_limit || int32_t(m_order.size()) >= m_count)) {
        const Kept gone = m_pictures.take(m_order.front());
        m_keptPictures.remove(gone.picture.get());
        m_pictureBytes -= gone.bytes;
        for (const PicturePtr& turned : m_turned.take(gone.picture.get()))
            m_pictureBytes -= pixelBytes(turned);
        m_order.pop_front();
    }
    m_order.push_back(key);
    m_pictures.insert(key, Kept{picture, std::prev(m_order.end()), size});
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
