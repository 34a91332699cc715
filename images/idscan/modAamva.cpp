/*
 * Turns barcode text into fields in stages: it finds the header, reads the version and the
 * directory's size at fixed distances from it, looks for the subfile behind the directory, splits
 * that into elements keyed by their three-character ids, and maps these to fields. The version
 * decides both the header's layout and the order of the date digits. A failure before the mapping
 * ends the reading with an error, while a bad element costs only its own field.
 */
#include "images/idscan/modAamva.h"

#include "images/idscan/modIdDocumentTable.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace modAamva {

namespace {

using namespace modIdDocumentTable;

const QString kNoLicenceData = QStringLiteral("The barcode holds no driver's licence data.");

// The 8-digit dates: ccyyMMdd in version 1 and on Canadian cards,
// MMddccyy on the other cards of later versions.
QString date(const QString& value, bool yearFirst)
{
    // An empty result makes the caller leave the field out. "03141985" with the month first gives
    // "1985-03-14"; "02301990" has eight digits but is no real day, so it gives nothing.
    if (value.size() != 8)
        return {};
    for (QChar c : value)
        if (!c.isDigit())
            return {};
    const QDate d = yearFirst ? QDate::fromString(value, QStringLiteral("yyyyMMdd"))
                              : QDate::fromString(value, QStringLiteral("MMddyyyy"));
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString sex(const QString& value)
{
    // Both the numeric codes and the letters are accepted; another value, such as "9", gives an
    // empty text and so no field.
    if (value == QLatin1String("1") || value.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("M");
    if (value == QLatin1String("2") || value.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("F");
    return {};
}

QString postalCode(QString value)
{
    // Dropping hyphens first lets "12345-6789" and "123456789" take the same path, both ending as
    // "12345-6789". Values of other lengths, such as "K1A 0B1", skip both branches.
    value.remove(QLatin1Char('-'));
    // A 9-digit ZIP code whose extension is all zeros is the 5-digit one.
    if (value.size() == 9 && value.endsWith(QLatin1String("0000")))
        value.chop(4);
    else if (value.size() == 9)
        value.insert(5, QLatin1Char('-'));
    return value;
}

} // namespace

IdDocumentData parse(QStringView text)
{
    IdDocumentData data;
    const qsizetype ansi = text.indexOf(u"ANSI ");
    const qsizetype aamva = text.indexOf(u"AAMVA");
    const qsizetype header = ansi >= 0 ? ansi : aamva;
    // The 15 characters are the 5-character mark, 6 of issuer number, 2 of version and the 2 that
    // follow.
    if (header < 0 || text.size() < header + 15) {
        data.error = kNoLicenceData;
        return data;
    }
    qsizetype pos = header + 5;
    pos += 6; // the issuer identification number
    bool ok = false;
    const int version = text.mid(pos, 2).toInt(&ok);
    if (!ok) {
        data.error = kNoLicenceData;
        return data;
    }
    // From version 2 on, two more digits stand between the version and the entry count. If the
    // text ends before the count, toInt fails and the reading stops with the error.
    pos += 2 + (version >= 2 ? 2 : 0);
    const int entries = text.mid(pos, 2).toInt(&ok);
    if (!ok || entries < 1) {
        data.error = kNoLicenceData;
        return data;
    }
    // Each directory entry takes 10 characters and itself names a subfile type, so the search must
    // start behind them. With the header at 4, version 8 and 2 entries, the count is at 19 and the
    // search starts at 41.
    pos += 2 + 10 * entries;
    // The subfile starts with its type; the offsets of the directory are
    // not trusted (cards in use get them wrong).
    qsizetype start = -1;
    for (QStringView type : {QStringView(u"DL"), QStringView(u"ID")}) {
        const qsizetype at = text.indexOf(type, qMin(pos, text.size()));
        if (at >= 0 && (start < 0 || at < start))
            start = at;
    }
    if (start < 0) {
        data.error = kNoLicenceData;
        return data;
    }
    const bool isId = text.mid(start, 2) == u"ID";
    QHash<QString, QString> elements;
    QString element;
    // Stores the collected element under its first three characters. The first occurrence of an id
    // wins, and pieces shorter than an id are dropped.
    const auto flush = [&] {
        const QString e = element.trimmed();
        if (e.size() >= 3 && !elements.contains(e.left(3)))
            elements.insert(e.left(3), e.mid(3).trimmed());
        element.clear();
    };
    // The first element follows the subfile type directly, hence the skip of 2. Reading runs to
    // the end of the text, so elements of later subfiles are collected too.
    for (QChar c : text.mid(start + 2)) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x1e)) {
            flush();
            continue;
        }
        element += c;
    }
    // The last element may have no terminator behind it and would be lost without this call.
    flush();
    if (elements.isEmpty()) {
        data.error = kNoLicenceData;
        return data;
    }

    const QString country = elements.value(QStringLiteral("DCG"));
    const bool yearFirst = version <= 1 || country == QLatin1String("CAN");
    // Skipping empty values keeps the rule that a field that is present has text; the helpers
    // above rely on it to drop malformed input.
    const auto put = [&](int32_t field, const QString& value) {
        if (!value.isEmpty())
            data.fields.insert(field, value);
    };
    const auto get = [&](const char* id) { return elements.value(QString::fromLatin1(id)); };

    QString last = get("DCS"), first = get("DAC"), middle = get("DAD");
    if (last.isEmpty())
        last = get("DAB");
    if (first.isEmpty()) {
        // Versions 2 and 3: given names in one element, first and middle.
        const QStringList given = get("DCT").split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
        if (!given.isEmpty()) {
            first = given.front();
            // "JOHN PAUL,LEE" gives first name "JOHN" and middle name "PAUL LEE".
            middle = given.mid(1).join(QLatin1Char(' '));
        }
    }
    QString full = get("DAA");
    if (!full.isEmpty() && last.isEmpty()) {
        // Version 1: "LAST,FIRST,MIDDLE".
        const QStringList parts = full.split(QLatin1Char(','));
        last = parts.value(0).trimmed();
        first = parts.value(1).trimmed();
        middle = parts.value(2).trimmed();
    }
    QString suffix = get("DCU");
    if (suffix.isEmpty())
        suffix = get("DAE");
    // A full name with commas is rebuilt in reading order, so "DOE,JOHN,Q" becomes "JOHN Q DOE";
    // one without commas stays as the card gives it.
    if (full.isEmpty() || full.contains(QLatin1Char(','))) {
        QStringList parts;
        for (const QString& p : {first, middle, last, suffix})
            if (!p.isEmpty())
                parts << p;
        full = parts.join(QLatin1Char(' '));
    }
    put(FirstName, first);
    put(MiddleName, middle);
    put(LastName, last);
    put(Suffix, suffix);
    put(FullName, full);
    put(AddressLine1, get("DAG"));
    put(City, get("DAI"));
    put(State, get("DAJ"));
    put(PostalCode, postalCode(get("DAK")));
    put(License, get("DAQ"));
    put(Class, get("DCA").isEmpty() ? get("DAR") : get("DCA"));
    put(DateOfBirth, date(get("DBB"), yearFirst));
    put(Expiration, date(get("DBA"), yearFirst));
    put(IssueDate, date(get("DBD"), yearFirst));
    put(Sex, sex(get("DBC")));
    put(SocialSecurityNumber, get("DBK"));
    // The issuer's part, which OCR of the card's front would read.
    put(CountryShort, country.isEmpty() ? QString() : country);
    // A country code not in the table leaves Jurisdiction out, though CountryShort still carries
    // the code.
    for (const CountryEntry& c : kCountries)
        if (country == QLatin1String(c.code.data(), c.code.size()))
            put(Jurisdiction, QString::fromLatin1(c.name.data(), c.name.size()));
    put(DocumentType, isId ? QStringLiteral("ID") : QStringLiteral("DL"));
    // Set only here, after the early returns, so a result with an error is never marked as read.
    data.read = true;
    return data;
}

} // namespace modAamva
