/*
 * Checks the reader against hand-written RTF, the writer against one exact text, and the two
 * together by reading back what was written. The fixture test builds most of its texts with
 * withHeader and compares results through expectDocument, which looks at text, font name, size,
 * bold, italic, colour and alignment. Underline, strike, tab stops and end formats are left to the
 * writer's tests. sampleDocument feeds both the round trip and the selection test, so a change to
 * its lengths or formats touches both.
 */
#include "platform/rtf/rtfReader.h"
#include "platform/rtf/rtfWriter.h"

#include <gtest/gtest.h>

namespace {

using rtf::CharFormat;
using rtf::Document;

// Sizes are in points, half the number after \fs: \fs48 is expected as 24. A colour has red in its
// low byte, so \red255 alone is 0x0000FF.
struct ExpectedRun {
    const char16_t* text;
    const char* font;
    double points;
    bool bold;
    bool italic;
    rtf::Color color;
};

// An alignment of 0 is what the fixtures expect where the text has no alignment word.
struct ExpectedParagraph {
    int32_t alignment;
    std::vector<ExpectedRun> runs;
};

// The rtf pointer does not own its text, so the string behind it must outlive the case. With
// asBytes set the text goes to readBytes instead of read.
struct Case {
    const char* name;
    const char* rtf;
    bool asBytes;
    std::vector<ExpectedParagraph> paragraphs;
};

// Three fonts with different character sets, so that \'xx bytes decode differently under each. The
// \panose group nested in the third entry must not end up in the font's name. The document's group
// is left open here for withHeader to close.
const char kHeader[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                       "{\\f1\\froman\\fcharset204 Times New Roman;}{\\f2\\fnil\\fcharset161{\\*\\panose 0} Courier New;}}"
                       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";

// Adds one closing brace, so a body with balanced braces makes a complete document.
std::string withHeader(const char* body)
{
    return std::string(kHeader) + body + "}";
}

void expectDocument(const Document& d, const std::vector<ExpectedParagraph>& expected)
{
    // The size checks are ASSERTs because the loops index by the expected counts. A failed one
    // leaves only this function: the calling test goes on with its next case.
    ASSERT_EQ(d.paragraphs.size(), static_cast<qsizetype>(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "paragraph " << k);
        const rtf::Paragraph& p = d.paragraphs[static_cast<qsizetype>(k)];
        EXPECT_EQ(p.alignment, expected[k].alignment);
        ASSERT_EQ(p.runs.size(), static_cast<qsizetype>(expected[k].runs.size()));
        for (size_t r = 0; r < expected[k].runs.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "run " << r);
            const rtf::Run& run = p.runs[static_cast<qsizetype>(r)];
            const ExpectedRun& e = expected[k].runs[r];
            EXPECT_EQ(run.text, QString::fromUtf16(e.text));
            EXPECT_EQ(run.format.fontName, QString::fromLatin1(e.font));
            EXPECT_DOUBLE_EQ(run.format.points, e.points);
            EXPECT_EQ(run.format.bold, e.bold);
            EXPECT_EQ(run.format.italic, e.italic);
            EXPECT_EQ(run.format.color, e.color);
        }
    }
}

// Hand-written fixtures: what each reads to.
TEST(RtfReader, FixturesReadToExpectedRuns)
{
    // The body closes the document itself, so the brace withHeader adds is a surplus one after the
    // end. The text must read as usual and not count as truncated.
    const std::string mixed = withHeader("\\pard\\qc\\f0\\fs20 Name: \\b\\fs48\\cf1 Ann\\b0\\cf0\\fs20\\par "
                                         "\\pard\\qr\\i right\\tab side\\i0\\par}");
    // Each byte is decoded by the current font's set: cf f0 e8 are Cyrillic letters under 204, e1
    // e5 Greek ones under 161, and e9 is U+00E9 under 0.
    const std::string pages = withHeader("\\f1\\fs24 \\'cf\\'f0\\'e8 \\f2\\'e1\\'e5 \\f0\\'e9\\par");
    const std::string unicode = withHeader("\\uc1\\f0\\fs24 A\\u8364?B\\u-3913?C\\uc2\\u955 xyD\\uc0\\u956 E\\par");
    // Closing a group restores the format from before it, so d is bold but no longer italic. The
    // starred destination goes with its inner group, the style sheet and title give no text, and
    // \foo12 is passed over alone. What remains, e to h, has one format and must come out as a
    // single run.
    const std::string nested = withHeader("\\f0\\fs24 a{\\b b{\\i c}d}e{\\*\\unknowndest hidden{\\x y}}f"
                                          "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}g\\foo12 h\\par");
    // \line is expected to start a new paragraph, so z stands in a second one. The spaces after
    // \lquote and \line only end those words and are not text.
    const std::string symbols = withHeader("\\f0\\fs24 \\{x\\}\\\\\\emdash\\~\\lquote q\\rquote\\line z\\par");
    // Has its own header because the code page matters here: the font names no character set, so
    // the raw bytes must be decoded by \ansicpg1251.
    const std::string bytes = std::string("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs24 ")
                              + "\xcf\xf0\xe8" + "\\par}";
    // The brace withHeader adds closes only the bold group, which leaves the document's own group
    // open.
    const std::string truncated = withHeader("\\f0\\fs24 kept {\\b bold");

    const Case cases[] = {
        {"mixed runs and alignment", mixed.c_str(), false,
         {{rtf::alignCenter, {{u"Name: ", "Arial", 10, false, false, 0}, {u"Ann", "Arial", 24, true, false, 0x0000FF}}},
          {rtf::alignRight, {{u"right\tside", "Arial", 10, false, true, 0}}}}},
        {"two code pages through \\'xx", pages.c_str(), false,
         {{0,
           {{u"\u041f\u0440\u0438 ", "Times New Roman", 12, false, false, 0},
            {u"\u03b1\u03b5 ", "Courier New", 12, false, false, 0},
            {u"\u00e9", "Arial", 12, false, false, 0}}}}},
        {"\\uN with \\ucN skipping", unicode.c_str(), false,
         {{0, {{u"A\u20acB\uf0b7C\u03bbD\u03bcE", "Arial", 12, false, false, 0}}}}},
        {"nested groups and unknown destinations", nested.c_str(), false,
         {{0,
           {{u"a", "Arial", 12, false, false, 0},
            {u"b", "Arial", 12, true, false, 0},
            {u"c", "Arial", 12, true, true, 0},
            {u"d", "Arial", 12, true, false, 0},
            {u"efgh", "Arial", 12, false, false, 0}}}}},
        {"escapes, symbols and \\line", symbols.c_str(), false,
         {{0, {{u"{x}\\\u2014\u00a0\u2018q\u2019", "Arial", 12, false, false, 0}}},
          {0, {{u"z", "Arial", 12, false, false, 0}}}}},
        {"literal bytes in the document's code page", bytes.c_str(), true,
         {{0, {{u"\u041f\u0440\u0438", "Arial", 12, false, false, 0}}}}},
        {"damaged: cut short inside a group", truncated.c_str(), false,
         {{0, {{u"kept ", "Arial", 12, false, false, 0}, {u"bold", "Arial", 12, true, false, 0}}}}},
        {"empty document", "{\\rtf1\\ansi }", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rtf::ReadResult r = c.asBytes ? rtf::readBytes(QByteArrayView(c.rtf))
                                            : rtf::read(QString::fromLatin1(c.rtf));
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        expectDocument(r.document, c.paragraphs);
    }
    // Truncation is flagged apart from the status: the loop above needs this same text to read as
    // ok, with its text kept.
    EXPECT_TRUE(rtf::read(QString::fromStdString(truncated)).truncated);
    EXPECT_FALSE(rtf::read(QString::fromStdString(mixed)).truncated);
}

TEST(RtfReader, RefusesWhatIsNotRtfOrNestsTooDeep)
{
    // Near misses count too: a wrong control word, a missing backslash, and \rtf1 before the
    // opening brace.
    for (const char* text : {"", "plain text", "{\\rtx1 no}", "{rtf1}", "\\rtf1{"}) {
        SCOPED_TRACE(text);
        const rtf::ReadResult r = rtf::read(QString::fromLatin1(text));
        EXPECT_EQ(r.status, rtf::ReadStatus::NotRtf);
        EXPECT_TRUE(r.document.isEmpty());
    }
    // None of these groups is closed either, but passing the depth limit must give Damaged, not a
    // truncated success.
    const std::string deep = "{\\rtf1 " + std::string(rtf::maxDepth + 5, '{') + "x";
    EXPECT_EQ(rtf::read(QString::fromStdString(deep)).status, rtf::ReadStatus::Damaged);
    // Fifty groups inside the document's own, hence 51 closing braces.
    const std::string shallow = "{\\rtf1 " + std::string(50, '{') + "x" + std::string(51, '}');
    const rtf::ReadResult ok = rtf::read(QString::fromStdString(shallow));
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.document.plainText(), QStringLiteral("x"));
}

// The first run must stay 12 characters long, as the selection test places its ranges by that
// length.
Document sampleDocument()
{
    CharFormat label;
    label.fontName = QStringLiteral("Arial");
    label.points = 10;
    // Copied from label so that the two share font and character set: the selection test expects
    // the font name to stay known across both.
    CharFormat name = label;
    name.points = 24;
    name.bold = true;
    name.underline = true;
    // Three different bytes, so a swap of red, green and blue would show.
    name.color = 0x123456;
    CharFormat cyrillic;
    cyrillic.fontName = QStringLiteral("Times New Roman");
    cyrillic.charset = 204;
    cyrillic.italic = true;
    cyrillic.strike = true;
    Document d;
    rtf::Paragraph p1;
    p1.alignment = rtf::alignCenter;
    p1.runs = {{QStringLiteral("Name:\t{x} \\ "), label}, {QStringLiteral("Zo\u00eb \u20ac"), name}};
    p1.endFormat = name;
    rtf::Paragraph p2;
    p2.alignment = rtf::alignRight;
    p2.tabStops = {720, 1440};
    p2.runs = {{QStringLiteral("\u041f\u0440\u0438 \u4e2d\u6587"), cyrillic}};
    p2.endFormat = cyrillic;
    // Used twice, between two paragraphs and at the very end, so that a trailing empty paragraph
    // has to survive the round trip too.
    rtf::Paragraph empty;
    empty.endFormat = label;
    d.paragraphs = {p1, empty, p2, empty};
    return d;
}

TEST(RtfWriter, WriteReadRoundTripsAreStable)
{
    // The sizes set here are whole half points, 10 being \fs20 and 24 being \fs48, so the first
    // trip must already be exact.
    const Document original = sampleDocument();
    const QString once = rtf::write(original);
    const rtf::ReadResult back = rtf::read(once);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.document, original);
    // Written again, the text is byte for byte the same.
    EXPECT_EQ(rtf::write(back.document), once);
    // Only ASCII goes out, so any code page reads it.
    for (QChar ch : once)
        EXPECT_LT(ch.unicode(), 0x80);

    // Sizes between half points settle after one write.
    Document odd = original;
    // For example 10 points become 6.35, which is 12.7 half points: written as \fs13 and read back
    // as 6.5, a size that no longer changes. That is why the settled document is compared with
    // itself and not with odd.
    odd.forEachFormat([](CharFormat& f) { f.points *= 0.635; });
    const Document settled = rtf::read(rtf::write(odd)).document;
    EXPECT_EQ(rtf::read(rtf::write(settled)).document, settled);
}

// The text written for a document, control word by control word: font
// and colour tables in the order the formats first use them, the formats'
// numbers (half points, negative for a character past U+7FFF), tab stops,
// escaped characters and code page bytes.
TEST(RtfWriter, WritesTablesFormatsAndCharactersInItsForm)
{
    CharFormat bold;
    bold.points = 9;
    bold.bold = true;
    bold.color = 0x0000FF;
    CharFormat cyrillic;
    cyrillic.fontName = QStringLiteral("Courier New");
    cyrillic.charset = 204;
    // Comes out as \fs21, the odd number that whole points could not give.
    cyrillic.points = 10.5;
    cyrillic.italic = true;
    cyrillic.color = 0x00FF00;
    rtf::Paragraph p;
    p.alignment = rtf::alignCenter;
    p.tabStops = {720, 1440};
    p.runs = {{QString::fromUtf8("A\t{\u00e9\u4e2d\uac00"), bold}, {QString::fromUtf8("x\u00e9"), cyrillic}};
    Document d;
    d.paragraphs = {p};
    // The paragraph's end format was left at its default, which adds the third colour, black, and
    // the last \plain group of words before \par.
    EXPECT_EQ(rtf::write(d), QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                                            "{\\f1\\fnil\\fcharset204 Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;"
                                            "\\red0\\green255\\blue0;\\red0\\green0\\blue0;}\r\n\\pard\\qc\\tx720\\tx1440"
                                            "\\plain\\f0\\fs18\\cf1\\b A\\tab \\{\\'e9\\u20013?\\u-21504?"
                                            "\\plain\\f1\\fs21\\cf2\\i x\\u233?\\plain\\f0\\fs24\\cf3 \\par\r\n}\r\n"));
}

// A font's name is read in that font's own character set: the default
// font's OEM set once changed the next font's name at every round trip.
TEST(RtfReader, FontNamesAreReadInTheirOwnCharacterSet)
{
    // Font 0 is the default and has a set of its own, so a name decoded by the default font's set
    // would come out wrong. Under 204 the bytes c0 e1 are U+0410 U+0431.
    const char* source = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset255 Terminal;}"
                         "{\\f1\\fnil\\fcharset0 Caf\\'e9;}{\\f2\\fnil\\fcharset204 \\'c0\\'e1;}}"
                         "\\f1\\fs24 a\\f2 b\\par}";
    const rtf::ReadResult r = rtf::read(QString::fromLatin1(source));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.document.paragraphs.size(), 1);
    const auto& runs = r.document.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].format.fontName, QString::fromUtf8("Caf\u00e9"));
    EXPECT_EQ(runs[1].format.fontName, QString::fromUtf8("\u0410\u0431"));
    const QString once = rtf::write(r.document);
    EXPECT_EQ(rtf::read(once).document, r.document);
    EXPECT_EQ(rtf::write(rtf::read(once).document), once);
}

TEST(RtfDocument, SelectionAnswersMixedWhereFormatsDiffer)
{
    const Document d = sampleDocument();
    // "Name:\t{x} \ " is 12 characters in 10-point Arial.
    const rtf::SelectionFormat label = d.selectionFormat(0, 12);
    EXPECT_FALSE(label.isMixed());
    EXPECT_EQ(label.points, 10.0);
    EXPECT_EQ(label.alignment, rtf::alignCenter);
    // Positions 10 to 13 take the last two characters of the first run and "Zo" of the second,
    // which differ in size and weight but not in font.
    const rtf::SelectionFormat across = d.selectionFormat(10, 4);
    EXPECT_TRUE(across.isMixed());
    EXPECT_FALSE(across.points.has_value());
    EXPECT_FALSE(across.bold.has_value());
    EXPECT_EQ(across.fontName, QStringLiteral("Arial"));
    // Centred and right-aligned paragraphs, and character sets 0 and 204, leave neither value
    // common to the whole.
    const rtf::SelectionFormat whole = d.wholeFormat();
    EXPECT_FALSE(whole.alignment.has_value());
    EXPECT_FALSE(whole.charset.has_value());
    EXPECT_TRUE(d.hasMixedFormatting());
    EXPECT_FALSE(d.isLeftAligned());

    // Only the character set differs: still mixed.
    Document sets = Document::fromPlainText(QStringLiteral("ab"));
    sets.paragraphs[0].runs.append(rtf::Run{QStringLiteral("c"), CharFormat{}});
    sets.paragraphs[0].runs[1].format.charset = 204;
    EXPECT_TRUE(sets.hasMixedFormatting());

    // Both "\r\n" and "\n" break a line, and the final break adds no empty paragraph. Paragraph 1
    // starts at 5 because the break counts as two characters after the three of "one".
    const Document plain = Document::fromPlainText(QStringLiteral("one\r\ntwo\n"));
    EXPECT_EQ(plain.paragraphs.size(), 2);
    EXPECT_EQ(plain.plainText(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(plain.paragraphStart(1), 5);
    EXPECT_FALSE(plain.hasMixedFormatting());
}

} // namespace

// A text read again reads as it did, whatever was read between (more texts
// than are kept as they read), and texts alike but for one character each
// read as their own; a text too long to be kept reads whole every time.
TEST(RtfReader, ATextReadAgainReadsAsItDid)
{
    const auto rtfOf = [](const QString& text) { return rtf::write(rtf::Document::fromPlainText(text)); };
    const QString card = rtfOf(QStringLiteral("Lee7, Ann1"));
    // As long as the first text and different only in its last digit, so a match by length or by
    // beginning would give the wrong document.
    const QString other = rtfOf(QStringLiteral("Lee7, Ann2"));
    EXPECT_EQ(rtf::read(card).document.plainText(), QStringLiteral("Lee7, Ann1"));
    EXPECT_EQ(rtf::read(other).document.plainText(), QStringLiteral("Lee7, Ann2"));
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(rtf::read(rtfOf(QString::number(i))).document.plainText(), QString::number(i));
    EXPECT_EQ(rtf::read(card).document.plainText(), QStringLiteral("Lee7, Ann1"));
    EXPECT_EQ(rtf::read(other).document.plainText(), QStringLiteral("Lee7, Ann2"));
    const QString longText(40000, QLatin1Char('x'));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(rtf::read(rtfOf(longText)).document.plainText(), longText);
    // A text cut short is still flagged so when read again.
    const QString cut = card.left(card.lastIndexOf(QLatin1Char('}')));
    // The cut takes off the last brace and the line end after it, leaving the document's group
    // open. The second turn is the repeated read.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(rtf::read(cut).truncated);
}
