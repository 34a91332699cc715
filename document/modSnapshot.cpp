#include "document/modSnapshot.h"

#include "document/clsTemplateInfo.h"

#include "core/files/modBasicFileOperations.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/container/modCompressedString.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/clsPageSettings.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <QFileInfo>

namespace modSnapshot {
namespace {

FrontSideDrawer& drawer()
{
    static FrontSideDrawer d;
    return d;
}

} // namespace

void setFrontSideDrawer(FrontSideDrawer d) { drawer() = std::move(d); }

bool isDesignDrawingRegistered() { return static_cast<bool>(drawer()); }

QSize getSnapshotSize(double width, double height)
{
    const double w = rt::roundHalfEven(width / 4.0);
    const double h = rt::roundHalfEven(height / 4.0);
    if (!(w >= 0 && w <= modPictureFile::kMaxSide && h >= 0 && h <= modPictureFile::kMaxSide))
        return QSize();
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

modPictureFile::Picture getSnapshotFromDocument(const clsDocument& document)
{
    try {
        if (!drawer())
            return nullptr;
        const auto page = document.getPageSettings();
        if (!page)
            return nullptr;
        const QSize size = getSnapshotSize(page->getDocumentWidth(), page->getDocumentHeight());
        if (size.isEmpty() || !modPictureFile::dimensionsFit(size))
            return nullptr;
        auto canvas = std::make_shared<QImage>(size, QImage::Format_RGB32);
        canvas->fill(QColor(192, 192, 192));
        if (!drawer()(document, *canvas))
            return nullptr;
        return canvas;
    } catch (const std::exception&) {
        rt::clearError();
        return nullptr;
    }
}

modPictureFile::Picture getSnapshotFromFile(const QString& path)
{
    try {
        if (!QFileInfo(path.trimmed()).isFile())
            return nullptr;
        QString text = modCompressedString::readStringFromFile(path);
        if (text.isEmpty())
            return nullptr;
        if (!modBufferIO::isElementPresent(text, u"KVQHeader"))
            text = modBufferIO::convertOldDocumentBuffer(text);
        const QVariant inner = modBufferIO::readElement(text, u"KVQHeader");
        if (inner.isNull())
            return nullptr;
        clsKVQHeader header;
        header.readObject(inner.toString());
        rt::clearError();
        return header.getSnapshot();
    } catch (const std::exception&) {
        rt::clearError();
        return nullptr;
    }
}

modPictureFile::Picture getSnapshotFromTemplateFile(const QString& path)
{
    try {
        if (!QFileInfo(path.trimmed()).isFile())
            return nullptr;
        // Only a file that holds a template block is a template.
        if (!modBufferIO::isElementPresent(modCompressedString::readStringFromFile(path), u"TemplateInfo"))
            return nullptr;
        clsTemplateInfo info;
        if (!info.readFromFile(path))
            return nullptr;
        const PicturePtr preview = info.generatePagePreview(false, -1, -1, true, false, 0, 0);
        rt::clearError();
        return preview ? std::make_shared<QImage>(preview->image()) : nullptr;
    } catch (const std::exception&) {
        rt::clearError();
        return nullptr;
    }
}

} // namespace modSnapshot
