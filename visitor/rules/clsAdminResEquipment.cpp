/*
 * Turns an equipment item into one tagged block and back under the same keys, and copies one item
 * onto another.
 */
#include "visitor/rules/clsAdminResEquipment.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

QString clsAdminResEquipment::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", id);
    inner += modBufferIO::writeText(u"Name", name);
    inner += modBufferIO::writeText(u"Description", description);
    inner += modBufferIO::writeValue(u"LocationID", locationID);
    inner += modBufferIO::writeText(u"AssetID", assetID);
    inner += modBufferIO::writeBoolean(u"IsInternal", isInternal);
    inner += modBufferIO::writeValue(u"LoanPeriod", loanPeriod);
    inner += modBufferIO::writeBoolean(u"AllowCheckOut", allowCheckOut);
    inner += modBufferIO::writeText(u"Owner", owner);
    inner += modBufferIO::writeBoolean(u"DeleteOnCheckOut", deleteOnCheckOut);
    // The line break comes after the closing tag, so it is not part of the element that readObject
    // extracts.
    return modBufferIO::writeElement(getSaveTag(), inner) + QStringLiteral("\r\n");
}

bool clsAdminResEquipment::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    // Text without the HVEquipment element is taken to be the bare items, so this read does not
    // fail. The view points into the caller's buffer and is used only during this call.
    const QStringView inner = found ? *found : QStringView(buffer);
    id = modStoredBlock::readInt(inner, u"ID", 0);
    name = modBufferIO::readText(inner, u"Name");
    description = modBufferIO::readText(inner, u"Description");
    locationID = modStoredBlock::readInt(inner, u"LocationID", 0);
    assetID = modBufferIO::readText(inner, u"AssetID");
    isInternal = modBufferIO::readBoolean(inner, u"IsInternal", true);
    loanPeriod = modStoredBlock::readInt(inner, u"LoanPeriod", 0);
    allowCheckOut = modBufferIO::readBoolean(inner, u"AllowCheckOut", true);
    owner = modBufferIO::readText(inner, u"Owner");
    deleteOnCheckOut = modBufferIO::readBoolean(inner, u"DeleteOnCheckOut", false);
    return true;
}

// An object of another type is refused and changes nothing. The whole object is assigned at once,
// so a field added to the class is copied without a change here.
bool clsAdminResEquipment::assignObject(const infPersistent& other)
{
    const auto* item = dynamic_cast<const clsAdminResEquipment*>(&other);
    if (!item)
        return false;
    *this = *item;
    return true;
}
