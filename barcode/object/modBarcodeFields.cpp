#include "barcode/object/modBarcodeFields.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphics.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsOldCompositeField.h"
#include "platform/runtime/rtVariant.h"

namespace modBarcodeFields {

bool holdsFieldTag(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1String("<<"));
    return open >= 0 && text.indexOf(QLatin1String(">>"), open + 2) > open;
}

void readOldData(QStringView buffer, clsCompositeField& field)
{
    field.assignObject(clsCompositeField());
    if (modBufferIO::isElementPresent(buffer, u"VariableData")) {
        clsOldCompositeField old(field);
        modBufferIO::readOldVariableData(buffer, old);
        return;
    }
    field.setCompositeText(modBufferIO::readText(buffer, u"FixedInputData"));
}

void drawDataThumbnail(clsDrawContext& context, const QString& text)
{
    const std::shared_ptr<clsDrawTarget> target = context.getDrawDevice().getDeviceObject();
    if (!target)
        return;
    modGraphics::kvqDrawTokenStr(target.get(), rt::roundToInt32(target->currentX()), rt::roundToInt32(target->currentY()), 0.0,
                                 text, static_cast<int32_t>(target->foreColor()));
}

} // namespace modBarcodeFields
