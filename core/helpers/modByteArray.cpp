/*
 * Packs 32-bit values into bytes and back, joins and slices arrays, and passes memory advice to
 * the Linux kernel. Joining and slicing turn an exception into an empty array, so failure looks
 * like an empty result. Both advice functions share one page-rounding helper and do nothing on
 * other platforms.
 */
#include "core/helpers/modByteArray.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace modByteArray {

QByteArray longToBytes(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    QByteArray out(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return out;
}

int32_t bytesToLong(const QByteArray& bytes)
{
    uint32_t u = 0;
    // The unsigned char step stops a byte such as 0x80 from sign-extending over the higher bits.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        u |= uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return static_cast<int32_t>(u);
}

QByteArray concatenateByteArrays(const QByteArray& first, const QByteArray& second)
{
    try {
        return first + second;
    } catch (...) {
        return QByteArray();
    }
}

QByteArray getSubArray(const QByteArray& bytes, int32_t start, int32_t count)
{
    // 64-bit sum, so start + count cannot overflow into a false "inside".
    if (bytes.isEmpty() || count < 1 || start < 0 || int64_t(start) + count > bytes.size())
        return QByteArray();
    try {
        return bytes.mid(start, count);
    } catch (...) {
        return QByteArray();
    }
}

int32_t getByteCount(const QByteArray& bytes) { return static_cast<int32_t>(bytes.size()); }

#ifdef __linux__
namespace {

// Gives the advice to the whole pages of `page` bytes inside the buffer,
// and to no memory outside it.
void adviseWholePages(void* data, qsizetype size, uintptr_t page, int advice)
{
    const auto at = reinterpret_cast<uintptr_t>(data);
    // Rounds the start up and the end down; page must be a power of two. With 4096-byte pages,
    // 10000 bytes at 5000 give 8192 to 12288, one page.
    const uintptr_t from = (at + page - 1) & ~(page - 1);
    const uintptr_t to = (at + static_cast<uintptr_t>(size)) & ~(page - 1);
    // A range holding no whole page is skipped, which also keeps the unsigned to - from from
    // wrapping.
    if (size > 0 && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, advice);
}

} // namespace
#endif

void adviseLargePages(void* data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    adviseWholePages(data, size, uintptr_t(2) << 20, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void releasePages(void* data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_DONTNEED)
    adviseWholePages(data, size, static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)), MADV_DONTNEED);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace modByteArray
