#include "document/modDocumentClasses.h"

#include "core/taggedtext/modClasses.h"
#include "document/clsCollObj.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/clsGradientProperties.h"
#include "document/clsObject.h"
#include "document/clsObjectGroup.h"
#include "document/clsPrintability.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modDocumentHooks.h"
#include "document/modObjectKinds.h"
#include "document/modSnapshot.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "platform/runtime/rtError.h"

#include <QTransform>
#include <exception>

namespace modDocumentClasses {
namespace {

// The snapshot: the current design's front side over the whole canvas,
// clipped to the label outline, on white unless the side has its own
// background. The side's background settings are put back in every case.
bool drawFrontSide(const clsDocument& document, QImage& canvas)
{
    const auto page = document.getPageSettings();
    const auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document.getDesigns());
    const DesignPtr design = designs ? designs->getCurrentDesign() : nullptr;
    const CollLayersPtr front = design ? design->getFrontLayers() : nullptr;
    if (!page || !front)
        return false;
    const double width = page->getDocumentWidth();
    const double height = page->getDocumentHeight();
    if (!(width > 0 && height > 0) || canvas.isNull())
        return false;

    const bool plain = !front->getApplyBackgroundColor() && !front->getApplyBackgroundImage();
    const int32_t color = front->getBackgroundColor();
    bool drawn = false;
    try {
        if (plain) {
            front->setApplyBackgroundColor(true);
            front->setBackgroundColor(0xFFFFFF);
        }
        auto target = std::make_shared<clsDrawTarget>(&canvas);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(0);
        target->setScaleTop(0);
        target->setScaleWidth(width);
        target->setScaleHeight(height);
        clsClipControl clip;
        const clsRegion outline = page->getClipWin32Region();
        if (!outline.isEmpty()) {
            const QTransform toPixels = QTransform::fromScale(canvas.width() / width, canvas.height() / height);
            clip.setClipRegion(target->hdc(), clsRegion(toPixels.map(outline.path())), clsRegion::rgnCopy);
        }
        clsDrawContext context;
        // The pass only reads the document; it does not own it.
        context.setDocument(std::shared_ptr<clsDocument>(std::shared_ptr<clsDocument>(),
                                                         const_cast<clsDocument*>(&document)));
        context.setDrawMode(clsDrawContext::dmDesign);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDesignContext().setDesignSide(DesignSide::front);
        context.getDesignContext().setDrawBackground(true);
        drawn = front->translucentDraw(context, nullptr);
        clip.restoreClipRegion();
    } catch (const std::exception&) {
        rt::clearError();
        drawn = false;
    }
    if (plain) {
        front->setApplyBackgroundColor(false);
        front->setBackgroundColor(color);
    }
    return drawn;
}

} // namespace

void registerClasses()
{
    modClasses::registerClass<clsObject>(QStringLiteral("clsObject"));
    modClasses::registerClass<clsCollObj>(QStringLiteral("clsCollObj"));
    modClasses::registerClass<clsObjectGroup>(QStringLiteral("clsObjectGroup"));
    modClasses::registerClass<clsPrintability>(QStringLiteral("clsPrintability"));
    modClasses::registerClass<clsDrawProperties>(QStringLiteral("clsDrawProperties"));
    modClasses::registerClass<clsFillProperties>(QStringLiteral("clsFillProperties"));
    modClasses::registerClass<clsGradientProperties>(QStringLiteral("clsGradientProperties"));
    modClasses::registerClass<clsLayer>(QStringLiteral("clsLayer"));
    modClasses::registerClass<clsCollLayers>(QStringLiteral("clsCollLayers"));
    modClasses::registerClass<clsDesign>(QStringLiteral("clsDesign"));
    modClasses::registerClass<clsCollDesigns>(QStringLiteral("clsCollDesigns"));

    modSnapshot::setFrontSideDrawer(drawFrontSide);

    modObjectKinds::registerMaker(infDesignObject::otObjectGroup,
                                  [] { return DesignObjectPtr(std::make_shared<clsObjectGroup>()); });

}

} // namespace modDocumentClasses
