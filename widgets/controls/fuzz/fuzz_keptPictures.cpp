// Feeds the file of pictures the designer keeps between runs to its reader.
// The first byte picks how the file is made (its value modulo 3): the rest
// of the input as the whole file, as a damaged or foreign file would be;
// the rest after the header this run would write (the reader's theme check
// passed, so the entries and pictures are read); or a file this run wrote,
// with the rest of the input as edits (an offset byte pair and a value
// each). The pictures are then drawn as the bars draw them, in each mode
// and at kept and other sizes, and what was drawn is saved and read back.
#include "testsupport/fuzzSupport.h"
#include "widgets/controls/modKeptPictures.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

namespace {

const char* const kKeys[] = {"a", "b", "theme:document-open"};

QIcon drawn(const QString& key)
{
    return modKeptPictures::icon(key, QString(), [key] {
        QIcon icon;
        for (int side : {16, 32}) {
            QPixmap pm(side, side);
            pm.fill(key == QLatin1String("a") ? Qt::red : Qt::blue);
            icon.addPixmap(pm);
        }
        return icon;
    });
}

void drawAll()
{
    for (const char* key : kKeys) {
        const QIcon icon = drawn(QString::fromLatin1(key));
        for (int side : {16, 24, 32})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                icon.pixmap(QSize(side, side), mode);
    }
}

QString filePath() { return scratchPath(QStringLiteral("kept.dat")); }

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file this run writes, and the length of its header (magic and theme
// state) before the count of entries.
struct Written {
    QByteArray bytes;
    qsizetype header = 0;
};

const Written& written()
{
    static const Written w = [] {
        Written made;
        modKeptPictures::open(filePath());
        drawAll();
        check(modKeptPictures::save());
        modKeptPictures::forget();
        made.bytes = readAll(filePath());
        check(made.bytes.size() > 12);
        // The magic (4 bytes), then the state as a QString: its byte length
        // (4 bytes, big-endian) and its UTF-16 text.
        const auto* b = reinterpret_cast<const uint8_t*>(made.bytes.constData());
        const quint32 length = quint32(b[4]) << 24 | quint32(b[5]) << 16 | quint32(b[6]) << 8 | b[7];
        made.header = 8 + qsizetype(length);
        check(made.header + 4 <= made.bytes.size());
        return made;
    }();
    return w;
}

bool writeFile(const QByteArray& bytes)
{
    QFile file(filePath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    written();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray file;
    switch (data[0] % 3) {
    case 0: file = rest; break;
    case 1: file = written().bytes.left(written().header) + rest; break;
    default:
        file = written().bytes;
        for (qsizetype i = 0; i + 2 < rest.size(); i += 3) {
            const qsizetype at = (uint8_t(rest[i]) << 8 | uint8_t(rest[i + 1])) % file.size();
            file[at] = rest[i + 2];
        }
        break;
    }
    if (!writeFile(file))
        return 0;
    modKeptPictures::forget();
    modKeptPictures::open(filePath());
    drawAll();
    // What was drawn is written and reads back as a file of this run.
    check(modKeptPictures::save());
    modKeptPictures::forget();
    modKeptPictures::open(filePath());
    drawAll();
    modKeptPictures::forget();
    return 0;
}
