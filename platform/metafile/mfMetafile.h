#pragma once
// Windows metafile pictures (WMF, placeable or not, and EMF) drawn into an
// image: libwmf (WMF) and libemf2svg (EMF), in the decoder's child
// process, turn the metafile into SVG, and Qt SVG draws that. Metafiles
// have no pixels of their own: the image takes the size the metafile
// names, on a white ground.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace mfMetafile {

enum class Kind { None, Wmf, PlaceableWmf, Emf };

// Recognises a metafile by its header (no decoding).
Kind kindOf(const QByteArray& bytes);
inline bool isMetafile(const QByteArray& bytes) { return kindOf(bytes) != Kind::None; }

// The metafile as SVG text; empty when it cannot be converted.
QByteArray toSvg(const QByteArray& bytes);

// The metafile drawn at its own size, scaled down to fit maxSize when it
// is larger; a null image when it cannot be converted or drawn.
QImage render(const QByteArray& bytes, QSize maxSize);

} // namespace mfMetafile
