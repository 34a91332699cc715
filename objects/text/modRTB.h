#pragma once
// Selection and tag operations on a rich-text box (the scratch box of the
// model or an input control's editor): selecting, reading and unifying
// formats, finding the tags that the selection's ends fall into and
// widening the selection over them.
#include "objects/text/infRichTextBox.h"
#include "platform/gdi/gdiTypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class clsCompositeField;
class clsDocument;
class clsDrawTarget;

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

// The format of a selection as one record; a mixed member stays false, 0
// or empty.
struct SelectionFormat {
    bool bold = false;
    rtf::Color color = 0;
    bool italic = false;
    QString fontName;
    double fontSize = 0.0;
    bool underline = false;
};

// The lines the text breaks into at a width in device units (a line may be
// 20 units wider before it is cut), in the font of the caller's selection;
// with word wrap a line is cut before its last blank, tab or break, which
// it drops. An empty text is one empty line. The last line stays selected.
QStringList getWrappedLines(infRichTextBox* box, clsDrawTarget* device, int32_t width, bool wordWrap);
// The lines between the CR LF breaks; an empty text gives none, a text
// ending in CR LF no empty last line.
QStringList getLines(infRichTextBox* box);
// Selects the longest run of one format from start that does not pass end
// (inclusive) and holds a tab or line-break character only as its last one.
bool selectFormatRun(infRichTextBox* box, int32_t start, int32_t end);
// Whole points (halves to even); 0 when mixed.
int32_t getSelectionFontSize(infRichTextBox* box);
bool isSelectionBold(infRichTextBox* box);
bool isSelectionItalic(infRichTextBox* box);
bool isSelectionUnderline(infRichTextBox* box);
rtf::Color getSelectionColor(infRichTextBox* box);
// The one selected character, decoded from its RTF escape.
QString getSelectedCharacter(infRichTextBox* box);
// The character of an RTF escape: the last "\'hh" (a Windows-1252 byte), else
// the last "\uNNNN?" (a Unicode code); the empty text when there is none.
QString decodeEscapedCharacter(const QString& rtf);
// The RTF of the selection, in the format of its characters.
QString getSelectionRTF(infRichTextBox* box);
uint8_t getSelectionCharset(infRichTextBox* box);
void applySelectionFormat(infRichTextBox* box, const SelectionFormat& format);
SelectionFormat getSelectionFormat(infRichTextBox* box);
bool hasEscapedCharacter(infRichTextBox* box);
int32_t getSelectionAlignment(infRichTextBox* box);
// Selects all (not restored).
bool isLeftAligned(infRichTextBox* box);
bool hasMixedCharsets(infRichTextBox* box);
// The GDI font of the selection for the device's vertical resolution.
gdi::LogFont getSelectionLogFont(infRichTextBox* box, clsDrawTarget* device);
// A whole text of mixed formats becomes its plain text in the default format.
void removeMixedFormatting(infRichTextBox* box);
// Asks the variable-field dialog of the kind for a new field, adds it to the
// composite field's list (and the internal clipboard) and types its tag at
// the selection; Cancel changes nothing.
void insertVFItem(infRichTextBox* box, clsCompositeField* field, const std::shared_ptr<clsDocument>& document,
                  int32_t kind);
// Edits the field whose whole tag is selected; its (new) tag replaces the
// selection.
void modifyVFItem(infRichTextBox* box, clsCompositeField* field, const std::shared_ptr<clsDocument>& document);
// The number written by the digits from a 1-based position; 0 without one.
int32_t readNumberAt(const QString& text, int32_t position);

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
