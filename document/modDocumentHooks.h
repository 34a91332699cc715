#pragma once
// The document's members whose classes belong to other subsystems (data
// session, print options, printer settings, drop-down lists, magnetic
// stripe) and its designs are made through the object factory by their
// class names: a subsystem that builds one registers its class, and until
// then the member is a stand-in that keeps its block's text. The printer's
// paper sizes and the template catalogue are services
// (document/infDocumentServices.h).
#include "core/taggedtext/infPersistent.h"
#include "document/infDocumentMember.h"

#include <QString>
#include <memory>

class clsTemplateInfo;

namespace modDocumentHooks {

// Save tags of the members.
inline constexpr char16_t kPrintOptionsTag[] = u"PrintOptions";
inline constexpr char16_t kPrinterSettingsTag[] = u"Printer";
inline constexpr char16_t kDropDownListsTag[] = u"DropDownLists";
inline constexpr char16_t kDesignsTag[] = u"Designs";
inline constexpr char16_t kMagStripeTag[] = u"MagStripe";
// Members that live in memory only (never written): the designer's edit
// history and the ID-document scanner's settings, registered by the
// design surface and the scanning subsystem.
inline constexpr char16_t kEditHistoryTag[] = u"EditHistory";
inline constexpr char16_t kScannerTag[] = u"Scanner";

// The class that a member of that save tag is made of ("clsPrintOptions"
// for "PrintOptions"); empty for a tag that is no member.
QString memberClassName(const QString& saveTag);

// A new member of that save tag: the registered class, else a stand-in.
PersistentPtr makeMember(const QString& saveTag);
DocumentDesignsPtr makeDesigns();
MagStripePtr makeMagStripe();

// The printer's paper sizes and choice (the infPaperSizes service).
bool getPaperSize(int32_t paperNumber, double& width, double& height);
bool autoSelectPaper(infPersistent& printerSettings, double width, double height, int32_t orientation);

} // namespace modDocumentHooks
