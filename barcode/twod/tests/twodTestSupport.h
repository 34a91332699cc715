#pragma once
// What the 2D barcode tests share: a module picture decoded by zxing-cpp and
// the reference module matrix of `zint --dump`.
#define ZX_USE_UTF8
#include "testsupport/waitFor.h"

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <ZXing/ReadBarcode.h>
#include <string>
#include <vector>

struct TwodDecoded {
    bool found = false;
    QString text;
    std::string ecLevel;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
};

inline TwodDecoded decodeImage(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setFormats(ZXing::BarcodeFormat::DataMatrix | ZXing::BarcodeFormat::PDF417);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    TwodDecoded out;
    out.found = result.isValid();
    out.text = QString::fromStdString(result.text());
    out.ecLevel = result.ecLevel();
    out.format = result.format();
    return out;
}

// A module matrix (row by row) drawn `scale` pixels a module with a quiet zone.
inline QImage moduleImage(const std::vector<uint8_t>& modules, int rows, int columns, int scale = 4)
{
    const int quiet = 4 * scale;
    QImage image(columns * scale + 2 * quiet, rows * scale + 2 * quiet, QImage::Format_Grayscale8);
    image.fill(255);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (modules[static_cast<size_t>(r) * columns + c])
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        image.setPixel(quiet + c * scale + x, quiet + r * scale + y, qRgb(0, 0, 0));
    return image;
}

// The module matrix zint makes of the data in the given symbology and version
// (`zint --dump` writes each row in hexadecimal groups).
inline std::vector<uint8_t> zintModules(int symbology, int version, const QByteArray& data, int columns)
{
    QTemporaryFile input;
    input.open();
    input.write(data);
    input.flush();
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QString::number(symbology),
                                        QStringLiteral("--vers=%1").arg(version), QStringLiteral("--dump"),
                                        QStringLiteral("--binary"), QStringLiteral("-i"), input.fileName()});
    zint.waitForFinished(kWaitForDefaultMs);
    std::vector<uint8_t> out;
    for (const QByteArray& line : zint.readAllStandardOutput().split('\n')) {
        const QByteArray hex = QByteArray(line).replace(' ', "");
        if (hex.isEmpty())
            continue;
        int taken = 0;
        for (char h : hex) {
            const int v = QByteArray(1, h).toInt(nullptr, 16);
            for (int b = 3; b >= 0 && taken < columns; --b, ++taken)
                out.push_back(static_cast<uint8_t>((v >> b) & 1));
        }
    }
    return out;
}
