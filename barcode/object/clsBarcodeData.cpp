/*
 * Splits the block's inner text into the composite text, which can be changed, and a remainder
 * that is written back uninterpreted, so the field list and options in it outlast a load and save.
 */
#include "barcode/object/clsBarcodeData.h"

#include "core/taggedtext/modBufferIO.h"

namespace {
const QString kTextItemEnd = QStringLiteral("</CompositeText>\r\n\r\n");
}

bool clsBarcodeData::containsVariableField() const
{
    const qsizetype open = m_text.indexOf(QLatin1String("<<"));
    return open >= 0 && m_text.indexOf(QLatin1String(">>"), open + 2) > open;
}

QString clsBarcodeData::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"CompositeText", m_text) +
                                                       QStringLiteral("\r\n") + m_rest);
}

void clsBarcodeData::readObject(const QString& inner)
{
    m_text = modBufferIO::readText(inner, u"CompositeText");
    // The remainder begins after the blank line that closes the text item.
    const qsizetype end = inner.indexOf(kTextItemEnd);
    m_rest = end >= 0 ? inner.mid(end + kTextItemEnd.size()) : inner;
}
