// The card picture of a job printed as graphics: each label's colour pass
// rendered once at the printer's resolution and painted at every cell
// until something on it may have changed.
#include "print/engine/clsPrintEngine.h"

#include "document/clsDocument.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsUpdateArea.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "print/printers/modKVH.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <algorithm>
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

namespace {

// The card picture as a surface in the document's units.
std::shared_ptr<clsDrawTarget> cardTarget(QImage& image, const clsDocument& document)
{
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleMode(clsScaleSurface::smUser);
    target->setScaleLeft(0);
    target->setScaleTop(0);
    target->setScaleWidth(document.getPageSettings()->getDocumentWidth());
    target->setScaleHeight(document.getPageSettings()->getDocumentHeight());
    return target;
}

// The pixels of the picture the tiles touch: those the layers' translucent
// pass blends.
QRegion tilePixels(const clsScaleSurface& picture, const clsUpdateArea& area)
{
    QRegion pixels;
    for (int32_t t = 1; t <= area.getNumberOfTiles(); ++t)
        if (const auto tile = area.getTile(t))
            pixels += clsUpdateArea::coveredPixels(picture, *tile);
    return pixels;
}

// The places grown by two pixels of the picture on every side, for the
// edges a drawing smooths beyond its box.
std::shared_ptr<clsUpdateArea> paddedArea(const clsUpdateArea& places, const QImage& image, const clsDocument& document)
{
    const double pixelMils = document.getPageSettings()->getDocumentWidth() / std::max(1, image.width());
    const auto margin = static_cast<int32_t>(std::ceil(2 * pixelMils));
    auto area = std::make_shared<clsUpdateArea>();
    for (int32_t t = 1; t <= places.getNumberOfTiles(); ++t) {
        const auto tile = places.getTile(t);
        if (!tile)
            continue;
        auto box = std::make_shared<clsBoundingBox>(*tile);
        box->modifyBox(-margin, -margin, margin, margin);
        area->addTile(box);
    }
    return area;
}

} // namespace

std::shared_ptr<clsUpdateArea> clsPrintEngine::replaceAutoFields(clsDrawContext& context, const CollLayersPtr& layers)
{
    const auto document = context.getDocument();
    if (!layers || !document)
        return nullptr;
    auto area = std::make_shared<clsUpdateArea>();
    try {
        // Drawn into a scratch picture that is never shown: drawing only
        // brings the objects' fields up to date for this label.
        QImage scratch(96, 96, QImage::Format_RGB32);
        scratch.fill(Qt::white);
        auto target = cardTarget(scratch, *document);
        clsDrawContext local;
        local.assignObject(&context);
        local.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        local.getDrawAttributes().setPrintPanel(1);
        const clsZDOSession* session = document->getZDOSession().get();
        const auto widthMils = rt::cLng(document->getPageSettings()->getDocumentWidth());
        const auto heightMils = rt::cLng(document->getPageSettings()->getDocumentHeight());
        const auto add = [&](BoundingBoxPtr box) {
            // An object that cannot say where it draws: the whole card.
            if (!box)
                box = std::make_shared<clsBoundingBox>(0, 0, widthMils, heightMils);
            area->addTile(box);
        };
        for (int32_t i = 1; i <= layers->getNumberOfLayers(); ++i) {
            const LayerPtr layer = layers->getLayerItem(i);
            const CollObjPtr objects = layer ? layer->getObjects() : nullptr;
            if (!objects)
                continue;
            for (int32_t k = 1; k <= objects->getNumberOfObjects(); ++k) {
                const ObjectPtr object = objects->getObjectItem(k);
                if (!object)
                    continue;
                // A prompt's answer changes what the object shows as a
                // record or a serial number does.
                if (!object->isLinkedWithDB(session) && !object->isSerialized() && !object->isAutoGenerated()
                    && !object->requiresPrompting())
                    continue;
                BoundingBoxPtr before = object->getUpdateArea();
                object->draw(local);
                BoundingBoxPtr after = object->getUpdateArea();
                if (before && after && before->intersectsWith(after.get())) {
                    auto merged = std::make_shared<clsBoundingBox>(*before);
                    merged->unionWith(after.get());
                    add(merged);
                } else {
                    add(before ? std::make_shared<clsBoundingBox>(*before) : nullptr);
                    if (after || !before)
                        add(after ? std::make_shared<clsBoundingBox>(*after) : nullptr);
                }
            }
        }
        target->hdc()->end();
        return area;
    } catch (...) {
        rt::clearError();
        return nullptr;
    }
}

void clsPrintEngine::drawCardLayers(clsDrawContext& context, const CollLayersPtr& layers, const clsUpdateArea* area)
{
    context.getDrawAttributes().setPrintPanel(1);
    // The layers blend at their opacity: the picture is what carries
    // translucency to the printer.
    layers->translucentDraw(context, area);
    context.getDrawAttributes().setPrintPanel(0);
}

bool clsPrintEngine::renderCardPicture(clsDrawContext& context, CardPicture& card, bool isFirstCell,
                                       const CollLayersPtr& layers)
{
    const auto document = context.getDocument();
    if (!document || !layers || card.image.isNull())
        return false;
    try {
        std::shared_ptr<clsUpdateArea> area;
        if (!isFirstCell && card.valid) {
            const auto places = replaceAutoFields(context, layers);
            // Nothing on the label can change: the picture stands.
            if (places && places->getNumberOfTiles() == 0)
                return true;
            // A refresh that failed draws the label whole rather than leave
            // the last label's picture in its place.
            if (places)
                area = paddedArea(*places, card.image, *document);
        }
        if (!area)
            card.image.fill(Qt::white);
        {
            auto target = cardTarget(card.image, *document);
            // A copy of the job's context, so the job's device and counters stay.
            clsDrawContext local;
            local.assignObject(&context);
            local.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            // A shaped label keeps its design inside its outline.
            clsClipControl clip;
            const clsRegion outline = document->getPageSettings()->getClipWin32Region();
            if (!outline.isEmpty()) {
                const QTransform toPixels = QTransform::fromScale(
                    card.image.width() / document->getPageSettings()->getDocumentWidth(),
                    card.image.height() / document->getPageSettings()->getDocumentHeight());
                clip.setClipRegion(target->hdc(), clsRegion(toPixels.map(outline.path())), clsRegion::rgnCopy);
            }
            if (area) {
                // Only the changed places, blanked and drawn again: what lies
                // there is drawn as a whole render draws it, and nothing
                // outside them is drawn twice.
                const QRegion changed = tilePixels(*target, *area);
                QPainterPath places;
                places.addRegion(changed);
                clsClipControl tiles;
                tiles.setClipRegion(target->hdc(), clsRegion(places), clsRegion::rgnAnd);
                QPainter* painter = target->hdc()->painter();
                for (const QRect& r : changed)
                    painter->fillRect(r, Qt::white);
                drawCardLayers(local, layers, area.get());
                tiles.restoreClipRegion();
            } else {
                drawCardLayers(local, layers, nullptr);
            }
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
