#include "graphics/clsStdPicture.h"

#include "core/helpers/modMeasurements.h"
#include "platform/runtime/rtVariant.h"

#include <atomic>

namespace {

std::atomic<int32_t> g_nextHandle{1};

int32_t himetric(int32_t pixels, double dpi)
{
    return static_cast<int32_t>(rt::roundHalfEven(pixels * 2540.0 / dpi));
}

} // namespace

clsStdPicture::clsStdPicture(QImage image, double dpiX, double dpiY)
    : m_image(std::move(image)), m_dpiX(dpiX > 0.0 ? dpiX : modMeasurements::getScreenDpi()),
      m_dpiY(dpiY > 0.0 ? dpiY : modMeasurements::getScreenDpi())
{
    if (!m_image.isNull())
        m_handle = g_nextHandle.fetch_add(1);
}

int32_t clsStdPicture::width() const
{
    return himetric(m_image.width(), m_dpiX);
}

int32_t clsStdPicture::height() const
{
    return himetric(m_image.height(), m_dpiY);
}

double clsStdPicture::widthMils() const
{
    return m_image.width() * 1000.0 / m_dpiX;
}

double clsStdPicture::heightMils() const
{
    return m_image.height() * 1000.0 / m_dpiY;
}

PicturePtr makePicture(const QImage& image, double dpiX, double dpiY)
{
    if (image.isNull())
        return nullptr;
    return std::make_shared<clsStdPicture>(image, dpiX, dpiY);
}
