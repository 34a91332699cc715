/*
 * Builds the texts of a document's blocks, and of a whole document, as fixed strings that tests
 * can read, alter or compare. Each block function returns bare content; sized adds the block's
 * size header, and documentText joins the sized blocks inside one Document element. Line ends and
 * escapes are part of the layout, so an edit here changes what every test using that block reads.
 */
#pragma once
// Hand-made document texts in the layout the original program writes.
#include "core/taggedtext/modBufferIO.h"

#include <QString>

namespace documentFixtures {

inline const QString kCrLf = QStringLiteral("\r\n");

inline QString headerBlock(qint64 maskColor)
{
    // The mask colour goes in through the %1 marker, so no other %1 may appear in this text. The
    // empty SNAPSHOT element must keep exactly this form, because documentSettlingTest.cpp
    // replaces it to insert a picture.
    return QStringLiteral("<KVQHeader><PRODUCT>Tessary</PRODUCT>\r\n<VERSION>3</VERSION>\r\n"
                          "<EDITION>Pro &LT;site&GT;</EDITION>\r\n<BPP>32</BPP>\r\n"
                          "<MASKCOLOR>%1</MASKCOLOR>\r\n<OS>WinNT</OS>\r\n<SNAPSHOT></SNAPSHOT>\r\n"
                          "</KVQHeader>\r\n")
        .arg(maskColor);
}

// A rounded card outline with a punched slot; the objects carry items this
// system does not read yet (fill, print condition), which must survive.
inline QString pageSettingsBlock()
{
    // NumberOfItems has to agree with the Item blocks that follow, here an outline and a slot, so
    // adding an object means raising the 2. The margin of 250.5 and the row separation of -10 make
    // a reader cope with a fraction and a negative number.
    return QStringLiteral(
        "<PageSettings><DocumentGroup>ID Cards</DocumentGroup>\r\n"
        "<TemplateInfo><CollObj><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
        "<BaseName>item</BaseName>\r\n<ArrayList><NumberOfItems>2</NumberOfItems>\r\n"
        "<Item>\r\n<TypeName>clsObject</TypeName>\r\n<Object><ObjectType>1</ObjectType>\r\n"
        "<ObjectName>outline</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
        "<Rectangle><BoundingBox><X>0</X>\r\n<Y>0</Y>\r\n<Width>3375</Width>\r\n<Height>2125</Height>\r\n"
        "</BoundingBox>\r\n<FillProperties><FillColor>16777215</FillColor>\r\n</FillProperties>\r\n"
        "<RDW>125</RDW>\r\n<RDH>125</RDH>\r\n</Rectangle>\r\n"
        "<Printability><PrintOption>0</PrintOption>\r\n</Printability>\r\n</Object>\r\n\r\n</Item>\r\n"
        "<Item>\r\n<TypeName>clsObject</TypeName>\r\n<Object><ObjectType>2</ObjectType>\r\n"
        "<ObjectName>slot</ObjectName>\r\n<CombineMode>4</CombineMode>\r\n"
        "<Ellipse><BoundingBox><X>1500</X>\r\n<Y>100</Y>\r\n<Width>400</Width>\r\n<Height>100</Height>\r\n"
        "</BoundingBox>\r\n</Ellipse>\r\n</Object>\r\n\r\n</Item>\r\n"
        "</ArrayList>\r\n\r\n</NamedList>\r\n</CollObj>\r\n\r\n"
        "<ProductName>CR80 &LT;PVC&GT;</ProductName>\r\n<PageWidth>8500</PageWidth>\r\n"
        "<PageHeight>11000</PageHeight>\r\n<LeftMargin>250.5</LeftMargin>\r\n<TopMargin>500</TopMargin>\r\n"
        "<Rows>5</Rows>\r\n<Columns>2</Columns>\r\n<RowSeparation>-10</RowSeparation>\r\n"
        "<ColumnSeparation>125</ColumnSeparation>\r\n<PageOrientation>1</PageOrientation>\r\n"
        "<PageType>3</PageType>\r\n</TemplateInfo>\r\n\r\n</PageSettings>\r\n");
}

inline QString documentSettingsBlock()
{
    // Switches are written as the words True and False; another word such as yes reads as false.
    // DisplayUnit is given because a missing one reads as 0 and not as the unit of new settings.
    return QStringLiteral(
        "<DocumentSettings><DisplayUnit>3</DisplayUnit>\r\n<LockObjects>True</LockObjects>\r\n"
        "<RulerSettings><RulerVisibility>False</RulerVisibility>\r\n</RulerSettings>\r\n\r\n"
        "<GridSettings><GridSize>50</GridSize>\r\n<GridColor>255</GridColor>\r\n<GridStyle>2</GridStyle>\r\n"
        "<GridVisibility>False</GridVisibility>\r\n</GridSettings>\r\n\r\n"
        "<PASSWORD></PASSWORD>\r\n<ServerKey></ServerKey>\r\n\r\n</DocumentSettings>\r\n");
}

inline QString sessionBlock()
{
    return QStringLiteral("<ZDOSession><ConnectionString>Provider=x;Data Source=cards.kvn</ConnectionString>\r\n"
                          "<Table>Cardholders</Table>\r\n</ZDOSession>\r\n");
}

inline QString designsBlock()
{
    // The design stands directly in the named list, without the ArrayList and item count seen in
    // the texts of designTest.cpp. Tests that look into designs bring a block of their own, as
    // withObject in documentSettlingTest.cpp does.
    return QStringLiteral("<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
                          "<Design><Name>Front &amp; back</Name>\r\n</Design>\r\n</NamedList>\r\n</Designs>\r\n");
}

inline QString idModulesBlock()
{
    // MagStripe sits inside an element of the same name, so the outer one ends at the second
    // closing tag; a reader stopping at the first would cut the block short.
    return QStringLiteral("<IDModules><MagStripe><MagStripe><Track1>%B1234^CARD</Track1>\r\n"
                          "<Enabled>True</Enabled>\r\n</MagStripe>\r\n</MagStripe>\r\n\r\n</IDModules>\r\n");
}

inline QString sized(const QString& name, const QString& content)
{
    // The size comes from the same writer the program uses, so it follows any edit of the content.
    // Callers pass the name of the content's own outer element.
    return modBufferIO::writeSizedBlock(name, content);
}

// The full document text with every block in its written order.
inline QString documentText(qint64 maskColor)
{
    QString s;
    s += sized(QStringLiteral("KVQHeader"), headerBlock(maskColor));
    s += sized(QStringLiteral("PageSettings"), pageSettingsBlock());
    s += sized(QStringLiteral("DocumentSettings"), documentSettingsBlock());
    // Two session blocks follow each other under one name, so only their order tells them apart.
    s += sized(QStringLiteral("ZDOSession"), sessionBlock());
    s += sized(QStringLiteral("ZDOSession"), sessionBlock());
    s += sized(QStringLiteral("PrintOptions"), QStringLiteral("<PrintOptions><Copies>2</Copies>\r\n</PrintOptions>\r\n"));
    s += sized(QStringLiteral("Designs"), designsBlock());
    s += sized(QStringLiteral("Printer"), QStringLiteral("<Printer><DeviceName>Card printer</DeviceName>\r\n</Printer>\r\n"));
    s += sized(QStringLiteral("IDModules"), idModulesBlock());
    s += sized(QStringLiteral("DropDownLists"),
               QStringLiteral("<DropDownLists><List>Visitor|Staff</List>\r\n</DropDownLists>\r\n"));
    return QStringLiteral("<Document>") + s + QStringLiteral("</Document>\r\n");
}

} // namespace documentFixtures
