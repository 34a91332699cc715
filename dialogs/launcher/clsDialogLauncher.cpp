#include "dialogs/launcher/clsDialogLauncher.h"

#include "dialogs/launcher/modDialogs.h"

std::optional<int32_t> clsDialogLauncher::chooseColor(QWidget* parent, int32_t color)
{
    return modDialogs::showColorDialog(parent, color);
}

void clsDialogLauncher::showInsertSymbolDialog(infRichTextBox& box)
{
    modDialogs::showInsertSymbolDialog(box);
}

QString clsDialogLauncher::showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                                   bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner)
{
    return modDialogs::showInsertDBFieldDialog(document, pictureFields, showDataSourceLink, dataSourceChanged, owner);
}

bool clsDialogLauncher::showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    return modDialogs::showDatabaseSourceDialog(document, owner);
}
