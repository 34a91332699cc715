// The field mapping grid as a user works it: the drop-down opens only over
// a right-hand cell clicked with the left button, its empty entry unmaps,
// scrolling hides it, and automatic mapping fills only empty values, each
// offered field once, in list order.
#include "windows/admin/jFieldMapping.h"

#include "testsupport/builtLanguage.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a mapping in the order given; an empty value stands for an unmapped field.
clsTokenValuePairList pairs(const QList<std::pair<const char*, const char*>>& items)
{
    clsTokenValuePairList list;
    for (const auto& [token, value] : items)
        list.addTokenValuePair(QString::fromUtf8(token), QString::fromUtf8(value));
    return list;
}

// Reads the right-hand column back through readValuesFromUI, as a host would. The pair list counts
// from 1, the returned list from 0.
QStringList values(const jFieldMapping& grid)
{
    clsTokenValuePairList read;
    grid.readValuesFromUI(read);
    QStringList out;
    for (int32_t i = 1; i <= read.getNumberOfTokenValuePairs(); ++i)
        out << read.getValueAtIndex(i).toString();
    return out;
}

// The event goes to the viewport because visualItemRect gives its coordinates. The cell must hold
// an item, and the row should be in view for the click to land on it.
void click(jFieldMapping& grid, int row, int column, Qt::MouseButton button = Qt::LeftButton)
{
    QTableWidget* table = grid.msgFieldMapping;
    QTest::mouseClick(table->viewport(), button, {}, table->visualItemRect(table->item(row, column)).center());
}

} // namespace

TEST(FieldMapping, AutomaticMappingFillsOnlyEmptyValuesAndUsesEachFieldOnce)
{
    jFieldMapping grid;
    const QStringList columns = {QStringLiteral("first_name"), QStringLiteral("LNAME"), QStringLiteral("Dept")};
    struct Case {
        const char* name;
        bool autoMap;
        QStringList expected;
    };
    // "First Name" meets first_name once blanks and "_" are dropped. "Room 4" is not among the
    // offered names and still has to come back unchanged.
    const Case cases[] = {
        {"shown as they come", false, {"", "Room 4", "", ""}},
        {"mapped where empty", true, {"first_name", "Room 4", "LNAME", ""}},
    };
    // Both cases run on one grid, so the second call also has to replace the rows and values of
    // the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "Last Name" keeps its value; "LastName" and "LN" both match LNAME
        // and the earlier one takes it.
        grid.initializeFieldMapping(
            pairs({{"First Name", ""}, {"Last Name", "Room 4"}, {"LastName", ""}, {"LN", ""}}), columns, c.autoMap);
        EXPECT_EQ(values(grid), c.expected);
    }
    // Offered names alone make no rows, even with automatic mapping on: the rows come from the
    // mapping.
    grid.initializeFieldMapping(clsTokenValuePairList(), columns, true);
    EXPECT_EQ(grid.msgFieldMapping->rowCount(), 0);
    EXPECT_TRUE(values(grid).isEmpty());
}

TEST(FieldMapping, TheDropDownOpensOverAMappedCellAndItsEmptyEntryUnmaps)
{
    jFieldMapping grid;
    grid.setColumnHeaders(QStringLiteral("Report Field"), QStringLiteral("Cardholder Field"));
    EXPECT_EQ(grid.msgFieldMapping->horizontalHeaderItem(1)->text(), QStringLiteral("Cardholder Field"));
    // Kept low so that the eight rows do not fit; without a scroll range the scrolling step below
    // would move nothing.
    grid.resize(320, 120);
    // isVisible is true for a child only while its parents are shown, so the checks below need the
    // grid on screen.
    grid.show();
    QList<std::pair<const char*, const char*>> rows;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
        rows.append(std::pair<const char*, const char*>(name, ""));
    grid.writeValuesToUI(pairs(rows), {QStringLiteral("Col1"), QStringLiteral("Col2")});
    QComboBox* list = grid.cboMappableFields;

    click(grid, 0, 0);
    EXPECT_FALSE(list->isVisible()) << "left-hand cell";
    click(grid, 0, 1, Qt::RightButton);
    EXPECT_FALSE(list->isVisible()) << "right button";
    click(grid, 0, 1);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex(), 0) << "an empty cell starts on the empty entry";
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself. Index 0 is the empty entry, which makes index 2 Col2.
    emit list->activated(2);
    EXPECT_EQ(values(grid).first(), QStringLiteral("Col2"));
    // Opened again, the list must start on the value the cell already has.
    click(grid, 0, 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Col2"));
    emit list->activated(0);
    EXPECT_TRUE(values(grid).first().isEmpty());

    // The keyboard opens it too; scrolling hides it and keeps the text.
    click(grid, 1, 1);
    emit list->activated(1);
    grid.msgFieldMapping->setFocus();
    // A key press has no position, so the current cell decides where the list opens.
    grid.msgFieldMapping->setCurrentCell(1, 1);
    QTest::keyClick(grid.msgFieldMapping, Qt::Key_F4);
    ASSERT_TRUE(list->isVisible());
    // Moving the bar to its end scrolls the rows away from under the open list.
    grid.msgFieldMapping->verticalScrollBar()->setValue(grid.msgFieldMapping->verticalScrollBar()->maximum());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(values(grid).at(1), QStringLiteral("Col1"));

    // Disabling the grid must reach both children, the hidden drop-down included.
    grid.setEnabled(false);
    EXPECT_FALSE(grid.msgFieldMapping->isEnabled());
    EXPECT_FALSE(list->isEnabled());
}

// The grid's own headers are in the user's language; the host's headers
// replace them exactly as given.
TEST(FieldMapping, ItsOwnHeadersSpeakTheUsersLanguageUntilTheHostNamesThem)
{
    const struct {
        int32_t language;
        const char* field;
        const char* mapped;
    } cases[] = {
        {0, "Field", "Mapped To"},
        {1, "Champ", "Associé à"},
        {2, "Campo", "Asignado a"},
        {3, "Veld", "Gekoppeld aan"},
        {4, "फ़ील्ड", "मैप किया गया"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language has to be in place before the grid is built, since its headers are checked
        // straight after construction.
        testfakes::BuiltLanguage language(c.language);
        jFieldMapping grid;
        EXPECT_EQ(grid.msgFieldMapping->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.field));
        EXPECT_EQ(grid.msgFieldMapping->horizontalHeaderItem(1)->text(), QString::fromUtf8(c.mapped));
        // The same two texts are expected under every language, which shows that the host's
        // headers are not translated.
        grid.setColumnHeaders(QStringLiteral("Report Field"), QStringLiteral("Cardholder Field"));
        EXPECT_EQ(grid.msgFieldMapping->horizontalHeaderItem(0)->text(), QStringLiteral("Report Field"));
        EXPECT_EQ(grid.msgFieldMapping->horizontalHeaderItem(1)->text(), QStringLiteral("Cardholder Field"));
    }
}
