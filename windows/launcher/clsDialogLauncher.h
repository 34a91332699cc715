#pragma once
// The launcher as the services the lower layers ask for their dialogs:
// one object answers for all of them.
#include "designer/panels/infDataFieldDialogs.h"
#include "dialogs/find/clsZDOFindDialogs.h"
#include "dialogs/thermal/clsThermalDialogs.h"
#include "objects/text/infVFDialog.h"
#include "widgets/textinput/infInsertSymbolDialog.h"
#include "designer/main/infPrintDialogs.h"
#include "texts/infDialogLauncher.h"
#include "widgets/controls/infColorDialog.h"

class clsDialogLauncher : public clsThermalDialogs,
                          public clsZDOFindDialogs,
                          public infColorDialog,
                          public infInsertSymbolDialog,
                          public infDataFieldDialogs,
                          public infPrintDialogs,
                          public infVFDialog,
                          public infDialogLauncher {
public:
    bool showVFDialog(int32_t kind, const clsItemDescList& descriptors, ItemDescPtr& descriptor,
                      const std::shared_ptr<clsDocument>& document) override;
    Result showPrintDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    Result printSelectedRecords(const std::shared_ptr<clsDocument>& document, QWidget* owner,
                                const QString& listedPlaces, int32_t listedRows) override;
    std::optional<int32_t> chooseColor(QWidget* parent, int32_t color) override;
    void showInsertSymbolDialog(infRichTextBox& box) override;
    QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                    bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner) override;
    bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                     bool showSubsequentTermOptions,
                                                                     QWidget* owner) override;
    QString showUccAIDataDialog(const QString& element, int32_t codeSet, QWidget* owner) override;
};
