#include "print/thermal/modThermalBarcodes.h"

#include "barcode/object/clsBarcode.h"
#include "barcode/object/modBarcodeFields.h"
#include "barcode/twod/clsBarcode2d.h"
#include "core/helpers/modMiscUtilities.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsCompositeField.h"
#include "platform/runtime/rtCodePage.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommonKeys.h"

namespace modThermalBarcodes {

QString liveData(clsDrawContext& context, clsBarcode& barcode)
{
    return barcode.getDataForDrawing(context);
}

QString liveData(clsDrawContext& context, clsBarcode2d& barcode)
{
    return barcode.getDataForDrawing(context);
}

QString replaceTags(const QString& text)
{
    if (!text.contains(QLatin1String("[[")))
        return text;
    return modMiscUtilities::getTextFromDecimalCodes(modMiscUtilities::getDecimalCodes(text));
}

bool toBytes(const QString& text, QByteArray& bytes)
{
    bool ok = true;
    bytes = rt::cp1252::encode(text, &ok);
    if (!ok)
        bytes.clear();
    return ok;
}

bool hasControlCharacter(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b == 127)
            return true;
    }
    return false;
}

void reportRefusedData(clsDrawContext& context, const QString& symbologyName, const QString& staticData)
{
    const QString why = modCatalogue::text(modCaptionsCommon::key::invalidCode128Data, {symbologyName});
    modCatalogue::showFinished(modBarcodeFields::namingRecord(why, modBarcodeFields::refusedRecord(context, staticData)),
                               mb::Exclamation, symbologyName);
}

} // namespace modThermalBarcodes
