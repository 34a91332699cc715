/*
 * Turns one text file's section in schema.ini into layout settings held in memory, and back again.
 * Reading derives the ini path and section name from the text file's path, takes each setting with
 * a fallback, then parses the column entries into the column list. Writing goes the other way: it
 * collects every line first and hands them over in a single section write. The small helpers at
 * the top fix the value kind for each read, and the writer passes the same kinds, so a key's kind
 * has to agree on both sides. The reader's fallbacks repeat the values of setDefaults, so a
 * changed default must change in both places.
 */
#include "data/sources/clsTextSchema.h"

#include "core/files/modInitializationFile.h"
#include "core/helpers/modLocale.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/types/modADODataTypes.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

namespace ini = modInitializationFile;

// Cuts before the last separator of either kind: "C:\data\a.csv" gives "C:\data". A bare file name
// gives an empty string, on which writeSchema writes nothing.
QString folderOf(const QString& path)
{
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last
    // separator present, also in a path that mixes both kinds.
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return at < 0 ? QString() : path.left(at);
}

// Picks the column entries out of a section that also holds the settings: "Col1" and "COL12" pass,
// while "Col" and "ColNameHeader" do not.
bool isColumnKey(const QString& key)
{
    if (key.size() < 4 || !key.startsWith(QLatin1String("col"), Qt::CaseInsensitive))
        return false;
    // isDigit also accepts digits of other scripts; the bound of 127 leaves only 0 to 9.
    for (qsizetype i = 3; i < key.size(); ++i)
        if (!key[i].isDigit() || key[i].unicode() > 127)
            return false;
    return true;
}

// A control character (a tab too: the reader trims it at a line's end)
// cannot stand in a schema.ini value as written back; a damaged value
// holding one counts as missing.
bool holdsControlCharacter(QStringView value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The fallback is returned as given, without the control character check.
QString text(const QString& section, const char* key, const QString& def, const QString& path)
{
    const QString value = ini::readIniTokenValue(section, QString::fromLatin1(key), def, ini::kindText, path).toString();
    return holdsControlCharacter(value) ? def : value;
}

double number(const QString& section, const char* key, double def, const QString& path)
{
    return rt::cDbl(ini::readIniTokenValue(section, QString::fromLatin1(key), def, ini::kindNumber, path));
}

// Reads through number, so a fractional value is rounded to a whole one instead of being refused.
int32_t whole(const QString& section, const char* key, int32_t def, const QString& path)
{
    return rt::roundToInt32(number(section, key, def, path));
}

bool flag(const QString& section, const char* key, bool def, const QString& path)
{
    return rt::cBool(ini::readIniTokenValue(section, QString::fromLatin1(key), def, ini::kindBoolean, path));
}

QString entry(const char* key, const QVariant& value, int32_t kind)
{
    return QString::fromLatin1(key) + u'=' + ini::getIniValueText(value, kind);
}

} // namespace

// Keeps the separator style of the given path: "C:\data\a.csv" gives "C:\data\schema.ini" and
// "/srv/a.csv" gives "/srv/schema.ini".
QString clsTextSchema::iniPathFor(const QString& textFilePath)
{
    const bool windows = textFilePath.lastIndexOf(u'\\') > textFilePath.lastIndexOf(u'/');
    return folderOf(textFilePath) + (windows ? QStringLiteral("\\schema.ini") : QStringLiteral("/schema.ini"));
}

// The section is named by the file name with its extension. Without a separator the index is -1,
// so mid(0) returns the whole text.
QString clsTextSchema::sectionFor(const QString& textFilePath)
{
    const qsizetype at = std::max(textFilePath.lastIndexOf(u'\\'), textFilePath.lastIndexOf(u'/'));
    return textFilePath.mid(at + 1);
}

// Number, currency and date settings come from the locale, so the layout of a file without a
// section depends on the machine's regional settings.
void clsTextSchema::setDefaults()
{
    m_headers = false;
    m_format = 0;
    m_delimiter = QStringLiteral(",");
    m_fixedFormat = 0;
    m_textIdentifier = QStringLiteral("\"");
    m_maxScanRows = 25;
    m_charset = 1;
    m_codePage.clear();
    m_dateFormat = modLocale::getShortDateFormat();
    m_decimal = modLocale::getDecimalSeparator();
    m_digits = modLocale::getNumberOfDecimalDigits();
    m_leadingZero = modLocale::usesLeadingZero();
    m_currency = modLocale::getCurrencySymbol();
    m_posFormat = modLocale::getPositiveCurrencyFormat();
    m_negFormat = modLocale::getNegativeCurrencyFormat();
    m_thousand = modLocale::getCurrencyThousandSeparator();
    m_currencyDecimal = modLocale::getCurrencyDecimalSeparator();
    m_currencyDigits = modLocale::getCurrencyDigits();
    // Makes a new list instead of emptying the old one. A pointer taken from getColumnList before
    // this call no longer belongs to the schema and must be fetched again.
    m_columns = std::make_shared<clsZDOXColumnList>();
}

// A null source, or the object itself, leaves everything as it was. The copy constructor and the
// assignment operator both rely on this method, so a new field has to be added here too.
void clsTextSchema::assignObject(const clsTextSchema* o)
{
    if (!o || o == this)
        return;
    m_headers = o->m_headers;
    m_format = o->m_format;
    setDelimiterCharacter(o->m_delimiter);
    m_fixedFormat = o->m_fixedFormat;
    m_textIdentifier = o->m_textIdentifier;
    m_maxScanRows = o->m_maxScanRows;
    m_charset = o->m_charset;
    m_codePage = o->m_codePage;
    m_dateFormat = o->m_dateFormat;
    m_decimal = o->m_decimal;
    m_digits = o->m_digits;
    m_leadingZero = o->m_leadingZero;
    m_currency = o->m_currency;
    m_posFormat = o->m_posFormat;
    m_negFormat = o->m_negFormat;
    m_thousand = o->m_thousand;
    m_currencyDecimal = o->m_currencyDecimal;
    m_currencyDigits = o->m_currencyDigits;
    // Copies the contents and not the shared pointer; with a shared list, editing the columns of
    // one schema would change the other.
    setColumnList(o->m_columns.get());
}

// Takes the character after the first "(": "Delimited(;)" gives ";". The result is never empty.
QString clsTextSchema::getDelimiterFromFormatName(const QString& formatName)
{
    // A format naming no character ("Delimited", "Delimited()", or one cut
    // short as "Delimited(") delimits by one blank; "Delimited())" names
    // ")" itself, as the dialog writes that delimiter.
    const qsizetype open = formatName.indexOf(u'(');
    // A ")" stands here for "no character named", which covers a missing "(", a "(" at the end and
    // an empty pair alike.
    const QChar c = open < 0 || open + 1 >= formatName.size() ? u')' : formatName[open + 1];
    // Only a second ")" makes the first one the delimiter. In "Delimited())" both follow the "(";
    // in "Delimited()" the text ends after one, so the blank is returned.
    if (c == u')' && open + 2 < formatName.size() && formatName[open + 2] == u')')
        return QStringLiteral(")");
    return c == u')' ? QStringLiteral(" ") : QString(c);
}

int32_t clsTextSchema::getDefaultColumnWidth(int32_t type)
{
    if (modADODataTypes::isNumericDataType(type))
        return 10;
    if (modADODataTypes::isTextDataType(type))
        return 255;
    if (modADODataTypes::isDateTimeDataType(type))
        return 50;
    return 5;
}

// Splits an entry into name, type word and optional width: "City Text Width 40" gives the name
// City, the type looked up for "Text" and size 40. On false, out is untouched, because it is first
// assigned after the last check that can fail.
bool clsTextSchema::parseColumnEntry(const QString& raw, clsZDOXColumn& out)
{
    const QString value = rt::trimBlanks(raw);
    if (value.isEmpty())
        return false;
    QString name, rest;
    bool hasRest = true;
    // A quoted name may hold blanks and ends at the next quote; without a closing quote the entry
    // gives no column.
    if (value.startsWith(u'"')) {
        const qsizetype close = value.indexOf(u'"', 1);
        if (close < 0)
            return false;
        name = value.mid(1, close - 1);
        rest = value.mid(close + 1);
    } else {
        const qsizetype blank = value.indexOf(u' ');
        if (blank < 0) {
            name = value;
            hasRest = false;
        } else {
            name = value.left(blank);
            rest = value.mid(blank + 1);
        }
    }
    // A name the file cannot hold as written (a control character, as in a
    // damaged file) gives no column: it could not be written back.
    if (name.isEmpty() || holdsControlCharacter(name))
        return false;
    out = clsZDOXColumn();
    out.setColumnName(name);
    // hasRest is false only for an unquoted name standing alone, which becomes a column of type
    // 202 without a width.
    if (!hasRest) {
        out.setColumnType(202);
        out.setColumnSize(0);
        return true;
    }
    rest = rt::trimBlanks(rest);
    const qsizetype blank = rest.indexOf(u' ');
    const QString typeWord = blank < 0 ? rest : rest.left(blank);
    out.setColumnType(modZDODBTypeText::getDataTypeFromTextTypeName(typeWord));
    // Size 0 means that no width was given; readColumns replaces it with the default for the type.
    out.setColumnSize(0);
    if (blank < 0)
        return true;
    const QString tail = rt::trimBlanks(rest.mid(blank + 1));
    // The search includes the blank after the word, hence the step of 6 to reach the number.
    // Whatever follows the number after another blank is ignored.
    const qsizetype w = tail.indexOf(QLatin1String("Width "), 0, Qt::CaseInsensitive);
    if (w < 0)
        return true;
    QString after = rt::trimBlanks(tail.mid(w + 6));
    if (after.isEmpty())
        return true;
    const qsizetype b = after.indexOf(u' ');
    if (b >= 0)
        after = after.left(b);
    out.setColumnSize(rt::roundToInt32(rt::val(after)));
    return true;
}

// Builds the text that parseColumnEntry takes apart. A name with a blank needs the quotes, since
// an unquoted name ends at its first blank when read. A null column gives an empty string.
QString clsTextSchema::getColumnEntry(const clsZDOXColumn* column) const
{
    if (!column)
        return QString();
    const QString name = column->getColumnName();
    QString e = name.contains(u' ') ? u'"' + name + u'"' : name;
    e += u' ' + modZDODBTypeText::getTextTypeNameFromDataType(column->getColumnType());
    // The width is at least 1: a 0 would be read back as "no width given" and replaced by the
    // default of the type.
    if (modADODataTypes::isTextDataType(column->getColumnType()) || m_format == 3)
        e += QStringLiteral(" Width ") + QString::number(std::max(1, column->getColumnSize()));
    return e;
}

// Columns keep the order in which the section's entries are returned; the number after "Col" is
// not used for sorting.
void clsTextSchema::readColumns(const QString& iniPath, const QString& section)
{
    // One read of the section and one pass over its keys: a section of
    // thousands of columns is read in linear time.
    QSet<QString> keys;
    QList<clsZDOXColumn> columns;
    for (const auto& [key, value] : ini::getIniSectionEntries(section, iniPath)) {
        // Of keys equal but for case, such as "Col1" and "COL1", the first counts. It is recorded
        // before its value is parsed, so a first entry that gives no column still shuts out the
        // later one.
        if (!isColumnKey(key) || keys.contains(key.toCaseFolded()))
            continue;
        keys.insert(key.toCaseFolded());
        clsZDOXColumn c;
        if (!parseColumnEntry(value, c))
            continue;
        // Blanks become underscores before the names are compared, so "First Name" and
        // "First_Name" count as the same name when the list is filled.
        c.setColumnName(c.getColumnName().replace(u' ', u'_'));
        if (c.getColumnSize() == 0)
            c.setColumnSize(getDefaultColumnWidth(c.getColumnType()));
        columns << c;
    }
    // The pointers refer to elements of columns, so they are gathered only once that list is
    // complete; appending more could move the elements.
    QList<const clsZDOXColumn*> each;
    for (const clsZDOXColumn& c : std::as_const(columns))
        each << &c;
    m_columns->clearColumns();
    // A later column whose name the list holds already is dropped.
    m_columns->addColumns(each);
}

void clsTextSchema::readSchemaAsRead(const QString& textFilePath)
{
    readSchema(textFilePath);
    const QString path = iniPathFor(textFilePath);
    // Repeats the test by which readSchema falls back to the defaults, and must run after it,
    // because setDefaults turns the header flag off.
    if (!QFileInfo(path).isFile() || !ini::doesIniSectionExist(sectionFor(textFilePath), path))
        m_headers = true;
}

// A missing file or section resets the whole object; in a section that exists, each missing key
// falls back on its own.
void clsTextSchema::readSchema(const QString& textFilePath)
{
    const QString path = iniPathFor(textFilePath);
    const QString section = sectionFor(textFilePath);
    if (!QFileInfo(path).isFile() || !ini::doesIniSectionExist(section, path)) {
        setDefaults();
        return;
    }
    m_headers = flag(section, "ColNameHeader", false, path);
    const QString format = text(section, "Format", QStringLiteral("CSVDelimited"), path);
    if (format.compare(QLatin1String("CSVDelimited"), Qt::CaseInsensitive) == 0)
        m_format = 0;
    else if (format.compare(QLatin1String("TabDelimited"), Qt::CaseInsensitive) == 0)
        m_format = 1;
    else if (format.compare(QLatin1String("FixedLength"), Qt::CaseInsensitive) == 0)
        m_format = 3;
    else {
        // Any other Format value lands here, so an unknown word without a "(" is taken as
        // delimited by a blank.
        m_format = 2;
        m_delimiter = getDelimiterFromFormatName(format);
    }
    m_fixedFormat = text(section, "FixedFormat", QStringLiteral("RaggedEdge"), path)
                            .compare(QLatin1String("TrueFixedLength"), Qt::CaseInsensitive) == 0
        ? 1
        : 0;
    // An empty value and "none" in any case are both held as "None", the word writeSchema puts out
    // for no qualifier.
    const QString qualifier = text(section, "TextDelimiter", QStringLiteral("\""), path);
    m_textIdentifier = qualifier.isEmpty() || qualifier.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("None")
        : qualifier;
    const QString charset = text(section, "CharacterSet", QStringLiteral("OEM"), path).trimmed();
    if (charset.compare(QLatin1String("ANSI"), Qt::CaseInsensitive) == 0)
        m_charset = 0;
    else if (charset.compare(QLatin1String("UNICODE"), Qt::CaseInsensitive) == 0)
        m_charset = 2;
    // A code page is a whole number from 1 to 65535, judged as it is
    // rounded (0.5 rounds to 0, no code page); anything else is damage.
    else if (const double number = charset.isEmpty() || !charset.front().isDigit() ? 0 : rt::val(charset);
             number > 0 && number < 65535.5 && rt::roundToInt32(number) >= 1) {
        // "1252" gives character set 3 with code page "1252". The upper bound is tested before
        // rounding, as 65535.5 could round past 65535 and a huge number would not fit an int32_t.
        m_charset = 3;
        m_codePage = QString::number(rt::roundToInt32(number));
    } else if (charset.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
               || charset.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0) {
        // Both spellings end in the same state as a section that gives the number 65001.
        m_charset = 3;
        m_codePage = QStringLiteral("65001");
    } else
        m_charset = 1;
    m_maxScanRows = float(number(section, "MaxScanRows", 25, path));
    m_dateFormat = text(section, "DateTimeFormat", modLocale::getShortDateFormat(), path);
    // Literal text in the format stands in single quotes in the file and in double quotes in
    // memory; writeSchema swaps them back.
    m_dateFormat.replace(u'\'', u'"');
    m_decimal = text(section, "DecimalSymbol", modLocale::getDecimalSeparator(), path);
    m_digits = whole(section, "NumberDigits", modLocale::getNumberOfDecimalDigits(), path);
    m_leadingZero = flag(section, "NumberLeadingZeros", modLocale::usesLeadingZero(), path);
    m_currency = text(section, "CurrencySymbol", modLocale::getCurrencySymbol(), path);
    m_posFormat = whole(section, "CurrencyPosFormat", modLocale::getPositiveCurrencyFormat(), path);
    m_negFormat = whole(section, "CurrencyNegFormat", modLocale::getNegativeCurrencyFormat(), path);
    m_thousand = text(section, "CurrencyThousandSymbol", modLocale::getCurrencyThousandSeparator(), path);
    m_currencyDecimal = text(section, "CurrencyDecimalSymbol", modLocale::getCurrencyDecimalSeparator(), path);
    m_currencyDigits = whole(section, "CurrencyDigits", modLocale::getCurrencyDigits(), path);
    readColumns(path, section);
    // A fixed-length file without usable columns gets one wide column that takes the line.
    // writeSchema puts out a matching Col1 line for an empty list, so the name and width should
    // change in both places.
    if (m_format == 3 && m_columns->getNumberOfColumns() == 0) {
        clsZDOXColumn c;
        c.setColumnName(QStringLiteral("F1"));
        c.setColumnType(203);
        c.setColumnSize(30000);
        m_columns->addColumn(&c);
    }
}

void clsTextSchema::writeSchema(const QString& textFilePath) const
{
    const QString folder = folderOf(textFilePath);
    // A path without a folder part is refused as well, so a bare file name never creates a
    // schema.ini.
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    QStringList lines;
    lines << entry("ColNameHeader", m_headers, ini::kindBoolean);
    lines << entry("Format", modZDODBTypeText::getTextFormatName(m_format, m_delimiter), ini::kindText);
    // Only the key that applies to the format is written; the other one takes its fallback on the
    // next read.
    if (m_format == 3)
        lines << entry("FixedFormat", modZDODBTypeText::getFixedLengthFormatName(m_fixedFormat), ini::kindText);
    else
        lines << entry("TextDelimiter", m_textIdentifier.isEmpty() ? QStringLiteral("None") : m_textIdentifier,
                       ini::kindText);
    // Character set 3 without a code page has nothing to name, so the key is left out and the next
    // read gives OEM.
    if (m_charset != 3 || !m_codePage.trimmed().isEmpty())
        lines << entry("CharacterSet", modZDODBTypeText::getCharacterSetName(m_charset, m_codePage.trimmed()),
                       ini::kindText);
    lines << entry("MaxScanRows", double(m_maxScanRows), ini::kindNumber);
    // Works on a copy, since the method is const and the format in memory keeps its double quotes.
    lines << entry("DateTimeFormat", QString(m_dateFormat).replace(u'"', u'\''), ini::kindText);
    lines << entry("DecimalSymbol", m_decimal, ini::kindText);
    lines << entry("NumberDigits", m_digits, ini::kindNumber);
    lines << entry("NumberLeadingZeros", m_leadingZero, ini::kindBoolean);
    lines << entry("CurrencySymbol", m_currency, ini::kindText);
    lines << entry("CurrencyPosFormat", m_posFormat, ini::kindNumber);
    lines << entry("CurrencyNegFormat", m_negFormat, ini::kindNumber);
    lines << entry("CurrencyThousandSymbol", m_thousand, ini::kindText);
    lines << entry("CurrencyDecimalSymbol", m_currencyDecimal, ini::kindText);
    lines << entry("CurrencyDigits", m_currencyDigits, ini::kindNumber);
    const int32_t n = m_columns->getNumberOfColumns();
    // The list counts from 1, as the keys do, so columns are numbered from Col1 without gaps
    // whatever numbers they were read from.
    for (int32_t i = 1; i <= n; ++i)
        lines << QStringLiteral("Col%1=").arg(i) + getColumnEntry(m_columns->getColumnAtIndex(i));
    if (n == 0 && m_format == 3)
        lines << QStringLiteral("Col1=F1 Memo Width 30000");
    // One write of the whole section: the file is replaced atomically, so
    // a failure leaves the previous schema.ini whole.
    ini::writeIniSectionValue(sectionFor(textFilePath), lines.join(QStringLiteral("\r\n")), iniPathFor(textFilePath));
}
