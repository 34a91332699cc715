#pragma once
// The two steps between a picture object and the compressed bytes of its
// image file, done in memory.
#include "core/container/modPictureFile.h"

#include <QByteArray>
#include <cstdint>

namespace modCompression {

// compressed = zlib stream of the picture's bitmap file; fileSize = the
// file's byte count. False (fileSize 0, compressed untouched) when the
// picture is not valid, beyond the size limits or cannot be encoded.
bool pictureToCompressedBytes(QByteArray& compressed, const modPictureFile::Picture& picture,
                              int32_t& fileSize, modPictureFile::Fault* fault = nullptr);

// Inflates fileSize bytes and decodes them. False, with picture nullptr and
// compressed emptied, when the stream is damaged, the file does not decode
// or its dimensions are beyond the limits.
bool compressedBytesToPicture(modPictureFile::Picture& picture, int32_t fileSize,
                              QByteArray& compressed, modPictureFile::Fault* fault = nullptr);

// What the picture block of the picture file depends on besides the code
// that writes it: the digest of the file's bytes and the resolution a new
// image gets here (a file that states none is read at that resolution, and
// the bitmap file states it). A block made ahead of time for the file is
// the one written here while this text is the one it was made with.
QByteArray packedPictureSource(const QByteArray& pictureFile);

} // namespace modCompression
