/*
 * Serves SVG files as icons. icon() parses a path once into a shared Picture and returns a QIcon
 * whose SvgEngine points to it. Painting goes through pixmap(), which renders a size and mode on
 * first request and keeps the result in the Picture, so icons and clones of one path share a
 * single cache.
 */
#include "widgets/controls/modSvgIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace {

// One parsed file and the pixmaps drawn from it so far.
struct Picture {
    QSvgRenderer renderer;
    QHash<QString, QPixmap> pixmaps;
};

class SvgEngine : public QIconEngine {
public:
    explicit SvgEngine(std::shared_ptr<Picture> picture) : m_picture(std::move(picture)) {}

    // The clone shares the Picture, so copying an icon neither parses the file again nor loses
    // pixmaps already drawn.
    QIconEngine* clone() const override { return new SvgEngine(m_picture); }
    QString key() const override { return QStringLiteral("quillory-svg"); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The size comes from really drawing the pixmap; it is then kept, so a paint of the same
        // size and mode reuses it.
        const QPixmap pm = pixmap(size, mode, state);
        return pm.isNull() ? QSize() : pm.size();
    }

    // The picture scaled into size keeping its proportions, on a
    // transparent ground; other modes than Normal are made from it by the
    // style, as for any icon without a picture of that mode.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The key uses the size asked for, not the size drawn: 16 by 16 in Normal mode gives
        // "16x16/0".
        const QString cacheKey = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        if (const auto found = m_picture->pixmaps.constFind(cacheKey); found != m_picture->pixmaps.constEnd())
            return *found;
        // A 48 by 24 picture asked for at 16 by 16 becomes 16 by 8. An empty size gives a null
        // pixmap, as nothing could be painted on it.
        QSize actual = m_picture->renderer.defaultSize();
        if (!actual.isNull())
            actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty())
            return QPixmap();
        QPixmap pm(actual);
        pm.fill(Qt::transparent);
        {
            // The painter has to finish before the style reads the pixmap below.
            QPainter p(&pm);
            m_picture->renderer.render(&p);
        }
        if (mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        m_picture->pixmaps.insert(cacheKey, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a screen with a pixel ratio of 2, a 16 by 16 rectangle asks for 32 by 32 pixels,
        // which keeps the picture sharp.
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    std::shared_ptr<Picture> m_picture;
};

} // namespace

namespace modSvgIcons {

QIcon icon(const QString& path)
{
    static QHash<QString, std::shared_ptr<Picture>> parsed;
    // A new path gets an empty slot here, filled through the reference. A file that failed to
    // parse keeps its slot too, so later calls return a null icon without reading it again.
    std::shared_ptr<Picture>& picture = parsed[path];
    if (!picture) {
        picture = std::make_shared<Picture>();
        picture->renderer.load(path);
    }
    return picture->renderer.isValid() ? QIcon(new SvgEngine(picture)) : QIcon();
}

} // namespace modSvgIcons
