#include "data/sources/modZDOFileImport.h"

#include "data/catalog/clsZDOXColumnList.h"
#include "data/sources/clsTextSchema.h"
#include "data/sources/modZDODbfFile.h"
#include "core/files/modRegularFile.h"
#include "data/types/modADO.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"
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
#include <algorithm>
#include <cmath>
#include <utility>
#include <QDataStream>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>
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

// Whether a date format reads a date alone (no hour, minute, second or
// time zone of its own).
bool readsDateOnly(const QString& pattern)
{
    // Asked for every cell read as a date: told once per format.
    thread_local QString last;
    thread_local bool dateOnly = false;
    if (pattern.isEmpty() || pattern != last) {
        static const QRegularExpression quoted(QStringLiteral("'[^']*'"));
        static const QRegularExpression timeLetters(QStringLiteral("[hHmszaAt]"));
        QString outsideQuotes = pattern;
        outsideQuotes.remove(quoted);
        dateOnly = !pattern.isEmpty() && !outsideQuotes.contains(timeLetters);
        last = pattern;
    }
    return dateOnly;
}

// The date and time a cell of a DateTime column reads as, invalid when it
// reads as none. The file's own format first, then ISO text, then the
// forms a date is written in words or numbers; a date-only ISO cell is
// read at once where the file's format cannot read it otherwise: a format
// that starts with a day, month or hour fails on a text that starts with a
// year (that first field takes at most two digits, and the separator after
// it is not the year's third digit). The date and time are those written:
// given as UTC where the text names no zone, since a local date and time
// costs a look at the system's time zone file, for every distinct date of
// an imported file.
QDateTime dateTimeCell(const QString& t, const clsTextSchema& schema)
{
    QString pattern = schema.getDateTimeFormat();
    pattern.remove(u'"');
    const QChar lead = pattern.isEmpty() ? QChar() : pattern.front();
    if (lead == u'd' || lead == u'M' || lead == u'h' || lead == u'H') {
        if (const QDate d = isoDateOnly(t); d.isValid())
            return QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    QDateTime dt;
    if (readsDateOnly(pattern)) {
        if (const QDate d = QDate::fromString(t, pattern); d.isValid())
            dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    } else {
        dt = QDateTime::fromString(t, pattern);
    }
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0), Qt::UTC);
    }
    if (!dt.isValid()) {
        bool ok = false;
        const rt::OleDate ole = rt::OleDate::fromText(t, &ok);
        if (ok)
            dt = QDateTime(ole.date(), ole.time(), Qt::UTC);
    }
    return dt;
}

// The value of a text of ASCII digits alone, with a leading minus or not,
// short enough to be exact as a double; nullopt for any other text.
std::optional<qint64> plainWholeNumber(QStringView t)
{
    const bool negative = t.startsWith(u'-');
    const QStringView digits = negative ? t.sliced(1) : t;
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    qint64 v = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
    }
    if (negative && v == 0)
        return std::nullopt; // "-0" is the double -0.0
    return negative ? -v : v;
}

// A date as it is kept in SQLite (see modADO::storedDateValue).
QString storedDateText(const QDateTime& dt)
{
    return modADO::storedDateValue(dt, true).toString();
}

// The date cells of one read of a file: the same text reads as the same
// value, so each distinct text is read once (a local date and time costs a
// time zone look-up). Where the values go into SQLite, a date is kept as
// the text storedDateText gives, and bound as that text.
struct DateCells {
    bool asStoredText = false;
    QHash<QString, QVariant> read;
    // Where the cells are given straight (setTextCell): each text's stored
    // text in UTF-8, none for a text that reads as no date, found by the
    // cell's characters where they lie.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::u16string_view t) const { return std::hash<std::u16string_view>{}(t); }
    };
    std::unordered_map<std::u16string, std::optional<std::string>, Hash, std::equal_to<>> bound;
    // The first cell of the read that reads as no date, its column and
    // text; the record it is in is set once that record has been read.
    QString unreadableColumn;
    QString unreadableText;
    qsizetype unreadableRecord = 0;
};

// A cell of a text file as its column takes it; NULL when it does not
// read as the column's kind. dates, when given, keeps the date cells read.
QVariant textCell(const QString& raw, const clsZDOXColumn& col, const clsTextSchema& schema,
                  DateCells* dates = nullptr)
{
    const int32_t type = col.getColumnType();
    if (modADODataTypes::isTextDataType(type))
        return raw;
    const QString t = raw.trimmed();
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
        // A whole number of plain digits, most of what number columns
        // hold, reads the same under every symbol setting: it is taken
        // without the symbols' replacements and the locale's parser.
        if (const std::optional<qint64> plain = plainWholeNumber(t)) {
            return modADODataTypes::isIntegerDataType(type) ? QVariant(*plain) : QVariant(double(*plain));
        }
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
        // A value of its own is the local date and time written.
        QVariant value = !dt.isValid() ? rt::Null()
            : dates && dates->asStoredText ? QVariant(storedDateText(dt))
            : dt.timeSpec() == Qt::UTC     ? QVariant(QDateTime(dt.date(), dt.time()))
                                           : QVariant(dt);
        if (dates) {
            if (!dt.isValid() && dates->unreadableColumn.isEmpty()) {
                dates->unreadableColumn = col.getColumnName();
                dates->unreadableText = t;
            }
            // A file of distinct time stamps would only fill the table.
            if (dates->read.size() >= 65536)
                dates->read.clear();
            dates->read.insert(t, value);
        }
        return value;
    }
    return raw;
}

// How a column of a text file takes its cells, told once per column.
enum class CellKind { Text, Integer, Number, StoredDate, Other };

struct CellColumn {
    CellKind kind;
    const clsZDOXColumn* column;
};

CellColumn cellColumnOf(const clsZDOXColumn& col)
{
    const int32_t type = col.getColumnType();
    if (modADODataTypes::isTextDataType(type))
        return {CellKind::Text, &col};
    if (modADODataTypes::isDateTimeDataType(type))
        return {CellKind::StoredDate, &col};
    if (modADODataTypes::isBooleanDataType(type) || !modADODataTypes::isNumericDataType(type))
        return {CellKind::Other, &col};
    return {modADODataTypes::isIntegerDataType(type) ? CellKind::Integer : CellKind::Number, &col};
}

// Gives the cell as textCell reads it, without a value made for a text
// or a plain whole number, the most of what a file holds.
void setTextCell(ado::SQLiteRowWriter& rows, int at, QStringView raw, const CellColumn& col,
                 const clsTextSchema& schema, DateCells& dates)
{
    if (raw.isEmpty())
        return rows.setNull(at);
    if (col.kind == CellKind::Text)
        return rows.setText(at, raw);
    if (col.kind == CellKind::Integer || col.kind == CellKind::Number) {
        if (const std::optional<qint64> plain = plainWholeNumber(raw.trimmed()))
            return col.kind == CellKind::Integer ? rows.setInteger(at, *plain) : rows.setDouble(at, double(*plain));
    }
    if (col.kind == CellKind::StoredDate && dates.asStoredText) {
        const QStringView t = raw.trimmed();
        const std::u16string_view key(t.utf16(), size_t(t.size()));
        auto kept = dates.bound.find(key);
        if (kept == dates.bound.end()) {
            // A file of distinct time stamps would only fill the table.
            if (dates.bound.size() >= 65536)
                dates.bound.clear();
            const QVariant v = textCell(raw.toString(), *col.column, schema, &dates);
            if (v.typeId() != QMetaType::QString && !rt::isNull(v))
                return rows.setValue(at, v);
            std::optional<std::string> stored;
            if (!rt::isNull(v))
                stored = v.toString().toStdString();
            kept = dates.bound.emplace(std::u16string(key), std::move(stored)).first;
        }
        return kept->second ? rows.setUtf8(at, *kept->second) : rows.setNull(at);
    }
    return rows.setValue(at, textCell(raw.toString(), *col.column, schema, &dates));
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

namespace {

// Splits delimited text into records as the text arrives, a piece at a
// time: fields between qualifiers may hold the delimiter, line breaks and
// the qualifier doubled. A piece may end anywhere (inside a quoted field,
// between a qualifier and its double, between CR and LF).
//
// A record is handed over as a list of strings (Emit) or, for a reader
// that only looks at the fields before the next record, as views of them
// (EmitViews, with `views`): a field lying whole in the piece is seen
// where it lies, any other (spread over pieces, or with a doubled
// qualifier) in a buffer of the record's; an empty field is an empty view.
class DelimitedSplitter {
public:
    using Emit = std::function<bool(QStringList&&)>;
    using EmitViews = std::function<bool(const std::vector<QStringView>&)>;

    DelimitedSplitter(QChar delimiter, QChar qualifier, bool hasQualifier, bool views = false)
        : m_delimiter(delimiter), m_qualifier(qualifier), m_hasQualifier(hasQualifier), m_views(views)
    {
    }

    // False when sink asked to stop (then nothing more is split).
    template <typename Sink>
    bool feed(QStringView text, const Sink& sink)
    {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (m_afterCR) {
                m_afterCR = false;
                if (c == u'\n')
                    continue;
            }
            if (m_afterQualifier) {
                // A qualifier inside a quoted field: doubled it stands for
                // itself, else it closed the field and c is read as usual.
                m_afterQualifier = false;
                if (c == m_qualifier) {
                    take(text.data() + i, 1);
                    continue;
                }
                m_quoted = false;
            }
            if (m_quoted) {
                if (c == m_qualifier) {
                    m_afterQualifier = true;
                } else {
                    // The field's characters up to its next qualifier at once.
                    qsizetype end = i + 1;
                    while (end < n && text[end] != m_qualifier)
                        ++end;
                    take(text.data() + i, end - i);
                    i = end - 1;
                }
                continue;
            }
            if (m_hasQualifier && c == m_qualifier && !m_fieldStarted) {
                m_quoted = true;
                m_fieldStarted = true;
                m_any = true;
            } else if (c == m_delimiter) {
                endField();
                m_fieldStarted = false;
                m_any = true;
            } else if (c == u'\n' || c == u'\r') {
                m_afterCR = c == u'\r';
                const bool record = m_any || !fieldIsEmpty();
                if (record && !endRecord(sink))
                    return false;
                m_used = 0;
                clearField();
                m_fieldStarted = false;
                m_any = false;
            } else {
                // The field's characters up to the next delimiter or line
                // break at once: inside a field a qualifier is a character.
                qsizetype end = i + 1;
                while (end < n) {
                    const QChar d = text[end];
                    if (d == m_delimiter || d == u'\n' || d == u'\r')
                        break;
                    ++end;
                }
                take(text.data() + i, end - i);
                i = end - 1;
                m_fieldStarted = true;
                m_any = true;
            }
        }
        // The piece goes: what the field, and with views the fields of the
        // record before it, hold of it is kept.
        keepRun();
        keepSpans();
        return true;
    }

    // True while a field's opening qualifier waits for its closing one: at
    // the end of the text, the file was cut short or is damaged.
    bool insideQuotes() const { return m_quoted && !m_afterQualifier; }

    // The last record, when the text does not end with a line break.
    template <typename Sink>
    bool finish(const Sink& sink)
    {
        m_afterQualifier = false;
        if (m_any || !fieldIsEmpty())
            return endRecord(sink);
        return true;
    }

private:
    // The field's characters so far are m_field and then m_run, a run of
    // the piece being split left where it lies: most fields are one run of
    // one piece and are copied once, into the record's string.
    void take(const QChar* at, qsizetype n)
    {
        if (!m_run.isEmpty() && m_run.data() + m_run.size() == at) {
            m_run = QStringView(m_run.data(), m_run.size() + n);
            return;
        }
        keepRun();
        if (m_field.isEmpty())
            m_run = QStringView(at, n);
        else
            m_field.append(at, n);
    }
    void keepRun()
    {
        if (!m_run.isEmpty())
            m_field.append(m_run);
        m_run = QStringView();
    }
    // The fields of the record so far that lie in the piece, into the
    // record's buffer.
    void keepSpans()
    {
        for (Span& s : m_spans)
            if (s.at) {
                const qsizetype offset = m_record.size();
                m_record.append(s.at, s.size);
                s = {nullptr, offset, s.size};
            }
    }
    bool fieldIsEmpty() const { return m_field.isEmpty() && m_run.isEmpty(); }
    void clearField()
    {
        if (!m_field.isEmpty())
            m_field.resize(0);
        m_run = QStringView();
    }
    void endField()
    {
        keepField();
        clearField();
    }
    // The field into the record's next string. The strings of the record
    // before are written over where the sink left them unshared: a file of
    // many records makes no new string per field.
    void keepField()
    {
        if (m_views) {
            if (fieldIsEmpty()) {
                m_spans.push_back({nullptr, 0, 0});
            } else if (m_field.isEmpty()) {
                m_spans.push_back({m_run.data(), 0, m_run.size()});
            } else {
                keepRun();
                m_spans.push_back({nullptr, m_record.size(), m_field.size()});
                m_record.append(m_field);
            }
            return;
        }
        if (m_used == m_fields.size()) {
            if (m_fields.capacity() <= m_used)
                m_fields.reserve(std::max(m_width, m_used + 1));
            m_fields.emplaceBack();
        }
        QString& f = m_fields[m_used++];
        if (fieldIsEmpty()) {
            f = QString();
            return;
        }
        if (!m_field.isEmpty())
            keepRun();
        const QStringView field = m_field.isEmpty() ? m_run : QStringView(m_field);
        f.resize(field.size());
        std::copy_n(field.data(), field.size(), f.data());
    }
    bool endRecord(const Emit& sink)
    {
        endField();
        // Slots of a longer record before are not this record's.
        m_fields.resize(m_used);
        m_width = std::max(m_width, m_used);
        m_used = 0;
        m_fields.squeeze();
        // A sink that keeps the record takes the list; one that only reads
        // it leaves the list and its strings to be reused.
        return sink(std::move(m_fields));
    }
    bool endRecord(const EmitViews& sink)
    {
        endField();
        m_fieldViews.clear();
        for (const Span& s : m_spans)
            m_fieldViews.emplace_back(s.at ? s.at : m_record.constData() + s.offset, s.size);
        m_spans.clear();
        const bool more = sink(m_fieldViews);
        m_record.resize(0);
        return more;
    }

    const QChar m_delimiter;
    const QChar m_qualifier;
    const bool m_hasQualifier;
    const bool m_views;
    QStringList m_fields;
    // With views: where each field of the record lies, in the piece (at)
    // or in m_record (at null, from offset).
    struct Span {
        const QChar* at;
        qsizetype offset;
        qsizetype size;
    };
    std::vector<Span> m_spans;
    QString m_record;
    std::vector<QStringView> m_fieldViews;
    qsizetype m_used = 0;
    QString m_field;
    QStringView m_run;
    qsizetype m_width = 0;
    bool m_quoted = false, m_fieldStarted = false, m_any = false;
    bool m_afterCR = false, m_afterQualifier = false;
};

} // namespace

QList<QStringList> splitDelimited(QStringView text, QChar delimiter, QChar qualifier, bool hasQualifier,
                                  qsizetype maxRecords)
{
    QList<QStringList> records;
    if (maxRecords == 0)
        return records;
    // A large file's records are all held at once: each field is kept at
    // its own length, and each record's list at its number of fields.
    DelimitedSplitter splitter(delimiter, qualifier, hasQualifier);
    const DelimitedSplitter::Emit keep = [&](QStringList&& record) {
        records << std::move(record);
        return maxRecords < 0 || records.size() < maxRecords;
    };
    if (splitter.feed(text, keep))
        splitter.finish(keep);
    return records;
}

namespace {

// A table made with the columns' types and filled one row at a time in one
// transaction: nothing of it is kept unless every row was written.
class TableWriter {
public:
    TableWriter(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns)
        : m_target(target), m_table(table), m_columns(columns), m_db(target.database()), m_query(m_db)
    {
    }
    ~TableWriter()
    {
        if (m_open)
            m_db.rollback();
    }

    bool start(QString* error)
    {
        const ado::Dialect& d = m_target.dialect();
        QStringList defs;
        for (int32_t i = 1; i <= m_columns.getNumberOfColumns(); ++i)
            defs << definition(i);
        if (!m_query.exec(QStringLiteral("CREATE TABLE ") + d.quote(m_table) + QStringLiteral(" (")
                          + defs.join(QStringLiteral(", ")) + u')'))
            return failed(error);
        m_db.transaction();
        m_open = true;
        return prepareInsert(error);
    }

    // The columns of the list from number `from` on are new: they are added
    // at the end of the table, the rows written before holding NULL there,
    // and the rows from now on are written with them.
    bool widen(int32_t from)
    {
        if (m_rows && !m_rows->finish(&m_refusal))
            return false;
        m_rows.reset();
        const QString alter = QStringLiteral("ALTER TABLE ") + m_target.dialect().quote(m_table)
            + QStringLiteral(" ADD COLUMN ");
        for (int32_t i = from; i <= m_columns.getNumberOfColumns(); ++i)
            if (!m_query.exec(alter + definition(i))) {
                m_refusal = ado::sqlErrorText(m_query.lastError());
                return false;
            }
        QString error;
        if (prepareInsert(&error))
            return true;
        m_refusal = error;
        return false;
    }

    // False when the row was refused; the reason is kept for finish.
    bool write(const QVariantList& row)
    {
        if (m_rows)
            return m_rows->write(row, &m_refusal);
        const int32_t n = m_columns.getNumberOfColumns();
        for (int32_t i = 0; i < n; ++i) {
            const QVariant v = row.value(i);
            m_query.bindValue(i, rt::isNull(v) || rt::isEmpty(v) ? QVariant(QMetaType(QMetaType::QString)) : v);
        }
        if (m_query.exec())
            return true;
        m_refusal = ado::sqlErrorText(m_query.lastError());
        return false;
    }

    // On SQLite, the engine's rows, for a caller that gives the row's
    // values itself and then ends it by endRow; none on another engine.
    ado::SQLiteRowWriter* engineRows() const { return m_rows.get(); }
    // False when a row was refused; the reason is kept for finish.
    bool endRow() { return m_rows->endRow(&m_refusal); }

    bool finish(QString* error)
    {
        if (m_rows && m_refusal.isEmpty())
            m_rows->finish(&m_refusal);
        if (!m_refusal.isEmpty()) {
            abandon();
            if (error)
                *error = m_refusal;
            return false;
        }
        m_open = false;
        return m_db.commit();
    }

    void abandon()
    {
        if (m_open)
            m_db.rollback();
        m_open = false;
    }

private:
    QString definition(int32_t i) const
    {
        const ado::Dialect& d = m_target.dialect();
        clsZDOXColumn c = *m_columns.getColumnAtIndex(i);
        if (ado::sqlTypeFor(d.driver(), c.getColumnType(), c.getColumnSize(), false).isEmpty())
            c.setColumnType(ado::adVarWChar);
        return c.getColumnDefinitionSQL(d, false);
    }

    bool prepareInsert(QString* error)
    {
        const ado::Dialect& d = m_target.dialect();
        // On SQLite, the engine's own statements: the driver's binding costs
        // more per value than the engine's insert.
        if (d.driver() == ado::Driver::SQLite) {
            QString refusal;
            m_rows = ado::SQLiteRowWriter::prepare(m_db, d.quote(m_table), m_columns.getNumberOfColumns(), &refusal);
            if (!m_rows && !refusal.isEmpty()) {
                abandon();
                if (error)
                    *error = refusal;
                return false;
            }
        }
        QStringList marks;
        for (int32_t i = 1; !m_rows && i <= m_columns.getNumberOfColumns(); ++i)
            marks << QStringLiteral("?");
        if (!m_rows
            && !m_query.prepare(QStringLiteral("INSERT INTO ") + d.quote(m_table) + QStringLiteral(" VALUES (")
                                + marks.join(QStringLiteral(", ")) + u')'))
            return failed(error);
        return true;
    }

    bool failed(QString* error)
    {
        abandon();
        if (error)
            *error = ado::sqlErrorText(m_query.lastError());
        return false;
    }

    ado::Connection& m_target;
    const QString m_table;
    const clsZDOXColumnList& m_columns;
    QSqlDatabase m_db;
    QSqlQuery m_query;
    std::unique_ptr<ado::SQLiteRowWriter> m_rows;
    bool m_open = false;
    QString m_refusal;
};

} // namespace

bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns,
               const QList<QVariantList>& rows, QString* error)
{
    return loadTable(target, table, columns, rows.size(), [&rows](qsizetype i) { return rows.at(i); }, error);
}

bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns, qsizetype count,
               const std::function<QVariantList(qsizetype)>& rowAt, QString* error)
{
    TableWriter writer(target, table, columns);
    if (!writer.start(error))
        return false;
    for (qsizetype at = 0; at < count; ++at)
        if (!writer.write(rowAt(at)))
            break;
    return writer.finish(error);
}

namespace {

// A text file's records as they are read from the file, a piece at a time
// (the whole file is never held, as bytes, text or records): decoded by its
// character set, a byte-order mark deciding first, and split by its
// schema.ini format (delimited or fixed width).
class TextRecords {
public:
    // With views, a delimited file's records are handed over as views
    // (DelimitedSplitter::EmitViews).
    TextRecords(const clsTextSchema& schema, const clsZDOXColumnList& columns, bool views = false)
        : m_schema(schema), m_columns(columns),
          m_readAs(schema.getCharacterSet(), schema.getCharacterSetCodePage().trimmed())
    {
        const QChar delimiter = schema.getTextFormatType() == 1 ? QChar(u'\t')
            : schema.getTextFormatType() == 2
                ? (schema.getDelimiterCharacter().isEmpty() ? QChar(u' ') : schema.getDelimiterCharacter().at(0))
                : QChar(u',');
        const QString qualifier = schema.getTextIdentifier();
        const bool hasQualifier =
            !qualifier.isEmpty() && qualifier.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0;
        if (schema.getTextFormatType() != 3)
            m_splitter.emplace(delimiter, hasQualifier ? qualifier[0] : QChar(), hasQualifier, views);
    }

    // Reads the file at path from its start, handing each record to sink
    // until it asks to stop; false (with the reason) when the file cannot be
    // read whole.
    template <typename Sink>
    bool read(const QString& path, const Sink& sink, QString* error)
    {
        QFile file;
        const modRegularFile::Status status = modRegularFile::open(file, path);
        if (status == modRegularFile::Status::Missing || status == modRegularFile::Status::Unreadable)
            return fail(error, key::fileCannotBeRead, {path});
        if (status != modRegularFile::Status::Opened) {
            if (error)
                *error = modRegularFile::message(status, path, kMaxSourceFileBytes);
            return false;
        }
        if (file.size() > kMaxSourceFileBytes) {
            if (error)
                *error = modRegularFile::message(modRegularFile::Status::TooLarge, path, kMaxSourceFileBytes);
            return false;
        }
        constexpr qint64 kPiece = 256 * 1024;
        QByteArray bytes;
        qint64 total = 0;
        bool first = true;
        bool more = true;
        while (more) {
            bytes.resize(kPiece);
            const qint64 got = file.read(bytes.data(), kPiece);
            if (got < 0)
                return fail(error, key::fileCannotBeRead, {path});
            if (got == 0)
                break;
            total += got;
            if (total > kMaxSourceFileBytes) {
                if (error)
                    *error = modRegularFile::message(modRegularFile::Status::TooLarge, path, kMaxSourceFileBytes);
                return false;
            }
            bytes.resize(got);
            QByteArrayView piece(bytes);
            if (first) {
                // The byte-order mark may be cut by a piece as short as the
                // file: the first piece holds at least three bytes of a
                // longer file.
                while (piece.size() < 3 && !file.atEnd()) {
                    const QByteArray rest = file.read(3 - piece.size());
                    if (rest.isEmpty())
                        break;
                    bytes += rest;
                    total += rest.size();
                    piece = QByteArrayView(bytes);
                }
                startDecoding(piece);
                m_started = true;
                first = false;
            }
            const QString text = decode(piece);
            // Bytes the character set cannot decode, or NUL characters,
            // which no text file holds: the file is damaged or no text.
            if ((m_decoder && m_decoder->hasError()) || text.contains(QChar(u'\0')))
                return fail(error, key::fileIsDamaged, {path});
            more = feed(text, sink);
        }
        if (more) {
            if (m_splitter && m_splitter->insideQuotes())
                return fail(error, key::fileIsDamaged, {path});
            finish(sink);
        }
        return true;
    }

    // The character set the text read so far was decoded in, as the
    // schema numbers it (3 with "65001" for UTF-8, 2 for UTF-16); settled
    // once the bytes have decided it (a byte-order mark, the first byte
    // beyond ASCII, or a character set the bytes cannot change).
    std::pair<int32_t, QString> readAs() const { return m_readAs; }
    bool readAsSettled() const { return m_started && (m_decoder || !m_sniffUtf8); }

private:
    // The decoder of the file's character set, from its first bytes;
    // piece loses the byte-order mark of UTF-8 or UTF-16.
    void startDecoding(QByteArrayView& piece)
    {
        if (piece.startsWith("\xEF\xBB\xBF")) {
            piece = piece.sliced(3);
            m_decoder.emplace(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            m_readAs = {3, QStringLiteral("65001")};
            return;
        }
        // UTF-16 in the byte order its mark names, the mark itself no
        // character of the first field; without one, in this machine's.
        if (piece.startsWith("\xFF\xFE") || piece.startsWith("\xFE\xFF")) {
            const bool little = piece.startsWith("\xFF\xFE");
            piece = piece.sliced(2);
            m_decoder.emplace(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                              QStringDecoder::Flag::ConvertInitialBom);
            m_readAs = {2, QString()};
            return;
        }
        if (m_schema.getCharacterSet() == 2) {
            m_decoder.emplace(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
            return;
        }
        if (m_schema.getCharacterSet() == 3) {
            const QString cp = m_schema.getCharacterSetCodePage().trimmed();
            if (cp == QLatin1String("65001")) {
                m_decoder.emplace(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
                return;
            }
            if (cp == QLatin1String("1200")) {
                m_decoder.emplace(QStringDecoder::Utf16LE);
                return;
            }
            if (cp == QLatin1String("28591")) {
                m_decoder.emplace(QStringDecoder::Latin1);
                return;
            }
        }
        // Windows-1252 takes one byte per character: each piece on its own,
        // until the first byte beyond ASCII tells whether the file is
        // written in UTF-8 after all (decode). A code page named in the
        // schema is taken as it is.
        m_sniffUtf8 = m_schema.getCharacterSet() == 0 || m_schema.getCharacterSet() == 1;
    }

    QString decode(QByteArrayView piece)
    {
        if (m_sniffUtf8 && !m_decoder) {
            const qsizetype first = firstBeyondAscii(piece);
            if (first < piece.size()) {
                m_sniffUtf8 = false;
                if (isUtf8(piece.sliced(first))) {
                    m_decoder.emplace(QStringDecoder::Utf8);
                    m_readAs = {3, QStringLiteral("65001")};
                }
            }
        }
        if (m_decoder)
            return m_decoder->decode(piece);
        return rt::cp1252::decode(piece.toByteArray());
    }

    static qsizetype firstBeyondAscii(QByteArrayView bytes)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (static_cast<uchar>(bytes[i]) >= 0x80)
                return i;
        return bytes.size();
    }

    // Whether the bytes are well-formed UTF-8 (no overlong forms, no
    // surrogates, nothing past U+10FFFF); a sequence cut by the end of the
    // piece counts as well-formed, the rest of it being in the next piece.
    static bool isUtf8(QByteArrayView bytes)
    {
        const auto* p = reinterpret_cast<const uchar*>(bytes.data());
        const qsizetype n = bytes.size();
        for (qsizetype i = 0; i < n;) {
            const uchar b = p[i];
            if (b < 0x80) {
                ++i;
                continue;
            }
            int follow = 0;
            uchar low = 0x80, high = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                follow = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                follow = 2;
                low = b == 0xE0 ? 0xA0 : 0x80;
                high = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                follow = 3;
                low = b == 0xF0 ? 0x90 : 0x80;
                high = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                return false;
            }
            for (int k = 1; k <= follow; ++k) {
                if (i + k >= n)
                    return true;
                const uchar c = p[i + k];
                if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
                    return false;
            }
            i += follow + 1;
        }
        return true;
    }

    template <typename Sink>
    bool feed(const QString& text, const Sink& sink)
    {
        if (m_splitter)
            return m_splitter->feed(text, sink);
        if constexpr (!std::is_same_v<Sink, DelimitedSplitter::Emit>)
            return false; // fixed-width records are handed over as strings only
        else
            return fixedLines(text, sink);
    }

    bool fixedLines(const QString& text, const DelimitedSplitter::Emit& sink)
    {
        // Fixed width: whole lines, the last one kept until its end arrives.
        m_line += text;
        qsizetype start = 0;
        for (qsizetype end = m_line.indexOf(u'\n'); end >= 0; end = m_line.indexOf(u'\n', start)) {
            const bool more = fixedLine(QStringView(m_line).sliced(start, end - start), sink);
            start = end + 1;
            if (!more)
                return false;
        }
        m_line.remove(0, start);
        return true;
    }

    template <typename Sink>
    void finish(const Sink& sink)
    {
        if (m_splitter)
            m_splitter->finish(sink);
        else if constexpr (std::is_same_v<Sink, DelimitedSplitter::Emit>)
            if (!m_line.isEmpty())
                fixedLine(m_line, sink);
    }

    bool fixedLine(QStringView line, const DelimitedSplitter::Emit& sink)
    {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            return true;
        QStringList fields;
        qsizetype at = 0;
        for (int32_t i = 1; i <= m_columns.getNumberOfColumns(); ++i) {
            const qsizetype w = std::max(1, m_columns.getColumnAtIndex(i)->getColumnSize());
            fields << line.mid(std::min(at, line.size()), w).toString().trimmed();
            at += w;
        }
        return sink(std::move(fields));
    }

    const clsTextSchema& m_schema;
    const clsZDOXColumnList& m_columns;
    std::optional<DelimitedSplitter> m_splitter;
    std::optional<QStringDecoder> m_decoder;
    // An ANSI or OEM file not yet known to be other than UTF-8: a file of
    // well-formed UTF-8 is read as UTF-8 whatever its schema names.
    bool m_sniffUtf8 = false;
    bool m_started = false;
    std::pair<int32_t, QString> m_readAs;
    QString m_line;
};

// What the text driver guesses a field no column entry describes from the
// records it scans, one record at a time: Long when each value is a whole
// number that fits, Double when each is a number, DateTime when each is a
// date, Text otherwise or when all are empty.
class FieldGuess {
public:
    void take(const QString& raw, const clsTextSchema& schema)
    {
        if ((!m_numeric && !m_dated) || raw.trimmed().isEmpty())
            return;
        m_any = true;
        if (m_numeric) {
            static const clsZDOXColumn number = [] {
                clsZDOXColumn c;
                c.setColumnType(ado::adDouble);
                return c;
            }();
            const QVariant v = textCell(raw, number, schema);
            m_numeric = !rt::isNull(v);
            const double d = v.toDouble();
            m_whole = m_whole && m_numeric && wholeNumber(d).has_value() && d >= -2147483648.0 && d <= 2147483647.0;
        }
        if (m_dated)
            m_dated = dateTimeCell(raw.trimmed(), schema).isValid();
    }
    int32_t type() const
    {
        if (!m_any)
            return ado::adVarWChar;
        if (m_numeric)
            return m_whole ? ado::adInteger : ado::adDouble;
        return m_dated ? ado::adDate : ado::adVarWChar;
    }

private:
    bool m_any = false, m_whole = true, m_numeric = true, m_dated = true;
};

// A text file's columns as its schema.ini describes them, then those
// guessed from the records the types are guessed from (the first
// MaxScanRows, or all for 0): only those records are read.
bool readTextColumns(const QString& path, const clsTextSchema& schema, clsZDOXColumnList& columns, QString* error)
{
    columns.assignObject(schema.getColumnList());
    const bool headers = schema.getColumnHeadersPresent();
    // A count past any file's records (schema.ini may say 1e30) scans them
    // all, as 0 does; converting it to a whole number would be undefined.
    const float maxScan = schema.getMaxScanRows();
    const qsizetype scanned = maxScan > 0 && maxScan < 1e15f ? qsizetype(maxScan) : -1;
    QStringList header;
    QList<FieldGuess> guesses;
    qsizetype width = 0, records = 0;
    bool first = true;
    TextRecords text(schema, columns);
    const DelimitedSplitter::Emit take = [&](QStringList&& record) {
        if (first && headers) {
            first = false;
            header = std::move(record);
            return true;
        }
        first = false;
        width = std::max(width, record.size());
        if (guesses.size() < record.size())
            guesses.resize(record.size());
        for (qsizetype i = 0; i < record.size(); ++i)
            guesses[i].take(record[i], schema);
        ++records;
        return scanned < 0 || records < scanned;
    };
    if (!text.read(path, take, error))
        return false;
    width = std::max<qsizetype>({width, header.size(), columns.getNumberOfColumns()});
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
        c.setColumnType(i < guesses.size() ? guesses[i].type() : int32_t(ado::adVarWChar));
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
    clsTextSchema schema;
    schema.readSchemaAsRead(path);
    return readTextColumns(path, schema, columns, error);
}

std::pair<int32_t, QString> characterSetReadAs(const QString& path, const clsTextSchema& schema)
{
    const clsZDOXColumnList none;
    TextRecords text(schema, none);
    const DelimitedSplitter::Emit stopWhenSettled = [&text](QStringList&&) { return !text.readAsSettled(); };
    if (!text.read(path, stopWhenSettled, nullptr))
        return {schema.getCharacterSet(), schema.getCharacterSetCodePage().trimmed()};
    return text.readAs();
}

bool importTextFile(const QString& path, ado::Connection& target, QString* error)
{
    return importTextFileWithNotice(path, target, error, nullptr);
}

bool importTextFileWithNotice(const QString& path, ado::Connection& target, QString* error, QString* notice)
{
    // The columns from the records the types are guessed from first (all
    // of them where MaxScanRows is 0), then each record typed and written
    // as it is read, so the memory a file takes does not grow with its
    // length. A later record with more fields than any before adds text
    // columns at the end, as a first pass over every record would have.
    clsTextSchema schema;
    schema.readSchemaAsRead(path);
    clsZDOXColumnList columns;
    if (!readTextColumns(path, schema, columns, error))
        return false;
    clsZDOXColumnList typed;
    typed.assignObject(&columns);
    DateCells dates;
    dates.asStoredText = target.dialect().driver() == ado::Driver::SQLite;
    // Text columns hold what the file holds, whatever their declared width.
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i)
        if (modADODataTypes::isTextDataType(columns.getColumnAtIndex(i)->getColumnType()))
            columns.getColumnAtIndex(i)->setColumnType(ado::adLongVarWChar);
    TableWriter writer(target, fileNameOf(path), columns);
    if (!writer.start(error))
        return false;
    // On SQLite a delimited file's fields are bound where the splitter
    // leaves them, each as its column takes it, with no value made per
    // field; otherwise each record is made a row of values.
    const bool views = writer.engineRows() && schema.getTextFormatType() != 3;
    TextRecords text(schema, typed, views);
    bool skipHeader = schema.getColumnHeadersPresent();
    qsizetype records = 0;
    // The record of the first cell that read as no date, once it is read.
    const auto noteRecord = [&] {
        ++records;
        if (dates.unreadableRecord == 0 && !dates.unreadableColumn.isEmpty())
            dates.unreadableRecord = records;
    };
    QVariantList row;
    std::vector<CellColumn> cells;
    const auto describeCells = [&] {
        cells.clear();
        for (int32_t i = 1; i <= typed.getNumberOfColumns(); ++i)
            cells.push_back(cellColumnOf(*typed.getColumnAtIndex(i)));
    };
    describeCells();
    const auto widenTo = [&](qsizetype fields) {
        const int32_t had = typed.getNumberOfColumns();
        QList<clsZDOXColumn> added;
        for (qsizetype i = had; i < fields; ++i) {
            clsZDOXColumn c;
            c.setColumnName(QStringLiteral("F%1").arg(i + 1));
            c.setColumnType(ado::adVarWChar);
            c.setColumnSize(clsTextSchema::getDefaultColumnWidth(ado::adVarWChar));
            added << c;
        }
        QList<const clsZDOXColumn*> each;
        for (const clsZDOXColumn& c : std::as_const(added))
            each << &c;
        typed.addColumns(each);
        for (clsZDOXColumn& c : added)
            c.setColumnType(ado::adLongVarWChar);
        columns.addColumns(each);
        describeCells();
        return writer.widen(had + 1);
    };
    const DelimitedSplitter::Emit write = [&](QStringList&& r) {
        if (std::exchange(skipHeader, false))
            return true;
        if (r.size() > typed.getNumberOfColumns() && !widenTo(r.size()))
            return false;
        row.clear();
        row.reserve(typed.getNumberOfColumns());
        for (int32_t i = 1; i <= typed.getNumberOfColumns(); ++i)
            row << (i - 1 < r.size() ? textCell(r[i - 1], *typed.getColumnAtIndex(i), schema, &dates) : rt::Null());
        noteRecord();
        const bool written = writer.write(row);
        // The record's texts go back to the splitter unshared, to be
        // written over by the next record's.
        row.clear();
        return written;
    };
    const DelimitedSplitter::EmitViews writeViews = [&](const std::vector<QStringView>& r) {
        if (std::exchange(skipHeader, false))
            return true;
        if (qsizetype(r.size()) > typed.getNumberOfColumns() && !widenTo(qsizetype(r.size())))
            return false;
        ado::SQLiteRowWriter& rows = *writer.engineRows();
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i < r.size())
                setTextCell(rows, int(i), r[i], cells[i], schema, dates);
            else
                rows.setNull(int(i));
        }
        noteRecord();
        return writer.endRow();
    };
    if (!(views ? text.read(path, writeViews, error) : text.read(path, write, error))) {
        writer.abandon();
        return false;
    }
    if (!writer.finish(error))
        return false;
    if (notice && dates.unreadableRecord > 0)
        *notice = modL10::tr(
            QStringLiteral("Record {%s}: \"{%s}\" holds \"{%s}\", which cannot be read as a date in the form "
                           "{%s}. It is shown without a date."),
            QString::number(dates.unreadableRecord), dates.unreadableColumn, dates.unreadableText,
            schema.getDateTimeFormat());
    return true;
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
    // FreeXL (.xls) or the .xlsx reader reads the workbook in the decoder's
    // child process: a damaged workbook can make a reader read out of
    // bounds, never finish or ask for more memory than a file should.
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
        const bool sqlite = target.dialect().driver() == ado::Driver::SQLite;
        for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
            const int32_t type = typeOfValues(rows, i - 1);
            columns.getColumnAtIndex(i)->setColumnType(type == ado::adVarWChar ? ado::adLongVarWChar : type);
            if (type == ado::adVarWChar)
                for (QVariantList& row : rows)
                    if (!rt::isNull(row[i - 1]))
                        row[i - 1] = rt::cStr(row[i - 1]);
            // A date and time cell is kept as a text file's is, in the form
            // a date in a filter is compared in.
            if (sqlite && type == ado::adDBTimeStamp)
                for (QVariantList& row : rows)
                    if (row[i - 1].typeId() == QMetaType::QDateTime && row[i - 1].toDateTime().isValid())
                        row[i - 1] = storedDateText(row[i - 1].toDateTime());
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
