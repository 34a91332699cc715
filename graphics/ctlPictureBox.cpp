#include "graphics/ctlPictureBox.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtVariant.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

int32_t pixelsFor(double mils)
{
    const double px = rt::roundHalfEven(modMeasurements::convertMilsToPixels(mils));
    return static_cast<int32_t>(std::clamp(px, 1.0, 2147483647.0));
}

// Carries the drawing state of one target to the next.
void copyDrawingProperties(const clsDrawTarget& from, clsDrawTarget& to)
{
    to.setDrawStyle(from.drawStyle());
    to.setDrawWidth(from.drawWidth());
    to.setForeColor(from.foreColor());
    to.setFillStyle(from.fillStyle());
    to.setFillColor(from.fillColor());
    to.setFontTransparent(from.fontTransparent());
    to.setBackColor(from.backColor());
    to.setFontName(from.fontName());
    to.setFontSize(from.fontSize());
    to.setFontBold(from.fontBold());
    to.setFontItalic(from.fontItalic());
    to.setFontUnderline(from.fontUnderline());
    to.setFontStrikethru(from.fontStrikethru());
    to.setCurrentX(from.currentX());
    to.setCurrentY(from.currentY());
}

} // namespace

ctlPictureBox::ctlPictureBox()
{
    m_width = 1.0;
    m_height = 1.0;
    rebuild(1, 1);
    cls();
}

bool ctlPictureBox::rebuild(int32_t widthPx, int32_t heightPx)
{
    if (widthPx > maxSidePixels || heightPx > maxSidePixels ||
        static_cast<int64_t>(widthPx) * heightPx > maxPixels)
        return false;
    QImage canvas(widthPx, heightPx, QImage::Format_RGB32);
    if (canvas.isNull())
        return false;
    const int dpm = static_cast<int>(std::lround(modMeasurements::getScreenDpi() / 0.0254));
    canvas.setDotsPerMeterX(dpm);
    canvas.setDotsPerMeterY(dpm);
    std::unique_ptr<clsDrawTarget> old = std::move(m_target);
    if (old)
        old->hdc()->end();
    m_canvas = std::move(canvas);
    m_target = std::make_unique<clsDrawTarget>(&m_canvas);
    if (old)
        copyDrawingProperties(*old, *m_target);
    m_target->setScaleLeft(0.0);
    m_target->setScaleTop(0.0);
    m_target->setScaleWidth(m_width > 0.0 ? m_width : 1.0);
    m_target->setScaleHeight(m_height > 0.0 ? m_height : 1.0);
    return true;
}

bool ctlPictureBox::setSize(double widthMils, double heightMils)
{
    if (!(widthMils >= 0.0) || !(heightMils >= 0.0) || widthMils > 1e9 || heightMils > 1e9)
        return false;
    const double keptW = m_width;
    const double keptH = m_height;
    m_width = widthMils;
    m_height = heightMils;
    if (!rebuild(pixelsFor(widthMils), pixelsFor(heightMils))) {
        m_width = keptW;
        m_height = keptH;
        return false;
    }
    cls();
    return true;
}

void ctlPictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on && m_picture)
        setSize(m_picture->widthMils(), m_picture->heightMils());
}

void ctlPictureBox::setPicture(const PicturePtr& picture)
{
    m_picture = picture && picture->handle() != 0 ? picture : nullptr;
    if (m_autoSize && m_picture && setSize(m_picture->widthMils(), m_picture->heightMils()))
        return; // setSize repainted
    cls();
}

PicturePtr ctlPictureBox::image() const
{
    // A deep copy: the painter keeps writing into the canvas.
    return makePicture(m_canvas.copy(), modMeasurements::getScreenDpi(), modMeasurements::getScreenDpi());
}

void ctlPictureBox::setBackColor(gdi::ColorRef color)
{
    m_target->setBackColor(color);
    cls();
}

void ctlPictureBox::cls()
{
    m_target->cls();
    paintBackground();
}

void ctlPictureBox::paintBackground()
{
    if (!m_picture)
        return;
    QPainter* p = m_target->hdc()->painter();
    if (!p)
        return;
    const QImage& img = m_picture->image();
    const int w = pixelsFor(m_picture->widthMils());
    const int h = pixelsFor(m_picture->heightMils());
    p->save();
    p->setClipping(false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (w == img.width() && h == img.height()) {
        p->drawImage(QPoint(0, 0), img);
    } else {
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(QRect(0, 0, w, h), img);
    }
    p->restore();
}

void ctlPictureBox::resetDrawingProperties()
{
    clsDrawTarget* t = m_target.get();
    t->setDrawWidth(1);
    t->setDrawStyle(0);
    t->setFillStyle(clsDrawTarget::fsTransparent);
    t->setFillColor(modColor::getUnreservedColor(0));
    t->setForeColor(modColor::getUnreservedColor(0));
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(8.25);
    t->setFontBold(false);
    t->setFontItalic(false);
    t->setFontUnderline(false);
    t->setFontStrikethru(false);
    t->setFontTransparent(true);
    t->setCurrentX(0.0);
    t->setCurrentY(0.0);
}
