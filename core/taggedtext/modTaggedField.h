#pragma once
// Tags inside design texts: "<<name>>" for a variable field and "[[name]]"
// for a special character. Positions are 1-based, as the stored texts and
// the rich-text code count them. Tags of one kind may nest; an opening
// delimiter met before the closing one belongs to an inner tag. The
// operations on tags inside rich-text boxes are in objects/text.
#include <QString>
#include <cstdint>

namespace modTaggedField {

QString getFieldTagStart(); // "<<"
QString getFieldTagEnd();   // ">>"
QString getSCTagStart();    // "[["
QString getSCTagEnd();      // "]]"

QString getFieldTag(const QString& name);
QString getSCTag(const QString& mnemonic);

// The next complete tag at or after start: true with the position of its
// first delimiter character in first and of its last one in last; false
// (first and last then mean nothing) when there is none.
bool findNextFieldTag(const QString& text, int32_t start, int32_t& first, int32_t& last);
bool findNextSCTag(const QString& text, int32_t start, int32_t& first, int32_t& last);
// The same search for any pair of delimiters.
bool findNextTag(const QString& text, const QString& open, const QString& close, int32_t start, int32_t& first,
                 int32_t& last);

// The text inside the first complete tag (inner tags included); the empty
// text when there is none.
QString getFieldTagName(const QString& text);
QString getSCTagName(const QString& text);

} // namespace modTaggedField
