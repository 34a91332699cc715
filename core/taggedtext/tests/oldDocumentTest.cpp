/*
 * Checks how documents in the old "<BLOCK ID=... SIZE=...>" format are split, converted to sized
 * blocks and read for bounds, lines and variable data. The fixture installs replaceable upgrade
 * hooks and empties the message box recorder before each test. A test then sets the hooks it
 * needs, runs the conversion or reader, and compares the result and the number of boxes shown.
 */
#include "core/taggedtext/clsBlockReader.h"
#include "testsupport/fakeCoreServices.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/taggedtext/modOldDocumentHooks.h"
#include "texts/clsRecordingMessageBox.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// SIZE counts the UTF-16 units of the content alone; the line end after the head belongs to
// neither head nor content.
QString oldBlock(const QString& name, const QString& content)
{
    return QStringLiteral("<BLOCK ID=%1 SIZE=%2>").arg(name).arg(content.size()) + kCrLf + content;
}

// Uses the library's own writer, so the conversion tests check names, content and order but not
// the layout of a sized block.
QString sized(const QString& name, const QString& content)
{
    return modBufferIO::writeSizedBlock(name, content);
}

class OldDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        upgrade = testfakes::installOldDocumentUpgrade();
        // The recorder is shared by all tests, so boxes left by an earlier one would spoil the
        // counts.
        modMessageBox::recorder().clear();
    }
    // Tests assign their hooks through this pointer; a hook left unset makes the conversion carry
    // the block along.
    std::shared_ptr<testfakes::OldDocumentUpgrade> upgrade;
    size_t boxes() const { return modMessageBox::recorder().shown().size(); }
};

// Positions are 1-based and point at the content. The head "<BLOCK ID=DOC_PROP SIZE=5>" has 26
// characters and its line end 2, so the content starts at 29.
TEST_F(OldDocument, SplitsBlocksByTheirStatedSizes)
{
    struct Block {
        QString name;
        int32_t size;
        int32_t position;
    };
    struct Case {
        const char* what;
        QString text;
        std::vector<Block> blocks;
    };
    // The stated size decides where the search goes on: the 12 characters of block A are exactly
    // "<BLOCK ID=B>", so B is skipped as content and C is the next block. A size past the end is
    // reported as stated, while a negative or absent one counts as 0.
    const Case cases[] = {
        {"two blocks",
         u"<BLOCK ID=DOC_PROP SIZE=5>\r\nabcde<BLOCK ID=LAYERS SIZE=2>\r\nxy"_qs,
         {{u"DOC_PROP"_qs, 5, 29}, {u"LAYERS"_qs, 2, 60}}},
        {"text between blocks and a head inside content",
         u"junk<BLOCK ID=A SIZE=12>\r\n<BLOCK ID=B>more<BLOCK ID=C SIZE=1>\r\nz"_qs,
         {{u"A"_qs, 12, 27}, {u"C"_qs, 1, 64}}},
        {"no blocks", u"<HEAD><X>1</X></HEAD>"_qs, {}},
        {"head never closed", u"<BLOCK ID=A SIZE=3"_qs, {}},
        {"size past the end", u"<BLOCK ID=A SIZE=99>\r\nab"_qs, {{u"A"_qs, 99, 23}}},
        // A negative size would send the search back to the same head.
        {"negative size", u"<BLOCK ID=A SIZE=-50>\r\nab<BLOCK ID=B SIZE=1>\r\nc"_qs,
         {{u"A"_qs, 0, 24}, {u"B"_qs, 1, 47}}},
        {"no SIZE", u"<BLOCK ID=A >\r\nab"_qs, {{u"A"_qs, 0, 16}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsBlockReader reader;
        reader.setBuffer(c.text);
        // Stops the test on a wrong count, before the loop would ask for blocks that are not
        // there.
        ASSERT_EQ(reader.getNumberOfBlocks(), static_cast<int32_t>(c.blocks.size()));
        for (size_t i = 0; i < c.blocks.size(); ++i) {
            // Block indexes are 0-based, unlike the positions; an index outside the range gives an
            // empty result, as checked after the loop.
            const auto info = reader.getBlockInformation(static_cast<int32_t>(i));
            ASSERT_TRUE(info);
            EXPECT_EQ(info->getBlockName(), c.blocks[i].name);
            EXPECT_EQ(info->getBlockSize(), c.blocks[i].size);
            EXPECT_EQ(info->getBlockPosition(), c.blocks[i].position);
        }
        EXPECT_FALSE(reader.getBlockInformation(-1));
        EXPECT_FALSE(reader.getBlockInformation(reader.getNumberOfBlocks()));
    }
}

TEST_F(OldDocument, ConvertsBlocksToSizedBlocksUnderCurrentNames)
{
    struct Case {
        const char* what;
        QString text;
        QString expected;
    };
    // Names are matched by exact case, and two old names lead to DocumentSettings. An unknown
    // block keeps its content under the empty name instead of being dropped, and content shorter
    // than its stated size is taken up to the end of the text.
    const Case cases[] = {
        {"renamed",
         oldBlock(u"DOC_PROP"_qs, u"abcde"_qs) + oldBlock(u"LAYERS"_qs, u"xy"_qs),
         sized(u"DocumentSettings"_qs, u"abcde"_qs) + sized(u"Layers"_qs, u"xy"_qs)},
        {"both settings names, kept content with line ends",
         oldBlock(u"DOC_SETTINGS"_qs, u"<#A#>1<##A##>\r\n"_qs) + oldBlock(u"PAGESET"_qs, u""_qs),
         sized(u"DocumentSettings"_qs, u"<#A#>1<##A##>\r\n"_qs) + sized(u"PageSettings"_qs, u""_qs)},
        {"unknown and lower-case names become the empty name",
         oldBlock(u"doc_prop"_qs, u"a"_qs) + oldBlock(u"EXTRA"_qs, u"b"_qs),
         sized(QString(), u"a"_qs) + sized(QString(), u"b"_qs)},
        {"content cut at the end", u"<BLOCK ID=LAYERS SIZE=10>\r\nxy"_qs, sized(u"Layers"_qs, u"xy"_qs)},
        {"no blocks", u"plain text"_qs, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(modBufferIO::convertOldDocumentBuffer(c.text), c.expected);
    }
}

// Converts the same text twice, first without hooks and then with them, to show that the hooks
// alone change the names and content of these two blocks.
TEST_F(OldDocument, SnapshotAndPrinterBlocksGoThroughTheirLayers)
{
    // A small size that is not square and a known colour let the later checks notice swapped
    // dimensions or damaged pixels.
    auto picture = std::make_shared<QImage>(4, 3, QImage::Format_RGB32);
    picture->fill(qRgb(1, 2, 3));
    // The block carries only the inner text of the picture element, so the wrapping S tags are
    // stripped here.
    const QString snapshot = modBufferIO::readElement(modBufferIO::writePicture(u"S", picture), u"S")
                                 .toString();
    // The HEAD element is no block and never reaches the output by itself; only the header hook
    // gets to see it.
    const QString text = u"<HEAD><#TITLE#>t<##TITLE##></HEAD>"_qs
        + oldBlock(u"SNAPSHOT"_qs, snapshot) + oldBlock(u"PRINTER_SETTINGS"_qs, u"<#P#>2<##P##>"_qs)
        + oldBlock(u"LAYERS"_qs, u"L"_qs);

    // Without the layers above, the blocks are carried along as they are.
    EXPECT_EQ(modBufferIO::convertOldDocumentBuffer(text),
              sized(u"Snapshot"_qs, snapshot) + sized(u"PrinterSettings"_qs, u"<#P#>2<##P##>"_qs)
                  + sized(u"Layers"_qs, u"L"_qs));

    QString seenHead;
    modPictureFile::Picture seenSnapshot;
    // Replaces the snapshot block with a KVQHeader block made from the returned text. The locals
    // are captured by reference, so they have to outlive each conversion that runs the hook.
    upgrade->header = [&](const QString& head, const modPictureFile::Picture& p) {
        seenHead = head;
        seenSnapshot = p;
        return u"<KVQHeader>h</KVQHeader>"_qs;
    };
    upgrade->printerSettings = [](const QString& old) { return u"<Printer>"_qs + old + u"</Printer>"_qs; };
    EXPECT_EQ(modBufferIO::convertOldDocumentBuffer(text),
              sized(u"KVQHeader"_qs, u"<KVQHeader>h</KVQHeader>"_qs)
                  + sized(u"Printer"_qs, u"<Printer><#P#>2<##P##></Printer>"_qs)
                  + sized(u"Layers"_qs, u"L"_qs));
    // The hook receives the inside of HEAD, without the tags around it.
    EXPECT_EQ(seenHead, u"<#TITLE#>t<##TITLE##>"_qs);
    ASSERT_TRUE(seenSnapshot);
    EXPECT_EQ(seenSnapshot->size(), QSize(4, 3));
    EXPECT_EQ(seenSnapshot->pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(boxes(), 0u);
}

// Parts are separated by "|" and read from left to right. A missing or unreadable part ends the
// reading, shows one box and leaves the rest as it was.
TEST_F(OldDocument, ReadsOldBoundsAndLines)
{
    struct Case {
        const char* what;
        QString item;
        modBufferIO::OldBounds box;
        bool reported;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. After the number beyond 32
    // bits the valid 3 and 4 are not taken either, which leaves 1, 0, 0, 0.
    const Case cases[] = {
        {"four parts", u"100|200|10|20"_qs, {100, 200, 10, 20}, false},
        {"halves to even, blanks", u" 2.5|3.5 | -4 |5"_qs, {2, 4, -4, 5}, false},
        {"three parts", u"7|8|9"_qs, {7, 8, 9, 0}, true},
        {"beyond 32 bits", u"1|99999999999|3|4"_qs, {1, 0, 0, 0}, true},
        {"empty", QString(), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, so the count below belongs to this item alone.
        modMessageBox::recorder().clear();
        const QString buffer = u"<Obj><Bounds>"_qs + c.item + u"</Bounds></Obj>"_qs;
        EXPECT_EQ(modBufferIO::ReadR5BoundsBetween(buffer, u"Bounds"), c.box);
        EXPECT_EQ(boxes(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(u"ReadR5BoundsBetween"));
        }
    }

    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    modMessageBox::recorder().clear();
    EXPECT_TRUE(modBufferIO::ReadR5LineBetween(u"<Line>1|2|3|4</Line>", u"Line", x1, y1, x2, y2));
    // The stored order is x1, x2, y1, y2, while the parameters run x1, y1, x2, y2; the array
    // follows the stored order.
    EXPECT_EQ((std::array{x1, x2, y1, y2}), (std::array{1, 2, 3, 4}));
    EXPECT_FALSE(modBufferIO::ReadR5LineBetween(u"<Line>5|6</Line>", u"Line", x1, y1, x2, y2));
    // The variables are reused on purpose: 5 and 6 overwrite x1 and x2, while y1 and y2 still hold
    // 3 and 4 from the call before.
    EXPECT_EQ((std::array{x1, x2, y1, y2}), (std::array{5, 6, 3, 4}));
    // One box for both calls, so the complete line reported nothing.
    ASSERT_EQ(boxes(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(u"ReadR5LineBetween"));
}

// Keeps the text and the field names apart: setting the text adds no field, so each name in the
// list came through addDatabaseField.
class FakeCompositeField : public modOldDocumentHooks::infOldCompositeField {
public:
    void setCompositeText(const QString& text) override { m_text = text; }
    QString getCompositeText() const override { return m_text; }
    bool addDatabaseField(const QString& fieldName) override
    {
        // Refuses a repeated name, which keeps the fields unique and in order of first use.
        if (fields.contains(fieldName))
            return false;
        fields << fieldName;
        return true;
    }
    QStringList fields;

private:
    QString m_text;
};

// DataSource 1 selects DBText and registers its fields; 0 or no DataSource selects FixedInputData,
// whose "<<x>>" stays plain text and adds no field.
TEST_F(OldDocument, OldVariableDataFillsTheCompositeField)
{
    // Stands in for the tag search and returns repeats too: the database text yields First, Last,
    // First, and the field reduces them to two.
    upgrade->names = [](const QString& text) {
        QStringList names;
        const QRegularExpression tag(u"<<([^<>]*)>>"_qs);
        for (auto it = tag.globalMatch(text); it.hasNext();)
            names << it.next().captured(1);
        return names;
    };
    const QString data = u"<VariableData>"_qs
        + modBufferIO::writeText(u"DBText", u"Name: <<First>> <<Last>> <<First>>"_qs)
        + modBufferIO::writeText(u"FixedInputData", u"fixed <<x>>"_qs) + u"</VariableData>"_qs;

    struct Case {
        const char* what;
        QString buffer;
        QString text;
        QStringList fields;
    };
    const Case cases[] = {
        {"database", u"<DataSource>1</DataSource>"_qs + data, u"Name: <<First>> <<Last>> <<First>>"_qs,
         {u"First"_qs, u"Last"_qs}},
        {"fixed", u"<DataSource>0</DataSource>"_qs + data, u"fixed <<x>>"_qs, {}},
        {"no source", data, u"fixed <<x>>"_qs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeCompositeField field;
        modBufferIO::readOldVariableData(c.buffer, field);
        EXPECT_EQ(field.getCompositeText(), c.text);
        EXPECT_EQ(field.fields, c.fields);
    }

    // This form has no DataSource, and its tags are registered as fields. The "&" shows that what
    // writeText stores comes back unchanged.
    FakeCompositeField rtf;
    modBufferIO::readOldTextRTF(modBufferIO::writeText(u"TextRTF", u"<<Company>> & co"_qs), rtf);
    EXPECT_EQ(rtf.getCompositeText(), u"<<Company>> & co"_qs);
    EXPECT_EQ(rtf.fields, QStringList{u"Company"_qs});
}

} // namespace
