#include "core/container/modCompression.h"

#include <libdeflate.h>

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

namespace {

// libdeflate writes the same zlib stream (header, deflate blocks, Adler-32)
// that zlib's compress does, in a fraction of the time and at a size as
// small or smaller at the same level; any zlib reader opens it. The
// compressor holds large match-finder tables, so each thread keeps one and
// reuses it.
libdeflate_compressor* compressor()
{
    struct Compressor {
        libdeflate_compressor* c = libdeflate_alloc_compressor(kCompressionLevel);
        ~Compressor() { libdeflate_free_compressor(c); }
    };
    thread_local Compressor kept;
    return kept.c;
}

} // namespace

bool appendCompressed(QByteArray& output, const char* input, qsizetype n)
{
    if (n <= 0 || n > kMaxUncompressedLength)
        return false;
    libdeflate_compressor* c = compressor();
    if (!c)
        return false;
    const qsizetype kept = output.size();
    try {
        const size_t bound = libdeflate_zlib_compress_bound(c, static_cast<size_t>(n));
        output.resize(kept + static_cast<qsizetype>(bound));
        const size_t m = libdeflate_zlib_compress(c, input, static_cast<size_t>(n), output.data() + kept, bound);
        output.truncate(kept + static_cast<qsizetype>(m));
        return m != 0;
    } catch (const std::bad_alloc&) {
        output.truncate(kept);
        return false;
    }
}

bool compressBytes(QByteArray& output, const QByteArray& input)
{
    QByteArray out;
    if (!appendCompressed(out, input.constData(), input.size()))
        return false;
    output = std::move(out);
    return true;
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
