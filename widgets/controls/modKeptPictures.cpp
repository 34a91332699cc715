#include "widgets/controls/modKeptPictures.h"

#include "core/files/modRegularFile.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QStyle>
#include <QStyleOption>

#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace modKeptPictures {
namespace {

constexpr quint32 kMagic = 0x514b5032; // "QKP2"
// The bars' pictures take well under a megabyte; a larger file or picture
// is not one this module wrote.
constexpr int64_t kMaxFileSize = 32 * 1024 * 1024;
constexpr int kMaxSide = 1024;

// A file's last change (nanoseconds) and size; none for a missing file.
struct Stamp {
    qint64 changed = -1;
    qint64 size = -1;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
}

// What the theme's pictures are drawn from, as one text.
QString themeState()
{
    QStringList parts{QString::fromLatin1(qVersion()), QGuiApplication::platformName(),
                      qEnvironmentVariable("QT_QPA_PLATFORMTHEME"), QIcon::themeName(), QIcon::fallbackThemeName()};
    QStringList themes;
    for (const QString& theme : {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")})
        if (!theme.isEmpty() && !themes.contains(theme))
            themes << theme;
    for (const QString& folder : QIcon::themeSearchPaths()) {
        parts << folder;
        for (const QString& theme : std::as_const(themes))
            for (const char* part : {"", "/index.theme", "/icon-theme.cache"}) {
                const Stamp s = stampOf(folder + QLatin1Char('/') + theme + QLatin1String(part));
                parts << QString::number(s.changed) + QLatin1Char('/') + QString::number(s.size);
            }
    }
    return parts.join(QLatin1Char('\n'));
}

// One picture: the stamp of our own file it may be drawn from and its
// Normal pixels at each size drawn or kept.
struct Entry {
    Stamp own;
    QList<std::pair<QSize, QPixmap>> pixmaps;
    // The other modes, made by the style from the Normal pixels, under
    // "<width>x<height>/<mode>/<look>" (see lookOf).
    QHash<QString, QPixmap> modes;
};

struct Store {
    QString file;
    QString state; // themeState() when the file was opened
    bool opened = false;
    bool changed = false;
    QHash<QString, std::shared_ptr<Entry>> entries;
};

Store& store()
{
    static Store s;
    return s;
}

// What the style makes the other modes with: the style (and the style it
// wraps) and the palette's colours, as one text that stays the same from
// one run to the next while they do.
QString lookOf(const QPalette& palette)
{
    // Made once for each palette and style of the run (the styles named by
    // where they are and what class they are), as the bars ask for it with
    // every picture they paint.
    const QStyle* const appStyle = qApp ? QApplication::style() : nullptr;
    QList<const void*> key{reinterpret_cast<const void*>(palette.cacheKey())};
    for (const QStyle* style = appStyle; style;) {
        key << style << style->metaObject();
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    static QHash<QList<const void*>, QString> looks;
    if (const auto found = looks.constFind(key); found != looks.constEnd())
        return *found;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << palette;
    }
    QString look;
    for (const QStyle* style = appStyle; style;) {
        look += QString::fromLatin1(style->metaObject()->className()) + QLatin1Char(':') + style->name()
            + QLatin1Char('>');
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    look += QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    looks.insert(key, look);
    return look;
}

// The key of a picture's pixels in another mode (see Entry::modes).
QString modeKeyOf(const QSize& size, QIcon::Mode mode, const QPalette& palette)
{
    return QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) + QLatin1Char('/')
        + QString::number(int(mode)) + QLatin1Char('/') + lookOf(palette);
}

// The picture itself, made when first needed.
struct Source {
    std::function<QIcon()> make;
    QIcon icon;
    bool made = false;
    const QIcon& get()
    {
        if (!made) {
            icon = make();
            made = true;
        }
        return icon;
    }
};

class KeptEngine : public QIconEngine {
public:
    KeptEngine(std::shared_ptr<Entry> entry, std::shared_ptr<Source> source)
        : m_entry(std::move(entry))
        , m_source(std::move(source))
    {
    }

    QIconEngine* clone() const override { return new KeptEngine(m_entry, m_source); }
    QString key() const override { return QStringLiteral("quillory-kept"); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap pm = normal(size);
        return pm.isNull() ? QSize() : pm.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap pm = normal(size);
        if (pm.isNull() || mode == QIcon::Normal || !qApp)
            return pm;
        const QPalette palette = QGuiApplication::palette();
        const QString modeKey = modeKeyOf(size, mode, palette);
        if (const auto found = m_entry->modes.constFind(modeKey); found != m_entry->modes.constEnd())
            return *found;
        QStyleOption option;
        option.palette = palette;
        QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        if (generated.isNull())
            generated = pm;
        m_entry->modes.insert(modeKey, generated);
        // Kept for the next run as well (at a screen scale of 1).
        if (generated.devicePixelRatio() == 1.0)
            store().changed = true;
        return generated;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (scale != 1.0) {
            m_source->get().paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_source->get().availableSizes(mode, state);
    }

    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& arg = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg.pixmap = arg.scale == 1.0
                ? pixmap(arg.size, arg.mode, arg.state)
                : m_source->get().pixmap(arg.size / arg.scale, arg.scale, arg.mode, arg.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The Normal pixels at size: kept, or drawn by the picture itself (and
    // kept from then on when drawn at a scale of 1).
    QPixmap normal(const QSize& size)
    {
        for (const auto& [kept, pm] : std::as_const(m_entry->pixmaps))
            if (kept == size)
                return pm;
        QPixmap pm = m_source->get().pixmap(size, 1.0, QIcon::Normal, QIcon::Off);
        if (!pm.isNull() && pm.devicePixelRatio() == 1.0) {
            m_entry->pixmaps.append({size, pm});
            store().changed = true;
        }
        return pm;
    }

    std::shared_ptr<Entry> m_entry;
    std::shared_ptr<Source> m_source;
};

// The 32-bit pictures the raster engine holds, as bytes.
bool writeImage(QDataStream& out, const QImage& image)
{
    if (image.depth() != 32)
        return false;
    out << image.size() << qint32(image.format()) << qint32(image.bytesPerLine())
        << QByteArray(reinterpret_cast<const char*>(image.constBits()), qsizetype(image.sizeInBytes()));
    return true;
}

QImage readImage(QDataStream& in)
{
    QSize size;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    // The pixels were written as a QByteArray: its length, then its bytes,
    // which are read straight into the picture.
    quint32 length = 0;
    in >> size >> format >> bytesPerLine >> length;
    // The sizes are checked against the bytes' length before a picture is
    // made, so a damaged file cannot ask for a huge one.
    if (in.status() != QDataStream::Ok || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide
        || format <= QImage::Format_Invalid || format >= QImage::NImageFormats
        || qint64(bytesPerLine) * size.height() != qint64(length))
        return {};
    QImage image(size, QImage::Format(format));
    if (image.isNull() || image.depth() != 32 || image.bytesPerLine() != bytesPerLine ||
        image.sizeInBytes() != qsizetype(length))
        return {};
    if (in.readRawData(reinterpret_cast<char*>(image.bits()), int(length)) != int(length)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return {};
    }
    return image;
}

void readFile(Store& s)
{
    // Read through the checked opener: a folder, pipe or device in the
    // file's place is never waited on, and no more than the limit is read.
    QByteArray bytes;
    if (modRegularFile::read(s.file, kMaxFileSize, bytes) != modRegularFile::Status::Opened)
        return;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    QString state;
    quint32 count = 0;
    in >> magic >> state >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || state != s.state)
        return;
    QHash<QString, std::shared_ptr<Entry>> entries;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint64 changed = 0;
        qint64 size = 0;
        quint32 pictures = 0;
        in >> key >> changed >> size >> pictures;
        if (in.status() != QDataStream::Ok)
            return;
        auto entry = std::make_shared<Entry>();
        entry->own = {changed, size};
        for (quint32 p = 0; p < pictures; ++p) {
            QImage image = readImage(in);
            if (image.isNull())
                return;
            const QSize size = image.size();
            entry->pixmaps.append({size, QPixmap::fromImage(std::move(image))});
        }
        quint32 modes = 0;
        in >> modes;
        for (quint32 m = 0; m < modes && in.status() == QDataStream::Ok; ++m) {
            QString modeKey;
            in >> modeKey;
            QImage image = readImage(in);
            if (image.isNull())
                return;
            entry->modes.insert(modeKey, QPixmap::fromImage(std::move(image)));
        }
        if (in.status() != QDataStream::Ok)
            return;
        entries.insert(key, entry);
    }
    s.entries = std::move(entries);
}

} // namespace

void open(const QString& file)
{
    Store& s = store();
    if (s.opened && s.file == file)
        return;
    forget();
    s.file = file;
    s.opened = true;
    if (!file.isEmpty()) {
        // The theme is looked at once a run: the pictures saved at the end
        // are those drawn from the theme as it was found here.
        s.state = themeState();
        readFile(s);
    }
}

QIcon icon(const QString& key, const QString& ownFile, const std::function<QIcon()>& make)
{
    Store& s = store();
    auto source = std::make_shared<Source>();
    source->make = make;
    const Stamp own = stampOf(ownFile);
    std::shared_ptr<Entry>& entry = s.entries[key];
    if (entry && entry->own == own && !entry->pixmaps.isEmpty())
        return QIcon(new KeptEngine(entry, source));
    // Not kept, or drawn from a file of ours that changed since.
    const QIcon made = source->get();
    if (made.isNull()) {
        s.entries.remove(key);
        return made;
    }
    entry = std::make_shared<Entry>();
    entry->own = own;
    return QIcon(new KeptEngine(entry, source));
}

QIcon themeIcon(const QString& name)
{
    return icon(QStringLiteral("theme:") + name, QString(), [name] { return QIcon::fromTheme(name); });
}

bool save()
{
    Store& s = store();
    if (s.file.isEmpty() || !s.changed)
        return true;
    QSaveFile file(s.file);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    QList<std::pair<QString, std::shared_ptr<Entry>>> kept;
    for (auto it = s.entries.constBegin(); it != s.entries.constEnd(); ++it)
        if (it.value() && !it.value()->pixmaps.isEmpty())
            kept.append({it.key(), it.value()});
    const QString look = qApp ? lookOf(QGuiApplication::palette()) : QString();
    out << kMagic << s.state << quint32(kept.size());
    for (const auto& [key, entry] : std::as_const(kept)) {
        QList<QImage> images;
        for (const auto& [size, pm] : std::as_const(entry->pixmaps))
            if (const QImage image = pm.toImage(); image.depth() == 32)
                images << image;
        out << key << entry->own.changed << entry->own.size << quint32(images.size());
        for (const QImage& image : std::as_const(images))
            writeImage(out, image);
        // Only those of the look the program has now: the file does not grow
        // with every palette it was run under.
        QList<std::pair<QString, QImage>> modes;
        for (auto m = entry->modes.constBegin(); m != entry->modes.constEnd(); ++m)
            if (const QImage image = m.value().toImage(); image.depth() == 32 && m.value().devicePixelRatio() == 1.0
                && m.key().endsWith(look))
                modes.append({m.key(), image});
        out << quint32(modes.size());
        for (const auto& [modeKey, image] : std::as_const(modes)) {
            out << modeKey;
            writeImage(out, image);
        }
    }
    if (out.status() != QDataStream::Ok || !file.commit())
        return false;
    s.changed = false;
    return true;
}

void forget()
{
    Store& s = store();
    s.entries.clear();
    s.file.clear();
    s.state.clear();
    s.opened = false;
    s.changed = false;
}

} // namespace modKeptPictures
