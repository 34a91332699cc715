#pragma once
// What the document needs of classes and services built above it or later:
// the designs, the magnetic stripe, the members whose classes belong to
// other subsystems (data session, print options, printer settings,
// drop-down lists), the printer's paper sizes and the template catalogue.
// Their owners register them at start-up; until then the members are
// stand-ins that keep their block's text, and the services answer "none".
#include "core/infPersistent.h"
#include "document/infDocumentMember.h"

#include <QString>
#include <functional>
#include <memory>

class clsTemplateInfo;

namespace modDocumentHooks {

// Save tags of the members kept as stand-ins until registered.
inline constexpr char16_t kSessionTag[] = u"ZDOSession";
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

using MemberMaker = std::function<PersistentPtr()>;
// Registers the class of a member by its save tag; an empty maker puts the
// stand-in back.
void setMemberMaker(const QString& saveTag, MemberMaker maker);
// A new member of that save tag: the registered class, else a stand-in.
PersistentPtr makeMember(const QString& saveTag);

void setDesignsMaker(std::function<DocumentDesignsPtr()> maker);
DocumentDesignsPtr makeDesigns();

void setMagStripeMaker(std::function<MagStripePtr()> maker);
MagStripePtr makeMagStripe();

// The size in mils of a printer paper number; false when the printer does
// not know it (or no printer layer is registered).
using PaperSizeQuery = std::function<bool(int32_t paperNumber, double& width, double& height)>;
void setPaperSizeQuery(PaperSizeQuery query);
bool getPaperSize(int32_t paperNumber, double& width, double& height);

// Chooses the printer paper that fits a page of width by height mils in
// the orientation; false when none fits or no printer layer is registered.
using PaperSelector = std::function<bool(infPersistent& printerSettings, double width, double height,
                                         int32_t orientation)>;
void setPaperSelector(PaperSelector selector);
bool autoSelectPaper(infPersistent& printerSettings, double width, double height, int32_t orientation);

// The template catalogue: whether it holds a product, and its template.
struct TemplateCatalogue {
    std::function<bool(const QString& productName)> isProductPresent;
    std::function<std::shared_ptr<clsTemplateInfo>(const QString& productName)> getLabelData;
};
void setTemplateCatalogue(TemplateCatalogue catalogue);
const TemplateCatalogue& templateCatalogue();

// Forgets every registration (tests).
void resetHooks();

} // namespace modDocumentHooks
