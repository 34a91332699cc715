#pragma once
// A rich-text box as the text code drives it: its plain text (paragraphs
// joined by CR LF), its RTF, a selection counted in positions of that plain
// text (0-based start and length) and the format of the selection. The
// scratch box of the model (clsRtfBox) and the input controls' editor both
// answer it, so the tag and format helpers work on either.
#include "platform/rtf/rtfDocument.h"

#include <QString>
#include <cstdint>
#include <functional>

class infRichTextBox {
public:
    virtual ~infRichTextBox() = default;

    virtual QString text() const = 0;
    virtual QString textRTF() const = 0;
    // RTF is read; any other text becomes one run in the default format.
    virtual void setTextRTF(const QString& text) = 0;
    virtual int32_t selStart() const = 0;
    virtual int32_t selLength() const = 0;
    // Clamped to the text.
    virtual void setSelection(int32_t start, int32_t length) = 0;
    virtual QString selText() const = 0;
    // Replaces the selection by plain text in the format found at the
    // selection's start (of its first character, or of the character
    // before a caret); the caret then stands after the inserted text.
    virtual void setSelText(const QString& text) = 0;
    // The common format of the selection (mixed fields empty).
    virtual rtf::SelectionFormat selFormat() const = 0;
    // Changes the format of every selected character.
    virtual void applyFormat(const std::function<void(rtf::CharFormat&)>& change) = 0;
};
