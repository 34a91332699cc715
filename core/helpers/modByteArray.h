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

} // namespace modByteArray
