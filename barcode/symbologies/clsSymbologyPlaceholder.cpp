/*
 * Carries the inner text of a settings block under a tag chosen from the symbology code, and
 * writes it back without interpreting it.
 */
#include "barcode/symbologies/clsSymbologyPlaceholder.h"

#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/taggedtext/modBufferIO.h"

clsSymbologyPlaceholder::clsSymbologyPlaceholder(int32_t code)
{
    using namespace modBarcodeAttributes;
    switch (code) {
    case Code39: m_saveTag = QStringLiteral("Code 39"); break;
    case Codabar: m_saveTag = QStringLiteral("Codabar"); break;
    case Code39FullAscii: m_saveTag = QStringLiteral("Code 39 Full Ascii"); break;
    case AustraliaPost: m_saveTag = QStringLiteral("Australia Post"); break;
    // Other codes leave the tag empty, and writeObject then gives nothing.
    default: break;
    }
}

void clsSymbologyPlaceholder::assignObject(const infSymbology& other)
{
    if (const auto* o = dynamic_cast<const clsSymbologyPlaceholder*>(&other); o && o->m_saveTag == m_saveTag)
        m_inner = o->m_inner;
}

QString clsSymbologyPlaceholder::writeObject() const
{
    // Null means no block is held; an empty but non-null text is still written as an element.
    if (m_saveTag.isEmpty() || m_inner.isNull())
        return QString();
    return modBufferIO::writeElement(m_saveTag, m_inner);
}
