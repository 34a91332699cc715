// Picture files: written in the format the name says or refused, JPEG
// quality kept in range, the kind read from the content whatever the name,
// and a damaged file read as no picture.
#include "testsupport/waitFor.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "images/controls/jDocumentSnapshot.h"
#include "images/controls/jFetchImage.h"
#include "images/controls/jImageSource.h"
#include "images/editor/frmImageEditor.h"
#include "images/files/modImageFiles.h"
#include "images/preview/frmImagePreview.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ImageFiles, TheNameChoosesTheFormatOrTheSaveIsRefused)
{
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkRed);
    // Read back by Qt's readers where they read the format, else by the
    // file's signature; the portable maps are their raw variants.
    struct Case {
        const char* name;
        bool saved;
        const char* format;
        const char* signature;
    } cases[] = {
        {"a.JPG", true, "jpeg", "\xFF\xD8\xFF"}, {"a.jpeg", true, "jpeg", "\xFF\xD8\xFF"},
        {"b.png", true, "png", "\x89PNG"},        {"c.bmp", true, "bmp", "BM"},
        {"d.tif", true, "tiff", nullptr},          {"d.tiff", true, "tiff", nullptr},
        {"e.gif", true, "gif", "GIF8"},            {"f.ico", true, "ico", nullptr},
        {"g.pbm", true, "pbm", "P4"},              {"h.pgm", true, "pgm", "P5"},
        {"i.ppm", true, "ppm", "P6"},              {"j.tga", true, "tga", nullptr},
        {"k.wbmp", true, "wbmp", nullptr},         {"l.xbm", true, "xbm", "#define"},
        {"m.xpm", true, "xpm", "/* XPM */"},       {"n.psd", true, nullptr, "8BPS\x00\x01"},
        {"o.jng", true, nullptr, "\x8BJNG\r\n\x1A\n"},
        // Formats only read, by Qt and FreeImage alike.
        {"p.cut", false, "", nullptr}, {"q.dds", false, "", nullptr}, {"r.iff", false, "", nullptr},
        {"s.lbm", false, "", nullptr}, {"t.koa", false, "", nullptr}, {"u.mng", false, "", nullptr},
        {"v.pcd", false, "", nullptr}, {"w.pcx", false, "", nullptr}, {"x.ras", false, "", nullptr},
        // No picture format at all.
        {"y.txt", false, "", nullptr}, {"z.emf", false, "", nullptr}, {"noextension", false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QString error;
        EXPECT_EQ(modImageFiles::savePicture(image, path, 90, &error), c.saved) << error.toStdString();
        EXPECT_EQ(QFile::exists(path), c.saved);
        if (!c.saved) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (c.signature) {
            EXPECT_TRUE(bytes.startsWith(QByteArray(c.signature))) << bytes.left(16).toHex().toStdString();
        }
        if (c.format) {
            QImageReader reader(path, c.format);
            EXPECT_EQ(reader.read().size(), image.size()) << reader.errorString().toStdString();
        }
    }
    // Photoshop's header holds the height, the width and 3 channels of 8 bits.
    QFile psd(dir.filePath(QStringLiteral("n.psd")));
    ASSERT_TRUE(psd.open(QIODevice::ReadOnly));
    const QByteArray header = psd.read(26);
    ASSERT_EQ(header.size(), 26);
    const auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | static_cast<quint8>(header[at + i]);
        return v;
    };
    EXPECT_EQ(be(12, 2), 3u);
    EXPECT_EQ(be(14, 4), 30u);
    EXPECT_EQ(be(18, 4), 40u);
    EXPECT_EQ(be(22, 2), 8u);
    // A GIF keeps the picture's colour through its palette.
    const QImage gif(dir.filePath(QStringLiteral("e.gif")));
    EXPECT_EQ(gif.pixelColor(20, 15), QColor(Qt::darkRed));
    // Out-of-range qualities are held to 1..100, never passed on.
    for (int quality : {-5, 0, 1000}) {
        const QString path = dir.filePath(QStringLiteral("q%1.jpg").arg(quality));
        EXPECT_TRUE(modImageFiles::savePicture(image, path, quality));
        EXPECT_FALSE(QImageReader(path).read().isNull());
    }
    // A PNG named .jpg is a PNG to the reader; bytes that are no picture
    // read as none.
    QFile::copy(dir.filePath(QStringLiteral("b.png")), dir.filePath(QStringLiteral("really-png.jpg")));
    EXPECT_EQ(modImageFiles::fileType(dir.filePath(QStringLiteral("really-png.jpg"))), "png");
    QFile bad(dir.filePath(QStringLiteral("bad.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("\x89PNG\r\n\x1a\n-cut-");
    bad.close();
    QString error;
    EXPECT_TRUE(modImageFiles::loadPicture(bad.fileName(), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

} // namespace


namespace {

// The bytes of a picture field holding a grey picture of that size.
QVariant greyPictureBytes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    clsFieldValue value;
    value.loadFromPicture(makePicture(image));
    return value.getValue();
}

// The Image Preview dialog shows a picture value's size and answers a new
// value only when the picture was changed and Ok pressed.
TEST(ImagePreview, AnswersOnlyAChangedPicture)
{
    const QVariant bytes = greyPictureBytes(QSize(640, 480));
    frmImagePreview preview;
    preview.setImageBytes(bytes);
    EXPECT_EQ(preview.imageSizeText(), "Image size:  640 x 480");
    preview.cmdOK->click();
    EXPECT_FALSE(preview.getExitStatus());

    frmImagePreview changed;
    changed.setImageBytes(bytes);
    QImage other(200, 100, QImage::Format_RGB32);
    other.fill(Qt::blue);
    changed.jImageSource1->jFetchImage1->setFetchedImage(makePicture(other));
    emit changed.jImageSource1->jFetchImage1->imageFetched(changed.jImageSource1->jFetchImage1->getImageData());
    EXPECT_EQ(changed.imageSizeText(), "Image size:  200 x 100");
    changed.cmdOK->click();
    EXPECT_TRUE(changed.getExitStatus());
    clsFieldValue answer;
    answer.setValue(changed.getImageBytes());
    EXPECT_EQ(answer.generatePicture()->image().size(), QSize(200, 100));
}

// Edit without a picture opens the editor on the sample picture; its
// Cancel changes nothing, its Ok takes the edited picture in and tells.
TEST(ImagePreview, EditWithoutAPictureStartsTheEditorOnTheSample)
{
    jFetchImage fetch;
    int fetched = 0;
    QObject::connect(&fetch, &jFetchImage::imageFetched, [&] { ++fetched; });
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        bool opened = false;
        // Stopped with the step, should the editor never come.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* editor = qobject_cast<frmImageEditor*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            opened = true;
            ok ? editor->cmdOK_Click() : editor->cmdCancel_Click();
        });
        answer.start(0);
        QTest::mouseClick(fetch.cmdEdit, Qt::LeftButton);
        EXPECT_TRUE(opened);
    }
    EXPECT_EQ(fetched, 1);
    ASSERT_NE(fetch.getFetchedImage(), nullptr);
    EXPECT_FALSE(fetch.getFetchedImage()->image().isNull());
}

// The picture handed in before the dialog opens is fitted to the area the
// dialog gives it, not to the size the area had before it was laid out.
TEST(ImagePreview, APictureGivenBeforeTheDialogOpensFillsItsArea)
{
    const QSize picture(640, 480);
    frmImagePreview preview;
    preview.setImageBytes(greyPictureBytes(picture));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview, kWaitForDefaultMs));
    QLabel* area = preview.jImageSource1->imgOrig;
    const QSize room = area->contentsRect().size() - QSize(8, 8);
    ASSERT_GT(room.width(), 100);
    EXPECT_EQ(area->pixmap().size(), picture.scaled(room, Qt::KeepAspectRatio));

    // A larger dialog fits the picture to its larger area, and a smaller
    // one again to the smaller area.
    // The window system answers a resize when it gets to it: the dialog
    // and its area are waited for at their new sizes.
    const QSize opened = preview.size();
    QSize before = room;
    for (const QSize size : {opened + QSize(200, 150), opened}) {
        preview.resize(size);
        WAIT_FOR_EQ(preview.size(), size);
        WAIT_FOR_TRUE(area->contentsRect().size() - QSize(8, 8) != before);
        const QSize now = area->contentsRect().size() - QSize(8, 8);
        WAIT_FOR_EQ(area->pixmap().size(), picture.scaled(now, Qt::KeepAspectRatio));
        before = now;
    }
}

} // namespace

namespace {

// A design's thumbnail fitted into the snapshot control: one that fits at
// its own size, a larger one shrunk keeping its shape; none from a missing
// file.
TEST(DocumentSnapshot, FitsTheThumbnailOrShowsNothing)
{
    jDocumentSnapshot snapshot;
    snapshot.resize(300, 200);
    snapshot.setSnapshotFromFile(QStringLiteral("/nonexistent/design.kvq"));
    EXPECT_FALSE(snapshot.hasSnapshot());
    EXPECT_TRUE(snapshot.pictureRect().isNull());
    snapshot.setSnapshotFromDocument(nullptr);
    EXPECT_FALSE(snapshot.hasSnapshot());

    auto document = std::make_shared<clsDocument>();
    ASSERT_NE(document->getKVQHeader(), nullptr);
    document->getKVQHeader()->setSnapshot(std::make_shared<QImage>(100, 50, QImage::Format_RGB32));
    snapshot.setSnapshotFromDocument(document);
    ASSERT_TRUE(snapshot.hasSnapshot());
    EXPECT_EQ(snapshot.pictureRect().size(), QSize(100, 50));
    EXPECT_EQ(snapshot.pictureRect().center(), snapshot.rect().center());
    document->getKVQHeader()->setSnapshot(std::make_shared<QImage>(1000, 500, QImage::Format_RGB32));
    snapshot.setSnapshotFromDocument(document);
    // 300 x 200 less 10 pixels of margin on each side: 280 wide at 2:1.
    EXPECT_EQ(snapshot.pictureRect().size(), QSize(280, 140));
    snapshot.clearSnapshot();
    EXPECT_FALSE(snapshot.hasSnapshot());
}

} // namespace
