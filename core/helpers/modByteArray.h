#pragma once
// Byte-array operations of the compressed container's header. Arrays are
// indexed from 0; 32-bit values are stored least significant byte first.
#include <QByteArray>
#include <cstdint>

namespace modByteArray {

// 0x06162004 -> 04 20 16 06.
QByteArray longToBytes(int32_t value);
// The value of the first four bytes; 0 for no bytes. A shorter array reads
// its missing high bytes as 0.
int32_t bytesToLong(const QByteArray& bytes);
QByteArray concatenateByteArrays(const QByteArray& first, const QByteArray& second);
// count bytes from index start; no bytes when count < 1 or the slice does
// not lie wholly inside the array.
QByteArray getSubArray(const QByteArray& bytes, int32_t start, int32_t count);
int32_t getByteCount(const QByteArray& bytes);
// Asks that the whole 2 MB pages inside a large buffer not written yet be
// given as such: writing a text of many megabytes then takes a few page
// faults instead of one every 4 KB. Memory outside the buffer is never
// touched by the advice.
void adviseLargePages(void* data, qsizetype size);
// Gives the whole pages inside bytes of a buffer that are no longer read
// back to the system, which then holds no memory for them (they read as
// zeros if touched again); pages the range shares with other memory are
// kept. A heap keeps memory handed back to it in use: bytes about to be
// freed or cut off are released this way so that the memory is let go of.
void releasePages(void* data, qsizetype size);

} // namespace modByteArray
