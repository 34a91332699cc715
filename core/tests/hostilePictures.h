#pragma once
// Small crafted image files of the kinds that crashed or exhausted memory
// in decoders: TIFF and Targa headers that state absurd sizes, lie about
// their data or stop early. Each is well-formed up to the lie, so a reader
// gets as far as its allocation.
#include <QByteArray>
#include <QtEndian>
#include <array>
#include <vector>

namespace hostilePictures {

struct Sample {
    const char* name;
    QByteArray bytes;
};

// A little-endian TIFF with one IFD of the given (tag, type, value) entries.
inline QByteArray tiff(const std::vector<std::array<quint32, 3>>& entries, const QByteArray& tail = {})
{
    QByteArray b("II*\0", 4);
    char v[4];
    qToLittleEndian(quint32{8}, v);
    b.append(v, 4);
    char n[2];
    qToLittleEndian(static_cast<quint16>(entries.size()), n);
    b.append(n, 2);
    for (const auto& [tag, type, value] : entries) {
        char e[12] = {};
        qToLittleEndian(static_cast<quint16>(tag), e);
        qToLittleEndian(static_cast<quint16>(type), e + 2);
        qToLittleEndian(quint32{1}, e + 4);
        if (type == 3)
            qToLittleEndian(static_cast<quint16>(value), e + 8);
        else
            qToLittleEndian(value, e + 8);
        b.append(e, 12);
    }
    b.append(QByteArray(4, '\0'));
    return b + tail;
}

// A Targa file of the version 2 layout (with its footer), uncompressed
// true colour, stating the size given.
inline QByteArray targa(quint16 width, quint16 height, quint8 type, const QByteArray& pixels)
{
    QByteArray b(18, '\0');
    b[2] = static_cast<char>(type);
    qToLittleEndian(width, b.data() + 12);
    qToLittleEndian(height, b.data() + 14);
    b[16] = 24;
    b[17] = 0x20;
    QByteArray footer(8, '\0');
    footer.append("TRUEVISION-XFILE.", 17);
    footer.append('\0');
    return b + pixels + footer;
}

inline std::vector<Sample> samples()
{
    // Tags: 256 width, 257 length, 258 bits, 259 compression, 262
    // photometric, 273 strip offsets, 277 samples, 278 rows per strip, 279
    // strip byte counts. Types: 3 short, 4 long.
    const std::vector<std::array<quint32, 3>> huge = {
        {256, 4, 60000}, {257, 4, 60000}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
        {273, 4, 8}, {277, 3, 1}, {278, 4, 60000}, {279, 4, 4}};
    const std::vector<std::array<quint32, 3>> lying = {
        {256, 4, 4000}, {257, 4, 4000}, {258, 3, 8}, {259, 3, 5}, {262, 3, 2},
        {273, 4, 8}, {277, 3, 3}, {278, 4, 4000}, {279, 4, 0x7FFFFFF0}};
    const std::vector<std::array<quint32, 3>> endless = {
        {256, 4, 1}, {257, 4, 0xFFFFFFFF}, {258, 3, 16}, {259, 3, 32773}, {262, 3, 1},
        {273, 4, 0xFFFFFF00}, {277, 3, 1}, {278, 4, 1}, {279, 4, 0xFFFFFFFF}};
    return {
        {"tiff stating 60000 x 60000", tiff(huge)},
        {"tiff with a strip of 2 GB", tiff(lying, QByteArray(16, '\x55'))},
        {"tiff with 4 billion rows", tiff(endless)},
        {"tiff cut after 28 bytes", tiff(huge).left(28)},
        {"targa stating 65535 x 65535", targa(65535, 65535, 2, QByteArray(12, '\x7f'))},
        {"targa with too few pixels", targa(300, 200, 2, QByteArray(10, '\x7f'))},
        {"run-length targa", targa(64, 64, 10, QByteArray("\xff\x01\x02\x03", 4))},
        {"colour-mapped targa without a map", targa(64, 64, 1, QByteArray(4096, '\x09'))},
    };
}

} // namespace hostilePictures
