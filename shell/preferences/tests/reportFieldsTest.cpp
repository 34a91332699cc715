// The numbered report field names: eight positions, the company's default
// names, and the block "ReportFields" with its array.
#include "shell/preferences/clsReportFields.h"

#include <gtest/gtest.h>

TEST(ReportFields, PositionsKeepTheirNumbersThroughTheBlock)
{
    clsReportFields fields;
    EXPECT_EQ(fields.getNumOfFields(), 8);
    EXPECT_TRUE(fields.extractCollection().isEmpty());
    fields.setDefaultReportFields();
    EXPECT_EQ(fields.getField(1), QStringLiteral("First Name"));
    EXPECT_EQ(fields.getField(4), QStringLiteral("Department"));
    EXPECT_TRUE(fields.getField(5).isEmpty());
    EXPECT_EQ(fields.extractCollection().size(), 4);

    // Outside the bounds nothing is stored or found.
    fields.setField(9, QStringLiteral("Ninth"));
    EXPECT_TRUE(fields.getField(0).isEmpty());
    EXPECT_TRUE(fields.getField(9).isEmpty());

    // An empty position in the middle stays a position of its own.
    fields.setField(2, QString());
    fields.setField(6, QStringLiteral("<Host> & \"Escort\""));
    clsReportFields read;
    ASSERT_TRUE(read.readObject(fields.writeObject()));
    EXPECT_EQ(read.getFields(), fields.getFields());
    EXPECT_TRUE(read.getField(2).isEmpty());
    EXPECT_EQ(read.getField(3), QStringLiteral("Company"));
    EXPECT_EQ(read.getField(6), QStringLiteral("<Host> & \"Escort\""));

    const QString fresh = clsReportFields().writeObject();
    EXPECT_TRUE(fresh.contains(QStringLiteral("<LBound>1</LBound>"))) << fresh.toStdString();
    EXPECT_TRUE(fresh.contains(QStringLiteral("<UBound>8</UBound>")));

    read.loadFromCollection({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(read.extractCollection(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(read.getNumOfFields(), 8);
}
