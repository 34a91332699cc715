/*
 * Translates between the numbers the program uses for text files and the words or samples shown to
 * the user or written to schema.ini. Small constant tables hold the pairs, and the functions
 * search or index them. Column types have separate tables for writing and reading, because several
 * types share one written name and several names are read as one type. Unknown types and names
 * fall back to Text, whereas an unknown text format or currency format gives an empty string.
 */
#include "data/sources/modZDODBTypeText.h"

#include "data/sources/modZDODBTypesTable.h"

#include <algorithm>
#include <iterator>

namespace modZDODBTypeText {

namespace {

struct Sample {
    const char* before;
    const char* after;
};

// The position in these two tables is the format number, so the order must stay. With the symbol
// $, the positive formats 0 to 3 read $1, 1$, $ 1 and 1 $.
constexpr Sample kPositive[] = {{"", "1"}, {"1", ""}, {"", " 1"}, {"1 ", ""}};
constexpr Sample kNegative[] = {
    {"(", "1)"}, {"-", "1"},   {"", "-1"},  {"", "1-"},  {"(1", ")"},  {"-1", ""},  {"1-", ""},    {"1", "-"},
    {"-1 ", ""}, {"-", " 1"},  {"1 ", "-"}, {"", " 1-"}, {"", " -1"}, {"1- ", ""}, {"(", " 1)"}, {"(1 ", ")"},
};

struct TypeName {
    int32_t type;
    const char* name;
};

// Four types are written as Text and two as Memo, so the exact type is lost on writing: 200 goes
// out as Text and is read back as 202.
constexpr TypeName kWritten[] = {
    {2, "Integer"}, {3, "Long"},   {4, "Single"}, {5, "Double"},   {6, "Currency"}, {7, "DateTime"},
    {11, "Bit"},    {17, "Byte"},  {129, "Text"}, {130, "Text"},   {200, "Text"},   {202, "Text"},
    {201, "Memo"},  {203, "Memo"},
};

// Holds further spellings for reading, such as short, float and longchar; a name gives the type of
// its first match.
constexpr TypeName kRead[] = {
    {2, "Integer"},  {2, "short"},     {3, "Long"},  {4, "Single"}, {5, "Double"}, {5, "float"},
    {6, "Currency"}, {7, "DateTime"},  {7, "date"},  {11, "Bit"},   {17, "Byte"},  {202, "Text"},
    {202, "char"},   {203, "Memo"},    {203, "longchar"},
};

// One type for each name, so that no name appears twice in the list; a type added here needs a row
// in kWritten, or it would show as a second Text.
constexpr int32_t kTypeListOrder[] = {202, 3, 5, 6, 7, 203, 11, 17, 2, 4};

QString sample(const Sample* table, int32_t count, int32_t format, const QString& symbol)
{
    const QString s = symbol.trimmed();
    // A blank symbol gives no sample at all, rather than a bare 1 that shows nothing about the
    // format.
    if (s.isEmpty() || format < 0 || format >= count)
        return QString();
    // Negative format 0 with $ joins the opening bracket, $ and 1) into ($1); format 5 gives -1$.
    return QString::fromLatin1(table[format].before) + s + QString::fromLatin1(table[format].after);
}

clsBoxList currencyList(const Sample* table, int32_t count, const QString& symbol, int32_t selected)
{
    clsBoxList box;
    // One item is added for each format, even an empty one for a blank symbol, so the item's
    // position remains the format number.
    for (int32_t f = 0; f < count; ++f)
        box.addItem(sample(table, count, f, symbol));
    box.selectIndex(selected >= 0 && selected < count ? selected : 0);
    return box;
}

} // namespace

QString getDescription() { return QStringLiteral("Text File (*.txt,*.csv,*.tab)"); }

QString getFileFilter()
{
    return getDescription() + QStringLiteral("|*.txt;*.csv;*.tab") + QStringLiteral("|")
        + QStringLiteral("All files (*.*)|*.*");
}

bool isDataTypeSupported(int32_t adoType)
{
    using modZDODBTypesTable::kTextTypes;
    return std::find(std::begin(kTextTypes), std::end(kTextTypes), adoType) != std::end(kTextTypes);
}

QString getTextFormatName(int32_t format, const QString& delimiter)
{
    switch (format) {
    case 0: return QStringLiteral("CSVDelimited");
    case 1: return QStringLiteral("TabDelimited");
    case 2: return QStringLiteral("Delimited(") + delimiter + u')';
    case 3: return QStringLiteral("FixedLength");
    default: break;
    }
    return QString();
}

QString getFixedLengthFormatName(int32_t kind)
{
    return kind == 1 ? QStringLiteral("TrueFixedLength") : QStringLiteral("RaggedEdge");
}

QString getCharacterSetName(int32_t characterSet, const QString& codePage)
{
    switch (characterSet) {
    case 0: return QStringLiteral("ANSI");
    case 2: return QStringLiteral("UNICODE");
    // The code page is passed through unchanged as the character set's name.
    case 3: return codePage;
    default: break;
    }
    // Covers 1 and any number not listed above.
    return QStringLiteral("OEM");
}

QString getTextTypeNameFromDataType(int32_t adoType)
{
    for (const TypeName& t : kWritten)
        if (t.type == adoType)
            return QString::fromLatin1(t.name);
    return QStringLiteral("Text");
}

int32_t getDataTypeFromTextTypeName(const QString& name)
{
    const QString n = name.trimmed();
    // The name is trimmed and matched in any case, so LongChar with a trailing space still gives
    // 203.
    for (const TypeName& t : kRead)
        if (n.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t.type;
    return 202;
}

QStringList getColumnTypeNames()
{
    QStringList out;
    // The names come from the table used for writing, so what the user picks is spelled as it is
    // written.
    for (int32_t t : kTypeListOrder)
        out << getTextTypeNameFromDataType(t);
    return out;
}

QString getPositiveCurrencyFormatSample(int32_t format, const QString& symbol)
{
    return sample(kPositive, int32_t(std::size(kPositive)), format, symbol);
}

QString getNegativeCurrencyFormatSample(int32_t format, const QString& symbol)
{
    return sample(kNegative, int32_t(std::size(kNegative)), format, symbol);
}

clsBoxList listPositiveCurrencyFormats(const QString& symbol, int32_t selected)
{
    return currencyList( kPositive, int32_t(std::size(kPositive)), symbol, selected);
}

clsBoxList listNegativeCurrencyFormats(const QString& symbol, int32_t selected)
{
    return currencyList( kNegative, int32_t(std::size(kNegative)), symbol, selected);
}

clsBoxList listColumnTypeNames()
{
    clsBoxList box;
    const QStringList names = getColumnTypeNames();
    for (const QString& n : names)
        box.addItem(n);
    // Text, the type most columns have, when there is one.
    box.selectIndex(std::max<int32_t>(0, static_cast<int32_t>(names.indexOf(QStringLiteral("Text")))));
    return box;
}

} // namespace modZDODBTypeText
