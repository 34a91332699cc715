/*
 * Translates between the codes and stored values of filter criteria and the texts shown in the
 * grid. categoryOf sorts a column's type into one of five categories, and the method lists, the
 * displayed values and the validity check all branch on that result. The FromUI functions turn
 * cell texts into stored ones and the ToUI functions go the other way, with dates passing through
 * dateFromUI in both directions. Nothing is kept between calls.
 */
#include "records/query/modFilterLists.h"
#include "core/helpers/modLocale.h"

#include "data/filter/modZDOMatch.h"
#include "data/types/modADODataTypes.h"
#include "texts/modL10.h"
#include "widgets/datetime/modDate.h"

#include <QDateTime>
#include <QLocale>

namespace modFilterLists {

namespace {

// The order here is the order of the drop-down list. In condition mode entries() drops 19 to 21,
// which leaves 12, 13, 15, 22, 14.
constexpr int32_t kTextMethods[] = {12, 19, 13, 20, 15, 22, 14, 21};
constexpr int32_t kDateMethods[] = {16, 17, 18, 23, 24, 25};
constexpr int32_t kBooleanMethods[] = {2, 3};
constexpr int32_t kBinaryMethods[] = {26, 27};
constexpr int32_t kNumberMethods[] = {0, 2, 4, 1, 5, 3};

// N is deduced from the table passed in, so a code added to a table needs no count changed.
template <std::size_t N>
QList<Entry> entries(const int32_t (&codes)[N], bool skipNegatedWith = false)
{
    QList<Entry> out;
    for (const int32_t code : codes)
        if (!(skipNegatedWith && code >= 19 && code <= 21))
            out.append({compareMethodText(code), code});
    return out;
}

} // namespace

// Number is also the fallback: a type none of the four tests recognises lands there, so the
// category alone does not prove a column numeric.
Category categoryOf(int32_t t)
{
    if (modADODataTypes::isTextDataType(t))
        return Category::Text;
    if (modADODataTypes::isDateTimeDataType(t))
        return Category::DateTime;
    if (modADODataTypes::isBooleanDataType(t))
        return Category::Boolean;
    if (modADODataTypes::isBinaryDataType(t))
        return Category::Binary;
    return Category::Number;
}

QString compareMethodText(int32_t code)
{
    // Codes below 12 return untranslated. The two date ranges must cover every code of
    // kDateMethods: one missing from them would be looked up without its {#date} mark, or with
    // {#blank} from 26 up.
    const QString name = modZDO::getCompareMethodName(code);
    if (code < 12 || name.isEmpty())
        return name;
    // The date and the blank comparisons share short words with other
    // texts of the program ("On", "Is"); their meaning tells them apart.
    if ((code >= 16 && code <= 18) || (code >= 23 && code <= 25))
        return modL10::getLocalizedString(name + QStringLiteral("{#date}"));
    if (code >= 26)
        return modL10::getLocalizedString(name + QStringLiteral("{#blank}"));
    return modL10::getLocalizedString(name);
}

QList<Entry> compareMethods(int32_t adoType, bool conditionMode)
{
    switch (categoryOf(adoType)) {
    case Category::Text: return entries(kTextMethods, conditionMode);
    case Category::DateTime: return entries(kDateMethods);
    case Category::Boolean: return entries(kBooleanMethods);
    case Category::Binary: return entries(kBinaryMethods);
    case Category::Number: break;
    }
    return entries(kNumberMethods);
}

QList<Entry> logicalOperations()
{
    return {{QString(), 0}, {QStringLiteral("END"), 1}, {QStringLiteral("AND"), 2}, {QStringLiteral("OR"), 3}};
}

// An unknown code gives the same empty text as the blank operation 0.
QString logicalOperationText(int32_t op)
{
    for (const Entry& e : logicalOperations())
        if (e.second == op)
            return e.first;
    return QString();
}

// Spaces and case do not matter: " TRUE " becomes .T. for FoxPro, -1 for Access and 1 for any
// other source.
QString booleanFromUI(const QString& display, int32_t sourceType)
{
    const bool yes = display.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    if (sourceType == kFoxProSource)
        return yes ? QStringLiteral(".T.") : QStringLiteral(".F.");
    if (sourceType == kAccessSource)
        return yes ? QStringLiteral("-1") : QStringLiteral("0");
    return yes ? QStringLiteral("1") : QStringLiteral("0");
}

QString booleanToUI(const QString& stored)
{
    const QString s = stored.trimmed();
    if (s.compare(QLatin1String(".T."), Qt::CaseInsensitive) == 0)
        return QStringLiteral("True");
    if (s.compare(QLatin1String(".F."), Qt::CaseInsensitive) == 0)
        return QStringLiteral("False");
    // toInt clears ok for an empty or non-numeric text, which keeps such a text from being read as
    // 0 and shown as False. Other numbers, such as 2, show empty as well.
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        return QString();
    if (n == 0)
        return QStringLiteral("False");
    return n == 1 || n == -1 ? QStringLiteral("True") : QString();
}

// Only the whole word matches, in any case and without trimming; any other text is stored
// unchanged.
QString binaryFromUI(const QString& display)
{
    return display.compare(QLatin1String("Blank"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL") : display;
}

QString binaryToUI(const QString& stored)
{
    return stored.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Blank") : stored;
}

QString dateFromUI(const QString& display)
{
    const QString text = display.trimmed();
    rt::OleDate value;
    if (!modDate::readDateTime(QVariant(text), value)) {
        // The form the refusal of a date names, in any language.
        const QDate named = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
        if (!named.isValid())
            return QString();
        value = rt::OleDate::fromDate(named);
    }
    // Midnight counts as no time of day: 7 March 2024 at 00:00 gives "2024-03-07", at 14:30
    // "2024-03-07 14:30:00".
    const QDateTime at = value.toDateTime();
    if (!at.isValid())
        return QString();
    return at.time() == QTime(0, 0) ? at.date().toString(QStringLiteral("yyyy-MM-dd"))
                                    : at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The stored text is first brought to ISO form, so a date saved in another readable form is shown
// the same way. Empty means unreadable, and valueToUI then falls back to the stored text.
QString dateToUI(const QString& stored)
{
    const QString iso = dateFromUI(stored);
    return iso.isEmpty() ? QString() : modDate::getDateText(QVariant(iso));
}

QString valueToUI(int32_t valueType, const QString& stored, int32_t compareMethod, int32_t adoType)
{
    if (valueType == 1)
        return stored;
    // Must precede the category tests: booleanToUI would turn NULL into an empty text.
    if ((compareMethod == 26 || compareMethod == 27) && stored.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Blank");
    if (categoryOf(adoType) == Category::Boolean)
        return booleanToUI(stored);
    if (categoryOf(adoType) == Category::DateTime) {
        const QString shown = dateToUI(stored);
        return shown.isEmpty() ? stored : shown;
    }
    return stored;
}

// An empty cell suits every type. The lower-cased copy serves the Boolean and number tests, while
// dates are read from the text as typed.
bool isValidColumnValue(const QString& text, int32_t adoType)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return true;
    const QLocale locale;
    switch (categoryOf(adoType)) {
    case Category::Boolean: return t == QLatin1String("true") || t == QLatin1String("false");
    case Category::DateTime:
        // A date as the program shows it (its year in four digits, or its
        // month by name) or as a user types one.
        if (locale.toDate(text.trimmed(), modLocale::shortDateFormat(locale)).isValid()
            || !dateFromUI(text).isEmpty())
            return true;
        // The readings are tried in turn and one success is enough; a time without a date passes
        // too.
        for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            if (locale.toDate(text.trimmed(), format).isValid() || locale.toDateTime(text.trimmed(), format).isValid()
                || locale.toTime(text.trimmed(), format).isValid())
                return true;
        }
        return QDate::fromString(text.trimmed(), Qt::ISODate).isValid()
            || QDateTime::fromString(text.trimmed(), Qt::ISODate).isValid();
    case Category::Number:
        // Types that reached Number only as the fallback are accepted unchecked.
        if (!modADODataTypes::isNumericDataType(adoType))
            return true;
        {
            // The second reading overwrites ok, so either form will do: with a decimal comma in
            // the locale, "1,5" passes the first and "1.5" can still pass through the C locale.
            bool ok = false;
            locale.toDouble(t, &ok);
            if (!ok)
                QLocale::c().toDouble(t, &ok);
            return ok;
        }
    default: return true;
    }
}

} // namespace modFilterLists
