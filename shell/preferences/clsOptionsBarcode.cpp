/*
 * Stores a user's barcode settings as a tagged block, reads them back and copies them between
 * records. Reading takes its fallbacks from a freshly made record, so the initial values are
 * stated once, in the header. Numbers and texts are set through the setters, of which only the one
 * for bar reduction alters what it is given.
 */
#include "shell/preferences/clsOptionsBarcode.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

void clsOptionsBarcode::setBarReduction(double v)
{
    // The test is negated on purpose of its result for NaN: each comparison with NaN is false, so
    // NaN lands here and gives 0 like a negative number. Written as v < 0.0 it would fall through
    // to the last branch and be kept.
    if (!(v >= 0.0))
        m_barReduction = 0.0;
    else if (v > 100.0)
        m_barReduction = 100.0;
    else
        m_barReduction = v;
}

QString clsOptionsBarcode::writeObject() const
{
    using modBufferIO::writeValue;
    QString c;
    c += writeValue(u"Symbology", m_symbology);
    c += writeValue(u"Ean13Ext", m_ean13Ext);
    c += modBufferIO::writeText(u"FontName", m_fontName);
    c += writeValue(u"FontSize", m_fontSize);
    c += writeValue(u"Code128CodeSet", m_code128CodeSet);
    c += writeValue(u"BarRatio", m_barRatio);
    c += writeValue(u"BarWidth", m_barWidth);
    c += writeValue(u"BarWidthOption", m_barWidthOption);
    c += writeValue(u"BarReduction", m_barReduction);
    c += modBufferIO::writeText(u"AI", m_ai);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsBarcode::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modOptionsCommon::readLong;
    const clsOptionsBarcode initial;
    // An empty text counts as a missing one, so a block with an empty FontName reads as Arial and
    // one with an empty AI as "00".
    const auto textOr = [&buffer](QStringView key, const QString& fallback) {
        const QString text = modBufferIO::readText(buffer, key);
        return text.isEmpty() ? fallback : text;
    };
    // Without a number from readLong the field keeps the value it had before the call.
    if (const auto v = readLong(buffer, u"Symbology"))
        setSymbology(*v);
    if (const auto v = readLong(buffer, u"Ean13Ext"))
        setEan13Ext(*v);
    setFontName(textOr(u"FontName", initial.getFontName()));
    if (const auto v = readLong(buffer, u"FontSize", initial.getFontSize()))
        setFontSize(*v);
    if (const auto v = readLong(buffer, u"Code128CodeSet"))
        setCode128CodeSet(*v);
    // Ratio and width fall back to 3.0 and 10.0 when their keys are missing.
    setBarRatio(modBufferIO::readValue(buffer, u"BarRatio", initial.getBarRatio()));
    setBarWidth(modBufferIO::readValue(buffer, u"BarWidth", initial.getBarWidth()));
    if (const auto v = readLong(buffer, u"BarWidthOption"))
        setBarWidthOption(*v);
    // The setter limits what was stored: 250 is taken as 100.
    setBarReduction(modBufferIO::readValue(buffer, u"BarReduction"));
    setAI(textOr(u"AI", initial.getAI()));
    return true;
}

void clsOptionsBarcode::assignObject(const clsOptionsBarcode* other)
{
    if (!other)
        return;
    setSymbology(other->getSymbology());
    setEan13Ext(other->getEan13Ext());
    setFontName(other->getFontName());
    setFontSize(other->getFontSize());
    setCode128CodeSet(other->getCode128CodeSet());
    setBarRatio(other->getBarRatio());
    setBarWidth(other->getBarWidth());
    setBarWidthOption(other->getBarWidthOption());
    setBarReduction(other->getBarReduction());
    setAI(other->getAI());
}

bool clsOptionsBarcode::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsBarcode*>(&other);
    if (!source)
        return false;
    // The pointer overload does the copying once the type is known to fit.
    assignObject(source);
    return true;
}
