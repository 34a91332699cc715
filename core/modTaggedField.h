#pragma once
// Tags inside design texts: "<<name>>" for a variable field and "[[name]]"
// for a special character. Positions are 1-based, as the stored texts and
// the rich-text code count them. Tags of one kind may nest; an opening
// delimiter met before the closing one belongs to an inner tag.
#include <QString>
#include <cstdint>

namespace modTaggedField {

QString getSCTagStart(); // "[["
QString getSCTagEnd();   // "]]"

// The next complete special-character tag at or after start: true with the
// position of its first "[" in first and of its last "]" in last; false
// (first and last then mean nothing) when there is none.
bool findNextSCTag(const QString& text, int32_t start, int32_t& first, int32_t& last);

// The text inside the first complete special-character tag (inner tags
// included); the empty text when there is none.
QString getSCTagName(const QString& text);

} // namespace modTaggedField
