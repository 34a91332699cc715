/*
 * Stores switches by walking the row table and the value array in step, so index i means the same
 * switch in both. Reading goes through readFlag, which falls back to the row's default, and
 * writing puts the items inside the derived class's save tag.
 */
#include "visitor/settings/clsFlagBlock.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/settings/clsHalvernDisplayOptions.h"

namespace {

bool readFlag(QStringView buffer, QStringView key, bool defaultValue)
{
    const QString text = modBufferIO::readText(buffer, key).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

} // namespace

template <std::size_t N>
QString clsFlagBlock<N>::writeObject() const
{
    QString inner;
    for (std::size_t i = 0; i < N; ++i)
        inner += modBufferIO::writeBoolean(m_rows[i].key, m_values[i]);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

template <std::size_t N>
bool clsFlagBlock<N>::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    for (std::size_t i = 0; i < N; ++i)
        m_values[i] = readFlag(buffer, m_rows[i].key, m_rows[i].defaultValue);
    return true;
}

template <std::size_t N>
bool clsFlagBlock<N>::assignObject(const infPersistent& other)
{
    const auto* block = dynamic_cast<const clsFlagBlock<N>*>(&other);
    // Classes with the same number of switches share this base, so the cast alone would accept a
    // different record. The save tag tells them apart.
    if (!block || block->getSaveTag() != getSaveTag())
        return false;
    m_values = block->m_values;
    return true;
}

// The template bodies are in this source file, so each block size needs a line here, or its users
// won't link.
template class clsFlagBlock<kDisplayOptionCount>;
template class clsFlagBlock<kCheckInOutSettingCount>;
