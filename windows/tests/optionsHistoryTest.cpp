// The History window's column widths as the user's preference record keeps
// them: one pair per caption, written and read back as tagged text.
#include "windows/operator/clsOptionsHistory.h"

#include <gtest/gtest.h>

TEST(OptionsHistory, WidthsByCaptionSurviveTheirStoredForm)
{
    clsOptionsHistory widths;
    EXPECT_EQ(widths.getColumnWidth(QStringLiteral("Date")), -1);
    widths.setColumnWidth(QStringLiteral("Date"), 1800);
    widths.setColumnWidth(QStringLiteral("Action"), 2400);
    widths.setColumnWidth(QStringLiteral("Date"), 2000);
    EXPECT_EQ(widths.getColumnWidths()->getNumberOfTokenValuePairs(), 2);

    clsOptionsHistory read;
    ASSERT_TRUE(read.readObject(widths.writeObject()));
    EXPECT_EQ(read.getColumnWidth(QStringLiteral("Date")), 2000);
    EXPECT_EQ(read.getColumnWidth(QStringLiteral("Action")), 2400);
    EXPECT_EQ(read.writeObject(), widths.writeObject());
    // An empty buffer leaves the record as it is.
    EXPECT_TRUE(read.readObject(QString()));
    EXPECT_EQ(read.getColumnWidth(QStringLiteral("Action")), 2400);
}
