/*
 * Loads picture files into picture boxes or new pictures, and holds the transparent and masked
 * painting used along the way. loadPictureIntoBox measures the picture on a scratch box and hands
 * it to paintPictureWithTransparency, which paints on scratch boxes, passes them through
 * blendOntoBackColor and copies the outcome to the caller's box. loadPictureSized takes that route
 * for the reserved background colour and uses plain scratch boxes for other colours. Box sizes are
 * in mils while the kvqimg calls count pixels, so sizes are converted before those calls. A failed
 * load shows as an invalid picture or false, not as a runtime error.
 */
#include "graphics/modPictureBox.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsPictureBox.h"
#include "graphics/modColor.h"
#include "graphics/modPictureLoader.h"
#include "platform/kvqimg/kvqImg.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>

namespace modPictureBox {

namespace {

int32_t milsToPixels(double mils)
{
    return rt::roundToInt32(modMeasurements::convertMilsToPixels(mils));
}

} // namespace

PicturePtr loadPictureFile(const QString& fileName)
{
    PicturePtr picture = modPictureLoader::isStandardPictureFile(fileName)
                             ? modPictureLoader::loadStandardPicture(fileName)
                             : modPictureLoader::fiLoadPicture(fileName);
    // The error is dropped here, so a failed load can be told from the picture alone; the callers
    // here test it with isValidPicture.
    rt::clearError();
    return picture;
}

bool loadPictureIntoBox(ctlPictureBox* box, int32_t sourceKind, const QString& name, bool resizeBox,
                        bool keepAspect)
{
    if (!box)
        return false;
    PicturePtr picture;
    if (sourceKind == 0)
        picture = loadPictureFile(name);
    if (!isValidPicture(picture)) {
        // Nothing to paint; the box keeps what it shows.
        rt::clearError();
        return false;
    }
    // The scratch box sizes itself to the picture, which gives the picture's own size (u by v) in
    // the same mils as the caller's box.
    clsPictureBox scratch;
    ctlPictureBox* s = scratch.getPicBox();
    s->setAutoSize(true);
    s->setPicture(picture);
    s->setAutoSize(false);
    const int32_t u = rt::roundToInt32(s->width());
    const int32_t v = rt::roundToInt32(s->height());
    if (resizeBox)
        resizePictureBox(box, u, v);
    const int32_t e = rt::roundToInt32(box->width());
    const int32_t f = rt::roundToInt32(box->height());
    bool ok;
    // A picture of smaller area than the box is painted at its own size first and then scaled up,
    // so keepAspect is left to the rescaling step. With a picture of 1000 by 500 and a box of 2000
    // by 2000, 500000 is below 4000000 and this path is taken. After a resize to exactly u by v
    // the areas are equal and the other path runs. The products are 64 bit because sides of 50000
    // already give 2500000000, beyond int32_t.
    if (static_cast<int64_t>(u) * v < static_cast<int64_t>(e) * f) {
        resizePictureBox(box, u, v);
        ok = paintPictureWithTransparency(box, picture, u, v, false);
        rescalePictureBoxImage(box, e, f, keepAspect);
    } else {
        ok = paintPictureWithTransparency(box, picture, u, v, keepAspect);
    }
    rt::clearError();
    return ok;
}

bool loadPictureFileIntoBox(ctlPictureBox* box, const QString& fileName, bool resizeBox, bool keepAspect)
{
    return loadPictureIntoBox(box, 0, fileName, resizeBox, keepAspect);
}

// Returns null for an empty name or an unusable file. At its own size and with an ordinary
// background colour, width, height and keepAspect play no part.
PicturePtr loadPictureSized(const QString& fileName, bool atOwnSize, int32_t width, int32_t height,
                            int32_t backColor, bool keepAspect)
{
    if (fileName.isEmpty())
        return nullptr;
    const auto reserved = static_cast<int32_t>(modColor::reservedColor);
    clsPictureBox p;
    clsPictureBox q;
    p.reallocatePicBox(1, 1, backColor);
    q.reallocatePicBox(1, 1, backColor);
    ctlPictureBox* boxP = p.getPicBox();
    ctlPictureBox* boxQ = q.getPicBox();
    // Auto size must be on before the picture is set, so that this box takes the picture's size.
    boxQ->setAutoSize(true);
    const PicturePtr loaded = loadPictureFile(fileName);
    if (!isValidPicture(loaded))
        return nullptr;
    boxQ->setPicture(loaded);
    boxQ->setAutoSize(false);
    if (atOwnSize) {
        // The reserved colour needs the transparency painting, which starts from the file, so in
        // that case the file is read a second time into the other box.
        if (backColor != reserved)
            return boxQ->image();
        loadPictureFileIntoBox(boxP, fileName, true, keepAspect);
    } else {
        p.reallocatePicBox(width, height, backColor);
        if (backColor == reserved)
            loadPictureFileIntoBox(boxP, fileName, false, keepAspect);
        else
            copyPictureBoxImage(boxP, boxQ, keepAspect);
    }
    rt::clearError();
    return boxP->image();
}

PicturePtr loadPictureThumbnail(const QString& fileName, int32_t backColor)
{
    // The thumbnail side is 16 screen pixels given in mils; at 96 pixels per inch that is 166.67,
    // rounded to 167.
    const int32_t s = rt::roundToInt32(modMeasurements::convertPixelsToMils(16));
    return loadPictureSized(fileName, false, s, s, backColor, true);
}

// True means that the picture was valid and the four scratch boxes could be made; the painting
// steps after that do not change the result.
bool paintPictureWithTransparency(ctlPictureBox* box, const PicturePtr& picture, int32_t pictureWidth,
                                  int32_t pictureHeight, bool keepAspect)
{
    if (!box || !isValidPicture(picture)) {
        rt::clearError();
        return false;
    }
    const int32_t depth = modColor::getBitsPerPixel(box->hDC());
    const gdi::ColorRef r = modColor::reservedColor;
    int32_t w = rt::roundToInt32(box->width());
    int32_t h = rt::roundToInt32(box->height());
    // The picture's longer side keeps the box's measure and the other follows. A picture of 400 by
    // 200 in a box of 1000 by 1000 gives 1000 by 500. The box's own shape is not looked at here;
    // the copy at the end passes its real size to paintMaintainingAspectRatio.
    if (keepAspect && pictureWidth > 0 && pictureHeight > 0) {
        if (pictureWidth > pictureHeight)
            h = rt::roundToInt32(static_cast<double>(w) * pictureHeight / pictureWidth);
        else
            w = rt::roundToInt32(static_cast<double>(h) * pictureWidth / pictureHeight);
    }
    clsPictureBox a;
    clsPictureBox b;
    clsPictureBox c;
    clsPictureBox d;
    const auto bg = [r](gdi::ColorRef orWith) { return static_cast<int32_t>(r | orWith); };
    // From 16 bits per pixel on, the picture is painted over two backgrounds, the reserved colour
    // with its red bits set and with its green and blue bits set. Below that depth one background
    // with all three set is used.
    const bool ok = a.reallocatePicBox(w, h, static_cast<int32_t>(r)) &&
                    b.reallocatePicBox(w, h, static_cast<int32_t>(r)) &&
                    c.reallocatePicBox(w, h, bg(depth >= 16 ? 0x0000FF : 0xFFFFFF)) &&
                    d.reallocatePicBox(w, h, bg(depth >= 16 ? 0xFFFF00 : 0xFFFFFF));
    if (!ok) {
        rt::clearError();
        return false;
    }
    paintPictureStretched(c.getPicBox(), picture, pictureWidth, pictureHeight);
    paintPictureStretched(d.getPicBox(), picture, pictureWidth, pictureHeight);
    blendOntoBackColor(a.getPicBox(), c.getPicBox(), -1);
    if (depth >= 16) {
        ctlPictureBox* boxA = a.getPicBox();
        ctlPictureBox* boxB = b.getPicBox();
        blendOntoBackColor(boxB, d.getPicBox(), -1);
        // ANDing the two blended copies leaves a pixel unchanged where both agree, since v AND v
        // is v; where they differ, just the bits common to both remain.
        paintPicture(boxA->target(), boxB->image(), 0, 0, boxA->width(), boxA->height(), 0.0, 0.0, boxB->width(),
                     boxB->height(), ropSrcAnd);
    }
    copyPictureBoxImage(box, a.getPicBox(), keepAspect);
    rt::clearError();
    return true;
}

// Resizes the box to the source, fills it with the colour and blends the source over it. A
// backColor of -1 stands for the reserved colour's substitute.
void blendOntoBackColor(ctlPictureBox* box, ctlPictureBox* source, int32_t backColor)
{
    if (!box || !source)
        return;
    if (!resizePictureBox(box, rt::roundToInt32(source->width()), rt::roundToInt32(source->height())))
        return;
    box->setBackColor(backColor == -1 ? modColor::reservedSubstituteColor : static_cast<gdi::ColorRef>(backColor));
    kvqimg::kvqBlendBlt(box->hDC(), 0, 0, source->hDC(), 0, 0, milsToPixels(source->width()),
                        milsToPixels(source->height()), modColor::reservedColor, 255);
    rt::clearError();
}

// With keepAspect the source is painted onto the target at the target's size; otherwise the
// source's image becomes the target's picture.
void copyPictureBoxImage(ctlPictureBox* target, ctlPictureBox* source, bool keepAspect)
{
    if (!target || !source)
        return;
    if (keepAspect)
        paintMaintainingAspectRatio(target->target(), source->image(), 0, 0, rt::roundToInt32(target->width()),
                                    rt::roundToInt32(target->height()));
    else
        target->setPicture(source->image());
}

void rescalePictureBoxImage(ctlPictureBox* box, int32_t width, int32_t height, bool keepAspect)
{
    if (!box || width <= 0 || height <= 0)
        return;
    // The image is taken before the resize, because it is the source for painting the box again at
    // its new size.
    const PicturePtr taken = box->image();
    resizePictureBox(box, width, height);
    if (keepAspect)
        paintMaintainingAspectRatio(box->target(), taken, 0, 0, width, height);
    else
        paintPicture(box->target(), taken, 0, 0, width, height);
    rt::clearError();
}

void drawMaskedPicture(clsDrawTarget* target, const PicturePtr& picture, double x, double y, double width,
                       double height, bool keepAspect, int32_t maskColor, int32_t tolerance)
{
    if (!target)
        return;
    const int32_t px = modMeasurements::getPixelX(target, x);
    const int32_t py = modMeasurements::getPixelY(target, y);
    int32_t pw = modMeasurements::convertWidthToPixelsMinOne(target, width);
    int32_t ph = modMeasurements::convertHeightToPixelsMinOne(target, height);
    // The scratch picture is made at the screen's resolution; the target's
    // pixels may be finer (a printer), so the picture is prepared at the
    // target's own pixel count and drawn one to one.
    const int32_t mw = rt::roundToInt32(modMeasurements::convertPixelsToMils(pw));
    const int32_t mh = rt::roundToInt32(modMeasurements::convertPixelsToMils(ph));
    clsPictureBox scratch;
    if (!scratch.reallocatePicBox(mw, mh, 0xFFFFFF)) {
        rt::clearError();
        return;
    }
    ctlPictureBox* box = scratch.getPicBox();
    if (keepAspect)
        paintMaintainingAspectRatio(box->target(), picture, 0, 0, mw, mh);
    else
        paintPicture(box->target(), picture, 0, 0, mw, mh);
    int32_t sx = 0;
    int32_t sy = 0;
    // A start left of or above the surface is cut off: the source offset grows and the extent
    // shrinks by the same amount. With px -10 and pw 50, drawing begins at 0 from source column 10
    // and is 40 wide. With px -60 nothing is left and the call is skipped.
    if (px < 0) {
        sx = -px;
        pw += px;
    }
    if (py < 0) {
        sy = -py;
        ph += py;
    }
    if (pw > 0 && ph > 0)
        kvqimg::kvqMaskWithToleranceBlt(target->hdc(), std::max(px, 0), std::max(py, 0), box->hDC(), sx, sy, pw, ph,
                                        static_cast<gdi::ColorRef>(maskColor), tolerance);
    rt::clearError();
}

gdi::ColorRef detectBackgroundColor(const PicturePtr& picture)
{
    // White is the answer for an invalid picture and whenever detection is not reached. The
    // scratch box is white too, so transparent areas are examined as white.
    gdi::ColorRef result = 0xFFFFFF;
    if (!isValidPicture(picture))
        return result;
    clsPictureBox scratch;
    ctlPictureBox* box = scratch.getPicBox();
    box->setAutoSize(true);
    box->setBackColor(0xFFFFFF);
    if (setPictureBoxPicture(box, picture)) {
        int32_t w = 0;
        int32_t h = 0;
        if (getPictureSizeInPixels(picture, w, h))
            kvqimg::kvqDetectBGColor(box->hDC(), w, h, result);
    }
    rt::clearError();
    return result;
}

} // namespace modPictureBox
