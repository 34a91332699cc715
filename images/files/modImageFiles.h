#pragma once
// Picture files: the kind a file holds (by its content, whatever its name
// says), loading under the program's allocation limit, and saving in the
// format its name says — or refusing a name whose extension is no picture
// format. JPEG quality is kept within 1 to 100.
#include <QImage>
#include <QString>

namespace modImageFiles {

// "bmp", "jpeg", "png", "tiff", "gif", ... from the file's content; empty
// when it is no picture Qt's readers know.
QString fileType(const QString& path);
// Null (with the reason) when the file cannot be read or is damaged.
QImage loadPicture(const QString& path, QString* error = nullptr);
// Whether a picture can be saved under that name: some formats (PCX, DDS,
// IFF, KOALA, MNG, PCD, RAS, CUT) are only read.
bool isWritable(const QString& path);
// How a save treats a path that names a link: one the user chose is
// written through, as any program does; a picture captured into a shared
// folder refuses one, since anyone who may write there could have put a
// link to another of the user's files under the name it takes.
enum class Links { follow, refuse };
// Written atomically in the name's format at 24 bits per pixel; false (with
// the reason, in the user's language) for an unknown extension, a format
// that is only read, a picture that cannot be written or a failed write,
// and (refusing links) for a name that is a link or no regular file.
bool savePicture(const QImage& image, const QString& path, int jpegQuality = 90, QString* error = nullptr,
                 Links links = Links::follow);
// Whether the path itself (not what it may lead to) is a link.
bool isLink(const QString& path);
// The refusal of a save to a link, naming it, in the user's language.
QString linkRefusal(const QString& path);

} // namespace modImageFiles
