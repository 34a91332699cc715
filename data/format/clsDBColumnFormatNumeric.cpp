/*
 * Keeps the display settings of a numeric column, stores them as one tagged block and applies them
 * to a value's text. The formatting itself is done by modZDOValueFormat; this code only chooses
 * between a custom pattern and the separate settings. A new setting has to be added to writing,
 * reading, comparison and formatting alike.
 */
#include "data/format/clsDBColumnFormatNumeric.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/format/modZDOValueFormat.h"
#include "platform/runtime/rtVariant.h"

QString clsDBColumnFormatNumeric::writeObject() const
{
    QString c;
    c += modBufferIO::writeBoolean(u"FormattingEnabled", m_enabled);
    c += modBufferIO::writeText(u"CustomFormat", m_custom);
    c += modBufferIO::writeValue(u"NumDecimalPlaces", m_decimals);
    c += modBufferIO::writeBoolean(u"IncludeCurrencySymbol", m_currency);
    c += modBufferIO::writeBoolean(u"IncludeLeadingZero", m_leadingZero);
    c += modBufferIO::writeBoolean(u"UseParenthesis", m_parentheses);
    c += modBufferIO::writeBoolean(u"GroupDigits", m_group);
    return modBufferIO::writeElement(getSaveTag(), c) + QStringLiteral("\r\n");
}

bool clsDBColumnFormatNumeric::readObject(const QString& buffer)
{
    // Switches absent from the block read as false, so a block without them leaves formatting off.
    m_enabled = modBufferIO::readBoolean(buffer, u"FormattingEnabled", false);
    m_custom = modBufferIO::readText(buffer, u"CustomFormat");
    m_decimals = rt::roundToInt32(modBufferIO::readValue(buffer, u"NumDecimalPlaces"));
    m_currency = modBufferIO::readBoolean(buffer, u"IncludeCurrencySymbol", false);
    m_leadingZero = modBufferIO::readBoolean(buffer, u"IncludeLeadingZero", false);
    m_parentheses = modBufferIO::readBoolean(buffer, u"UseParenthesis", false);
    m_group = modBufferIO::readBoolean(buffer, u"GroupDigits", false);
    return true;
}

bool clsDBColumnFormatNumeric::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDBColumnFormatNumeric*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsDBColumnFormatNumeric::isSameAs(const clsDBColumnFormatNumeric* o) const
{
    // Compares the stored settings, not their effect: two formats with the same custom pattern but
    // different decimal places count as different, although they display values alike.
    return o && m_enabled == o->m_enabled && m_custom == o->m_custom && m_decimals == o->m_decimals
        && m_currency == o->m_currency && m_leadingZero == o->m_leadingZero && m_parentheses == o->m_parentheses
        && m_group == o->m_group;
}

QString clsDBColumnFormatNumeric::getFormattedData(const QString& value) const
{
    if (!m_enabled)
        return value;
    // A custom pattern takes over completely: decimals, leading zero, parentheses, grouping and
    // currency symbol are then ignored.
    if (!m_custom.isEmpty())
        return modZDOValueFormat::formatNumberPattern(value, m_custom);
    return modZDOValueFormat::formatNumber(value, m_decimals, m_leadingZero, m_parentheses, m_group, m_currency);
}
