#pragma once
// The weekend of one location: the weekday numbers (1 Sunday to 7 Saturday)
// that are its weekend, block "OptionsCalendar" of the location's
// preferences. Access rules whose days are the location's weekdays or its
// weekend read them here. Entries may be numbers or their decimal texts
// (a list read from a block holds texts); they are compared as numbers.
#include "core/taggedtext/infPersistent.h"

#include <QVariantList>

class clsOptionsCalendar : public infPersistent {
public:
    clsOptionsCalendar() = default;

    QString className() const override { return QStringLiteral("clsOptionsCalendar"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsCalendar"); }
    QString writeObject() const override;
    // An empty text keeps the weekend; a block without "Weekends" (or with
    // none counted) empties it.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Replaces the weekend with the given days, in their order; nullptr
    // changes nothing.
    void setWeekends(const QVariantList* weekends);
    const QVariantList& getWeekends() const { return m_weekends; }
    // The days 1 to 7, ascending, that are not weekend days.
    QVariantList getWeekdays() const;
    static QVariantList getEveryday();

private:
    QVariantList m_weekends{7, 1};
};
