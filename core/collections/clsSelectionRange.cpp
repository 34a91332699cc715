#include "core/collections/clsSelectionRange.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

QString clsSelectionRange::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"Start", m_start)
                                                       + modBufferIO::writeValue(u"End", m_end));
}

bool clsSelectionRange::readObject(const QString& buffer)
{
    m_start = rt::roundToInt32(modBufferIO::readValue(buffer, u"Start"));
    m_end = rt::roundToInt32(modBufferIO::readValue(buffer, u"End"));
    return modBufferIO::isElementPresent(buffer, u"Start") || modBufferIO::isElementPresent(buffer, u"End");
}

bool clsSelectionRange::assignObject(const infPersistent& other)
{
    const auto* range = dynamic_cast<const clsSelectionRange*>(&other);
    if (!range)
        return false;
    m_start = range->m_start;
    m_end = range->m_end;
    return true;
}

void clsSelectionRange::selectRange(int32_t start, int32_t end)
{
    if (end >= start && start >= 0) {
        m_start = start;
        m_end = end;
    }
}

int32_t clsSelectionRange::getLength() const
{
    if (m_start < 0 || m_end < m_start)
        return 0;
    const int64_t length = static_cast<int64_t>(m_end) - m_start + 1;
    return length > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                         : static_cast<int32_t>(length);
}
