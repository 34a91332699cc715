/*
 * Checks modBasicControls on real widgets, which need a running QApplication: limiting typed text
 * to a data type's range, filtering keys, and the helpers for check boxes, control arrays, enabled
 * state and text selection. Most checks are tables of cases run in a loop, with the failing case
 * named in the message.
 */
#include "widgets/controls/modBasicControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>

using namespace modBasicControls;

namespace {

// Makes US English the default locale for one scope, so that the point is the decimal separator,
// and sets the system's locale again on leaving it.
struct UsLocale {
    UsLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~UsLocale() { QLocale::setDefault(QLocale::system()); }
};

} // namespace

TEST(BasicControls, TypedValuesAreBroughtIntoTheirTypesRange)
{
    // The object needs a name: an unnamed temporary would be destroyed at once and the cases would
    // run in the system's locale.
    const UsLocale us;
    struct Case {
        int type;
        const char* typed;
        const char* expected;
    };
    // Values out of range go to the nearest limit, so 40000 becomes 32767 for type 2. Halves go to
    // the even neighbour: 12.5 gives 12 and 13.5 gives 14. For type 16 the leading number counts:
    // 12abc is in range and stays as typed, while 999abc becomes 127. Type 6 keeps four decimals,
    // and text without a number is left alone.
    const Case cases[] = {
        {2, "40000", "32767"},
        {2, "-40000", "-32768"},
        {2, "12.5", "12"},
        {2, "13.5", "14"},
        {2, "abc", "abc"},
        {2, "", ""},
        {17, "-3", "0"},
        {17, "300", "255"},
        {19, "5000000000", "4294967295"},
        // Rounded in 64 bits and kept: no longer left as typed.
        {19, "3000000000.7", "3000000001"},
        {3, "3000000000.7", "2147483647"},
        {3, "1e12", "2147483647"},
        {16, "12abc", "12abc"},
        {16, "999abc", "127"},
        {202, "anything", "anything"},
        {6, "12.34567", "12.3457"},
        {6, "not money", "not money"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.typed);
        limitTextToDataTypeRange(c.type, text);
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.type << " " << c.typed;
    }
}

TEST(BasicControls, KeyFilterOnTypedText)
{
    struct Case {
        const char* what;
        int type;
        const char* start;
        int caret;  // -1: select all
        const char* keys;
        const char* expected;
    };
    // In ",.5" the comma is taken, the point is refused as a second separator and the 5 still
    // arrives, giving "1,5". A minus goes to the front wherever the caret is, and a digit typed
    // before an existing minus lands behind it.
    const Case cases[] = {
        {"integer refuses a point", 3, "12", 2, ".", "12"},
        {"minus goes in front", 3, "12", 2, "-", "-12"},
        {"a second minus is refused", 3, "-12", 3, "-", "-12"},
        {"a digit at the start lands after the minus", 3, "-5", 0, "7", "-75"},
        {"double takes one separator", 5, "1", 1, ",.5", "1,5"},
        {"unsigned refuses the minus", 17, "4", 1, "-", "4"},
        {"text types refuse brackets only", 202, "", 0, "a[b]`c", "abc"},
        {"letters are refused in numbers", 3, "", 0, "1x2", "12"},
        {"a selected minus may be replaced", 3, "-", -1, "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit box;
        installDataTypeKeyFilter(&box, c.type);
        // setText sends no key events, so the start text does not pass through the key filter.
        box.setText(QString::fromLatin1(c.start));
        if (c.caret < 0)
            box.selectAll();
        else
            box.setCursorPosition(c.caret);
        QTest::keyClicks(&box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.expected));
    }

    // Control characters other than backspace are discarded in numbers.
    QLineEdit box;
    box.setText("12");
    for (int key : {3, 22, 24}) {
        // The filter takes the key by reference and sets it to 0 to discard it; working on a copy
        // keeps the original code for the failure message.
        int k = key;
        filterKeyForDataType(3, k, &box);
        EXPECT_EQ(k, 0) << key;
    }
    int backspace = 8;
    filterKeyForDataType(3, backspace, &box);
    EXPECT_EQ(backspace, 8);
}

TEST(BasicControls, CheckBoxesArraysAndEnabledState)
{
    QCheckBox check;
    struct Case {
        int value;
        bool flag;
    };
    // The value 2 reads back as 2 but gives a false flag; of these three values only 1 counts as
    // set.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        setCheckBoxValue(&check, c.value);
        EXPECT_EQ(getCheckBoxValue(&check), c.value);
        EXPECT_EQ(getFlagFromCheckBox(&check), c.flag);
    }
    EXPECT_FALSE(getFlagFromCheckBox(nullptr));
    EXPECT_EQ(getCheckBoxValueFromFlag(true), 1);
    EXPECT_EQ(getCheckBoxValueFromFlag(false), 0);

    QWidget a, b, c;
    const QList<QWidget*> array = {&a, &b, &c};
    showOnlyControlArrayItem(&array, 1);
    EXPECT_TRUE(a.isHidden());
    EXPECT_FALSE(b.isHidden());
    // Index 5 matches none of the three widgets, so all of them end up hidden, including the one
    // shown before.
    showOnlyControlArrayItem(&array, 5);
    EXPECT_TRUE(a.isHidden() && b.isHidden() && c.isHidden());

    QLineEdit box;
    // With true as the last argument the background colour follows the enabled state, in both
    // directions.
    setControlEnabled(&box, false, true);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(getControlBackColor(&box), kSystemButtonFaceColor);
    setControlEnabled(&box, true, true);
    EXPECT_EQ(getControlBackColor(&box), kSystemWindowColor);

    box.setText("hello");
    selectAllTextBoxText(&box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("hello"));
    setTextBoxNumbersOnly(&box);
    // The box still holds "hello", which would otherwise be part of the text compared below.
    box.clear();
    QTest::keyClicks(&box, "4a2");
    EXPECT_EQ(box.text(), QStringLiteral("42"));
}
