#pragma once
// The text procedures the whole program shares. None keeps state; each
// returns a new text or value and never changes its arguments (except
// filterTextBoxCharacters, which edits the box it is given). Positions are
// 1-based. "Blank" means U+0020 only; "digit" and "letter" mean the ASCII
// ranges 0-9, A-Z and a-z only. Failures are swallowed and give the neutral
// result noted per procedure; only stringFromPointer reports.
#include "platform/runtime/rtDate.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>

class QLineEdit;

namespace modString {

// Comparison and search.
// Ignoring case uses the platform's case-folding comparison; false on failure.
bool areStringsEqual(const QString& a, const QString& b, bool ignoreCase);
// First position of part in text at or after start (below 1 counts as 1),
// ignoring case; 0 when part or text is empty or only blanks, or not found.
int32_t findTextIgnoringCase(int32_t start, const QString& part, const QString& text);
// Non-overlapping exact occurrences; 0 when either text is empty.
int32_t countOccurrences(const QString& text, const QString& part);
int32_t countSpaces(const QString& text);
// The text before / after the first exact occurrence of separator; empty
// when it does not occur.
QString getTextBefore(const QString& text, const QString& separator);
QString getTextAfter(const QString& text, const QString& separator);
// The runtime's pattern operator, exact comparison: ? * # [list] [!list].
// An invalid pattern (an unclosed list, a reversed range) matches nothing.
bool isLike(const QString& text, const QString& pattern);

// Trimming, cutting and filtering.
QString trimWhiteSpace(const QString& text);
QString trimAtNull(const QString& text);
QString removeSuffix(const QString& text, const QString& suffix);
QString removeTrailingText(const QString& text, const QString& tail);
QString removeLeadingZeros(const QString& text);
QString removeDigits(const QString& text);
QString removeCharacter(const QString& text, const QString& character);
// Keeps the characters of text found in allowed; a letter not allowed
// becomes its other case when that one is. An empty set keeps everything.
QString filterCharacters(const QString& text, const QString& allowed);
// Filters a box's text in place, keeping its selection; nothing for no box.
void filterTextBoxCharacters(const QString& allowed, QLineEdit* box);
QString filterNumbers(const QString& text);
QString capitalizeWords(const QString& text);

// Filling and building.
// side 1 fills after the text, any other side before it; kind 0 fills with
// "0", 1 with blanks, 2 only cuts. A text longer than length is cut.
QString padString(const QString& text, int32_t side, int32_t length, int32_t kind);
QString padWithZeros(const QString& text, int32_t length);
// Exactly length characters, the last always NUL when the text is too long.
QString getNullPaddedString(const QString& text, int32_t length);
QString repeatString(const QString& text, int32_t count);
QString toggleBinaryDigit(const QString& text);

// Character-class tests.
bool isBlankText(const QString& text);
bool areAllCharactersAlphanumeric(const QString& text);
bool areAllCharactersLetters(const QString& text);

// Booleans as texts: the text is trimmed of blanks, lower-cased and
// compared with "true" and "false"; anything else gives the default.
bool textToBoolean(const QString& text, bool defaultValue);
int32_t textToMinusOneZero(const QString& text, int32_t defaultValue);
int32_t textToOneZero(const QString& text, int32_t defaultValue);
QString textToLogicalLiteral(const QString& text, const QString& defaultValue);
QString booleanToText(bool value);
QString minusOneZeroToText(int32_t value);
QString oneZeroToText(int32_t value);
QString logicalLiteralToText(const QString& value);

// Numbers, date-times and bytes.
// The leading number of the trimmed text with "." as decimal point,
// whatever the locale; a double, 0 when there is none.
QVariant textToNumber(const QString& text);
// "mm/dd/yyyy hh:mm:ss" whatever the locale.
QString dateToText(const rt::OleDate& value);
// Reads "mm/dd/yyyy" optionally followed by " hh:mm:ss"; the zero date-time
// for anything else.
rt::OleDate textToDate(const QString& text);
// Windows-1252, one byte per character ('?' for characters it lacks).
QByteArray textToBytes(const QVariant& value);
// Windows-1252, one character per byte; Empty for no bytes.
QVariant bytesToText(const QByteArray& bytes);

// Texts and numbers at raw addresses of this process. Memory is probed
// before it is read, so a bad address gives the empty text or 0, never a
// crash.
QString stringFromPointer(const void* address, int32_t maxLength);
QString ansiStringFromPointer(const void* address);
QString unicodeStringFromPointer(const void* address);
int32_t longFromPointer(const void* address);

} // namespace modString
