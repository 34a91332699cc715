#pragma once
// Edits of the run model by plain-text position (paragraphs joined by CR
// LF, as the rich-text box counts): replacing a range by text in one
// format and changing the format of a range. A position between the CR and
// the LF of a break counts as the end of its paragraph.
#include "platform/rtf/rtfDocument.h"

#include <functional>

namespace modRunEdit {

// Replaces [start, start + length) by the text in the format; CR LF, CR or
// LF in the text break paragraphs, which keep the alignment of the
// paragraph they were typed into.
void replaceRange(rtf::Document& document, int32_t start, int32_t length, const QString& text,
                  const rtf::CharFormat& format);
// The change applied to every character of the range (and to the marks of
// the paragraphs the range ends, the last one's when it reaches the end).
void changeFormat(rtf::Document& document, int32_t start, int32_t length,
                  const std::function<void(rtf::CharFormat&)>& change);
// The format a character typed at a caret takes: that of the character
// before it, of the first character at the start of the text.
rtf::CharFormat formatForInsert(const rtf::Document& document, int32_t start, int32_t length);

} // namespace modRunEdit
