#include "core/files/modFilePathsCommon.h"
#include "widgets/controls/modKeptPictures.h"
#include "widgets/controls/modSvgIcons.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QSize kSizes[] = {{16, 16}, {32, 32}};
const QIcon::Mode kModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};

QImage argb(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

QImage painted(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    icon.paint(&p, QRect(QPoint(), size), Qt::AlignCenter, mode);
    return image;
}

class KeptPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        own = folder.filePath(QStringLiteral("line.svg"));
        ASSERT_TRUE(QFile::copy(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/designer/tool-line.svg"),
                                own));
        file = folder.filePath(QStringLiteral("kept.dat"));
        modKeptPictures::open(file);
    }
    void TearDown() override { modKeptPictures::forget(); }

    // The picture under "line", counting how often it is drawn afresh.
    QIcon line()
    {
        return modKeptPictures::icon(QStringLiteral("line"), own, [this] {
            ++made;
            return modSvgIcons::icon(own);
        });
    }

    // As the next run starts: only the file is left.
    void nextRun()
    {
        modKeptPictures::forget();
        modKeptPictures::open(file);
    }

    QTemporaryDir folder;
    QString own;
    QString file;
    int made = 0;
};

// What one run drew, the next draws from the file, pixel for pixel in every
// size and mode and painted into a rectangle, without making the picture;
// a size the file does not hold is drawn by the picture, made then.
TEST_F(KeptPictures, TheNextRunDrawsWhatTheLastOneDrewWithoutMakingThePicture)
{
    const QIcon first = line();
    EXPECT_EQ(made, 1);
    const QIcon drawnBy = modSvgIcons::icon(own);
    for (const QIcon::Mode mode : kModes)
        EXPECT_TRUE(argb(first.pixmap(kSizes[0], mode)) == argb(drawnBy.pixmap(kSizes[0], mode))) << int(mode);
    ASSERT_TRUE(modKeptPictures::save());
    ASSERT_TRUE(QFile::exists(file));

    nextRun();
    const QIcon kept = line();
    EXPECT_EQ(made, 1) << "drawn from the file";
    for (const QIcon::Mode mode : kModes) {
        SCOPED_TRACE(int(mode));
        EXPECT_EQ(kept.actualSize(kSizes[0], mode), drawnBy.actualSize(kSizes[0], mode));
        EXPECT_TRUE(argb(kept.pixmap(kSizes[0], mode)) == argb(drawnBy.pixmap(kSizes[0], mode)));
        EXPECT_TRUE(painted(kept, kSizes[0], mode) == painted(drawnBy, kSizes[0], mode));
    }
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(argb(kept.pixmap(kSizes[1])) == argb(drawnBy.pixmap(kSizes[1])));
    EXPECT_EQ(made, 2) << "another size is drawn by the picture";

    // That size is kept as well from then on.
    ASSERT_TRUE(modKeptPictures::save());
    nextRun();
    const QIcon both = line();
    for (const QSize& size : kSizes)
        EXPECT_TRUE(argb(both.pixmap(size)) == argb(drawnBy.pixmap(size)));
    EXPECT_EQ(made, 2);
}

// Whatever drew a kept picture that is no longer as it was draws it afresh:
// our own file changed, another icon theme, a damaged file. A picture the
// window does not have stays a null icon and nothing is written for it.
TEST_F(KeptPictures, WhatChangedSinceIsDrawnAfreshAndNoPictureStaysNull)
{
    line().pixmap(kSizes[0]);
    ASSERT_TRUE(modKeptPictures::save());

    {
        QFile svg(own);
        ASSERT_TRUE(svg.open(QIODevice::Append));
        svg.write("\n");
    }
    nextRun();
    line().pixmap(kSizes[0]);
    EXPECT_EQ(made, 2) << "our file changed";
    ASSERT_TRUE(modKeptPictures::save());

    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("another-theme"));
    nextRun();
    line().pixmap(kSizes[0]);
    QIcon::setThemeName(theme);
    EXPECT_EQ(made, 3) << "another theme";

    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray("QKP1 not a picture file at all", 30));
    }
    nextRun();
    EXPECT_FALSE(line().pixmap(kSizes[0]).isNull());
    EXPECT_EQ(made, 4) << "a damaged file";

    const QString none = folder.filePath(QStringLiteral("none.dat"));
    modKeptPictures::forget();
    modKeptPictures::open(none);
    int asked = 0;
    const QIcon missing = modKeptPictures::icon(QStringLiteral("missing"), QString(), [&asked] {
        ++asked;
        return QIcon();
    });
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(modKeptPictures::save());
    EXPECT_FALSE(QFile::exists(none)) << "nothing drawn, nothing written";
}

} // namespace

// The kept file is read as outside input: a pipe in its place is not waited
// on, and a picture whose stored size does not match its bytes is not made.
TEST_F(KeptPictures, APipeOrADamagedPictureSizeInTheFileIsDrawnAfresh)
{
    line().pixmap(kSizes[0]);
    ASSERT_TRUE(modKeptPictures::save());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    QByteArray bytes = kept.readAll();
    kept.close();
    // The 16 x 16 picture's stored size, as two big-endian numbers.
    const QByteArray size("\0\0\0\x10\0\0\0\x10", 8);
    ASSERT_GE(bytes.indexOf(size), 0);
    bytes.replace(bytes.indexOf(size), size.size(), QByteArray("\0\0\x40\0\0\0\x40\0", 8));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write(bytes);
    kept.close();
    nextRun();
    EXPECT_FALSE(line().pixmap(kSizes[0]).isNull());
    EXPECT_EQ(made, 2) << "a picture of a size its bytes do not hold";

    ASSERT_TRUE(QFile::remove(file));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    nextRun();
    EXPECT_FALSE(line().pixmap(kSizes[0]).isNull());
    EXPECT_EQ(made, 3) << "a pipe in the file's place";
}

namespace {

// The application's style, counting the pictures it makes for the modes.
class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override
    {
        ++made;
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
    mutable int made = 0;
};

} // namespace

// The other modes the style made are kept as well: the next run draws them
// without the style while the style and the palette are the same; under
// other colours the style makes them again, as it makes them now.
TEST_F(KeptPictures, TheModesTheStyleMadeAreKeptWhileThePaletteIsTheSame)
{
    const QString name = QApplication::style()->name();
    const QPalette before = QGuiApplication::palette();
    auto* counting = new CountingStyle(QStyleFactory::create(name));
    QApplication::setStyle(counting);
    const QImage disabled = argb(line().pixmap(kSizes[0], QIcon::Disabled));
    EXPECT_EQ(counting->made, 1);
    ASSERT_TRUE(modKeptPictures::save());

    nextRun();
    EXPECT_TRUE(argb(line().pixmap(kSizes[0], QIcon::Disabled)) == disabled);
    EXPECT_EQ(counting->made, 1) << "drawn from the file";

    QPalette other = before;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::Light,
                                           QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Base})
        other.setColor(role, QColor(120, 20, 40));
    QApplication::setPalette(other);
    nextRun();
    const QImage now = argb(line().pixmap(kSizes[0], QIcon::Disabled));
    EXPECT_EQ(counting->made, 2) << "made again under other colours";
    EXPECT_TRUE(now == argb(modSvgIcons::icon(own).pixmap(kSizes[0], QIcon::Disabled)));
    // The file keeps the modes of the palette the program has when it saves.
    ASSERT_TRUE(modKeptPictures::save());
    const qint64 withOne = QFileInfo(file).size();
    QApplication::setPalette(before);
    nextRun();
    (void)line().pixmap(kSizes[0], QIcon::Disabled);
    ASSERT_TRUE(modKeptPictures::save());
    EXPECT_EQ(QFileInfo(file).size(), withOne);
    EXPECT_EQ(counting->made, 4);
    QApplication::setStyle(QStyleFactory::create(name));
}
