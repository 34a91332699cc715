#pragma once
// The Insert Symbol dialog of the designer's object panels, which the
// composite-text control offers in RTF mode: on OK it puts the chosen
// character in the chosen font at the box's selection and sets the font
// back for the text that follows; on Cancel nothing changes.
#include "objects/text/infRichTextBox.h"

class infInsertSymbolDialog {
public:
    static constexpr const char* serviceName = "infInsertSymbolDialog";
    virtual ~infInsertSymbolDialog() = default;
    virtual void showInsertSymbolDialog(infRichTextBox& box) = 0;
};
