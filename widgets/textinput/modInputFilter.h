#pragma once
// The numbered input character sets and the filter of the text input
// controls. Sets 1 to 16 are fixed; every other number is the empty set,
// which allows every character. Allowed "<<field>>" and "[[char]]" tags
// pass whole; other characters stay, have their ASCII case folded to one
// the set holds, or are removed. Positions are 1-based.
#include <QString>
#include <cstdint>

namespace modInputFilter {

QString getCharset(int32_t setNumber);
QString filterText(const QString& text, const QString& charset, bool allowSCTags, bool allowVFTags);
QString filterCharacters(const QString& text, const QString& charset);
bool findNextTag(const QString& text, int32_t start, int32_t& tagStart, int32_t& tagEnd, bool allowSCTags,
                 bool allowVFTags);
QString toPlainText(const QString& text);
// The character rule for one character: itself, its folded case, or a
// null QChar when the set refuses it (an empty set keeps everything).
QChar filterCharacter(QChar c, const QString& charset);
// filterText of a plain text that also moves a selection (0-based start
// and length in that text) with the characters around it: the caret stays
// after the same character of the user's text that it stood after.
QString filterTextKeepingSelection(const QString& text, const QString& charset, bool allowSCTags, bool allowVFTags,
                                   int32_t& selStart, int32_t& selLength);

} // namespace modInputFilter
