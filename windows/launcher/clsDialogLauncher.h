#pragma once
// The launcher as the services the lower layers ask for their dialogs:
// one object answers for all of them.
#include "designer/panels/infDataFieldDialogs.h"
#include "dialogs/find/clsZDOFindDialogs.h"
#include "dialogs/thermal/clsThermalDialogs.h"
#include "objects/text/infVFDialog.h"
#include "widgets/textinput/infInsertSymbolDialog.h"
#include "designer/main/infPrintDialogs.h"
#include "templates/managers/infTemplateDialogs.h"
#include "texts/infDialogLauncher.h"
#include "widgets/controls/infColorDialog.h"

class clsDialogLauncher : public clsThermalDialogs,
                          public clsZDOFindDialogs,
                          public infColorDialog,
                          public infInsertSymbolDialog,
                          public infDataFieldDialogs,
                          public infPrintDialogs,
                          public infVFDialog,
                          public infDialogLauncher,
                          public infTemplateDialogs {
public:
    bool showVFDialog(int32_t kind, const clsItemDescList& descriptors, ItemDescPtr& descriptor,
                      const std::shared_ptr<clsDocument>& document) override;
    Result showPrintDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    Result printSelectedRecords(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    std::optional<int32_t> chooseColor(QWidget* parent, int32_t color) override;
    void showInsertSymbolDialog(infRichTextBox& box) override;
    QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                    bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner) override;
    bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    QVariant showDateSelector(const QVariant& date, QWidget* owner) override;
    bool showLaunchProcess(const QString& program, const QStringList& arguments) override;
    bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* owner) override;
    bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName,
                                          QWidget* owner) override;
    bool showContentsForFileDialog(const QString& path, QWidget* owner) override;
    bool showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner) override;
    QString showInsertSpecialCharDialog(QWidget* owner) override;
    QString showUccAIListDialog(const QString& identifier, QWidget* owner) override;
    std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                     bool showSubsequentTermOptions,
                                                                     QWidget* owner) override;
    bool showUserListDialog(int32_t userIDToSelect, QWidget* owner) override;
    int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) override;
    bool showAddImageOptionsDialog(int32_t& source, QWidget* owner) override;
    bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check,
                                  QWidget* owner) override;
    bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                clsPrintability& printability, QWidget* owner) override;
    int32_t showUserDialog(int32_t userID, QWidget* owner) override;
    bool showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner) override;
    bool showFunctionalGroupListDialog(int32_t groupIDToSelect, QWidget* owner) override;
    bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner) override;
    bool showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName,
                                QWidget* owner) override;
    bool showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                  clsPageSettings& pageSettings, clsDocumentSettings& documentSettings,
                                  QWidget* owner) override;
    std::optional<QStringList> showExportTemplatesDialog(QStringList& productNames, QWidget* owner) override;
    bool showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                  QString& productName, QString& categoryName, bool listUnassigned,
                                  QWidget* owner) override;
    bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                                  QString& printerName, QWidget* owner) override;
};
