/*
 * Keeps a picture in a box, paints it and stores it as a tagged block. Reading a block only keeps
 * the text of the picture item; picture() decodes it on first use, and measuring and painting get
 * the picture from there. Writing gives the kept text back as long as the picture is still the
 * decoded one, and encodes it otherwise. The box is held unturned, so placeBox exchanges width and
 * height for sideways angles, while draw works on the turned bounding box and a picture turned to
 * match.
 */
#include "objects/images/clsImage.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/helpers/modNumericHandler.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPrintJobState.h"
#include "graphics/geoLong.h"
#include "graphics/modColor.h"
#include "graphics/modPictureBox.h"
#include "objects/images/modImageTone.h"
#include "objects/infThermalOutput.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/shapes/modShapeSupport.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kInvisible = 5;

modPictureFile::Picture toStored(const PicturePtr& picture)
{
    // A missing or unusable picture becomes null here and in fromStored, so callers have one case
    // to test.
    if (!modPictureBox::isValidPicture(picture))
        return nullptr;
    // The QImage copy shares its pixels until it is changed; setting the resolution detaches it,
    // so the picture's own image keeps its values.
    auto image = std::make_shared<QImage>(picture->image());
    // QImage holds whole dots per metre, and an inch is 0.0254 m: 300 dpi gives 300 / 0.0254 =
    // 11811.02, stored as 11811. fromStored turns that into 299.9994 dpi, so a picture that is
    // encoded again can come back with a slightly different resolution.
    image->setDotsPerMeterX(qRound(picture->dpiX() / 0.0254));
    image->setDotsPerMeterY(qRound(picture->dpiY() / 0.0254));
    return image;
}

PicturePtr fromStored(const modPictureFile::Picture& image)
{
    if (!image || image->isNull())
        return nullptr;
    return makePicture(*image, image->dotsPerMeterX() * 0.0254, image->dotsPerMeterY() * 0.0254);
}

} // namespace

clsImage::clsImage()
{
    m_draw.setDrawPattern(kInvisible);
}

QString clsImage::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsImage::appendObject(QString& out) const
{
    const QString tag = getSaveTag();
    modBufferIO::appendOpenTag(out, tag);
    modBufferIO::appendElement(out, u"PhysicalBounds", m_box.writeObject());
    out += m_draw.writeObject();
    modBufferIO::appendValue(out, u"Angle", m_angle);
    modBufferIO::appendBoolean(out, u"isSourceEditable", m_sourceEditable);
    modBufferIO::appendBoolean(out, u"MaintainAspect", m_maintainAspect);
    modBufferIO::appendValue(out, u"AllowedFormats", m_allowedFormats);
    modBufferIO::appendText(out, u"OriginalPath", m_originalPath);
    // The kept text is reused while the picture is undecoded or is still the very object that was
    // decoded. The test compares pointers, not pixels, so an equal picture in another object is
    // encoded anew. An item that could not be decoded leaves both pointers null, and its text is
    // therefore written back instead of being lost.
    if ((!m_pictureDecoded || m_picture == m_storedPicture) && m_hasStoredItem) {
        modBufferIO::appendOpenTag(out, u"OriginalImage");
        m_storedPictureText.appendTo(out);
        modBufferIO::appendCloseTag(out, u"OriginalImage");
    } else
        out += modBufferIO::writePicture(u"OriginalImage", toStored(m_picture));
    out += m_mask.writeObject();
    modBufferIO::appendCloseTag(out, tag);
}

bool clsImage::readObject(const QString& original) { return readObjectView(original); }

bool clsImage::readObjectView(QStringView original)
{
    // Must live as long as buffer, which becomes a view into this string when the text is in the
    // older form.
    QString converted;
    QStringView buffer = original;
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        // PhysicalBounds wins over BoundingBox; with neither present, m_box keeps the value it had
        // before the read.
        if (const auto inner = modBufferIO::elementView(buffer, u"PhysicalBounds"))
            m_box.readObject(inner->toString());
        else if (const auto box = modBufferIO::elementView(buffer, u"BoundingBox"))
            m_box.readObject(box->toString());
    } else {
        // Text without the Image tag uses pound tags. They are renamed to the current element
        // names, each step working on the result of the one before, so that the reads further down
        // serve both forms.
        converted = modBufferIO::convertPoundTags(buffer, u"COORDI", u"BoundingBox");
        converted = modBufferIO::convertPoundTags(converted, u"IMGRA", u"Angle");
        converted = modBufferIO::convertPoundTags(converted, u"IMGSE", u"isSourceEditable");
        converted = modBufferIO::convertPoundTags(converted, u"IMGMAR", u"MaintainAspect");
        converted = modBufferIO::convertPoundTags(converted, u"IMGAF", u"AllowedFormats");
        converted = modBufferIO::convertPoundTags(converted, u"IMGOP", u"OriginalPath");
        buffer = converted;
        if (const auto old = modShapeSupport::readOldBounds(converted))
            m_box = *old;
    }
    m_draw.readObject(modBufferIO::getElementWithTags(buffer, m_draw.getSaveTag()).toString());
    // The third argument stands in for a missing element. A block without MaintainAspect therefore
    // reads false, although a newly made image starts with true.
    m_sourceEditable = modBufferIO::readBoolean(buffer, u"isSourceEditable", true);
    m_maintainAspect = modBufferIO::readBoolean(buffer, u"MaintainAspect", false);
    m_allowedFormats = geoLong::round(modBufferIO::readValue(buffer, u"AllowedFormats")).value_or(0);
    m_originalPath = modBufferIO::readText(buffer, u"OriginalPath");
    // The whole picture state is cleared before the item is looked for. Otherwise a block without
    // OriginalImage would keep the previous picture, and appendObject would write its old text.
    // Decoded together with a null picture means that there is no picture.
    m_picture = nullptr;
    m_storedPicture = nullptr;
    m_storedPictureText = modBufferIO::KeptText();
    m_hasStoredItem = false;
    m_pictureDecoded = true;
    if (const auto item = modBufferIO::elementView(buffer, u"OriginalImage")) {
        // An empty item has nothing to decode and counts as decoded at once, yet it is still
        // remembered as an item and written back empty.
        m_pictureDecoded = item->isEmpty();
        m_storedPictureText = modBufferIO::keepText(*item);
        m_hasStoredItem = true;
    }
    // Without a mask element the present mask settings stay as they are.
    if (const auto mask = modBufferIO::elementView(buffer, m_mask.getSaveTag()))
        m_mask.readObject(mask->toString());
    const double angle = modBufferIO::readValue(buffer, u"Angle");
    // Values strictly between 0 and 4 are taken as a number of quarter turns: 1 becomes 90 and 3
    // becomes 270. Zero, negative values and values from 4 up are kept as degrees, so a stored 90
    // stays 90.
    m_angle = angle > 0.0 && angle < 4.0 ? angle * 90.0 : angle;
    // Tells only whether there was text to read, not whether the expected elements were found in
    // it.
    return !original.isEmpty();
}

bool clsImage::assignObject(const infPersistent& other)
{
    // An object of another type is refused before anything is changed.
    const auto* source = dynamic_cast<const clsImage*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_box = source->m_box;
    m_draw.assignObject(source->m_draw);
    m_angle = source->m_angle;
    m_maintainAspect = source->m_maintainAspect;
    m_sourceEditable = source->m_sourceEditable;
    // The picture, the stored picture and the kept text have to be copied together. Then the
    // pointer comparison in appendObject gives the same result for the copy, and a source not yet
    // decoded gives a copy that decodes on its own first use.
    m_picture = source->m_picture;
    m_pictureDecoded = source->m_pictureDecoded;
    m_storedPicture = source->m_storedPicture;
    m_storedPictureText = source->m_storedPictureText;
    m_hasStoredItem = source->m_hasStoredItem;
    m_allowedFormats = source->m_allowedFormats;
    m_originalPath = source->m_originalPath;
    m_mask.assignObject(source->m_mask);
    return true;
}

// The first call may change the mutable members even on a const object. The result refers to the
// member itself, so a later setOriginalImage or read changes what the caller sees through it.
const PicturePtr& clsImage::picture() const
{
    if (!m_pictureDecoded) {
        // Set before decoding, so an item that fails to decode is tried once and not again at each
        // measurement or repaint.
        m_pictureDecoded = true;
        // The item's inner text as read: its own tags pair up inside it, so
        // it is what the item written back would give again.
        m_picture = m_hasStoredItem
                        ? fromStored(modBufferIO::readPicture(m_storedPictureText.toString(), u"PictureData"))
                        : nullptr;
        // Remembering the same object marks the picture as unchanged for appendObject.
        m_storedPicture = m_picture;
    }
    return m_picture;
}

void clsImage::setDrawProperties(const clsDrawProperties* draw)
{
    // Null gives the outline the defaults of clsDrawProperties; the pattern set in the constructor
    // is not applied again.
    const clsDrawProperties fresh;
    m_draw.assignObject(draw ? *draw : fresh);
}

int32_t clsImage::getOriginalWidth() const
{
    return modPictureBox::isValidPicture(picture()) ? modShapeSupport::wholeMils(picture()->widthMils()) : 0;
}

int32_t clsImage::getOriginalHeight() const
{
    return modPictureBox::isValidPicture(picture()) ? modShapeSupport::wholeMils(picture()->heightMils()) : 0;
}

// A valid picture is required because placeBox, when locked, first sets the box to the picture's
// own size, which is 0 by 0 without one.
bool clsImage::isAspectLocked() const { return m_maintainAspect && modPictureBox::isValidPicture(picture()); }

bool clsImage::turnedSideways() const
{
    // Indexes 1 and 3 are the turns by 90 and 270 degrees, the ones that exchange width and
    // height.
    const int32_t q = modImageTone::quadrantIndex(m_angle);
    return q == 1 || q == 3;
}

void clsImage::restoreToOriginal()
{
    const int32_t w = getOriginalWidth();
    const int32_t h = getOriginalHeight();
    if (m_box.getWidth() != w || m_box.getHeight() != h) {
        m_box.setWidth(w);
        m_box.setHeight(h);
    }
}

void clsImage::readjustBounds()
{
    // Taken before the size is overwritten, because this is the room the picture must be fitted
    // into afterwards.
    const auto box = getBoundingBox();
    m_box.setWidth(getOriginalWidth());
    m_box.setHeight(getOriginalHeight());
    placeBox(box->getX(), box->getY(), box->getWidth(), box->getHeight());
}

void clsImage::placeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The wanted size is that of the turned box, while m_box is unturned: at 90 degrees a wanted
    // 300 by 200 is stored as 200 by 300.
    if (turnedSideways())
        std::swap(width, height);
    m_box.moveTo(x, y);
    if (isAspectLocked()) {
        // Going back to the picture's own size first makes the proportional resize start from the
        // picture's proportions, not from those of a box stretched earlier.
        restoreToOriginal();
        m_box.resizeProportionally(width, height);
    } else {
        m_box.resize(width, height);
    }
}

int64_t clsImage::editedSpan(int32_t, int32_t, int32_t size, int32_t dLow, int32_t dHigh) const
{
    // The sum is made in 64 bits, so large offsets cannot overflow. With size 100, dLow 150 and
    // dHigh 0 it is -50, and the span is 50.
    return std::llabs(int64_t(size) + dHigh - dLow);
}

BoundingBoxPtr clsImage::getUpdateArea() const
{
    auto area = getBoundingBox();
    // An outline can reach beyond the box, so the area to repaint grows with the line width.
    const int32_t w = modShapeSupport::wholeMils(m_draw.getDrawWidth());
    area->expandCentered(w, w);
    return area;
}

bool clsImage::isPointOnObject(int32_t x, int32_t y) const { return getBoundingBox()->isPointInsideBoundingBox(x, y); }

bool clsImage::isRectOnObject(const clsBoundingBox* rectangle) const
{
    const auto box = getBoundingBox();
    return rectangle && rectangle->intersectsWith(box.get());
}

clsRegion clsImage::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    return device ? getBoundingBox()->getWin32RegionInPixels(device) : clsRegion();
}

void clsImage::draw(clsDrawContext& context)
{
    try {
        const auto target = modShapeSupport::deviceOf(context);
        if (!target) {
            rt::raise(rt::errObjectNotSet);
            modCLShare::reportError(QStringLiteral("Image.draw"), rt::errObjectNotSet);
            return;
        }
        const auto box = getBoundingBox();
        // A box without width or height draws nothing, not even its outline.
        if (box->getWidth() == 0 || box->getHeight() == 0)
            return;
        const int32_t quarters = modImageTone::quadrantIndex(m_angle);
        const PicturePtr& original = picture();
        PicturePtr turned = original;
        if (quarters != 0 && modPictureBox::isValidPicture(original)) {
            // Passed as a callable, so the rotation need not be done before the print job is asked
            // for a picture it already keeps.
            const auto turn = [&] { return modPictureBox::getRotatedImage(original, quarters * 90.0, 0xFFFFFF); };
            // A photo the print job keeps is turned once for the whole job.
            const auto job = context.getPrintContext().getJobState();
            turned = job ? job->turnedPicture(original, quarters, turn) : turn();
        }
        // Without a usable picture only the outline is drawn, around the full box, as there are no
        // proportions to fit.
        if (!modPictureBox::isValidPicture(turned)) {
            drawBorder(context, *box);
            return;
        }
        const int32_t x = box->getX(), y = box->getY(), w = box->getWidth(), h = box->getHeight();
        // The mask is applied on picture box devices only; any other device goes on to the
        // branches below and gets the picture with its background.
        if (context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPictureBox && m_mask.getApplyMaskColor()) {
            const int32_t colour = m_mask.getMaskColorOption() == clsMaskProperties::kAutoDetect
                                       ? static_cast<int32_t>(modPictureBox::detectBackgroundColor(turned))
                                       : m_mask.getMaskColor();
            modPictureBox::drawMaskedPicture(target.get(), turned, x, y, w, h, m_maintainAspect, colour,
                                             m_mask.getMaskTolerance());
        } else if (context.isThermalPrinter()) {
            // If no thermal service is found the picture is left out, but the outline below is
            // still drawn.
            if (auto* thermal = modServices::Service<infThermalOutput>::get("Image.draw"))
                thermal->printImage(context, turned, x, y, w, h, m_maintainAspect);
        } else if (m_maintainAspect) {
            modPictureBox::paintMaintainingAspectRatio(target.get(), turned, x, y, w, h);
        } else {
            modPictureBox::paintPicture(target.get(), turned, x, y, w, h);
        }
        // Starts as the full box and shrinks to the fitted picture only if both calculations
        // succeed. They use the turned picture, so the outline follows the proportions that were
        // painted.
        clsBoundingBox area = *box;
        if (m_maintainAspect) {
            const int32_t pw = modShapeSupport::wholeMils(turned->widthMils());
            const int32_t ph = modShapeSupport::wholeMils(turned->heightMils());
            int32_t fw = 0, fh = 0, ox = 0, oy = 0;
            if (modNumericHandler::getFittedSize(w, h, pw, ph, fw, fh, false) &&
                modNumericHandler::getCenteringOffsets(w, h, pw, ph, ox, oy, false))
                area.setBounds(x + ox, y + oy, fw, fh);
        }
        drawBorder(context, area);
    } catch (const std::exception& e) {
        // Standard exceptions end here as a report, so the caller can go on drawing after an image
        // that fails.
        modCLShare::reportCaught(QStringLiteral("Image.draw"), &e);
    }
}

void clsImage::drawBorder(clsDrawContext& context, const clsBoundingBox& area)
{
    clsRectangle frame;
    frame.reshape(area.getX(), area.getY(), area.getWidth(), area.getHeight());
    frame.setDrawProperties(&m_draw);
    // These fill settings make the rectangle transparent; it is drawn after the picture and would
    // otherwise cover it.
    frame.getFillProperties().setFillStyle(0);
    frame.getFillProperties().setfillPattern(1);
    frame.draw(context);
}

void clsImage::drawThumbnailPicture(clsDrawContext& context)
{
    const auto target = modShapeSupport::deviceOf(context);
    if (!target || !modPictureBox::isValidPicture(picture()))
        return;
    // The thumbnail fills the whole surface with the unturned picture; angle, mask, proportions
    // and outline play no part.
    modPictureBox::paintPicture(target.get(), picture(), 0, 0, target->scaleWidth(), target->scaleHeight());
}

void clsImage::showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin,
                              int32_t dxMax, int32_t dyMax)
{
    modShapeSupport::showGhostBox(*getBoundingBox(), canvas, dc, dxMin, dyMin, dxMax, dyMax);
}

bool clsImage::setProperty(int32_t id, const QVariant& value)
{
    // For colour, pattern and width the present value is loaded first and written back only after
    // a successful conversion, so a value that cannot be used changes nothing and gives false.
    int32_t v = 0;
    switch (id) {
    case pidPenColor:
        v = m_draw.getDrawColor();
        if (!modShapeSupport::storeWhole(v, value))
            return false;
        m_draw.setDrawColor(v);
        return true;
    case pidOutlinePattern:
        v = m_draw.getDrawPattern();
        if (!modShapeSupport::storeWhole(v, value))
            return false;
        m_draw.setDrawPattern(v);
        return true;
    case pidAngle: {
        const auto number = modShapeSupport::numberOf(value);
        if (!number)
            return false;
        // Taken as degrees without the quarter turn conversion of readObjectView: 1 stays 1. m_box
        // needs no change, since it is held unturned.
        m_angle = *number;
        return true;
    }
    case pidOutlineWidth: {
        double w = m_draw.getDrawWidth();
        if (!modShapeSupport::storeDouble(w, value))
            return false;
        m_draw.setDrawWidth(w);
        return true;
    }
    case pidRefresh:
        // A command rather than a value: the box may change, yet the result is false.
        readjustBounds();
        return false;
    default:
        return false;
    }
}

QVariant clsImage::getProperty(int32_t id) const
{
    switch (id) {
    case pidPenColor:
        return m_draw.getDrawColor();
    case pidFillColor:
        // An image has no fill of its own, so this is always derived from white.
        return static_cast<int32_t>(modColor::getUnreservedColor(gdi::rgb(255, 255, 255)));
    case pidOutlinePattern:
        return m_draw.getDrawPattern();
    case pidAngle:
        return m_angle;
    case pidTextStyle:
        return 0;
    case pidOutlineWidth:
        return m_draw.getDrawWidth();
    case pidMaskApplied:
        return m_mask.getApplyMaskColor();
    default:
        return {};
    }
}

bool clsImage::isPropertyEditable(int32_t id) const
{
    // Narrower than setProperty, which also accepts the pen colour.
    return id == pidOutlinePattern || id == pidAngle || id == pidOutlineWidth;
}
