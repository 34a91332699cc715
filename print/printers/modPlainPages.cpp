#include "print/printers/modPlainPages.h"

#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"

namespace modPlainPages {

namespace {

bool objectFits(const clsObject& object)
{
    switch (object.getObjectType()) {
    case infDesignObject::otTextField:
    case infDesignObject::otBarcode:
    case infDesignObject::otBarcode2d:
        break;
    case infDesignObject::otImage:
    case infDesignObject::otDBImage:
    case infDesignObject::otUserImage:
        // A picture with a colour made transparent is drawn through a mask.
        if (object.getProperty(infDesignObject::pidMaskApplied).toBool())
            return false;
        break;
    default: return false;
    }
    const QVariant gradient = object.getProperty(infDesignObject::pidGradientFill);
    return !gradient.isValid() || !gradient.toBool();
}

} // namespace

bool drawsWhole(const clsDocument& document)
{
    const auto designs = clsCollDesigns::ofDocument(document);
    if (!designs)
        return false;
    for (int32_t d = 1; d <= designs->getNumberOfDesigns(); ++d) {
        const auto design = designs->getDesign(d);
        if (!design)
            return false;
        for (const DesignSide side : {DesignSide::front, DesignSide::back}) {
            const auto layers = design->getLayers(side);
            if (!layers)
                continue;
            for (int32_t l = 1; l <= layers->getNumberOfLayers(); ++l) {
                const auto layer = layers->getLayerItem(l);
                const auto objects = layer ? layer->getObjects() : nullptr;
                if (!objects)
                    continue;
                for (int32_t o = 1; o <= objects->getNumberOfObjects(); ++o) {
                    const auto object = objects->getObjectItem(o);
                    if (!object || !objectFits(*object))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace modPlainPages
