/*
 * Keeps a location's weekend as a list of day numbers and works out the weekdays as the rest of
 * the week. Reading and assigning both end in setWeekends, which replaces the whole list.
 */
#include "visitor/settings/clsOptionsCalendar.h"

#include "core/taggedtext/modBufferIO.h"
#include "widgets/datetime/modDate.h"

QString clsOptionsCalendar::writeObject() const
{
    rt::clsCollection<QString> days;
    // Numbers become decimal texts, so a weekend of 7 and 1 comes back from its block as "7" and
    // "1".
    for (const QVariant& day : m_weekends)
        days.add(day.toString());
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeCollection(u"Weekends", &days));
}

bool clsOptionsCalendar::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const rt::clsCollection<QString> days = modBufferIO::readCollection(buffer, u"Weekends");
    QVariantList read;
    // The collection counts from 1, unlike the QVariantList being filled.
    for (int i = 1; i <= days.count(); ++i)
        read.append(days.item(i));
    setWeekends(&read);
    return true;
}

bool clsOptionsCalendar::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsOptionsCalendar*>(&other);
    if (!o)
        return false;
    setWeekends(&o->m_weekends);
    return true;
}

void clsOptionsCalendar::setWeekends(const QVariantList* weekends)
{
    if (!weekends)
        return;
    // A copy first: the list given may be this record's own.
    const QVariantList days = *weekends;
    m_weekends = days;
}

QVariantList clsOptionsCalendar::getWeekdays() const
{
    QVariantList result;
    // With the default weekend of 7 and 1 this gives 2 to 6. An empty weekend gives all seven
    // days.
    for (int32_t day = 1; day <= 7; ++day)
        if (!modDate::isWeekdayInSet(day, &m_weekends))
            result.append(day);
    return result;
}

QVariantList clsOptionsCalendar::getEveryday()
{
    return {1, 2, 3, 4, 5, 6, 7};
}
