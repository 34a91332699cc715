/*
 * Turns a time of day into the field's printed text and keeps the field's settings in its tagged
 * text block. getFieldValue passes the context's system time to generateTime, which shifts it
 * first and formats it afterwards. readObject and writeObject must agree on their keys.
 */
#include "fields/kinds/clsVFTime.h"

#include "core/taggedtext/modBufferIO.h"
#include "fields/kinds/modVFFormat.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtVariant.h"

namespace {

// Halves round to even, 0.5 to 0 and 1.5 to 2, and a value without an int32 result becomes 0.
int32_t wholeNumber(QStringView buffer, QStringView key)
{
    return rt::toInt32(rt::roundHalfEven(modBufferIO::readValue(buffer, key))).value_or(0);
}

// A time carries no date: the day of the runtime's zero date.
const QDate kZeroDay(1899, 12, 30);

} // namespace

bool clsVFTime::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsVFTime*>(&other);
    if (!source)
        return false;
    if (source != this)
        *this = *source;
    return true;
}

bool clsVFTime::readObject(const QString& buffer)
{
    m_timeFormat = wholeNumber(buffer, u"TimeFormat");
    m_formatString = modBufferIO::readText(buffer, u"FormatString");
    m_timeFormula = wholeNumber(buffer, u"TimeFormula");
    m_adjustment = wholeNumber(buffer, u"Adjustment");
    m_adjustmentUnit = modBufferIO::readText(buffer, u"AdjustmentUnit");
    return true;
}

QString clsVFTime::writeObject() const
{
    QString content = modBufferIO::writeValue(u"TimeFormat", m_timeFormat);
    content += modBufferIO::writeText(u"FormatString", m_formatString);
    content += modBufferIO::writeValue(u"TimeFormula", m_timeFormula);
    content += modBufferIO::writeValue(u"Adjustment", m_adjustment);
    content += modBufferIO::writeText(u"AdjustmentUnit", m_adjustmentUnit);
    return modBufferIO::writeElement(getSaveTag(), content);
}

QString clsVFTime::generateTime(const QTime& time, const QLocale& locale) const
{
    if (!time.isValid())
        return QString();
    // A QDateTime lets a shift run past midnight into the next day: 23:59:30 plus 45 seconds
    // becomes 00:00:15. UTC has no daylight-saving gaps to disturb the sum.
    QDateTime value(kZeroDay, time, Qt::UTC);
    // Formula 1 adds, 2 subtracts, 0 leaves the time alone and any other prints nothing. If
    // addInterval gives no result, the time is printed unshifted.
    if (m_timeFormula == 1 || m_timeFormula == 2) {
        const int64_t amount = m_timeFormula == 1 ? int64_t(m_adjustment) : -int64_t(m_adjustment);
        if (const auto r = modVFFormat::addInterval(m_adjustmentUnit, amount, value))
            value = *r;
    } else if (m_timeFormula != 0) {
        return QString();
    }
    if (m_formatString.isEmpty())
        return modVFFormat::generalTime(value.time(), locale);
    return modVFFormat::formatDateTime(value, m_formatString, locale);
}

QString clsVFTime::getFieldValue(clsDrawContext& context)
{
    return generateTime(context.getDataSet().getSystemData().getTime());
}
