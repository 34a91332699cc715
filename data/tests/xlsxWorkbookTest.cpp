// The .xlsx reader on workbooks written here part by part with libzip:
// which numbers are dates (by the style's number format and the workbook's
// date system), and hostile workbooks (a part unpacking past its bound,
// too many strings or cells, a sheet spanning more cells than it may, a
// document type declaration, a damaged archive) refused as damaged, the
// import saying the file cannot be read.
#include "data/sources/modZDOFileImport.h"
#include "data/sources/modZDOXlsxWorkbook.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "testsupport/zipArchive.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A workbook of one sheet "S" with the cells given (their XML), the
// styles' number formats and cell formats, and shared strings.
QByteArray workbook(const QByteArray& cells, const QByteArray& styles = QByteArray(), bool date1904 = false,
                    const QByteArray& strings = QByteArray(), const QByteArray& sheetPrologue = QByteArray())
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return testsupport::zipArchive({
        {"xl/workbook.xml", "<workbook " + ns + " xmlns:r=\"" + rel.chopped(1) + "\"><workbookPr date1904=\""
                                + (date1904 ? "1" : "0") + "\"/><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"a\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"a\" Type=\"" + rel + "worksheet\" Target=\"worksheets/s.xml\"/>"
         "<Relationship Id=\"b\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"c\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/styles.xml", "<styleSheet " + ns + ">" + styles + "</styleSheet>"},
        {"xl/sharedStrings.xml", "<sst " + ns + ">" + strings + "</sst>"},
        {"xl/worksheets/s.xml", sheetPrologue + "<worksheet " + ns + "><sheetData>" + cells + "</sheetData></worksheet>"},
    });
}

// The cells of the first sheet of the answer, row by row, as kind and
// value; empty when the workbook was refused.
std::vector<std::pair<int, QVariant>> firstSheet(const QByteArray& book,
                                                 const modZDOXlsxWorkbook::Limits& limits = {})
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!modZDOXlsxWorkbook::writeSheets(book, out, limits))
        return {};
    QDataStream in(out.data());
    in.setVersion(QDataStream::Qt_6_0);
    bool more = false;
    QString name;
    quint32 rows = 0;
    quint16 cols = 0;
    in >> more >> name >> rows >> cols;
    std::vector<std::pair<int, QVariant>> cells;
    for (quint32 i = 0; more && i < rows * cols; ++i) {
        quint8 kind = 0;
        in >> kind;
        QVariant value;
        if (kind == 1) {
            qint64 v = 0;
            in >> v;
            value = v;
        } else if (kind == 2) {
            double v = 0;
            in >> v;
            value = v;
        } else if (kind != 0) {
            QString v;
            in >> v;
            value = v;
        }
        cells.emplace_back(kind, value);
    }
    return in.status() == QDataStream::Ok ? cells : decltype(cells)();
}

const QByteArray kFormats = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy hh:mm\"/>"
                            "<numFmt numFmtId=\"165\" formatCode=\"[Red]0.00;&quot;dm&quot;0\"/>"
                            "<numFmt numFmtId=\"166\" formatCode=\"[h]:mm\"/></numFmts>"
                            "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
                            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
                            "<xf numFmtId=\"165\"/><xf numFmtId=\"166\"/><xf numFmtId=\"47\"/><xf numFmtId=\"23\"/></cellXfs>";

} // namespace

TEST(XlsxWorkbook, NumbersAreDatesByTheirFormatInTheWorkbooksDateSystem)
{
    struct Case {
        const char* name;
        int style;
        const char* value;
        bool date1904;
        int kind;
        QVariant expected;
    };
    const Case cases[] = {
        {"general number", 0, "42", false, 1, qint64(42)},
        {"fraction", 0, "2.25", false, 2, 2.25},
        {"built-in date 14", 1, "45000", false, 4, QStringLiteral("2023-03-15")},
        {"before the phantom 29 February 1900", 1, "59", false, 4, QStringLiteral("1900-02-28")},
        {"after it", 1, "61", false, 4, QStringLiteral("1900-03-01")},
        {"1904 system", 1, "45000", true, 4, QStringLiteral("2027-03-16")},
        {"custom date and time", 2, "45000.75", false, 5, QStringLiteral("2023-03-15 18:00:00")},
        {"a time of day alone", 2, "0.5", false, 6, QStringLiteral("12:00:00")},
        {"colour and quoted letters are no date", 3, "45000", false, 1, qint64(45000)},
        {"elapsed hours", 4, "0.25", false, 6, QStringLiteral("06:00:00")},
        {"built-in 47", 5, "0.5", false, 6, QStringLiteral("12:00:00")},
        {"built-in 23 is no date", 6, "45000", false, 1, qint64(45000)},
        {"no date has a negative serial", 1, "-3", false, 1, qint64(-3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = firstSheet(workbook(QByteArray("<row r=\"1\"><c r=\"A1\" s=\"") + QByteArray::number(c.style)
                                                   + "\"><v>" + c.value + "</v></c></row>",
                                               kFormats, c.date1904));
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].first, c.kind);
        EXPECT_EQ(cells[0].second, c.expected);
    }
}

// Cells placed by their references, with or without one, shared and
// inline strings (runs joined, phonetic guides left out, escaped
// characters restored), Booleans and formula text; the sheet ends at its
// last value, not at a styled empty cell.
TEST(XlsxWorkbook, CellsLandWhereTheirReferencesSay)
{
    const QByteArray strings = "<si><r><t>Zo</t></r><r><t xml:space=\"preserve\">ë x</t></r><rPh><t>no</t></rPh></si>"
                               "<si><t>a_x000D_b</t></si>";
    const auto cells = firstSheet(
        workbook("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>0</v></c><c t=\"b\"><v>1</v></c></row>"
                 "<row><c t=\"inlineStr\"><is><r><t>न</t></r><r><t>म</t></r></is></c><c t=\"str\"><v>f</v></c>"
                 "<c r=\"C2\" t=\"s\"><v>1</v></c><c r=\"Z9\" s=\"0\"/></row>",
                 QByteArray(), false, strings));
    ASSERT_EQ(cells.size(), 6u) << "two rows of three columns";
    const std::pair<int, QVariant> expected[] = {
        {0, QVariant()}, {3, QStringLiteral("Zoë x")}, {1, qint64(1)},
        {3, QStringLiteral("नम")}, {3, QStringLiteral("f")}, {3, QStringLiteral("a\rb")},
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].first, expected[i].first) << i;
        EXPECT_EQ(cells[i].second, expected[i].second) << i;
    }
}

TEST(XlsxWorkbook, HostileWorkbooksAreRefusedAsDamaged)
{
    const QByteArray twoRows = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>1</v></c></row>"
                               "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\"><v>2</v></c></row>";
    const QByteArray strings = "<si><t>Name</t></si><si><t>" + QByteArray(4000, 'x') + "</t></si>";
    const QByteArray good = workbook(twoRows, QByteArray(), false, strings);
    ASSERT_EQ(firstSheet(good).size(), 4u);
    const auto limited = [](auto set) {
        modZDOXlsxWorkbook::Limits l;
        set(l);
        return l;
    };
    struct Case {
        const char* name;
        QByteArray book;
        modZDOXlsxWorkbook::Limits limits;
    };
    const Case cases[] = {
        // A part that unpacks past its bound, as a zip bomb's does.
        {"a part past its size", good, limited([](auto& l) { l.partBytes = 2000; })},
        {"all parts past their total", good, limited([](auto& l) { l.totalBytes = 4000; })},
        {"too many strings", good, limited([](auto& l) { l.strings = 1; })},
        {"strings too long together", good, limited([](auto& l) { l.stringChars = 3000; })},
        {"too many cells", good, limited([](auto& l) { l.cells = 3; })},
        {"an answer too long", good, limited([](auto& l) { l.answerBytes = 4000; })},
        // One value at A1 and one at the last cell span billions of cells.
        {"a sheet spanning the grid",
         workbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>2</v></c></row>"),
         {}},
        {"a reference past the last column", workbook("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"), {}},
        {"a shared string that is not there", workbook("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>9</v></c></row>"), {}},
        {"a number that is none", workbook("<row r=\"1\"><c r=\"A1\"><v>12abc</v></c></row>"), {}},
        {"entities declared",
         workbook("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&a;</t></is></c></row>", QByteArray(), false,
                  QByteArray(), "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">]>"),
         {}},
        {"a cut archive", good.left(good.size() / 2), {}},
        {"no archive", QByteArray("PK\x03\x04 not a zip"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        EXPECT_FALSE(modZDOXlsxWorkbook::writeSheets(c.book, out, c.limits));
    }
    // Through the import, in the decoder child: the usual message, naming
    // the file, and no table.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.xlsx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cases[6].book);
    f.close();
    ado::Connection target;
    ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    EXPECT_FALSE(modZDOFileImport::importXlsFile(path, target, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be read")) && error.contains(path)) << error.toStdString();
    EXPECT_TRUE(ado::tables(target).isEmpty());
}
