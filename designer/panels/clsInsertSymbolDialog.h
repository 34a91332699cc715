#pragma once
// Puts a symbol chosen in Insert Symbol at a rich-text box's selection, in
// the symbol's font, and sets the font back for the text typed after it.
#include "objects/textinput/infInsertSymbolDialog.h"

class clsInsertSymbolDialog : public infInsertSymbolDialog {
public:
    void showInsertSymbolDialog(infRichTextBox& box) override;
    // The insertion itself, apart from the dialog.
    static void insertSymbol(infRichTextBox& box, const QString& fontName, const QString& character);
};
