/*
 * Exercises clsSelectionList, a selection of whole numbers held as sorted runs that neither
 * overlap nor touch. Most tests walk a table: they build a list from range text, apply one
 * operation and compare the text from getRangeList, so reading and writing that text takes part in
 * nearly every check. The limits of a list bound what can be added to it and can be moved later by
 * synchronize. Stored blocks are compared as exact text, and damage in them is looked for in the
 * message recorder, which SetUp clears.
 */
#include "core/collections/clsSelectionList.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

struct SelectionList : ::testing::Test {
    void SetUp() override
    {
        // This fixture clears the recorder only before a test, so messages from its last test
        // remain until other code clears them.
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
};

// The limits are set before the text is read, because adding clamps each end into the limits in
// force at that moment. The default arguments equal the limits a new list has.
clsSelectionList selection(const char* runs, int32_t min = 1, int32_t max = 1000000)
{
    clsSelectionList list;
    list.setLimits(min, max);
    list.selectRangeList(QLatin1String(runs));
    return list;
}

// A run of one number is stored with equal ends, as in runBlock(5, 5).
QString runBlock(int start, int end)
{
    return QStringLiteral("<Item>\r\n<TypeName>clsSelectionRange</TypeName>\r\n"
                          "<SelectionRange><Start>%1</Start>\r\n<End>%2</End>\r\n</SelectionRange>\r\n\r\n"
                          "</Item>\r\n")
        .arg(start)
        .arg(end);
}

// The count is passed apart from the runs, so a test can build a block whose count disagrees with
// its content. The runs are filled in last, so no later arg call searches them for place markers.
QString listBlock(int min, int max, int count, const QString& runs)
{
    return QStringLiteral("<SelectionList><ListMin>%1</ListMin>\r\n<ListMax>%2</ListMax>\r\n"
                          "<ArrayList><NumberOfItems>%3</NumberOfItems>\r\n%4</ArrayList>\r\n\r\n"
                          "</SelectionList>\r\n")
        .arg(min)
        .arg(max)
        .arg(count)
        .arg(runs);
}

} // namespace

TEST_F(SelectionList, AddingDeletingAndTogglingKeepRunsSortedAndApart)
{
    enum Op { Add, Delete, Toggle };
    struct Case {
        const char* before;
        Op op;
        int32_t start;
        int32_t end;
        const char* after;
    };
    // Runs that touch are joined: 4-6 added to 1-3 gives 1-6, while 5-6 leaves 4 free and stays
    // apart. Deleting from the middle splits a run. Toggling 2-4 on 1-3 removes 2 and 3 and adds
    // 4. A start above the end changes nothing in any of the three operations. A delete from -1
    // also changes nothing, while one from 0 takes effect.
    const Case cases[] = {
        {"1-3", Add, 4, 6, "1-6"},
        {"1-3", Add, 5, 6, "1-3,5-6"},
        {"1-3,5-6,9", Add, 4, 8, "1-9"},
        {"5-6,9", Add, 1, 2, "1-2,5-6,9"},
        {"1-3,9", Add, 5, 5, "1-3,5,9"},
        {"1-3,9", Add, 20, 22, "1-3,9,20-22"},
        {"1-10", Add, 3, 4, "1-10"},
        {"4-6", Add, 4, 6, "4-6"},
        {"1-3", Add, 6, 5, "1-3"},
        {"1-10", Delete, 4, 6, "1-3,7-10"},
        {"1-10", Delete, 1, 3, "4-10"},
        {"1-10", Delete, 0, 20, ""},
        {"1-3,5-9,12,15-16", Delete, 3, 12, "1-2,15-16"},
        {"1-3,8", Delete, 5, 7, "1-3,8"},
        {"1-3", Delete, 3, 2, "1-3"},
        {"1-3", Delete, -1, 2, "1-3"},
        {"1-3", Toggle, 2, 4, "1,4"},
        {"", Toggle, 5, 3, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a list of its own, so no operation builds on the one before.
        clsSelectionList list = selection(c.before);
        switch (c.op) {
        case Add: list.addRange(c.start, c.end); break;
        case Delete: list.deleteRange(c.start, c.end); break;
        case Toggle: list.toggleRange(c.start, c.end); break;
        }
        EXPECT_EQ(list.getRangeList(), QLatin1String(c.after))
            << c.before << " op " << c.op << " " << c.start << ".." << c.end;
    }
}

TEST_F(SelectionList, AddingClampsEachEndIntoTheLimits)
{
    clsSelectionList list = selection("150-200", 1, 100);
    // Both 150 and 200 clamp to 100, so a range wholly outside the limits selects the nearest
    // limit instead of nothing.
    EXPECT_EQ(list.getRangeList(), QStringLiteral("100"));
    list.addRange(-5, 3);
    EXPECT_EQ(list.getRangeList(), QStringLiteral("1-3,100"));
}

TEST_F(SelectionList, ReadsTheRangeTextAsTyped)
{
    struct Case {
        const char* text;
        const char* runs;
    };
    // Typed ends may be reversed, unlike those given to addRange: "9-8" becomes 8-9 and joins 7 to
    // form 7-9. Pieces that are empty, not numeric or lack one end are skipped, and "1-2-3"
    // selects only 1. Blanks around numbers are ignored, and 2.5 is taken as 2.
    const Case cases[] = {
        {"3-1, 7,9-8", "1-3,7-9"},
        {"", ""},
        {"1-2-3,5", "1,5"},
        {",4,,x,6-,-2", "4"},
        {" 2.5 - 4 ", "2-4"},
        {"1-3,5,7-9", "1-3,5,7-9"},
    };
    for (const Case& c : cases) {
        // The list starts with 10-20 selected to show that the text replaces the selection; an
        // empty text therefore clears it.
        clsSelectionList list = selection("10-20");
        list.selectRangeList(QLatin1String(c.text));
        EXPECT_EQ(list.getRangeList(), QLatin1String(c.runs)) << c.text;
        EXPECT_FALSE(rt::hasError()) << c.text;
    }
}

TEST_F(SelectionList, CountsAndPlacesSelectedIndices)
{
    const clsSelectionList list = selection("3-5,8-9");
    EXPECT_EQ(list.getNumberOfItems(), 5);
    struct Case {
        int32_t item;
        int32_t place;
    };
    // Places count through the runs in order: 3-5 fills places 1 to 3 and 8-9 fills places 4 and
    // 5, so item 8 is at place 4. getIndex and getItem are inverse to each other.
    for (const Case& c : {Case{3, 1}, Case{5, 3}, Case{8, 4}, Case{9, 5}}) {
        EXPECT_EQ(list.getIndex(c.item), c.place) << c.item;
        EXPECT_EQ(list.getItem(c.place), c.item) << c.place;
        EXPECT_TRUE(list.isSelected(c.item));
    }
    // 0 means "none" in both directions: for a number that is not selected and for a place outside
    // 1 to 5.
    EXPECT_EQ(list.getIndex(6), 0);
    EXPECT_FALSE(list.isSelected(6));
    for (int32_t place : {0, -1, 6})
        EXPECT_EQ(list.getItem(place), 0) << place;
    EXPECT_EQ(list.getFirstSelectedItem(), 3);
    EXPECT_EQ(list.getLastSelectedItem(), 9);
    EXPECT_EQ(list.getRange(2)->getStart(), 8);
    // Runs are counted from 1, and an index outside them gives null, so callers must check before
    // using the result.
    EXPECT_EQ(list.getRange(3), nullptr);
    EXPECT_EQ(list.getRange(0), nullptr);

    const clsSelectionList empty;
    EXPECT_EQ(empty.getFirstSelectedItem(), 0);
    EXPECT_EQ(empty.getLastSelectedItem(), 0);

    clsSelectionList all;
    EXPECT_EQ(all.getListMin(), 1);
    EXPECT_EQ(all.getListMax(), 1000000);
    // Selecting everything yields one run from limit to limit, however wide the limits are.
    all.selectAll();
    EXPECT_EQ(all.getRangeList(), QStringLiteral("1-1000000"));
    EXPECT_EQ(all.getNumberOfItems(), 1000000);
}

TEST_F(SelectionList, StoredRunsAreReplacedNeverChanged)
{
    clsSelectionList list = selection("1-3,5-6");
    // The run is held across the changes below. Adding 4 joins the runs to 1-6 and deleting 2
    // splits them into 1 and 3-6, yet the held run still reads 1-3. The list puts new runs in
    // place of old ones, so a run handed out earlier is a snapshot.
    const auto first = list.getRange(1);
    list.addRange(4, 4);
    list.deleteRange(2, 2);
    EXPECT_EQ(list.getRangeList(), QStringLiteral("1,3-6"));
    EXPECT_EQ(first->getStart(), 1);
    EXPECT_EQ(first->getEnd(), 3);
}

TEST_F(SelectionList, SynchronizingMovesTheSelectionToNewLimits)
{
    struct Case {
        const char* runs;
        int32_t min;
        int32_t max;
        const char* after;
        int32_t listMin;
        int32_t listMax;
    };
    // The lists start with limits 1 to 50. A selection that fills the limits goes on filling them,
    // so 1-50 grows to 1-80, while a partial one is cut to the new limits: 10-45 becomes 10-40.
    // With a maximum of 0, below the minimum, the old limits stay; the full selection is kept
    // then, but the partial one is emptied.
    const Case cases[] = {
        {"1-50", 1, 80, "1-80", 1, 80},
        {"10-45", 1, 40, "10-40", 1, 40},
        {"5-20", 10, 50, "10-20", 10, 50},
        {"1-50", 1, 0, "1-50", 1, 50},
        {"10-45", 1, 0, "", 1, 50},
        {"", 1, 10, "", 1, 10},
    };
    for (const Case& c : cases) {
        clsSelectionList list = selection(c.runs, 1, 50);
        EXPECT_TRUE(list.synchronize(c.min, c.max));
        EXPECT_EQ(list.getRangeList(), QLatin1String(c.after)) << c.runs << " to " << c.min << ".." << c.max;
        EXPECT_EQ(list.getListMin(), c.listMin);
        EXPECT_EQ(list.getListMax(), c.listMax);
    }

    const clsSelectionList page = selection("5-15,18", 1, 100);
    // The sublist takes the given bounds as its limits and cuts the runs to them, so 5-15 becomes
    // 11-15. The list it came from is unchanged.
    const auto sub = page.getSublist(11, 20);
    EXPECT_EQ(sub->getRangeList(), QStringLiteral("11-15,18"));
    EXPECT_EQ(sub->getListMin(), 11);
    EXPECT_EQ(sub->getListMax(), 20);
    EXPECT_EQ(page.getRangeList(), QStringLiteral("5-15,18"));
    EXPECT_EQ(selection("1-100", 1, 100).getSublist(11, 20)->getRangeList(), QStringLiteral("11-20"));
}

TEST_F(SelectionList, StoredSelectionsReadBackAndWriteTheSameText)
{
    const QString stored = listBlock(1, 100, 2, runBlock(1, 3) + runBlock(5, 5));
    const QString empty = listBlock(1, 1000000, 0, QString());
    EXPECT_EQ(clsSelectionList().writeObject(), empty);
    EXPECT_EQ(selection("1-3,5", 1, 100).writeObject(), stored);

    for (const QString& text : {stored, empty}) {
        // Starting with other runs and the default limits shows that reading replaces both.
        clsSelectionList list = selection("40-50");
        EXPECT_TRUE(list.readObject(text));
        EXPECT_EQ(list.writeObject(), text);
    }

    clsSelectionList list = selection("40-50");
    // An empty text is refused before anything changes, so the old selection survives.
    EXPECT_FALSE(list.readObject(QString()));
    EXPECT_EQ(list.getRangeList(), QStringLiteral("40-50"));

    // The limits are found without the enclosing element. As no runs follow them, the selection
    // ends up empty rather than keeping 40-50.
    list.readObject(QStringLiteral("<ListMin>2</ListMin><ListMax>9</ListMax>"));
    EXPECT_EQ(list.getRangeList(), QString());
    EXPECT_EQ(list.getListMin(), 2);
    EXPECT_EQ(list.getListMax(), 9);

    clsSelectionList copy;
    // The written text holds the limits too, so this also shows that assigning copies 1 and 100
    // over the defaults.
    copy.assignObject(selection("1-3,5", 1, 100));
    EXPECT_EQ(copy.writeObject(), stored);
    EXPECT_TRUE(shown().empty());
}

TEST_F(SelectionList, DamagedSelectionsKeepTheRunsThatReadAndReportTheDamage)
{
    const QString foreign = QStringLiteral("<Item>\r\n<TypeName>clsItemDesc</TypeName>\r\n"
                                           "<ItemDesc><ID>1</ID>\r\n</ItemDesc>\r\n\r\n</Item>\r\n");
    struct Case {
        const char* name;
        QString text;
        const char* runs;
        const char* message;
    };
    // In the first case the count says 3 but two runs follow, and both are kept. In the second an
    // entry of another class is dropped and the run before it is kept.
    const Case cases[] = {
        {"count too high", listBlock(1, 100, 3, runBlock(1, 3) + runBlock(5, 5)), "1-3,5", "items is given as 3, but it holds 2"},
        {"foreign class", listBlock(1, 100, 2, runBlock(1, 3) + foreign), "1-3", "clsItemDesc is not of the kind"},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        clsSelectionList list;
        list.readObject(c.text);
        EXPECT_EQ(list.getRangeList(), QLatin1String(c.runs)) << c.name;
        // There is one more run than there are commas. A dropped entry therefore leaves no empty
        // place among the runs, which would make the two counts differ.
        EXPECT_EQ(list.getNumberOfRanges(), list.getRangeList().count(u',') + 1) << c.name;
        // An assertion rather than an expectation, because the next line reads the first message
        // and must not run without one.
        ASSERT_EQ(shown().size(), 1u) << c.name;
        EXPECT_TRUE(shown()[0].text.contains(QLatin1String(c.message))) << shown()[0].text.toStdString();
    }
}

TEST_F(SelectionList, ReadsTheOlderLayoutOnlyWhenTheCountAgrees)
{
    // In this layout the runs stand directly as Range elements, with their number given ahead of
    // them.
    const QString runs = QStringLiteral("<Range><Start>1</Start><End>3</End></Range>"
                                        "<Range><Start>7</Start><End>7</End></Range>");
    struct Case {
        int count;
        const char* runs;
    };
    // Two runs are present. A count of 3 or 1 rejects them all and leaves the selection empty, but
    // the limits are taken over in each case.
    for (const Case& c : {Case{2, "1-3,7"}, Case{3, ""}, Case{1, ""}}) {
        clsSelectionList list = selection("40-50");
        list.readObjectVerR5(QStringLiteral("<ListMin>1</ListMin><ListMax>20</ListMax>"
                                            "<NumberOfRanges>%1</NumberOfRanges>")
                                 .arg(c.count)
                             + runs);
        EXPECT_EQ(list.getRangeList(), QLatin1String(c.runs)) << c.count;
        EXPECT_EQ(list.getListMax(), 20);
    }
}
