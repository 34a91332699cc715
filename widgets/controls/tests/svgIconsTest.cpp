/*
 * Each SVG in the designer images folder is loaded twice, through modSvgIcons and as a plain
 * QIcon, and the two are compared as pixmaps and as painted output, for 4 sizes times 4 modes, 16
 * pairs a file.
 */
#include "core/files/modFilePathsCommon.h"
#include "widgets/controls/modSvgIcons.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

// Our pictures drawn from one parse look exactly as Qt's own SVG icons draw
// them, at every size and mode the windows ask for.
TEST(SvgIcons, DrawTheSamePixelsAsQtsOwnSvgIcons)
{
    const QDir folder(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer"));
    const QStringList files = folder.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // A missing or empty folder lists nothing; the loop would then run zero times and the test
    // would pass without comparing a picture.
    ASSERT_FALSE(files.isEmpty());
    // One wide and one tall size also compare how a picture is fitted into an unequal rectangle.
    const QSize sizes[] = {{16, 16}, {32, 32}, {24, 16}, {20, 40}};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = folder.filePath(file);
        const QIcon ours = modSvgIcons::icon(path);
        const QIcon qts(path);
        // Checked first, since two null icons would give equal empty images below.
        ASSERT_FALSE(ours.isNull());
        for (const QSize& size : sizes)
            for (const QIcon::Mode mode : modes) {
                SCOPED_TRACE(QStringLiteral("%1x%2 mode %3").arg(size.width()).arg(size.height()).arg(int(mode)).toStdString());
                EXPECT_EQ(ours.actualSize(size, mode), qts.actualSize(size, mode));
                const QImage a = ours.pixmap(size, mode).toImage();
                const QImage b = qts.pixmap(size, mode).toImage();
                EXPECT_EQ(a.size(), b.size());
                // QImage's == is false for differing formats, so both are brought to one.
                EXPECT_TRUE(a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32));
                // Painted into a rectangle, as buttons draw their icons.
                QImage paintedOurs(size, QImage::Format_ARGB32_Premultiplied);
                QImage paintedQts(size, QImage::Format_ARGB32_Premultiplied);
                // A new QImage holds uninitialised pixels, which would show wherever the icon is
                // transparent.
                paintedOurs.fill(Qt::white);
                paintedQts.fill(Qt::white);
                {
                    QPainter p(&paintedOurs);
                    ours.paint(&p, QRect(QPoint(), size), Qt::AlignCenter, mode);
                }
                {
                    QPainter p(&paintedQts);
                    qts.paint(&p, QRect(QPoint(), size), Qt::AlignCenter, mode);
                }
                EXPECT_TRUE(paintedOurs == paintedQts);
            }
    }
    // The loop only meets files that exist, so a missing one is tried here.
    EXPECT_TRUE(modSvgIcons::icon(folder.filePath(QStringLiteral("no-such-picture.svg"))).isNull());
}
