// Template files (.kvr): a record written and read back field by field with
// its shapes in order; files that are no template are refused and leave the
// record as it was.
#include "core/container/modCompressedString.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsTemplateInfo.h"
#include "templates/catalogue/tests/templateTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Supplies the tests with a filled record from sheet and with files of chosen text from write, all
// kept in a temporary folder. The tests send the record through a file and back, alter its written
// text to see what reading refuses or leaves alone, and check the measures and the description
// computed from a record.
class TemplateFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }

    static clsTemplateInfo sheet()
    {
        clsTemplateInfo t;
        // The angle brackets and the ampersand are markup characters in the written text, so the
        // name comes back whole only if they are escaped. The fractions and the negative gap below
        // test the numbers in the same way.
        t.setProductName(QStringLiteral("Labels <30-up> & more"));
        t.setPageWidth(8500.5);
        t.setColumns(3);
        t.setRows(10);
        t.setLeftMargin(187.5);
        t.setTopMargin(500);
        t.setColumnSeparation(125);
        t.setRowSeparation(-5);
        t.setPageType(7);
        auto outline = t.getOutlineObject();
        outline->setLabelWidth(2625);
        outline->setLabelHeight(1000);
        templateTest::addEllipseCutout(t, 100, 200, 300, 400);
        return t;
    }

    // Stores the text through the same module as real template files, so that a refusal is due to
    // the content and not to the container. It uses EXPECT because the ASSERT macros cannot be
    // used in a function that returns a value.
    QString write(const char* name, const QString& text) const
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(modCompressedString::writeStringToFile(path, text));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(TemplateFile, WritesAndReadsBackEveryFieldAndShape)
{
    const clsTemplateInfo original = sheet();
    const QString path = dir.filePath(QStringLiteral("sheet.kvr"));
    ASSERT_TRUE(original.writeToFile(path));
    clsTemplateInfo back;
    ASSERT_TRUE(back.readFromFile(path));
    EXPECT_EQ(back.getProductName(), original.getProductName());
    EXPECT_DOUBLE_EQ(back.getPageWidth(), 8500.5);
    EXPECT_EQ(back.getColumns(), 3);
    EXPECT_EQ(back.getRows(), 10);
    EXPECT_DOUBLE_EQ(back.getLeftMargin(), 187.5);
    EXPECT_DOUBLE_EQ(back.getRowSeparation(), -5);
    EXPECT_EQ(back.getPageType(), 7);
    ASSERT_EQ(back.getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_EQ(back.getOutlineObject()->getLabelWidth(), 2625);
    EXPECT_EQ(back.getClipObjects()->getObjectItem(2)->getLabelShapeType(), 2);
    // Written again, the file is the same byte for byte.
    const QString again = dir.filePath(QStringLiteral("again.kvr"));
    ASSERT_TRUE(back.writeToFile(again));
    // Comparing the bytes also covers the fields that are not checked one by one above, such as
    // the top margin.
    QFile a(path), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(TemplateFile, RefusesFilesThatAreNoTemplateAndKeepsTheRecord)
{
    const QString good = sheet().writeObject();
    // Cuts an element out of the good text, from its opening tag to the end of its closing tag.
    // The first occurrence is taken, and the key must be one that the text holds.
    auto without = [&good](const char* key) {
        QString text = good;
        const QString open = QStringLiteral("<%1>").arg(QString::fromLatin1(key));
        const QString close = QStringLiteral("</%1>").arg(QString::fromLatin1(key));
        const auto from = text.indexOf(open);
        text.remove(from, text.indexOf(close) + close.size() - from);
        return text;
    };
    // Keeps the tags and exchanges only what stands between the opening tag and the next angle
    // bracket: for Rows, 10 becomes 2000000.
    auto replaced = [&good](const char* key, const char* value) {
        QString text = good;
        const QString open = QStringLiteral("<%1>").arg(QString::fromLatin1(key));
        const auto from = text.indexOf(open) + open.size();
        text.replace(from, text.indexOf(u'<', from) - from, QString::fromLatin1(value));
        return text;
    };
    // Each altered text differs from the good one in a single element, so the refusal can only
    // come from that element. The margin of 9000 is too large because the page is 8500.5 mils
    // wide.
    struct Case {
        const char* label;
        QString text;
    } cases[] = {
        {"blank", QStringLiteral("   \r\n")},
        {"a design, not a template", QStringLiteral("<Document><Caption>x</Caption></Document>")},
        {"no product name", without("ProductName")},
        {"no page width", without("PageWidth")},
        {"a negative page height", replaced("PageHeight", "-11000")},
        {"a page too wide to be stock", replaced("PageWidth", "1e12")},
        {"a margin beyond the page", replaced("LeftMargin", "9000")},
        {"rows and columns beyond any sheet", replaced("Rows", "2000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The record is filled beforehand, so a reader that changed some fields before refusing
        // would be caught by the comparison of the whole written text.
        clsTemplateInfo record = sheet();
        const QString before = record.writeObject();
        QString why;
        EXPECT_FALSE(record.readFromFile(write("bad.kvr", c.text), &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(record.writeObject(), before);
    }
    // A file that does not exist is refused too; the argument for the reason can be left out.
    clsTemplateInfo missing;
    EXPECT_FALSE(missing.readFromFile(dir.filePath(QStringLiteral("none.kvr"))));
}

TEST_F(TemplateFile, AFileWithoutItsCutoutListKeepsTheOutline)
{
    clsTemplateInfo record = sheet();
    QString text = sheet().writeObject();
    const QString close = QStringLiteral("</CollObj>");
    const auto from = text.indexOf(QStringLiteral("<CollObj>"));
    text.remove(from, text.indexOf(close) + close.size() - from);
    // The changed row count proves that the file was read: the record starts with 10 rows and must
    // end with 4, while its two shapes stay those it had before.
    text.replace(QStringLiteral("<Rows>10</Rows>"), QStringLiteral("<Rows>4</Rows>"));
    ASSERT_TRUE(record.readFromFile(write("shapeless.kvr", text)));
    ASSERT_EQ(record.getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_EQ(record.getOutlineObject()->getLabelWidth(), 2625);
    EXPECT_EQ(record.getRows(), 4);
}

// The derived measures follow the outline and the gaps: the pitch from one
// label to the next, and the margins left beside the last column and below
// the last row.
TEST_F(TemplateFile, PitchAndTheFarMarginsFollowTheOutlineAndTheGaps)
{
    // The pitch is label size plus gap: 2625 + 125 = 2750. The far margin is what the page leaves:
    // 8500 - 187.5 - 3 * 2625 - 2 * 125 = 187.5. There is one gap fewer than labels, so negative
    // gaps widen the margin: 8500 - 100 - 2 * 4000 + 50 = 450.
    const struct {
        const char* name;
        int32_t columns, rows;
        double left, top, columnGap, rowGap, width, height;
        double across, down, right, bottom;
    } cases[] = {
        {"the default stock", 1, 1, 0, 0, 0, 0, 3500, 2000, 3500, 2000, 5000, 9000},
        {"a 30-up address sheet", 3, 10, 187.5, 500, 125, 0, 2625, 1000, 2750, 1000, 187.5, 500},
        {"labels that overlap", 2, 4, 100, 200, -50, -100, 4000, 2500, 3950, 2400, 450, 1100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page size is not set, so the expected margins rest on the default page of 8500 by
        // 11000 mils.
        clsTemplateInfo t;
        t.setColumns(c.columns);
        t.setRows(c.rows);
        t.setLeftMargin(c.left);
        t.setTopMargin(c.top);
        t.setColumnSeparation(c.columnGap);
        t.setRowSeparation(c.rowGap);
        t.getOutlineObject()->setLabelWidth(c.width);
        t.getOutlineObject()->setLabelHeight(c.height);
        EXPECT_DOUBLE_EQ(t.getHorizontalPitch(), c.across);
        EXPECT_DOUBLE_EQ(t.getVerticalPitch(), c.down);
        EXPECT_DOUBLE_EQ(t.getRightMargin(), c.right);
        EXPECT_DOUBLE_EQ(t.getBottomMargin(), c.bottom);
    }
    // Without an outline there is no label to leave a margin beside.
    clsTemplateInfo bare;
    // Item 1 is the outline. Without it the margins are 0, not the full width and height of the
    // page.
    ASSERT_TRUE(bare.getClipObjects()->removeObject(1));
    EXPECT_DOUBLE_EQ(bare.getRightMargin(), 0);
    EXPECT_DOUBLE_EQ(bare.getBottomMargin(), 0);
}

// Seven lines, each ended by CR LF, the lengths with three decimals, a
// blank and the unit's abbreviation and a blank.
TEST_F(TemplateFile, TheDescriptionListsTheLayoutInTheUnit)
{
    clsTemplateInfo t;
    t.setColumns(3);
    t.setRows(10);
    // -12.4 mils are -0.0124 inches, shown with three decimals as -0.012.
    t.setRowSeparation(-12.4);
    t.setColumnSeparation(125);
    EXPECT_EQ(t.getDescription(1).toStdString(),
              "rows x cols     : 10 x 3\r\n"
              "row separation  : -0.012 in \r\n"
              "col separation  : 0.125 in \r\n"
              "top margin      : 0.000 in \r\n"
              "left margin     : 0.000 in \r\n"
              "page width      : 8.500 in \r\n"
              "page height     : 11.000 in \r\n");
    // Unit 2 is centimetres: 8.5 inches times 2.54 are 21.590.
    const QStringList centimetres = t.getDescription(2).split(QStringLiteral("\r\n"));
    // Seven lines that each end in CR LF split into eight pieces, the last of them empty.
    ASSERT_EQ(centimetres.size(), 8);
    EXPECT_EQ(centimetres[5], QStringLiteral("page width      : 21.590 cm "));
    EXPECT_TRUE(centimetres[7].isEmpty());
}

// Lengths of a thousand units or more show without a thousands separator,
// with the decimal separator of the user's locale.
TEST_F(TemplateFile, TheDescriptionsLargeNumbersHaveNoGroupSeparator)
{
    // A default-constructed QLocale copies the current default. It is kept because setDefault
    // below changes the locale for the whole process.
    const QLocale before;
    struct Case {
        QLocale locale;
        const char* width;
        const char* height;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "8500.000", "11000.000"},
        {QLocale(QLocale::French, QLocale::France), "8500,000", "11000,000"},
    };
    clsTemplateInfo t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        // Unit 0 shows plain mils, which makes the numbers large enough for a group separator: US
        // English would otherwise write 8,500.000.
        const QStringList lines = t.getDescription(0).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 8);
        EXPECT_TRUE(lines[5].startsWith(QStringLiteral("page width      : ") + QLatin1String(c.width) + u' '))
            << lines[5].toStdString();
        EXPECT_TRUE(lines[6].startsWith(QStringLiteral("page height     : ") + QLatin1String(c.height) + u' '))
            << lines[6].toStdString();
    }
    QLocale::setDefault(before);
}

} // namespace
