/*
 * Shows the boxes of the template, product, category and group windows and turns their answers
 * into a bool or an answer code. The plain messages go straight to show and the Yes/No questions
 * through confirm. The two overwrite questions check their names, build a message and a question,
 * and leave the choice of box to askOverwrite; an exception on the way ends in
 * reportOverwriteFailure. The runtime's error record is the state shared here: a failed question
 * reads or sets it, and the list of imported products clears it.
 */
#include "texts/modMSGTemplate.h"

#include "texts/modCatalogue.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGTemplateKeys.h"
#include "texts/modTextsDialogs.h"

#include <exception>

namespace modMSGTemplate {
namespace {

using modCatalogue::kQuestionNoDefault;
using modCatalogue::show;

// True for Yes alone, so a box that gave any other answer counts as a refusal.
bool confirm(QStringView text, int32_t style, QStringView title, const QVariantList& args = {})
{
    return show(text, style, title, args) == mb::Yes;
}

// The common course of the two overwrite questions: one Yes/No box when no
// files follow, else the replace-files dialog with its five answers.
int32_t askOverwrite(const QString& message, const QString& question, QStringView title, int32_t filesToCome)
{
    // With 0 or fewer files to come, an answer for all of them would have no use, so a plain
    // Yes/No box is enough. Its answer is translated into the dialog's numbers, so callers handle
    // one set of codes. Yes is 0 there, so the result must be compared with a code and never
    // tested as a bool.
    if (filesToCome <= 0) {
        const int32_t answer = modCLShare::showMessage(message + QStringLiteral("\r\n\r\n") + question, mb::YesNo,
                                                       title.toString(), false);
        return answer == mb::Yes ? modTextsDialogs::Yes : modTextsDialogs::No;
    }
    // The dialog is given a title already localized, while showMessage above is given the key.
    return modTextsDialogs::showReplaceFilesDialog(message, question,
                                                   modL10::getLocalizedString(title.toString()));
}

int32_t reportOverwriteFailure(const char* location, const std::exception* e)
{
    // An error already on record is kept, since it may say more than the exception does. Otherwise
    // one is raised with the exception's text, or with an empty description when e is null, so
    // that reportError below has a number to report.
    if (!rt::hasError())
        rt::raise(rt::errApplicationDefined, e ? QString::fromLocal8Bit(e->what()) : QString());
    modCLShare::reportError(QString::fromLatin1(location), rt::errNumber());
    return Failed;
}

} // namespace

bool confirmOverwriteCustomProduct(const QString& productName)
{
    return confirm(key::overwriteCustomProduct, mb::YesNo, key::titleOverwriteProduct, {productName});
}

bool confirmRemoveCutout(const QString& cutoutName)
{
    // The removal and delete questions use kQuestionNoDefault, while the move and overwrite
    // questions use a plain mb::YesNo.
    return confirm(key::removeCutout, kQuestionNoDefault, key::titleRemoveCutout, {cutoutName});
}

void showCutoutNameExistsMessage(const QString& cutoutName)
{
    show(key::cutoutNameExists, mb::OKOnly, key::titleCutoutNamePresent, {cutoutName});
}

void showReservedGroupNameMessage(const QString& groupName)
{
    // The group, category and product versions share this text and title, so a change of wording
    // reaches all three. A new product's name has an entry of its own.
    show(key::reservedName, mb::Exclamation, key::titleReservedWord, {groupName});
}

void showReservedCategoryNameMessage(const QString& categoryName)
{
    show(key::reservedName, mb::Exclamation, key::titleReservedWord, {categoryName});
}

void showReservedProductNameMessage(const QString& productName)
{
    show(key::reservedName, mb::Exclamation, key::titleReservedWord, {productName});
}

bool confirmMoveCategoriesToGroup(const QString& groupName)
{
    return confirm(key::moveCategoriesToGroup, mb::YesNo, key::titleMoveTo, {groupName});
}

bool confirmMoveProductsToCategory(const QString& categoryName)
{
    return confirm(key::moveProductsToCategory, mb::YesNo, key::titleMoveTo, {categoryName});
}

void showReservedNewProductNameMessage(const QString& productName)
{
    show(key::reservedNewProductName, mb::Exclamation, key::titleReservedWord, {productName});
}

int32_t showOverwriteForImportMsg(const QString& filePath, const QString& templateName, int32_t filesToCome)
{
    try {
        // Names of spaces alone count as blank. The caller gets BlankName without a box, so it has
        // to tell the user itself if that is wanted.
        if (filePath.trimmed().isEmpty() || templateName.trimmed().isEmpty())
            return BlankName;
        // The path is the first value, trimmed and in capitals; the template name is the second,
        // trimmed but in its own case.
        const QString message = modL10::getLocalizedString(key::importExists.toString(),
                                                           {filePath.trimmed().toUpper(), templateName.trimmed()});
        const QString question = modL10::getLocalizedString(key::importQuestion.toString());
        return askOverwrite(message, question, key::titleReplaceTemplate, filesToCome);
    } catch (const std::exception& e) {
        // Both handlers turn a failure into the Failed code instead of letting the exception reach
        // the window. The location is plain text and does not follow a rename.
        return reportOverwriteFailure("frmCustomTemplateManager.showOverwriteForImportMsg", &e);
    } catch (...) {
        // Something thrown that is not a std::exception has no text to pass on, hence the null
        // pointer.
        return reportOverwriteFailure("frmCustomTemplateManager.showOverwriteForImportMsg", nullptr);
    }
}

int32_t showOverwriteForExportMsg(const QString& targetPath, const QString& templateName, int32_t filesToCome)
{
    try {
        // targetPath is only tested for being blank; the message is made from the template name.
        if (targetPath.trimmed().isEmpty() || templateName.trimmed().isEmpty())
            return BlankName;
        // The name is added after the localized text instead of filling a place in it, so a
        // translation must end where a file name can follow. Only the name is put in capitals: a
        // template called labels is shown as LABELS.kvr.
        const QString message = modL10::getLocalizedString(key::exportExists.toString()) +
                                templateName.trimmed().toUpper() + kTemplateFileExtension;
        const QString question = modL10::getLocalizedString(key::exportQuestion.toString());
        return askOverwrite(message, question, key::titleOverwriteTemplate, filesToCome);
    } catch (const std::exception& e) {
        return reportOverwriteFailure("LabelTemplateManager.showOverwriteForExportMsg", &e);
    } catch (...) {
        return reportOverwriteFailure("LabelTemplateManager.showOverwriteForExportMsg", nullptr);
    }
}

void showProductsImportedMessage(const std::shared_ptr<rt::clsCollection<QString>>& productNames)
{
    // A missing collection and an empty one are treated alike: no box appears, and the error
    // record is left as it was.
    if (!productNames || productNames->isEmpty())
        return;
    QString text = modL10::getLocalizedString(key::productsImported.toString());
    // The collection counts from 1, so the loop includes count() itself. With the two products A
    // and B, the heading is followed by two indented lines, one for each.
    for (int i = 1; i <= productNames->count(); ++i)
        text += QStringLiteral("\r\n\t-  ") + productNames->item(i);
    // Drops any error still on record before the box is shown, so a caller that needs it must read
    // it before this call.
    rt::clearError();
    modCLShare::showMessage(text, mb::OKOnly, key::titleProductsImported.toString(), false);
}

void showProductAddedWithCategoryErrorMessage(const QString& productName, const QString& categoryName)
{
    show(key::productAddedWithCategoryError, mb::OKOnly, key::titleNewProductAdded, {productName, categoryName});
}

void showTemplateSaveErrorsMessage(const QString& templateList)
{
    // A blank list means there is nothing to report. Otherwise the list is shown as given, not
    // trimmed.
    if (templateList.trimmed().isEmpty())
        return;
    show(key::templateSaveErrors, mb::Exclamation, key::titleErrorWhileSaving, {templateList});
}

bool confirmDeleteCustomProducts()
{
    // Uses the same text and title as confirmDeleteProducts, so the two questions look alike to
    // the user and change together.
    return confirm(key::deleteProducts, kQuestionNoDefault, key::titleDeleteProducts);
}

void showEnterProductNameMessage() { show(key::enterProductName, mb::Information, key::titleProductName); }

void showProductAddedMessage() { show(key::productAdded, mb::OKOnly, key::titleNewProductAdded); }

void showProductNameNotFoundMessage()
{
    show(key::productNameNotFound, mb::Exclamation, key::titleProductNameNotFound);
}

void showProductNameExistsMessage() { show(key::productNameExists, mb::Exclamation, key::titleProductNameExists); }

// productExists is a separate entry from the productNameExists used above, and is shown as
// information instead of a warning.
void showProductExistsMessage() { show(key::productExists, mb::Information, key::titleProductExists); }

bool confirmDeleteGroups() { return confirm(key::deleteGroups, kQuestionNoDefault, key::titleDeleteGroups); }

void showCategoryExistsMessage() { show(key::categoryExists, mb::Exclamation, key::titleCategoryExists); }

bool confirmDeleteCategories()
{
    return confirm(key::deleteCategories, kQuestionNoDefault, key::titleDeleteCategories);
}

bool confirmDeleteProducts() { return confirm(key::deleteProducts, kQuestionNoDefault, key::titleDeleteProducts); }

void showNoDestinationCategoryMessage()
{
    show(key::noDestinationCategory, mb::OKOnly, key::titleNoDestinationCategory);
}

void showNoDestinationGroupMessage() { show(key::noDestinationGroup, mb::OKOnly, key::titleNoDestinationGroup); }

void showGroupNameNotFoundMessage() { show(key::groupNameNotFound, mb::Exclamation, key::titleGroupNameNotFound); }

void showGroupNameExistsMessage() { show(key::groupNameExists, mb::Exclamation, key::titleGroupNameExists); }

void showCategoryNameNotFoundMessage()
{
    show(key::categoryNameNotFound, mb::Exclamation, key::titleCategoryNameNotFound);
}

void showCategoryNameExistsMessage()
{
    show(key::categoryNameExists, mb::Exclamation, key::titleCategoryNameExists);
}

// Takes groupExists, not the groupNameExists of showGroupNameExistsMessage; the two texts are
// edited separately.
void showTemplateGroupExistsMessage() { show(key::groupExists, mb::Exclamation, key::titleGroupExists); }

} // namespace modMSGTemplate
