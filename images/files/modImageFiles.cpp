#include "images/files/modImageFiles.h"

#include "core/container/modPictureFile.h"
#include "core/files/modRegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

namespace modImageFiles {

namespace {

struct Kind {
    const char* extension;
    const char* format;
};

constexpr Kind kKinds[] = {{"bmp", "bmp"},  {"dib", "bmp"},   {"jpg", "jpeg"}, {"jpeg", "jpeg"}, {"jpe", "jpeg"},
                           {"png", "png"},  {"tif", "tiff"},  {"tiff", "tiff"}, {"gif", "gif"}};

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

QString formatForFileName(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const Kind& k : kKinds)
        if (extension == QLatin1String(k.extension))
            return QString::fromLatin1(k.format);
    return {};
}

bool savePicture(const QImage& image, const QString& path, int jpegQuality, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString format = formatForFileName(path);
    if (format.isEmpty())
        return fail(QStringLiteral("%1 is not the name of a picture file (.bmp, .jpg, .png, .tif or .gif).")
                        .arg(QFileInfo(path).fileName()));
    if (image.isNull())
        return fail(QStringLiteral("There is no picture to save."));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format.toLatin1());
    if (format == QLatin1String("jpeg"))
        writer.setQuality(std::clamp(jpegQuality, 1, 100));
    if (!writer.write(image))
        return fail(writer.errorString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace modImageFiles
