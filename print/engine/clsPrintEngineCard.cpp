// The card picture of a job printed as graphics: each label's colour pass
// rendered once at the printer's resolution and painted at every cell
// until something on it may have changed.
#include "print/engine/clsPrintEngine.h"

#include "document/clsDocument.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"
#include "print/printers/modKVH.h"

#include <QPainter>
#include <QTransform>
#include <climits>
#include <cmath>

QSize clsPrintEngine::cardPictureSize(const clsDocument& document, int32_t printDPI)
{
    const double width = document.getPageSettings()->getDocumentWidth() * printDPI / 1000.0;
    const double height = document.getPageSettings()->getDocumentHeight() * printDPI / 1000.0;
    const auto dots = [](double v) {
        return std::isfinite(v) && v > 0 && v < INT32_MAX ? static_cast<int>(std::lround(v)) : 0;
    };
    return QSize(dots(width), dots(height));
}

bool clsPrintEngine::resizePicCard(CardPicture& card, const clsDocument& document, int32_t printDPI)
{
    const QSize dots = cardPictureSize(document, printDPI);
    const int w = dots.width();
    const int h = dots.height();
    if (printDPI <= 0 || w <= 0 || h <= 0)
        return false;
    card.image = QImage(w, h, QImage::Format_RGB32);
    if (card.image.isNull())
        return false;
    const int dotsPerMetre = static_cast<int>(std::lround(printDPI / 0.0254));
    card.image.setDotsPerMeterX(dotsPerMetre);
    card.image.setDotsPerMeterY(dotsPerMetre);
    card.image.fill(Qt::white);
    card.valid = false;
    return true;
}

bool clsPrintEngine::renderCardPicture(clsDrawContext& context, CardPicture& card, const CollLayersPtr& layers)
{
    const auto document = context.getDocument();
    if (!document || !layers || card.image.isNull())
        return false;
    try {
        card.image.fill(Qt::white);
        {
            auto target = std::make_shared<clsDrawTarget>(&card.image);
            target->setScaleMode(clsScaleSurface::smUser);
            target->setScaleLeft(0);
            target->setScaleTop(0);
            target->setScaleWidth(document->getPageSettings()->getDocumentWidth());
            target->setScaleHeight(document->getPageSettings()->getDocumentHeight());
            // A copy of the job's context, so the job's device and counters stay.
            clsDrawContext local;
            local.assignObject(&context);
            local.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            local.getDrawAttributes().setPrintPanel(1);
            // A shaped label keeps its design inside its outline.
            clsClipControl clip;
            const clsRegion outline = document->getPageSettings()->getClipWin32Region();
            if (!outline.isEmpty()) {
                const QTransform toPixels = QTransform::fromScale(
                    card.image.width() / document->getPageSettings()->getDocumentWidth(),
                    card.image.height() / document->getPageSettings()->getDocumentHeight());
                clip.setClipRegion(target->hdc(), clsRegion(toPixels.map(outline.path())), clsRegion::rgnCopy);
            }
            // The layers blend at their opacity: the picture is what
            // carries translucency to the printer.
            layers->translucentDraw(local, nullptr);
            clip.restoreClipRegion();
            target->hdc()->end();
        }
        card.valid = true;
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsPrintEngine::paintCardPicture(clsDrawContext& context, const CardPicture& card, double x, double y,
                                      double width, double height, bool mirror)
{
    try {
        if (!card.valid)
            return false;
        const QImage image = mirror ? card.image.mirrored(true, false) : card.image;
        return modKVH::kvhPaintPicture(context, image, x, y, width, height);
    } catch (...) {
        rt::clearError();
        return false;
    }
}
