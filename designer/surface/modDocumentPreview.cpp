/*
 * Renders one side of a document's current design into an image, filling the label's shape with
 * white over the background and then drawing the design's layers clipped to that shape. One entry
 * point fits the label to a box and hands the resulting size to the other, which does the drawing.
 * The drawing switches the shown side on the shared design object for its duration, so the design
 * must not be relied on to show its usual side while a preview is being drawn. Missing data or an
 * exception caught while drawing gives a null image.
 */
#include "designer/surface/modDocumentPreview.h"

#include "core/helpers/modNumericHandler.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsPageSettings.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"

#include <QPainter>

namespace modDocumentPreview {

QPainterPath labelShape(const DocumentPtr& document)
{
    QPainterPath shape;
    auto settings = document ? document->getPageSettings() : nullptr;
    if (settings) {
        const clsRegion region = settings->getClipWin32Region();
        if (!region.isEmpty())
            return region.path();
    }
    // An empty clip region counts as no outline, so the page box stands in for it. Without a
    // document or a page box the path stays empty.
    if (auto page = document ? document->getBoundingBox() : nullptr)
        shape.addRect(page->getXMin(), page->getYMin(), page->getWidth(), page->getHeight());
    return shape;
}

void setLiveData(clsDrawContext& context, const DocumentPtr& document)
{
    // Live mode is set even when no records follow. The data set is touched only if the session's
    // recordset really is a clsZDORecordset.
    context.setDrawMode(clsDrawContext::dmLiveData);
    // The pointer shares the session's life while the picture draws.
    if (const auto session = document ? document->getZDOSession() : nullptr)
        if (auto* records = dynamic_cast<clsZDORecordset*>(session->getRecordset()))
            context.getDataSet().setRecords(std::shared_ptr<clsZDORecordset>(session, records));
}

QImage generateDocumentPreview(const DocumentPtr& document, DesignSide designSide, int32_t maxWidth, int32_t maxHeight,
                               QColor background, bool keepNaturalSize)
{
    auto designs = document ? clsCollDesigns::ofDocument(*document) : nullptr;
    auto design = designs ? designs->getCurrentDesign() : nullptr;
    auto page = document ? document->getBoundingBox() : nullptr;
    if (!design || !page || page->getWidth() <= 0 || page->getHeight() <= 0)
        return {};
    int32_t width = 0;
    int32_t height = 0;
    if (!modNumericHandler::getFittedSize(maxWidth, maxHeight, page->getWidth(), page->getHeight(), width, height,
                                          keepNaturalSize) ||
        width <= 0 || height <= 0)
        return {};
    return drawDocumentPreview(document, designSide, QSize(width, height), background);
}

QImage drawDocumentPreview(const DocumentPtr& document, DesignSide designSide, QSize size, QColor background)
{
    auto designs = document ? clsCollDesigns::ofDocument(*document) : nullptr;
    auto design = designs ? designs->getCurrentDesign() : nullptr;
    auto page = document ? document->getBoundingBox() : nullptr;
    // Checked again because callers may come here directly; the page's width and height are
    // divisors below.
    if (!design || !page || page->getWidth() <= 0 || page->getHeight() <= 0 || size.isEmpty())
        return {};
    const int32_t width = size.width();
    const int32_t height = size.height();
    // The side is state of the design itself, so it is remembered here and put back after drawing.
    const DesignSide shownSide = design->getDesignSide();
    design->setDesignSide(designSide);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    try {
        // Only the label's own shape turns white, and its objects are cut
        // to it; the corners of a round label keep the background.
        QTransform toPixels;
        // QTransform applies the later call to a point first, so the page's origin is subtracted
        // before scaling. With a page starting at 100, 2000 mils wide, and an image 200 pixels
        // wide, x = 1100 becomes (1100 - 100) * 0.1 = 100.
        toPixels.scale(double(width) / page->getWidth(), double(height) / page->getHeight());
        toPixels.translate(-page->getXMin(), -page->getYMin());
        const QPainterPath label = toPixels.map(labelShape(document));
        {
            // The enclosing block ends this painter before the draw target paints, since an image
            // takes only one active painter at a time.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(label, Qt::white);
        }
        auto target = std::make_shared<clsDrawTarget>(&image);
        // The user scale spans the page box, so objects are drawn in document mils and land on the
        // same pixels as the mapped label.
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(page->getXMin());
        target->setScaleTop(page->getYMin());
        target->setScaleWidth(page->getWidth());
        target->setScaleHeight(page->getHeight());
        clsDrawContext context;
        context.setDocument(document);
        setLiveData(context, document);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(design->getDesignSide());
        clsClipControl clip;
        // The clip region is the label already mapped to pixels, not its outline in mils.
        clip.setClipRegion(target->hdc(), clsRegion(label), clsRegion::rgnCopy);
        if (auto layers = design->getCurrentLayers())
            layers->translucentDraw(context, nullptr);
        clip.restoreClipRegion();
        target->hdc()->end();
    } catch (...) {
        // A failure drops the half-drawn image and clears the runtime error, then falls through so
        // that the shown side is still restored.
        rt::clearError();
        image = QImage();
    }
    design->setDesignSide(shownSide);
    return image;
}

} // namespace modDocumentPreview
