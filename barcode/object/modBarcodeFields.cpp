#include "barcode/object/modBarcodeFields.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsOldCompositeField.h"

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

} // namespace modBarcodeFields
