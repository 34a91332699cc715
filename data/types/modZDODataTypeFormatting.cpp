/*
 * Works out which data formats and data types a kind of database offers, and turns type codes,
 * names and descriptions into one another. The facts sit in constant tables; the code adds the
 * support test for each kind of source and the choice of candidate list for each format. A
 * format's types are its candidates that pass isDataTypeSupportedByDBType, and a database's
 * formats are those whose list is not empty. Names serve as exact English keys, while descriptions
 * go through the localisation.
 */
#include "data/types/modZDODataTypeFormatting.h"

#include "data/sources/modZDODBTypeDbase.h"
#include "data/sources/modZDODBTypeExcel.h"
#include "data/sources/modZDODBTypeFoxpro.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDODBTypes.h"
#include "data/types/modZDODataTypeFormattingTable.h"
#include "texts/modL10.h"

#include <QDate>
#include <QRegularExpression>
#include <span>

namespace modZDODataTypeFormatting {

namespace {

using namespace modZDODataTypeFormattingTable;

QStringList candidates(std::span<const int32_t> codes, int32_t dbType)
{
    // Keeps the order of the candidate array, so that array decides which type is listed first.
    QStringList out;
    for (int32_t c : codes)
        if (isDataTypeSupportedByDBType(c, dbType))
            out << getDataTypeName(c);
    return out;
}

QString notSupported(const QString& text) { return modL10::getLocalizedString(QString::fromLatin1(kNotSupported), {text}); }

} // namespace

bool isDataTypeSupportedByDBType(int32_t adoType, int32_t dbType)
{
    switch (dbType) {
    // These three codes share the Jet rules.
    case -1:
    case 0:
    case 1: return modZDODBTypes::isJetDataTypeSupported(adoType);
    case 2: return modZDODBTypeExcel::isDataTypeSupported(adoType);
    case 3: return modZDODBTypeText::isDataTypeSupported(adoType);
    case 4: return modZDODBTypeDbase::isDataTypeSupported(adoType);
    case 5: return modZDODBTypeFoxpro::isDataTypeSupported(adoType);
    // These kinds accept any code, even one without a row in kTypes.
    case 7:
    case 8:
    case 9:
    case 10: return true;
    default: break;
    }
    // A kind not listed above, 6 for instance, supports no type, so getDataFormatsForDBType gives
    // an empty list for it.
    return false;
}

QStringList getDataTypesForDataFormat(int32_t dbType, const QString& f)
{
    if (f == QLatin1String("Text") || f == QLatin1String("Image Path"))
        return candidates(kTextCandidates, dbType);
    if (f == QLatin1String("Number"))
        return candidates(kNumberCandidates, dbType);
    if (f == QLatin1String("AutoNumber"))
        return candidates(kAutoNumberCandidates, dbType);
    if (f == QLatin1String("Boolean"))
        return candidates(kBooleanCandidates, dbType);
    if (f == QLatin1String("Date/Time"))
        return candidates(kDateCandidates, dbType);
    if (f == QLatin1String("Image Data") || f == QLatin1String("Binary Data"))
        return candidates(kImageCandidates, dbType);
    // Text types come before the numeric ones; the two arrays share no code, so no type is listed
    // twice.
    if (f == QLatin1String("Barcode"))
        return candidates(kTextCandidates, dbType) + candidates(kBarcodeNumbers, dbType);
    // An unknown format gives a list of one entry, not an empty one. A row added to kFormats
    // without a branch here would therefore be offered for every kind of database.
    return {QString::fromLatin1(kUnknownFormat)};
}

QStringList getDataFormatsForDBType(int32_t dbType)
{
    QStringList out;
    for (const FormatRow& f : kFormats)
        if (!getDataTypesForDataFormat(dbType, QString::fromLatin1(f.name)).isEmpty())
            out << QString::fromLatin1(f.name);
    return out;
}

clsBoxList listDataTypesForDataFormat(const QString& dataFormat, int32_t dbType)
{
    clsBoxList box;
    box.fillWith(getDataTypesForDataFormat(dbType, dataFormat));
    return box;
}

bool isAutoNumberDataFormat(const QString& f) { return f == QLatin1String("AutoNumber"); }
bool isImagePathDataFormat(const QString& f) { return f == QLatin1String("Image Path"); }

int32_t getDataTypeFromName(const QString& name)
{
    for (const TypeRow& t : kTypes)
        if (name == QLatin1String(t.name))
            return t.code;
    return 0;
}

QString getDataTypeName(int32_t type)
{
    for (const TypeRow& t : kTypes)
        if (t.code == type)
            return QString::fromLatin1(t.name);
    // This text is no type name: passed to getDataTypeFromName it gives 0, the code of "Empty".
    return QString::fromLatin1(kUnknownFormat);
}

QString getDataFormatDescription(const QString& dataFormat)
{
    for (const FormatRow& f : kFormats)
        if (dataFormat == QLatin1String(f.name))
            return modL10::getLocalizedString(QString::fromLatin1(f.description));
    return notSupported(dataFormat);
}

QString getDataTypeDescription(const QString& typeName)
{
    for (const TypeRow& t : kTypes) {
        if (typeName != QLatin1String(t.name))
            continue;
        // A known type without a description, such as "Variant", ends up with the same text as an
        // unknown name.
        if (!t.description)
            break;
        // Only this row's description holds a placeholder, so it alone is given an argument.
        if (t.code == 7)
            return modL10::getLocalizedString(QString::fromLatin1(t.description),
                                              {QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"))});
        // The Unicode types' keys lack the blank after their first sentence
        // ("value.String"); the English shown gets it, a translation has
        // its own wording.
        QString shown = modL10::getLocalizedString(QString::fromLatin1(t.description));
        // Needs a lower-case letter, a dot and "String " with no blank between: "value.String
        // will" becomes "value. String will", while text already spaced does not match. Being
        // static, the expression is built once.
        static const QRegularExpression joined(QStringLiteral("([a-z])\\.(String )"));
        return shown.replace(joined, QStringLiteral("\\1. \\2"));
    }
    return notSupported(typeName);
}

} // namespace modZDODataTypeFormatting
