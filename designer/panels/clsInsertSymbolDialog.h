#pragma once
// Puts a symbol chosen in Insert Symbol at a rich-text box's selection, in
// the symbol's font, and sets the font back for the text typed after it.
#include <QString>

class infRichTextBox;

class clsInsertSymbolDialog {
public:
    static void insertSymbol(infRichTextBox& box, const QString& fontName, const QString& character);
};
