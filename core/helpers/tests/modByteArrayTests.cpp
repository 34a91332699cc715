// 32-bit values as bytes, concatenation and slices.
#include "core/helpers/modByteArray.h"
#include "core/tests/qtPrinters.h"

#include <gtest/gtest.h>

using namespace modByteArray;

TEST(ByteArrayLong, LittleEndianBothWays)
{
    EXPECT_EQ(longToBytes(0x06162004), QByteArray("\x04\x20\x16\x06", 4));
    for (int32_t v : {0x06162004, 0, -1, INT32_MIN, INT32_MAX, -2})
        EXPECT_EQ(bytesToLong(longToBytes(v)), v);
    EXPECT_EQ(bytesToLong(QByteArray()), 0);
    EXPECT_EQ(bytesToLong(QByteArray("\x04\x20\x16\x06\xff", 5)), 0x06162004);
    EXPECT_EQ(bytesToLong(QByteArray("\x01\x02", 2)), 0x0201);
}

TEST(ByteArraySlice, CopiesOnlyWholeSlicesInside)
{
    const QByteArray ten("0123456789");
    struct Case {
        int32_t start, count;
        QByteArray expected;
    } cases[] = {
        {8, 2, "89"}, {0, 10, ten}, {0, 1, "0"},  {8, 3, ""},       {-1, 2, ""},
        {0, 0, ""},   {3, -1, ""},  {10, 1, ""}, {INT32_MAX, 2, ""}, {2, INT32_MAX, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getSubArray(ten, c.start, c.count), c.expected) << c.start << "," << c.count;
    EXPECT_TRUE(getSubArray(QByteArray(), 0, 1).isEmpty());
}

TEST(ByteArrayJoin, ConcatenatesAndCounts)
{
    EXPECT_EQ(concatenateByteArrays(QByteArray(), "abc"), QByteArray("abc"));
    EXPECT_EQ(concatenateByteArrays("ab", QByteArray("\0c", 2)), QByteArray("ab\0c", 4));
    EXPECT_TRUE(concatenateByteArrays(QByteArray(), QByteArray()).isEmpty());
    EXPECT_EQ(getByteCount(QByteArray()), 0);
    EXPECT_EQ(getByteCount(QByteArray(10, 'x')), 10);
}
