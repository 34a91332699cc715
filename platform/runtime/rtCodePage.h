#pragma once
// Windows-1252, one byte per character. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, so every byte survives a decode and encode round trip.
#include <QByteArray>
#include <QString>

namespace rt::cp1252 {

QChar toUnicode(unsigned char byte);
// The byte of a character, or -1 when the character has none.
int fromUnicode(QChar ch);

QString decode(const QByteArray& bytes);
// Decodes n bytes into out, which has room for n characters. The bytes
// may lie in the upper half of out itself (decoding in place): every
// character is written behind the bytes still to be read.
void decodeTo(const char* bytes, qsizetype n, QChar* out);
// Encodes; characters without a byte become '?' and clear *ok.
QByteArray encode(const QString& text, bool* ok = nullptr);
// Encodes n characters into out, which has room for n bytes, as encode
// does; false when a character had no byte. out may be the characters' own
// storage (narrowing in place): every byte is written over characters
// already read.
bool encodeTo(const QChar* text, qsizetype n, char* out);
// True when every character of the text has a Windows-1252 byte.
bool fits(const QString& text);

} // namespace rt::cp1252
