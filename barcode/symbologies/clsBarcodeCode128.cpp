#include "barcode/symbologies/clsBarcodeCode128.h"

#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMiscUtilities.h"
#include "platform/runtime/rtVariant.h"

clsBarcodeCode128::clsBarcodeCode128() : m_codeSet(modBarcodeCode128::Auto) {}

void clsBarcodeCode128::assignObject(const infSymbology& other)
{
    if (const auto* o = dynamic_cast<const clsBarcodeCode128*>(&other))
        m_codeSet = o->m_codeSet;
}

void clsBarcodeCode128::readObject(const QString& buffer)
{
    // A number no 32-bit value holds (a damaged block) reads as 0, as a
    // missing one does.
    m_codeSet = buffer.isEmpty() ? 0 : rt::roundToInt32(modBufferIO::readValue(buffer, u"Code128CodeSet"));
}

QString clsBarcodeCode128::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"Code128CodeSet", m_codeSet));
}

QString clsBarcodeCode128::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    if (const QString* kept = m_memo.refinedFor(raw))
        return *kept;
    const QString refined = raw.isEmpty() ? QString() : modBarcodeCode128::getRefinedData(raw, m_codeSet, true);
    m_memo.keepRefined(raw, refined);
    return refined;
}

QVector<int32_t> clsBarcodeCode128::getSymbolValueList(const QString& refined, bool includeCheckDigit) const
{
    QVector<int32_t> values = modBarcodeCode128::getSymbolValueList(refined, m_codeSet);
    if (includeCheckDigit)
        values.append(modBarcodeCode128::computeCheckValue(values));
    values.append(106);
    return values;
}

QString clsBarcodeCode128::getBarStreamForData(const QString& refined, bool includeCheckDigit) const
{
    if (const QString* kept = m_memo.streamFor(refined, includeCheckDigit))
        return *kept;
    const QString stream = modBarcodeCode128::getBarStream(getSymbolValueList(refined, includeCheckDigit));
    m_memo.keepStream(refined, includeCheckDigit, stream);
    return stream;
}

QString clsBarcodeCode128::getCheckDigit(const QString& refined) const
{
    const int32_t check = modBarcodeCode128::computeCheckValue(modBarcodeCode128::getSymbolValueList(refined, m_codeSet));
    return QString(modBarcodeCode128::getPrintableCharacter(check));
}

int32_t clsBarcodeCode128::getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                                      const clsBarcodeProperties* properties) const
{
    if (raw.isEmpty())
        return 0;
    return static_cast<int32_t>(getBarStreamForData(getRefinedData(raw, properties), includeCheckDigit).size());
}

int32_t clsBarcodeCode128::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    if (modBarcodeCode128::canEncode(raw, m_codeSet))
        return diNone;
    if (detail)
        *detail = QString::number(m_codeSet);
    return diInvalidCharacters;
}

bool clsBarcodeCode128::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                      infBarcodeHost& barcode) const
{
    QString detail;
    if (const int32_t issue = checkData(raw, barcode.getBarcodeProperties(), &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, barcode.getBarcodeProperties());
    const QString stream = getBarStreamForData(refined, true);
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, static_cast<int32_t>(stream.size()), 0,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            QString text = refined;
            if (modBarcodeAttributes::getIsTextFormatAvailable(modBarcodeAttributes::Code128) &&
                canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), refined);
            return modSymbologyDrawing::drawPlainText(canvas, layout, text);
        });
}
