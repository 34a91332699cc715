// Drawing a design side: background, layers back to front, server mark;
// translucent layers through tile-sized scratch pictures.
#include "document/clsCollLayers.h"

#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/startup/modApp.h"

#include "document/clsDocument.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsUpdateArea.h"
#include "graphics/modColor.h"
#include "graphics/modPictureBox.h"
#include "platform/kvqimg/kvqImg.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// Lets drawing go on when the policy cannot be read: the default mark has overlay off, so it is
// neither drawn nor counted as translucent.
clsCollLayers::ServerMark serverMark()
{
    try {
        return clsCollLayers::companyServerMark();
    } catch (const std::exception&) {
        rt::clearError();
        return {};
    }
}

bool isValidPicture(const modPictureFile::Picture& picture) { return picture && !picture->isNull(); }

// Turns percent into the 0 to 255 scale: 100 gives 255, 40 gives 102, 0 gives 0.
int32_t alphaOf(int32_t percent) { return static_cast<int32_t>(rt::roundHalfEven(percent * 2.55)); }

// Pixels per document unit of a surface, each axis.
double unitsToPixelsX(const clsScaleSurface& s) { return s.widthPixels() / s.scaleWidth(); }
double unitsToPixelsY(const clsScaleSurface& s) { return s.heightPixels() / s.scaleHeight(); }

// The pixels a box of document units paints: edges rounded to the nearest
// pixel edge.
QRect paintedPixels(const clsScaleSurface& s, double x, double y, double w, double h)
{
    // Edges are rounded, not sizes, so adjoining boxes meet without a gap or an overlap. At 0.1
    // pixel per unit a box from 14 to 24 has edges 1 and 2 and paints pixel 1; the next, from 24,
    // starts at pixel 2. QRect's corner form includes its last pixel, hence r - 1 and b - 1, and a
    // box whose edges round to the same pixel is empty.
    const double kx = unitsToPixelsX(s);
    const double ky = unitsToPixelsY(s);
    const auto l = static_cast<int>(std::lround((x - s.scaleLeft()) * kx));
    const auto t = static_cast<int>(std::lround((y - s.scaleTop()) * ky));
    const auto r = static_cast<int>(std::lround((x + w - s.scaleLeft()) * kx));
    const auto b = static_cast<int>(std::lround((y + h - s.scaleTop()) * ky));
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// The document's width and height in whole mils; false without a document.
bool pageSize(const clsDrawContext& context, int32_t& width, int32_t& height)
{
    const auto document = context.getDocument();
    // On False the outputs are left untouched; the callers start them at 0 and stop.
    if (!document || !document->getPageSettings())
        return false;
    width = rt::cLng(document->getPageSettings()->getDocumentWidth());
    height = rt::cLng(document->getPageSettings()->getDocumentHeight());
    return true;
}

// The picture stretched over the page from the offsets.
void drawStretched(clsDrawTarget& target, const clsDrawContext& context, const QImage& picture, int32_t x,
                   int32_t y)
{
    int32_t width = 0;
    int32_t height = 0;
    if (picture.isNull() || !pageSize(context, width, height))
        return;
    // The rectangle is that of the whole page on this surface, not just its visible part. On a
    // scratch picture it can therefore begin at negative pixels, and each piece shows its own
    // section of the same stretched picture.
    const QRect pixels = paintedPixels(target, x, y, width, height);
    if (pixels.isEmpty())
        return;
    target.hdc()->drawImage(pixels.x(), pixels.y(),
                            picture.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

clsCollLayers::ServerMark clsCollLayers::companyServerMark()
{
    ServerMark mark;
    const auto global = modApp::getPrdGlobal();
    // No global settings or no policy gives the default mark, with overlay off.
    const auto policy = global ? global->getSecurityPolicy() : nullptr;
    if (!policy)
        return mark;
    mark.overlay = policy->getOverlayServerMark();
    mark.picture = policy->getServerMark();
    mark.opacity = policy->getServerMarkOpacity();
    if (const auto mask = policy->getServerMarkMaskProperties()) {
        mark.applyMask = mask->getApplyMaskColor();
        // As an image object masks: the colour is found on the picture
        // itself unless the user picked one.
        const bool detect = mark.applyMask && mask->getMaskColorOption() == clsMaskProperties::kAutoDetect
                            && isValidPicture(mark.picture);
        mark.maskColor = detect ? static_cast<int32_t>(modPictureBox::detectBackgroundColor(makePicture(*mark.picture)))
                                : mask->getMaskColor();
        mark.maskTolerance = mask->getMaskTolerance();
    }
    return mark;
}

// Common frame for background and mark: finds the device, narrows the clip to the area if there is
// one, paints, and puts the clip back. Nothing is painted without a device or while getPrintPanel
// is 2.
template <class Paint>
void clsCollLayers::paintClipped(clsDrawContext& context, const clsUpdateArea* area, Paint paint)
{
    if (context.getDrawAttributes().getPrintPanel() == 2)
        return;
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return;
    clsClipControl clip;
    if (area) {
        try {
            clip.setClipRegion(target->hdc(), area->getClipWin32RegionInPixels(target.get()), clsRegion::rgnAnd);
        } catch (const std::exception&) {
            rt::clearError();
        }
    }
    // Exceptions from paint stop here, so the clip is restored below on every path and later
    // drawing is not cut to this area.
    try {
        paint(*target);
    } catch (const std::exception&) {
        rt::clearError();
    }
    clip.restoreClipRegion();
}

void clsCollLayers::drawBackground(clsDrawContext& context, const clsUpdateArea* area)
{
    paintClipped(context, area, [&](clsDrawTarget&) {
        // The colour has its own guard because the image goes on top of it and should still appear
        // when the colour fails.
        try {
            drawBackgroundColor(context);
        } catch (const std::exception&) {
            rt::clearError();
        }
        drawBackgroundImage(context);
    });
}

void clsCollLayers::drawOverlay(clsDrawContext& context, const clsUpdateArea* area)
{
    paintClipped(context, area, [&](clsDrawTarget&) { drawServerMark(context); });
}

void clsCollLayers::drawBackgroundColor(clsDrawContext& context)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    int32_t width = 0;
    int32_t height = 0;
    if (!m_applyColor || !target || !pageSize(context, width, height))
        return;
    // The page rectangle is shifted by the summed moves, so the background stays under layers that
    // were moved.
    const QRect pixels = paintedPixels(*target, m_offsetX, m_offsetY, width, height);
    QPainterPath path;
    path.addRect(pixels.x(), pixels.y(), pixels.width(), pixels.height());
    gdi::Brush brush;
    brush.kind = gdi::Brush::Solid;
    brush.color = static_cast<gdi::ColorRef>(m_color);
    target->hdc()->fillPath(path, brush);
}

void clsCollLayers::drawBackgroundImage(clsDrawContext& context)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (m_applyImage && target && isValidPicture(m_image))
        drawStretched(*target, context, *m_image, m_offsetX, m_offsetY);
}

void clsCollLayers::drawServerMark(clsDrawContext& context)
{
    const ServerMark mark = serverMark();
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!mark.overlay || !target || !isValidPicture(mark.picture))
        return;
    // Works on its own QImage: writing through scanLine detaches it from the shared data, so the
    // policy's picture keeps its background.
    QImage picture = *mark.picture;
    if (mark.applyMask) {
        // The mark's background colour is left out.
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        const int r = gdi::redOf(mark.maskColor), g = gdi::greenOf(mark.maskColor), b = gdi::blueOf(mark.maskColor);
        // A pixel is cut when red, green and blue are each within the tolerance. For a mask of
        // (250, 250, 250) and tolerance 5, (255, 246, 250) goes and (255, 244, 250) stays, as its
        // green is 6 off. Tolerance 0 cuts exact matches only; a negative one is taken as 0, since
        // no difference could be below it.
        const int tolerance = std::max(mark.maskTolerance, 0);
        for (int y = 0; y < picture.height(); ++y) {
            // The cast to QRgb holds because the picture was converted to 32 bits a pixel; the
            // value 0 written below is fully transparent in that format.
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (std::abs(qRed(line[x]) - r) <= tolerance && std::abs(qGreen(line[x]) - g) <= tolerance
                    && std::abs(qBlue(line[x]) - b) <= tolerance)
                    line[x] = 0;
        }
    }
    // Masking comes before stretching, because smooth scaling mixes edge pixels into colours that
    // would no longer match the mask.
    drawStretched(*target, context, picture, m_offsetX, m_offsetY);
}

void clsCollLayers::draw(clsDrawContext& context)
{
    try {
        if (context.getDesignContext().getDrawBackground())
            drawBackground(context, nullptr);
        // Counts down so that the front layer, position 1, is painted last and covers the others.
        // A layer that throws ends the whole drawing, the mark included, and is reported.
        for (int32_t i = getNumberOfLayers(); i >= 1; --i)
            if (const LayerPtr layer = getLayerItem(i))
                layer->draw(context);
        drawOverlay(context, nullptr);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("layers.draw"), &e);
    }
}

bool clsCollLayers::isTranslucent() const
{
    try {
        const ServerMark mark = serverMark();
        if (mark.overlay && isValidPicture(mark.picture) && mark.opacity < 100)
            return true;
        for (int32_t i = 1; i <= getNumberOfLayers(); ++i) {
            // Hidden layers do not count, and neither does a mark that is switched off or has no
            // picture, so such a side keeps the cheaper plain drawing.
            const LayerPtr layer = getLayerItem(i);
            if (layer && layer->isVisible() && layer->getOpacity() < 100)
                return true;
        }
    } catch (const std::exception&) {
        rt::clearError();
    }
    return false;
}

bool clsCollLayers::translucentDraw(clsDrawContext& context, const clsUpdateArea* area)
{
    try {
        if (!isTranslucent()) {
            draw(context);
            return true;
        }
        const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
        // The scale sizes are divisors in the pixel factors below, so a surface without extent is
        // refused here.
        if (!target || target->scaleWidth() == 0 || target->scaleHeight() == 0)
            return false;
        const clsBoundingBox whole(rt::cLng(target->scaleLeft()), rt::cLng(target->scaleTop()),
                                   rt::cLng(target->scaleWidth()), rt::cLng(target->scaleHeight()));
        // A private copy, because the tiles are cut to the surface next and the caller's area must
        // stay as it is.
        clsUpdateArea tiles;
        if (area) {
            tiles.assignObject(*area);
        } else {
            auto box = std::make_shared<clsBoundingBox>(whole);
            tiles.addTile(box);
        }
        tiles.clipArea(whole);

        // The background goes straight onto the target and has to be there before the first blend,
        // since the layers are mixed with what the target already shows.
        if (context.getDesignContext().getDrawBackground())
            drawBackground(context, &tiles);

        const ServerMark mark = serverMark();
        // The scratch picture has no alpha channel, so this reserved colour marks the pixels a
        // layer did not paint; the same value is used to clear the scratch and as the mask of the
        // blend.
        const auto mask = modColor::reservedColor;
        const double kx = unitsToPixelsX(*target);
        const double ky = unitsToPixelsY(*target);

        // Each tile in pieces of at most kScratchSide pixels a side: every
        // visible layer is drawn alone onto the piece's scratch picture and
        // blended onto the target, so a pass never holds a page-sized copy.
        for (int32_t t = 1; t <= tiles.getNumberOfTiles(); ++t) {
            const auto tile = tiles.getTile(t);
            if (!tile)
                continue;
            const QRect covered = clsUpdateArea::coveredPixels(*target, *tile);
            for (int py = covered.top(); py <= covered.bottom(); py += kScratchSide) {
                for (int px = covered.left(); px <= covered.right(); px += kScratchSide) {
                    // right and bottom are the last covered pixels, hence the + 1. A width of 1200
                    // from pixel 0 is split at 0, 512 and 1024 into pieces of 512, 512 and 1199 -
                    // 1024 + 1 = 176.
                    const int w = std::min(kScratchSide, covered.right() - px + 1);
                    const int h = std::min(kScratchSide, covered.bottom() - py + 1);
                    QImage scratch(w, h, QImage::Format_RGB32);
                    // Qt wants dots per metre: 96 dpi becomes 3780. With the target's resolution,
                    // whatever is sized by dpi comes out the same on the scratch picture.
                    scratch.setDotsPerMeterX(static_cast<int>(std::lround(target->dpiX() / 0.0254)));
                    scratch.setDotsPerMeterY(static_cast<int>(std::lround(target->dpiY() / 0.0254)));
                    // The target draws through a plain pointer to scratch, so scratch must be
                    // declared first; the locals are then destroyed in the right order, context
                    // and target before the picture.
                    auto scratchTarget = std::make_shared<clsDrawTarget>(&scratch);
                    scratchTarget->setScaleMode(clsScaleSurface::smUser);
                    // The scratch picture becomes a window on the piece, at the target's scale.
                    // With 0.1 pixel per unit and scaleLeft 0, the piece at pixel 512 that is 488
                    // wide gets left 5120 and width 4880, again 0.1 pixel per unit, so layers draw
                    // in their usual coordinates.
                    scratchTarget->setScaleLeft(target->scaleLeft() + px / kx);
                    scratchTarget->setScaleTop(target->scaleTop() + py / ky);
                    scratchTarget->setScaleWidth(w / kx);
                    scratchTarget->setScaleHeight(h / ky);
                    // The layers change the copy's attributes, never the caller's.
                    clsDrawContext copy;
                    copy.assignObject(&context);
                    // Must follow assignObject, which takes over the caller's context; set
                    // earlier, the scratch device could be replaced and the layers would draw
                    // straight onto the target.
                    copy.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, scratchTarget);

                    auto blend = [&](int32_t opacity) {
                        kvqimg::kvqBlendBlt(target->hdc(), px, py, scratchTarget->hdc(), 0, 0, w, h, mask,
                                            alphaOf(opacity));
                    };
                    // Back to front, as in draw, but each layer is blended before the next is
                    // drawn, so its opacity applies to the layer as a whole and not to its single
                    // objects.
                    for (int32_t i = getNumberOfLayers(); i >= 1; --i) {
                        const LayerPtr layer = getLayerItem(i);
                        if (!layer || !layer->isVisible())
                            continue;
                        // Clearing for each layer keeps the pixels of the layer behind it from
                        // being blended a second time.
                        scratchTarget->hdc()->clear(mask);
                        layer->draw(copy);
                        blend(layer->getOpacity());
                    }
                    // The mark comes last, above the layers, with its own opacity. No area is
                    // passed because the scratch picture already covers just this piece.
                    if (mark.overlay) {
                        scratchTarget->hdc()->clear(mask);
                        drawOverlay(copy, nullptr);
                        blend(mark.opacity);
                    }
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        // Pieces blended before the exception stay on the target; False tells the caller that the
        // drawing is incomplete.
        modCLShare::reportCaught(QStringLiteral("translucentDraw"), &e);
        return false;
    }
}
