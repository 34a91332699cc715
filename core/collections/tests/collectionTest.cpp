/*
 * Checks the shared helpers for collections, comma lists and arrays, including their answers for a
 * null collection. Collections are built with make, changed by one helper and read back as a list
 * of texts. Several tests use the same object as source and target, or an empty source, because
 * clearing or resizing the target too early would lose data there.
 */
#include "core/collections/modCollection.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

using namespace modCollection;

namespace {

// Adds the values without keys, in the given order.
Collection make(std::initializer_list<QVariant> items)
{
    Collection c;
    for (const QVariant& v : items)
        c.add(v);
    return c;
}

// Uses Qt's text of a value, which differs from the runtime's for some types, such as Booleans;
// the tests call it on collections of strings.
QStringList texts(const Collection& c)
{
    QStringList out;
    for (const QVariant& v : c)
        out << v.toString();
    return out;
}

// An item that has no text, as an object in a collection has none.
QVariant objectItem() { return QVariant::fromValue(std::make_shared<int>(1)); }

} // namespace

// The two searches treat blanks differently, so they can disagree: " abc" is not found as given,
// yet has index 2 once trimmed.
TEST(CollectionHelpers, FindingText)
{
    // The number 42 is found by the text "42", since items are compared by their text.
    const Collection c = make({QStringLiteral("x"), QStringLiteral("ABC"), 42});
    struct Case {
        const char* text;
        bool found;
        int32_t index;
    };
    const Case cases[] = {
        {"abc", true, 2},
        {"42", true, 3},
        // Found compares the text as given, the index trims it first.
        {" abc", false, 2},
        {"  ", false, 0},
        {"", false, 0},
        {"ab", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(isStringInCollection(QString::fromLatin1(k.text), &c), k.found);
        EXPECT_EQ(getStringIndexInCollection(QString::fromLatin1(k.text), &c), k.index);
    }
    EXPECT_FALSE(isStringInCollection(QStringLiteral("x"), nullptr));
    EXPECT_EQ(getStringIndexInCollection(QStringLiteral("x"), nullptr), 0);
}

// Passed over means not compared, but still counted: b stands third, after the object and the
// Null, and its index is 3.
TEST(CollectionHelpers, ItemsWithoutTextArePassedOverQuietly)
{
    rt::clearError();
    const Collection c = make({objectItem(), rt::Null(), QStringLiteral("b")});
    EXPECT_TRUE(isStringInCollection(QStringLiteral("B"), &c));
    EXPECT_EQ(getStringIndexInCollection(QStringLiteral("b"), &c), 3);
    EXPECT_EQ(collectionToCommaList(&c), QStringLiteral("b"));
    EXPECT_FALSE(rt::hasError());

    // An error the caller has pending survives the walk.
    rt::raise(53);
    // The search must neither clear nor replace the caller's error, whose number is still 53
    // afterwards.
    EXPECT_TRUE(isStringInCollection(QStringLiteral("b"), &c));
    EXPECT_EQ(rt::errNumber(), 53);
    rt::clearError();
}

// Splitting and joining are not exact inverses. "," splits into two empty items, which join to the
// empty text, and that splits into no items at all.
TEST(CollectionHelpers, CommaLists)
{
    struct Case {
        const char* text;
        QStringList items;
        const char* joinedAgain;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}, "a,,b"},
        {",", {"", ""}, ""},
        {"", {}, ""},
        {" a , b", {" a ", " b"}, " a , b"},
        // Leading empty items lose their commas when joined.
        {",a", {"", "a"}, "a"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const CollectionPtr c = commaListToCollection(QString::fromLatin1(k.text));
        // Even the empty text gives a collection, not a null pointer.
        ASSERT_TRUE(c);
        EXPECT_EQ(texts(*c), k.items);
        EXPECT_EQ(collectionToCommaList(c.get()), QString::fromLatin1(k.joinedAgain));
    }
    // Numbers and Booleans join in the runtime's spelling, so true becomes True.
    const Collection mixed = make({QString(), QStringLiteral("a"), QString(), QStringLiteral("b"), 2.5, true});
    EXPECT_EQ(collectionToCommaList(&mixed), QStringLiteral("a,,b,2.5,True"));
    EXPECT_TRUE(collectionToCommaList(nullptr).isEmpty());
}

TEST(CollectionHelpers, Equality)
{
    const Collection ab = make({QStringLiteral("a"), QStringLiteral("b")});
    const Collection AB = make({QStringLiteral("A"), QStringLiteral("B")});
    // Both collections have two items and join to "a,b,c", so neither the count nor the text tells
    // them apart.
    const Collection commaFirst = make({QStringLiteral("a,b"), QStringLiteral("c")});
    const Collection commaLast = make({QStringLiteral("a"), QStringLiteral("b,c")});
    const Collection empty1, empty2;
    EXPECT_TRUE(areCollectionsEqual(&ab, &AB, true));
    EXPECT_FALSE(areCollectionsEqual(&ab, &AB, false));
    EXPECT_TRUE(areCollectionsEqual(&empty1, &empty2, false));
    EXPECT_FALSE(areCollectionsEqual(&ab, nullptr, true));
    // The counts differ here, 2 against 0.
    EXPECT_FALSE(areCollectionsEqual(&ab, &empty1, true));
    // The joined texts are compared, so commas inside items can meet.
    EXPECT_TRUE(areCollectionsEqual(&commaFirst, &commaLast, false));
}

TEST(CollectionHelpers, CopyAppendClear)
{
    const Collection source = make({QStringLiteral("1"), QStringLiteral("2")});
    // Longer than the source, so anything left over from the old content would show after the
    // copy.
    Collection target = make({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                              QStringLiteral("e")});
    copyCollection(&source, &target);
    EXPECT_EQ(texts(target), (QStringList{"1", "2"}));
    appendCollection(&source, &target);
    EXPECT_EQ(texts(target), (QStringList{"1", "2", "1", "2"}));

    // Onto itself: a copy keeps the items, an append doubles them once.
    Collection self = make({QStringLiteral("x"), QStringLiteral("y")});
    copyCollection(&self, &self);
    EXPECT_EQ(texts(self), (QStringList{"x", "y"}));
    // The walk has to end at the two items present at the start, although the collection grows
    // meanwhile.
    appendCollection(&self, &self);
    EXPECT_EQ(texts(self), (QStringList{"x", "y", "x", "y"}));

    // Keys are not carried over.
    Collection keyed;
    keyed.add(QStringLiteral("v"), QStringLiteral("k"));
    Collection copy;
    copyCollection(&keyed, &copy);
    // The value arrives, but looking it up by its old key fails.
    EXPECT_EQ(copy.count(), 1);
    EXPECT_FALSE(copy.contains(QStringLiteral("k")));

    // No source leaves the target as it is instead of clearing it: the four items from above are
    // still there.
    copyCollection(nullptr, &target);
    appendCollection(&source, nullptr);
    EXPECT_EQ(target.count(), 4);
    clearCollection(&target);
    EXPECT_EQ(target.count(), 0);
    clearCollection(nullptr);
}

// Positions run from 1 to the count; 0 and 4 lie just outside three items and change nothing.
TEST(CollectionHelpers, ReplacingItems)
{
    struct Case {
        int32_t position;
        QStringList after;
    };
    const Case cases[] = {
        {1, {"N", "b", "c"}}, {2, {"a", "N", "c"}}, {3, {"a", "b", "N"}}, {0, {"a", "b", "c"}}, {4, {"a", "b", "c"}},
    };
    for (const Case& k : cases) {
        Collection c = make({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        replaceCollectionItem(&c, k.position, QStringLiteral("N"));
        EXPECT_EQ(texts(c), k.after) << k.position;
    }
    replaceCollectionItem(nullptr, 1, QStringLiteral("N"));

    // The capital A stays, because replacing compares exact case, unlike the searches. Both
    // matches are replaced, not just the first.
    Collection c = make({QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("a")});
    replaceStringInCollection(&c, QStringLiteral("a"), QStringLiteral("z"));
    EXPECT_EQ(texts(c), (QStringList{"z", "A", "b", "z"}));
}

TEST(CollectionHelpers, Arrays)
{
    const StringArray source(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const CollectionPtr c = stringArrayToCollection(source);
    ASSERT_TRUE(c);
    EXPECT_EQ(texts(*c), (QStringList{"a", "b", "c"}));
    // An array without elements gives an empty collection, never null.
    const CollectionPtr none = stringArrayToCollection(StringArray());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0);

    StringArray target(0, {QStringLiteral("old")});
    copyStringArray(target, source);
    // The old bounds, 0 to 0, give way to the source's 1 to 3; indexes valid before the copy need
    // not be valid after it.
    EXPECT_EQ(target.lBound(), 1);
    EXPECT_EQ(target.uBound(), 3);
    EXPECT_EQ(target.value(3), QStringLiteral("c"));
    // An empty source does not clear the target, so copying cannot be used to empty an array.
    copyStringArray(target, StringArray());
    EXPECT_EQ(target, source);

    BooleanArray flags(0, {true});
    // A lower bound below zero is carried over as well: two elements from -1 end at 0, and index 0
    // holds the second value, true.
    copyBooleanArray(flags, BooleanArray(-1, {false, true}));
    EXPECT_EQ(flags.lBound(), -1);
    EXPECT_EQ(flags.uBound(), 0);
    EXPECT_TRUE(flags.value(0));
    copyBooleanArray(flags, BooleanArray());
    EXPECT_EQ(flags.count(), 2);
}
