#include "platform/metafile/mfMetafile.h"
#include "platform/decoder/dcDecoder.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <initializer_list>
#include <pthread.h>
#include <sched.h>
#include <thread>

namespace {

struct Bytes {
    QByteArray b;
    Bytes& u16(quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
        return *this;
    }
    Bytes& u32(quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
        return *this;
    }
    Bytes& words(std::initializer_list<int> values)
    {
        for (int v : values)
            u16(static_cast<quint16>(v));
        return *this;
    }
};

// A placeable WMF of 1000 by 500 units at 1000 units an inch: a red
// rectangle over all of it.
QByteArray redWmf()
{
    Bytes records;
    records.u32(5).words({0x020B, 0, 0});                // SetWindowOrg
    records.u32(5).words({0x020C, 500, 1000});           // SetWindowExt (y, x)
    records.u32(7).words({0x02FC, 0}).u32(0x000000FF).words({0}); // CreateBrushIndirect, red
    records.u32(4).words({0x012D, 0});                   // SelectObject
    records.u32(7).words({0x041B, 500, 1000, 0, 0});     // Rectangle (bottom, right, top, left)
    records.u32(3).words({0x0000});                      // EOF
    const quint32 totalWords = 9 + static_cast<quint32>(records.b.size() / 2);

    Bytes placeable;
    placeable.u32(0x9AC6CDD7u).words({0, 0, 0, 1000, 500, 1000}).u32(0);
    quint16 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum ^= qFromLittleEndian<quint16>(placeable.b.constData() + 2 * i);
    placeable.u16(sum);
    Bytes header;
    header.words({1, 9, 0x0300}).u32(totalWords).words({1}).u32(7).words({0});
    return placeable.b + header.b + records.b;
}

// An EMF of 100 by 50 pixels: a red rectangle over all of it.
QByteArray redEmf()
{
    Bytes records;
    records.u32(39).u32(24).u32(1).u32(0).u32(0x000000FF).u32(0); // CreateBrushIndirect
    records.u32(37).u32(12).u32(1);                               // SelectObject
    records.u32(43).u32(24).u32(0).u32(0).u32(99).u32(49);        // Rectangle
    records.u32(14).u32(20).u32(0).u32(16).u32(20);               // EOF
    const quint32 total = 88 + static_cast<quint32>(records.b.size());
    Bytes header;
    header.u32(1).u32(88);
    header.u32(0).u32(0).u32(99).u32(49);         // bounds, pixels
    header.u32(0).u32(0).u32(2646).u32(1323);     // frame, 0.01 mm
    header.u32(0x464D4520u).u32(0x10000).u32(total).u32(5);
    header.u16(2).u16(0).u32(0).u32(0).u32(0);
    header.u32(1024).u32(768).u32(271).u32(203);  // device pixels, millimetres
    return header.b + records.b;
}

TEST(Metafile, WmfAndEmfAreRecognisedAndDrawnAtTheirOwnSize)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        mfMetafile::Kind kind;
    };
    const Case cases[] = {
        {"placeable WMF", redWmf(), mfMetafile::Kind::PlaceableWmf},
        {"WMF without the placeable header", redWmf().mid(22), mfMetafile::Kind::Wmf},
        {"EMF", redEmf(), mfMetafile::Kind::Emf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mfMetafile::kindOf(c.bytes), c.kind);
        EXPECT_FALSE(mfMetafile::toSvg(c.bytes).isEmpty());
        const QImage image = mfMetafile::render(c.bytes, QSize(4000, 4000));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(image.width(), image.height());
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_GT(middle.red(), 200);
        EXPECT_LT(middle.green(), 60);
        EXPECT_LT(middle.blue(), 60);
        // A maximum size scales it down, keeping its shape.
        const QImage small = mfMetafile::render(c.bytes, QSize(20, 20));
        ASSERT_FALSE(small.isNull());
        EXPECT_LE(small.width(), 20);
        EXPECT_LE(small.height(), 20);
    }
}

TEST(Metafile, OtherBytesAndCutMetafilesGiveNothing)
{
    const QByteArray cases[] = {QByteArray(), QByteArray("GIF89a"), QByteArray(64, '\0'), redWmf().left(30),
                                redEmf().left(60)};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        EXPECT_TRUE(mfMetafile::render(bytes, QSize(100, 100)).isNull());
    }
}

// Metafiles of a few bytes whose headers make libwmf ask for gigabytes: the
// decoder's child runs out of its memory and the picture is damaged.
TEST(Metafile, MetafilesThatAskForGigabytesAreDamaged)
{
    const char* cases[] = {
        "01000900000114da8c652f4496d5234a00000a000000",
        "010009000003f505456e02c3aee1054b000068a437f60b02",
        "020009000001567c97fe7009d0e989790000ddfdc99d6e75af6547cfb1",
        "02000900000117000000e7f80276e26400000800",
    };
    for (const char* hex : cases) {
        SCOPED_TRACE(hex);
        const QByteArray bytes = QByteArray::fromHex(hex);
        EXPECT_TRUE(mfMetafile::isMetafile(bytes));
        EXPECT_TRUE(mfMetafile::toSvg(bytes).isEmpty());
        EXPECT_TRUE(mfMetafile::render(bytes, QSize(100, 100)).isNull());
    }
}

// EMF headers whose description lies outside the header record (found by
// fuzzing: libemf2svg read past the picture's bytes): damaged, drawn never.
TEST(Metafile, AnEmfHeaderThatPointsOutsideItselfIsDamaged)
{
    const auto withDescription = [](quint32 count, quint32 offset) {
        QByteArray bytes = redEmf();
        qToLittleEndian<quint32>(count, bytes.data() + 60);
        qToLittleEndian<quint32>(offset, bytes.data() + 64);
        return bytes;
    };
    const QByteArray found = QByteArray::fromHex(
        "0100000058000000000000746761000063000000ffd8ffe00000000000000000560a00002b05000020454d4600000100a8000000"
        "052100000200000000000000a40000000000000000040000000300000f010000cb00000027000000180000000100000000000000"
        "ff00000000000000250000000c000000010000002b00000018000000000000000000000063000000310000000e00000014000000"
        "000000001000000014000000");
    const QByteArray cases[] = {found, withDescription(0, 164), withDescription(4, 84), withDescription(200, 88),
                                withDescription(0xFFFFFFFFu, 0xFFFFFFF0u)};
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.mid(60, 8).toHex().toStdString());
        EXPECT_EQ(mfMetafile::kindOf(bytes), mfMetafile::Kind::Emf);
        EXPECT_TRUE(mfMetafile::toSvg(bytes).isEmpty());
        EXPECT_TRUE(mfMetafile::render(bytes, QSize(100, 100)).isNull());
    }
}

} // namespace

// The decoder's answer is taken only up to a limit: an answer beyond it
// (here a picture's SVG against a limit a few bytes long) is a damaged file
// and nothing of it is kept.
TEST(Metafile, ADecoderAnswerBeyondItsLimitIsDamaged)
{
    const QByteArray wmf = redWmf();
    QByteArray svg;
    ASSERT_EQ(dcDecoder::run({QStringLiteral("wmf")}, wmf, wmf.size(), svg), dcDecoder::Outcome::read);
    ASSERT_GT(svg.size(), 32);

    QByteArray cut("left over");
    EXPECT_EQ(dcDecoder::run({QStringLiteral("wmf")}, wmf, wmf.size(), 32, cut), dcDecoder::Outcome::damaged);
    EXPECT_TRUE(cut.isEmpty());
    QByteArray exact;
    EXPECT_EQ(dcDecoder::run({QStringLiteral("wmf")}, wmf, wmf.size(), svg.size(), exact), dcDecoder::Outcome::read);
    EXPECT_EQ(exact, svg);

    // The limit grows with the file but never without end.
    EXPECT_LT(dcDecoder::answerLimit(1000), dcDecoder::answerLimit(1 << 20));
    EXPECT_EQ(dcDecoder::answerLimit(qint64(1) << 40), dcDecoder::answerLimit(qint64(1) << 41));
}

// On a machine busy with other work the decoder gets the processor late:
// its time limit is the processor time it spends, not the time it waits to
// run, so a sound picture is read however long the wait. Here the decoder
// shares one processor with a loop that always goes first (the decoder runs
// at idle priority) for three times its limit.
TEST(Metafile, ADecoderKeptWaitingByOtherWorkStillReadsThePicture)
{
    const QByteArray wmf = redWmf();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int cpu = 0;
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &allowed))
        ++cpu;
    ASSERT_LT(cpu, CPU_SETSIZE);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);

    std::atomic<bool> stop{false};
    std::atomic<bool> spinning{false};
    std::thread busy([&] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        spinning = true;
        while (!stop)
            ;
    });
    while (!spinning)
        std::this_thread::yield();
    dcDecoder::Outcome outcome = dcDecoder::Outcome::unavailable;
    QByteArray svg;
    std::thread reader([&] {
        pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        outcome = dcDecoder::run({QStringLiteral("wmf")}, wmf, wmf.size(), svg);
    });
    // The other work's length, not a wait for a state.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * dcDecoder::timeLimitMs(wmf.size())));
    stop = true;
    busy.join();
    reader.join();
    EXPECT_EQ(outcome, dcDecoder::Outcome::read);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(80).toStdString();
}
