/*
 * Lists the products of one catalogue category beside a preview and runs the commands on them. The
 * list holds names only; records are fetched from the shared clsTemplateDB by name when needed.
 * Add, edit, duplicate, delete and import change the catalogue first, then refill the list, redraw
 * the preview and recompute the buttons. While the list is refilled m_filling keeps the selection
 * handler quiet, so code that refills has to call showPreview and updateButtons itself. The
 * constructor leaves the list empty until initializeValues is called.
 */
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmExportTemplates.h"

#include "document/clsTemplateInfo.h"
#include "platform/runtime/clsCollection.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/chooser/jTemplatePreview.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/managers/modTemplateTransfer.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "texts/modMSGTemplate.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

frmCustomTemplateManager::frmCustomTemplateManager(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue)), m_category(modProductBuildCommon::getCustomTemplateCategory())
{
    setObjectName(QStringLiteral("frmCustomTemplateManager"));
    setWindowTitle(QStringLiteral("Manage Custom Templates"));
    // New and imported products are filed under this name, so an empty one is replaced by a fixed
    // name.
    if (m_category.isEmpty())
        m_category = QStringLiteral("Custom Badges");
    auto* fraProducts = new QGroupBox(QStringLiteral("&Product List"), this);
    fraProducts->setObjectName(QStringLiteral("fraProducts"));
    lstProducts = new QListWidget(fraProducts);
    lstProducts->setObjectName(QStringLiteral("lstProducts"));
    // Delete and export take several products at once; edit and duplicate need exactly one, which
    // updateButtons sees to.
    lstProducts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The items are product names that serve as keys into the catalogue, so they have to stay as
    // stored.
    modL10::setDoNotTranslate(lstProducts);
    auto* fraPreview = new QGroupBox(QStringLiteral("Preview"), fraProducts);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    jTemplatePreview1 = new jTemplatePreview(fraPreview);
    jTemplatePreview1->setObjectName(QStringLiteral("jTemplatePreview1"));
    (new QVBoxLayout(fraPreview))->addWidget(jTemplatePreview1);
    cmdAddProduct = modWindowKit::button(fraProducts, "cmdAddProduct", "&Add", modWindowKit::Enter::LeavesToDefault);
    cmdEditProduct = modWindowKit::button(fraProducts, "cmdEditProduct", "&Edit", modWindowKit::Enter::LeavesToDefault);
    // The command, not the menu of the same English words.
    modL10::setCaptionByKey(cmdEditProduct, modRecordsTexts::key::editCommand);
    cmdDeleteProduct = modWindowKit::button(fraProducts, "cmdDeleteProduct", "&Delete", modWindowKit::Enter::LeavesToDefault);
    cmdDuplicateProduct = modWindowKit::button(fraProducts, "cmdDuplicateProduct", "D&uplicate", modWindowKit::Enter::LeavesToDefault);
    cmdImport = modWindowKit::button(fraProducts, "cmdImport", "&Import...", modWindowKit::Enter::LeavesToDefault);
    cmdExport = modWindowKit::button(fraProducts, "cmdExport", "E&xport...", modWindowKit::Enter::LeavesToDefault);
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdHelp = dialogButtons.help();
    auto* commands = new QVBoxLayout;
    for (QPushButton* b : {cmdAddProduct, cmdEditProduct, cmdDeleteProduct, cmdDuplicateProduct, cmdImport, cmdExport})
        commands->addWidget(b);
    commands->addStretch();
    auto* products = new QHBoxLayout(fraProducts);
    products->addWidget(lstProducts, 1);
    products->addWidget(fraPreview);
    products->addLayout(commands);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraProducts, 1);
    layout->addLayout(buttons);

    connect(cmdAddProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdAddProduct_Click);
    connect(cmdEditProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdEditProduct_Click);
    connect(cmdDuplicateProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdDuplicateProduct_Click);
    connect(cmdDeleteProduct, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdDeleteProduct_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdImport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmCustomTemplateManager::cmdExport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // A refill changes the selection several times over. Without the guard each change would fetch
    // a record for the preview while the list is half built.
    connect(lstProducts, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_filling)
            return;
        showPreview();
        updateButtons();
    });
    modL10::localizeForm(this);
}

void frmCustomTemplateManager::initializeValues()
{
    fillBoxWithCustomProducts(QString());
    showPreview();
    updateButtons();
}

// Rebuilds the list and makes the named product current, comparing without case. With no match the
// first row is taken, and an empty list gives -1, no current item. With Alpha, Beta and Gamma in
// the list and "beta" asked for, row starts at 0 and ends at 1.
void frmCustomTemplateManager::fillBoxWithCustomProducts(const QString& selected)
{
    // A counter rather than a flag: it is put back to its earlier value on every way out, so a
    // fill inside another lock does not release the outer one.
    QScopedValueRollback<int> lock(m_filling, m_filling + 1);
    lstProducts->clear();
    if (m_catalogue)
        lstProducts->addItems(m_catalogue->getProductsInCategory(m_category));
    int row = lstProducts->count() ? 0 : -1;
    for (int i = 0; i < lstProducts->count(); ++i)
        if (lstProducts->item(i)->text().compare(selected, Qt::CaseInsensitive) == 0)
            row = i;
    lstProducts->setCurrentRow(row);
}

// Follows the current item, which in an extended selection is just one of the selected rows. The
// preview is given null when there is no current item or no catalogue.
void frmCustomTemplateManager::showPreview()
{
    const QListWidgetItem* item = lstProducts->currentItem();
    const auto info = item && m_catalogue ? m_catalogue->getLabelData(item->text()) : nullptr;
    jTemplatePreview1->previewLabelLayout(info.get());
}

// Walks the rows from the top, so the names come in list order whatever order they were clicked
// in, and first() is the topmost selected product.
QStringList frmCustomTemplateManager::selectedNames() const
{
    QStringList names;
    for (int i = 0; i < lstProducts->count(); ++i)
        if (lstProducts->item(i)->isSelected())
            names << lstProducts->item(i)->text();
    return names;
}

// Must run after each change of the list or its selection. With three products and two of them
// selected, Edit and Duplicate go off while Delete and Export stay on.
void frmCustomTemplateManager::updateButtons()
{
    const int n = lstProducts->count();
    const auto s = selectedNames().size();
    cmdEditProduct->setEnabled(n > 0 && s == 1);
    cmdDuplicateProduct->setEnabled(n > 0 && s == 1);
    cmdDeleteProduct->setEnabled(n > 0 && s >= 1);
    cmdExport->setEnabled(n > 0 && s >= 1);
}

// Add needs no selection; the other commands work on the first selected name. The dialog writes to
// the shared catalogue itself, so only its exit status and the final name are read back.
void frmCustomTemplateManager::runProductDialog(Command command)
{
    frmLabelProduct dialog(m_catalogue, this);
    const QStringList selected = selectedNames();
    if (command != Command::Add && selected.isEmpty())
        return;
    if (command == Command::Add)
        dialog.initializeValuesForAdd(m_category);
    else if (command == Command::Edit)
        dialog.initializeValuesForEdit(selected.first());
    else
        dialog.initializeValuesForDuplication(selected.first(), m_category);
    dialog.exec();
    if (dialog.getExitStatus()) {
        // The name is read from the dialog because an edit may have renamed the product; the old
        // name would no longer be found and the first row would be taken.
        fillBoxWithCustomProducts(dialog.getProductName());
        showPreview();
    }
    lstProducts->setFocus();
    updateButtons();
}

void frmCustomTemplateManager::cmdAddProduct_Click() { runProductDialog(Command::Add); }
void frmCustomTemplateManager::cmdEditProduct_Click() { runProductDialog(Command::Edit); }
void frmCustomTemplateManager::cmdDuplicateProduct_Click() { runProductDialog(Command::Duplicate); }

void frmCustomTemplateManager::cmdDeleteProduct_Click()
{
    const QStringList names = selectedNames();
    if (names.isEmpty() || !modMSGTemplate::confirmDeleteCustomProducts())
        return;
    // The nearest product left unselected becomes current, the one before
    // the current product first.
    const QString next = modListControls::getItemTextToSelectAfterDelete(lstProducts);
    // Both names and next were taken before the first deletion, as the list still shows the old
    // products until it is refilled. The list gets its names from m_catalogue alone, so a
    // selection implies that the catalogue is set.
    for (const QString& name : names)
        m_catalogue->deleteProduct(name);
    fillBoxWithCustomProducts(next);
    showPreview();
    lstProducts->setFocus();
    updateButtons();
}

// When nothing was imported the list and its selection stay as they were, and the result is empty.
QStringList frmCustomTemplateManager::importTemplateFiles(const QStringList& files)
{
    if (!m_catalogue || files.isEmpty())
        return {};
    const QStringList imported = modTemplateTransfer::importTemplateFiles(*m_catalogue, files, m_category);
    if (!imported.isEmpty()) {
        fillBoxWithCustomProducts(imported.first());
        showPreview();
        // The user is told which products came in, and finds them all
        // selected in the list afterwards.
        modTemplateTransfer::showImported(imported);
        // The fill above has already selected the first import, so only the others are handed
        // over, with the handler quiet meanwhile. For imports A, B and C, A is current and
        // previewed, and B and C are selected besides.
        QScopedValueRollback<int> lock(m_filling, m_filling + 1);
        const QStringList rest = imported.mid(1);
        modListControls::selectListBoxItemsFromCollection(lstProducts, &rest);
    }
    // Counts the final selection: after two or more imports Edit and Duplicate are off.
    updateButtons();
    return imported;
}

void frmCustomTemplateManager::cmdImport_Click()
{
    const auto chosen = modCommonDialog::browseForTemplateFiles(QString(), this);
    QStringList files;
    // The collection counts from 1. A null choice ends the loop at once and leaves files empty,
    // which importTemplateFiles ignores.
    for (int i = 1; chosen && i <= chosen->count(); ++i)
        files << chosen->item(i);
    importTemplateFiles(files);
    lstProducts->setFocus();
}

void frmCustomTemplateManager::exportSelectedProducts()
{
    const QStringList names = selectedNames();
    if (names.isEmpty() || !m_catalogue)
        return;
    // The dialog cuts kept down to the ticked products and returns their paths in the same order.
    // With three products selected and one unticked, both lists come back with two entries. They
    // are paired by position, hence the comparison of sizes before the export.
    QStringList kept = names;
    const auto files = modDialogs::showExportTemplatesDialog(kept, this);
    if (files && files->size() == kept.size())
        modTemplateTransfer::exportProducts(*m_catalogue, kept, *files);
}

void frmCustomTemplateManager::cmdExport_Click()
{
    exportSelectedProducts();
    lstProducts->setFocus();
}
