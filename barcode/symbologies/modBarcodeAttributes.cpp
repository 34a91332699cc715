/*
 * Answers questions about a symbology from the constant rows of the table header, turning texts
 * into QString and returning numbers and flags as stored. Lookups share one bounds-checked helper
 * that also asks a process-wide flag, so rows stay unreadable until
 * initializeBarcodeAttributesTable has run. The maximum length and the default data also depend on
 * the add-on selected in the barcode's properties.
 */
#include "barcode/symbologies/modBarcodeAttributes.h"

#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributesTable.h"

namespace modBarcodeAttributes {
namespace {

// A function-local static exists from its first use, so the flag can be read or set even while
// other static objects are still being constructed.
bool& built()
{
    static bool b = false;
    return b;
}

// The symbology code is itself the row index. Callers must handle the nullptr given for a bad code
// or an unbuilt table.
const AttributeRow* row(int32_t code)
{
    if (!built() || code < 0 || code >= kSymbologyCount)
        return nullptr;
    return &kRows[code];
}

QString text(const char* value) { return QString::fromLatin1(value); }

// Digits the selected add-on brings; no properties or an unlisted extension type counts as no
// add-on.
int32_t addOnLength(const clsBarcodeProperties* properties)
{
    if (!properties)
        return 0;
    switch (properties->getEan13Ext()) {
    case 1: return 2;
    case 2: return 5;
    default: return 0;
    }
}

} // namespace

bool initializeBarcodeAttributesTable()
{
    built() = true;
    return true;
}

bool isTableBuilt() { return built(); }

// These macros generate the plain accessors: a missing row becomes an empty QString here, and
// type{} (0 or false) below.
#define TEXT_FIELD(fn, field) \
    QString fn(int32_t code) { const AttributeRow* r = row(code); return r ? text(r->field) : QString(); }
#define VALUE_FIELD(type, fn, field) \
    type fn(int32_t code) { const AttributeRow* r = row(code); return r ? r->field : type{}; }

TEXT_FIELD(getBarcodeIdentifier, identifier)
TEXT_FIELD(getStartBitPattern, start)
TEXT_FIELD(getStopBitPattern, stop)
TEXT_FIELD(getCenterBitPattern, centre)
TEXT_FIELD(getSeparatorBitPattern, separator)
TEXT_FIELD(getTerminationBarPattern, termination)
VALUE_FIELD(int32_t, getLeftHandBars, leftHandBars)
VALUE_FIELD(int32_t, getRightHandBars, rightHandBars)
VALUE_FIELD(int32_t, getTotalBarsInChar, barsInChar)
VALUE_FIELD(int32_t, getTotalBarsInBarcode, barsInBarcode)
VALUE_FIELD(int32_t, getTotalBarsInBarcodeNotExtended, barsNotExtended)
VALUE_FIELD(int32_t, getSpaceInBarsForOuterDigits, outerDigits)
VALUE_FIELD(int32_t, getMinimumLengthOfCode, minLength)
VALUE_FIELD(bool, getDefaultCheckDigitPresent, defaultCheckDigit)
VALUE_FIELD(int32_t, getDefaultTextAlignment, alignment)
VALUE_FIELD(int32_t, getDefaultTextPlacement, placement)
VALUE_FIELD(int32_t, getDefaultTextStyle, style)
VALUE_FIELD(bool, getIsSeparatorCharPresent, separatorChar)
VALUE_FIELD(bool, getIsCheckDigitAvailable, checkAvailable)
VALUE_FIELD(bool, getIsCheckDigitIncludedInHRText, checkInText)
VALUE_FIELD(bool, getIsCheckDigitOptional, checkOptional)
VALUE_FIELD(bool, getIsShowCheckDigitInHRTextAvailable, showCheckAvailable)
VALUE_FIELD(bool, getIsShowStartStopBitInHRTextAvailable, showStartStopAvailable)
VALUE_FIELD(bool, getIsTextStyleAvailable, textStyleAvailable)
VALUE_FIELD(bool, getIsTextPlacementAvailable, textPlacementAvailable)
VALUE_FIELD(bool, getIsTextAlignmentAvailableForExtendedStyle, alignmentForExtended)
VALUE_FIELD(bool, getIsTextFormatAvailable, textFormatAvailable)
VALUE_FIELD(bool, getIsBarRatioAllowed, barRatioAllowed)
VALUE_FIELD(bool, getIsBarWidthConstant, barWidthConstant)
VALUE_FIELD(bool, getIsBarHeightConstant, barHeightConstant)

#undef TEXT_FIELD
#undef VALUE_FIELD

int32_t getMaximumLengthOfCode(int32_t code, const clsBarcodeProperties* properties)
{
    // For EAN-13 with extension type 2 this gives 12 + 5 = 17.
    const AttributeRow* r = row(code);
    return (r ? r->maxLength : 0) + addOnLength(properties);
}

QString getDefaultBarcodeData(int32_t code, const clsBarcodeProperties* properties)
{
    const AttributeRow* r = row(code);
    if (!r)
        return QString();
    const QString data = text(r->defaultData);
    // Without an add-on this is empty, so appending it changes nothing; UPC-A with type 2 gives 11
    // + 5 = 16 zeros.
    const QString addOn(addOnLength(properties), QLatin1Char('0'));
    switch (code) {
    case UpcA:
    case Ean13:
    case UpcE:
    case Ean8:
        return data + addOn;
    // The emptiness test avoids a dangling hyphen; ISBN with type 1 gives "000-0-00-000000-00".
    case Isbn:
    case Issn:
        return addOn.isEmpty() ? data : data + QLatin1Char('-') + addOn;
    default:
        return data;
    }
}

} // namespace modBarcodeAttributes
