#include "app/clsAccessRights.h"

#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "core/taggedtext/modBufferIO.h"
#include "texts/modMessages.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/logs/clsAdminLogDefinition.h"

#include <algorithm>
#include <vector>

namespace {

using modCompanyRights::Right;

// The rights of which one lets the user change the member: those of the
// commands that edit it.
QList<Right> rightsOf(clsAdminPrdGlobal::Member member)
{
    switch (member) {
    case clsAdminPrdGlobal::SecurityPolicy:
        return {Right::SecurityPolicy};
    // The next tag is taken as equipment is registered.
    case clsAdminPrdGlobal::SerialAssetTag:
        return {Right::TrackEquipment, Right::CompanySetup};
    case clsAdminPrdGlobal::PersonLogs:
    case clsAdminPrdGlobal::EquipmentLogs:
        return {Right::DefineLogs};
    case clsAdminPrdGlobal::EquipmentLabelList:
        return {Right::Design};
    case clsAdminPrdGlobal::WatchListSettings:
        return {Right::ManageWatchList, Right::CompanySetup};
    case clsAdminPrdGlobal::OptionsHVGlobal:
    case clsAdminPrdGlobal::ReportFields:
    case clsAdminPrdGlobal::SmtpSettings:
    case clsAdminPrdGlobal::MemberCount:
        break;
    }
    return {Right::CompanySetup};
}

// The same logs, each changed at most as a viewer of it keeps it: the
// dates, locations and cardholder groups it was last shown for, and its
// columns' layout.
bool changedAsViewed(const std::shared_ptr<clsItemDescList>& was, const std::shared_ptr<clsItemDescList>& becomes)
{
    if (!was || !becomes || was->getNumberOfItemDescs() != becomes->getNumberOfItemDescs())
        return false;
    for (int32_t position = 1; position <= was->getNumberOfItemDescs(); ++position) {
        const ItemDescPtr a = was->getItemDescAtPosition(position);
        const ItemDescPtr b = becomes->getItemDescAtPosition(position);
        const auto before = a ? std::dynamic_pointer_cast<clsAdminLogDefinition>(a->getItem()) : nullptr;
        const auto after = b ? std::dynamic_pointer_cast<clsAdminLogDefinition>(b->getItem()) : nullptr;
        if (!before || !after || a->getID() != b->getID() || a->getName() != b->getName())
            return false;
        clsAdminLogDefinition viewed;
        viewed.assignObject(*before);
        viewed.getDateChoice().assignObject(after->getDateChoice());
        viewed.getLocationChoice().assignObject(after->getLocationChoice());
        viewed.getCardSourceChoice().assignObject(after->getCardSourceChoice());
        viewed.getZDORecordView().assignObject(after->getZDORecordView());
        if (modBufferIO::comparableText(viewed.writeObject()) != modBufferIO::comparableText(after->writeObject()))
            return false;
    }
    return true;
}

// The serial-number fields of a design, in its order.
std::vector<clsVFSerialNumber*> serialFieldsOf(clsDocument& document)
{
    std::vector<clsVFSerialNumber*> fields;
    clsDrawContext visit;
    visit.setSerialFieldVisitor([&](clsVFSerialNumber& field) { fields.push_back(&field); });
    document.afterJobPrinted(visit);
    return fields;
}

// The design takes the next values a job left in the serial fields that
// move past their jobs; every other field, and everything else of those,
// stays as the design had it.
void takeMovedSerialStarts(clsDocument& design, clsDocument& printed)
{
    const std::vector<clsVFSerialNumber*> mine = serialFieldsOf(design);
    const std::vector<clsVFSerialNumber*> theirs = serialFieldsOf(printed);
    if (mine.size() != theirs.size())
        return;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i]->movesPastJobs())
            mine[i]->setStart(theirs[i]->getStart());
}

// The same equipment labels, each design changed at most as printing it
// changes it: the Print dialog works on the company's own design, which
// keeps the printer and print options chosen there and the records the
// job was given, and a job moves on the serial numbers set to continue
// past it.
bool changedAsPrinted(const std::shared_ptr<clsItemDescList>& was, const std::shared_ptr<clsItemDescList>& becomes)
{
    if (!was || !becomes || was->getNumberOfItemDescs() != becomes->getNumberOfItemDescs())
        return false;
    for (int32_t position = 1; position <= was->getNumberOfItemDescs(); ++position) {
        const ItemDescPtr a = was->getItemDescAtPosition(position);
        const ItemDescPtr b = becomes->getItemDescAtPosition(position);
        if (!a || !b)
            return false;
        clsItemDesc printed;
        printed.assignObject(*a);
        const auto design = std::dynamic_pointer_cast<clsDocument>(printed.getItem());
        const auto after = std::dynamic_pointer_cast<clsDocument>(b->getItem());
        if (design && after) {
            PersistentPtr options = after->getPrintOptions();
            design->assignPrintOptions(options);
            PersistentPtr printer = after->getPrinterSettings();
            design->assignPrinterSettings(printer);
            design->getZDOSession()->setPrintSelection(after->getZDOSession()->getPrintSelection().get());
            takeMovedSerialStarts(*design, *after);
        }
        if (modBufferIO::comparableText(printed.writeObject()) != modBufferIO::comparableText(b->writeObject()))
            return false;
    }
    return true;
}

} // namespace

bool clsAccessRights::mayConfigureLocalSettings() const
{
    return modCompanyRights::isAllowed(Right::LocalSettings);
}

QString clsAccessRights::companyPreferenceRefusal(const QList<clsAdminPrdGlobal::Member>& changed,
                                                  const clsAdminPrdGlobal& was, const clsAdminPrdGlobal& becomes) const
{
    // The account is looked up once for every member.
    const modCompanyRights::LoginCheckScope once;
    const auto allowed = [&](clsAdminPrdGlobal::Member member) {
        const QList<Right> rights = rightsOf(member);
        if (std::any_of(rights.begin(), rights.end(), [](Right r) { return modCompanyRights::isAllowed(r); }))
            return true;
        // A viewer of a log keeps what it was last shown with.
        if (member == clsAdminPrdGlobal::PersonLogs)
            return modCompanyRights::isAllowed(Right::ViewLogs) && changedAsViewed(was.getPersonLogs(), becomes.getPersonLogs());
        if (member == clsAdminPrdGlobal::EquipmentLogs)
            return modCompanyRights::isAllowed(Right::ViewLogs)
                   && changedAsViewed(was.getEquipmentLogs(), becomes.getEquipmentLogs());
        // Who prints a label keeps what the Print dialog chose for it.
        if (member == clsAdminPrdGlobal::EquipmentLabelList)
            return modCompanyRights::isAllowed(Right::Print)
                   && changedAsPrinted(was.getEquipmentLabelList(), becomes.getEquipmentLabelList());
        return false;
    };
    if (std::all_of(changed.begin(), changed.end(), allowed))
        return QString();
    if (modCompanyRights::isCompanyUnreachable())
        return modCompanyRights::companyUnreachableText();
    return modMessages::getMessageNotPermitted();
}
