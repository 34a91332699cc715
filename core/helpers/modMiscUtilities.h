#pragma once
// Small procedures without a better home: format masks of human-readable
// barcode texts, character-code lists, comma lists, record-navigator
// limits, the record form's scroll position, the draw-pattern list,
// rectangles and handles, and the computer's name.
#include "core/collections/modCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>

namespace modMiscUtilities {

// A rectangle with inclusive right and bottom edges.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const Rect&) const = default;
};

// Data shown through a mask: "?" copies the next data character, "^" skips
// one, "\" makes the next mask character literal, anything else is copied;
// the data left over is appended. Empty data gives the empty text.
QString getTextForFormat(const QString& format, const QString& data);

// Special-character tags replaced by their characters, then every
// character's code (its UTF-16 unit as a signed 16-bit number) written out,
// separated by single blanks: in upper-case hexadecimal of at least two
// digits ("41 42 0D"; FNC1 gives "FFFF") or in decimal ("65 -1").
QString getHexCodes(const QString& text);
QString getDecimalCodes(const QString& text);
// The inverse of getDecimalCodes; pieces that are no number are skipped.
QString getTextFromDecimalCodes(const QString& codes);

// Trimmed, trailing commas removed, split at every ","; empty pieces kept.
modCollection::CollectionPtr csvToCollection(const QString& text);

// Whether a record navigator stands at its first and at its last record.
void getNavigationLimits(int32_t position, int32_t count, bool& isFirst, bool& isLast);

// The scroll value that brings a control of a scrolled panel into view,
// margin units from the view's edge; current when it is already in view.
int32_t getScrollValueToShow(float controlTop, float controlHeight, float panelTop, float viewHeight,
                             int32_t margin, int16_t current, int16_t minimum, int16_t maximum);

// Draw patterns (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 invisible, 6 inside solid) and the positions of the pattern list
// ("Invisible", "Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot").
int32_t getDrawPatternListIndex(int32_t pattern);
int32_t getDrawPatternFromListIndex(int32_t position);

// The rectangle of a bounding box (anything with getXMin, getYMin, getXMax
// and getYMax); an empty rectangle for no box.
template <class Box>
Rect getBoundingBoxRect(const Box* box)
{
    if (!box)
        return Rect{};
    return Rect{box->getXMin(), box->getYMin(), box->getXMax(), box->getYMax()};
}
int32_t getRectWidth(const Rect& rect);
int32_t getRectHeight(const Rect& rect);

bool isValidHandle(intptr_t handle);

// The value's text, numbers and dates in the user's locale; the empty text
// for Null and for a value without text.
QString variantToText(const QVariant& value);

QString getComputerName();

// Enciphering of the secret items of the tagged text (document password,
// server key, data-source user and password): RC4 keyed with the first 5
// bytes (40 bits) of the MD5 digest of the pass phrase, over the value's
// Windows-1252 bytes; the result has as many characters as the value.

// Under the pass phrase of modCipherSettings.
QString encryptText(const QString& text);
QString decryptText(const QString& text);

// Empty when the text or the pass phrase is empty.
QString encryptWithPassPhrase(const QString& text, const QString& passPhrase);
QString decryptWithPassPhrase(const QString& text, const QString& passPhrase);
QString cryptWithPassPhrase(const QString& text, const QString& passPhrase, bool encipher);

} // namespace modMiscUtilities
