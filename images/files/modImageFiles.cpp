#include "images/files/modImageFiles.h"

#include "core/container/modPictureFile.h"
#include "core/files/modRegularFile.h"
#include "images/files/modFreeImageWriter.h"
#include "texts/modL10.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace modImageFiles {

namespace {

// How a picture of each extension is written: by one of Qt's writers, by
// FreeImage (its format number), or not at all (formats both libraries
// only read). The three portable maps are their raw variants.
struct Kind {
    const char* extension;
    const char* qtFormat;
    int32_t freeImageFormat;
};

constexpr int32_t kNone = -1;

constexpr Kind kKinds[] = {
    {"bmp", "bmp", kNone},   {"dib", "bmp", kNone},   {"cut", nullptr, kNone}, {"dds", nullptr, kNone},
    {"gif", nullptr, 25},    {"ico", "ico", kNone},   {"iff", nullptr, kNone}, {"lbm", nullptr, kNone},
    {"jng", nullptr, 3},     {"jpg", "jpeg", kNone},  {"jpeg", "jpeg", kNone}, {"jpe", "jpeg", kNone},
    {"koa", nullptr, kNone}, {"mng", nullptr, kNone}, {"pbm", "pbm", kNone},   {"pcd", nullptr, kNone},
    {"pcx", nullptr, kNone}, {"pgm", "pgm", kNone},   {"png", "png", kNone},   {"ppm", "ppm", kNone},
    {"psd", nullptr, 20},    {"ras", nullptr, kNone}, {"tga", nullptr, 17},    {"tif", "tiff", kNone},
    {"tiff", "tiff", kNone}, {"wbmp", "wbmp", kNone}, {"xbm", "xbm", kNone},   {"xpm", "xpm", kNone},
};

const Kind* kindOf(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const Kind& k : kKinds)
        if (extension == QLatin1String(k.extension))
            return &k;
    return nullptr;
}

// The file's bytes in the kind's format.
std::optional<QByteArray> encode(const QImage& image, const Kind& kind, int jpegQuality, QString* error)
{
    if (kind.freeImageFormat != kNone)
        return modFreeImageWriter::write(image, kind.freeImageFormat, error);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind.qtFormat);
    if (QByteArrayView(kind.qtFormat) == "jpeg")
        writer.setQuality(std::clamp(jpegQuality, 1, 100));
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString fileType(const QString& path)
{
    QFile file;
    if (modRegularFile::open(file, path) != modRegularFile::Status::Opened)
        return QString();
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return QString::fromLatin1(reader.format());
}

QImage loadPicture(const QString& path, QString* error)
{
    modPictureFile::Fault fault = modPictureFile::Fault::NoPicture;
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path, &fault);
    if (!modPictureFile::isValidPicture(picture)) {
        if (error)
            *error = fault == modPictureFile::Fault::NotRegularFile
                ? modRegularFile::lastMessage()
                : QStringLiteral("The file %1 holds no picture that can be read.").arg(QFileInfo(path).fileName());
        return {};
    }
    return *picture;
}

bool isWritable(const QString& path)
{
    const Kind* kind = kindOf(path);
    return kind && (kind->qtFormat || kind->freeImageFormat != kNone);
}

bool savePicture(const QImage& image, const QString& path, int jpegQuality, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const Kind* kind = kindOf(path);
    if (!kind)
        return fail(modL10::tr(QStringLiteral("{%s} is not the name of a picture file."), QFileInfo(path).fileName()));
    if (!isWritable(path))
        return fail(modL10::tr(QStringLiteral("Pictures of the {%s} format can be read but not written: choose another "
                                              "format."),
                               QString::fromLatin1(kind->extension).toUpper()));
    if (image.isNull())
        return fail(modL10::tr(QStringLiteral("There is no picture to save.")));
    // All pictures are written at 24 bits per pixel.
    const std::optional<QByteArray> bytes =
        encode(image.convertToFormat(QImage::Format_RGB888), *kind, jpegQuality, error);
    if (!bytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace modImageFiles
