/*
 * Measures, crops, highlights, flips and turns pictures, building the results on scratch boxes.
 * Flips and turns share transformed, which lays the picture on one box and passes it through a
 * pixel routine onto a second. Crop rectangles and box sizes are in mils and are turned into
 * pixels where pixel routines need them. A null picture is the usual sign of failure, while flip
 * type 0 and a turn of quarter 0 hand back the caller's own picture object.
 */
#include "graphics/modPictureBox.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsPictureBox.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "platform/kvqimg/kvqImg.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <cmath>

namespace modPictureBox {

namespace {

// The transfer routines count in pixels, whereas the scratch boxes report their sizes in mils.
int32_t milsToPixels(double mils)
{
    return rt::roundToInt32(modMeasurements::convertMilsToPixels(mils));
}

using Transfer = bool (*)(gdi::Surface*, int32_t, int32_t, gdi::Surface*, int32_t, int32_t, int32_t, int32_t);

// The picture on S1 (its own size, over the background colour) passed
// through the routine onto S2 of the given shape.
PicturePtr transformed(const PicturePtr& picture, int32_t backColor, bool swapSides, Transfer transfer)
{
    if (!isValidPicture(picture))
        return nullptr;
    clsPictureBox s1;
    ctlPictureBox* box1 = s1.getPicBox();
    // Auto size and background are set before the picture, so that the box takes the picture's
    // size and transparent areas lie on the given colour.
    box1->setAutoSize(true);
    box1->setBackColor(static_cast<gdi::ColorRef>(backColor));
    if (!setPictureBoxPicture(box1, picture))
        return nullptr;
    const double w = box1->width();
    const double h = box1->height();
    clsPictureBox s2;
    // A quarter turn swaps the sides: a picture of 300 by 200 needs a target of 200 by 300. The
    // transfer below is still given the source's width and height.
    const bool sized = swapSides ? s2.reallocatePicBox(rt::roundToInt32(h), rt::roundToInt32(w), backColor)
                                 : s2.reallocatePicBox(rt::roundToInt32(w), rt::roundToInt32(h), backColor);
    if (!sized) {
        rt::clearError();
        return nullptr;
    }
    transfer(s2.getPicBox()->hDC(), 0, 0, box1->hDC(), 0, 0, milsToPixels(w), milsToPixels(h));
    rt::clearError();
    return s2.getPicBox()->image();
}

} // namespace

// Does not return null: an invalid picture gives a newly made box without bounds set. Picture
// sizes are in himetrics, 2540 to the inch, and become mils, 1000 to the inch.
std::shared_ptr<clsBoundingBox> getPictureBounds(const PicturePtr& picture)
{
    auto box = std::make_shared<clsBoundingBox>();
    if (!isValidPicture(picture))
        return box;
    box->setBounds(0, 0, picture->width(), picture->height());
    if (auto converted = box->getBoxInMeasuringUnits(modMeasurements::unitHimetrics, modMeasurements::unitMils))
        return converted;
    rt::clearError();
    return box;
}

// The limit comes from getPictureBounds in mils, so the crop bounds must be in mils as well. Null
// bounds give null without an error.
std::shared_ptr<clsBoundingBox> getCropBoundsInPicture(const std::shared_ptr<clsBoundingBox>& cropBounds,
                                                       const PicturePtr& picture)
{
    if (!cropBounds)
        return nullptr;
    const auto limit = getPictureBounds(picture);
    auto result = cropBounds->getBoundsConstrainedToBox(limit.get(), false);
    rt::clearError();
    return result;
}

// Unlike getCropBoundsInPicture, this reports missing bounds as an error. The bounds are used as
// given; limiting them to the picture is left to the caller.
PicturePtr getCroppedImage(const std::shared_ptr<clsBoundingBox>& cropBounds, const PicturePtr& picture)
{
    if (!cropBounds) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(QStringLiteral("modPictureBox.getCroppedImage"), rt::errObjectNotSet);
        return nullptr;
    }
    const int32_t x = cropBounds->getX();
    const int32_t y = cropBounds->getY();
    const int32_t w = cropBounds->getWidth();
    const int32_t h = cropBounds->getHeight();
    clsPictureBox scratch;
    if (!scratch.reallocatePicBox(w, h, 0xFFFFFF)) {
        if (!rt::hasError())
            rt::raise(rt::errInvalidPropertyValue);
        modCLShare::reportError(QStringLiteral("modPictureBox.getCroppedImage"), rt::errNumber());
        return nullptr;
    }
    ctlPictureBox* box = scratch.getPicBox();
    // Source and target rectangles have the same size, so the cut is copied without scaling:
    // bounds at 100, 50 of 300 by 200 land at 0, 0 with 300 by 200.
    paintPicture(box->target(), picture, 0, 0, w, h, x, y, w, h);
    if (rt::hasError()) {
        modCLShare::reportError(QStringLiteral("modPictureBox.getCroppedImage"), rt::errNumber());
        return nullptr;
    }
    return box->image();
}

PicturePtr getCropHighlightImage(const PicturePtr& picture, int32_t x, int32_t y, int32_t width, int32_t height)
{
    clsPictureBox s1;
    ctlPictureBox* box1 = s1.getPicBox();
    box1->setAutoSize(true);
    if (!setPictureBoxPicture(box1, picture))
        return nullptr;
    clsPictureBox s2;
    // The second box matches the first in size, so one width and height serve for both in the
    // blend.
    if (!s2.reallocatePicBox(rt::roundToInt32(box1->width()), rt::roundToInt32(box1->height()), 0)) {
        rt::clearError();
        return nullptr;
    }
    ctlPictureBox* box2 = s2.getPicBox();
    const gdi::ColorRef r = modColor::reservedColor;
    // The crop rectangle, corners included, in the reserved colour on black.
    clsDrawTarget* t2 = box2->target();
    const int32_t left = modMeasurements::getPixelX(t2, x);
    const int32_t top = modMeasurements::getPixelY(t2, y);
    // The last unit inside the rectangle is x + width - 1, and a QRect made from two points
    // includes both of them. A rectangle turned inside out, as by a negative width, is not filled.
    const int32_t right = modMeasurements::getPixelX(t2, x + width - 1);
    const int32_t bottom = modMeasurements::getPixelY(t2, y + height - 1);
    if (right >= left && bottom >= top)
        box2->hDC()->painter()->fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), gdi::toQColor(r));
    const int32_t w = modMeasurements::convertWidthToPixelsMinOne(t2, t2->scaleWidth());
    const int32_t h = modMeasurements::convertHeightToPixelsMinOne(t2, t2->scaleHeight());
    // The blend changes the first box, which holds the picture, so its image is the result. The
    // key passed here must be the colour the rectangle was filled with.
    kvqimg::kvqBlendBlt(box1->hDC(), 0, 0, box2->hDC(), 0, 0, w, h, r, 128);
    rt::clearError();
    return box1->image();
}

PicturePtr getHorizontallyFlippedImage(const PicturePtr& picture, int32_t backColor)
{
    return transformed(picture, backColor, false, kvqimg::kvqFlipHorizontal);
}

PicturePtr getVerticallyFlippedImage(const PicturePtr& picture, int32_t backColor)
{
    return transformed(picture, backColor, false, kvqimg::kvqFlipVertical);
}

PicturePtr getFlippedImage(const PicturePtr& picture, int32_t flipType)
{
    switch (flipType) {
    case 0:
        return picture;
    case 1:
        return getHorizontallyFlippedImage(picture, 0xFFFFFF);
    case 2:
        return getVerticallyFlippedImage(picture, 0xFFFFFF);
    case 3:
        return getVerticallyFlippedImage(getHorizontallyFlippedImage(picture, 0xFFFFFF), 0xFFFFFF);
    default:
        return nullptr;
    }
}

// Adding 45 before dividing by 90 picks the nearest quarter: 100 gives 145 and so 1, and 350 gives
// 395, then 35, and so 0. The sum is rounded to a whole number first, so 44.5 gives 89.5, then 90,
// and already counts as 1. Infinite or undefined angles give 0.
int32_t getQuadrantIndex(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    // Brought into 0..359 first, so a negative angle turns the same way as
    // its positive equivalent instead of giving no turn at all.
    double a = std::fmod(rt::roundHalfEven(std::fmod(angle, 360.0) + 45.0), 360.0);
    // fmod keeps the sign of its argument, so -90 arrives as -45; adding 360 makes it 315, which
    // is quarter 3, the same as for 270.
    if (a < 0.0)
        a += 360.0;
    return static_cast<int32_t>(a / 90.0) % 4;
}

PicturePtr getRotatedImage(const PicturePtr& picture, double angle, int32_t backColor)
{
    const int32_t q = getQuadrantIndex(angle);
    // This return also keeps the empty first entry of kTurns from being called. The index is the
    // quarter, so the order of the table matters.
    if (q == 0)
        return picture;
    static constexpr Transfer kTurns[4] = {nullptr, kvqimg::kvqRotate90, kvqimg::kvqRotate180, kvqimg::kvqRotate270};
    // Quarters 1 and 3 swap width and height; the half turn keeps them.
    return transformed(picture, backColor, q != 2, kTurns[q]);
}

} // namespace modPictureBox
