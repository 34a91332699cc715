#pragma once
// One block of an old-release document: its name, its content's length and
// the 1-based position of the content's first character.
#include "core/taggedtext/infKvqObject.h"

#include <QString>
#include <cstdint>

class clsBlockInfo : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsBlockInfo"); }
    void setBlockName(const QString& name) { m_name = name; }
    void setBlockSize(int32_t size) { m_size = size; }
    void setBlockPosition(int32_t position) { m_position = position; }
    QString getBlockName() const { return m_name; }
    int32_t getBlockSize() const { return m_size; }
    int32_t getBlockPosition() const { return m_position; }

private:
    QString m_name;
    int32_t m_size = 0;
    int32_t m_position = 1;
};
