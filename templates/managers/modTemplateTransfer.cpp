/*
 * Moves products between the catalogue and template files in two loops that share one scheme. The
 * user's last answer is kept in a mode variable that outlives each pass, so one "to all" answer
 * settles the later conflicts without another prompt. Problems are gathered in text lists while
 * the loop runs and reported after it, also when Cancel ended it early. Products already written
 * or stored before a Cancel stay so.
 */
#include "templates/managers/modTemplateTransfer.h"

#include "document/clsTemplateInfo.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/clsTemplateDBManager.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modMSGTemplate.h"
#include "texts/modTemplateTextsKeys.h"
#include "texts/modTextsDialogs.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace modTemplateTransfer {
namespace {

using modTextsDialogs::ReplaceAnswer;

// Yes and No settle one conflict only, so the next one prompts again; the "to all" answers make
// this false and are reused.
bool asks(int32_t mode) { return mode == modTextsDialogs::Yes || mode == modTextsDialogs::No; }

// The break goes before the item, so a filled list starts with an empty line and an untouched one
// stays empty.
void appendLine(QString& list, const QString& item) { list += QStringLiteral("\r\n") + item; }

} // namespace

// Example: 5/8" Round becomes 5_8_ Round.
QString getDefaultFileName(const QString& productName)
{
    QString name = productName;
    for (const QChar c : QStringView(u"<>:*?\"/\\|"))
        name.replace(c, u'_');
    return name.trimmed().left(231);
}

// Pairs run to the shorter list. A name the catalogue doesn't hold is skipped and not counted as
// failed.
QStringList exportProducts(clsTemplateDB& catalogue, const QStringList& productNames, const QStringList& paths)
{
    QStringList failed;
    QString errors;
    // Only makes the first conflict prompt; it is overwritten by the answer before being read as
    // one.
    int32_t mode = modTextsDialogs::No;
    const int count = int(std::min(productNames.size(), paths.size()));
    for (int i = 0; i < count; ++i) {
        const QString& name = productNames.at(i);
        const QString& path = paths.at(i);
        const auto product = catalogue.getLabelData(name);
        if (!product)
            continue;
        std::optional<QFileDevice::Permissions> readOnly;
        if (QFileInfo::exists(path)) {
            // The last argument is the number of files still to come: with 5 files and i = 1 it is
            // 3.
            if (asks(mode))
                mode = modMSGTemplate::showOverwriteForExportMsg(path, name, count - i - 1);
            // Only existing files get here, so after No to all the paths not yet taken are still
            // written.
            if (mode == modTextsDialogs::No || mode == modTextsDialogs::NoToAll)
                continue;
            if (mode == modTextsDialogs::Cancel)
                break;
            // An unexpected answer counts as a failure. Resetting the mode makes the next conflict
            // prompt again; otherwise the rest would fail unasked.
            if (mode != modTextsDialogs::Yes && mode != modTextsDialogs::YesToAll) {
                appendLine(errors, name);
                failed << name;
                mode = modTextsDialogs::No;
                continue;
            }
            // The user agreed to replace the file: a read-only one too.
            const QFileDevice::Permissions before = QFile::permissions(path);
            // Remembered only if the change succeeded, so the failure branch restores just what
            // was altered here.
            if (!(before & QFileDevice::WriteOwner) && QFile::setPermissions(path, before | QFileDevice::WriteOwner))
                readOnly = before;
        }
        // The file is replaced whole once the new one is complete.
        if (!product->writeToFile(path)) {
            // The old file stays as it was, read-only again.
            if (readOnly)
                QFile::setPermissions(path, *readOnly);
            appendLine(errors, name);
            failed << name;
        }
    }
    modMSGTemplate::showTemplateSaveErrorsMessage(errors);
    return failed;
}

QStringList importTemplateFiles(clsTemplateDB& catalogue, const QStringList& files, const QString& category,
                                bool replaceStandard)
{
    QStringList imported;
    QString invalid;
    QString standard;
    int32_t mode = modTextsDialogs::Yes;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files.at(i);
        clsTemplateInfo record;
        // The record is new on each pass, so nothing from the previous file carries over.
        if (!record.readFromFile(file)) {
            appendLine(invalid, file);
            continue;
        }
        const QString name = record.getProductName().trimmed();
        // "All Products" and the like are the lists' own entries, never a
        // product's name: such a file is no template this catalogue takes.
        if (clsTemplateDBManager::isReservedWord(name)) {
            appendLine(invalid, file);
            continue;
        }
        bool stored = false;
        if (!catalogue.isProductPresent(name)) {
            // New names never consult the mode, so they are imported even after No to all.
            stored = catalogue.addProduct(record, QString());
        } else if (!replaceStandard && !catalogue.isCustomProduct(name)) {
            // Tested before the prompt, so the user isn't asked about a product that would be
            // refused anyway.
            appendLine(standard, name);
            continue;
        } else {
            if (asks(mode))
                mode = modMSGTemplate::showOverwriteForImportMsg(file, name, int32_t(files.size()) - i - 1);
            if (mode == modTextsDialogs::No || mode == modTextsDialogs::NoToAll)
                continue;
            if (mode == modTextsDialogs::Cancel)
                break;
            if (mode != modTextsDialogs::Yes && mode != modTextsDialogs::YesToAll) {
                appendLine(invalid, file);
                mode = modTextsDialogs::No;
                continue;
            }
            stored = catalogue.updateProduct(record, name);
        }
        if (!stored) {
            appendLine(invalid, file);
            continue;
        }
        // Reached only once the product is stored; declined or refused ones are not filed. An
        // empty category leaves memberships alone.
        if (!category.isEmpty())
            catalogue.addProductInCategory(category, name);
        imported << name;
    }
    if (!standard.isEmpty())
        modCLShare::showMessage(modTemplateTexts::key::standardNotReplaced.toString(), mb::Exclamation,
                                modTemplateTexts::key::titleNotImported.toString(), true, {standard});
    if (!invalid.trimmed().isEmpty())
        modMSGFile::showInvalidTemplateFilesMessage(invalid);
    return imported;
}

void showImported(const QStringList& productNames)
{
    if (productNames.isEmpty())
        return;
    auto names = std::make_shared<rt::clsCollection<QString>>();
    for (const QString& name : productNames)
        names->add(name);
    modMSGTemplate::showProductsImportedMessage(names);
}

} // namespace modTemplateTransfer
