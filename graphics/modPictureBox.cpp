#include "graphics/modPictureBox.h"
#include "graphics/modPdfOriginalJpegs.h"

#include "core/helpers/modMeasurements.h"
#include "core/helpers/modNumericHandler.h"
#include "graphics/clsPictureBox.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QPainter>
#include <QtMath>
#include <cmath>
#include <mutex>

namespace modPictureBox {

namespace {

// The picture's size in the target's current scale.
double pictureExtentX(const clsDrawTarget* target, const clsStdPicture& picture)
{
    return target->scaleX(picture.widthMils() / 1000.0, clsScaleSurface::smInches, target->scaleMode());
}

double pictureExtentY(const clsDrawTarget* target, const clsStdPicture& picture)
{
    return target->scaleY(picture.heightMils() / 1000.0, clsScaleSurface::smInches, target->scaleMode());
}

// Guards every picture's print copy.
std::mutex& printCopyLock()
{
    static std::mutex lock;
    return lock;
}

// A part of a picture drawn on a printer's page (a PDF or a printer's job)
// with more than half as many pixels again as it covers there each way (a
// camera's photo on a card) goes to the printer as a copy scaled down to
// those pixels, not as all of its own: the page is the same picture at the
// print's resolution, and the job neither writes nor sends the camera's
// pixels. The copy is made once and kept with the picture, so the next card
// of the same photo, and the next job, draw it again (a PDF holds it once
// a file). Empty where the part is drawn as it is: another device, a
// turned or slanted page, a part not that much larger.
QImage printCopyOf(const QPainter& painter, const clsStdPicture& picture, const QImage& drawn, const QRectF& from,
                   const QRectF& dest)
{
    if (!modPdfOriginalJpegs::paintsPdf(&painter))
        return QImage();
    const QTransform to = painter.combinedTransform();
    if (to.type() > QTransform::TxRotate)
        return QImage();
    const QSize size(qMax(1, qCeil(dest.width() * std::hypot(to.m11(), to.m12()) - 1e-6)),
                     qMax(1, qCeil(dest.height() * std::hypot(to.m21(), to.m22()) - 1e-6)));
    const QRect source = from.toAlignedRect().intersected(drawn.rect());
    if (source.width() * 2 <= size.width() * 3 || source.height() * 2 <= size.height() * 3)
        return QImage();
    clsStdPicture::PrintCopy& kept = picture.printCopy();
    {
        const std::lock_guard<std::mutex> hold(printCopyLock());
        if (kept.of == drawn.cacheKey() && kept.source == source && kept.size == size)
            return kept.image;
    }
    const QImage part = source == drawn.rect() ? drawn : drawn.copy(source);
    QImage copy = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (copy.isNull())
        return QImage();
    const std::lock_guard<std::mutex> hold(printCopyLock());
    kept = {drawn.cacheKey(), source, size, copy};
    return copy;
}

} // namespace

bool paintPicture(clsDrawTarget* target, const PicturePtr& picture, double x, double y, double width,
                  double height, std::optional<double> srcX, std::optional<double> srcY,
                  std::optional<double> srcWidth, std::optional<double> srcHeight, int32_t rasterOp)
{
    if (!target || !isValidPicture(picture) || !target->hdc()->isActive())
        return false;
    const QImage& img = picture->image();
    const double extentX = pictureExtentX(target, *picture);
    const double extentY = pictureExtentY(target, *picture);
    if (extentX == 0.0 || extentY == 0.0)
        return false;
    // Source rectangle in picture pixels.
    const double pxPerUnitX = img.width() / extentX;
    const double pxPerUnitY = img.height() / extentY;
    const QRectF source(srcX.value_or(0.0) * pxPerUnitX, srcY.value_or(0.0) * pxPerUnitY,
                        srcWidth ? *srcWidth * pxPerUnitX : img.width(),
                        srcHeight ? *srcHeight * pxPerUnitY : img.height());

    const int32_t left = modMeasurements::getPixelX(target, x);
    const int32_t top = modMeasurements::getPixelY(target, y);
    const int32_t right = modMeasurements::getPixelX(target, x + width);
    const int32_t bottom = modMeasurements::getPixelY(target, y + height);
    if (right == left || bottom == top)
        return true;
    const QRect dest = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();

    QPainter* p = target->hdc()->painter();
    // A whole photo drawn plainly into a PDF goes in as its own JPEG file.
    const bool whole = source.x() == 0.0 && source.y() == 0.0 && source.width() == img.width()
        && source.height() == img.height();
    if (whole && rasterOp != ropSrcAnd && p && modPdfOriginalJpegs::drawOriginal(*p, *picture, QRectF(dest)))
        return true;
    // A picture made to be drawn only as its file is decoded after all
    // where it cannot be.
    QImage decoded;
    if (picture->isOnlyOriginal()) {
        decoded = QImage::fromData(picture->originalJpeg(), "JPEG");
        if (decoded.isNull())
            return false;
    }
    const QImage& drawn = decoded.isNull() ? img : decoded;
    const QRectF from = decoded.isNull() ? source.normalized()
                                         : QRectF(source.x() * drawn.width() / img.width(),
                                                  source.y() * drawn.height() / img.height(),
                                                  source.width() * drawn.width() / img.width(),
                                                  source.height() * drawn.height() / img.height()).normalized();
    const QImage copy = printCopyOf(*p, *picture, drawn, from, QRectF(dest));
    p->save();
    p->setCompositionMode(rasterOp == ropSrcAnd ? QPainter::RasterOp_SourceAndDestination
                                                : QPainter::CompositionMode_SourceOver);
    if (!copy.isNull()) {
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRectF(dest), copy, QRectF(copy.rect()));
    } else {
        const bool scaled = std::abs(dest.width() - from.width()) > 1e-9 || std::abs(dest.height() - from.height()) > 1e-9;
        p->setRenderHint(QPainter::SmoothPixmapTransform, scaled);
        p->drawImage(QRectF(dest), drawn, from);
    }
    p->restore();
    return true;
}

bool isValidPicture(const PicturePtr& picture)
{
    return picture && picture->handle() != 0;
}

bool getPictureSizeInPixels(const PicturePtr& picture, int32_t& width, int32_t& height)
{
    if (!picture) {
        rt::clearError();
        return false;
    }
    const double mw = modMeasurements::convertUnits(modMeasurements::unitHimetrics, picture->width(),
                                                    modMeasurements::unitMils);
    const double mh = modMeasurements::convertUnits(modMeasurements::unitHimetrics, picture->height(),
                                                    modMeasurements::unitMils);
    const int32_t w = rt::cLng(modMeasurements::convertMilsToPixels(mw));
    const int32_t h = rt::cLng(modMeasurements::convertMilsToPixels(mh));
    if (rt::hasError()) {
        rt::clearError();
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool getPictureSize(const PicturePtr& picture, double& width, double& height, int32_t unit)
{
    if (!picture || unit < 0 || unit > 11) {
        rt::clearError();
        return false;
    }
    width = modMeasurements::convertUnits(modMeasurements::unitHimetrics, picture->width(), unit);
    height = modMeasurements::convertUnits(modMeasurements::unitHimetrics, picture->height(), unit);
    return true;
}

bool resizePictureBox(ctlPictureBox* box, int32_t width, int32_t height)
{
    if (!box || width < 0 || height < 0)
        return false;
    if (rt::cLng(box->width()) == width && rt::cLng(box->height()) == height) {
        box->cls();
        return true;
    }
    box->setPicture(nullptr);
    box->setSize(width, height);
    box->cls();
    return rt::cLng(box->width()) == width && rt::cLng(box->height()) == height;
}

bool setPictureBoxPicture(ctlPictureBox* box, const PicturePtr& picture)
{
    if (!box)
        return false;
    if (isValidPicture(picture)) {
        box->setPicture(picture);
        return true;
    }
    box->setPicture(nullptr);
    return false;
}

void clearPictureBoxPicture(ctlPictureBox* box)
{
    if (box)
        box->setPicture(nullptr);
}

void setBackColorAndRefresh(ctlPictureBox* box, gdi::ColorRef color)
{
    if (!box)
        return;
    box->setBackColor(color);
    box->refresh();
}

void paintPictureStretched(ctlPictureBox* box, const PicturePtr& picture, int32_t width, int32_t height)
{
    if (!box)
        return;
    const int32_t w = rt::cLng(box->width());
    const int32_t h = rt::cLng(box->height());
    if (width == w && height == h) {
        box->setPicture(picture);
        return;
    }
    box->setAutoSize(true);
    box->setPicture(picture);
    box->setAutoSize(false);
    const PicturePtr drawn = box->image();
    resizePictureBox(box, w, h);
    paintPicture(box->target(), drawn, 0, 0, w, h);
    rt::clearError();
}

void paintMaintainingAspectRatio(clsDrawTarget* target, const PicturePtr& picture, int32_t x, int32_t y,
                                 int32_t width, int32_t height)
{
    if (!isValidPicture(picture) || !target)
        return;
    // Only a failure of this painting is reported here: one left pending
    // by an earlier step of the draw (a record read from a server that
    // went away) is not this procedure's to report under its name.
    rt::clearError();
    const int32_t pw = rt::cLng(modMeasurements::convertToMils(modMeasurements::unitHimetrics, picture->width()));
    const int32_t ph = rt::cLng(modMeasurements::convertToMils(modMeasurements::unitHimetrics, picture->height()));
    int32_t ox = 0;
    int32_t oy = 0;
    if (rt::hasError() || !modNumericHandler::getCenteringOffsets(width, height, pw, ph, ox, oy, false)) {
        if (rt::hasError())
            modCLShare::reportError(QStringLiteral("paintMaintainingAspectRatio"), rt::errNumber());
        return;
    }
    clsBoundingBox dest;
    dest.setBounds(x + ox, y + oy, width - 2 * ox, height - 2 * oy);
    if ((width < 100 && pw > 1400) || (height < 100 && ph > 1400)) {
        // A large picture going into a small rectangle is reduced first.
        clsPictureBox scratch;
        ctlPictureBox* box = scratch.getPicBox();
        scratch.reallocatePicBox(256, 256, 0xFFFFFF);
        paintPicture(box->target(), picture, 0, 0, 256, 256);
        paintPicture(target, box->image(), dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight());
    } else {
        paintPicture(target, picture, dest.getX(), dest.getY(), dest.getWidth(), dest.getHeight());
    }
    if (rt::hasError())
        modCLShare::reportError(QStringLiteral("paintMaintainingAspectRatio"), rt::errNumber());
}

void fitPictureInImageControl(ctlImage* imageControl, PicturePtr& picture, int32_t areaWidth, int32_t areaHeight,
                              int32_t horizontalMargin, int32_t verticalMargin, bool fitMode)
{
    const int32_t aw = areaWidth - 2 * horizontalMargin;
    const int32_t ah = areaHeight - 2 * verticalMargin;
    int32_t pw = 0;
    int32_t ph = 0;
    {
        clsPictureBox scratch;
        ctlPictureBox* box = scratch.getPicBox();
        scratch.reallocatePicBox(1, 1, 0xFFFFFF);
        if (isValidPicture(picture)) {
            box->setAutoSize(true);
            box->setPicture(picture);
            pw = rt::cLng(modMeasurements::convertFromMils(box->width(), modMeasurements::unitTwips));
            ph = rt::cLng(modMeasurements::convertFromMils(box->height(), modMeasurements::unitTwips));
        } else {
            picture = box->image();
        }
    }
    int32_t ox = 0;
    int32_t oy = 0;
    if (imageControl && modNumericHandler::getCenteringOffsets(aw, ah, pw, ph, ox, oy, fitMode)) {
        imageControl->width = aw - 2 * ox;
        imageControl->height = ah - 2 * oy;
        imageControl->left = (areaWidth - imageControl->width) / 2.0;
        imageControl->top = (areaHeight - imageControl->height) / 2.0;
        imageControl->picture = picture;
        imageControl->refresh();
    }
    rt::clearError();
}

void centerPictureInFrame(const PicturePtr& picture, int32_t unit, QSizeF frame, ctlImage* imageControl)
{
    if (!imageControl)
        return;
    const double fw = modMeasurements::convertUnits(unit, frame.width(), modMeasurements::unitTwips);
    const double fh = modMeasurements::convertUnits(unit, frame.height(), modMeasurements::unitTwips);
    double pw = 0.0;
    double ph = 0.0;
    getPictureSize(picture, pw, ph, modMeasurements::unitTwips);
    imageControl->move((fw - pw) / 2.0, (fh - ph) / 2.0);
    imageControl->picture = picture;
    imageControl->refresh();
    rt::clearError();
}

} // namespace modPictureBox
