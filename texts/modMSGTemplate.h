#pragma once
// The messages of the label-stock template windows: the standard and custom
// template managers, the label product dialog and the page-setup cutouts.
// Each box is one procedure; the window decides what to do with the answer.
#include "platform/runtime/clsCollection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace modMSGTemplate {

// The extension of template files, shown by the export question.
inline const QString kTemplateFileExtension = QStringLiteral(".kvr");

// Answers of the two overwrite questions: those of the replace-files dialog
// (0 Yes, 1 Yes to all, 2 No, 3 No to all, 4 Cancel), 5 for a blank name and
// 6 when the question failed.
enum OverwriteAnswer : int32_t { BlankName = 5, Failed = 6 };

bool confirmOverwriteCustomProduct(const QString& productName);
bool confirmRemoveCutout(const QString& cutoutName);
void showCutoutNameExistsMessage(const QString& cutoutName);
void showReservedGroupNameMessage(const QString& groupName);
void showReservedCategoryNameMessage(const QString& categoryName);
void showReservedProductNameMessage(const QString& productName);
bool confirmMoveCategoriesToGroup(const QString& groupName);
bool confirmMoveProductsToCategory(const QString& categoryName);
void showReservedNewProductNameMessage(const QString& productName);
int32_t showOverwriteForImportMsg(const QString& filePath, const QString& templateName, int32_t filesToCome);
int32_t showOverwriteForExportMsg(const QString& targetPath, const QString& templateName, int32_t filesToCome);
void showProductsImportedMessage(const std::shared_ptr<rt::clsCollection<QString>>& productNames);
void showProductAddedWithCategoryErrorMessage(const QString& productName, const QString& categoryName);
void showTemplateSaveErrorsMessage(const QString& templateList);
bool confirmDeleteCustomProducts();
void showEnterProductNameMessage();
void showProductAddedMessage();
void showProductNameNotFoundMessage();
void showProductNameExistsMessage();
void showProductExistsMessage();
bool confirmDeleteGroups();
void showCategoryExistsMessage();
bool confirmDeleteCategories();
bool confirmDeleteProducts();
void showNoDestinationCategoryMessage();
void showNoDestinationGroupMessage();
void showGroupNameNotFoundMessage();
void showGroupNameExistsMessage();
void showCategoryNameNotFoundMessage();
void showCategoryNameExistsMessage();
void showTemplateGroupExistsMessage();

} // namespace modMSGTemplate
