#pragma once
// Selection and tag operations on a rich-text box (the scratch box of the
// model or an input control's editor): selecting, reading and unifying
// formats, finding the tags that the selection's ends fall into and
// widening the selection over them.
#include "objects/text/infRichTextBox.h"

#include <QString>
#include <cstdint>

namespace modRTB {

bool selectAll(infRichTextBox* box);
// False, selection untouched, without a box or for a negative number.
bool setSelection(infRichTextBox* box, int32_t start, int32_t length);
bool selectCharacter(infRichTextBox* box, int32_t position);
QString getSelectedText(infRichTextBox* box);
// The selection mixes any character format field.
bool isSelectionMixedFormat(infRichTextBox* box);
// The whole text mixes formats; the selection is kept.
bool hasMixedFormatting(infRichTextBox* box);
// The selection is only blanks, tabs and line breaks, or empty.
bool isSelectionBlank(infRichTextBox* box);
// Gives a mixed selection the format of its first character.
void unifySelectionFormat(infRichTextBox* box);
// The 0-based start and the end (just after the last character to cover)
// widened over the tags of these delimiters that the selection's start or
// end lies strictly inside; false when neither does.
bool getTagBoundsAtSelection(infRichTextBox* box, const QString& opener, const QString& closer, int32_t& start,
                             int32_t& end);
bool expandSelectionToTag(infRichTextBox* box, const QString& opener, const QString& closer);

} // namespace modRTB

namespace modTaggedField {

bool expandSelectionToFieldTag(infRichTextBox* box);
bool expandSelectionToSCTag(infRichTextBox* box);
bool expandSelectionToAnyTag(infRichTextBox* box);
bool isSelectionInFieldTag(infRichTextBox* box);
bool isSelectionInSCTag(infRichTextBox* box);
bool isSelectionInTag(infRichTextBox* box);
// Every tag of the kind in the format of its first character; false for no
// box or a blank text. The selection is left on the last tag treated.
bool unifyFieldTagFormats(infRichTextBox* box);
bool unifySCTagFormats(infRichTextBox* box);

} // namespace modTaggedField
