#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "testsupport/sqliteRecords.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

// A stand-in for the document of the layers above: the context only
// shares it.
class clsDocument {};

namespace {

class DrawContextTest : public ::testing::Test {
protected:
    QImage printerPage{10, 10, QImage::Format_RGB32};
    std::shared_ptr<clsDrawTarget> printer = std::make_shared<clsDrawTarget>(&printerPage);
};

} // namespace

TEST_F(DrawContextTest, ADeviceHoldsThePrinterItWasGiven)
{
    clsDrawDevice device;
    device.setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    EXPECT_EQ(device.getDeviceObject(), nullptr);

    clsDrawDevice source;
    source.setDeviceObject(clsDrawDevice::dtPrinter, printer);
    source.setHPrinter(42);
    clsDrawDevice copy;
    copy.assignObject(&source);
    source.setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    EXPECT_EQ(copy.getDeviceObject(), printer);
    EXPECT_EQ(copy.getHPrinter(), 42);
    EXPECT_EQ(copy.getDeviceType(), clsDrawDevice::dtPrinter);
}

TEST_F(DrawContextTest, ThermalPrinterOnlyForLiveDataOnAJobsLabelPrinter)
{
    struct Case {
        int32_t drawMode;
        clsDrawDevice::DeviceType deviceType;
        bool thermalJob;
        bool expected;
    };
    const Case cases[] = {
        {1, clsDrawDevice::dtPrinter, true, true},
        {0, clsDrawDevice::dtPrinter, true, false},
        {1, clsDrawDevice::dtPictureBox, true, false},
        {1, clsDrawDevice::dtPrinter, false, false},
    };
    for (const Case& c : cases) {
        clsDrawContext ctx;
        ctx.setDrawMode(clsDrawContext::drawModeOf(c.drawMode));
        ctx.getDrawDevice().setDeviceObject(c.deviceType, nullptr);
        ctx.getPrintContext().setPrinter(c.thermalJob ? 7 : 3, c.thermalJob);
        EXPECT_EQ(ctx.isThermalPrinter(), c.expected)
            << c.drawMode << " " << static_cast<int>(c.deviceType) << " " << c.thermalJob;
        // Every copy of the context belongs to the same job.
        clsDrawContext copy;
        copy.assignObject(&ctx);
        EXPECT_EQ(copy.isThermalPrinter(), c.expected);
        EXPECT_EQ(copy.getPrintContext().getPrinterType(), c.thermalJob ? 7 : 3);
    }
    // Outside a job there is no printer.
    clsDrawContext design;
    design.setDrawMode(clsDrawContext::dmLiveData);
    design.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, nullptr);
    EXPECT_FALSE(design.isThermalPrinter());
}

TEST_F(DrawContextTest, SequencePositionAndCountFollowTheSerializeOnCode)
{
    struct Case {
        const char* name;
        bool linked;
        int32_t copies;
        bool quantityApplies;
        QList<int32_t> quantities;
        int32_t recordPosition;
        int32_t label;
        int32_t code;
        int32_t pos;
        int32_t max;
    };
    // Selection: record positions 4, 9, 12.
    const Case cases[] = {
        {"unlinked by record", false, 5, false, {}, 9, 7, 0, 7, 5},
        {"unlinked by copy", false, 5, false, {}, 9, 7, 2, 7, 5},
        {"unlinked by label", false, 5, false, {}, 9, 7, 1, 7, 5},
        {"copies: 2nd copy of 3rd record", true, 3, false, {}, 12, 8, 2, 2, 3},
        {"quantities: 3rd label of 2nd record", true, 3, true, {2, 4, 1}, 9, 5, 2, 3, 4},
        {"quantities by record", true, 3, true, {2, 4, 1}, 9, 5, 0, 2, 3},
        {"record not selected", true, 3, false, {}, 5, 5, 0, 0, 3},
        {"linked by label", true, 3, false, {}, 9, 5, 1, 5, 3},
    };
    QTemporaryDir dir;
    const auto records = testrecords::peopleRecords(dir.path(), 12);
    ASSERT_NE(records, nullptr);
    records->getSelectionList()->clear();
    for (int32_t position : {4, 9, 12})
        records->getSelectionList()->addRange(position, position);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records->getZDOQuantity()->setApplyToPrinting(c.quantityApplies);
        records->getZDOQuantity()->setQuantities(c.quantities);
        ASSERT_TRUE(records->setAbsolutePosition(c.recordPosition));
        clsDrawContext ctx;
        ctx.setDocument(std::make_shared<clsDocument>());
        ctx.getDataSet().setRecords(records);
        ctx.getPrintContext().setLinkedWithDB(c.linked);
        ctx.getPrintContext().setCopies(c.copies);
        ctx.getPrintContext().getLabelCounter().setNowPrinting(c.label);
        EXPECT_EQ(ctx.getSequencePos(clsDrawContext::serializeOnOf(c.code)), c.pos);
        EXPECT_EQ(ctx.getSequenceMax(clsDrawContext::serializeOnOf(c.code)), c.max);
    }
    // A job bound to records it was not given numbers by label.
    clsDrawContext alone;
    alone.getPrintContext().setLinkedWithDB(true);
    alone.getPrintContext().getLabelCounter().setNowPrinting(6);
    EXPECT_EQ(alone.getSequencePos(clsDrawContext::soRecord), 6);
    EXPECT_EQ(alone.getSequenceMax(clsDrawContext::soRecord), 1);
}

TEST_F(DrawContextTest, SequenceOverflowAnswersZero)
{
    QTemporaryDir dir;
    const auto records = testrecords::peopleRecords(dir.path(), 4);
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(records->setAbsolutePosition(4));
    clsDrawContext ctx;
    ctx.getDataSet().setRecords(records);
    ctx.getPrintContext().setLinkedWithDB(true);
    ctx.getPrintContext().setCopies(0x40000000);
    ctx.getPrintContext().getLabelCounter().setNowPrinting(1);
    EXPECT_EQ(ctx.getSequencePos(clsDrawContext::soCopy), 0);
}

TEST_F(DrawContextTest, BatchInitializeSetsThePassAndTakesTheRecordsGiven)
{
    auto doc = std::make_shared<clsDocument>();
    auto target = std::make_shared<clsDrawTarget>(&printerPage);
    QTemporaryDir dir;
    const auto records = testrecords::peopleRecords(dir.path(), 1);
    for (const auto mode : {clsDrawContext::dmDesign, clsDrawContext::dmLiveData}) {
        const bool live = mode == clsDrawContext::dmLiveData;
        clsDrawContext ctx;
        ctx.batchInitialize(doc, mode, clsDrawDevice::dtPictureBox, target, DesignSide::back, true,
                            live ? records : nullptr);
        EXPECT_EQ(ctx.getDataSet().getRecords(), live ? records : nullptr);
        EXPECT_EQ(ctx.getDocument(), doc);
        EXPECT_EQ(ctx.getDrawMode(), mode);
        EXPECT_EQ(ctx.getDrawDevice().getDeviceObject(), target);
        EXPECT_EQ(ctx.getDesignContext().getDesignSide(), DesignSide::back);
        EXPECT_TRUE(ctx.getDesignContext().getDrawBackground());
    }
}

TEST_F(DrawContextTest, SettersCopyAndAssignSharesOnlyTheDocument)
{
    clsDrawContext ctx;
    clsDrawAttributes attributes;
    attributes.setOpacity(10);
    ctx.setDrawAttributes(&attributes);
    attributes.setOpacity(99);
    EXPECT_EQ(ctx.getDrawAttributes().getOpacity(), 10);

    clsDesignContext design;
    design.setDesignSide(DesignSide::back);
    ctx.setDesignContext(&design);
    design.setDesignSide(DesignSide::front);
    EXPECT_EQ(ctx.getDesignContext().getDesignSide(), DesignSide::back);

    clsPrintContext print;
    print.getLabelCounter().setNowPrinting(3);
    ctx.setPrintContext(&print);
    print.getLabelCounter().setNowPrinting(4);
    EXPECT_EQ(ctx.getPrintContext().getLabelCounter().getNowPrinting(), 3);

    auto doc = std::make_shared<clsDocument>();
    ctx.setDocument(doc);
    ctx.setDrawMode(clsDrawContext::dmLiveData);
    clsDrawContext copy;
    copy.assignObject(&ctx);
    copy.getDrawAttributes().setOpacity(1);
    copy.getDrawDevice().setHPrinter(7);
    EXPECT_EQ(ctx.getDrawAttributes().getOpacity(), 10);
    EXPECT_EQ(ctx.getDrawDevice().getHPrinter(), 0);
    EXPECT_EQ(copy.getDocument(), doc);
    EXPECT_EQ(copy.getDrawMode(), clsDrawContext::dmLiveData);
    EXPECT_EQ(copy.getPrintContext().getLabelCounter().getNowPrinting(), 3);

    const clsDrawAttributes fresh;
    EXPECT_EQ(fresh.getOpacity(), 255);
    EXPECT_EQ(fresh.getPrintPanel(), 0);
    EXPECT_FALSE(fresh.getForceToPanel());
    EXPECT_FALSE(fresh.getIgnoreVisibility());
}

// The data set keeps its held system data and shares its records; a new
// design context draws the front with its background; a job's state is
// shared by every copy of its context.
TEST_F(DrawContextTest, DataSetDesignContextAndJobStateFollowTheirCopyRules)
{
    clsDrawContext ctx;
    clsSystemData& held = ctx.getDataSet().getSystemData();
    clsSystemData earlier;
    earlier.setDate(QDate(2024, 12, 31));
    earlier.setTime(QTime(23, 59, 58));
    ctx.getDataSet().setSystemData(&earlier);
    EXPECT_EQ(&ctx.getDataSet().getSystemData(), &held);
    EXPECT_EQ(held.getDate(), QDate(2024, 12, 31));

    QTemporaryDir dir;
    const auto records = testrecords::peopleRecords(dir.path(), 1);
    ctx.getDataSet().setRecords(records);
    clsDrawContext copy;
    copy.assignObject(&ctx);
    // A copy made later still has the moment of the original.
    EXPECT_EQ(copy.getDataSet().getSystemData().getDate(), QDate(2024, 12, 31));
    EXPECT_EQ(copy.getDataSet().getSystemData().getTime(), QTime(23, 59, 58));
    EXPECT_EQ(copy.getDataSet().getRecords(), records);

    const clsDesignContext fresh;
    EXPECT_EQ(fresh.getDesignSide(), DesignSide::front);
    EXPECT_TRUE(fresh.getDrawBackground());

    EXPECT_EQ(ctx.getPrintContext().getJobState(), nullptr);
    ctx.getPrintContext().setJobState(std::make_shared<clsPrintJobState>());
    clsDrawContext pass;
    pass.assignObject(&ctx);
    ASSERT_EQ(pass.getPrintContext().getJobState(), ctx.getPrintContext().getJobState());
    pass.getPrintContext().getJobState()->noteFieldFailure(QStringLiteral("serial"));
    pass.getPrintContext().getJobState()->noteFieldFailure(QStringLiteral("later"));
    EXPECT_TRUE(ctx.getPrintContext().getJobState()->hasFieldFailure());
    EXPECT_EQ(ctx.getPrintContext().getJobState()->takeFieldFailure(), QStringLiteral("serial"));
    EXPECT_FALSE(ctx.getPrintContext().getJobState()->hasFieldFailure());
}

using PictureKey = clsPrintJobState::PictureKey;

// A picture's room in a job: its pixels and its key's bytes.
constexpr int64_t kPictureRoom = 40 * 40 * 4 + 16;

// Pictures kept for a job are found by their file's bytes and the size they
// are drawn at, and the oldest go once the kept bytes pass the limit.
TEST(PrintJobState, PicturesAreFoundByTheirBytesAndTheOldestGoFirst)
{
    clsPrintJobState job(2 * kPictureRoom);
    const QByteArray a("photo a"), b("photo b");
    const PicturePtr pa = makePicture(QImage(40, 40, QImage::Format_RGB32));
    job.keepPicture(a, pa);
    EXPECT_EQ(job.findPicture(QByteArray("photo a")), pa);
    EXPECT_EQ(job.findPicture(PictureKey(a, QSize(300, 375))), nullptr);
    EXPECT_EQ(job.findPicture(b), nullptr);
    job.keepPicture(b, nullptr);
    EXPECT_EQ(job.picturesKept(), 1);
    std::vector<PicturePtr> more;
    for (int i = 0; i < 2; ++i) {
        more.push_back(makePicture(QImage(40, 40, QImage::Format_RGB32)));
        job.keepPicture(QByteArray("more ") + QByteArray::number(i), more.back());
    }
    EXPECT_EQ(job.findPicture(a), nullptr);
    EXPECT_EQ(job.findPicture(QByteArray("more 0")), more[0]);
    EXPECT_EQ(job.findPicture(QByteArray("more 1")), more[1]);
    // A picture larger than the room is not kept.
    job.keepPicture(QByteArray("huge"), makePicture(QImage(100, 100, QImage::Format_RGB32)));
    EXPECT_EQ(job.findPicture(QByteArray("huge")), nullptr);
    EXPECT_EQ(job.picturesKept(), 2);
}

// The room goes by use: a picture found again is kept over one put in
// after it but not asked for since.
TEST(PrintJobState, APictureFoundAgainOutlastsOnesNotAskedFor)
{
    clsPrintJobState job(2 * kPictureRoom);
    const PicturePtr a = makePicture(QImage(40, 40, QImage::Format_RGB32));
    const PicturePtr b = makePicture(QImage(40, 40, QImage::Format_RGB32));
    job.keepPicture(QByteArray("a"), a);
    job.keepPicture(QByteArray("b"), b);
    EXPECT_EQ(job.findPicture(QByteArray("a")), a);
    job.keepPicture(QByteArray("c"), makePicture(QImage(40, 40, QImage::Format_RGB32)));
    EXPECT_EQ(job.findPicture(QByteArray("b")), nullptr);
    EXPECT_EQ(job.findPicture(QByteArray("a")), a);
    EXPECT_NE(job.findPicture(QByteArray("c")), nullptr);
    EXPECT_EQ(job.picturesKept(), 2);
}

// A photo's file is held once: its key shares the bytes the picture keeps
// as its original and counts them once, and however large the room, no
// more than the count of pictures is kept, so a job whose every record has
// its own photo holds the last few photos' files, not the room's worth.
TEST(PrintJobState, APhotosFileIsHeldOnceAndTheCountBoundsThePicturesKept)
{
    const QByteArray file(100000, 'j');
    const auto photo = [&] {
        PicturePtr picture = makePicture(QImage(1, 1, QImage::Format_RGB32));
        picture->setOriginalJpeg(file);
        return picture;
    };
    // Room for the pixel and the file once, not twice.
    clsPrintJobState room(4 + file.size());
    const PictureKey key(file, QSize(300, 375));
    EXPECT_TRUE(key.bytes.isSharedWith(file));
    const PicturePtr kept = photo();
    room.keepPicture(key, kept);
    EXPECT_EQ(room.findPicture(PictureKey(QByteArray(file.constData(), file.size()), QSize(300, 375))), kept);

    clsPrintJobState job(1LL << 30, 3);
    std::vector<QByteArray> files;
    for (int i = 0; i < 5; ++i) {
        files.push_back(QByteArray("photo ") + QByteArray::number(i));
        job.keepPicture(files.back(), photo());
    }
    EXPECT_EQ(job.picturesKept(), 3);
    EXPECT_EQ(job.findPicture(files[1]), nullptr);
    EXPECT_NE(job.findPicture(files[2]), nullptr);
    EXPECT_NE(job.findPicture(files[4]), nullptr);
    // A job that keeps no picture keeps none.
    clsPrintJobState none(1LL << 30, 0);
    none.keepPicture(files[0], photo());
    EXPECT_EQ(none.picturesKept(), 0);
}

// A kept picture is turned once for the job; any other is turned each time,
// and a kept picture that goes takes its turned forms with it.
// Large files that begin and end alike (as the photos of one camera may)
// are still told apart by every byte: one changed in the middle is another
// picture, and a copy of a file's bytes finds the picture kept for it.
TEST(PrintJobState, LargeFilesAlikeAtBothEndsAreToldApartByTheirMiddle)
{
    clsPrintJobState job(1LL << 30, 8);
    QByteArray first(200000, 'j');
    QByteArray second = first;
    second[100000] = 'k';
    const PicturePtr a = makePicture(QImage(1, 1, QImage::Format_RGB32));
    const PicturePtr b = makePicture(QImage(1, 1, QImage::Format_RGB32));
    job.keepPicture(PictureKey(first, QSize(300, 375)), a);
    EXPECT_EQ(job.findPicture(PictureKey(second, QSize(300, 375))), nullptr);
    job.keepPicture(PictureKey(second, QSize(300, 375)), b);
    EXPECT_EQ(job.picturesKept(), 2);
    EXPECT_EQ(job.findPicture(PictureKey(QByteArray(first.constData(), first.size()), QSize(300, 375))), a);
    EXPECT_EQ(job.findPicture(PictureKey(QByteArray(second.constData(), second.size()), QSize(300, 375))), b);
    EXPECT_EQ(job.findPicture(PictureKey(second.left(199999), QSize(300, 375))), nullptr);
}

TEST(PrintJobState, KeptPicturesAreTurnedOncePerJob)
{
    clsPrintJobState job(4 * kPictureRoom);
    const PicturePtr kept = makePicture(QImage(40, 40, QImage::Format_RGB32));
    const PicturePtr other = makePicture(QImage(40, 40, QImage::Format_RGB32));
    job.keepPicture(QByteArray("photo"), kept);
    int turns = 0;
    const auto turn = [&] {
        ++turns;
        return makePicture(QImage(40, 40, QImage::Format_RGB32));
    };
    const PicturePtr once = job.turnedPicture(kept, 1, turn);
    EXPECT_EQ(job.turnedPicture(kept, 1, turn), once);
    EXPECT_NE(job.turnedPicture(kept, 2, turn), once);
    EXPECT_EQ(turns, 2);
    job.turnedPicture(other, 1, turn);
    job.turnedPicture(other, 1, turn);
    EXPECT_EQ(turns, 4);
    // Two more pictures push the kept one (and its turned forms) out.
    for (int i = 0; i < 2; ++i)
        job.keepPicture(QByteArray("more ") + QByteArray::number(i), makePicture(QImage(40, 40, QImage::Format_RGB32)));
    EXPECT_EQ(job.findPicture(QByteArray("photo")), nullptr);
    job.turnedPicture(kept, 1, turn);
    EXPECT_EQ(turns, 5);
}
