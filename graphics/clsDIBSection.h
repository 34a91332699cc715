#pragma once
// A device-independent bitmap of 24 or 32 bits per pixel whose pixel memory
// can be addressed directly, with a device context that draws into it.
// Pixels are stored blue, green, red (and a fourth byte at 32 bits), rows
// padded to a multiple of 4 bytes (bytesPerScanLine) and ordered from the
// top row down.
//
// Sizes are checked before any memory is taken: a width or height below 1
// or above maxSide, or rows times stride above maxBytes, fail (False, with
// the current error set to overflow) and leave the object empty.
#include "platform/gdi/gdiSurface.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class clsDIBSection {
public:
    static constexpr int32_t maxSide = 30000;
    static constexpr int64_t maxBytes = 512LL * 1024 * 1024;

    // The raster operations PaintPicture knows: plain copy and AND.
    static constexpr int32_t srcCopy = 0xCC0020;
    static constexpr int32_t srcAnd = 0x8800C6;

    clsDIBSection();
    ~clsDIBSection();
    clsDIBSection(const clsDIBSection&) = delete;
    clsDIBSection& operator=(const clsDIBSection&) = delete;

    // A new bitmap of the size: 24 bits for 3 channels, 32 otherwise. The
    // device argument is kept for callers and not needed here. Writes the
    // new bitmap's handle (0 on failure) and does not touch the object's
    // own bitmap.
    bool createDIB(gdi::Surface* device, int32_t width, int32_t height, int32_t channels, int32_t& dibHandle);
    // Replaces the bitmap with a new one cleared to black.
    bool create(int32_t width, int32_t height, int32_t channels);
    // Replaces the bitmap with the BMP file's picture at 24 bits.
    bool Load(const QString& fileName);
    // The same for a BMP file's bytes held in memory (a picture field's).
    bool LoadBytes(const QByteArray& bytes);

    int32_t bytesPerScanLine() const;
    int32_t dib_width() const { return m_width; }
    int32_t dib_height() const { return m_height; }
    int32_t dib_channels() const { return m_bitCount / 8; }

    // Copies from the bitmap to the device unscaled; a negative width or
    // height stands for the bitmap's own. Raster operations other than
    // srcAnd copy.
    bool PaintPicture(gdi::Surface* device, int32_t dstLeft, int32_t dstTop, int32_t dstWidth, int32_t dstHeight,
                      int32_t srcLeft = 0, int32_t srcTop = 0, int32_t rasterOperation = srcCopy);

    gdi::Surface* hdc() const { return m_dc.get(); }
    int32_t hDib() const { return m_handle; }
    uchar* DIBSectionBitsPtr() { return m_image.isNull() ? nullptr : m_image.bits(); }
    const QImage& image() const { return m_image; }

    void cleanUp();

private:
    // The image of the size, or a null image when a check fails (error set).
    static QImage allocate(int32_t width, int32_t height, int32_t bitCount);
    bool loadBitmap(QIODevice* device);
    void adopt(QImage image, int32_t bitCount);

    QImage m_image;
    std::unique_ptr<gdi::Surface> m_dc;
    int32_t m_handle = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_bitCount = 0;
    // Images made by createDIB that the caller holds by handle.
    std::vector<std::pair<int32_t, QImage>> m_loose;
};
