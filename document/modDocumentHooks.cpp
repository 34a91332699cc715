/*
 * Makes document members by save tag: the tag is mapped to a class name, the object factory is
 * asked for that class, and an opaque object carrying the tag takes its place when the factory
 * gives none. Callers therefore get a usable pointer whether or not the subsystem has registered
 * its class. Paper questions go to the infPaperSizes service in the same spirit, with false as the
 * answer when there is no service.
 */
#include "document/modDocumentHooks.h"

#include "core/taggedtext/modClasses.h"
#include "document/clsOpaqueMembers.h"
#include "document/infDocumentServices.h"
#include "texts/modServices.h"

namespace modDocumentHooks {
namespace {

struct MemberClass {
    const char16_t* saveTag;
    const char* className;
};

// A tag missing from this table has no class name, so makeMember gives it a clsOpaqueBlock even if
// a class is registered for it.
constexpr MemberClass kMemberClasses[] = {
    {kPrintOptionsTag, "clsPrintOptions"},
    {kPrinterSettingsTag, "clsPrinterSettings"}, {kDropDownListsTag, "clsDropDownLists"},
    {kDesignsTag, "clsCollDesigns"},         {kMagStripeTag, "clsMagStripe"},
    {kScannerTag, "clsScannerScanShell"},
};

// The registered class of the member, or nullptr when none is registered
// (or it is not of the member's kind, which is reported).
template <class T>
std::shared_ptr<T> makeRegistered(const QString& saveTag)
{
    const QString name = memberClassName(saveTag);
    // Asking first keeps an unregistered class a normal case that leads to the fallback, rather
    // than a failed creation.
    if (name.isEmpty() || !modClasses::isClassKnown(name))
        return nullptr;
    return modClasses::kvqCreateObjectAs<T>(name);
}

} // namespace

QString memberClassName(const QString& saveTag)
{
    for (const MemberClass& m : kMemberClasses) {
        if (QStringView(m.saveTag) == saveTag)
            return QString::fromLatin1(m.className);
    }
    return QString();
}

// For example, "Printer" gives a clsPrinterSettings once that class is registered, and until then
// a clsOpaqueBlock tagged "Printer".
PersistentPtr makeMember(const QString& saveTag)
{
    if (PersistentPtr m = makeRegistered<infPersistent>(saveTag))
        return m;
    return std::make_shared<clsOpaqueBlock>(saveTag);
}

DocumentDesignsPtr makeDesigns()
{
    const QString tag = QStringView(kDesignsTag).toString();
    if (DocumentDesignsPtr d = makeRegistered<infDocumentDesigns>(tag))
        return d;
    return std::make_shared<clsOpaqueDesigns>(tag);
}

MagStripePtr makeMagStripe()
{
    const QString tag = QStringView(kMagStripeTag).toString();
    if (MagStripePtr m = makeRegistered<infMagStripe>(tag))
        return m;
    return std::make_shared<clsOpaqueMagStripe>(tag);
}

bool getPaperSize(int32_t paperNumber, double& width, double& height)
{
    const auto* papers = modServices::Service<infPaperSizes>::get("modDocumentHooks.getPaperSize");
    // Without the service, width and height are left untouched, so use them only after true.
    return papers && papers->paperSize(paperNumber, width, height);
}

bool autoSelectPaper(infPersistent& printerSettings, double width, double height, int32_t orientation)
{
    const auto* papers = modServices::Service<infPaperSizes>::get("modDocumentHooks.autoSelectPaper");
    return papers && papers->autoSelectPaper(printerSettings, width, height, orientation);
}

} // namespace modDocumentHooks
