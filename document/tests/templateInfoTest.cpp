// A label stock read from text whose shape list is damaged and holds items
// named like the stock's own (found by fuzzing template files): the stock
// takes its own items, not those inside the list, and written and read
// again it gives the same text.
#include "document/clsTemplateInfo.h"
#include "testsupport/fakeDocumentServices.h"

#include <gtest/gtest.h>

TEST(TemplateInfo, ItemsInsideADamagedShapeListDoNotStandInForTheStocksOwn)
{
    testfakes::installDocumentFakes();
    const QString shapes = QStringLiteral(
        "<CollObj><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n<BaseName>item</BaseName>\r\n"
        "<ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsObject</TypeName>\r\n"
        "<Object><ObjectType>1</Object5Type>\r\n<Columns>10</Y>\r\n<PageWidth>9</PageHet>\r\n</Object>\r\n"
        "</Item>\r\n</ArrayList>\r\n</NamedList>\r\n</CollObj>\r\n");
    const QString text = QStringLiteral("<TemplateInfo>") + shapes
                         + QStringLiteral("<ProductName>Card</ProductName>\r\n<PageWidth>3375</PageWidth>\r\n"
                                          "<PageHeight>2125</PageHeight>\r\n<Rows>1</Rows>\r\n<Columns>1</Columns>\r\n"
                                          "</TemplateInfo>");
    clsTemplateInfo once;
    ASSERT_TRUE(once.readObject(text));
    EXPECT_EQ(once.getColumns(), 1);
    EXPECT_DOUBLE_EQ(once.getPageWidth(), 3375);
    const QString written = once.writeObject();
    clsTemplateInfo again;
    ASSERT_TRUE(again.readObject(written));
    EXPECT_EQ(again.getColumns(), 1);
    EXPECT_EQ(again.writeObject(), written);
}
