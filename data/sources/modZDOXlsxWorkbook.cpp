/*
 * Turns the XML parts of a zip into a flat stream of sheets. A Reader follows the relationships to
 * the workbook part, then loads the shared strings and styles before the sheets, because cells
 * refer to both by index. Each sheet is gathered as a sparse list of cells, sorted, and written as
 * a full grid. All parts pass through one parse function and a bounded device, and the byte, cell,
 * grid and answer counters run on across the whole workbook. A refusal goes up as false and ends
 * the work, even when earlier sheets are already written.
 */
#include "data/sources/modZDOXlsxWorkbook.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <zip.h>

namespace modZDOXlsxWorkbook {

namespace {

// The most rows and columns a worksheet has.
constexpr quint32 kMaxRows = 1048576;
// Column indexes up to 16383 and the count 16384 both fit the 16 bits that Cell and the sheet
// header give them.
constexpr quint32 kMaxColumns = 16384;

// The cell kinds of the decoder's answer.
enum Kind : quint8 { kNull = 0, kWhole = 1, kNumber = 2, kText = 3, kDate = 4, kDateTime = 5, kTime = 6 };

// number serves kWhole and kNumber; the text and date kinds use text. A cell that is still kNull
// after valueOf is not stored.
struct Cell {
    quint32 row = 0;
    quint16 col = 0;
    quint8 kind = kNull;
    double number = 0;
    QString text;
};

struct ZipCloser {
    // Discarding closes the archive without writing anything back, and also frees the source the
    // archive was opened from.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// One part of the archive read as it unpacks, refused past its bound or
// past the bound of everything read so far.
class PartDevice : public QIODevice {
public:
    // Takes over file, which the destructor closes. total is a reference to the Reader's counter,
    // so the bytes of earlier parts still count when the next part gets a new device.
    PartDevice(zip_file_t* file, qint64 limit, qint64& total, qint64 totalLimit)
        : m_file(file), m_limit(limit), m_total(total), m_totalLimit(totalLimit)
    {
        open(QIODevice::ReadOnly);
    }
    ~PartDevice() override { zip_fclose(m_file); }
    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Once ended or failed, the device stays so: further reads give -1 without touching the
        // zip file again.
        if (m_failed || m_ended)
            return -1;
        const zip_int64_t n = zip_fread(m_file, data, static_cast<zip_uint64_t>(maxSize));
        if (n < 0) {
            m_failed = true;
            return -1;
        }
        if (n == 0) {
            m_ended = true;
            return -1;
        }
        m_read += n;
        m_total += n;
        // Counts the bytes really unpacked, whatever size the archive states. A part of exactly
        // the limit passes; one byte more makes the read fail, and the block just read is not
        // handed on.
        if (m_read > m_limit || m_total > m_totalLimit) {
            m_failed = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    qint64 m_limit;
    qint64& m_total;
    qint64 m_totalLimit;
    qint64 m_read = 0;
    bool m_failed = false;
    bool m_ended = false;
};

// Text as the format stores characters XML cannot hold: _xHHHH_ is the
// character of that code ("_x005F_" keeps an underscore written so).
QString unescaped(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The seven characters must all be there. "_x000D_" becomes a carriage return: i moves on
        // by 6 here and by 1 in the loop. Output is not scanned again, so "_x005F_x000D_" gives
        // the plain text "_x000D_". When the four characters are no hexadecimal number, the
        // underscore is copied as it stands.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Does a number format show a date or a time? Its letters d, m, y, h or s
// outside quoted text, escaped characters and bracketed colours or
// locales ([h], [mm] and [ss] are elapsed time, and count).
bool isDateFormatCode(QStringView code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after one of these is a literal, a width or a fill, so it is stepped
            // over: the d in "\d" does not make a date.
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0)
                return false;
            const QStringView inside = code.mid(i + 1, close - i - 1);
            // Only brackets made up wholly of h, m and s count. "[h]:mm" is a time at once, while
            // "[Red]0.00" has its bracket skipped and ends as no date, in spite of the d in the
            // colour.
            if (!inside.isEmpty()
                && std::all_of(inside.begin(), inside.end(), [](QChar x) {
                       const QChar l = x.toLower();
                       return l == u'h' || l == u'm' || l == u's';
                   }))
                return true;
            i = close;
        } else if (c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's') {
            return true;
        }
    }
    return false;
}

// Asked only for format ids without a numFmt entry in the workbook; see readStyles.
bool isBuiltInDateFormat(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }

// A cell reference ("BC12") as a 0-based row and column.
bool parseReference(QStringView ref, quint32& row, quint32& col)
{
    qsizetype i = 0;
    quint32 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        // Letters are digits of base 26 with A as 1. "BC12" gives 2 * 26 + 3 = 55, so column 54
        // and row 11 counted from 0. Testing the bound at each letter keeps a long run of letters
        // from overflowing c.
        c = c * 26 + quint32(ref[i].toUpper().unicode() - u'A' + 1);
        if (c > kMaxColumns)
            return false;
        ++i;
    }
    // Letters alone or digits alone are no cell reference.
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const uint r = ref.mid(i).toUInt(&ok, 10);
    if (!ok || r == 0 || r > kMaxRows)
        return false;
    row = r - 1;
    col = c - 1;
    return true;
}

// The serial number of a date in the workbook's date system as the
// decoder's date, date and time, or time; false when no date has it.
bool serialToDate(double serial, bool date1904, Cell& cell)
{
    // 2958465 is 9999-12-31 in the 1900 system. In the 1904 system the same serials reach past
    // that year, which the year test further down catches.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466.0)
        return false;
    qint64 days = static_cast<qint64>(std::floor(serial));
    qint64 seconds = std::llround((serial - double(days)) * 86400.0);
    // Rounding to whole seconds can fill up the day: 45000.999999 gives 86399.9 seconds, rounded
    // to 86400, and becomes midnight of day 45001. Without the carry the time would wrap to
    // 00:00:00 on the day before.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    const QTime time = QTime(0, 0).addSecs(int(seconds));
    if (days == 0 && !date1904) {
        // Day 0 of the 1900 system is no date: a time of day.
        cell.kind = kTime;
        cell.text = time.toString(QStringLiteral("HH:mm:ss"));
        return true;
    }
    // In the 1900 system serial 1 is 1900-01-01 and 59 is 1900-02-28, counted from 1899-12-31.
    // Because serial 60 is a day the calendar lacks, later ones count from a day earlier: 61 is
    // 1900-03-01. Serials 59 and 60 therefore give the same date.
    QDate date;
    if (date1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days >= 61)
        date = QDate(1899, 12, 30).addDays(days);
    else if (days == 60)
        date = QDate(1900, 2, 28); // the 29 February 1900 the system counts
    else
        date = QDate(1899, 12, 31).addDays(days);
    if (!date.isValid() || date.year() > 9999)
        return false;
    // The value decides between date and date with time, not the format: a cell formatted to show
    // hours but holding midnight is written as a plain date.
    if (seconds == 0) {
        cell.kind = kDate;
        cell.text = date.toString(Qt::ISODate);
    } else {
        cell.kind = kDateTime;
        cell.text = date.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    return true;
}

struct Relationship {
    QString type;
    QString target;
};

// Reads one workbook. It borrows both the archive and the limits, so these must outlive it, and
// its counters and tables are not reset between calls.
class Reader {
public:
    Reader(zip_t* zip, const Limits& limits) : m_zip(zip), m_limits(limits) {}

    bool write(QIODevice& out)
    {
        // This usual place is kept when the archive has no top relationships or none of them names
        // an office document.
        QString workbook = QStringLiteral("xl/workbook.xml");
        if (partExists(QStringLiteral("_rels/.rels"))) {
            QHash<QString, Relationship> top;
            if (!readRelationships(QStringLiteral("_rels/.rels"), QString(), top))
                return false;
            for (const Relationship& r : std::as_const(top))
                if (r.type.endsWith(QLatin1String("/officeDocument")))
                    workbook = r.target;
        }
        struct Sheet {
            QString name;
            QString relId;
        };
        std::vector<Sheet> sheets;
        bool date1904 = false;
        const bool readBook = parse(workbook, true, [&](QXmlStreamReader& xml) {
            if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView v = xml.attributes().value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                Sheet s;
                // The sheet's relationship id is found by its local name "id" within a namespace,
                // so the prefix the file uses for it does not matter.
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == QLatin1String("name") && a.namespaceUri().isEmpty())
                        s.name = unescaped(a.value().toString());
                    else if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                        s.relId = a.value().toString();
                }
                if (sheets.size() > 0xFFFF)
                    return false;
                sheets.push_back(std::move(s));
            }
            return true;
        });
        if (!readBook)
            return false;
        m_date1904 = date1904;

        const qsizetype slash = workbook.lastIndexOf(u'/');
        const QString folder = workbook.left(slash + 1);
        QHash<QString, Relationship> rels;
        // The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" has
        // "xl/_rels/workbook.xml.rels".
        const QString relsPath = folder + QStringLiteral("_rels/") + workbook.mid(slash + 1) + QStringLiteral(".rels");
        if (!readRelationships(relsPath, folder, rels))
            return false;
        // Fallback names for a workbook whose relationships do not mention these parts. Either
        // part may be missing; a cell that then refers to a shared string is refused in valueOf.
        QString sharedStrings = folder + QStringLiteral("sharedStrings.xml");
        QString styles = folder + QStringLiteral("styles.xml");
        for (const Relationship& r : std::as_const(rels)) {
            if (r.type.endsWith(QLatin1String("/sharedStrings")))
                sharedStrings = r.target;
            else if (r.type.endsWith(QLatin1String("/styles")))
                styles = r.target;
        }
        if (partExists(sharedStrings) && !readSharedStrings(sharedStrings))
            return false;
        if (partExists(styles) && !readStyles(styles))
            return false;

        QDataStream stream(&out);
        // Fixes the byte layout, so that reader and writer agree even when built with different Qt
        // versions.
        stream.setVersion(QDataStream::Qt_6_0);
        for (const Sheet& s : sheets) {
            const auto rel = rels.constFind(s.relId);
            // Chart and dialog sheets hold no cells.
            if (rel == rels.constEnd() || !rel->type.endsWith(QLatin1String("/worksheet")))
                continue;
            // Holds one sheet's cells at a time. They are written before the next sheet is read,
            // in the order in which the workbook part lists the sheets.
            std::vector<Cell> cells;
            if (!readSheet(rel->target, cells) || !writeSheet(stream, s.name, cells))
                return false;
        }
        stream << false;
        return stream.status() == QDataStream::Ok;
    }

private:
    bool partExists(const QString& name) const
    {
        // Ignores case, as the lookup in parse does, so both find the same part.
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }

    // Hands each start element of the part to element; false when the part
    // is missing (and required), damaged, past a bound, or element says so.
    // A document type declaration is refused: none of the parts has one,
    // and its entities would only expand.
    bool parse(const QString& name, bool required, const std::function<bool(QXmlStreamReader&)>& element)
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0)
            return !required;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0)
            return false;
        // An early refusal by the stated size, before anything is unpacked. That size may be
        // absent or wrong, so the device counts the real bytes as well.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(m_limits.partBytes))
            return false;
        zip_file_t* file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file)
            return false;
        // Owns the open file from here on, so each way out of the function closes it. It is
        // declared before the XML reader that uses it and so is destroyed after it.
        PartDevice device(file, m_limits.partBytes, m_totalRead, m_limits.totalBytes);
        QXmlStreamReader xml(&device);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::DTD)
                return false;
            // The callback may read on through the element's children; the loop then goes on from
            // wherever it left the reader.
            if (token == QXmlStreamReader::StartElement && !element(xml))
                return false;
        }
        // A failing device looks to the XML reader much like the end of the data, so the device is
        // asked as well.
        return !xml.hasError() && !device.failed();
    }

    // The text of the current element's <t> runs (rich text's runs one
    // after the other; phonetic guides left out), up to its end.
    static bool runsText(QXmlStreamReader& xml, QString& text, qint64 maxChars)
    {
        // The reader must stand on the start element whose text is wanted. The runs are appended
        // to text, and on success the reader is left on that element's end.
        const QString end = xml.name().toString();
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == end)
                return true;
            if (token != QXmlStreamReader::StartElement)
                continue;
            // A phonetic guide has <t> elements of its own, which would otherwise be mixed into
            // the text.
            if (xml.name() == QLatin1String("rPh")) {
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("t")) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (text.size() > maxChars)
                    return false;
            }
        }
        return false;
    }

    bool readRelationships(const QString& name, const QString& folder, QHash<QString, Relationship>& rels)
    {
        return parse(name, false, [&](QXmlStreamReader& xml) {
            if (xml.name() != QLatin1String("Relationship"))
                return true;
            const QXmlStreamAttributes a = xml.attributes();
            // External targets lie outside the archive, so there is no part to read for them.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                return true;
            QString target = a.value(QLatin1String("Target")).toString();
            // A target is relative to the folder of the part it is of, or
            // from the root when it starts with "/".
            target = target.startsWith(u'/') ? target.mid(1) : folder + target;
            // Zip entries have plain names, so "." and ".." are resolved here: "xl/" with
            // "../media/a.xml" gives "media/a.xml". A ".." at the root is dropped.
            QStringList parts;
            for (const QString& p : target.split(u'/', Qt::SkipEmptyParts)) {
                if (p == QLatin1String(".."))
                    parts.isEmpty() ? void() : parts.removeLast();
                else if (p != QLatin1String("."))
                    parts << p;
            }
            rels.insert(a.value(QLatin1String("Id")).toString(),
                        {a.value(QLatin1String("Type")).toString(), parts.join(u'/')});
            return rels.size() <= 0x10000;
        });
    }

    bool readSharedStrings(const QString& name)
    {
        qint64 chars = 0;
        return parse(name, false, [&](QXmlStreamReader& xml) {
            if (xml.name() != QLatin1String("si"))
                return true;
            QString text;
            // Passes on what is left of the character bound, so all strings together stay within
            // it, not each one alone.
            if (!runsText(xml, text, m_limits.stringChars - chars))
                return false;
            chars += text.size();
            // Empty strings get an entry too, because cells refer to strings by position and a gap
            // would shift the ones after it.
            m_strings.push_back(unescaped(text));
            return qint64(m_strings.size()) <= m_limits.strings;
        });
    }

    bool readStyles(const QString& name)
    {
        QHash<int, bool> custom;
        // <xf> elements occur in several lists, but a cell's style index counts only those within
        // cellXfs. Taking in the others would shift m_dateStyles.
        bool inCellFormats = false;
        return parse(name, false, [&](QXmlStreamReader& xml) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("numFmt")) {
                custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                              isDateFormatCode(a.value(QLatin1String("formatCode"))));
            } else if (xml.name() == QLatin1String("cellXfs")) {
                inCellFormats = true;
            } else if (xml.name() == QLatin1String("cellStyleXfs") || xml.name() == QLatin1String("dxfs")) {
                inCellFormats = false;
            } else if (xml.name() == QLatin1String("xf") && inCellFormats) {
                const int id = a.value(QLatin1String("numFmtId")).toInt();
                const auto c = custom.constFind(id);
                // The workbook's own format for an id goes before the built-in meaning. The lookup
                // happens as each xf is read, so it relies on the numFmt elements coming before
                // cellXfs.
                m_dateStyles.push_back(c != custom.constEnd() ? *c : isBuiltInDateFormat(id));
                if (m_dateStyles.size() > 0x100000)
                    return false;
            }
            return true;
        });
    }

    // The cells holding a value, their kinds as the cell's type and style
    // tell.
    bool readSheet(const QString& name, std::vector<Cell>& cells)
    {
        // nextRow is the number of the current row counted from 1, nextCol the next free column
        // counted from 0. They place rows and cells that carry no reference: after C5 they are 5
        // and 3, so a cell without one becomes D5.
        qint64 nextRow = 0;
        qint64 nextCol = 0;
        return parse(name, true, [&](QXmlStreamReader& xml) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("row")) {
                const QStringView r = a.value(QLatin1String("r"));
                bool ok = true;
                const qint64 at = r.isEmpty() ? nextRow + 1 : r.toLongLong(&ok);
                if (!ok || at < 1 || at > kMaxRows)
                    return false;
                nextRow = at;
                nextCol = 0;
                return true;
            }
            if (xml.name() != QLatin1String("c"))
                return true;
            Cell cell;
            quint32 row = 0;
            quint32 col = 0;
            const QStringView ref = a.value(QLatin1String("r"));
            if (ref.isEmpty()) {
                if (nextRow < 1 || nextCol >= kMaxColumns)
                    return false;
                row = quint32(nextRow - 1);
                col = quint32(nextCol);
            } else if (!parseReference(ref, row, col)) {
                return false;
            }
            nextRow = qint64(row) + 1;
            nextCol = qint64(col) + 1;
            cell.row = row;
            cell.col = quint16(col);
            const QString type = a.value(QLatin1String("t")).toString();
            // A missing style attribute reads as 0, the first cell format.
            const qsizetype style = a.value(QLatin1String("s")).toLongLong();
            QString value;
            bool hasValue = false;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c"))
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                    hasValue = true;
                } else if (xml.name() == QLatin1String("is")) {
                    if (!runsText(xml, value, m_limits.stringChars))
                        return false;
                    hasValue = true;
                } else {
                    // Steps over other children such as a formula; the result stored with it is in
                    // <v>.
                    xml.skipCurrentElement();
                }
            }
            if (xml.hasError())
                return false;
            // Cells with a style but no value are left out, so formatting alone does not widen the
            // sheet's grid.
            if (!hasValue)
                return true;
            if (!valueOf(type, style, value, cell))
                return false;
            if (cell.kind == kNull)
                return true;
            cells.push_back(std::move(cell));
            // Counts over all sheets, not for each one.
            return ++m_cellCount <= m_limits.cells;
        });
    }

    // The cell's value from its type, its style and the text it holds;
    // false when the text is not what its type says.
    bool valueOf(const QString& type, qsizetype style, const QString& value, Cell& cell) const
    {
        if (type == QLatin1String("s")) {
            bool ok = false;
            const qsizetype at = value.trimmed().toLongLong(&ok);
            if (!ok || at < 0 || at >= qsizetype(m_strings.size()))
                return false;
            // Shared strings were unescaped when they were loaded. Doing it again would change
            // text that is meant to show "_x000D_"; inline text is unescaped here for the first
            // time.
            cell.text = m_strings[size_t(at)];
        } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str")) {
            cell.text = unescaped(value);
        } else if (type == QLatin1String("b")) {
            const QString v = value.trimmed();
            if (v != QLatin1String("0") && v != QLatin1String("1"))
                return false;
            cell.kind = kWhole;
            cell.number = v == QLatin1String("1") ? 1 : 0;
            return true;
        } else if (type == QLatin1String("e")) {
            return true; // an error value (#N/A) holds nothing
        } else if (type == QLatin1String("d")) {
            // Typed dates are ISO text, so neither the cell's style nor the workbook's date system
            // plays a part. Midnight counts as a date without a time.
            const QDateTime at = QDateTime::fromString(value.trimmed(), Qt::ISODate);
            const QDate day = at.isValid() ? at.date() : QDate::fromString(value.trimmed(), Qt::ISODate);
            if (!day.isValid())
                return false;
            cell.kind = at.isValid() && at.time() != QTime(0, 0) ? kDateTime : kDate;
            cell.text = cell.kind == kDate ? day.toString(Qt::ISODate)
                                           : at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            return true;
        } else if (type.isEmpty() || type == QLatin1String("n")) {
            if (value.trimmed().isEmpty())
                return true;
            bool ok = false;
            const double n = value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(n))
                return false;
            // A serial that is no date, such as -1, leaves the cell untouched and is kept as a
            // number in spite of its date format.
            if (style >= 0 && style < qsizetype(m_dateStyles.size()) && m_dateStyles[size_t(style)]
                && serialToDate(n, m_date1904, cell))
                return true;
            cell.number = n;
            // Below 2 to the 53rd a double holds whole numbers exactly, so the conversion to
            // qint64 in writeSheet loses nothing. 3.0 is whole, while 2.5 and 1e20 stay numbers.
            cell.kind = n == std::trunc(n) && std::fabs(n) < 9007199254740992.0 ? kWhole : kNumber;
            return true;
        } else {
            return false;
        }
        // Empty text leaves the kind at kNull, and readSheet then drops the cell.
        if (!cell.text.isEmpty())
            cell.kind = kText;
        return true;
    }

    bool writeSheet(QDataStream& stream, const QString& name, std::vector<Cell>& cells)
    {
        // The walk below needs the cells in row and column order. The sort must be stable: cells
        // at the same place keep the file's order, which is what makes the last one win.
        std::stable_sort(cells.begin(), cells.end(), [](const Cell& x, const Cell& y) {
            return x.row != y.row ? x.row < y.row : x.col < y.col;
        });
        quint32 rows = 0;
        quint32 cols = 0;
        for (const Cell& c : cells) {
            rows = std::max(rows, c.row + 1);
            cols = std::max(cols, quint32(c.col) + 1);
        }
        // The grid is as large as its farthest cell demands: one value in the last cell of a sheet
        // asks for 1048576 * 16384 places. Testing the product before writing refuses such a sheet
        // at once.
        m_grid += qint64(rows) * cols;
        if (m_grid > m_limits.gridCells)
            return false;
        stream << true << name << rows << quint16(cols);
        // Counts the bytes of the answer: 16 covers the header's fixed fields, and each character
        // takes two.
        m_answer += 16 + 2 * name.size();
        size_t next = 0;
        for (quint32 r = 0; r < rows; ++r)
            for (quint32 c = 0; c < cols; ++c) {
                // A cell given twice keeps its last value.
                while (next + 1 < cells.size() && cells[next].row == cells[next + 1].row
                       && cells[next].col == cells[next + 1].col)
                    ++next;
                // next walks the sorted list once, side by side with the grid, and moves on only
                // when its cell's place comes up.
                if (next < cells.size() && cells[next].row == r && cells[next].col == c) {
                    const Cell& cell = cells[next++];
                    stream << cell.kind;
                    switch (cell.kind) {
                    case kWhole: stream << qint64(cell.number); m_answer += 9; break;
                    case kNumber: stream << cell.number; m_answer += 9; break;
                    // One byte for the kind, four for the length and two for each character, so
                    // "AB" counts 9. Text and the date kinds are all written this way.
                    default: stream << cell.text; m_answer += 5 + 2 * cell.text.size(); break;
                    }
                } else {
                    stream << quint8(kNull);
                    ++m_answer;
                }
                // Tested after each place, so the answer can pass its bound by one cell before the
                // sheet is refused.
                if (m_answer > m_limits.answerBytes || stream.status() != QDataStream::Ok)
                    return false;
            }
        return true;
    }

    zip_t* m_zip;
    const Limits& m_limits;
    qint64 m_totalRead = 0;
    qint64 m_cellCount = 0;
    qint64 m_grid = 0;
    qint64 m_answer = 0;
    bool m_date1904 = false;
    std::vector<QString> m_strings;
    std::vector<bool> m_dateStyles;
};

} // namespace

// The second signature is the end record, with which an archive without entries begins.
bool looksLikeZip(const QByteArray& head) { return head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06"); }

bool writeSheets(const QString& path, QIODevice& out, const Limits& limits)
{
    int error = 0;
    ZipHandle zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    // An archive that did not open leaves zip null, and no Reader is made.
    return zip && Reader(zip.get(), limits).write(out);
}

bool writeSheets(const QByteArray& bytes, QIODevice& out, const Limits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. The source only borrows the bytes, which must
    // stay unchanged until the archive is closed at the end of this function.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_error_fini(&error);
    if (!source)
        return false;
    zip_error_init(&error);
    ZipHandle zip(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!zip) {
        // Only a successful open hands the source over to the archive. After a failed one it is
        // still ours to free; after a good one, freeing it here too would free it twice.
        zip_source_free(source);
        return false;
    }
    return Reader(zip.get(), limits).write(out);
}

} // namespace modZDOXlsxWorkbook
