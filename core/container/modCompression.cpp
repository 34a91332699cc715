#include "core/container/modCompression.h"

#include "platform/runtime/rtVariant.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace modCompression {

int32_t plausibleUncompressedLength(qsizetype compressedSize)
{
    if (compressedSize <= 0)
        return 0;
    const int64_t bound = static_cast<int64_t>(compressedSize) * kMaxInflateRatio;
    return static_cast<int32_t>(std::min<int64_t>(bound, kMaxUncompressedLength));
}

bool compressBytes(QByteArray& output, const QByteArray& input)
{
    const qsizetype n = input.size();
    if (n == 0 || n > kMaxUncompressedLength)
        return false;
    try {
        // n * 1.01 + 13 holds zlib's worst case (compressBound is smaller).
        auto m = static_cast<uLongf>(rt::roundHalfEven(static_cast<double>(n) * 1.01 + 13.0));
        QByteArray out(static_cast<qsizetype>(m), Qt::Uninitialized);
        const int rc = compress(reinterpret_cast<Bytef*>(out.data()), &m,
                                reinterpret_cast<const Bytef*>(input.constData()),
                                static_cast<uLong>(n));
        if (rc != Z_OK)
            return false;
        out.truncate(static_cast<qsizetype>(m));
        output = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool uncompressBytes(QByteArray& output, int32_t length, const QByteArray& input)
{
    if (input.isEmpty() || length <= 0 || length > plausibleUncompressedLength(input.size()))
        return false;
    try {
        QByteArray out(length, Qt::Uninitialized);
        if (!uncompressInto(out.data(), length, input))
            return false;
        output = std::move(out);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool uncompressInto(char* out, int32_t length, const QByteArray& input)
{
    if (input.isEmpty() || length <= 0 || length > plausibleUncompressedLength(input.size()))
        return false;
    // The zlib stream is unpacked whole by libdeflate, a few times faster
    // than zlib's own inflate: it reads the same format (checksum included),
    // stops at the stream's end, and succeeds only when the stream holds
    // exactly length bytes.
    struct Decompressor {
        libdeflate_decompressor* d = libdeflate_alloc_decompressor();
        ~Decompressor() { libdeflate_free_decompressor(d); }
    };
    thread_local Decompressor decompressor;
    if (!decompressor.d)
        return false;
    return libdeflate_zlib_decompress(decompressor.d, input.constData(), static_cast<size_t>(input.size()), out,
                                      static_cast<size_t>(length), nullptr) == LIBDEFLATE_SUCCESS;
}

} // namespace modCompression
