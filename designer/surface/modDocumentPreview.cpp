#include "designer/surface/modDocumentPreview.h"

#include "core/helpers/modNumericHandler.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"

#include <QPainter>

namespace modDocumentPreview {

QImage generateDocumentPreview(const DocumentPtr& document, int32_t designSide, int32_t maxWidth, int32_t maxHeight,
                               QColor background, bool keepNaturalSize)
{
    auto designs = document ? std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns()) : nullptr;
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
    const int32_t shownSide = design->getDesignSide();
    design->setDesignSide(designSide == 0 ? 0 : 1);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    try {
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
        }
        auto target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(page->getXMin());
        target->setScaleTop(page->getYMin());
        target->setScaleWidth(page->getWidth());
        target->setScaleHeight(page->getHeight());
        clsDrawContext context;
        context.setDocument(document);
        context.setDrawMode(clsDrawContext::dmLiveData);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(design->getDesignSide());
        if (auto layers = design->getCurrentLayers())
            layers->translucentDraw(context, nullptr);
        target->hdc()->end();
    } catch (...) {
        rt::clearError();
        image = QImage();
    }
    design->setDesignSide(shownSide);
    return image;
}

} // namespace modDocumentPreview
