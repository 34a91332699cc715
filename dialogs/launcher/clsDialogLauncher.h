#pragma once
// The launcher as the services the lower layers ask for their dialogs:
// one object answers for all of them.
#include "designer/panels/infDataFieldDialogs.h"
#include "dialogs/find/clsZDOFindDialogs.h"
#include "dialogs/thermal/clsThermalDialogs.h"
#include "objects/textinput/infInsertSymbolDialog.h"
#include "widgets/controls/infColorDialog.h"

class clsDialogLauncher : public clsThermalDialogs,
                          public clsZDOFindDialogs,
                          public infColorDialog,
                          public infInsertSymbolDialog,
                          public infDataFieldDialogs {
public:
    std::optional<int32_t> chooseColor(QWidget* parent, int32_t color) override;
    void showInsertSymbolDialog(infRichTextBox& box) override;
    QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                    bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner) override;
    bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
};
