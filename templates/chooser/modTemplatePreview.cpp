#include "templates/chooser/modTemplatePreview.h"

#include "core/container/clsCompressedString.h"
#include "core/files/modRegularFile.h"
#include "core/taggedtext/modDamageReports.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsStdPicture.h"

#include <QFile>
#include <QtEndian>

namespace modTemplatePreview {
namespace {

// Limits what a preview reads; template files are a few kilobytes.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// Whether the container unpacks to the length it states, checked quietly:
// browsing past a damaged file should not raise the reader's report.
bool isReadable(const QString& path)
{
    QByteArray data;
    if (modRegularFile::read(path, kMaxFileSize, data) != modRegularFile::Status::Opened)
        return false;
    if (data.size() < clsCompressedString::kHeaderSize)
        return !data.isEmpty();
    const auto magic = qFromLittleEndian<quint32>(data.constData());
    if (magic != clsCompressedString::kMagic && magic != clsCompressedString::kMagicUtf8)
        return true;
    const auto length = qFromLittleEndian<qint32>(data.constData() + 4);
    if (length <= 0 || length > 8 * kMaxFileSize)
        return false;
    QByteArray packed(4, '\0');
    qToBigEndian<qint32>(length, packed.data());
    packed += data.mid(clsCompressedString::kHeaderSize);
    return qUncompress(packed).size() == length;
}

} // namespace

QImage previewOfTemplate(const clsTemplateInfo& info, const QSize& size)
{
    // The picture's largest size is given in twips, 15 to a screen pixel.
    const PicturePtr picture =
        info.generatePagePreview(false, 0, 0, false, false, size.width() * 15, size.height() * 15);
    if (!picture)
        return {};
    const QImage image = picture->image();
    return image.width() > size.width() || image.height() > size.height()
        ? image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : image;
}

QImage previewOfTemplateFile(const QString& path, const QSize& size)
{
    // A preview: a part that reads damaged gives no picture, not a box.
    const modDamageReports::clsQuietScope quiet;
    clsTemplateInfo info;
    if (!isReadable(path) || !info.readFromFile(path))
        return {};
    return previewOfTemplate(info, size);
}

} // namespace modTemplatePreview
