/*
 * Checks that objects, groups and collections come back from their tagged text unchanged, that
 * older layouts still give the right types, and that two pairs of reading methods agree. The
 * string builders at the top assemble stored blocks from the inside out, from filter to print
 * condition, object, list item and group, so the expected text does not come from the writer being
 * tested. Round trips read such a text, write it again and compare every character. The later
 * tests run readRepeated beside readObject, and the top-level element list beside a plain search,
 * on the same inputs.
 */
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsObjectGroup.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/clsPrintability.h"
#include "document/modDocumentClasses.h"
#include "document/modTopLevelElements.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"

#include <gtest/gtest.h>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Column and value go into the text as they are, so callers must pass them already escaped. The
// list always holds exactly one criterion.
QString filter(const QString& column, const QString& value)
{
    return "<Filter><FilterOption>1</FilterOption>\r\n<CustomSQLFilter></CustomSQLFilter>\r\n"
           "<FilterCriteriaList><ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n"
           "<TypeName>clsZDOFilterCriteria</TypeName>\r\n<FilterCriteria><BegParenthesis>(</BegParenthesis>\r\n"
           "<ColumnName>" +
           column +
           "</ColumnName>\r\n<CompareMethod>15</CompareMethod>\r\n<ColumnValue><ValueType>0</ValueType>\r\n<Value>" +
           value +
           "</Value>\r\n</ColumnValue>\r\n<EndParenthesis>)</EndParenthesis>\r\n"
           "<LogicalOperation>1</LogicalOperation>\r\n"
           "</FilterCriteria>\r\n\r\n</Item>\r\n</ArrayList>\r\n</FilterCriteriaList>\r\n</Filter>\r\n";
}

// An empty filter block is allowed and gives a print condition without a filter.
QString printability(int criteria, const QString& filterBlock, bool inK)
{
    return "<Printability><PrintCriteria>" + QString::number(criteria) + "</PrintCriteria>\r\n" + filterBlock +
           "<PrintInKPanel>" + (inK ? "True" : "False") + "</PrintInKPanel>\r\n</Printability>\r\n";
}

// A wrapper block as our writer lays it out, holding any concrete block.
QString object(int type, const QString& name, int mode, const QString& concrete, const QString& print)
{
    // The print condition follows the concrete block. For a group this puts the conditions of its
    // members earlier in the text than its own.
    return "<Object><ObjectType>" + QString::number(type) + "</ObjectType>\r\n<ObjectName>" + name +
           "</ObjectName>\r\n<CombineMode>" + QString::number(mode) + "</CombineMode>\r\n" + concrete + print + crlf +
           "</Object>\r\n";
}

QString item(const QString& block)
{
    return "<Item>\r\n<TypeName>clsObject</TypeName>\r\n" + block + crlf + "</Item>\r\n";
}

QString group(const QStringList& members)
{
    // The stored count is taken from the list, so it always agrees with the items that follow.
    QString list = "<NumberOfItems>" + QString::number(members.size()) + "</NumberOfItems>\r\n";
    for (const QString& m : members)
        list += item(m);
    return "<ObjectGroup><ArrayList>" + list + "</ArrayList>\r\n\r\n</ObjectGroup>\r\n";
}

// Kinds this build does not draw, with text our writer would never make:
// the blocks must come back exactly.
const QString textField = QStringLiteral("<TextField><Text>  two  blanks &LT;tag&GT; ") + QChar(0x01) + QChar(0xFF) +
                          QStringLiteral("</Text>\r\n<Odd>no line break</Odd></TextField>\r\n");
// The picture block holds an element of its own name, so the reader has to pair tags by depth:
// stopping at the first close tag would cut the block short.
const QString image =
    QStringLiteral("<Image><Picture>x</Picture>\r\n<Nested><Image>inner</Image></Nested></Image>\r\n");

} // namespace

TEST(ObjectPersistence, WrappersRoundTripByteForByte)
{
    modDocumentClasses::registerClasses();
    const QString always = printability(0, filter("A", "1"), false);
    const QString kPanel = printability(2, filter("Company", "O'Brien &LT;x&GT;"), true);
    // The third case puts a group inside a group, each level with its own mode and print condition
    // under the same element names.
    const QString cases[] = {
        object(25, "text field1", 5, textField, always),
        object(4, "Name &LT;1&GT;", 4, image, kPanel),
        object(11, "objectgroup1", 5,
               group({object(25, "a", 5, textField, kPanel),
                      object(11, "inner", 3, group({object(4, "b", 5, image, always)}), always)}),
               kPanel),
    };
    for (const QString& text : cases) {
        clsObject read;
        read.readObject(text);
        EXPECT_EQ(read.writeObject(), text);
        clsObject copy;
        // The copy is written out as well, so stored content that assignment misses shows up as a
        // difference in the text.
        copy.assignObject(read);
        EXPECT_EQ(copy.writeObject(), text);
    }
}

TEST(ObjectPersistence, CollectionRoundTripsByteForByte)
{
    modDocumentClasses::registerClasses();
    const QString always = printability(0, filter("A", "1"), false);
    // The current position is 2, so a reader that falls back to the first item would change the
    // text.
    const QString text = "<CollObj><NamedList><CurrentItemIndex>2</CurrentItemIndex>\r\n<BaseName>item</BaseName>\r\n"
                         "<ArrayList><NumberOfItems>2</NumberOfItems>\r\n" +
                         item(object(25, "text field1", 5, textField, always)) +
                         item(object(11, "objectgroup1", 5, group({object(4, "b", 5, image, always)}), always)) +
                         "</ArrayList>\r\n\r\n</NamedList>\r\n\r\n</CollObj>\r\n";
    clsCollObj read;
    // Stops on a failed read, since the count and the text below would then say nothing useful.
    ASSERT_TRUE(read.readObject(text));
    ASSERT_EQ(read.getNumberOfObjects(), 2);
    EXPECT_EQ(read.writeObject(), text);
}

// The group's own items stand beside its "ObjectGroup" element; its
// members carry items of the same names inside it, first in the text.
TEST(ObjectPersistence, GroupKeepsItsOwnPrintConditionAfterSaveAndOpen)
{
    modDocumentClasses::registerClasses();
    clsObject member;
    member.setObjectData(infDesignObject::otImage, nullptr);
    member.setObjectName(QStringLiteral("member"));
    // The member differs from its wrapper on purpose: mode 4 against 5, criterion 1 against 2, K
    // panel true against false. A value taken from the wrong level is then visible.
    member.setCombineMode(clsRegion::combineModeOf(4));
    member.getPrintability().setPrintCriteria(1);
    member.getPrintability().setPrintInKPanel(true);

    clsObject wrapper;
    // With null data the wrapper makes its own group, which the cast on the next line reaches.
    wrapper.setObjectData(infDesignObject::otObjectGroup, nullptr);
    auto* group = dynamic_cast<clsObjectGroup*>(wrapper.getObjectData().get());
    ASSERT_NE(group, nullptr);
    // The group takes a copy, so the member has to be fully set up before this call.
    group->addObject(&member);
    wrapper.setObjectName(QStringLiteral("group"));
    wrapper.getPrintability().setPrintCriteria(2);
    clsPrintCondition condition;
    condition.setFilterOption(2);
    condition.setCustomSQLFilter(QStringLiteral("[Status] = 'In'"));
    wrapper.getPrintability().setPrintCondition(&condition);

    clsObject opened;
    opened.readObject(wrapper.writeObject());
    // The member's print condition stands first in the text. A reader taking the first match would
    // give criterion 1 here and true on the next line.
    EXPECT_EQ(opened.getPrintability().getPrintCriteria(), 2);
    EXPECT_FALSE(opened.getPrintability().getPrintInKPanel());
    EXPECT_EQ(opened.getPrintability().getPrintCondition().getCustomSQLFilter(), "[Status] = 'In'");
    // The mode was never set on the wrapper, so 5 is what a new object stores.
    EXPECT_EQ(clsRegion::storedValueOf(opened.getCombineMode()), 5);
    EXPECT_EQ(opened.getObjectName(), "group");
    auto* openedGroup = dynamic_cast<clsObjectGroup*>(opened.getObjectData().get());
    ASSERT_NE(openedGroup, nullptr);
    ASSERT_EQ(openedGroup->getNumberOfObjects(), 1);
    EXPECT_EQ(openedGroup->getObjectItem(1)->getPrintability().getPrintCriteria(), 1);
    EXPECT_TRUE(openedGroup->getObjectItem(1)->getPrintability().getPrintInKPanel());
    EXPECT_EQ(clsRegion::storedValueOf(openedGroup->getObjectItem(1)->getCombineMode()), 4);
}

TEST(ObjectPersistence, OlderLayoutsGiveTheirTypes)
{
    modDocumentClasses::registerClasses();
    struct Case {
        const char* text;
        int32_t type;
    };
    // Stored type 6 becomes 25. For a shape the style decides: 0 gives 1, 1 gives 0 and 2 stays 2.
    // An image is 4 unless its barcode flag makes it 7, and text with the database flag is 25.
    // Letter case does not matter, and a blank or unknown word gives 0.
    const Case cases[] = {
        {"<#OBTYP#>7<##OBTYP##>", 7},
        {"<#OBTYP#>6<##OBTYP##>", 25},
        {"<#OBJTYPE#>Shape<##OBJTYPE##><#Sstyle#>2<##Sstyle##>", 2},
        {"<#OBJTYPE#>shape<##OBJTYPE##><#Sstyle#>0<##Sstyle##>", 1},
        {"<#OBJTYPE#>Shape<##OBJTYPE##><#Sstyle#>1<##Sstyle##>", 0},
        {"<#OBJTYPE#>Image<##OBJTYPE##><#FLAGBARCODE#>TRUE<##FLAGBARCODE##>", 7},
        {"<#OBJTYPE#>Image<##OBJTYPE##>", 4},
        {"<#OBJTYPE#>TEXT<##OBJTYPE##><#DBF#>True<##DBF##>", 25},
        {"<#OBJTYPE#>grad<##OBJTYPE##>", 1},
        {"<#OBJTYPE#>\r\n<##OBJTYPE##>", 0},
        {"<#OBJTYPE#>sound<##OBJTYPE##>", 0},
    };
    for (const Case& c : cases) {
        // A new object for each row, so no type is left over from the row before.
        clsObject object;
        object.readObject(QString::fromLatin1(c.text));
        EXPECT_EQ(object.getObjectType(), c.type) << c.text;
    }
}

namespace {

// Each text read in turn, through readRepeated and through readObject,
// into one object kept from text to text and into a new one each time:
// both ways must leave the same object and answer the same.
template <class Part>
void expectRepeatedReadsAsReadObject(const QStringList& texts)
{
    // These two live through the whole list, so whatever one text leaves behind meets the next.
    // The pair made inside the loop shows each text on its own.
    Part keptPlain;
    Part keptRepeated;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Part plain;
        Part repeated;
        // Each way reads into its own object; the answers are compared first, then the written
        // text of both.
        EXPECT_EQ(modBufferIO::readRepeated(repeated, text), plain.readObject(text));
        EXPECT_EQ(repeated.writeObject(), plain.writeObject());
        EXPECT_EQ(modBufferIO::readRepeated(keptRepeated, text), keptPlain.readObject(text));
        EXPECT_EQ(keptRepeated.writeObject(), keptPlain.writeObject());
    }
}

} // namespace

TEST(ObjectPersistence, RepeatedBlocksReadAsEachIsRead)
{
    // The same block again, after another, after one that reads nothing
    // (an empty pen keeps what it held) and after a cut-short one.
    const QString pen = "<DrawProperties><DrawPattern>2</DrawPattern>\r\n<DrawColor>255</DrawColor>\r\n"
                        "<DrawWidth>0.5</DrawWidth>\r\n</DrawProperties>\r\n";
    // Has no colour and no width, so reading it after the full pen shows how both ways treat items
    // that are missing.
    const QString otherPen = "<DrawProperties><DrawPattern>1</DrawPattern>\r\n</DrawProperties>\r\n";
    // The cut at 30 characters falls right after the pattern's digit, before any close tag.
    // Reading it twice, then the whole pen, checks that a broken block is not mistaken for a
    // repeat of a good one.
    expectRepeatedReadsAsReadObject<clsDrawProperties>(
        {pen, pen, otherPen, pen, QString(), pen, QString(), otherPen, pen.first(30), pen.first(30), pen});

    const QString fill = "<FillProperties><FillColor>1193046</FillColor>\r\n<FillPattern>6</FillPattern>\r\n"
                         "<FillStyle>1</FillStyle>\r\n<GradientProperties><StartColor>17</StartColor>\r\n"
                         "<GradientStyle>4</GradientStyle>\r\n</GradientProperties>\r\n</FillProperties>\r\n";
    // An older owner block with its fill in pound tags and no block of its own.
    const QString olderFill = QStringLiteral("<#FillColor#>99<##FillColor##><#FillStyle#>3<##FillStyle##>");
    // The cut at 60 characters keeps the whole colour item and ends inside the open tag of the
    // pattern. The older fill is read after a new one and also twice in a row, so both layouts
    // follow each other.
    expectRepeatedReadsAsReadObject<clsFillProperties>(
        {fill, fill, olderFill, fill, olderFill, olderFill, QString(), fill, fill.first(60), fill});

    const QString criteria = printability(2, filter(u"Town"_qs, u"Bath"_qs), true);
    const QString always = printability(0, QString(), false);
    // The block cut at half its length follows its complete form, and a different block comes
    // after it.
    expectRepeatedReadsAsReadObject<clsPrintability>(
        {always, always, criteria, criteria, always, QString(), criteria, criteria.first(criteria.size() / 2), always});
}

namespace {

// The outermost elements of a block, each found from its open tag by the
// element search of the tagged text, as the wrapper's items were listed
// before they were walked for their close tags alone.
std::vector<std::pair<QString, QString>> listedBySearch(QStringView block)
{
    std::vector<std::pair<QString, QString>> out;
    qsizetype pos = 0;
    while (pos < block.size()) {
        const qsizetype lt = block.indexOf(u'<', pos);
        const qsizetype gt = lt < 0 ? -1 : block.indexOf(u'>', lt);
        // No complete tag is left, so the list ends here.
        if (gt < 0)
            break;
        const QStringView name = block.sliced(lt + 1, gt - lt - 1);
        // Close tags, pound tags, empty names and names holding a blank or another bracket open no
        // element. The search goes on after the closing bracket, so in "a<b" the inner b is passed
        // over as well.
        if (name.isEmpty() || name.front() == u'/' || name.front() == u'#' || name.contains(u' ') ||
            name.contains(u'<')) {
            pos = gt + 1;
            continue;
        }
        // Both bounds count from 1, while the positions in the view count from 0; hence the added
        // and subtracted ones around the search.
        int32_t open = 0;
        int32_t close = 0;
        if (!modBufferIO::findElementBounds(block, int32_t(lt + 1), modBufferIO::getOpenTag(name.toString()),
                                            modBufferIO::getCloseTag(name.toString()), open, close) ||
            open != lt + 1)
            break;
        // For two A elements holding 1 and 2, the first opens at 1 and its close tag is at 5. The
        // inner text is the 5 - 1 - 3 = 1 character from index 3.
        out.emplace_back(name.toString(), block.sliced(gt + 1, close - 1 - (gt + 1)).toString());
        // Steps over the close tag, which is the name and three more characters. In the same
        // example that is 4 + 1 + 3 = 8, where the second element begins.
        pos = close - 1 + name.size() + 3;
    }
    return out;
}

} // namespace

TEST(TopLevelElements, ListsWhatTheElementSearchFinds)
{
    // A name of 70 characters, so that a list handling only short names would fail.
    const QString longName(70, u'N');
    // Besides plain elements, the blocks hold nested and repeated names, elements without a close
    // tag, crossed tags, stray brackets and an empty text. Where an element never closes, both
    // ways must stop at the same place.
    const QString blocks[] = {
        u"<ObjectType>1</ObjectType>\r\n<Rectangle><X>1</X></Rectangle>\r\n<Printability>p</Printability>"_qs,
        u"<A><A>in</A></A><B>b</B>"_qs,
        u"<A><A>never closed</A><B>b</B>"_qs,
        u"<A>x</B></A><B><A></A></B>"_qs,
        u"text <a<b>c</b> <#x#>y</a> </stray> < <> <sp ace>v</sp ace><C>c</C>"_qs,
        u"<A>1</A><A>2</A>"_qs,
        QStringLiteral("<") + longName + QStringLiteral(">long</") + longName + QStringLiteral("><Z>z</Z>"),
        u"<A>unclosed"_qs,
        u"<A></A"_qs,
        QStringLiteral("<A>") + QString(40, u'<') + QStringLiteral("</A><B></B>"),
        u""_qs,
    };
    for (const QString& block : blocks) {
        std::vector<std::pair<QString, QString>> listed;
        // Names and inner texts are copied into strings, the form in which the search returns its
        // own.
        for (const modTopLevelElements::Element& e : modTopLevelElements::list(block))
            listed.emplace_back(e.name.toString(), e.inner.toString());
        EXPECT_EQ(listed, listedBySearch(block)) << block.toStdString();
    }
}
