#include "visitor/logs/clsAdminLogEquipment.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtDate.h"
#include "visitor/store/modStoredBlock.h"

QString clsAdminLogEquipment::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", id);
    inner += modBufferIO::writeDate(u"EquipmentDateDue",
                                    dueDate.isValid() ? rt::OleDate::fromDateTime(dueDate) : rt::OleDate());
    inner += modBufferIO::writeValue(u"EquipmentID", equipmentID);
    inner += modBufferIO::writeText(u"EquipmentAssetID", assetID);
    inner += modBufferIO::writeValue(u"PersonLogID", personLogID);
    inner += modBufferIO::writeText(u"EquipmentName", name);
    inner += modBufferIO::writeText(u"EquipmentOwner", owner);
    inner += modBufferIO::writeText(u"Comments", comments);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminLogEquipment::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    const QStringView inner = found ? *found : QStringView(buffer);
    id = modStoredBlock::readInt(inner, u"ID", 0);
    const rt::OleDate due = modBufferIO::readDate(inner, u"EquipmentDateDue");
    dueDate = due == rt::OleDate() ? QDateTime() : due.toDateTime();
    equipmentID = modStoredBlock::readInt(inner, u"EquipmentID", 0);
    assetID = modBufferIO::readText(inner, u"EquipmentAssetID");
    personLogID = modStoredBlock::readInt(inner, u"PersonLogID", 0);
    name = modBufferIO::readText(inner, u"EquipmentName");
    owner = modBufferIO::readText(inner, u"EquipmentOwner");
    comments = modBufferIO::readText(inner, u"Comments");
    return true;
}

bool clsAdminLogEquipment::assignObject(const infPersistent& other)
{
    const auto* entry = dynamic_cast<const clsAdminLogEquipment*>(&other);
    if (!entry)
        return false;
    *this = *entry;
    return true;
}
