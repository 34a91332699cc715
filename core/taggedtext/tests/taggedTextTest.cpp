// Tagged text: the element search, scalar items, escaping and tag renaming.
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtVariant.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace modBufferIO;

namespace {

// The writers end each item with CRLF, so expected texts below append it after the closing tag.
const QString kCrLf = QStringLiteral("\r\n");

// How files written before "&AMP;" existed were read: "&LT;" then "&GT;",
// each in any case, replaced throughout.
QString oldUnescape(QString s)
{
    // Replaced text is not scanned again, so "&LT;LT;" becomes "<LT;" and stops there. Neither
    // bracket is part of an entity, so the two replacements cannot feed each other.
    s.replace(QStringLiteral("&LT;"), QStringLiteral("<"), Qt::CaseInsensitive);
    s.replace(QStringLiteral("&GT;"), QStringLiteral(">"), Qt::CaseInsensitive);
    return s;
}

// Ampersands pass through untouched, so "<" and the literal text "&LT;" both come out as "&LT;".
// That ambiguity is what the "&AMP;" prefix resolves in escapeText.
QString oldEscape(QString s)
{
    s.replace(QStringLiteral("<"), QStringLiteral("&LT;"));
    s.replace(QStringLiteral(">"), QStringLiteral("&GT;"));
    return s;
}

} // namespace

TEST(TaggedTextSearch, FindsTheFirstElementAndItsMatchingCloseTag)
{
    struct Case {
        const char* buffer;
        const char* name;
        // No value means that no matched element exists, which differs from an element that is
        // present with empty text.
        std::optional<QString> inner;
    };
    // Tags of the same name are counted in depth. In "<A><A></A><A></A></A>tail</A>" the depth
    // runs 1, 2, 1, 2, 1, 0, so the element ends at the third close tag and the one after "tail"
    // is ignored. If the first open tag is never balanced the result is nothing, not the inner
    // element. Names must match whole and in case.
    const Case cases[] = {
        {"<A>x</A>", "A", u"x"_qs},
        {"<A></A>", "A", u""_qs},
        {"<A><A>x</A></A>", "A", u"<A>x</A>"_qs},
        {"<A><A></A><A></A></A>tail</A>", "A", u"<A></A><A></A>"_qs},
        {"<A>x</A><A>y</A>", "A", u"x"_qs},
        {"</A>x<A>y</A>", "A", u"y"_qs},
        {"<AB>1</AB><A>2</A>", "A", u"2"_qs},
        {"<B><A>deep</A></B>", "A", u"deep"_qs},
        {"<A><A>x</A>", "A", std::nullopt},
        {"<A>x", "A", std::nullopt},
        {"<name>5</name>", "Name", std::nullopt},
        {"", "A", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString buffer = QString::fromUtf8(c.buffer);
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.buffer);
        const QVariant inner = readElement(buffer, name);
        // An invalid QVariant also converts to empty text, so validity is compared first; the text
        // alone could not tell a missing element from an empty one.
        EXPECT_EQ(inner.isValid(), c.inner.has_value());
        EXPECT_EQ(isElementPresent(buffer, name), c.inner.has_value());
        if (c.inner) {
            EXPECT_EQ(inner.toString(), *c.inner);
        }
    }
}

TEST(TaggedTextSearch, ReportsOneBasedPositionsFromTheStartGiven)
{
    const QString b = QStringLiteral("xx<A>y</A><A>z</A>");
    int32_t open = -1;
    int32_t close = -1;
    EXPECT_TRUE(findElementBounds(b, 1, u"<A>", u"</A>", open, close));
    EXPECT_EQ(open, 3);
    EXPECT_EQ(close, 7);
    // Position 4 is just past the "<" of the first open tag, so the search moves on to the second
    // element. Its positions, 11 and 15, still count from the beginning of the buffer, not from
    // the start given.
    EXPECT_TRUE(findElementBounds(b, 4, u"<A>", u"</A>", open, close));
    EXPECT_EQ(open, 11);
    EXPECT_EQ(close, 15);
    EXPECT_EQ(getTextBetweenTags(b, 4, u"<A>", u"</A>").toString(), u"z");
    // Position 12 lies inside the second open tag, so no whole one is left. Both outputs still
    // hold 11 and 15 from the search before, so the zeros show that a failed search resets them.
    EXPECT_FALSE(findElementBounds(b, 12, u"<A>", u"</A>", open, close));
    EXPECT_EQ(open, 0);
    EXPECT_EQ(close, 0);
    // Positions begin at 1, so a start of 0 finds nothing even though the buffer holds two
    // elements.
    EXPECT_FALSE(findElementBounds(b, 0, u"<A>", u"</A>", open, close));
    EXPECT_FALSE(getTextBetweenTags(b, 12, u"<A>", u"</A>").isValid());
}

TEST(TaggedTextSearch, WorksWithTagsOfAnyShape)
{
    // Markup code searches its own tags with the same routine.
    EXPECT_EQ(getTextBetweenTags(u"a<<f>>b<<g>>", 1, u"<<", u">>").toString(), u"f");
    EXPECT_EQ(getTextBetweenTags(u"[[x [[y]] z]] w", 1, u"[[", u"]]").toString(), u"x [[y]] z");
    // An open tag that overlaps the close tag still counts as nested.
    EXPECT_FALSE(getTextBetweenTags(u"[x[x]", 1, u"[x", u"x]").isValid());
    // Open tags begin at 1 and 3, close tags at 4 and 6. The "x" at 4 serves both the nested open
    // tag and its close tag, so the outer pair ends at 6 and encloses characters 3 to 5. Without
    // the last "x]", as in the check before, one open tag stays unbalanced.
    EXPECT_EQ(getTextBetweenTags(u"[x[x]x]", 1, u"[x", u"x]").toString(), u"[x]");
}

TEST(TaggedTextSearch, ElementWithTagsAndSections)
{
    const QString b = QStringLiteral("<B><X>1</X>") + kCrLf + QStringLiteral("</B>") + kCrLf;
    // One line break is added after the open tag and one before the close tag. The content already
    // ends in its own, hence the two in a row.
    EXPECT_EQ(getElementWithTags(b, u"B").toString(),
              u"<B>"_qs + kCrLf + u"<X>1</X>"_qs + kCrLf + kCrLf + u"</B>"_qs);
    // Unlike readElement, this call gives an invalid result for an element that is present but
    // empty, just as for a missing one.
    EXPECT_FALSE(getElementWithTags(u"<A></A>", u"A").isValid());
    EXPECT_FALSE(getElementWithTags(u"<A>1</A>", u"B").isValid());

    struct Case {
        const char* buffer;
        QStringList sections;
    };
    // Each search resumes behind the close tag of the section before, so nested elements stay
    // inside their section. An empty section keeps its place in the list, and an unclosed one ends
    // the list without losing those already found.
    const Case cases[] = {
        {"<A>x</A><A>y</A>", {u"x"_qs, u"y"_qs}},
        {"<A><A>x</A></A>\r\n<A>y</A>", {u"<A>x</A>"_qs, u"y"_qs}},
        {"<A></A><B>z</B><A>w</A>", {u""_qs, u"w"_qs}},
        {"<A>x</A><A>unclosed", {u"x"_qs}},
        {"nothing here", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        const auto got = ReadSectionsBetween(QString::fromUtf8(c.buffer), u"A");
        QStringList list;
        for (const QString& s : got)
            list << s;
        EXPECT_EQ(list, c.sections);
    }
}

TEST(TaggedTextItems, NumbersAreWrittenInOneFixedForm)
{
    // German writes a decimal comma, so any formatting that followed the default locale would show
    // up here as "1,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        QVariant value;
        const char* text;
    };
    // The stored type decides the precision. 0.1 + 0.2 is slightly above 0.3 as a double and the
    // excess is rounded away. A float keeps seven significant digits, so 16777216 becomes
    // 1.677722E+07; widened to double first, 0.1f would show digits beyond "0.1". Text goes out
    // unescaped, as "a<b" shows.
    const Case cases[] = {
        {1.5, "1.5"},
        {3.0, "3"},
        {-0.25, "-0.25"},
        {1e-5, "1E-05"},
        {2.5e16, "2.5E+16"},
        {1234567.125, "1234567.125"},
        {0.1 + 0.2, "0.3"},
        {QVariant(0.1f), "0.1"},
        {QVariant(12.5f), "12.5"},
        {QVariant(16777216.0f), "1.677722E+07"},
        {-3, "-3"},
        {QVariant::fromValue<uint8_t>(200), "200"},
        {QVariant::fromValue<int16_t>(-32768), "-32768"},
        {true, "True"},
        {false, "False"},
        {u"a<b"_qs, "a<b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeValue(u"V", c.value), u"<V>"_qs + QString::fromUtf8(c.text) + u"</V>"_qs + kCrLf);
    }
    // The default locale belongs to the whole process, so it is set back for the tests that run
    // later.
    QLocale::setDefault(QLocale::c());
}

TEST(TaggedTextItems, NumbersReadBackAndReadLeniently)
{
    // Exact equality holds because none of these has more than fifteen significant digits. A value
    // such as 0.1 + 0.2, written as "0.3", would not come back identical.
    for (double d : {1.5, -0.25, 1e-5, 2.5e16, 1234567.125, -1e-300, 1e300, 123456789012345.0}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(readValue(writeValue(u"V", d), u"V"), d);
    }
    struct Case {
        const char* buffer;
        QVariant defaultValue;
        double expected;
    };
    // The default counts only when the element is missing or empty. "abc" and blanks are content,
    // so they read as 0 even with a default of 7. Reading skips blanks, stops at the first
    // character that does not fit, and takes "&H" as hexadecimal and "D" as an exponent, so
    // "-2.5D2" is -250. The default is converted too: the text " 3.5 " gives 3.5 and true gives
    // -1.
    const Case cases[] = {
        {"<V>1,5</V>", {}, 1.0},
        {"<V> 12 </V>", {}, 12.0},
        {"<V>1 000</V>", {}, 1000.0},
        {"<V>12abc</V>", {}, 12.0},
        {"<V>&H1F</V>", {}, 31.0},
        {"<V>-2.5D2</V>", {}, -250.0},
        {"<V>abc</V>", 7, 0.0},
        {"<V>  </V>", 7, 0.0},
        {"<V></V>", 7, 7.0},
        {"<V></V>", {}, 0.0},
        {"<W>4</W>", {}, 0.0},
        {"<W>4</W>", 7, 7.0},
        {"<W>4</W>", u" 3.5 "_qs, 3.5},
        {"<W>4</W>", true, -1.0},
        {"<v>4</v>", {}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        EXPECT_EQ(readValue(QString::fromUtf8(c.buffer), u"V", c.defaultValue), c.expected);
    }
}

// Whole numbers are read where they lie; every text reads as rt::val reads
// it, the sign of a zero included.
TEST(TaggedTextItems, WholeNumbersReadAsTheLenientReaderReadsThem)
{
    // The list brackets the limits of a plain run of digits: signs alone or doubled, lengths of
    // fifteen, sixteen and twenty digits, trailing and leading blanks, and finally a character
    // outside ASCII.
    for (const char* text : {"0", "-0", "+0", "+7", "-7", "007", "123456789012345", "-999999999999999",
                             "1234567890123456", "99999999999999999999", "-", "+", "--1", "+-1", "1-", "12 ",
                             " 12", "1.0", "1e3", "&H10", "\xd9\xa3"}) {
        SCOPED_TRACE(text);
        const QString value = QString::fromUtf8(text);
        const double expected = rt::val(value);
        const double read = readValue(QStringLiteral("<V>") + value + QStringLiteral("</V>"), u"V");
        EXPECT_EQ(read, expected);
        // 0.0 == -0.0 is true, so the comparison above cannot see a lost sign on "-0".
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

TEST(TaggedTextItems, Booleans)
{
    EXPECT_EQ(writeBoolean(u"B", true), u"<B>True</B>"_qs + kCrLf);
    EXPECT_EQ(writeBoolean(u"B", false), u"<B>False</B>"_qs + kCrLf);
    struct Case {
        const char* buffer;
        bool defaultValue;
        bool expected;
    };
    // "True" and "False" are recognised in any case and with blanks around them. Other content
    // gives the default, so "1" follows it both ways. A line break is not trimmed like a blank, so
    // "True\r\n" is not recognised and yields the default, false.
    const Case cases[] = {
        {"<B>TRUE</B>", false, true},   {"<B> True </B>", false, true}, {"<B>true</B>", false, true},
        {"<B>false</B>", true, false},  {"<B>yes</B>", false, false},   {"<B>1</B>", false, false},
        {"<B>1</B>", true, true},       {"<B></B>", true, true},        {"<C>False</C>", true, true},
        {"<B>True\r\n</B>", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        EXPECT_EQ(readBoolean(QString::fromUtf8(c.buffer), u"B", c.defaultValue), c.expected);
    }
}

TEST(TaggedTextItems, TextsAndRawElements)
{
    // The "&" before "c" stays as it is, because an ampersand is changed only where it would
    // otherwise read as part of an entity.
    EXPECT_EQ(writeText(u"Name", u"a<b>&c"), u"<Name>a&LT;b&GT;&c</Name>"_qs + kCrLf);
    EXPECT_EQ(readText(writeText(u"Name", u"a<b>&c"), u"Name"), u"a<b>&c");
    EXPECT_EQ(readText(u"<A>1</A>", u"Name"), u"");

    EXPECT_EQ(writeElement(u"Obj", u"<X>1</X>\r\n"), u"<Obj><X>1</X>\r\n</Obj>"_qs + kCrLf);
    EXPECT_EQ(writeElement(u"Obj", u""), u"<Obj></Obj>"_qs + kCrLf);
    // Raw content is neither escaped nor unescaped.
    EXPECT_EQ(readElement(u"<A>&LT;x</A>", u"A").toString(), u"&LT;x");
    EXPECT_EQ(readElement(writeElement(u"A", u"&GT;"), u"A").toString(), u"&GT;");
}

TEST(TaggedTextEscaping, ReadsWhatTheOldWriterWroteAsItWasRead)
{
    struct Case {
        const char* stored;
        const char* value;
    };
    // "&AMP;" is special only in capitals and directly before "LT;" or "GT;". Alone, or before a
    // complete "&GT;", it is ordinary text. The table avoids the special form, so the old reader
    // must agree on each row.
    const Case cases[] = {
        {"a&LT;b&GT;c", "a<b>c"}, {"&lt;&Gt;&gT;", "<>>"},   {"&LT;LT;", "<LT;"},
        {"&&LT;", "&<"},           {"a & b", "a & b"},        {"&amp;lt;", "&amp;lt;"},
        {"&AMP;", "&AMP;"},        {"&AMP;&GT;", "&AMP;>"},   {"&LT", "&LT"},
        {"&", "&"},                {"&&GT;LT;", "&>LT;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(readText(u"<T>"_qs + stored + u"</T>"_qs, u"T"), QString::fromUtf8(c.value));
        EXPECT_EQ(oldUnescape(stored), QString::fromUtf8(c.value));
    }
}

TEST(TaggedTextEscaping, EntityTextInAValueReadsBackUnchanged)
{
    struct Case {
        const char* value;
        const char* stored;
    };
    // An "&" followed by any number of "AMP;" and then "LT;" or "GT;" gets one more "AMP;", and
    // reading takes one off. So "&AMP;LT;" is stored as "&AMP;AMP;LT;" and comes back with a
    // single one.
    const Case cases[] = {
        {"&LT;", "&AMP;LT;"},
        {"&lt;b&gt;", "&AMP;lt;b&AMP;gt;"},
        {"<&GT;>", "&LT;&AMP;GT;&GT;"},
        {"&AMP;LT;", "&AMP;AMP;LT;"},
        {"&&LT;", "&&AMP;LT;"},
        {"&AMP;&LT;", "&AMP;&AMP;LT;"},
        {"&AMP;", "&AMP;"},
        {"Smith & Sons", "Smith & Sons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromUtf8(c.value);
        const QString item = writeText(u"T", value);
        EXPECT_EQ(item, u"<T>"_qs + QString::fromUtf8(c.stored) + u"</T>"_qs + kCrLf);
        EXPECT_EQ(readText(item, u"T"), value);
    }
}

TEST(TaggedTextEscaping, EveryValueRoundTripsAndOldFilesReadTheSame)
{
    // Short texts over the characters that make up entities, tags and the
    // "&AMP;" prefix exercise every way the sequences can overlap.
    const QString alphabet = QStringLiteral("&&&AMP;LTGltg<>x");
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator rng(20240611);
    for (int n = 0; n < 20000; ++n) {
        QString value;
        // The upper limit is exclusive, so lengths run from 1 to 13, enough for a doubled prefix
        // such as "&AMP;AMP;LT;" with its 12 characters.
        const int length = rng.bounded(1, 14);
        for (int i = 0; i < length; ++i)
            value.append(alphabet[rng.bounded(alphabet.size())]);
        SCOPED_TRACE(value.toStdString());
        const QString escaped = escapeText(value);
        ASSERT_EQ(unescapeText(escaped), value);
        // Without angle brackets an escaped value cannot be mistaken for a tag, which the element
        // search relies on.
        ASSERT_FALSE(escaped.contains(u'<') || escaped.contains(u'>'));
        // Only a value holding an entity's text is written differently from
        // before, and a stored text reads differently only where it holds
        // "&AMP;" right before an entity, which was never written before.
        if (!escaped.contains(u"&AMP;")) {
            ASSERT_EQ(escaped, oldEscape(value));
        }
        if (!value.contains(u'<') && !value.contains(u'>') && !value.contains(u"&AMP;")) {
            ASSERT_EQ(unescapeText(value), oldUnescape(value));
        }
    }
}

TEST(TaggedTextEscaping, BinaryValuesRoundTripByteForByte)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    bytes += QByteArray("&LT;&lt;&gT;&AMP;LT;&AMP;&AMP;AMP;gt;<<>>&\r\n\0\x81&LT", 46);
    QRandomGenerator rng(7);
    for (int i = 0; i < 4096; ++i)
        bytes.append(static_cast<char>(rng.bounded(256)));

    const QString data = rt::cp1252::decode(bytes);
    const QString block = writeElement(u"PictureData", writeValue(u"PicCompressedSize", int(bytes.size()))
                                                           + writeText(u"PicCompressedData", data));
    // The item is found straight from the outer block, without reading "PictureData" first.
    const QString read = readText(block, u"PicCompressedData");
    // Code page 1252 maps one byte to one character, so the lengths must agree before the bytes
    // are compared.
    EXPECT_EQ(read.size(), bytes.size());
    EXPECT_EQ(rt::cp1252::encode(read), bytes);
}

TEST(TaggedTextRenaming, RewritesOldKeysInAnyCase)
{
    // Open and close tags are matched separately in any case, and both get the new name exactly as
    // given. The next check shows that a longer name with the same beginning is left alone.
    EXPECT_EQ(renameElementTags(u"<quantityfield>7</QUANTITYFIELD>", u"QuantityField", u"QuantityColumnName"),
              u"<QuantityColumnName>7</QuantityColumnName>");
    EXPECT_EQ(renameElementTags(u"<QuantityFieldX>7</QuantityFieldX>", u"QuantityField", u"Q"),
              u"<QuantityFieldX>7</QuantityFieldX>");
    // In this older form the open tag has one "#" on each side of the name and the close tag has
    // two. Only the named key is converted.
    EXPECT_EQ(convertPoundTags(u"<#PICOS#>12<##PICOS##><#PICCS#>3<##piccs##>", u"PICOS", u"PicOriginalSize"),
              u"<PicOriginalSize>12</PicOriginalSize><#PICCS#>3<##piccs##>");
    EXPECT_EQ(convertPoundTags(u"<#picos#>1<##Picos##>", u"PICOS", u"PicOriginalSize"),
              u"<PicOriginalSize>1</PicOriginalSize>");
}
