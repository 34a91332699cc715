#include "document/modDocumentHooks.h"

#include "document/clsOpaqueMembers.h"

#include <QHash>

namespace modDocumentHooks {
namespace {

struct State {
    QHash<QString, MemberMaker> members;
    std::function<DocumentDesignsPtr()> designs;
    std::function<MagStripePtr()> magStripe;
    PaperSizeQuery paperSize;
    PaperSelector paperSelector;
    TemplateCatalogue catalogue;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void setMemberMaker(const QString& saveTag, MemberMaker maker)
{
    if (maker)
        state().members.insert(saveTag, std::move(maker));
    else
        state().members.remove(saveTag);
}

PersistentPtr makeMember(const QString& saveTag)
{
    const auto it = state().members.constFind(saveTag);
    if (it != state().members.constEnd()) {
        if (PersistentPtr m = (*it)())
            return m;
    }
    return std::make_shared<clsOpaqueBlock>(saveTag);
}

void setDesignsMaker(std::function<DocumentDesignsPtr()> maker) { state().designs = std::move(maker); }

DocumentDesignsPtr makeDesigns()
{
    if (state().designs) {
        if (DocumentDesignsPtr d = state().designs())
            return d;
    }
    return std::make_shared<clsOpaqueDesigns>(QStringView(kDesignsTag).toString());
}

void setMagStripeMaker(std::function<MagStripePtr()> maker) { state().magStripe = std::move(maker); }

MagStripePtr makeMagStripe()
{
    if (state().magStripe) {
        if (MagStripePtr m = state().magStripe())
            return m;
    }
    return std::make_shared<clsOpaqueMagStripe>(QStringView(kMagStripeTag).toString());
}

void setPaperSizeQuery(PaperSizeQuery query) { state().paperSize = std::move(query); }

bool getPaperSize(int32_t paperNumber, double& width, double& height)
{
    return state().paperSize && state().paperSize(paperNumber, width, height);
}

void setPaperSelector(PaperSelector selector) { state().paperSelector = std::move(selector); }

bool autoSelectPaper(infPersistent& printerSettings, double width, double height, int32_t orientation)
{
    return state().paperSelector && state().paperSelector(printerSettings, width, height, orientation);
}

void setTemplateCatalogue(TemplateCatalogue catalogue) { state().catalogue = std::move(catalogue); }

const TemplateCatalogue& templateCatalogue() { return state().catalogue; }

void resetHooks() { state() = State(); }

} // namespace modDocumentHooks
