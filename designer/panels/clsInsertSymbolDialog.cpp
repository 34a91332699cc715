/*
 * Works through the box's selection: sets the font, replaces the text, selects the new characters
 * to format them, then leaves an empty selection behind them in the earlier font.
 */
#include "designer/panels/clsInsertSymbolDialog.h"

#include "designer/panels/frmSymbols.h"
#include "objects/text/infRichTextBox.h"


void clsInsertSymbolDialog::insertSymbol(infRichTextBox& box, const QString& fontName, const QString& character)
{
    if (character.isEmpty() || character.at(0).unicode() < frmSymbols::kFirstPrintable)
        return;
    // A selection of mixed fonts goes on in the symbol's font.
    const QString previous = box.selFormat().fontName.value_or(fontName);
    box.applyFormat([&](rtf::CharFormat& f) { f.fontName = fontName; });
    const int32_t start = box.selStart();
    box.setSelText(character);
    // The length counts UTF-16 units, so a symbol made of two units is covered whole.
    box.setSelection(start, static_cast<int32_t>(character.size()));
    box.applyFormat([&](rtf::CharFormat& f) { f.fontName = fontName; });
    box.setSelection(start + static_cast<int32_t>(character.size()), 0);
    box.applyFormat([&](rtf::CharFormat& f) { f.fontName = previous; });
}
