// quillory-pack-picture <picture file> <item file>: writes <item file>, the
// picture block (PictureData) a record stores for the picture, made by the
// program's own code exactly as a record writes it (the file decoded,
// encoded as a bitmap file and packed), and <item file>.from, what it was
// made from: the digest of the picture file's bytes and the resolution a
// new image gets (a picture file that states none gets it, and the bitmap
// file states it). The build runs it on the pictures records start with,
// so that a first run stores the block as it is instead of encoding and
// packing the picture again; the program takes the block only where both
// are the same.
#include "core/container/clsPictureData.h"
#include "core/container/modCompressionPicture.h"
#include "core/container/modPictureFile.h"
#include "core/files/modRegularFile.h"

#include <QGuiApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    // The screen of the offscreen platform: 96 dots per inch, the usual
    // resolution of a desktop's screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quillory-pack-picture <picture file> <item file>\n");
        return 2;
    }
    const QString picturePath = arguments[1], itemPath = arguments[2];
    QByteArray bytes;
    if (modRegularFile::read(picturePath, modPictureFile::kMaxFileBytes, bytes) != modRegularFile::Status::Opened) {
        std::fprintf(stderr, "quillory-pack-picture: %s cannot be read\n", qPrintable(picturePath));
        return 1;
    }
    clsPictureData data;
    data.setOriginalPicture(modPictureFile::loadPictureBytes(bytes));
    QString block;
    if (!modPictureFile::isValidPicture(data.getOriginalPicture()) || !data.writeBlock(block) || block.isEmpty()) {
        std::fprintf(stderr, "quillory-pack-picture: %s cannot be stored\n", qPrintable(picturePath));
        return 1;
    }
    // What it was made from is written last: an item without it is never
    // taken.
    const QByteArray from = modCompression::packedPictureSource(bytes);
    QFile::remove(itemPath + QStringLiteral(".from"));
    if (!writeFile(itemPath, block.toUtf8()) || !writeFile(itemPath + QStringLiteral(".from"), from)) {
        std::fprintf(stderr, "quillory-pack-picture: %s cannot be written\n", qPrintable(itemPath));
        return 1;
    }
    return 0;
}
