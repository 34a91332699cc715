// The field tags of a database text: which columns it names (tags nest,
// RTF formatting does not split them), whether it is one tag alone, which
// of the named columns exist or hold pictures, and filling the tags from a
// record.
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "objects/images/modDBRTF.h"

#include <gtest/gtest.h>

namespace {

// Bold starts inside the tag: the tag spans two formatting runs.
const char* const kSplitRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Photo: <<Pho\\b to\\b0 >>.jpg\\par}";

// Runs each text through four functions, so that their answers are checked against each other. The
// row "<<>>" separates two ideas: it is a single tag, yet it names no column.
TEST(DbFieldTags, NamesSinglenessAndShortText)
{
    struct Case {
        const char* text;
        QStringList names;
        bool single;
        const char* shortText;
    };
    // The short texts probe the limit of 10. "<<Photo>> " has exactly 10 characters and stays
    // whole, while "0123456789A" has 11 and keeps its first 8 before the dots. The blanks around
    // Photo show that a name is still found when the text is no longer one tag alone.
    const Case cases[] = {
        {"", {}, false, ""},
        {"<<A>><<B>><<A>>", {"A", "B", "A"}, false, "<<A>><<B.."},
        {"<<>>", {}, true, "<<>>"},
        {"<<Photo>>", {"Photo"}, true, "<<Photo>>"},
        {" <<Photo>>", {"Photo"}, false, " <<Photo>>"},
        {"<<Photo>> ", {"Photo"}, false, "<<Photo>> "},
        {"<<Photo", {}, false, "<<Photo"},
        // Nested: one tag whose name holds the inner tag.
        {"<<A<<B>>C>>", {"A<<B>>C"}, true, "<<A<<B>>.."},
        {"x<<A<<B>>C>>y<<D>>", {"A<<B>>C", "D"}, false, "x<<A<<B>.."},
        {"<< Name >>", {" Name "}, true, "<< Name >>"},
        {"0123456789", {}, false, "0123456789"},
        {"0123456789A", {}, false, "01234567.."},
        {kSplitRtf, {"Photo"}, false, "Photo: <.."},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modDBRTF::getTaggedFieldNames(text), c.names);
        // The expected value comes from the name list, so a row cannot contradict itself on
        // whether it has fields.
        EXPECT_EQ(modDBRTF::containsAnyDBField(text), !c.names.isEmpty());
        EXPECT_EQ(modDBRTF::isSingleDBFieldTag(text), c.single);
        EXPECT_EQ(modDBRTF::getShortText(text), QString::fromLatin1(c.shortText));
    }
    // The pair differs only in the case of one letter, which fixes the comparison as exact.
    EXPECT_TRUE(modDBRTF::containsDBField(QStringLiteral("<<A>><<Name>>"), QStringLiteral("Name")));
    EXPECT_FALSE(modDBRTF::containsDBField(QStringLiteral("<<A>><<Name>>"), QStringLiteral("name")));
}

// Checks three questions that are easily confused: whether any named column exists, whether the
// first one is binary, and whether any one is binary.
TEST(DbFieldTags, ExistingAndBinaryColumns)
{
    clsZDOXColumnList columns;
    clsZDOXColumn name;
    name.setColumnName(QStringLiteral("Name"));
    // The expectations below count type 202 as not binary and type 205 as binary.
    name.setColumnType(202);
    clsZDOXColumn photo;
    photo.setColumnName(QStringLiteral("Photo"));
    photo.setColumnType(205);
    columns.addColumn(&name);
    columns.addColumn(&photo);
    struct Case {
        const char* text;
        bool existing;
        bool firstBinary;
        bool anyBinary;
    };
    // The rows with two tags tell the functions apart. With Name first and Photo second, the
    // first-tag test is false while the any-tag test is true; swapping them makes both true. An
    // unknown first column does not hide a known second one.
    const Case cases[] = {
        {"<<Photo>>", true, true, true},
        // Only the first tag decides whether the picture is the column's.
        {"<<Name>>\\<<Photo>>", true, false, true},
        {"<<Photo>>-<<Name>>", true, true, true},
        {"<<Gone>><<Name>>", true, false, false},
        {"<<Gone>>", false, false, false},
        {"<<>><<Photo>>", true, false, true},
        {"plain", false, false, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modDBRTF::containsExistingDBField(text, &columns), c.existing);
        EXPECT_EQ(modDBRTF::isDBFieldBinary(text, &columns), c.firstBinary);
        EXPECT_EQ(modDBRTF::containsBinaryDBField(text, &columns), c.anyBinary);
        // No session: nothing exists.
        EXPECT_FALSE(modDBRTF::containsExistingDBField(text, nullptr));
        EXPECT_FALSE(modDBRTF::isDBFieldBinary(text, nullptr));
        EXPECT_FALSE(modDBRTF::containsBinaryDBField(text, nullptr));
    }
    // A null session gives a null list, which the three functions above accept.
    EXPECT_EQ(modDBRTF::sessionColumns(nullptr), nullptr);
}

// Covers what filling does with each kind of lookup result: a value, an empty value and no value.
TEST(DbFieldTags, FillingReplacesEachTagOnceAndKeepsUnknownOnes)
{
    const auto record = [](const QString& column) -> std::optional<QString> {
        // This value looks like a tag itself. If the filled text were scanned again, "<<First>>
        // <<Last>>" would become "Doe Doe" instead of "<<Last>> Doe".
        if (column == QLatin1String("First"))
            return QStringLiteral("<<Last>>");
        if (column == QLatin1String("Last"))
            return QStringLiteral("Doe");
        // The column exists but is empty, so its tag disappears from the text, unlike the tag of
        // an unknown column.
        if (column == QLatin1String("Empty"))
            return QString();
        // The lookup must receive the nested name whole. If the inner tag were looked up alone,
        // "B" would be unknown here and the text would stay unfilled.
        if (column == QLatin1String("A<<B>>C"))
            return QStringLiteral("nested");
        return std::nullopt;
    };
    struct Case {
        const char* text;
        const char* filled;
    };
    const Case cases[] = {
        {"<<Last>>.jpg", "Doe.jpg"},
        // A value holding a tag is not filled again.
        {"<<First>> <<Last>>", "<<Last>> Doe"},
        {"<<Gone>>/<<Last>>", "<<Gone>>/Doe"},
        {"<<Empty>><<Last>>", "Doe"},
        {"<<A<<B>>C>>!", "nested!"},
        {"<<Last", "<<Last"},
        {kSplitRtf, "Photo: <<Photo>>.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The RTF row expects plain text back with its tag intact, since Photo is unknown to this
        // record: formatting is lost even when nothing is filled.
        EXPECT_EQ(modDBRTF::fillDBFields(QString::fromLatin1(c.text), record), QString::fromLatin1(c.filled));
    }
}

} // namespace
