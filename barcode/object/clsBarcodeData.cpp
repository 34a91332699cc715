#include "barcode/object/clsBarcodeData.h"

#include "core/modBufferIO.h"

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

void clsBarcodeData::readObject(const QString& element)
{
    const auto inner = modBufferIO::elementView(element, getSaveTag());
    if (!inner)
        return;
    m_text = modBufferIO::readText(*inner, u"CompositeText");
    const qsizetype end = inner->indexOf(kTextItemEnd);
    if (end >= 0)
        m_rest = inner->mid(end + kTextItemEnd.size()).toString();
    else
        m_rest = inner->toString();
}
