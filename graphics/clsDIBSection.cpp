/*
 * Creates, loads and paints a bitmap held in memory. create and both loaders first empty the
 * object, then obtain an image that passed the size checks in allocate and hand it to adopt, which
 * sets image, dimensions, handle and drawing surface together. A failure therefore leaves an empty
 * object, not the previous picture. createDIB takes another path: it only adds its image to a
 * separate list.
 */
#include "graphics/clsDIBSection.h"

#include "core/files/modRegularFile.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modErrorTextsKeys.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <atomic>

namespace {

// Shared by all objects and starting at 1, which leaves 0 free to mean no bitmap.
std::atomic<int32_t> g_nextDib{1};

// Rounds a row up to a multiple of 4 bytes: 5 pixels at 24 bits take 15 bytes, and 15 + 3 with the
// two low bits cleared gives 16. The 64-bit result keeps the product with the height in allocate
// from overflowing.
int64_t strideFor(int64_t width, int32_t bitCount)
{
    return (bitCount / 8 * width + 3) & ~int64_t{3};
}

} // namespace

clsDIBSection::clsDIBSection() = default;

clsDIBSection::~clsDIBSection()
{
    cleanUp();
}

QImage clsDIBSection::allocate(int32_t width, int32_t height, int32_t bitCount)
{
    // Both limits are needed: 30000 by 30000 passes the side test, but at 24 bits it takes
    // 2,700,000,000 bytes and fails on maxBytes.
    if (width < 1 || height < 1 || width > maxSide || height > maxSide ||
        strideFor(width, bitCount) * height > maxBytes) {
        rt::raise(rt::errOverflow, rt::Message::of(modErrorTexts::key::errBitmapSizeOutOfRange,
                                                   {QString::number(width), QString::number(height),
                                                    QString::number(bitCount)}));
        return QImage();
    }
    QImage image(width, height, bitCount == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (image.isNull()) {
        rt::raise(rt::errOutOfMemory);
        return QImage();
    }
    // QImage leaves the pixels of a new image uninitialised.
    image.fill(Qt::black);
    return image;
}

bool clsDIBSection::createDIB(gdi::Surface* /*device*/, int32_t width, int32_t height, int32_t channels,
                              int32_t& dibHandle)
{
    dibHandle = 0;
    QImage image = allocate(width, height, channels == 3 ? 24 : 32);
    if (image.isNull())
        return false;
    dibHandle = g_nextDib.fetch_add(1);
    // Kept until cleanUp, so the next create or load on this object drops it too.
    m_loose.emplace_back(dibHandle, std::move(image));
    return true;
}

void clsDIBSection::adopt(QImage image, int32_t bitCount)
{
    m_image = std::move(image);
    m_width = m_image.width();
    m_height = m_image.height();
    m_bitCount = bitCount;
    m_handle = g_nextDib.fetch_add(1);
    // The surface receives the address of the member, so the image must be in place first; cleanUp
    // drops the two in the opposite order.
    m_dc = std::make_unique<gdi::Surface>(&m_image);
}

bool clsDIBSection::create(int32_t width, int32_t height, int32_t channels)
{
    cleanUp();
    const int32_t bits = channels == 3 ? 24 : 32;
    QImage image = allocate(width, height, bits);
    if (image.isNull())
        return false;
    adopt(std::move(image), bits);
    return true;
}

bool clsDIBSection::Load(const QString& fileName)
{
    cleanUp();
    QFile file;
    if (modRegularFile::open(file, fileName) != modRegularFile::Status::Opened)
        return false;
    return loadBitmap(&file);
}

bool clsDIBSection::LoadBytes(const QByteArray& bytes)
{
    cleanUp();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return loadBitmap(&buffer);
}

bool clsDIBSection::loadBitmap(QIODevice* device)
{
    QImageReader reader(device, "bmp");
    // The reader takes its limit in megabytes, here 512.
    reader.setAllocationLimit(static_cast<int>(maxBytes / (1024 * 1024)));
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    // Checked before the pixels are read.
    QImage target = allocate(size.width(), size.height(), 24);
    if (target.isNull())
        return false;
    QImage loaded = reader.read();
    if (loaded.isNull() || loaded.size() != size)
        return false;
    // The file's resolution goes with its pixels (a JPEG made of them
    // keeps it).
    target.setDotsPerMeterX(loaded.dotsPerMeterX());
    target.setDotsPerMeterY(loaded.dotsPerMeterY());
    // Transparent pixels of a 32-bit file come out over black, as a copy
    // into a 24-bit bitmap gives them.
    {
        // The inner block ends the painter before target is moved away below.
        QPainter p(&target);
        p.drawImage(QPoint(0, 0), loaded);
    }
    adopt(std::move(target), 24);
    return true;
}

int32_t clsDIBSection::bytesPerScanLine() const
{
    return static_cast<int32_t>(strideFor(m_width, m_bitCount));
}

bool clsDIBSection::PaintPicture(gdi::Surface* device, int32_t dstLeft, int32_t dstTop, int32_t dstWidth,
                                 int32_t dstHeight, int32_t srcLeft, int32_t srcTop, int32_t rasterOperation)
{
    if (!device || !device->isActive() || m_image.isNull())
        return false;
    const int32_t w = dstWidth < 0 ? m_width : dstWidth;
    const int32_t h = dstHeight < 0 ? m_height : dstHeight;
    // Clipping the source also shifts the target: with srcLeft -10, dstLeft 100 and width 50,
    // columns 0 to 39 are drawn starting at 110. A fully clipped request counts as success.
    const QRect source = QRect(srcLeft, srcTop, w, h).intersected(m_image.rect());
    if (source.isEmpty())
        return true;
    QPainter* p = device->painter();
    p->save();
    p->setCompositionMode(rasterOperation == srcAnd ? QPainter::RasterOp_SourceAndDestination
                                                    : QPainter::CompositionMode_Source);
    p->drawImage(QPoint(dstLeft + source.left() - srcLeft, dstTop + source.top() - srcTop), m_image, source);
    p->restore();
    return true;
}

void clsDIBSection::cleanUp()
{
    m_dc.reset();
    m_image = QImage();
    m_handle = 0;
    m_width = 0;
    m_height = 0;
    m_bitCount = 0;
    m_loose.clear();
}
