/*
 * Checks clsHashedObjectList as an ordered list of pairs that can also be reached by key.
 * Positions count from 1, keys ignore case and a null object is a valid value. The first test
 * adds, replaces, looks up and removes; the second shows what lists share after appending and
 * assigning.
 */
#include "core/collections/clsHashedObjectList.h"

#include "core/collections/clsEventQueue.h"
#include "platform/runtime/rtError.h"

#include "core/tests/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Each call makes a distinct object, so comparing pointers tells which one a list holds.
KvqObjectPtr object() { return std::make_shared<clsEventQueue>(); }

} // namespace

TEST(HashedObjectList, KeysAreUniqueWithoutRegardToCase)
{
    rt::clearError();
    clsHashedObjectList list;
    const KvqObjectPtr grid = object();
    EXPECT_TRUE(list.addHashedObject(QStringLiteral("Grid"), grid));
    EXPECT_FALSE(list.addHashedObject(QStringLiteral("GRID"), object()));
    // A null object still occupies its key: the next add is refused and the count is 2. A null
    // lookup result therefore does not prove that a key is absent.
    EXPECT_TRUE(list.addHashedObject(QStringLiteral("1234"), nullptr));
    EXPECT_FALSE(list.addHashedObject(QStringLiteral("1234"), object()));
    EXPECT_EQ(list.getNumberOfHashedObjects(), 2);
    EXPECT_EQ(list.getObjectForHashKey(QStringLiteral("grid")), grid);
    EXPECT_EQ(list.getObjectForHashKey(QStringLiteral("1234")), nullptr);
    EXPECT_TRUE(list.doesHashKeyExist(QStringLiteral("gRiD")));

    const KvqObjectPtr other = object();
    EXPECT_TRUE(list.setObjectForHashKey(QStringLiteral("1234"), other));
    EXPECT_EQ(list.getObjectAtIndex(2), other);
    // The setters only replace. An absent key, or index 3 in a list of two, is refused and adds
    // nothing.
    EXPECT_FALSE(list.setObjectForHashKey(QStringLiteral("absent"), other));
    EXPECT_FALSE(list.setObjectAtIndex(3, other));
    EXPECT_EQ(list.getNumberOfHashedObjects(), 2);

    // 0 and 3 lie just outside the valid range of 1 to 2, and reading there leaves no runtime
    // error behind.
    for (int32_t index : {0, 3}) {
        EXPECT_EQ(list.getObjectAtIndex(index), nullptr);
        EXPECT_EQ(list.getHashKeyAtIndex(index), QString());
        EXPECT_EQ(list.getHashedObjectAtIndex(index), nullptr);
    }
    EXPECT_EQ(list.getHashKeyAtIndex(1), QStringLiteral("Grid"));
    // The pair handed out is the stored one.
    list.getHashedObject(QStringLiteral("GRID"))->setObject(nullptr);
    EXPECT_EQ(list.getObjectAtIndex(1), nullptr);

    EXPECT_FALSE(list.removeHashedObject(QStringLiteral("absent")));
    EXPECT_TRUE(list.removeHashedObject(QStringLiteral("grid")));
    // Removal closes the gap: 1234 moves from position 2 to 1, which leaves position 2 past the
    // end.
    EXPECT_EQ(list.getHashKeyAtIndex(1), QStringLiteral("1234"));
    EXPECT_FALSE(list.removeHashedObjectAtIndex(2));
    EXPECT_TRUE(list.clearHashedObjects());
    EXPECT_EQ(list.getNumberOfHashedObjects(), 0);
    EXPECT_FALSE(rt::hasError());
}

TEST(HashedObjectList, AppendAndAssignShareTheObjectsButNotThePairs)
{
    const KvqObjectPtr mine = object();
    const KvqObjectPtr theirs = object();
    const KvqObjectPtr extra = object();
    clsHashedObjectList list;
    list.addHashedObject(QStringLiteral("K"), mine);
    clsHashedObjectList other;
    other.addHashedObject(QStringLiteral("B"), extra);
    other.addHashedObject(QStringLiteral("k"), theirs);
    other.addHashedObject(QStringLiteral("A"), extra);

    // The other list is taken in order as B, k, A. Its k meets the existing K and is skipped, so K
    // keeps its own object and the result is K, B, A.
    EXPECT_TRUE(list.appendHashedObjectList(&other));
    EXPECT_FALSE(list.appendHashedObjectList(nullptr));
    ASSERT_EQ(list.getNumberOfHashedObjects(), 3);
    EXPECT_EQ(list.getObjectForHashKey(QStringLiteral("K")), mine);
    EXPECT_EQ(list.getHashKeyAtIndex(2), QStringLiteral("B"));
    EXPECT_EQ(list.getHashKeyAtIndex(3), QStringLiteral("A"));

    clsHashedObjectList copy;
    copy.assignObject(&other);
    ASSERT_EQ(copy.getNumberOfHashedObjects(), 3);
    EXPECT_NE(copy.getHashedObjectAtIndex(2), other.getHashedObjectAtIndex(2));
    EXPECT_EQ(copy.getObjectAtIndex(2), theirs);

    // An assignment that emptied the target before reading the source would leave 0 pairs here.
    copy.assignObject(&copy);
    EXPECT_EQ(copy.getNumberOfHashedObjects(), 3);
    // A null source empties the target, whereas appending null returned false and changed nothing.
    copy.assignObject(nullptr);
    EXPECT_EQ(copy.getNumberOfHashedObjects(), 0);

    clsHashedObject pair;
    pair.assignObject(other.getHashedObjectAtIndex(1).get());
    EXPECT_EQ(pair.getHashKey(), QStringLiteral("B"));
    EXPECT_EQ(pair.getObject(), extra);
    pair.assignObject(nullptr);
    EXPECT_EQ(pair.getHashKey(), QString());
    EXPECT_EQ(pair.getObject(), nullptr);
}
