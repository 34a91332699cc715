/*
 * Turns a calendar date into the field's printed text and moves the field's settings to and from
 * its tagged text block. getFieldValue hands the context's system date to generateDate, which
 * shifts it, formats it and capitalises the result, in that order. readObject and writeObject use
 * the same six keys, so a key changed in one must change in the other.
 */
#include "fields/kinds/clsVFDate.h"

#include "core/taggedtext/modBufferIO.h"
#include "fields/kinds/modVFFormat.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtVariant.h"

namespace {

// Halves round to the even neighbour, so 2.5 reads as 2 and 3.5 as 4; a value without an int32
// result becomes 0.
int32_t wholeNumber(QStringView buffer, QStringView key)
{
    return rt::toInt32(rt::roundHalfEven(modBufferIO::readValue(buffer, key))).value_or(0);
}

} // namespace

bool clsVFDate::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsVFDate*>(&other);
    if (!source)
        return false;
    if (source != this)
        *this = *source;
    return true;
}

bool clsVFDate::readObject(const QString& buffer)
{
    m_dateFormat = wholeNumber(buffer, u"DateFormat");
    m_formatString = modBufferIO::readText(buffer, u"FormatString");
    m_capitalize = modBufferIO::readBoolean(buffer, u"AreCapitalizedWords", false);
    m_dateFormula = wholeNumber(buffer, u"DateFormula");
    m_adjustment = wholeNumber(buffer, u"Adjustment");
    m_adjustmentUnit = modBufferIO::readText(buffer, u"AdjustmentUnit");
    return true;
}

QString clsVFDate::writeObject() const
{
    QString content = modBufferIO::writeValue(u"DateFormat", m_dateFormat);
    content += modBufferIO::writeText(u"FormatString", m_formatString);
    content += modBufferIO::writeBoolean(u"AreCapitalizedWords", m_capitalize);
    content += modBufferIO::writeValue(u"DateFormula", m_dateFormula);
    content += modBufferIO::writeValue(u"Adjustment", m_adjustment);
    content += modBufferIO::writeText(u"AdjustmentUnit", m_adjustmentUnit);
    return modBufferIO::writeElement(getSaveTag(), content);
}

QString clsVFDate::generateDate(const QDate& date, const QLocale& locale) const
{
    if (!date.isValid())
        return QString();
    QDate moved = date;
    // Formula 1 adds the adjustment and 2 subtracts it, so an adjustment of 3 under formula 2
    // passes -3. Widening before the negation keeps INT32_MIN from overflowing. When addInterval
    // gives no result, the date stays unmoved.
    if (m_dateFormula == 1 || m_dateFormula == 2) {
        const int64_t amount = m_dateFormula == 1 ? int64_t(m_adjustment) : -int64_t(m_adjustment);
        if (const auto r = modVFFormat::addInterval(m_adjustmentUnit, amount, QDateTime(date, QTime(0, 0), Qt::UTC)))
            moved = r->date();
    } else if (m_dateFormula != 0) {
        // An unknown formula prints nothing rather than an unshifted date.
        return QString();
    }
    QString text = m_formatString.isEmpty()
                       ? modVFFormat::shortDate(moved, locale)
                       : modVFFormat::formatDateTime(QDateTime(moved, QTime(0, 0), Qt::UTC), m_formatString, locale);
    if (m_capitalize)
        text = locale.toUpper(text);
    return text;
}

QString clsVFDate::getFieldValue(clsDrawContext& context)
{
    return generateDate(context.getDataSet().getSystemData().getDate());
}
