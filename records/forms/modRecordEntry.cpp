/*
 * Tests typed text against a column's data type, words the refusal, and builds picture file paths
 * from a record's values. checkText returns a Refusal that refusalText turns into a message, and
 * both ask modBasicControls::checkTextForDataType, so the range quoted comes from the same source
 * as the test. autonamePath cleans each field's text with fileNamePart, then accepts the finished
 * path only if it lies in one of the picture folders.
 */
#include "records/forms/modRecordEntry.h"

#include "core/helpers/modLocale.h"
#include "data/types/modADODataTypes.h"
#include "objects/images/modPicturePaths.h"
#include "platform/runtime/rtDate.h"
#include "shell/startup/infShellHost.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/datetime/modDate.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace modRecordEntry {

namespace {

struct BooleanWord {
    const char* text;
    bool value;
};

// Kept in lower case because parseBoolean lowers the typed text before comparing. Another number,
// such as "2", matches nothing and is refused.
constexpr BooleanWord kBooleanWords[] = {
    {"true", true}, {"yes", true}, {"on", true}, {"1", true}, {"-1", true},
    {"false", false}, {"no", false}, {"off", false}, {"0", false},
};

QString slashed(QString path)
{
    // Backslashes go first, since cleanPath resolves ".." only between separators it knows:
    // "a\..\b" becomes "a/../b" and then "b".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

// True when path lies inside folder (both clean, absolute).
bool isInside(const QString& path, const QString& folder)
{
    // The closing slash keeps "/pics2/a.jpg" from counting as inside "/pics"; the size test below
    // refuses the folder itself.
    const QString f = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path.startsWith(f, Qt::CaseSensitive) && path.size() > f.size();
}

} // namespace

Refusal checkText(int32_t adoType, const QString& text)
{
    if (text.trimmed().isEmpty())
        return Refusal::Accepted;
    if (modADODataTypes::isBooleanDataType(adoType)) {
        bool value = false;
        return parseBoolean(text, value) ? Refusal::Accepted : Refusal::NotABoolean;
    }
    if (modADODataTypes::isNumericDataType(adoType)) {
        switch (modBasicControls::checkTextForDataType(adoType, text)) {
        case 1: return Refusal::NotANumber;
        case 2: return Refusal::OutOfRange;
        default: return Refusal::Accepted;
        }
    }
    if (modADODataTypes::isDateTimeDataType(adoType)) {
        // Only a variant that holds an rt::OleDate counts as a date; a result of another type is a
        // refusal.
        const QVariant value = modDate::getDateTimeValue(text.trimmed());
        return value.typeId() == qMetaTypeId<rt::OleDate>() ? Refusal::Accepted : Refusal::NotADate;
    }
    return Refusal::Accepted;
}

QString refusalText(Refusal refusal, int32_t adoType, const QString& caption)
{
    switch (refusal) {
    case Refusal::NotANumber:
        return modL10::tr(QStringLiteral("\"{%s}\" needs a number."), caption);
    case Refusal::OutOfRange: {
        double minimum = 0;
        double maximum = 0;
        // The "0" is only a carrier: the call is made for the two bounds, and its result is
        // ignored. Bounds that both stay 0 select the message about negative numbers instead of a
        // range.
        modBasicControls::checkTextForDataType(adoType, QStringLiteral("0"), &minimum, &maximum);
        if (minimum == 0 && maximum == 0)
            return modL10::tr(QStringLiteral("\"{%s}\" cannot be negative."), caption);
        return modL10::tr(QStringLiteral("\"{%s}\" needs a number from {%s} to {%s}."), caption,
                          QLocale().toString(qint64(minimum)), QLocale().toString(qint64(maximum)));
    }
    case Refusal::NotABoolean:
        return modL10::tr(QStringLiteral("\"{%s}\" needs True or False."), caption);
    case Refusal::NotADate: {
        // The form the field takes, with a date in it, each kept on one
        // line of the message.
        const QString form = modLocale::shortDateFormat(QLocale());
        QString example = QLocale().toString(QDate::currentDate(), form);
        return modL10::tr(QStringLiteral("\"{%s}\" needs a date. Type it in the form {%s}, for example {%s}."), caption,
                          QString(form).replace(u' ', QChar(0x00A0)), example.replace(u' ', QChar(0x00A0)));
    }
    case Refusal::Accepted: break;
    }
    return {};
}

bool parseBoolean(const QString& text, bool& value)
{
    // The fixed words are tried before the translated ones, so " Yes " is True in every language.
    // When nothing matches, value is left as the caller set it.
    const QString t = text.trimmed().toLower();
    for (const BooleanWord& w : kBooleanWords) {
        if (t == QLatin1String(w.text)) {
            value = w.value;
            return true;
        }
    }
    // The form's own words, in the user's language.
    if (t == modL10::tr(QStringLiteral("True")).toLower()) {
        value = true;
        return true;
    }
    if (t == modL10::tr(QStringLiteral("False")).toLower()) {
        value = false;
        return true;
    }
    return false;
}

QString fileNamePart(const QString& value)
{
    QString part = value.trimmed();
    // An address or drive prefix ("http://", "C:") loses its colon below;
    // the separators and the characters no file name may hold go too.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Traced with "C:\..\a": this step gives "C__.._a", and the dot rule below makes it "C____a".
    part.replace(forbidden, QStringLiteral("_"));
    // ".." (and any run of dots) can name no folder up.
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    part.replace(dots, QStringLiteral("_"));
    // Runs of dots are gone by now, so this catches a single leading one: ".jpg" becomes "_jpg".
    // An empty part skips it.
    if (part.startsWith(QLatin1Char('.')))
        part[0] = QLatin1Char('_');
    return part;
}

QString autonamePath(const QString& format, const std::function<QString(const QString&)>& fieldText,
                     const QStringList& pictureFolders)
{
    if (format.trimmed().isEmpty())
        return {};
    QString name;
    qsizetype at = 0;
    while (at < format.size()) {
        const qsizetype open = format.indexOf(QStringLiteral("<<"), at);
        const qsizetype close = open < 0 ? -1 : format.indexOf(QStringLiteral(">>"), open + 2);
        // A "<<" without its ">>" is no tag; the rest of the format is copied as it stands.
        if (open < 0 || close < 0) {
            name += format.mid(at);
            break;
        }
        name += format.mid(at, open - at);
        // Only field text is cleaned; the format's own slashes survive so that it can name
        // subfolders. A field holding "O/Neil" gives "O_Neil".
        name += fileNamePart(fieldText ? fieldText(format.mid(open + 2, close - open - 2).trimmed()) : QString());
        at = close + 2;
    }
    QStringList folders;
    for (const QString& f : pictureFolders)
        if (!f.trimmed().isEmpty())
            folders << slashed(QFileInfo(slashed(f.trimmed())).absoluteFilePath());
    if (folders.isEmpty())
        return {};
    QString path = slashed(name);
    if (QDir::isRelativePath(path))
        path = folders.first() + QLatin1Char('/') + path;
    // Cleaning again resolves any ".." from the format: "../x.jpg" under "/pics" becomes "/x.jpg",
    // which the loop below refuses.
    path = slashed(QFileInfo(path).absoluteFilePath());
    // Links are followed as far as the path exists.
    const QString canonicalFolder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
    for (const QString& folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist, so a folder not yet made is
        // compared by its plain absolute path.
        const QString inFolder = canonicalFolder.isEmpty() ? QFileInfo(path).path() : canonicalFolder;
        const QString base = canonical.isEmpty() ? folder : canonical;
        if (isInside(inFolder + QLatin1Char('/') + QFileInfo(path).fileName(), base))
            return path;
    }
    return {};
}

QStringList pictureFolders()
{
    auto* host = modServices::Service<infShellHost>::get("modRecordEntry.pictureFolders");
    if (!host)
        return {};
    // Parts are not trimmed here; autonamePath trims them and drops blank ones.
    return host->readSetting(QString::fromLatin1(modPicturePaths::kFoldersSetting), QString())
        .toString()
        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace modRecordEntry
