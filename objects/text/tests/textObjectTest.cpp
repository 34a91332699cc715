// Text objects: the stored "TextField" and "Text" blocks (byte for byte,
// older layouts included), drawing on a card image with the design tags
// or the record's values, and values that must stay literal.
#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "document/clsObject.h"
#include "document/modObjectKinds.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsDrawContext.h"
#include "objects/richtext/modRTF.h"
#include "objects/richtext/tests/richTextTestSupport.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsOldCompositeField.h"
#include "objects/text/clsOpaqueVariableField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/modCompositeText.h"
#include "platform/rtf/rtfWriter.h"
#include "testsupport/sqliteRecords.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The record a draw pass stands on: one row of text columns, each in a
// file of its own.
class Record {
public:
    std::shared_ptr<clsZDORecordset> of(const QList<QPair<QString, QVariant>>& columns)
    {
        const QString sub = m_folder.filePath(QString::number(++m_made));
        QDir().mkpath(sub);
        return testrecords::oneRecord(sub, columns);
    }

private:
    QTemporaryDir m_folder;
    int m_made = 0;
};

QString rtfOf(const QString& text, int32_t alignment = rtf::alignLeft)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 20;
    return rtf::write(rtf::Document::fromPlainText(text, f, alignment));
}

const QString kCrLf = QStringLiteral("\r\n");

// A text field block as stored: a composite field with a database field
// and a date field this build keeps as stored, then the text.
QString storedTextField(bool withComposite)
{
    clsText text;
    text.setTextRTF(rtfOf(QStringLiteral("Name: <<Last>> <<Date>>")));
    text.getOutlineRect().setBounds(100, 200, 1500, 400);
    const QString textBlock = text.writeObject();
    const QString list =
        QStringLiteral("<VFList><ItemDescList><ArrayList><NumberOfItems>2</NumberOfItems>\r\n"
                       "<Item>\r\n<TypeName>clsItemDesc</TypeName>\r\n<ItemDesc><ID>0</ID>\r\n<Name>Last</Name>\r\n"
                       "<Visible>False</Visible>\r\n<Accessible>False</Accessible>\r\n<Editable>False</Editable>\r\n"
                       "<TypeName>clsVFDatabase</TypeName>\r\n<VFDatabase><FieldName>Last</FieldName>\r\n"
                       "</VFDatabase>\r\n\r\n</ItemDesc>\r\n\r\n</Item>\r\n"
                       "<Item>\r\n<TypeName>clsItemDesc</TypeName>\r\n<ItemDesc><ID>0</ID>\r\n<Name>Date</Name>\r\n"
                       "<Visible>False</Visible>\r\n<Accessible>False</Accessible>\r\n<Editable>False</Editable>\r\n"
                       "<TypeName>clsVFDate</TypeName>\r\n<VFDate><DateFormat>dd.MM.yyyy</DateFormat>\r\n"
                       "<Odd>kept &LT;as&GT; is</Odd>\r\n</VFDate>\r\n\r\n</ItemDesc>\r\n\r\n</Item>\r\n"
                       "</ArrayList>\r\n</ItemDescList>\r\n</VFList>\r\n");
    QString composite;
    if (withComposite)
        composite = QStringLiteral("<CompositeField><CompositeText>") +
                    modBufferIO::escapeText(text.getTextRTF()) + QStringLiteral("</CompositeText>\r\n\r\n") + list +
                    kCrLf + QStringLiteral("<DiscardBlankLines>False</DiscardBlankLines>\r\n\r\n</CompositeField>\r\n") +
                    kCrLf;
    return QStringLiteral("<TextField>") + composite + textBlock + kCrLf + QStringLiteral("</TextField>\r\n");
}

TEST(TextObject, StoredTextFieldsRoundTripByteForByte)
{
    for (const bool withComposite : {true, false}) {
        SCOPED_TRACE(withComposite);
        const QString stored = storedTextField(withComposite);
        const DesignObjectPtr object = modObjectKinds::createObject(25);
        auto* field = dynamic_cast<clsTextField*>(object.get());
        ASSERT_NE(field, nullptr);
        field->readObject(stored);
        EXPECT_EQ(field->writeObject(), stored);
        // The older layout builds one database field per tag.
        const auto& list = *field->getCompositeField().getVFList();
        ASSERT_EQ(list.getNumberOfVariableFields(), 2);
        EXPECT_EQ(list.getVariableFieldByName(QStringLiteral("last"))->getFieldType(), 1);
        EXPECT_EQ(list.getVariableFieldByName(QStringLiteral("Date"))->getFieldType(), withComposite ? 3 : 1);
        // A copy writes the same text.
        clsTextField copy;
        copy.assignObject(*field);
        EXPECT_EQ(copy.writeObject(), stored);
    }
    // Every older text kind is read as a text field.
    for (const int32_t type : {5, 6, 8, 10, 12, 13})
        EXPECT_NE(std::dynamic_pointer_cast<clsTextField>(modObjectKinds::createObject(type)), nullptr) << type;
}

TEST(TextObject, TextBlockKeysDefaultsAndOlderLayout)
{
    clsText text;
    text.setTextRTF(QStringLiteral("<<Name>> & more"));
    text.getOutlineRect().setBounds(10.5, 11.5, 100.4, 20.6);
    const QString block = text.writeObject();
    EXPECT_TRUE(block.contains(QStringLiteral("<TextRTF>&LT;&LT;Name&GT;&GT;")));
    clsText back;
    back.readObject(block);
    EXPECT_EQ(back.getTextRTF(), text.getTextRTF());
    EXPECT_EQ(*back.getBoundingBox(), clsBoundingBox(10, 12, 100, 21));

    // Missing or damaged keys keep what the object had.
    struct Case {
        const char* body;
        int32_t style;
        bool useBack;
        int32_t back;
        const char* told = nullptr; // the one box shown, if any
    };
    const Case cases[] = {
        {"<TextRTF>x</TextRTF>\r\n", 2, false, 0xFFFFFF},
        {"<TextStyle>x</TextStyle>\r\n", 2, false, 0xFFFFFF},
        {"<TextStyle>1</TextStyle>\r\n<UseBackColor>True</UseBackColor>\r\n<BackColor>255</BackColor>\r\n", 1, true,
         255},
        // A style no layout knows is reported, by what is wrong alone, and
        // read as the default.
        {"<TextStyle>7</TextStyle>\r\n", 2, false, 0xFFFFFF, "The text style 7 is not known."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        modMessageBox::recorder().clear();
        clsText t;
        t.readObject(QStringLiteral("<Text>") + QString::fromLatin1(c.body) + QStringLiteral("</Text>\r\n"));
        const auto& shown = modMessageBox::recorder().shown();
        ASSERT_EQ(shown.size(), c.told ? 1u : 0u);
        if (c.told)
            EXPECT_EQ(shown.front().text, QString::fromLatin1(c.told));
        EXPECT_EQ(t.getTextStyle(), c.style);
        EXPECT_EQ(t.getUseBackColor(), c.useBack);
        EXPECT_EQ(t.getBackColor(), c.back);
        EXPECT_DOUBLE_EQ(t.getStraightTextProperties().getAngle(), 0.0);
    }

    // The older release: pound tags, "TextOrientation" anywhere.
    clsText old;
    old.readObject(QStringLiteral("<TextOrientation>1</TextOrientation>\r\n<#COORDI#>200|1000|50|60<##COORDI##>\r\n"
                                  "<#RTFext#>old<##RTFext##>\r\n"));
    EXPECT_EQ(old.getTextStyle(), 1);
    EXPECT_EQ(old.getTextRTF(), QStringLiteral("old"));
    EXPECT_DOUBLE_EQ(old.getLeft(), 50);
    EXPECT_DOUBLE_EQ(old.getTop(), 60);
    EXPECT_DOUBLE_EQ(old.getWidth(), 1000);
    EXPECT_DOUBLE_EQ(old.getHeight(), 200);
}

TEST(TextObject, AVisibleFrameSurvivesSaveAndOpen)
{
    clsText text;
    text.getDrawProperties().setDrawPattern(0);
    text.getDrawProperties().setDrawColor(0x0000FF);
    text.getDrawProperties().setDrawWidth(20);
    clsText back;
    back.readObject(text.writeObject());
    EXPECT_EQ(back.getDrawProperties().getDrawPattern(), 0);
    EXPECT_EQ(back.getDrawProperties().getDrawColor(), 0x0000FF);
    EXPECT_DOUBLE_EQ(back.getDrawProperties().getDrawWidth(), 20);
    // No frame: nothing extra is written, as the original wrote it.
    clsText plain;
    EXPECT_FALSE(plain.writeObject().contains(QStringLiteral("DrawProperties")));
}

namespace {

// What a text field's own element reads as when its text is taken from a
// copy of the text's element, rebuilt around its inner text ("<Text>" CR LF
// inner CR LF "</Text>"), or the whole field's inner text when it has no
// text element or an empty one, and its composite likewise: the written
// text and composite, and the boxes shown.
struct ReadField {
    QString text;
    QString composite;
    size_t told = 0;
};

ReadField readFromCopies(const QString& field)
{
    const auto own = modBufferIO::elementView(field, u"TextField");
    const QString content = own ? own->toString() : field;
    clsCompositeField composite;
    const bool withComposite = modBufferIO::isElementPresent(content, u"CompositeField");
    if (withComposite)
        composite.readObject(modBufferIO::getElementWithTags(content, u"CompositeField").toString());
    const QVariant element = modBufferIO::getElementWithTags(content, u"Text");
    modMessageBox::recorder().clear();
    clsText text;
    text.readObject(element.isValid() ? element.toString() : content);
    const size_t told = modMessageBox::recorder().shown().size();
    if (!withComposite) {
        clsOldCompositeField old(composite);
        modBufferIO::readOldTextRTF(content, old);
    }
    return {text.writeObject(), composite.writeObject(), told};
}

} // namespace

TEST(TextObject, AFieldsTextReadsWhereItLiesAsFromACopyOfItsElement)
{
    clsText longText;
    longText.setTextRTF(rtfOf(QString(3000, u'x')));
    longText.setTextStyle(clsText::tsCircular);
    const QString kLong = longText.writeObject();
    const QString cases[] = {
        storedTextField(true),
        storedTextField(false),
        // Long enough for the object's block to be searched through an
        // index of its tags.
        QStringLiteral("<TextField>") + kLong + kCrLf + QStringLiteral("<UseBackColor>True</UseBackColor>\r\n</TextField>\r\n"),
        // An empty text element, or none: the field's items are the text's.
        QStringLiteral("<TextField><Text></Text>\r\n<TextRTF>outside</TextRTF>\r\n<TextStyle>1</TextStyle>\r\n</TextField>\r\n"),
        QStringLiteral("<TextField><TextRTF>alone</TextRTF>\r\n<BackColor>77</BackColor>\r\n</TextField>\r\n"),
        QStringLiteral("<TextField><Text>\r\n</Text><BackColor>77</BackColor>\r\n</TextField>\r\n"),
        // A text element nested in the text's, and items after the text's
        // element that must not be taken for its own.
        QStringLiteral("<TextField><Text><TextRTF>a</TextRTF>\r\n<Text><TextStyle>1</TextStyle></Text>\r\n"
                       "<BackColor>5</BackColor></Text>\r\n<TextStyle>0</TextStyle>\r\n</TextField>\r\n"),
        QStringLiteral("<TextField><Text><UseBackColor>True<TextRTF>x</TextRTF>\r\n</Text>\r\n"
                       "<UseBackColor>False</UseBackColor><BackColor>9</BackColor>\r\n</TextField>\r\n"),
        // An item left open at the element's end, a damaged style, older
        // items inside a current element.
        QStringLiteral("<TextField><Text><TextRTF>open</Text>\r\n<TextRTF>after</TextRTF></TextField>\r\n"),
        QStringLiteral("<TextField><Text><TextStyle>9</TextStyle>\r\n<RTFAngle>45</RTFAngle></Text></TextField>\r\n"),
        QStringLiteral("<TextField><Text><#RTFext#>old<##RTFext##>\r\n<Angle>30</Angle>\r\n"
                       "<WidthScaling>80</WidthScaling></Text></TextField>\r\n"),
        // An empty composite element, one nested in another, and one after
        // the text.
        QStringLiteral("<TextField><CompositeField></CompositeField>\r\n<Text><TextRTF>a &LT;&LT;F&GT;&GT;</TextRTF>"
                       "</Text></TextField>\r\n"),
        QStringLiteral("<TextField><CompositeField><CompositeText>x</CompositeText><CompositeField>"
                       "<CompositeText>inner</CompositeText></CompositeField></CompositeField>\r\n"
                       "<Text><TextRTF>b</TextRTF></Text></TextField>\r\n"),
        QStringLiteral("<TextField><Text><TextRTF>&LT;&LT;G&GT;&GT;</TextRTF></Text>\r\n"
                       "<CompositeField><CompositeText>late</CompositeText></CompositeField></TextField>\r\n"),
        // No field element at all.
        QStringLiteral("<Text><TextRTF>bare</TextRTF></Text>\r\n"),
    };
    for (const QString& field : cases) {
        SCOPED_TRACE(field.left(300).toStdString());
        const ReadField expected = readFromCopies(field);
        // Read by itself, and in its object's block as a design reads it.
        modMessageBox::recorder().clear();
        clsTextField alone;
        alone.readObject(field);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), expected.told);
        EXPECT_EQ(alone.getTextProperties().writeObject(), expected.text);
        EXPECT_EQ(alone.getCompositeField().writeObject(), expected.composite);
        clsObject object;
        object.readObject(QStringLiteral("<Object><ObjectType>25</ObjectType>\r\n<ObjectName>t</ObjectName>\r\n") +
                          field + QStringLiteral("</Object>\r\n"));
        const auto read = std::dynamic_pointer_cast<clsTextField>(object.getObjectData());
        ASSERT_NE(read, nullptr);
        if (field.startsWith(QStringLiteral("<TextField>"))) {
            EXPECT_EQ(read->getTextProperties().writeObject(), expected.text);
        }
        EXPECT_EQ(read->writeObject(), alone.writeObject());
    }
}

TEST(TextObject, ATextsItemsReadFromOneWalkAsEachSearchedAlone)
{
    clsText longText;
    longText.setTextRTF(rtfOf(QString(3000, u'y')));
    longText.getStraightTextProperties().getRTFCtrlPts().setP3(17, -4);
    const QString kLong = longText.writeObject();
    const QString kPoints = QStringLiteral(
        "<ControlPoints><ArrayList><NumberOfItems>4</NumberOfItems>\r\n"
        "<Item><TypeName>clsPoint</TypeName><Point><X>1</X><Y>2</Y></Point></Item>"
        "<Item><TypeName>clsPoint</TypeName><Point><X>3</X></Point></Item>"
        "<Item><TypeName>clsPoint</TypeName></Item>"
        "<Item><TypeName>clsPoint</TypeName><Point><Y>8</Y><Point><X>9</X></Point></Point></Item>"
        "</ArrayList></ControlPoints>");
    const QString cases[] = {
        kLong,
        storedTextField(true),
        storedTextField(false),
        QString(),
        QStringLiteral("<Text></Text>"),
        // Missing items, and items of the layouts that stand outside them.
        QStringLiteral("<Text><TextRTF>only</TextRTF></Text>"),
        QStringLiteral("<Text><Angle>30</Angle><StraightTextProperties></StraightTextProperties>"
                       "<WidthScaling>70</WidthScaling><ArcDirection>1</ArcDirection><ArcStartAngle>90</ArcStartAngle>"
                       "</Text>"),
        // Items of the same name nested before the text's own, and inside
        // each other.
        QStringLiteral("<Text><StraightTextProperties><Angle>12</Angle><HAlign>2</HAlign>") + kPoints +
            QStringLiteral("</StraightTextProperties><Angle>40</Angle><BoundingBox><X>5</X><BoundingBox><X>6</X>"
                           "</BoundingBox><Width>7</Width></BoundingBox><X>99</X><TextStyle>1</TextStyle></Text>"),
        QStringLiteral("<Text><CircularTextProperties><Rx>3</Rx><CircularTextProperties><Rx>4</Rx>"
                       "</CircularTextProperties><Symmetric>False</Symmetric></CircularTextProperties>"
                       "<TextBoxProperties><WordWrap> true </WordWrap><BoxWidth>-5</BoxWidth></TextBoxProperties>"
                       "<UseBackColor>True</UseBackColor><BackColor>12<BackColor>3</BackColor></BackColor></Text>"),
        // Damaged: unclosed items, a count that disagrees, a class that is
        // not a point, tags cut short.
        QStringLiteral("<Text><StraightTextProperties><Angle>5</Angle><ControlPoints><ArrayList>"
                       "<NumberOfItems>2</NumberOfItems><Item><TypeName>clsPoint</TypeName><Point><X>1</X></Point>"
                       "</Item></ArrayList></ControlPoints></StraightTextProperties><TextRTF>open</Text>"),
        QStringLiteral("<Text><StraightTextProperties><ControlPoints><ArrayList><NumberOfItems>1</NumberOfItems>"
                       "<Item><TypeName>clsBoundingBox</TypeName><Point><X>1</X></Point></Item></ArrayList>"
                       "</ControlPoints></StraightTextProperties></Text>"),
        QStringLiteral("<Text><StraightTextProperties><ControlPoints><ArrayList><NumberOfItems>1</NumberOfItems>"
                       "<Item><TypeName>clsNoSuchPoint</TypeName></Item><Item>open</ArrayList></ControlPoints>"
                       "</StraightTextProperties><BoundingBox><X>1<</X><Y>2</Y</BoundingBox><<TextStyle>>2</Text>"),
        // The older layout, and escapes in a text.
        QStringLiteral("<#COORDI#>200|1000|50|60<##COORDI##>\r\n<#RTFext#>old &LT;x&GT;<##RTFext##>\r\n"
                       "<TextOrientation>2</TextOrientation><RTFAngle>15</RTFAngle>"),
    };
    for (const QString& stored : cases) {
        SCOPED_TRACE(stored.left(300).toStdString());
        const auto read = [&](auto& object) {
            modMessageBox::recorder().clear();
            const bool result = object.readObject(stored);
            return std::make_tuple(result, object.writeObject(), modMessageBox::recorder().shown().size());
        };
        clsText walked;
        clsTextField walkedField;
        clsControlPoints walkedPoints;
        clsBoundingBox walkedBox;
        const auto text = read(walked);
        const auto field = read(walkedField);
        const auto points = read(walkedPoints);
        const auto box = read(walkedBox);
        const clsBlockSearchScope searched;
        clsText plain;
        clsTextField plainField;
        clsControlPoints plainPoints;
        clsBoundingBox plainBox;
        EXPECT_EQ(read(plain), text);
        EXPECT_EQ(read(plainField), field);
        EXPECT_EQ(read(plainPoints), points);
        EXPECT_EQ(read(plainBox), box);
    }
}

TEST(TextObject, WholeTextFontAttributesAndProperties)
{
    clsText text;
    text.setTextRTF(rtfOf(QStringLiteral("abc")));
    const QString before = text.getTextRTF();
    text.setFontSize(20);
    EXPECT_EQ(text.getTextRTF(), before);
    text.setFontSize(12);
    EXPECT_EQ(text.getFontSize(), 12);
    text.setFontName(QStringLiteral("Courier New"));
    EXPECT_EQ(text.getFontName(), QStringLiteral("Courier New"));

    EXPECT_FALSE(text.setProperty(infDesignObject::pidOutlinePattern, 5));
    EXPECT_TRUE(text.setProperty(infDesignObject::pidPenColor, 0x00FF00));
    EXPECT_EQ(text.getFontColor(), 0x00FF00);
    EXPECT_EQ(text.getDrawProperties().getDrawColor(), 0x00FF00);
    EXPECT_FALSE(text.isPropertyEditable(infDesignObject::pidFillColor));
    EXPECT_EQ(text.getProperty(infDesignObject::pidTextStyle).toInt(), 0);
    EXPECT_FALSE(text.getProperty(infDesignObject::pidFillPattern).isValid());

    // The first accepted dialog sizes a new box text; only once.
    clsText fresh;
    fresh.getOutlineRect().setBounds(100, 200, 1, 1);
    EXPECT_TRUE(fresh.setProperty(infDesignObject::pidRefresh, QString()));
    EXPECT_DOUBLE_EQ(fresh.getWidth(), 500);
    EXPECT_DOUBLE_EQ(fresh.getHeight(), 500);
    fresh.getOutlineRect().setBounds(100, 200, 1, 1);
    fresh.setProperty(infDesignObject::pidRefresh, QString());
    EXPECT_DOUBLE_EQ(fresh.getWidth(), 1);
}

TEST(TextObject, CircularTextsAreHitOnlyInsideTheEllipse)
{
    clsText circle;
    circle.setTextStyle(clsText::tsCircular);
    circle.getOutlineRect().setBounds(0, 0, 1000, 1000);
    clsText straight;
    straight.setTextStyle(clsText::tsStraight);
    straight.getOutlineRect().setBounds(0, 0, 1000, 1000);
    EXPECT_FALSE(circle.isPointOnObject(20, 20));
    EXPECT_TRUE(straight.isPointOnObject(20, 20));
    EXPECT_TRUE(circle.isPointOnObject(500, 500));
    straight.move(10, -5);
    EXPECT_DOUBLE_EQ(straight.getLeft(), 10);
    EXPECT_DOUBLE_EQ(straight.getTop(), -5);
}

// Draws a field with "<<Name>>" in the box at (100, 100), 3000 x 500 mils.
struct DrawnField {
    richTextTest::ImageTarget image{1200, 300};
    clsDrawContext context;
    clsTextField field;

    explicit DrawnField(const QString& text)
    {
        field.getTextProperties().setTextRTF(rtfOf(text));
        field.getTextProperties().getTextBoxProperties().setFitToBox(false);
        field.getTextProperties().getTextBoxProperties().setBoxWidth(3000);
        field.getTextProperties().getTextBoxProperties().setBoxHeight(500);
        field.getTextProperties().setCoordinates(100, 100, 3000, 500);
        auto db = std::make_shared<clsVFDatabase>();
        db->setFieldName(QStringLiteral("Name"));
        field.getCompositeField().getVFList()->addVariableField(QStringLiteral("Name"), db);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, image.target);
        context.setDrawDevice(&device);
    }
    QRect draw(clsDrawContext::DrawMode mode)
    {
        image.image.fill(Qt::white);
        context.setDrawMode(mode);
        field.draw(context);
        return image.inkBox();
    }
};

TEST(TextObject, DesignShowsTheTagAndLiveDataTheRecordsValue)
{
    Record record;
    DrawnField drawn(QStringLiteral("<<Name>>"));
    drawn.context.getDataSet().setRecords(record.of({{QStringLiteral("Name"), QStringLiteral("Li")}}));
    const QString design = drawn.field.getTextProperties().getTextRTF();
    const QRect tag = drawn.draw(clsDrawContext::dmDesign);
    const QRect value = drawn.draw(clsDrawContext::dmLiveData);
    ASSERT_TRUE(tag.isValid());
    ASSERT_TRUE(value.isValid());
    // The text starts at the box's left edge (100 mils = 30 pixels) and
    // the short value takes far less room than the tag.
    EXPECT_NEAR(tag.left(), 30, 8);
    EXPECT_NEAR(value.left(), 30, 8);
    EXPECT_LT(value.width() * 2, tag.width());
    // The design keeps its tags.
    EXPECT_EQ(drawn.field.getTextProperties().getTextRTF(), design);
    // Without a record the value is empty: nothing is drawn.
    drawn.context.getDataSet().setRecords(record.of({}));
    EXPECT_FALSE(drawn.draw(clsDrawContext::dmLiveData).isValid());
    drawn.context.getDataSet().setRecords(nullptr);
    EXPECT_FALSE(drawn.draw(clsDrawContext::dmLiveData).isValid());
}

TEST(TextObject, RecordValuesStayLiteral)
{
    const QString rtfValue = rtfOf(QStringLiteral("BIG"));
    struct Case {
        QString value;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("[[CR]]"), QStringLiteral("A [[CR]] B")},
        {QStringLiteral("<<x>>"), QStringLiteral("A <<x>> B")},
        {QStringLiteral("a\x01\x1b" "b\r\nc\x7f"), QStringLiteral("A ab c B")},
        {rtfValue, QString()}, // shown as its RTF text, never as formatting
    };
    Record record;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        const auto row = record.of({{QStringLiteral("V"), c.value}, {QStringLiteral("x"), QStringLiteral("INJECTED")}});
        clsCompositeField field;
        field.setCompositeText(rtfOf(QStringLiteral("A <<V>> B")));
        auto db = std::make_shared<clsVFDatabase>();
        db->setFieldName(QStringLiteral("V"));
        field.getVFList()->addVariableField(QStringLiteral("V"), db);
        clsDrawContext context;
        context.getDataSet().setRecords(row);
        const QString plain = modRTF::getPlainText(field.getFieldValue(context));
        if (c.value == rtfValue)
            EXPECT_TRUE(plain.contains(QStringLiteral("{\\rtf1")));
        else
            EXPECT_EQ(plain, c.expected);
        // Encoded data: the design's own special characters resolve, the
        // value's never do.
        field.setCompositeText(QStringLiteral("[[STX]]<<V>>[[XYZ]]"));
        const QString data = field.getDataValue(context);
        EXPECT_TRUE(data.startsWith(QChar(2)));
        EXPECT_TRUE(data.endsWith(QStringLiteral("[[XYZ]]")));
        EXPECT_FALSE(data.contains(QChar(13)));
    }
}

TEST(TextObject, BlankLinesOfEmptyValuesAreDroppedWhenAsked)
{
    const QString text = rtfOf(QStringLiteral("<<A>>\r\n<<B>>\r\nword"));
    struct Case {
        const char* a;
        const char* b;
        bool discard;
        const char* expected;
    };
    const Case cases[] = {
        {"", "x", true, "x\r\nword"},
        {"x", "", true, "x\r\nword"},
        {"", "", false, "\r\n\r\nword"},
        {"a", "b", true, "a\r\nb\r\nword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        clsTokenValuePairList pairs;
        pairs.addTokenValuePair(QStringLiteral("a"), QString::fromLatin1(c.a));
        pairs.addTokenValuePair(QStringLiteral("B"), QString::fromLatin1(c.b));
        EXPECT_EQ(modRTF::getPlainText(modCompositeText::substituteFieldValues(text, c.discard, &pairs)),
                  QString::fromLatin1(c.expected));
    }
    // A plain text keeps its lines.
    clsTokenValuePairList none;
    EXPECT_EQ(modCompositeText::substituteFieldValues(QStringLiteral("<<A>>\r\nx"), true, &none),
              QStringLiteral("\r\nx"));
}

TEST(TextObject, PlainTextTakesEachTagsValueInItsPlace)
{
    clsTokenValuePairList pairs;
    pairs.addTokenValuePair(QStringLiteral("a"), QStringLiteral("1"));
    pairs.addTokenValuePair(QStringLiteral("b"), QStringLiteral("<<a>>"));
    pairs.addTokenValuePair(QStringLiteral("long"), QStringLiteral("a value longer than its tag"));
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"no tags", "no tags"},
        {"<<a>>", "1"},
        {"<<a>><<A>> <<a>>.", "11 1."},
        {"x<<long>>y<<a>>z", "xa value longer than its tagy1z"},
        // A value that holds a tag stays as it is.
        {"<<b>>|<<a>>", "<<a>>|1"},
        {"<<unknown>>!", "!"},
        {"<<a", "<<a"},
        // A tag opened inside a tag closes at the next closer after it.
        {"<<<a>>>", ""},
        {"<<a<<b>>>> end", "> end"},
        {"<<>>x<<a>>", "x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modCompositeText::substitutePlainText(QString::fromLatin1(c.text), &pairs),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(modCompositeText::substitutePlainText(QStringLiteral("<<a>>"), nullptr), QString());
}

// A plain composite text takes each tag's value label by label from the
// fields' values as a lookup in their pairs finds it (the first field of
// the name, without regard to case), a tag without a field from the
// record's column of its name; the match kept from one label to the next
// follows every change of the text and of the fields.
TEST(TextObject, PlainCompositeTextsTakeTheValuesTheirPairsGive)
{
    Record record;
    clsDrawContext context;
    context.getDataSet().setRecords(record.of({{QStringLiteral("First"), QStringLiteral("Ada")},
                                               {QStringLiteral("Last"), QStringLiteral("Li")},
                                               {QStringLiteral("Note"), QStringLiteral("a\tb\r\nc")}}));
    const auto column = [](const char* name) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(QString::fromLatin1(name));
        return field;
    };
    struct Case {
        const char* text;
        // Each field's name and column; a name may repeat with another ID.
        std::vector<std::pair<const char*, const char*>> fields;
        const char* expected;
        bool columnTags;
    };
    const Case cases[] = {
        {"<<First>> <<LAST>> <<first>>.", {{"First", "First"}, {"Last", "Last"}}, "Ada Li Ada.", false},
        {"<<who>>/<<WHO>>", {{"Who", "First"}, {"WHO", "Last"}}, "Ada/Ada", false},
        {"<<First>> <<note>>|<<Note>>", {{"First", "First"}}, "Ada a b c|a b c", true},
        {"<<name>>-<<Last>>", {{"Name", "Last"}}, "Li-Li", true},
        {"<<Nobody>>!<<>>x<<First", {}, "!x<<First", true},
        {"no tags", {{"First", "First"}}, "no tags", false},
        {"[[STX]]<<first>>[[XYZ]]", {{"First", "First"}}, "[[STX]]Ada[[XYZ]]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clsCompositeField field;
        field.setCompositeText(QString::fromLatin1(c.text));
        int32_t id = 0;
        for (const auto& [name, col] : c.fields)
            field.getVFList()->getVariableFieldDescList()->addItem(QString::fromLatin1(name), column(col), id++);
        EXPECT_EQ(field.getFieldValue(context), QString::fromLatin1(c.expected));
        EXPECT_EQ(field.getFieldValue(context), QString::fromLatin1(c.expected)) << "again";
        // Encoded data: the same values in the text whose special
        // characters are resolved.
        const QString data = modCompositeText::resolveSpecialCharTags(QString::fromLatin1(c.expected));
        EXPECT_EQ(field.getDataValue(context), data);
        EXPECT_EQ(field.getDataValue(context), data) << "again";
        if (!c.columnTags) {
            const auto pairs = field.getVFList()->generateFieldValuePairs(context);
            EXPECT_EQ(field.getFieldValue(context), modCompositeText::substitutePlainText(field.getCompositeText(), pairs.get()));
            EXPECT_EQ(field.getDataValue(context),
                      modCompositeText::substitutePlainText(
                          modCompositeText::resolveSpecialCharTags(field.getCompositeText()), pairs.get()));
        }
    }

    clsCompositeField field;
    field.setCompositeText(QStringLiteral("<<First>>"));
    field.getVFList()->addVariableField(QStringLiteral("First"), column("First"));
    EXPECT_EQ(field.getFieldValue(context), QStringLiteral("Ada"));
    field.setCompositeText(QStringLiteral("<<Last>>:<<First>>"));
    EXPECT_EQ(field.getFieldValue(context), QStringLiteral("Li:Ada"));
    EXPECT_EQ(field.getDataValue(context), QStringLiteral("Li:Ada"));
    field.setCompositeText(QStringLiteral("<<Last>>[[HT]]<<First>>"));
    EXPECT_EQ(field.getDataValue(context), QStringLiteral("Li\tAda"));
    field.getVFList()->addVariableField(QStringLiteral("Last"), column("Note"));
    EXPECT_EQ(field.getFieldValue(context), QStringLiteral("a b c[[HT]]Ada"));
    field.getVFList()->removeVariableField(QStringLiteral("First"));
    field.getVFList()->addVariableField(QStringLiteral("First"), column("Last"));
    EXPECT_EQ(field.getFieldValue(context), QStringLiteral("a b c[[HT]]Li"));
    EXPECT_EQ(field.getDataValue(context), QStringLiteral("a b c\tLi"));
    // A copy values on its own.
    clsCompositeField copy(field);
    copy.setCompositeText(QStringLiteral("<<First>>"));
    EXPECT_EQ(copy.getFieldValue(context), QStringLiteral("Li"));
    EXPECT_EQ(field.getFieldValue(context), QStringLiteral("a b c[[HT]]Li"));
}

// An RTF composite text prints, label by label, the RTF the rich-text box
// gives when each tag is replaced in it by its value (pairs of the fields'
// values, columns for tags without a field), and, where its tags each lie
// inside one run, hands over the document that RTF reads back as; the
// field draws as that RTF drawn, and the design draws its tags again
// afterwards.
TEST(TextObject, RtfCompositeTextsPrintAsTheRichTextBoxPutsTheirValuesIn)
{
    Record record;
    clsDrawContext context;
    context.getDataSet().setRecords(record.of({{QStringLiteral("First"), QStringLiteral("Ada")},
                                               {QStringLiteral("Last"), QStringLiteral("Crème {\\} 李 \U0001F600")},
                                               {QStringLiteral("Empty"), QString()},
                                               {QStringLiteral("Note"), QStringLiteral("a\tb\r\nc")}}));
    rtf::CharFormat plain;
    plain.fontName = QStringLiteral("Arial");
    plain.points = 20;
    rtf::CharFormat bold = plain;
    bold.bold = true;
    rtf::CharFormat red = plain;
    red.color = 0x0000FF;
    red.italic = true;
    const auto paragraph = [](int32_t alignment, std::vector<rtf::Run> runs) {
        rtf::Paragraph p;
        p.alignment = alignment;
        p.endFormat = runs.empty() ? rtf::CharFormat() : runs.back().format;
        for (rtf::Run& r : runs)
            p.runs.push_back(std::move(r));
        return p;
    };
    const auto text = [](std::vector<rtf::Paragraph> paragraphs) {
        rtf::Document d;
        for (rtf::Paragraph& p : paragraphs)
            d.paragraphs.push_back(std::move(p));
        return rtf::write(d);
    };
    struct Case {
        const char* name;
        QString rtf;
        bool discardBlankLines;
        // Every tag inside one run, and no blank line to drop.
        bool fromRuns;
    };
    const Case cases[] = {
        {"one run", text({paragraph(rtf::alignLeft, {{QStringLiteral("<<Last>>, <<First>>"), plain}})}), false, true},
        {"tags in runs of their own formats",
         text({paragraph(rtf::alignLeft, {{QStringLiteral("Name: "), bold}, {QStringLiteral("<<First>> <<Last>>"), plain}, {QStringLiteral("!<<first>>"), red}})}),
         false, true},
        {"an empty value empties its run, the runs around it join",
         text({paragraph(rtf::alignLeft, {{QStringLiteral("a "), plain}, {QStringLiteral("<<Empty>>"), bold}, {QStringLiteral(" b"), plain}})}), false, true},
        {"right and centred paragraphs, a missing field, a column's line breaks",
         text({paragraph(rtf::alignRight, {{QStringLiteral("<<First>>"), plain}}),
               paragraph(rtf::alignCenter, {{QStringLiteral("<<Nobody>>|<<Note>>"), red}}), paragraph(rtf::alignLeft, {})}),
         false, true},
        {"a tag across two runs", text({paragraph(rtf::alignLeft, {{QStringLiteral("x <<Fi"), bold}, {QStringLiteral("rst>> y"), plain}})}), false,
         false},
        {"blank lines kept", text({paragraph(rtf::alignLeft, {{QStringLiteral("<<Empty>>"), plain}}),
                                   paragraph(rtf::alignLeft, {{QStringLiteral("<<First>>"), plain}})}),
         false, true},
        {"blank lines dropped", text({paragraph(rtf::alignLeft, {{QStringLiteral("<<Empty>>"), plain}}),
                                      paragraph(rtf::alignLeft, {{QStringLiteral("<<First>>"), plain}})}),
         true, false},
        {"blank lines dropped, none blank", text({paragraph(rtf::alignCenter, {{QStringLiteral("<<First>>"), plain}}),
                                                  paragraph(rtf::alignLeft, {{QStringLiteral("<<Last>>"), plain}})}),
         true, true},
        {"no tags", text({paragraph(rtf::alignLeft, {{QStringLiteral("fixed"), bold}})}), false, true},
        {"no text", text({}), false, true},
    };
    const auto fieldOn = [](const char* column) {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(QString::fromLatin1(column));
        return field;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsTextField textField;
        clsText& design = textField.getTextProperties();
        design.setTextRTF(c.rtf);
        design.getTextBoxProperties().setFitToBox(false);
        design.setCoordinates(100, 100, 3000, 800);
        design.getTextBoxProperties().setBoxWidth(3000);
        design.getTextBoxProperties().setBoxHeight(800);
        clsCompositeField& field = textField.getCompositeField();
        field.setCompositeText(c.rtf);
        field.setDiscardBlankLines(c.discardBlankLines);
        field.getVFList()->addVariableField(QStringLiteral("First"), fieldOn("First"));
        field.getVFList()->addVariableField(QStringLiteral("Last"), fieldOn("Last"));
        // The rich-text box's RTF, from the pairs and the columns of the tags
        // without a field.
        const auto pairs = field.getVFList()->generateFieldValuePairs(context);
        for (const QString& name : field.getFieldNames())
            if (!pairs->getTokenValuePair(name))
                if (const auto column = context.getDataSet().getRecords()->getCurrentColumn(name))
                    pairs->addTokenValuePair(name, clsVFDatabase::formattedColumnValue(context, name, column->value));
        const QString expected = modCompositeText::substituteFieldValues(c.rtf, c.discardBlankLines, pairs.get());
        for (const char* pass : {"first", "again"}) {
            SCOPED_TRACE(pass);
            std::optional<rtf::Document> document;
            EXPECT_EQ(field.getFieldValue(context, document), expected);
            ASSERT_EQ(document.has_value(), c.fromRuns);
            if (document) {
                EXPECT_EQ(*document, modRTF::loadRichText(expected));
            }
        }
        // Drawn with the record, as the RTF drawn by a text of its own; the
        // design's tags after it, as the design drawn by a text of its own.
        // Each is drawn once before it is compared: the toolkit may place
        // the glyphs of a first drawing after others a subpixel apart.
        richTextTest::ImageTarget printed{1200, 400};
        richTextTest::ImageTarget byRtf{1200, 400};
        const auto drawOn = [&context](richTextTest::ImageTarget& image, clsDrawContext::DrawMode mode, auto& object) {
            image.image.fill(Qt::white);
            clsDrawDevice device;
            device.setDeviceObject(clsDrawDevice::dtPictureBox, image.target);
            context.setDrawDevice(&device);
            context.setDrawMode(mode);
            object.draw(context);
            // The context lets go of the image's painter before the image goes.
            const clsDrawDevice none;
            context.setDrawDevice(&none);
        };
        clsText alone;
        alone.assignObject(design);
        alone.setTextRTF(expected);
        drawOn(byRtf, clsDrawContext::dmLiveData, alone);
        drawOn(printed, clsDrawContext::dmLiveData, textField);
        drawOn(byRtf, clsDrawContext::dmLiveData, alone);
        EXPECT_EQ(printed.image, byRtf.image);
        EXPECT_EQ(design.getTextRTF(), c.rtf);
        alone.setTextRTF(c.rtf);
        drawOn(byRtf, clsDrawContext::dmDesign, alone);
        drawOn(printed, clsDrawContext::dmDesign, textField);
        drawOn(byRtf, clsDrawContext::dmDesign, alone);
        EXPECT_EQ(printed.image, byRtf.image);
    }
}

TEST(TextObject, CompositeFieldNamesPruningAndCopies)
{
    EXPECT_EQ(modCompositeText::getVFNames(QStringLiteral("<<a>> <<>> <<a>>")), QStringList({"a", "a"}));
    clsCompositeField field;
    field.setCompositeText(QStringLiteral("<<Date>> <<Time>>"));
    for (const char* name : {"Date", "Time"})
        field.getVFList()->addVariableField(QString::fromLatin1(name), std::make_shared<clsVFDatabase>());
    EXPECT_FALSE(field.getVFList()->addVariableField(QStringLiteral("date"), std::make_shared<clsVFDatabase>()));
    field.setCompositeText(QStringLiteral("<<DATE>>"));
    // A field whose tag left the text stays until its removal is confirmed.
    EXPECT_EQ(field.getVFList()->getNumberOfVariableFields(), 2);
    EXPECT_EQ(field.getUnusedFieldNames(), QStringList({"Time"}));
    field.removeUnusedFields();
    EXPECT_EQ(field.getVFList()->getNumberOfVariableFields(), 1);
    clsCompositeField back;
    back.readObject(field.writeObject());
    EXPECT_EQ(back.writeObject(), field.writeObject());
    back.setVFList(nullptr);
    EXPECT_EQ(back.getVFList()->getNumberOfVariableFields(), 0);
}

TEST(TextObject, TypedTagsGetTheFieldOfTheColumnTheyName)
{
    clsCompositeField field;
    field.setCompositeText(QStringLiteral("<<last>>-<<Kept>>-<<Nick>>-<<last>>-<<nick>>"));
    auto kept = std::make_shared<clsVFDatabase>();
    kept->setFieldName(QStringLiteral("Other"));
    field.getVFList()->addVariableField(QStringLiteral("Kept"), kept);
    // Matched without regard to case; a name that is no column is named
    // once; a tag that has its field keeps it.
    EXPECT_EQ(field.bindTagsToColumns({QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Kept")}),
              QStringList({"Nick"}));
    EXPECT_EQ(field.getVFList()->getNumberOfVariableFields(), 2);
    const auto last = std::dynamic_pointer_cast<clsVFDatabase>(field.getVFList()->getVariableFieldByName(QStringLiteral("last")));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getFieldName(), QStringLiteral("Last"));
    const auto stays = std::dynamic_pointer_cast<clsVFDatabase>(field.getVFList()->getVariableFieldByName(QStringLiteral("Kept")));
    ASSERT_TRUE(stays);
    EXPECT_EQ(stays->getFieldName(), QStringLiteral("Other"));
    EXPECT_EQ(field.bindTagsToColumns({}), QStringList({"Nick"}));
}

} // namespace
