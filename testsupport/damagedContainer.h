#pragma once
// A packed container (the magic and length of the company file's and the
// design files' packed texts) whose stream is not zlib's: the header says
// it is ours, the bytes after it do not inflate.
#include "core/container/clsCompressedString.h"

#include <QByteArray>
#include <QtEndian>

namespace testsupport {

inline QByteArray damagedContainer()
{
    QByteArray packed(clsCompressedString::kHeaderSize, '\0');
    qToLittleEndian<quint32>(clsCompressedString::kMagic, packed.data());
    qToLittleEndian<quint32>(4000, packed.data() + 4);
    return packed + QByteArray("this stream does not inflate");
}

} // namespace testsupport
