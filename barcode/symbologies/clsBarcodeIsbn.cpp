/*
 * Draws book and serial numbers as EAN-13 symbols and adds a second readable line opposite the
 * digits. The shared renderBarcode asks the subclass for the digits to encode, lets the inner
 * m_ean13 object build the bars and draw its own digits, then asks the subclass again for the
 * second line. Both subclasses pass the add-on length from the properties to their encoder
 * modules, so refined, formatted and readable forms agree on it. The ISBN class also stores which
 * of its two forms is in use.
 */
#include "barcode/symbologies/clsBarcodeIsbn.h"

#include "barcode/encoders/modBarcodeISBN.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "core/taggedtext/modBufferIO.h"

namespace {

// Turns the add-on setting into a digit count: 1 gives 2, 2 gives 5, and any other value or null
// properties give 0.
int32_t addOnLength(const clsBarcodeProperties* p)
{
    if (!p)
        return 0;
    return p->getEan13Ext() == 1 ? 2 : p->getEan13Ext() == 2 ? 5 : 0;
}

} // namespace

bool clsBarcodeIsbnBase::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                       infBarcodeHost& barcode) const
{
    const clsBarcodeProperties* p = barcode.getBarcodeProperties();
    // Without properties or text settings nothing is drawn, yet the result is true, so the caller
    // does not see a failure.
    if (!p || !p->getHRTextProperties())
        return true;
    const QString refined = getDrawnData(raw, p);
    const QString stream = m_ean13.buildBarStream(refined, p, false);
    const int32_t modules = getTotalBarsInOriginalData(raw, true, p);
    // Text style 1 moves the symbol 7 modules to the right; the second line below must start from
    // the same offset to stay over the bars.
    const int32_t shift = p->getHRTextProperties()->getTextStyle() == 1 ? 7 : 0;
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, modules, shift,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            if (!m_ean13.drawText(canvas, layout, refined))
                return false;
            // Hidden text counts as success; the EAN-13 text call above has already run by then.
            if (!canvas.text->isTextDisplayed())
                return true;
            // The placement is inverted so that this line lands in the band the EAN-13 digits do
            // not use. Its width is the 95 modules of the main symbol, so an add-on does not shift
            // the alignment.
            const int32_t placement = canvas.text->getTextPlacement() == 1 ? 0 : 1;
            return modBarcode::drawHumanReadableText(canvas, canvas.text->getTextAlignment(), placement,
                                                     layout.left + shift * layout.moduleWidth,
                                                     95 * layout.moduleWidth, getReadableLine(raw, p));
        },
        true);
}

void clsBarcodeIsbn::assignObject(const infSymbology& other)
{
    if (const auto* o = dynamic_cast<const clsBarcodeIsbn*>(&other))
        m_isbn13 = o->m_isbn13;
}

void clsBarcodeIsbn::readObject(const QString& buffer)
{
    // An empty buffer leaves the current form untouched.
    if (!buffer.isEmpty())
        m_isbn13 = modBufferIO::readBoolean(buffer, u"ISBN13Format", true);
}

QString clsBarcodeIsbn::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeBoolean(u"ISBN13Format", m_isbn13));
}

QString clsBarcodeIsbn::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    return modBarcodeISBN::refineIsbn(raw, m_isbn13, addOnLength(p));
}

QString clsBarcodeIsbn::getFormattedData(const QString& raw, const QString& separator,
                                         const clsBarcodeProperties* p) const
{
    return modBarcodeISBN::formatIsbn(raw, separator, m_isbn13, addOnLength(p));
}

QString clsBarcodeIsbn::getDrawnData(const QString& raw, const clsBarcodeProperties* p) const
{
    // Formats first and refines the result, so the bars encode the same number that
    // getReadableLine shows, which starts from the same hyphenated text.
    return getRefinedData(getFormattedData(raw, QStringLiteral("-"), p), p);
}

QString clsBarcodeIsbn::getReadableLine(const QString& raw, const clsBarcodeProperties* p) const
{
    return modBarcodeISBN::getReadableLine(getFormattedData(raw, QStringLiteral("-"), p), m_isbn13);
}

QString clsBarcodeIssn::getRefinedData(const QString& raw, const clsBarcodeProperties* p) const
{
    return modBarcodeIssn::refineIssn(raw, addOnLength(p));
}

QString clsBarcodeIssn::getFormattedData(const QString& raw, const QString& separator,
                                         const clsBarcodeProperties* p) const
{
    return modBarcodeIssn::formatIssn(raw, separator, addOnLength(p));
}

QString clsBarcodeIssn::getReadableLine(const QString& raw, const clsBarcodeProperties* p) const
{
    return modBarcodeIssn::getReadableLine(getFormattedData(raw, QStringLiteral("-"), p));
}
