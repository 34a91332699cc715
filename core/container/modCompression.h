#pragma once
// zlib (RFC 1950) packing of byte arrays, with the allocation limits that
// keep a damaged or hostile length from reserving memory.
#include <QByteArray>
#include <cstdint>

namespace modCompression {

// The largest uncompressed size we write or read: 512 MiB.
inline constexpr int32_t kMaxUncompressedLength = 512 * 1024 * 1024;
// Deflate cannot expand beyond about 1032 bytes per compressed byte (a run
// of 258 bytes per 2-bit code); a stated length above that is a lie.
inline constexpr int64_t kMaxInflateRatio = 1032;

// The largest uncompressed length that compressedSize bytes can plausibly
// hold, never above kMaxUncompressedLength.
int32_t plausibleUncompressedLength(qsizetype compressedSize);

// The deflate level saves are packed at: zlib's default, whose files
// libdeflate matches in size.
inline constexpr int kCompressionLevel = 6;

// Packs input into one zlib stream at kCompressionLevel. False for an empty
// input, for an input above kMaxUncompressedLength, or when the compressor
// cannot be had (output untouched).
bool compressBytes(QByteArray& output, const QByteArray& input);
// The same stream of n bytes at input appended to output, which keeps what
// it holds before it; output is untouched when packing fails. The stream
// is written where it stays, never copied.
bool appendCompressed(QByteArray& output, const char* input, qsizetype n);

// Unpacks input that holds exactly length bytes. False, with the output
// untouched, for an empty input, a length of 0 or less or above the
// plausible limit, a stream zlib rejects (damaged or cut short) and a
// stream that holds more or fewer bytes than length. Bytes after the end of
// the stream are ignored.
bool uncompressBytes(QByteArray& output, int32_t length, const QByteArray& input);
// The same unpacking, with the same checks, into out (room for length
// bytes); out is undefined when it fails.
bool uncompressInto(char* out, int32_t length, const QByteArray& input);

} // namespace modCompression
