/*
 * Scans a text for block heads and records a name, size and position for each. setBuffer replaces
 * both the text and the earlier block list. Contents are not copied during the scan;
 * getBlockContent cuts them from the buffer on request, so a block's information fits only the
 * buffer it was parsed from.
 */
#include "core/taggedtext/clsBlockReader.h"

#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <limits>

void clsBlockReader::setBuffer(const QString& buffer)
{
    m_buffer = buffer;
    m_blocks.clear();
    if (!m_buffer.isEmpty())
        parseBlocks();
}

std::shared_ptr<clsBlockInfo> clsBlockReader::getBlockInformation(int32_t index) const
{
    if (index < 0 || index >= getNumberOfBlocks())
        return nullptr;
    return m_blocks[static_cast<size_t>(index)];
}

QString clsBlockReader::getBlockContent(const clsBlockInfo& block) const
{
    const qsizetype from = block.getBlockPosition() - 1;
    if (block.getBlockSize() <= 0 || from < 0 || from >= m_buffer.size())
        return QString();
    return m_buffer.mid(from, block.getBlockSize());
}

// The text after the first start marker up to the next end marker; a
// missing start marker starts at the marker's length (1-based), as the
// earlier reader did; "" when the end marker is missing.
QString clsBlockReader::getTextBetweenMarkers(QStringView head, QStringView startMarker,
                                              QStringView endMarker)
{
    const qsizetype found = head.indexOf(startMarker);
    const qsizetype s = found >= 0 ? found + startMarker.size() : startMarker.size() - 1;
    if (s > head.size())
        return QString();
    const qsizetype e = head.indexOf(endMarker, s);
    return e < 0 ? QString() : head.sliced(s, e - s).toString();
}

void clsBlockReader::parseBlocks()
{
    const QStringView b(m_buffer);
    qsizetype a = 0; // 0-based search start
    while (a < b.size()) {
        const qsizetype p = b.indexOf(u"<BLOCK ", a);
        if (p < 0)
            break;
        const qsizetype q = b.indexOf(u'>', p);
        if (q < 0)
            break;
        const QStringView head = b.sliced(p, q - p + 1);
        auto info = std::make_shared<clsBlockInfo>();
        info->setBlockName(getTextBetweenMarkers(head, u"ID=", u" "));
        const double size = rt::roundHalfEven(rt::val(getTextBetweenMarkers(head, u"SIZE=", u">")));
        // An unusable size becomes 0, as converting an out-of-range double to an integer is
        // undefined. The block stays listed with empty content, and the scan resumes right after
        // its head.
        const bool sizeFits = size >= 0 && size <= std::numeric_limits<int32_t>::max();
        info->setBlockSize(sizeFits ? static_cast<int32_t>(size) : 0);
        // For "<BLOCK ID=A SIZE=5>" at 0 the head has 19 characters, so the content starts at
        // index 21, is stored as position 22, and the next search starts at 26.
        const qsizetype position = p + head.size() + 2; // after the head and its CR LF
        if (position + 1 > std::numeric_limits<int32_t>::max())
            break;
        info->setBlockPosition(static_cast<int32_t>(position + 1));
        m_blocks.push_back(info);
        a = std::max(position + info->getBlockSize(), q + 1);
    }
}
