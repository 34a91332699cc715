#include "document/modSnapshot.h"

#include "document/clsTemplateInfo.h"

#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"

#include "core/files/modBasicFileOperations.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/taggedtext/modDamageReports.h"
#include "core/container/modCompressedString.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/clsPageSettings.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <QFileInfo>
#include <QTransform>
#include <exception>

namespace modSnapshot {
namespace {

bool& designDrawing()
{
    static bool on = false;
    return on;
}

// The snapshot: the current design's front side over the whole canvas,
// clipped to the label outline, on white unless the side has its own
// background. The side's background settings are put back in every case.
bool drawFrontSide(const clsDocument& document, QImage& canvas)
{
    const auto page = document.getPageSettings();
    const auto designs = clsCollDesigns::ofDocument(document);
    const DesignPtr design = designs ? designs->getCurrentDesign() : nullptr;
    const CollLayersPtr front = design ? design->getFrontLayers() : nullptr;
    if (!page || !front)
        return false;
    const double width = page->getDocumentWidth();
    const double height = page->getDocumentHeight();
    if (!(width > 0 && height > 0) || canvas.isNull())
        return false;

    const bool plain = !front->getApplyBackgroundColor() && !front->getApplyBackgroundImage();
    const int32_t color = front->getBackgroundColor();
    bool drawn = false;
    try {
        if (plain) {
            front->setApplyBackgroundColor(true);
            front->setBackgroundColor(0xFFFFFF);
        }
        auto target = std::make_shared<clsDrawTarget>(&canvas);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(0);
        target->setScaleTop(0);
        target->setScaleWidth(width);
        target->setScaleHeight(height);
        clsClipControl clip;
        const clsRegion outline = page->getClipWin32Region();
        if (!outline.isEmpty()) {
            const QTransform toPixels = QTransform::fromScale(canvas.width() / width, canvas.height() / height);
            clip.setClipRegion(target->hdc(), clsRegion(toPixels.map(outline.path())), clsRegion::rgnCopy);
        }
        clsDrawContext context;
        // The pass only reads the document; it does not own it.
        context.setDocument(std::shared_ptr<clsDocument>(std::shared_ptr<clsDocument>(),
                                                         const_cast<clsDocument*>(&document)));
        context.setDrawMode(clsDrawContext::dmDesign);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(DesignSide::front);
        context.getDesignContext().setDrawBackground(true);
        drawn = front->translucentDraw(context, nullptr);
        clip.restoreClipRegion();
    } catch (const std::exception&) {
        rt::clearError();
        drawn = false;
    }
    if (plain) {
        front->setApplyBackgroundColor(false);
        front->setBackgroundColor(color);
    }
    return drawn;
}

} // namespace

void setDesignDrawing(bool on) { designDrawing() = on; }

bool isDesignDrawingRegistered() { return designDrawing(); }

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
        if (!designDrawing())
            return nullptr;
        const auto page = document.getPageSettings();
        if (!page)
            return nullptr;
        const QSize size = getSnapshotSize(page->getDocumentWidth(), page->getDocumentHeight());
        if (size.isEmpty() || !modPictureFile::dimensionsFit(size))
            return nullptr;
        auto canvas = std::make_shared<QImage>(size, QImage::Format_RGB32);
        canvas->fill(QColor(192, 192, 192));
        if (!drawFrontSide(document, *canvas))
            return nullptr;
        return canvas;
    } catch (const std::exception&) {
        rt::clearError();
        return nullptr;
    }
}

modPictureFile::Picture getSnapshotFromFile(const QString& path)
{
    // A preview: a damaged file shows no picture, not an error box.
    const modDamageReports::clsQuietScope quiet;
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
    const modDamageReports::clsQuietScope quiet;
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
