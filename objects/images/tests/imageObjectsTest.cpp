// Image objects on a card: stored blocks byte for byte, the edits at
// pixels, pictures from a SQLite BLOB column (raw and OLE-wrapped), from a
// path in a record (inside and outside the picture folders) and answered
// at print time.
#include "core/container/modPictureFile.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "document/clsDocument.h"
#include "objects/images/clsDBImage.h"
#include "objects/images/clsFieldValue.h"
#include "objects/images/clsImageAttributes.h"
#include "objects/images/clsUserImage.h"
#include "objects/images/modAccessBitmapObject.h"
#include "objects/images/modDBPicture.h"
#include "objects/images/modImageTone.h"
#include "objects/images/modPicturePaths.h"
#include "testsupport/sqliteRecords.h"
#include "objects/shapes/tests/shapeTestSupport.h"
#include "testsupport/fakeShellServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QBuffer>
#include <QDir>
#include <sys/stat.h>
#include <functional>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shapeTest;

namespace {

// A 4 x 2 pixel picture at 100 dpi (40 x 20 mils): left half red, right
// half blue.
QImage sample()
{
    // The whole image is filled blue first and the left two columns are then painted red, so x = 0
    // and 1 are red and x = 2 and 3 blue in both rows. The tests below tell flips, turns and crops
    // apart by which of the two colours turns up at a probe.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // 3937 dots per metre times 0.0254 is 100 dpi to within rounding. At that resolution a pixel
    // is 10 mils wide, which is what the crop box and the widths expected further down count on.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return image;
}

// Gives the image as the bytes of a file in the named format, written through a buffer in memory.
// JPEG changes the colours a little, so tests that feed it in compare against thresholds and not
// against exact values.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// Writing, reading into a fresh object and writing again must give the same text. That alone would
// miss a property that is left out of the text altogether, so the picture and the path are also
// checked through their getters.
TEST(ImageObjects, BlocksRoundTripByteForByte)
{
    clsImage image;
    image.setOriginalImage(makePicture(sample(), 100, 100));
    image.reshape(100, 200, 3000, 1000);
    image.setAngle(90);
    // The path holds angle brackets, the characters the block's own tags are made of. It has to
    // come back whole and must not be taken for a tag.
    image.setOriginalPath(QStringLiteral("C:\\<photos>\\a.bmp"));
    const QString text = image.writeObject();
    clsImage copy;
    copy.readObject(text);
    EXPECT_EQ(copy.writeObject(), text);
    ASSERT_TRUE(copy.getOriginalImage());
    // Pixel (3, 1) is the bottom right corner, in the blue half: the picture was really decoded,
    // with its columns in the right order.
    EXPECT_EQ(copy.getOriginalImage()->image().pixel(3, 1), qRgb(0, 0, 255));
    EXPECT_EQ(copy.getOriginalPath(), QStringLiteral("C:\\<photos>\\a.bmp"));
    // Written into a document's text, the block lands after what is there,
    // the same text; the stored picture too, before and after decoding.
    for (const clsImage* written : {&copy, &image}) {
        QString out = QStringLiteral("<Layer>\r\n");
        written->appendObject(out);
        EXPECT_EQ(out, QStringLiteral("<Layer>\r\n") + text);
    }

    // Each of the three objects is given at least one value of its own, so that the text compared
    // below holds something a faulty reader could lose.
    clsDBImage db;
    db.setDBText(QStringLiteral("<<Photo>>"));
    clsUserImage user;
    user.getVFFillIn().setFieldName(QStringLiteral("Visitor photo"));
    clsImageAttributes attributes;
    attributes.setBrightness(-20);
    attributes.setExposure(1.5);
    for (const infPersistent* o : std::initializer_list<const infPersistent*>{&db, &user, &attributes}) {
        SCOPED_TRACE(o->className().toStdString());
        const QString block = o->writeObject();
        // The fresh object is made from its class name alone, so this also covers the registration
        // of the three classes. An unknown name, or an object that is not persistent, ends the
        // test here before the pointer is used.
        const auto made = std::dynamic_pointer_cast<infPersistent>(modClasses::kvqCreateObject(o->className()));
        ASSERT_TRUE(made);
        made->readObject(block);
        EXPECT_EQ(made->writeObject(), block);
    }

    // A field name between the <#DBF#> markers is accepted on reading and comes out in the
    // <<Photo>> form that the rest of the code works with.
    clsDBImage old;
    old.readObject(QStringLiteral("<#DBF#>Photo<##DBF##>"));
    EXPECT_EQ(old.getDBText(), QStringLiteral("<<Photo>>"));
    clsImage angles;
    // A stored angle of 2 reads as 180 degrees and not as 2 degrees. The block has no aspect
    // element, and the aspect then reads as not maintained.
    angles.readObject(QStringLiteral("<Image><Angle>2</Angle></Image>"));
    EXPECT_EQ(angles.getAngle(), 180.0);
    EXPECT_FALSE(angles.getMaintainAspect());
    clsImageAttributes noExposure;
    // Elements missing from a block need usable values: exposure becomes 1.0, which changes no
    // pixel, and the crop bounds become an empty box.
    noExposure.readObject(QStringLiteral("<ImageAttributes><Flip>1</Flip></ImageAttributes>"));
    EXPECT_EQ(noExposure.getExposure(), 1.0);
    EXPECT_EQ(noExposure.getCropBounds(), clsBoundingBox(0, 0, 0, 0));
}

TEST(ImageObjects, EditsAtPixels)
{
    const PicturePtr original = makePicture(sample(), 100, 100);
    struct Case {
        const char* name;
        int flip, angle, brightness, contrast;
        double exposure;
        bool crop;
        int width, height;
        QPoint probe;
        QRgb expected;
    };
    // Each row gives the edits, the resulting size and one pixel. Angles go to the nearest quarter
    // turn: 45 makes 4 x 2 into 2 x 4 with blue at the top, so the turn is counterclockwise, while
    // 44 does nothing. Flipping both ways and turning by 180 cancel out, so red is back at (0, 0).
    // The gamma row probes pure blue, because a gamma curve leaves 0 and 255 where they are.
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 1.0, false, 4, 2, {0, 0}, qRgb(255, 0, 0)},
        {"flip", 1, 0, 0, 0, 1.0, false, 4, 2, {0, 0}, qRgb(0, 0, 255)},
        {"quarter turn", 0, 45, 0, 0, 1.0, false, 2, 4, {0, 0}, qRgb(0, 0, 255)},
        {"44 degrees is no turn", 0, 44, 0, 0, 1.0, false, 4, 2, {0, 0}, qRgb(255, 0, 0)},
        {"flip both and half turn", 3, 180, 0, 0, 1.0, false, 4, 2, {0, 0}, qRgb(255, 0, 0)},
        {"crop to the blue half", 0, 0, 0, 0, 1.0, true, 2, 2, {0, 0}, qRgb(0, 0, 255)},
        {"gamma", 0, 0, 0, 0, 2.0, false, 4, 2, {3, 0}, qRgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsImageAttributes a;
        a.setFlip(c.flip);
        a.setAngle(c.angle);
        a.setBrightness(c.brightness);
        a.setContrast(c.contrast);
        a.setExposure(c.exposure);
        a.setCropEnabled(c.crop);
        // The box is in mils: 20 mils at 100 dpi are 2 pixels, so it covers columns 2 and 3 of
        // both rows, the blue half. It is set in every case, which also shows that it has no
        // effect while cropping is off.
        const clsBoundingBox crop(20, 0, 20, 20);
        a.setCropBounds(&crop);
        const PicturePtr done = a.getProcessedImage(original);
        ASSERT_TRUE(done);
        // Compares the pointers, not the pixels: even with nothing to edit the result is a picture
        // of its own, so the original is not handed out under another name.
        EXPECT_NE(done, original);
        EXPECT_EQ(done->widthPixels(), c.width);
        EXPECT_EQ(done->heightPixels(), c.height);
        const QColor got(done->image().pixel(c.probe));
        const QColor want(c.expected);
        // Red and blue lie 255 apart in two channels, so a margin of 40 forgives rounding in the
        // edits but cannot mistake one colour for the other.
        EXPECT_NEAR(got.red(), want.red(), 40);
        EXPECT_NEAR(got.green(), want.green(), 40);
        EXPECT_NEAR(got.blue(), want.blue(), 40);
    }
    // Brightness lifts, gamma brightens the middle tones, contrast spreads
    // them.
    QImage grey(2, 2, QImage::Format_RGB32);
    // Pure colours sit at the ends of the tone curves and hardly show a change, so a middle grey
    // is used. A square root curve, for example, would lift 100 to about 160, well above the 130
    // asked for.
    grey.fill(qRgb(100, 100, 100));
    clsImageAttributes g;
    g.setExposure(2.0);
    EXPECT_GT(qRed(g.getProcessedImage(makePicture(grey))->image().pixel(0, 0)), 130);
    clsImageAttributes b;
    b.setBrightness(50);
    EXPECT_GT(qRed(b.getProcessedImage(makePicture(grey))->image().pixel(0, 0)), 130);
    clsImageAttributes k;
    k.setContrast(50);
    // Contrast moves tones away from the middle. 100 lies below it, so the grey has to become
    // darker here, where brightness and gamma made it lighter.
    EXPECT_LT(qRed(k.getProcessedImage(makePicture(grey))->image().pixel(0, 0)), 95);
}

TEST(ImageObjects, NothingToAdjustGivesThePixelsBackExactly)
{
    // Every format comes back as opaque RGB32 at the picture's resolution,
    // each pixel as Qt converts it: translucent, paletted and grey sources.
    QImage argb(5, 3, QImage::Format_ARGB32);
    // Alpha runs from 30 to 230 over the five columns, so no pixel is opaque or fully clear, and
    // the colours vary along both axes. Mixing the alpha into the colours, or swapping rows and
    // columns, would show.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, qRgba(40 * x, 80 * y, 7 * (x + y), 30 + 50 * x));
    // The two resolutions differ on purpose, about 150 dpi across and 100 dpi down: a result that
    // swapped them or copied one to both would fail.
    argb.setDotsPerMeterX(5906);
    argb.setDotsPerMeterY(3937);
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_Indexed8, QImage::Format_Grayscale8}) {
        SCOPED_TRACE(int(format));
        const QImage source = argb.convertToFormat(format);
        const auto toned = modImageTone::adjust(source, 0, 0, 1.0);
        ASSERT_TRUE(toned);
        EXPECT_EQ(toned->format(), QImage::Format_RGB32);
        // QImage's comparison covers size, format and pixels but not the resolution, which is why
        // the dots per metre get checks of their own.
        EXPECT_EQ(*toned, source.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(toned->dotsPerMeterX(), 5906);
        EXPECT_EQ(toned->dotsPerMeterY(), 3937);
    }
    // A null image gives an empty result, so callers have to test the result before they use it.
    EXPECT_FALSE(modImageTone::adjust(QImage(), 0, 0, 1.0));
}

TEST(ImageObjects, ImageDrawsTurnedAndFramedOnTheCard)
{
    // The box spans 100 to 500 across and 100 to 300 down, so red ends and blue begins at x = 300.
    // The first two probes lie in the middle of each half, and the third on the left edge, where
    // the green frame is drawn over the picture.
    Card card(1000, 1000);
    clsImage image;
    image.setOriginalImage(makePicture(sample(), 100, 100));
    image.setMaintainAspect(false);
    image.reshape(100, 100, 400, 200);
    image.getDrawProperties().setDrawPattern(0);
    image.getDrawProperties().setDrawColor(static_cast<int32_t>(kGreen));
    image.draw(card.context);
    EXPECT_EQ(card.at(200, 200), kRed);
    EXPECT_EQ(card.at(400, 200), kBlue);
    EXPECT_EQ(card.at(100, 150), kGreen);

    Card turned(1000, 1000);
    clsImage t;
    t.setOriginalImage(makePicture(sample(), 100, 100));
    t.setMaintainAspect(false);
    t.setAngle(90);
    t.reshape(100, 100, 200, 400);
    // The box given is that of the turned picture, 200 wide and 400 tall, and is reported back as
    // given. The halves now meet at y = 300, blue above and red below, as in the quarter turn of
    // the table above.
    EXPECT_EQ(*t.getBoundingBox(), clsBoundingBox(100, 100, 200, 400));
    t.draw(turned.context);
    EXPECT_EQ(turned.at(200, 150), kBlue);
    EXPECT_EQ(turned.at(200, 450), kRed);

    // The detected mask colour is used for the drawing only.
    Card masked(1000, 1000);
    clsImage m;
    m.setOriginalImage(makePicture(sample(), 100, 100));
    m.getMaskProperties().setApplyMaskColor(true);
    // The sample does not contain this colour. If drawing put a detected colour into the
    // properties, the text written afterwards would differ from the one taken before.
    m.getMaskProperties().setMaskColor(0x123456);
    const QString before = m.writeObject();
    m.draw(masked.context);
    EXPECT_EQ(m.writeObject(), before);
}

// A stored picture is decoded when the object first needs it, not when the
// document is read: a damaged one is reported once, at its first drawing,
// draws its frame alone and is still written back as it was stored.
TEST(ImageObjects, StoredPicturesDecodeOnFirstUseAndDamageIsReportedThen)
{
    clsImage good;
    good.setOriginalImage(makePicture(sample(), 100, 100));
    good.setMaintainAspect(false);
    good.reshape(100, 100, 400, 200);
    good.getDrawProperties().setDrawPattern(0);
    good.getDrawProperties().setDrawColor(static_cast<int32_t>(kGreen));
    const QString text = good.writeObject();
    // A damaged stream: the middle of the packed data changed.
    QString damagedText = text;
    // 19 is the length of the opening tag, so data is the first character of the packed picture
    // and end the one just past its last.
    const qsizetype data = damagedText.indexOf(u"<PicCompressedData>") + 19;
    const qsizetype end = damagedText.indexOf(u"</PicCompressedData>");
    ASSERT_GT(end, data + 8);
    // Four characters from the middle on are changed: A becomes B and anything else becomes A, so
    // each one is certain to differ. The length stays the same, so the tags and stated sizes
    // around the data still hold and the fault comes to light at unpacking. The check above keeps
    // the four inside the data.
    for (qsizetype i = data + (end - data) / 2; i < data + (end - data) / 2 + 4; ++i)
        damagedText[i] = damagedText[i] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    struct Case {
        const char* what;
        const QString* block;
        bool damaged;
    };
    const Case cases[] = {{"sound", &text, false}, {"damaged", &damagedText, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by all tests, so it is emptied for each case; otherwise boxes
        // from earlier cases would be counted here.
        modMessageBox::recorder().clear();
        clsImage read;
        // Reading succeeds for the damaged text as well, since the packed data is not looked into
        // yet.
        ASSERT_TRUE(read.readObject(*c.block));
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << "nothing is decoded while reading";
        EXPECT_EQ(read.writeObject(), *c.block) << "an undecoded picture is written as stored";
        // The copy is taken before the first drawing, so it receives the picture while it is still
        // undecoded and has to cope with the damage by itself.
        clsImage copy;
        copy.assignObject(read);
        Card card(1000, 1000);
        // Drawn twice on purpose: the second drawing must not report the damage again, so one box
        // is expected below and not two.
        read.draw(card.context);
        read.draw(card.context);
        EXPECT_EQ(card.at(200, 200), c.damaged ? kWhite : kRed);
        EXPECT_EQ(card.at(100, 150), kGreen) << "the frame is drawn";
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(u"damaged"));
        }
        // After a failed decoding the object must still hold the stored text. Writing an empty
        // picture instead would destroy what was in the document.
        EXPECT_EQ(read.writeObject(), *c.block) << "a decoded picture is still written as stored";
        // Four pixels at 100 dpi are 40 mils; a picture that cannot be decoded has width 0. This
        // call makes the copy decode, and it comes after the boxes were counted, so the count
        // concerns the first object alone.
        EXPECT_EQ(copy.getOriginalWidth(), c.damaged ? 0 : 40) << "a copy decodes its own";
        EXPECT_EQ(copy.writeObject(), *c.block);
    }
}

TEST(ImageObjects, OleWrapperAndBitmapTest)
{
    const QByteArray bmp = encoded(sample(), "BMP");
    const QByteArray wrapped = modAccessBitmapObject::wrapOleObject(bmp);
    // The wrapper puts 78 bytes before the bitmap and 12 after it. The offsets patched below
    // depend on this layout.
    EXPECT_EQ(wrapped.size(), 78 + bmp.size() + 12);
    EXPECT_TRUE(wrapped.endsWith(QByteArray::fromHex("00AD05FE")));
    EXPECT_EQ(modAccessBitmapObject::unwrapOleObject(wrapped), bmp);
    EXPECT_EQ(modDBPicture::getBinaryValue(wrapped).toByteArray(), bmp);
    QByteArray otherClass = wrapped;
    // Six bytes replace six, so all later offsets stay valid and the class name is what differs. A
    // value whose class is not recognised is handed back with its wrapper untouched.
    otherClass.replace(59, 6, "PBrusx");
    EXPECT_EQ(modDBPicture::getBinaryValue(otherClass).toByteArray(), otherClass);
    // Lengths that run past the bytes give no picture instead of a read
    // outside them.
    QByteArray overrun = wrapped;
    // These two bytes belong to the last four before the data, which begins at 78. With both set
    // to FF the stated length is at least 65,535, far more than an eight-pixel bitmap takes up.
    overrun[74] = '\xFF';
    overrun[75] = '\xFF';
    EXPECT_FALSE(modAccessBitmapObject::unwrapOleObject(overrun));
    // 70 bytes end inside the 78-byte header, so the length fields themselves are cut off.
    EXPECT_FALSE(modAccessBitmapObject::unwrapOleObject(wrapped.left(70)));
    EXPECT_TRUE(modAccessBitmapObject::isBitmap(bmp));
    // The letters BM count at the start of the bytes and nowhere else.
    EXPECT_FALSE(modAccessBitmapObject::isBitmap(QByteArray("xxBMxx")));

    // The second argument chooses the form in which the column keeps its pictures: with 0 a PNG is
    // turned into a bitmap, with 2 further down a bitmap into a JPEG.
    const auto asBitmap = modAccessBitmapObject::valueForColumn(encoded(sample(), "PNG"), 0);
    ASSERT_TRUE(asBitmap);
    EXPECT_TRUE(modAccessBitmapObject::isBitmap(asBitmap->toByteArray()));
    // An empty value is a valid answer: the result is present and holds a null, unlike the empty
    // result that stands for a failure.
    EXPECT_TRUE(modAccessBitmapObject::valueForColumn(QVariant(), 1)->isNull());
    const auto jpeg = modAccessBitmapObject::valueForColumn(bmp, 2);
    // FF D8 are the two bytes every JPEG file begins with.
    EXPECT_TRUE(jpeg->toByteArray().startsWith("\xFF\xD8"));
}

TEST(ImageObjects, DatabaseImageFromSqliteBlobsAndPaths)
{
    // Two files are laid out: photos/7.png inside the picture folder and other.png one level above
    // it. There is none for Id 8, so that record's path leads nowhere.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    const QByteArray jpeg = encoded(sample(), "JPEG");
    QFile inside(folder + QStringLiteral("/7.png"));
    inside.open(QIODevice::WriteOnly);
    inside.write(encoded(sample(), "PNG"));
    inside.close();
    QFile beside(dir.filePath(QStringLiteral("other.png")));
    beside.open(QIODevice::WriteOnly);
    beside.write(encoded(sample(), "PNG"));
    beside.close();

    {
        // The connection and its query live in a block of their own. Qt needs both to be gone
        // before removeDatabase is called, or it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("photos"));
        db.setDatabaseName(dir.filePath(QStringLiteral("Cards.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Cards (Id TEXT, Photo BLOB)")));
        q.prepare(QStringLiteral("INSERT INTO Cards VALUES (?, ?)"));
        // execBatch takes one list per placeholder and builds row n from the nth entry of each.
        // Record 7 thus gets a raw JPEG, 8 a wrapped bitmap and ../other an empty value.
        const QVariantList ids = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("../other")};
        const QVariantList photos = {jpeg, modAccessBitmapObject::wrapOleObject(encoded(sample(), "BMP")), QByteArray()};
        q.addBindValue(ids);
        q.addBindValue(photos);
        ASSERT_TRUE(q.execBatch());

        // The rows as a print job reads them.
        const auto records = testrecords::recordsOf(dir.path(), QStringLiteral("Cards"), {});
        ASSERT_NE(records, nullptr);
        int32_t position = 0;
        struct Case {
            QString text;
            bool picture;
        };
        // The outer order follows the order of insertion. For the third record the path becomes
        // photos/../other.png, which resolves to the file above the folder and is expected to be
        // drawn.
        const std::vector<std::vector<Case>> perRow = {
            {{QStringLiteral("<<Photo>>"), true}, {folder + QStringLiteral("/<<Id>>.png"), true}},
            {{QStringLiteral("<<Photo>>"), true}, {folder + QStringLiteral("/<<Id>>.png"), false}},
            // The record's value names the file, wherever it lies.
            {{folder + QStringLiteral("/<<Id>>.png"), true}},
        };
        for (const auto& row : perRow) {
            // Record positions count from 1, hence the increment before use.
            ASSERT_TRUE(records->setAbsolutePosition(++position));
            for (const Case& c : row) {
                SCOPED_TRACE((records->getFieldValue(QStringLiteral("Id")).toString() + " " + c.text).toStdString());
                // Live data mode makes the object fill its tags from the record set given to the
                // context on the next line.
                Card card(1000, 1000, clsDrawContext::dmLiveData);
                card.context.getDataSet().setRecords(records);
                clsDBImage image;
                image.setDBText(c.text);
                image.getImageProperties().setMaintainAspect(false);
                image.reshape(100, 100, 400, 200);
                const QString block = image.writeObject();
                image.draw(card.context);
                EXPECT_EQ(card.at(150, 150) != kWhite, c.picture);
                if (c.picture) {
                    // Both probes lie well inside their halves, which meet at x = 300. The limit
                    // of 200 leaves room for the colour changes of JPEG.
                    EXPECT_GT(gdi::redOf(card.at(150, 150)), 200);
                    EXPECT_GT(gdi::blueOf(card.at(450, 250)), 200);
                }
                // The record's picture serves this drawing and is not kept in the object. If it
                // were, a saved design would carry one person's photo, and the next card could
                // show it.
                EXPECT_EQ(image.writeObject(), block);
                EXPECT_FALSE(image.getImageProperties().getOriginalImage());
            }
        }
    }
    // By now the block above has released the connection, so its name can be removed and used
    // again.
    QSqlDatabase::removeDatabase(QStringLiteral("photos"));
}

// A path from a record is read when it names a regular file of a picture's
// size; what would block or exhaust the reader, and a web address the
// settings do not allow, is refused. Within one document the first picture
// not read is told once, naming the file and in plain words.
TEST(ImageObjects, RecordPathsReadRegularFilesAndTellTheFirstRefusal)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("p001.png"));
    {
        QFile f(photo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encoded(sample(), "PNG"));
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    // Opening a pipe for reading waits until someone writes to it, and nobody does here: a reader
    // that opened it without looking at the kind of file first would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Sparse: as large as it says, without the disk.
    const QString huge = dir.filePath(QStringLiteral("huge.jpg"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte above the limit is the smallest size that has to be refused.
        ASSERT_TRUE(f.resize(modPictureFile::kMaxFileBytes + 1));
    }
    const QString missing = dir.filePath(QStringLiteral("p404.png"));
    struct Case {
        QString path;
        bool read;
        bool told; // told when it is the first of its document
    };
    // The second case is the same photo with backslashes as separators, which must still be found.
    // /dev/zero can be opened but has no end, so a reader has to refuse it by its kind. The web
    // address points at this machine, so no outside host is involved.
    const Case cases[] = {
        {photo, true, false},
        {QDir::toNativeSeparators(photo).replace(QLatin1Char('/'), QLatin1Char('\\')), true, false},
        {pipe, false, true},
        {QStringLiteral("/dev/zero"), false, true},
        {dir.path(), false, true},
        {huge, false, true},
        {missing, false, true},
        {QStringLiteral("http://127.0.0.1:9/p001.png"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The second pass asks for the same path twice within one document, and the expected
        // number of boxes stays the same. Each pass has a new document, so nothing told in an
        // earlier one can silence it.
        for (const bool secondInDocument : {false, true}) {
            modMessageBox::recorder().clear();
            Card card(1000, 1000, clsDrawContext::dmLiveData);
            auto document = std::make_shared<clsDocument>();
            card.context.setDocument(document);
            // The function stands in for the record: it answers whatever column it is asked for
            // with the path of the case.
            const QByteArray bytes = modPicturePaths::readRecordPicture(
                QStringLiteral("<<Photo>>"), [&](const QString&) { return std::optional<QString>(c.path); },
                &card.context);
            EXPECT_EQ(!bytes.isEmpty(), c.read);
            if (secondInDocument)
                modPicturePaths::readRecordPicture(
                    QStringLiteral("<<Photo>>"), [&](const QString&) { return std::optional<QString>(c.path); },
                    &card.context);
            const auto shown = modMessageBox::recorder().shown();
            ASSERT_EQ(shown.size(), c.told ? 1u : 0u);
            if (c.told) {
                // The box must name the file exactly as the record gave it, and must not show the
                // module's name or the wording of an internal error.
                EXPECT_TRUE(shown.front().text.contains(c.path)) << shown.front().text.toStdString();
                EXPECT_FALSE(shown.front().text.contains(QStringLiteral("modPicturePaths")));
                EXPECT_FALSE(shown.front().text.contains(QStringLiteral("Error in")));
            }
        }
    }
    // Outside a document (a form browsing records) a missing file is not
    // told at all.
    modMessageBox::recorder().clear();
    // The null context stands for having no document, and so no place where the refusal would be
    // told.
    EXPECT_TRUE(modPicturePaths::readOutsidePicture(missing, nullptr).isEmpty());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // A tag naming a column the record lacks names no file: no picture and
    // nothing told, even in a document, where a missing file is told.
    {
        // The answer is an empty optional, meaning that there is no such column. That differs from
        // a column holding the path of a missing file, which the table above expects to be told.
        Card card(1000, 1000, clsDrawContext::dmLiveData);
        auto document = std::make_shared<clsDocument>();
        card.context.setDocument(document);
        EXPECT_TRUE(modPicturePaths::readRecordPicture(
                        QStringLiteral("<<Photo>>"), [](const QString&) { return std::optional<QString>(); },
                        &card.context)
                        .isEmpty());
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    }
}

TEST(ImageObjects, PromptedImageDrawsTheAnswerAndNeverStoresIt)
{
    clsUserImage user;
    user.getImageProperties().setMaintainAspect(false);
    user.reshape(100, 100, 400, 200);
    const QString block = user.writeObject();
    // The object lists itself under type 24 and not under 4, the type of an image stored in the
    // design, so code that looks for one kind does not pick up the other.
    EXPECT_EQ(user.getObjectsOfType(24)->getNumberOfItems(), 1);
    EXPECT_EQ(user.getObjectsOfType(4)->getNumberOfItems(), 0);

    // Without live data the object shows a light green placeholder, so the designer can see where
    // the picture will go.
    Card design(1000, 1000);
    user.draw(design.context);
    EXPECT_EQ(design.at(150, 150), gdi::rgb(128, 255, 128));

    // With live data but no answer yet, the card stays white: the placeholder must not reach a
    // printed card.
    Card before(1000, 1000, clsDrawContext::dmLiveData);
    user.draw(before.context);
    EXPECT_EQ(before.at(150, 150), kWhite);

    user.getVFFillIn().setFilledInValue(encoded(sample(), "JPEG"));
    Card live(1000, 1000, clsDrawContext::dmLiveData);
    user.draw(live.context);
    EXPECT_GT(gdi::redOf(live.at(150, 150)), 200);
    // The answer belongs to one print and must leave the stored text as it was. JFIF is a marker
    // inside the JPEG's header, so its absence shows again that the bytes were not copied in.
    EXPECT_EQ(user.writeObject(), block);
    EXPECT_FALSE(user.writeObject().contains(QStringLiteral("JFIF")));
}

// The bounds setter: an aspect-locked picture (1000 by 500 mils) keeps its
// proportions, the dimension that changes more leading; an unlocked one
// takes the box, turned sideways at 90 degrees.
TEST(ImageObjects, TheBoundsFollowThePicturesProportionsWhenLocked)
{
    // 100 x 50 pixels at 100 dpi are 1000 x 500 mils, a proportion of 2 to 1.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    struct Case {
        const char* what;
        bool locked;
        double angle;
        std::function<void(clsImage&)> change;
        int32_t x, y, width, height; // the physical bounds after it
    };
    // All start at 1000 x 500. For 3000 x 600 the width changes by 2000 and the height by 100, so
    // the width leads and the height becomes 1500. For 1200 x 2500 the height leads and the width
    // becomes 5000. Turned by 90, an outer box of 2000 x 1000 gives physical bounds of 1000 x
    // 2000.
    const Case cases[] = {
        {"wider", true, 0, [](clsImage& i) { i.resize(3000, 600); }, 100, 200, 3000, 1500},
        {"taller", true, 0, [](clsImage& i) { i.resize(1200, 2500); }, 100, 200, 5000, 2500},
        {"unlocked, turned", false, 90, [](clsImage& i) { i.resize(2000, 1000); }, 100, 200, 1000, 2000},
        {"rescaled", false, 0,
         [](clsImage& i) {
             // 101 times 1.5 is 151.5, which has to round up to 152 for the position and the size
             // alike.
             i.reshape(101, 101, 101, 101);
             i.rescale(1.5, 1.5);
         },
         152, 152, 152, 152},
        {"edges crossed", false, 0,
         [](clsImage& i) {
             // The width of 300 less 500 is -200. The box is turned over to a width of 200, with
             // its left edge at 799, one less than 1000 - 200.
             i.reshape(1000, 200, 300, 400);
             i.modify(0, 0, -500, 0);
         },
         799, 200, 200, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsImage image;
        image.setOriginalImage(makePicture(picture, 100, 100));
        image.setMaintainAspect(c.locked);
        image.setAngle(c.angle);
        // Width and height are set one after the other, but 1000 x 500 is the picture's own
        // proportion, so the locked and unlocked cases start from the same box.
        image.setLeft(100);
        image.setTop(200);
        image.setWidth(1000);
        image.setHeight(500);
        ASSERT_EQ(image.isAspectLocked(), c.locked);
        c.change(image);
        const auto box = image.getPhysicalBoundingBox();
        EXPECT_EQ(box->getX(), c.x);
        EXPECT_EQ(box->getY(), c.y);
        EXPECT_EQ(box->getWidth(), c.width);
        EXPECT_EQ(box->getHeight(), c.height);
    }
}

// A bitmap stored in a picture field as JPEG is read as the 24-bit bitmap a
// JPEG is written from, whatever its depth: its size, resolution and
// colours kept.
TEST(ImageObjects, BitmapsOfEveryDepthBecomeJpegsOfTheirPicture)
{
    // A red field with an 8 x 8 blue square in its top left corner. The probes at (3, 3) and (18,
    // 10) lie inside and well outside the square, away from the edge where JPEG blurs colours.
    // 11811 dots per metre are 300 dpi.
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixelColor(x, y, QColor(20, 20, 230));
    picture.setDotsPerMeterX(11811);
    picture.setDotsPerMeterY(11811);
    const struct {
        const char* name;
        QImage image;
    } cases[] = {
        {"1-bit", picture.convertToFormat(QImage::Format_Mono)},
        {"8-bit", picture.convertToFormat(QImage::Format_Indexed8)},
        {"24-bit", picture.convertToFormat(QImage::Format_RGB888)},
        {"32-bit", picture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bmp = encoded(c.image, "BMP");
        ASSERT_TRUE(modAccessBitmapObject::isBitmap(bmp));
        const auto stored = modAccessBitmapObject::valueForColumn(bmp, 2);
        ASSERT_TRUE(stored);
        QImage jpeg;
        ASSERT_TRUE(jpeg.loadFromData(stored->toByteArray(), "JPEG"));
        EXPECT_EQ(jpeg.size(), QSize(24, 16));
        // One dpi is about 39.4 dots per metre, so a margin of 40 allows the resolution to be off
        // by one whole dpi from rounding.
        EXPECT_NEAR(jpeg.dotsPerMeterX(), 11811, 40);
        // The JPEG is compared with the image at the case's own depth and not with the first
        // picture: the 1-bit version has already lost its colours before it is stored.
        const QImage shown = c.image.convertToFormat(QImage::Format_RGB32);
        for (const QPoint at : {QPoint(3, 3), QPoint(18, 10)}) {
            EXPECT_NEAR(jpeg.pixelColor(at).red(), shown.pixelColor(at).red(), 24);
            EXPECT_NEAR(jpeg.pixelColor(at).blue(), shown.pixelColor(at).blue(), 24);
        }
    }
}
