// Every application identifier of the GS1 General Specifications, as the
// GS1 Barcode Syntax Dictionary lists them (tests/data/gs1AISyntax.txt), is
// known to the compiled table with its own format: numeric or not, its
// lengths, its check digits and whether an FNC1 separator follows it. Valid
// data of every identifier passes the UCC/EAN-128 refinement unchanged and
// is accepted; a few that the dictionary does not hold are refused.
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/tests/barcodeTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

// One stretch of an identifier's data, read either from the dictionary or from the table's format
// so that the two can be compared. A min of 0 marks a component that may be left out, and check
// says that its last digit is a check digit.
struct Component {
    QChar kind; // N, X, Y or Z
    int32_t min = 0;
    int32_t max = 0;
    bool check = false;
};

// One identifier with its data layout. predefined is set by the dictionary's asterisk and means
// that no FNC1 separator has to follow the data.
struct Entry {
    QString ai;
    bool predefined = false;
    QList<Component> components;
};

// One dictionary component ("N13,csum", "X..20", "[N..12]").
Component componentOf(QString text)
{
    // The bracket is looked for before the next line strips it, since the pattern below matches
    // bare text.
    const bool optional = text.startsWith(QLatin1Char('['));
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    const QStringList parts = text.split(QLatin1Char(','));
    static const QRegularExpression type(QStringLiteral("^([NXYZ])(\\.\\.)?(\\d+)$"));
    const auto m = type.match(parts.first());
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    Component c;
    c.kind = m.captured(1).at(0);
    c.max = m.captured(3).toInt();
    // N13 gives 13 to 13, X..20 gives 1 to 20 and [N..12] gives 0 to 12.
    c.min = optional ? 0 : (m.captured(2).isEmpty() ? c.max : 1);
    c.check = parts.contains(QStringLiteral("csum"));
    return c;
}

// The dictionary's entries, ranges given AI by AI.
QList<Entry> dictionary()
{
    QFile file(QStringLiteral(QUILLORY_AI_SYNTAX_FIXTURE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<Entry> out;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QStringList words = raw.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith(QLatin1Char('#')))
            continue;
        const QString ais = words.takeFirst();
        Entry e;
        // The asterisk is taken off before the loop, because componentOf fails the test on a word
        // that is not a component.
        e.predefined = !words.isEmpty() && words.first() == QLatin1String("*");
        if (e.predefined)
            words.removeFirst();
        for (const QString& w : words)
            e.components << componentOf(w);
        const QStringList range = ais.split(QLatin1Char('-'));
        for (int code = range.first().toInt(); code <= range.last().toInt(); ++code) {
            // The code is padded to its written width: 01 is read as the number 1 and comes back
            // as 01, and a range 3100-3105 gives six entries with the same components.
            e.ai = QStringLiteral("%1").arg(code, int(range.first().size()), 10, QLatin1Char('0'));
            out << e;
        }
    }
    return out;
}

// Valid data of the longest length: digits with their GS1 check digits,
// characters of the component's set.
QString sampleOf(const QList<Component>& components)
{
    QString data;
    for (const Component& c : components) {
        QString part;
        for (int32_t i = 0; i < c.max; ++i) {
            switch (c.kind.unicode()) {
            case u'N': part += QChar(u'0' + (i * 7 + 3) % 10); break;
            case u'X': part += QStringLiteral("Ab1-/.")[i % 6]; break;
            case u'Y': part += QStringLiteral("AB12-")[i % 5]; break;
            default: part += QStringLiteral("Zz9-_=")[i % 6]; break;
            }
        }
        // The check digit takes the place of the last digit, so the part keeps its full length. It
        // is computed over this component alone, not over the data before it.
        if (c.check) {
            part.chop(1);
            part += modBarcodeUcc128::getDataCheckCharacter(part);
        }
        data += part;
    }
    return data;
}

// The components the table's format gives ("N13c+[X..17]").
QList<Component> componentsOfFormat(const QString& format)
{
    QList<Component> out;
    for (QString part : format.split(QLatin1Char('+'))) {
        // The trailing c has to go before componentOf sees the part, as its pattern ends in
        // digits. N13c+[X..17] becomes a checked 13-digit component and an optional one of 0 to 17
        // characters.
        const bool check = part.endsWith(QLatin1Char('c'));
        if (check)
            part.chop(1);
        Component c = componentOf(part);
        c.check = check;
        out << c;
    }
    return out;
}

bool operator==(const Component& a, const Component& b)
{
    return a.kind == b.kind && a.min == b.min && a.max == b.max && a.check == b.check;
}

} // namespace

class AIDictionary : public BarcodeTest {};

TEST_F(AIDictionary, EveryIdentifierIsKnownWithItsOwnFormat)
{
    const auto table = seedTable();
    std::printf("The application-identifier table holds %d stored forms.\n", clsUccAIDB::compiledCount());
    const QList<Entry> entries = dictionary();
    // An empty or cut-down dictionary would let the loop below pass while testing little, so the
    // count is asserted first.
    ASSERT_GT(entries.size(), 500);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.ai.toStdString());
        // ASSERT ends the test at an unknown identifier, before spec is dereferenced further down.
        ASSERT_TRUE(table->isAIPresent(e.ai));
        ASSERT_NE(table->flatRules(e.ai), nullptr);
        const UccAISpecPtr spec = table->getAISpec(e.ai);
        ASSERT_TRUE(spec);
        EXPECT_EQ(componentsOfFormat(spec->getFormat()), e.components) << spec->getFormat().toStdString();
        // The table's lengths are sums over the components: N13c+[X..17] has a minimum of 13 and a
        // maximum of 30. One component of letters makes the whole data non-numeric.
        int32_t minLen = 0, maxLen = 0;
        bool numeric = true;
        for (const Component& c : e.components) {
            minLen += c.min;
            maxLen += c.max;
            numeric = numeric && c.kind == QLatin1Char('N');
        }
        EXPECT_EQ(spec->getMinLen(), minLen);
        EXPECT_EQ(spec->getMaxLen(), maxLen);
        EXPECT_EQ(spec->getIsDataNumeric(), numeric);
        // The flag stands for data that is one checked component. Where a check digit sits among
        // several components, as in 253, the format alone carries it.
        EXPECT_EQ(spec->getUsesDataCheckDigit(), e.components.size() == 1 && e.components.first().check);
        EXPECT_EQ(spec->getHasPredefinedLength(), e.predefined);
        // needsFNC1Separator takes the text after an opening bracket, hence the closing bracket
        // and a digit behind the identifier.
        EXPECT_EQ(modBarcodeUcc128::needsFNC1Separator(e.ai + QStringLiteral(")1"), table.get()), !e.predefined);

        // Valid data is kept as it is and accepted.
        clsBarcodeUcc128 ucc;
        ucc.setAITable(table);
        const QString raw = QLatin1Char('(') + e.ai + QLatin1Char(')') + sampleOf(e.components);
        EXPECT_EQ(ucc.getRefinedData(raw, nullptr), raw);
        QString detail;
        EXPECT_EQ(ucc.checkData(raw, nullptr, &detail), diNone) << detail.toStdString();
        // Numeric data loses a letter; a single check digit is put right.
        if (numeric) {
            EXPECT_NE(ucc.getRefinedData(raw.left(raw.size() - 1) + QLatin1Char('A'), nullptr),
                      raw.left(raw.size() - 1) + QLatin1Char('A'));
        }
        if (spec->getUsesDataCheckDigit()) {
            // One more than the right digit, with 9 wrapping to 0, is wrong whatever the digit
            // was, and refinement has to bring back the original.
            const QChar wrong = QChar(u'0' + (raw.back().unicode() - u'0' + 1) % 10);
            EXPECT_EQ(ucc.getRefinedData(raw.left(raw.size() - 1) + wrong, nullptr), raw);
        }
    }
}

TEST_F(AIDictionary, IdentifiersOutsideTheDictionaryAreRefused)
{
    const auto table = seedTable();
    for (const char* ai : {"3106", "3944", "3956", "88", "7012", "8014", "19", "4334"}) {
        SCOPED_TRACE(ai);
        EXPECT_FALSE(table->isAIPresent(QString::fromLatin1(ai)));
        EXPECT_EQ(table->flatRules(QString::fromLatin1(ai)), nullptr);
        clsBarcodeUcc128 ucc;
        ucc.setAITable(table);
        EXPECT_EQ(ucc.checkData(QStringLiteral("(%1)123456").arg(QLatin1String(ai)), nullptr, nullptr), diUnknownAI);
    }
}

TEST_F(AIDictionary, DataAgainstItsIdentifiersFormatIsRefused)
{
    const auto table = seedTable();
    const QString gdti = QStringLiteral("123456789012") + modBarcodeUcc128::getDataCheckCharacter(QStringLiteral("123456789012"));
    // 123456789012 has the check digit 8, so wrong is 9.
    const QChar wrong = QChar(u'0' + (gdti.back().unicode() - u'0' + 1) % 10);
    struct Case {
        QString raw;
        int32_t issue;
        // For refused data this is the identifier and its format with 0x1F between them. The
        // escape ends at N because N is no hex digit; a format starting with a digit or A to F
        // would be swallowed by it.
        QString detail;
    } cases[] = {
        {QStringLiteral("(253)") + gdti + QStringLiteral("DOC-7"), diNone, QString()},
        {QStringLiteral("(253)") + gdti.left(12) + wrong + QStringLiteral("DOC-7"), diAIDataFormat,
         QStringLiteral("253\x1fN13c+[X..17]")},
        {QStringLiteral("(253)12345678901A4"), diAIDataFormat, QStringLiteral("253\x1fN13c+[X..17]")},
        {QStringLiteral("(421)12AB"), diAIDataFormat, QStringLiteral("421\x1fN3+X..9")},
        {QStringLiteral("(421)250AB"), diNone, QString()},
        {QStringLiteral("(8003)0") + gdti.left(12) + wrong, diAIDataFormat, QStringLiteral("8003\x1fN1+N13c+[X..16]")},
        {QStringLiteral("(7003)2512312359(10)A1"), diNone, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        clsBarcodeUcc128 ucc;
        ucc.setAITable(table);
        QString detail;
        EXPECT_EQ(ucc.checkData(c.raw, nullptr, &detail), c.issue);
        // Accepted data has to leave detail empty.
        EXPECT_EQ(detail, c.detail);
    }
}
