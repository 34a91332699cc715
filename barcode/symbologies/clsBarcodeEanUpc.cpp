#include "barcode/symbologies/clsBarcodeEanUpc.h"

#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/encoders/modBarcodeEan8.h"
#include "barcode/encoders/modBarcodeUpcA.h"
#include "barcode/encoders/modBarcodeUpcE.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modMiscUtilities.h"
#include "core/helpers/modString.h"

namespace {

int32_t extensionOf(const clsBarcodeProperties* p) { return p ? p->getEan13Ext() : 0; }
int32_t styleOf(const clsBarcodeProperties* p)
{
    return p && p->getHRTextProperties() ? p->getHRTextProperties()->getTextStyle() : 0;
}
const clsHRTextProperties* textOf(const clsBarcodeProperties* p) { return p ? p->getHRTextProperties() : nullptr; }

QString refineDigits(const QString& raw, int32_t code, const clsBarcodeProperties* p)
{
    return modString::padString(modBarcode::digitsOf(raw), 0,
                                modBarcodeAttributes::getMaximumLengthOfCode(code, p), 0);
}

} // namespace

QString clsBarcodeEanUpc::getAddOnData(const QString& refined, const clsBarcodeProperties* p) const
{
    return extensionOf(p) ? refined.mid(mainDigits()) : QString();
}

QString clsBarcodeEanUpc::buildBarStream(const QString& refined, const clsBarcodeProperties* p, bool shortAddOn) const
{
    QString stream = mainStream(refined, p);
    const int32_t extension = extensionOf(p);
    if (extension == 1 || extension == 2) {
        const QString addOn = getAddOnData(refined, p);
        QString part = QString(8, QLatin1Char('0')) + (extension == 1 ? m_ext2.getBarStream(addOn) : m_ext5.getBarStream(addOn));
        if (shortAddOn)
            part.replace(QLatin1Char('1'), QLatin1Char('5'));
        stream += part;
    }
    return stream;
}

int32_t clsBarcodeEanUpc::getTotalBarsInOriginalData(const QString&, bool, const clsBarcodeProperties* p) const
{
    const int32_t extension = extensionOf(p);
    int32_t n = mainModules();
    if (styleOf(p) == 1)
        n += extendedExtra(extension);
    if (extension == 1)
        n += 8 + 20;
    else if (extension == 2)
        n += 8 + 47;
    return n;
}

bool clsBarcodeEanUpc::shortensAddOn(const infBarcodeHost& barcode) const
{
    const clsBarcodeProperties* p = barcode.getBarcodeProperties();
    return p && p->getHRTextProperties() && p->getHRTextProperties()->isTextDisplayed();
}

bool clsBarcodeEanUpc::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                     infBarcodeHost& barcode) const
{
    const clsBarcodeProperties* p = barcode.getBarcodeProperties();
    if (!p || !p->getHRTextProperties())
        return false;
    QString detail;
    if (const int32_t issue = checkData(raw, p, &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, p);
    const QString stream = buildBarStream(refined, p, shortensAddOn(barcode));
    const int32_t modules = getTotalBarsInOriginalData(raw, true, p);
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, modules, styleOf(p) == 1 ? shiftModules() : 0,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            return drawText(canvas, layout, refined);
        });
}

bool clsBarcodeEanUpc::drawText(const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout,
                                const QString& refined) const
{
    const clsHRTextProperties* t = canvas.text;
    if (!t || !t->isTextDisplayed())
        return true;
    const clsBarcodeProperties* p = canvas.properties;
    const int32_t extension = extensionOf(p);
    const int32_t w = layout.moduleWidth;
    const int32_t placement = t->getTextPlacement();
    const QString main = getMainText(refined, p);
    const bool extended = t->getTextStyle() == 1;
    if (extended) {
        for (const Piece& piece : extendedPieces())
            if (!modBarcode::drawHumanReadableText(canvas, 3, placement, layout.left + piece.left * w, piece.width * w,
                                                   main.mid(piece.first - 1, piece.count)))
                return false;
    } else if (!modBarcode::drawHumanReadableText(canvas, t->getTextAlignment(), placement, layout.left,
                                                  mainModules() * w, main)) {
        return false;
    }
    if (extension != 1 && extension != 2)
        return true;
    QString addOn = getAddOnData(refined, p);
    if (p->getEan13ExtApplyFormat())
        addOn = modMiscUtilities::getTextForFormat(p->getEan13ExtFormat(), addOn);
    return modBarcode::drawHumanReadableText(canvas, t->getTextAlignment(), placement == 1 ? 0 : 1,
                                             layout.left + addOnLeft(extended) * w, (extension == 1 ? 20 : 47) * w,
                                             addOn);
}

// UPC-A.

QString clsBarcodeUpcA::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    return modBarcodeUpcA::refineData(raw, p);
}

QString clsBarcodeUpcA::getCheckDigit(const QString& refined) const { return modBarcodeUpcA::computeCheckDigit(refined); }

QString clsBarcodeUpcA::getMainText(const QString& refined, const clsBarcodeProperties* p) const
{
    const QString digits = extensionOf(p) ? refined.left(11) : refined;
    return digits + getCheckDigit(digits);
}

QString clsBarcodeUpcA::mainStream(const QString& refined, const clsBarcodeProperties* p) const
{
    return modBarcodeUpcA::getBarStream(getMainText(refined, p), textOf(p));
}

QVector<clsBarcodeEanUpc::Piece> clsBarcodeUpcA::extendedPieces() const
{
    return {{0, 7, 1, 1}, {17, 35, 2, 5}, {57, 35, 7, 5}, {102, 7, 12, 1}};
}

// UPC-E.

QString clsBarcodeUpcE::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    QString digits = modString::filterNumbers(raw);
    if (!digits.startsWith(QLatin1Char('0')))
        digits.prepend(QLatin1Char('0'));
    return modString::padString(digits, 0, modBarcodeAttributes::getMaximumLengthOfCode(modBarcodeAttributes::UpcE, p), 0);
}

QString clsBarcodeUpcE::getCheckDigit(const QString& refined) const { return modBarcodeUpcE::computeCheckDigit(refined); }

QString clsBarcodeUpcE::getExpandedData(const QString& refined, const clsBarcodeProperties* p) const
{
    return modBarcodeUpcE::expandToUpcA(extensionOf(p) ? refined.left(11) : refined);
}

QString clsBarcodeUpcE::getMainText(const QString& refined, const clsBarcodeProperties* p) const
{
    const QString expanded = getExpandedData(refined, p);
    if (expanded.isEmpty())
        return QStringLiteral("00000000");
    return modBarcodeUpcE::compressToUpcE(expanded) + modBarcodeUpcE::computeCheckDigit(expanded);
}

QString clsBarcodeUpcE::mainStream(const QString& refined, const clsBarcodeProperties* p) const
{
    return modBarcodeUpcE::getBarStream(getExpandedData(refined, p), textOf(p));
}

int32_t clsBarcodeEanUpc::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    for (const QChar c : raw) {
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (c == QLatin1Char(' ') || c == QLatin1Char('-'))
            continue;
        if (detail)
            *detail = modBarcodeAttributes::getBarcodeIdentifier(code());
        return diInvalidData;
    }
    return diNone;
}

int32_t clsBarcodeUpcE::checkData(const QString& raw, const clsBarcodeProperties* p, QString* detail) const
{
    if (const int32_t issue = clsBarcodeEanUpc::checkData(raw, p, detail))
        return issue;
    if (!getExpandedData(getRefinedData(raw, p), p).isEmpty())
        return diNone;
    if (detail)
        *detail = raw;
    return diNotCompressible;
}

QString clsBarcodeUpcE::getUpcEData(const QString& raw, const clsBarcodeProperties* p) const
{
    const QString refined = getRefinedData(raw, p);
    const QString compressed = modBarcodeUpcE::compressToUpcE(getExpandedData(refined, p));
    return (compressed.isEmpty() ? QStringLiteral("000000") : compressed.mid(1)) + getAddOnData(refined, p);
}

QVector<clsBarcodeEanUpc::Piece> clsBarcodeUpcE::extendedPieces() const
{
    return {{0, 7, 1, 1}, {10, 42, 2, 6}, {58, 7, 8, 1}};
}

// EAN-13.

QString clsBarcodeEan13::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    return refineDigits(raw, modBarcodeAttributes::Ean13, p);
}

QString clsBarcodeEan13::getCheckDigit(const QString& refined) const { return modBarcodeEan13::computeCheckDigit(refined); }

QString clsBarcodeEan13::getFinalData(const QString& refined, const clsBarcodeProperties* p) const
{
    const QString digits = extensionOf(p) ? refined.left(12) : refined;
    return digits + getCheckDigit(digits);
}

QString clsBarcodeEan13::getExtFinalData(const QString& refined, const clsBarcodeProperties* p) const
{
    return getAddOnData(refined, p);
}

QString clsBarcodeEan13::getMainText(const QString& refined, const clsBarcodeProperties* p) const
{
    return getFinalData(refined, p);
}

QString clsBarcodeEan13::mainStream(const QString& refined, const clsBarcodeProperties* p) const
{
    return modBarcodeEan13::getBarStream(getFinalData(refined, p), textOf(p));
}

QVector<clsBarcodeEanUpc::Piece> clsBarcodeEan13::extendedPieces() const
{
    return {{0, 7, 1, 1}, {10, 42, 2, 6}, {57, 42, 8, 6}};
}

bool clsBarcodeEan13::shortensAddOn(const infBarcodeHost& barcode) const
{
    // ISBN and ISSN keep a text band on both sides: their add-on bars stay full.
    return clsBarcodeEanUpc::shortensAddOn(barcode) && barcode.getSymbology() == modBarcodeAttributes::Ean13;
}

// EAN-8.

QString clsBarcodeEAN8::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    return refineDigits(raw, modBarcodeAttributes::Ean8, p);
}

QString clsBarcodeEAN8::getCheckDigit(const QString& refined) const { return modBarcodeEan8::computeCheckDigit(refined); }

QString clsBarcodeEAN8::getMainText(const QString& refined, const clsBarcodeProperties* p) const
{
    const QString digits = extensionOf(p) ? refined.left(7) : refined;
    return digits + getCheckDigit(digits);
}

QString clsBarcodeEAN8::mainStream(const QString& refined, const clsBarcodeProperties* p) const
{
    return modBarcodeEan8::getBarStream(getMainText(refined, p), textOf(p));
}

QVector<clsBarcodeEanUpc::Piece> clsBarcodeEAN8::extendedPieces() const { return {{3, 28, 1, 4}, {36, 28, 5, 4}}; }
