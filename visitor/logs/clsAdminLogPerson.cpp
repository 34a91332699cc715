#include "visitor/logs/clsAdminLogPerson.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtDate.h"
#include "visitor/store/modStoredBlock.h"

void clsAdminLogPerson::setReportField(int32_t index, const QString& value)
{
    if (index >= 1 && index <= 8)
        reportFields[static_cast<size_t>(index - 1)] = value;
}

QString clsAdminLogPerson::getReportField(int32_t index) const
{
    return index >= 1 && index <= 8 ? reportFields[static_cast<size_t>(index - 1)] : QString();
}

void clsAdminLogPerson::setReportFields(const QStringList& values)
{
    for (int i = 0; i < values.size() && i < 8; ++i)
        reportFields[static_cast<size_t>(i)] = values[i];
}

QStringList clsAdminLogPerson::getReportFields() const
{
    return QStringList(reportFields.begin(), reportFields.end());
}

QString clsAdminLogPerson::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"ID", id);
    c += writeValue(u"Action", static_cast<int32_t>(action));
    c += writeValue(u"Flag", flag);
    c += writeValue(u"Result", static_cast<int32_t>(result));
    c += writeDate(u"DateOfEvent", rt::OleDate::fromDateTime(dateOfEvent));
    c += writeValue(u"UserID", userID);
    c += writeValue(u"LocationID", locationID);
    c += writeValue(u"CardSourceID", cardSourceID);
    c += writeText(u"CardHolderID", cardHolderID);
    c += writeText(u"Comments", comments);
    rt::clsCollection<QString> fields;
    for (const QString& f : reportFields)
        fields.add(f);
    c += writeCollection(u"RF", &fields);
    return writeElement(getSaveTag(), c);
}

bool clsAdminLogPerson::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    if (buffer.isEmpty())
        return false;
    // The report fields first, then cut out, so their items are never read
    // as the entry's own keys.
    QString own = buffer;
    if (isElementPresent(buffer, u"RF")) {
        const rt::clsCollection<QString> items = readCollection(buffer, u"RF");
        QStringList values;
        for (int i = 1; i <= items.count(); ++i)
            values.append(items.item(i));
        setReportFields(values);
        const qsizetype from = own.indexOf(QStringLiteral("<RF>"));
        const qsizetype to = own.indexOf(QStringLiteral("</RF>"), from);
        if (from >= 0 && to > from)
            own.remove(from, to + 5 - from);
    }
    id = modStoredBlock::readInt(own, u"ID", 0);
    action = static_cast<LogAction>(modStoredBlock::readInt(own, u"Action", 0));
    flag = modStoredBlock::readInt(own, u"Flag", 0);
    result = static_cast<LogResult>(modStoredBlock::readInt(own, u"Result", 0));
    dateOfEvent = readDate(own, u"DateOfEvent").toDateTime();
    userID = modStoredBlock::readInt(own, u"UserID", 0);
    locationID = modStoredBlock::readInt(own, u"LocationID", 0);
    cardSourceID = modStoredBlock::readInt(own, u"CardSourceID", 0);
    cardHolderID = readText(own, u"CardHolderID");
    comments = readText(own, u"Comments");
    return true;
}

bool clsAdminLogPerson::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogPerson*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
