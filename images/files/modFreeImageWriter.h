#pragma once
// Picture formats Qt has no writer for (GIF, JNG, Photoshop, Targa),
// written through FreeImage from a picture already decoded: FreeImage
// never reads outside input here. The library is opened on the first
// such save, not at start-up.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace modFreeImageWriter {

// The file's bytes in FreeImage's format of that number, from the picture
// at 24 bits per pixel (GIF at 8, its palette chosen by colour
// quantization); nothing, with the reason, when the library cannot be
// opened or does not write it.
std::optional<QByteArray> write(const QImage& image, int32_t format, QString* error = nullptr);

} // namespace modFreeImageWriter
