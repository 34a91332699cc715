#include "data/sources/modZDOFileImport.h"

#include "data/catalog/clsZDOXColumnList.h"
#include "data/sources/clsTextSchema.h"
#include "data/sources/modZDODbfFile.h"
#include "core/files/modRegularFile.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoTypes.h"
#include "platform/decoder/dcDecoder.h"
#include "platform/runtime/modLoadableModules.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modZDOTextsKeys.h"

#include <QDate>
#include <QHash>
#include <cmath>
#include <utility>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <cmath>
#include <optional>
#include <shapefil.h>

namespace modZDOFileImport {

namespace {

namespace key = modZDOTexts::key;

// The number as a 64-bit whole number when it is one that fits (a text
// like "1e300" or "inf" is a number, but none that fits).
std::optional<qint64> wholeNumber(double v)
{
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!(v >= -kLimit && v < kLimit) || v != std::trunc(v))
        return std::nullopt;
    return static_cast<qint64>(v);
}

bool fail(QString* error, QStringView message, const QVariantList& args)
{
    if (error)
        *error = modCatalogue::text(message, args);
    return false;
}

QString fileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// The largest text or dBASE file read into memory.
constexpr int64_t kMaxSourceFileBytes = int64_t(1) << 30;

// The whole file when it is a regular file within the limit; otherwise the
// reason, naming the file.
bool readSourceFile(const QString& path, QByteArray& bytes, QString* error)
{
    const modRegularFile::Status status = modRegularFile::read(path, kMaxSourceFileBytes, bytes);
    if (status == modRegularFile::Status::Opened)
        return true;
    if (status == modRegularFile::Status::Missing || status == modRegularFile::Status::Unreadable)
        return fail(error, key::fileCannotBeRead, {path});
    if (error)
        *error = modRegularFile::message(status, path, kMaxSourceFileBytes);
    return false;
}

// shapelib reads the fields of a dBASE table; it is opened on the first
// import of one, not at start-up.
constexpr auto kShapelibLibrary = "libshp.so.2";

// The functions the dBASE reader calls.
#define QUILLORY_SHAPELIB_FUNCTIONS(X) \
    X(DBFOpen)                         \
    X(DBFClose)                        \
    X(DBFGetFieldCount)                \
    X(DBFGetCodePage)                  \
    X(DBFGetFieldInfo)                 \
    X(DBFGetNativeFieldType)

struct ShapelibApi {
    QUILLORY_SHAPELIB_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// The functions, taken once per process; null with the reason when the
// library cannot be loaded.
const ShapelibApi* shapelib(QString* reason)
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(ShapelibApi, QString::fromLatin1(kShapelibLibrary), QUILLORY_SHAPELIB_FUNCTIONS);
    return loaded.get(reason);
}

// Text of the file by its character set; a byte-order mark decides first.
QString decodeText(const QByteArray& bytes, const clsTextSchema& schema)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || schema.getCharacterSet() == 2) {
        QStringDecoder d(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        return d.decode(bytes);
    }
    if (schema.getCharacterSet() == 3) {
        const QString cp = schema.getCharacterSetCodePage().trimmed();
        if (cp == QLatin1String("65001"))
            return QString::fromUtf8(bytes);
        if (cp == QLatin1String("1200"))
            return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
        if (cp == QLatin1String("28591"))
            return QString::fromLatin1(bytes);
    }
    return rt::cp1252::decode(bytes);
}

// A date written yyyy-MM-dd and nothing else, the commonest form in
// files; an invalid date when the text is not of that form.
QDate isoDateOnly(QStringView t)
{
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (t[i] < u'0' || t[i] > u'9')
                return {};
            parts[p] = parts[p] * 10 + (t[i].unicode() - u'0');
        }
    return QDate(parts[0], parts[1], parts[2]);
}

// The date and time a cell of a DateTime column reads as, invalid when it
// reads as none. The file's own format first, then ISO text, then the
// forms a date is written in words or numbers; a date-only ISO cell is
// read at once where the file's format cannot read it otherwise: a format
// that starts with a day, month or hour fails on a text that starts with a
// year (that first field takes at most two digits, and the separator after
// it is not the year's third digit).
QDateTime dateTimeCell(const QString& t, const clsTextSchema& schema)
{
    QString pattern = schema.getDateTimeFormat();
    pattern.remove(u'"');
    const QChar lead = pattern.isEmpty() ? QChar() : pattern.front();
    if (lead == u'd' || lead == u'M' || lead == u'h' || lead == u'H') {
        if (const QDate d = isoDateOnly(t); d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    QDateTime dt = QDateTime::fromString(t, pattern);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) {
        bool ok = false;
        const rt::OleDate ole = rt::OleDate::fromText(t, &ok);
        if (ok)
            dt = ole.toDateTime();
    }
    return dt;
}

// The date cells of one read of a file: the same text reads as the same
// value, so each distinct text is read once (a local date and time costs a
// time zone look-up). Where the values go into SQLite, a date is kept as
// the text the SQLite driver would write for it, and bound as that text.
struct DateCells {
    bool asStoredText = false;
    QHash<QString, QVariant> read;
};

// A cell of a text file as its column takes it; NULL when it does not
// read as the column's kind. dates, when given, keeps the date cells read.
QVariant textCell(const QString& raw, const clsZDOXColumn& col, const clsTextSchema& schema,
                  DateCells* dates = nullptr)
{
    const QString t = raw.trimmed();
    const int32_t type = col.getColumnType();
    if (modADODataTypes::isTextDataType(type))
        return raw;
    if (t.isEmpty())
        return rt::Null();
    if (modADODataTypes::isBooleanDataType(type)) {
        const QString l = t.toLower();
        if (l == QLatin1String("true") || l == QLatin1String("yes") || l == QLatin1String("-1") || l == QLatin1String("1"))
            return true;
        if (l == QLatin1String("false") || l == QLatin1String("no") || l == QLatin1String("0"))
            return false;
        return rt::Null();
    }
    if (modADODataTypes::isNumericDataType(type)) {
        QString n = t;
        n.remove(schema.getCurrencySymbol().trimmed().isEmpty() ? QString(u'\x01') : schema.getCurrencySymbol().trimmed());
        // Amounts are written with the currency's symbols, other numbers
        // with the number decimal symbol.
        const bool amount = modADODataTypes::isCurrencyDataType(type);
        const QString decimal = amount ? schema.getCurrencyDecimalSymbol() : schema.getNumberDecimalSymbol();
        const QString thousand = schema.getCurrencyThousandSymbol();
        if (amount && !thousand.isEmpty() && thousand != decimal)
            n.remove(thousand);
        if (!decimal.isEmpty() && decimal != QLatin1String("."))
            n.replace(decimal, QStringLiteral("."));
        bool ok = false;
        const double v = rt::textToDouble(n.trimmed(), &ok);
        if (!ok)
            return rt::Null();
        const std::optional<qint64> whole = wholeNumber(v);
        return modADODataTypes::isIntegerDataType(type) && whole ? QVariant(*whole) : QVariant(v);
    }
    if (modADODataTypes::isDateTimeDataType(type)) {
        if (dates) {
            if (const auto kept = dates->read.constFind(t); kept != dates->read.cend())
                return *kept;
        }
        const QDateTime dt = dateTimeCell(t, schema);
        QVariant value = !dt.isValid() ? rt::Null()
            : dates && dates->asStoredText ? QVariant(dt.toString(Qt::ISODateWithMs))
                                           : QVariant(dt);
        if (dates) {
            // A file of distinct time stamps would only fill the table.
            if (dates->read.size() >= 65536)
                dates->read.clear();
            dates->read.insert(t, value);
        }
        return value;
    }
    return raw;
}

// The type the text driver gives a field no column entry describes, from
// the first MaxScanRows records (every record for 0): Long when each value
// it scans is a whole number that fits, Double when each is a number,
// DateTime when each is a date, Text otherwise or when all are empty.
int32_t guessColumnType(const QList<QStringList>& records, qsizetype field, const clsTextSchema& schema)
{
    const qsizetype limit = schema.getMaxScanRows() > 0 ? qsizetype(schema.getMaxScanRows()) : records.size();
    clsZDOXColumn number, date;
    number.setColumnType(ado::adDouble);
    date.setColumnType(ado::adDate);
    bool any = false, whole = true, numeric = true, dated = true;
    for (qsizetype r = 0; r < records.size() && r < limit && (numeric || dated); ++r) {
        const QString raw = records[r].value(field);
        if (raw.trimmed().isEmpty())
            continue;
        any = true;
        if (numeric) {
            const QVariant v = textCell(raw, number, schema);
            numeric = !rt::isNull(v);
            const double d = v.toDouble();
            whole = whole && numeric && wholeNumber(d).has_value() && d >= -2147483648.0 && d <= 2147483647.0;
        }
        if (dated)
            dated = !rt::isNull(textCell(raw, date, schema));
    }
    if (!any)
        return ado::adVarWChar;
    if (numeric)
        return whole ? ado::adInteger : ado::adDouble;
    return dated ? ado::adDate : ado::adVarWChar;
}

QList<QStringList> splitFixed(QStringView text, const clsZDOXColumnList& columns, qsizetype maxRecords)
{
    QList<QStringList> out;
    for (QStringView line : text.tokenize(u'\n')) {
        if (maxRecords >= 0 && out.size() >= maxRecords)
            break;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QStringList fields;
        qsizetype at = 0;
        for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
            const qsizetype w = std::max(1, columns.getColumnAtIndex(i)->getColumnSize());
            fields << line.mid(std::min(at, line.size()), w).toString().trimmed();
            at += w;
        }
        out << fields;
    }
    return out;
}

// One cell as the decoder writes it: its kind, then its value.
QVariant readDecodedCell(QDataStream& in)
{
    quint8 kind = 0;
    in >> kind;
    qint64 whole = 0;
    double number = 0;
    QString text;
    switch (kind) {
    case 1: in >> whole; return whole;
    case 2: in >> number; return number;
    case 3: in >> text; return text;
    case 4: in >> text; return QDate::fromString(text, Qt::ISODate);
    case 5: in >> text; return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 6: in >> text; return QTime::fromString(text, Qt::ISODate);
    default: break;
    }
    return rt::Null();
}

// The kind shared by every value of a column: numbers, dates, or text.
int32_t typeOfValues(const QList<QVariantList>& rows, int col)
{
    bool number = true, date = true, any = false;
    for (const QVariantList& r : rows) {
        const QVariant& v = r.value(col);
        if (rt::isNull(v) || rt::isEmpty(v))
            continue;
        any = true;
        const int id = v.typeId();
        if (id != QMetaType::LongLong && id != QMetaType::Double)
            number = false;
        if (id != QMetaType::QDate && id != QMetaType::QDateTime && id != QMetaType::QTime)
            date = false;
    }
    if (!any)
        return ado::adVarWChar;
    if (number)
        return ado::adDouble;
    if (date)
        return ado::adDBTimeStamp;
    return ado::adVarWChar;
}

} // namespace

QList<QStringList> splitDelimited(QStringView text, QChar delimiter, QChar qualifier, bool hasQualifier,
                                  qsizetype maxRecords)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // A large file's records are all held at once: each field is kept at
    // its own length (the one being read grows as it is read and is used
    // again for the next), and each record's list at its number of fields.
    qsizetype width = 0;
    const auto endField = [&] {
        fields << (field.isEmpty() ? QString() : QString(field.constData(), field.size()));
        field.resize(0);
    };
    const auto endRecord = [&] {
        endField();
        width = std::max(width, fields.size());
        fields.squeeze();
        records << std::move(fields);
        fields = QStringList();
        fields.reserve(width);
    };
    bool quoted = false, fieldStarted = false, any = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n && (maxRecords < 0 || records.size() < maxRecords); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == qualifier) {
                if (i + 1 < n && text[i + 1] == qualifier) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (hasQualifier && c == qualifier && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            any = true;
        } else if (c == delimiter) {
            endField();
            fieldStarted = false;
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (any || !field.isEmpty())
                endRecord();
            fields.clear();
            field.resize(0);
            fieldStarted = false;
            any = false;
        } else {
            field += c;
            fieldStarted = true;
            any = true;
        }
    }
    if ((any || !field.isEmpty()) && (maxRecords < 0 || records.size() < maxRecords))
        endRecord();
    return records;
}

bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns,
               const QList<QVariantList>& rows, QString* error)
{
    return loadTable(target, table, columns, rows.size(), [&rows](qsizetype i) { return rows.at(i); }, error);
}

bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns, qsizetype count,
               const std::function<QVariantList(qsizetype)>& rowAt, QString* error)
{
    const ado::Dialect& d = target.dialect();
    QStringList defs, marks;
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
        clsZDOXColumn c = *columns.getColumnAtIndex(i);
        if (ado::sqlTypeFor(d.driver(), c.getColumnType(), c.getColumnSize(), false).isEmpty())
            c.setColumnType(ado::adVarWChar);
        defs << c.getColumnDefinitionSQL(d, false);
        marks << QStringLiteral("?");
    }
    QSqlDatabase db = target.database();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE ") + d.quote(table) + QStringLiteral(" (") + defs.join(QStringLiteral(", "))
                + u')')) {
        if (error)
            *error = ado::sqlErrorText(q.lastError());
        return false;
    }
    db.transaction();
    if (!q.prepare(QStringLiteral("INSERT INTO ") + d.quote(table) + QStringLiteral(" VALUES (")
                   + marks.join(QStringLiteral(", ")) + u')')) {
        db.rollback();
        if (error)
            *error = ado::sqlErrorText(q.lastError());
        return false;
    }
    const int32_t n = columns.getNumberOfColumns();
    for (qsizetype at = 0; at < count; ++at) {
        const QVariantList r = rowAt(at);
        for (int32_t i = 0; i < n; ++i) {
            const QVariant v = r.value(i);
            q.bindValue(i, rt::isNull(v) || rt::isEmpty(v) ? QVariant(QMetaType(QMetaType::QString)) : v);
        }
        if (!q.exec()) {
            db.rollback();
            if (error)
                *error = ado::sqlErrorText(q.lastError());
            return false;
        }
    }
    return db.commit();
}

namespace {

// A text file read through its schema.ini: the columns it describes, then
// those guessed from the rows, and the rows as text.
struct TextFileRead {
    clsTextSchema schema;
    clsZDOXColumnList columns;
    QList<QStringList> records;
};

// With sample, only the records the types are guessed from are read.
bool readTextFile(const QString& path, TextFileRead& read, QString* error, bool sample = false)
{
    QByteArray bytes;
    if (!readSourceFile(path, bytes, error))
        return false;
    clsTextSchema& schema = read.schema;
    schema.readSchemaAsRead(path);
    const QString text = decodeText(bytes, schema);
    QList<QStringList>& records = read.records;
    clsZDOXColumnList& columns = read.columns;
    columns.assignObject(schema.getColumnList());
    const qsizetype maxRecords = sample && schema.getMaxScanRows() > 0
        ? qsizetype(schema.getMaxScanRows()) + (schema.getColumnHeadersPresent() ? 1 : 0)
        : -1;
    if (schema.getTextFormatType() == 3) {
        records = splitFixed(text, columns, maxRecords);
    } else {
        const QChar delimiter = schema.getTextFormatType() == 1 ? QChar(u'\t')
            : schema.getTextFormatType() == 2                   ? (schema.getDelimiterCharacter().isEmpty() ? QChar(u' ') : schema.getDelimiterCharacter().at(0))
                                                                : QChar(u',');
        const QString qualifier = schema.getTextIdentifier();
        const bool hasQualifier = !qualifier.isEmpty() && qualifier.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0;
        records = splitDelimited(text, delimiter, hasQualifier ? qualifier[0] : QChar(), hasQualifier, maxRecords);
    }
    QStringList header;
    if (schema.getColumnHeadersPresent() && !records.isEmpty())
        header = records.takeFirst();
    qsizetype width = std::max<qsizetype>(header.size(), columns.getNumberOfColumns());
    for (const QStringList& r : records)
        width = std::max(width, r.size());
    // Fields no column entry describes get their type from the rows, as the
    // text driver guesses it; names are checked against a set, so a file of
    // thousands of fields is read in linear time.
    QSet<QString> names;
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i)
        names.insert(columns.getColumnAtIndex(i)->getColumnName().toCaseFolded());
    QList<clsZDOXColumn> guessed;
    for (qsizetype i = columns.getNumberOfColumns(); i < width; ++i) {
        clsZDOXColumn c;
        QString name = i < header.size() ? header[i].trimmed() : QString();
        if (name.isEmpty() || names.contains(name.toCaseFolded()))
            name = QStringLiteral("F%1").arg(i + 1);
        names.insert(name.toCaseFolded());
        c.setColumnName(name);
        c.setColumnType(guessColumnType(records, i, schema));
        c.setColumnSize(clsTextSchema::getDefaultColumnWidth(c.getColumnType()));
        guessed << c;
    }
    QList<const clsZDOXColumn*> each;
    for (const clsZDOXColumn& c : std::as_const(guessed))
        each << &c;
    columns.addColumns(each);
    if (columns.getNumberOfColumns() == 0)
        return fail(error, key::fileHoldsNoTable, {path});
    return true;
}

} // namespace

bool scanTextFileColumns(const QString& path, clsZDOXColumnList& columns, QString* error)
{
    TextFileRead read;
    if (!readTextFile(path, read, error, true))
        return false;
    columns.assignObject(&read.columns);
    return true;
}

bool importTextFile(const QString& path, ado::Connection& target, QString* error)
{
    TextFileRead read;
    if (!readTextFile(path, read, error))
        return false;
    const clsTextSchema& schema = read.schema;
    QList<QStringList>& records = read.records;
    clsZDOXColumnList& columns = read.columns;
    // The cells are typed as they are written and each record's text let go
    // once written: a large file is never held as text and as values at once.
    clsZDOXColumnList typed;
    typed.assignObject(&columns);
    DateCells dates;
    dates.asStoredText = target.dialect().driver() == ado::Driver::SQLite;
    const auto rowAt = [&](qsizetype at) {
        QVariantList row;
        const QStringList r = std::exchange(records[at], QStringList());
        row.reserve(typed.getNumberOfColumns());
        for (int32_t i = 1; i <= typed.getNumberOfColumns(); ++i)
            row << (i - 1 < r.size() ? textCell(r[i - 1], *typed.getColumnAtIndex(i), schema, &dates) : rt::Null());
        return row;
    };
    // Text columns hold what the file holds, whatever their declared width.
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i)
        if (modADODataTypes::isTextDataType(columns.getColumnAtIndex(i)->getColumnType()))
            columns.getColumnAtIndex(i)->setColumnType(ado::adLongVarWChar);
    return loadTable(target, fileNameOf(path), columns, records.size(), rowAt, error);
}

bool importDbfFile(const QString& path, ado::Connection& target, QString* error)
{
    // Every count of the header is checked against the file before a
    // record is read: a header claiming more records than the file holds
    // is a damaged file, not a long wait.
    QByteArray bytes;
    if (!readSourceFile(path, bytes, error))
        return false;
    const std::optional<modZDODbfFile::Header> header = modZDODbfFile::readHeader(bytes, bytes.size());
    if (!header)
        return fail(error, key::fileIsDamaged, {path});
    QString why;
    const ShapelibApi* api = shapelib(&why);
    if (!api) {
        if (error)
            *error = modCatalogue::text(key::fileCannotBeRead, {path}) + QLatin1Char(' ')
                + modL10::tr(QStringLiteral("The dBASE reader is unavailable: {%s}"), why);
        return false;
    }
    const ShapelibApi& shp = *api;
    DBFHandle h = shp.DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!h)
        return fail(error, key::fileCannotBeRead, {path});
    const int fields = shp.DBFGetFieldCount(h);
    if (fields != header->fieldWidths.size()) {
        shp.DBFClose(h);
        return fail(error, key::fileIsDamaged, {path});
    }
    const QString codePage = QString::fromLatin1(shp.DBFGetCodePage(h) ? shp.DBFGetCodePage(h) : "");
    const bool utf8 = codePage.contains(QLatin1String("UTF-8"), Qt::CaseInsensitive) || codePage == QLatin1String("65001");
    auto decode = [&](const QByteArray& s) { return utf8 ? QString::fromUtf8(s) : rt::cp1252::decode(s); };
    clsZDOXColumnList columns;
    QList<char> natives;
    for (int i = 0; i < fields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        shp.DBFGetFieldInfo(h, i, name, &width, &decimals);
        const char native = shp.DBFGetNativeFieldType(h, i);
        clsZDOXColumn c;
        c.setColumnName(decode(QByteArray(name)).trimmed());
        switch (native) {
        case 'N':
        case 'F': c.setColumnType(decimals == 0 && width < 10 ? ado::adInteger : ado::adDouble); break;
        case 'L': c.setColumnType(ado::adBoolean); break;
        case 'D': c.setColumnType(ado::adDBDate); break;
        case 'M': c.setColumnType(ado::adLongVarWChar); break;
        default:
            c.setColumnType(ado::adVarWChar);
            c.setColumnSize(width);
            break;
        }
        // Two fields of one name (dBASE keeps names unique) would shift
        // every later value into the wrong column.
        if (!columns.addColumn(&c)) {
            shp.DBFClose(h);
            return fail(error, key::fileIsDamaged, {path});
        }
        natives << native;
    }
    shp.DBFClose(h);
    if (columns.getNumberOfColumns() == 0)
        return fail(error, key::fileHoldsNoTable, {path});
    modZDODbfFile::MemoFile memos(path, header->version);
    QList<QVariantList> rows;
    for (qint64 r = 0; r < header->records; ++r) {
        const QByteArrayView record(bytes.constData() + header->headerLength + r * header->recordLength,
                                    header->recordLength);
        if (record[0] == '*')
            continue;
        QVariantList row;
        qsizetype at = 1;
        for (int i = 0; i < fields; ++i) {
            const QByteArrayView raw = record.sliced(at, header->fieldWidths[i]);
            at += header->fieldWidths[i];
            const QByteArray text = modZDODbfFile::fieldText(raw);
            const QString trimmed = decode(text).trimmed();
            switch (natives[i]) {
            case 'N':
            case 'F': {
                bool ok = false;
                const double v = rt::textToDouble(trimmed, &ok);
                const std::optional<qint64> whole = wholeNumber(v);
                row << (ok ? (columns.getColumnAtIndex(i + 1)->getColumnType() == ado::adInteger && whole
                                  ? QVariant(*whole)
                                  : QVariant(v))
                           : rt::Null());
                break;
            }
            case 'L':
                if (trimmed.isEmpty() || trimmed.startsWith(u'?'))
                    row << rt::Null();
                else
                    row << QVariant(trimmed.startsWith(u'T', Qt::CaseInsensitive) || trimmed.startsWith(u'Y', Qt::CaseInsensitive));
                break;
            case 'D': {
                const QDate d = QDate::fromString(trimmed, QStringLiteral("yyyyMMdd"));
                row << (d.isValid() ? QVariant(d) : rt::Null());
                break;
            }
            case 'M': {
                QByteArray memo;
                switch (memos.read(raw, memo)) {
                case modZDODbfFile::MemoFile::Result::Text: row << decode(memo); break;
                case modZDODbfFile::MemoFile::Result::None: row << rt::Null(); break;
                case modZDODbfFile::MemoFile::Result::Missing: return fail(error, key::fileCannotBeRead, {memos.path()});
                case modZDODbfFile::MemoFile::Result::Damaged: return fail(error, key::fileIsDamaged, {memos.path()});
                }
                break;
            }
            default: row << (text.isEmpty() ? rt::Null() : QVariant(decode(text))); break;
            }
        }
        rows << row;
    }
    return loadTable(target, QFileInfo(path).completeBaseName(), columns, rows, error);
}

bool importXlsFile(const QString& path, ado::Connection& target, QString* error)
{
    // FreeXL reads the workbook in the decoder's child process: a damaged
    // workbook can make it read out of bounds or never finish.
    const modRegularFile::Status status = modRegularFile::check(path);
    if (status == modRegularFile::Status::NotRegular) {
        if (error)
            *error = modRegularFile::message(status, path);
        return false;
    }
    QByteArray sheetsData;
    if (dcDecoder::run({QStringLiteral("xls"), QFileInfo(path).absoluteFilePath()}, QByteArray(),
                       QFileInfo(path).size(), sheetsData)
        != dcDecoder::Outcome::read)
        return fail(error, key::fileCannotBeRead, {path});
    return importDecodedSheets(sheetsData, path, target, error);
}

bool importDecodedSheets(const QByteArray& sheetsData, const QString& path, ado::Connection& target, QString* error)
{
    QDataStream in(sheetsData);
    in.setVersion(QDataStream::Qt_6_0);
    int loaded = 0;
    bool more = false;
    for (in >> more; more && in.status() == QDataStream::Ok; in >> more) {
        QString sheetName;
        quint32 nRows = 0;
        quint16 nCols = 0;
        in >> sheetName >> nRows >> nCols;
        // Every cell takes at least its kind byte: a count the data cannot
        // hold is damage, not an allocation.
        if (in.status() != QDataStream::Ok
            || qint64(nRows) * nCols > sheetsData.size() - in.device()->pos())
            return fail(error, key::fileCannotBeRead, {path});
        if (nRows == 0 || nCols == 0)
            continue;
        QVariantList header;
        for (quint16 c = 0; c < nCols; ++c)
            header << readDecodedCell(in);
        // The first row names the columns.
        clsZDOXColumnList columns;
        for (quint16 c = 0; c < nCols; ++c) {
            QString name = rt::cStr(header.at(c)).trimmed();
            if (name.isEmpty() || columns.doesColumnExist(name))
                name = QStringLiteral("F%1").arg(c + 1);
            clsZDOXColumn col;
            col.setColumnName(name);
            columns.addColumn(&col);
        }
        QList<QVariantList> rows;
        for (quint32 r = 1; r < nRows; ++r) {
            QVariantList row;
            for (quint16 c = 0; c < nCols; ++c)
                row << readDecodedCell(in);
            rows << row;
        }
        if (in.status() != QDataStream::Ok)
            return fail(error, key::fileCannotBeRead, {path});
        for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
            const int32_t type = typeOfValues(rows, i - 1);
            columns.getColumnAtIndex(i)->setColumnType(type == ado::adVarWChar ? ado::adLongVarWChar : type);
            if (type == ado::adVarWChar)
                for (QVariantList& row : rows)
                    if (!rt::isNull(row[i - 1]))
                        row[i - 1] = rt::cStr(row[i - 1]);
        }
        if (!loadTable(target, sheetName + u'$', columns, rows, error))
            return false;
        ++loaded;
    }
    if (in.status() != QDataStream::Ok)
        return fail(error, key::fileCannotBeRead, {path});
    if (loaded == 0)
        return fail(error, key::fileHoldsNoTable, {path});
    return true;
}

bool importMdbFile(const QString& path, ado::Connection& target, QString* error)
{
    QProcess list;
    list.start(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path});
    if (!list.waitForFinished(30000) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0)
        return fail(error, key::fileCannotBeRead, {path});
    const QStringList tables = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    int loaded = 0;
    for (const QString& rawTable : tables) {
        const QString table = rawTable.trimmed();
        if (table.isEmpty())
            continue;
        QProcess exporter;
        exporter.start(QStringLiteral("mdb-export"), {QStringLiteral("-D"), QStringLiteral("%Y-%m-%d %H:%M:%S"), path, table});
        if (!exporter.waitForFinished(120000) || exporter.exitCode() != 0)
            return fail(error, key::fileCannotBeRead, {path});
        QList<QStringList> records = splitDelimited(QString::fromUtf8(exporter.readAllStandardOutput()), u',', u'"', true);
        if (records.isEmpty())
            continue;
        const QStringList header = records.takeFirst();
        clsZDOXColumnList columns;
        for (const QString& h : header) {
            clsZDOXColumn c;
            c.setColumnName(h);
            c.setColumnType(ado::adLongVarWChar);
            columns.addColumn(&c);
        }
        QList<QVariantList> rows;
        for (const QStringList& r : records) {
            QVariantList row;
            for (const QString& v : r)
                row << v;
            rows << row;
        }
        if (!loadTable(target, table, columns, rows, error))
            return false;
        ++loaded;
    }
    if (loaded == 0)
        return fail(error, key::fileHoldsNoTable, {path});
    return true;
}

} // namespace modZDOFileImport
