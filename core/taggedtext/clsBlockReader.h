#pragma once
// Splits an old-release document into its blocks:
//   "<BLOCK ID=" name " SIZE=" length ">" CR LF, then length characters.
// Text between blocks is skipped. A stated size that would send the search
// backwards is not followed: the next block is looked for after the head.
#include "core/taggedtext/clsBlockInfo.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class clsBlockReader {
public:
    // Splits the buffer when it is not empty.
    void setBuffer(const QString& buffer);
    QString getBuffer() const { return m_buffer; }
    int32_t getNumberOfBlocks() const { return static_cast<int32_t>(m_blocks.size()); }
    // nullptr for an index outside 0 .. count - 1.
    std::shared_ptr<clsBlockInfo> getBlockInformation(int32_t index) const;
    // The block's content: its size in characters from its position, cut
    // at the end of the buffer.
    QString getBlockContent(const clsBlockInfo& block) const;

private:
    void parseBlocks();
    static QString getTextBetweenMarkers(QStringView head, QStringView startMarker,
                                         QStringView endMarker);

    QString m_buffer;
    std::vector<std::shared_ptr<clsBlockInfo>> m_blocks;
};
