/*
 * Reads and writes settings kept as "key=value" lines under "[section]" headers. Each operation
 * loads the whole file into a list of lines, finds the section's range and then works on the lines
 * inside it; nothing is kept between calls. Writers change only the lines concerned and save the
 * full list, so comments, blank lines and the order of the rest survive. Names are compared
 * without regard to case, and the first match wins. Reads fall back to a default or an empty
 * result, while exceptions in writers and listings are reported instead of reaching the caller.
 */
#include "core/files/modInitializationFile.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <exception>
#include <new>

namespace modInitializationFile {
namespace {

// Tells the two encodings apart: a file that starts with these bytes is read as UTF-8, one without
// them as Windows-1252.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QString kCrLf = QStringLiteral("\r\n");

// The file's lines without their line ends. The last line end adds no empty line, which save
// relies on when it puts one back.
struct IniText {
    QStringList lines;
};

// Narrower than QString::trimmed, which would take off other white space too. A text of blanks
// alone gives an empty one.
QString trimBlanksAndTabs(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (b < e && blank(text.at(b)))
        ++b;
    while (e > b && blank(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// No settings file is anywhere near this; a larger one is not read.
constexpr int64_t kMaxIniBytes = 16 * 1024 * 1024;

QString nativePath(const QString& filePath)
{
    return modBasicFileOperations::toFileSystemPath(filePath);
}

IniText load(const QString& filePath)
{
    // A file that cannot be read yields no lines, so to the callers it looks like an empty file.
    IniText ini;
    QByteArray bytes;
    if (modRegularFile::read(nativePath(filePath), kMaxIniBytes, bytes) != modRegularFile::Status::Opened)
        return ini;
    // The mark is cut off before decoding; left in place, it would stand before the "[" of a
    // header on the first line and hide that section.
    QString text = bytes.startsWith(kUtf8Bom) ? QString::fromUtf8(bytes.mid(kUtf8Bom.size()))
                                              : rt::cp1252::decode(bytes);
    // The pairs must go first: replacing single "\r" before them would turn each "\r\n" into two
    // line breaks.
    text.replace(kCrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ini.lines = text.split(QLatin1Char('\n'));
    // "a=1\r\n" splits into "a=1" and an empty text. Without dropping the latter, each load and
    // save would add a blank line to the file.
    if (!ini.lines.isEmpty() && ini.lines.last().isEmpty())
        ini.lines.removeLast();
    return ini;
}

// A failed write leaves the old file as it was; like the profile calls it
// is not an error.
void save(const QString& filePath, const IniText& ini)
{
    const QString text = ini.lines.join(kCrLf) + kCrLf;
    // Windows-1252 is used while the text fits it, else UTF-8 with the mark. One value outside
    // Windows-1252 therefore switches the whole file to UTF-8, and load recognises either form.
    const QByteArray bytes = rt::cp1252::fits(text) ? rt::cp1252::encode(text) : kUtf8Bom + text.toUtf8();
    modBasicFileOperations::writeBytesToFile(nativePath(filePath), bytes);
}

// The name of a "[name]" line, or a null text when the line is no header.
QString sectionNameOf(const QString& line)
{
    const QString t = trimBlanksAndTabs(line);
    if (!t.startsWith(QLatin1Char('[')))
        return QString();
    // The last "]" closes the name: a file named "a]b.csv" has its section.
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        return QString();
    // For "[ Main ] x" the last "]" is at 7, so six characters from 1 are taken and trimmed to
    // "Main"; what follows the bracket is ignored.
    const QString name = trimBlanksAndTabs(t.mid(1, close - 1));
    // A null text means "no header" to the callers, so "[]" must come back as empty but not null.
    return name.isNull() ? QStringLiteral("") : name;
}

bool isComment(const QString& line)
{
    return trimBlanksAndTabs(line).startsWith(QLatin1Char(';'));
}

// The key of a "key=value" line, or a null text.
QString keyNameOf(const QString& line)
{
    // Tested before the "=", so a line such as "; size=3" does not count as a key.
    if (isComment(line))
        return QString();
    // The first "=" divides the line: "a=b=c" has the key "a" and the value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    const QString key = trimBlanksAndTabs(line.left(eq));
    return key.isNull() ? QStringLiteral("") : key;
}

// The lines of a section run from header + 1 up to, but not including, end. A header of -1 means
// that the section was not found, and end is then not usable.
struct SectionRange {
    qsizetype header = -1; // line of "[name]"
    qsizetype end = -1;    // first line after the section
};

SectionRange findSection(const IniText& ini, const QString& section)
{
    SectionRange r;
    for (qsizetype i = 0; i < ini.lines.size(); ++i) {
        const QString name = sectionNameOf(ini.lines.at(i));
        if (name.isNull())
            continue;
        // Once the section has been found, the next header of whatever name ends it. For the lines
        // "[A]", "x=1", "[B]", section A gets header 0 and end 2; B gets 2 and 3.
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (sameName(name, section))
            r.header = i;
    }
    // The last section has no header after it and runs to the end of the file.
    if (r.header >= 0)
        r.end = ini.lines.size();
    return r;
}

// Needs a range whose header was found. Comments and lines without "=" have a null name and are
// passed over; -1 means that no line has the key.
qsizetype findKey(const IniText& ini, const SectionRange& r, const QString& key)
{
    for (qsizetype i = r.header + 1; i < r.end; ++i) {
        const QString name = keyNameOf(ini.lines.at(i));
        if (!name.isNull() && sameName(name, key))
            return i;
    }
    return -1;
}

// The last line of a section that is not blank (the header when none).
qsizetype lastFilledLine(const IniText& ini, const SectionRange& r)
{
    // New keys go after this line, which keeps the blank lines before the next header where they
    // are.
    qsizetype last = r.header;
    for (qsizetype i = r.header + 1; i < r.end; ++i)
        if (!trimBlanksAndTabs(ini.lines.at(i)).isEmpty())
            last = i;
    return last;
}

void appendSection(IniText& ini, const QString& section, const QStringList& entries)
{
    // One blank line sets the new section apart, unless the file is empty or already ends with a
    // blank line.
    if (!ini.lines.isEmpty() && !trimBlanksAndTabs(ini.lines.last()).isEmpty())
        ini.lines.append(QString());
    ini.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    ini.lines.append(entries);
}

QString unquoted(const QString& value)
{
    // At least two characters are needed, or a lone quote would match itself as both ends. One
    // pair comes off: ""a"" becomes "a", still quoted, and a text with two different quotes at its
    // ends stays as it is.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// What the profile call hands back for a key: the stored value trimmed and
// without enclosing quotes, else the default's text (which comes back as
// the caller gave it, its quotes taken off like a stored value's).
QString profileString(const QString& section, const QString& key, const QString& defaultText,
                      const QString& filePath)
{
    // Trailing blanks come off before the quotes are looked at, so that a closing quote followed
    // by blanks is still the last character.
    QString fallback = defaultText;
    while (fallback.endsWith(QLatin1Char(' ')))
        fallback.chop(1);
    fallback = unquoted(fallback);
    const IniText ini = load(filePath);
    const SectionRange r = findSection(ini, trimBlanksAndTabs(section));
    if (r.header < 0)
        return fallback;
    const qsizetype at = findKey(ini, r, trimBlanksAndTabs(key));
    if (at < 0)
        return fallback;
    const QString& line = ini.lines.at(at);
    // findKey returns only lines with an "=", so the position is valid. Trimming comes before
    // unquoting, which lets blanks inside the quotes survive.
    return unquoted(trimBlanksAndTabs(line.mid(line.indexOf(QLatin1Char('=')) + 1)));
}

// The leading number of a text: blanks skipped, an optional sign, digits
// and one "." decimal point; 0 when the text starts with none.
double leadingNumber(const QString& text)
{
    QString digits;
    bool seenSign = false;
    bool seenDigit = false;
    bool seenPoint = false;
    for (const QChar c : text) {
        // Blanks are skipped between digits as well: "1 200" reads as 1200.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        // A sign counts only before the first digit or point. In "12-5" the "-" ends the number,
        // giving 12.
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            digits += c;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            // The first character that does not fit ends the number, so "-12.5cm" gives -12.5.
            break;
        }
    }
    // Texts such as "-" or "." passed the loop without a digit and count as 0.
    if (!seenDigit)
        return 0.0;
    bool ok = false;
    const double d = digits.toDouble(&ok);
    return ok ? d : 0.0;
}

bool equalsTrue(const QVariant& value)
{
    // A Boolean is taken as it is. Other values count as True only when they convert to -1, so 1
    // gives False; a value that does not convert gives False too, with the error cleared.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    const double d = rt::cDbl(value, &ok);
    if (!ok) {
        rt::clearError();
        return false;
    }
    return d == -1.0;
}

// The written form; ok is cleared (and the current error set) when the
// value has no text form.
// A default handed to a read is not stored: its enclosing quotes come off
// as a stored value's would (written = false).
QString valueText(const QVariant& value, int32_t kind, bool& ok, bool written = true)
{
    ok = true;
    // Handled before the text conversion, so this kind does not fail: ok stays true whatever the
    // value is.
    if (kind == kindBoolean)
        return equalsTrue(value) ? QStringLiteral("True") : QStringLiteral("False");
    QString text = rt::cStr(value, &ok);
    if (!ok)
        return QString();
    // The reader trims blanks and tabs and takes one pair of enclosing
    // quotes off, so a text it would change so is written inside quotes.
    if (kind != kindNumber && !text.isEmpty()
        && (trimBlanksAndTabs(text) != text || (written && unquoted(text) != text)))
        text = QLatin1Char('"') + text + QLatin1Char('"');
    // A stored text 'x' with its own single quotes is written as "'x'", and the reader, taking off
    // one pair, gives 'x' back. With written false it stays 'x', and profileString then makes it
    // x.
    return text;
}

// Runs the body and turns an exception into a report under the given location. A return inside the
// body leaves only the body, so the calling function carries on after it.
template <class F>
void reporting(const QString& location, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location, &e);
    } catch (...) {
        modCLShare::reportCaught(location, nullptr);
    }
}

} // namespace

// Sizes count one place more than the characters a read keeps: 1024 for a text, 20 for a number
// and 5 for a Boolean, just enough for "False". An unknown kind gets 1, which keeps no characters,
// so readIniTokenValue returns an empty variant for it.
int32_t getIniBufferSize(int32_t kind)
{
    switch (kind) {
    case kindText:
        return 1025;
    case kindNumber:
        return 21;
    case kindBoolean:
        return 6;
    default:
        return 1;
    }
}

namespace {

// A value without a text form gives an empty text here and leaves no error set, unlike
// writeIniTokenValue, which reports it.
QString valueTextOrEmpty(const QVariant& value, int32_t kind, bool written)
{
    try {
        bool ok = true;
        const QString text = valueText(value, kind, ok, written);
        if (!ok)
            rt::clearError();
        return text;
    } catch (...) {
        rt::clearError();
        return QString();
    }
}

} // namespace

// Gives the text as writeIniTokenValue would store it, including quotes it would add.
QString getIniValueText(const QVariant& value, int32_t kind)
{
    return valueTextOrEmpty(value, kind, true);
}

void writeIniTokenValue(const QString& section, const QString& key, const QVariant& value, int32_t kind,
                        const QString& filePath)
{
    reporting(QStringLiteral("writeIniTokenValue"), [&] {
        bool ok = true;
        // The value is converted before the file is loaded, so one without a text form is reported
        // and the file stays unchanged.
        const QString text = valueText(value, kind, ok);
        if (!ok) {
            modCLShare::reportError(QStringLiteral("writeIniTokenValue"), rt::errNumber());
            return;
        }
        const QString sectionName = trimBlanksAndTabs(section);
        const QString keyName = trimBlanksAndTabs(key);
        // With an empty section, key or path nothing is written and nothing is reported.
        if (sectionName.isEmpty() || keyName.isEmpty() || filePath.isEmpty())
            return;
        IniText ini = load(filePath);
        const SectionRange r = findSection(ini, sectionName);
        if (r.header < 0) {
            appendSection(ini, sectionName, {keyName + QLatin1Char('=') + text});
        } else if (const qsizetype at = findKey(ini, r, keyName); at >= 0) {
            const QString& line = ini.lines.at(at);
            // The key keeps the spelling it has in the file: writing 7 for "width" over "Width =
            // 5" gives "Width=7".
            ini.lines[at] = line.left(line.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + text;
        } else {
            // With "[A]" at 0, "x=1" at 1, a blank line at 2 and "[B]" at 3, the new key goes in
            // at 2 and the blank line still separates the sections.
            ini.lines.insert(lastFilledLine(ini, r) + 1, keyName + QLatin1Char('=') + text);
        }
        save(filePath, ini);
    });
}

QVariant readIniTokenValue(const QString& section, const QString& key, const QVariant& defaultValue,
                           int32_t kind, const QString& filePath)
{
    try {
        const int32_t size = getIniBufferSize(kind);
        // The default passes through the same text form, unquoting and cut as a stored value, so
        // both are turned into the result by the code below.
        const QString text =
            profileString(section, key, valueTextOrEmpty(defaultValue, kind, false), filePath).left(size - 1);
        // A key stored with nothing after its "=" ends here too: it gives an invalid variant, not
        // the default.
        if (text.isEmpty())
            return QVariant();
        switch (kind) {
        case kindNumber:
            return leadingNumber(text);
        case kindBoolean: {
            const QString lower = text.toLower();
            if (lower == QStringLiteral("true") || lower == QStringLiteral("1"))
                return true;
            if (lower == QStringLiteral("false") || lower == QStringLiteral("0"))
                return false;
            // A stored text that is none of the four words gives the caller's default in its own
            // type.
            return defaultValue;
        }
        default:
            return text;
        }
    } catch (...) {
        rt::clearError();
        return defaultValue;
    }
}

// Lists the keys in file order. A key that stands twice in the section is added twice, although a
// read by name reaches only the first.
rt::clsCollection<QString> getIniKeyNames(const QString& section, const QString& filePath)
{
    rt::clsCollection<QString> names;
    const QString sectionName = trimBlanksAndTabs(section);
    if (sectionName.isEmpty())
        return names;
    reporting(QStringLiteral("getIniKeyNames"), [&] {
        const IniText ini = load(filePath);
        const SectionRange r = findSection(ini, sectionName);
        if (r.header < 0)
            return;
        for (qsizetype i = r.header + 1; i < r.end; ++i) {
            const QString name = keyNameOf(ini.lines.at(i));
            // Leaves out both lines that are no entry (null) and entries without a name, such as
            // "=5".
            if (!name.isEmpty())
                names.add(name);
        }
    });
    return names;
}

// Loads the file once for the whole section, where readIniTokenValue loads it for each key. The
// pairs keep file order and repeated keys.
QList<std::pair<QString, QString>> getIniSectionEntries(const QString& section, const QString& filePath)
{
    QList<std::pair<QString, QString>> entries;
    const QString sectionName = trimBlanksAndTabs(section);
    if (sectionName.isEmpty())
        return entries;
    reporting(QStringLiteral("getIniSectionEntries"), [&] {
        const IniText ini = load(filePath);
        const SectionRange r = findSection(ini, sectionName);
        if (r.header < 0)
            return;
        // Values are unquoted and cut to 1024 characters, as a text read through readIniTokenValue
        // is.
        const int32_t size = getIniBufferSize(kindText);
        for (qsizetype i = r.header + 1; i < r.end; ++i) {
            const QString& line = ini.lines.at(i);
            const QString name = keyNameOf(line);
            if (!name.isEmpty())
                entries.append({name, unquoted(trimBlanksAndTabs(line.mid(line.indexOf(QLatin1Char('=')) + 1))).left(size - 1)});
        }
    });
    return entries;
}

rt::clsCollection<QString> getIniSectionNames(const QString& filePath)
{
    rt::clsCollection<QString> names;
    reporting(QStringLiteral("getIniSectionNames"), [&] {
        const IniText ini = load(filePath);
        for (const QString& line : ini.lines) {
            const QString name = sectionNameOf(line);
            // Tests for null, not empty, so a "[]" header is listed with an empty name. Headers
            // that repeat are added each time.
            if (!name.isNull())
                names.add(name);
        }
    });
    return names;
}

bool doesIniSectionExist(const QString& section, const QString& filePath)
{
    try {
        const QString sectionName = trimBlanksAndTabs(section);
        if (sectionName.isEmpty())
            return false;
        for (const QString& name : getIniSectionNames(filePath))
            if (sameName(name, sectionName))
                return true;
        return false;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

// Replaces the entries of a section with the lines of sectionText, comments among the old ones
// included. The header line stays as spelled; a missing section is added at the end of the file.
// An empty sectionText leaves the header alone.
void writeIniSectionValue(const QString& section, const QString& sectionText, const QString& filePath)
{
    const QString sectionName = trimBlanksAndTabs(section);
    if (sectionName.isEmpty())
        return;
    reporting(QStringLiteral("writeIniSectionValue"), [&] {
        if (filePath.isEmpty())
            return;
        QString text = sectionText;
        text.remove(QStringLiteral("\r\n\r\n"));
        // Line breaks become null characters, so text divided either way is split by one rule
        // below. The pairs go before the single "\n", or each would leave its "\r" at the end of
        // an entry.
        text.replace(kCrLf, QString(QChar(0)));
        text.replace(QLatin1Char('\n'), QChar(0));
        QStringList entries;
        for (const QString& part : text.split(QChar(0)))
            if (!trimBlanksAndTabs(part).isEmpty())
                entries.append(part);

        IniText ini = load(filePath);
        const SectionRange r = findSection(ini, sectionName);
        if (r.header < 0) {
            appendSection(ini, sectionName, entries);
        } else {
            // Keep the blank lines that separate it from the next section.
            const qsizetype last = lastFilledLine(ini, r);
            // Goes from the bottom up, because each removal shifts the lines below it. The
            // header's index stays valid for the inserts that follow.
            for (qsizetype i = last; i > r.header; --i)
                ini.lines.removeAt(i);
            // Adding i keeps the order: with the header at 0, the entries go in at 1, 2, 3 and so
            // on.
            for (qsizetype i = 0; i < entries.size(); ++i)
                ini.lines.insert(r.header + 1 + i, entries.at(i));
        }
        save(filePath, ini);
    });
}

void clearIniSection(const QString& section, const QString& filePath)
{
    try {
        const QString sectionName = trimBlanksAndTabs(section);
        // The section must exist first, since writeIniSectionValue would otherwise add an empty
        // one. The header remains after clearing, so doesIniSectionExist still finds the section.
        if (sectionName.isEmpty() || !doesIniSectionExist(sectionName, filePath))
            return;
        writeIniSectionValue(sectionName, QString(), filePath);
    } catch (...) {
        rt::clearError();
    }
}

} // namespace modInitializationFile
