#include "images/files/modImageFiles.h"

#include "core/container/modPictureFile.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "images/files/modFreeImageWriter.h"
#include "texts/modL10.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
            *error = fault == modPictureFile::Fault::NotRegularFile || fault == modPictureFile::Fault::FileTooLarge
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

bool isLink(const QString& path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

QString linkRefusal(const QString& path)
{
    return modL10::tr(QStringLiteral("{%s} is a link to another file: the picture is not saved through it."), path);
}

namespace {

// Puts the bytes at path without following a link there: they go into a
// new file of the folder (made exclusively, so never through a link) and
// that file takes the name, replacing the name itself, whatever a link
// planted meanwhile pointed to. The name is first opened without
// following a link, and a link or anything but a regular file is refused.
// A replaced file's mode is kept; a new one gets the user's usual mode.
bool writeRefusingLinks(const QByteArray& bytes, const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    uint32_t mode = modBasicFileOperations::newFileMode();
    const int existing = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (existing < 0 && errno == ELOOP)
        return fail(linkRefusal(path));
    if (existing >= 0) {
        struct stat st = {};
        const bool regular = ::fstat(existing, &st) == 0 && S_ISREG(st.st_mode);
        ::close(existing);
        if (!regular)
            return fail(modRegularFile::message(modRegularFile::Status::NotRegular, path));
        mode = st.st_mode & 07777;
    }
    QTemporaryFile part(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName()
                        + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return fail(part.errorString());
    errno = 0;
    if (part.write(bytes) != bytes.size() || !part.flush() || ::fsync(part.handle()) != 0
        || ::fchmod(part.handle(), static_cast<mode_t>(mode)) != 0)
        return fail(errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : part.errorString());
    if (std::rename(QFile::encodeName(part.fileName()).constData(), name.constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    part.setAutoRemove(false);
    return true;
}

} // namespace

bool savePicture(const QImage& image, const QString& path, int jpegQuality, QString* error, Links links)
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
    if (links == Links::refuse)
        return writeRefusingLinks(*bytes, path, error);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace modImageFiles
