/*
 * Edits the name and page setup of one label product, to add, update, duplicate or customise it.
 * An initializeValuesFor method loads the record into the controls and sets m_oldName, m_category
 * and the mode. cmdOK_Click checks the name and lets the mode decide between addNewProduct and
 * updateExistingProduct, which write to the shared clsTemplateDB while the dialog is still open.
 * Callers then read the exit status and the name or record. A refused name keeps the dialog open.
 */
#include "templates/managers/frmLabelProduct.h"
#include "templates/managers/frmItemList.h"

#include "document/clsTemplateInfo.h"
#include "templates/catalogue/clsTemplateDBManager.h"
#include "shell/startup/modProductBuildCommon.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/pagesetup/jPageSetup.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGTemplate.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLabelProduct::frmLabelProduct(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue))
{
    setObjectName(QStringLiteral("frmLabelProduct"));
    setWindowTitle(QStringLiteral("Label Product"));
    auto* lblName = new QLabel(QStringLiteral("Product &Name"), this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(txtName);
    auto* fraProductData = new QGroupBox(QStringLiteral("Product Data"), this);
    fraProductData->setObjectName(QStringLiteral("fraProductData"));
    jPageSetup1 = new jPageSetup(fraProductData);
    (new QVBoxLayout(fraProductData))->addWidget(jPageSetup1);
    chkAddToCustom = new QCheckBox(QStringLiteral("Add To Custom Te&mplates"), this);
    chkAddToCustom->setObjectName(QStringLiteral("chkAddToCustom"));
    cmdCopyDataFrom = new QPushButton(QStringLiteral("Copy Data F&rom..."), this);
    cmdCopyDataFrom->setObjectName(QStringLiteral("cmdCopyDataFrom"));
    cmdCopyDataFrom->setAutoDefault(false);
    clsDialogButtons buttons(this);
    cmdOK = buttons.ok();
    buttons.plainButtons();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.help();
    connect(cmdOK, &QPushButton::clicked, this, &frmLabelProduct::cmdOK_Click);
    connect(cmdCopyDataFrom, &QPushButton::clicked, this, &frmLabelProduct::cmdCopyDataFrom_Click);

    auto* name = new QHBoxLayout;
    name->addWidget(lblName);
    name->addWidget(txtName, 1);
    QHBoxLayout* row = buttons.row();
    row->insertWidget(0, chkAddToCustom);
    row->insertWidget(1, cmdCopyDataFrom);
    clsDialogButtons::tabAlong(row);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(fraProductData, 1);
    layout->addLayout(row);
    modL10::localizeForm(this);
    // Leaves a new dialog in Add mode with no category, which is also the state that remains if a
    // later call finds no product to load.
    initializeValuesForAdd(QString());
}

void frmLabelProduct::setMeasuringUnit(int32_t unit) { jPageSetup1->setDisplayUnit(unit); }

int32_t frmLabelProduct::getMeasuringUnit() const { return jPageSetup1->getDisplayUnit(); }

void frmLabelProduct::setDialogMode(Mode mode)
{
    m_mode = mode;
    QString caption = modCaptionsCommon::getCaptionOk();
    if (mode == Mode::Add)
        caption = modCaptionsCommon::getCaptionAdd();
    else if (mode == Mode::Duplicate)
        caption = modCaptionsCommon::getCaptionAddDuplicate();
    else if (mode == Mode::Edit)
        caption = modCaptionsCommon::getCaptionUpdate();
    cmdOK->setText(caption);
    // The two controls take turns: the check box belongs to customising, copying from another
    // product to the other modes.
    chkAddToCustom->setVisible(mode == Mode::Customize);
    cmdCopyDataFrom->setVisible(mode != Mode::Customize);
}

void frmLabelProduct::cmdCopyDataFrom_Click()
{
    QString chosen;
    if (!modDialogs::showTemplateListDialog(m_catalogue, chosen, this))
        return;
    // The copied name stays in the box for the user to change before OK; a
    // product gone meanwhile gives a new template.
    const auto product = m_catalogue ? m_catalogue->getLabelData(chosen) : nullptr;
    // Replaces the name and the page data but not m_oldName, m_category or the mode. In Edit mode
    // OK therefore still updates the product that was opened, now with the copied data.
    showProductData(product.get());
    txtName->setFocus();
    txtName->selectAll();
}

void frmLabelProduct::showProductData(const clsTemplateInfo* templateInfo)
{
    // Stands in for a null record, so that the page setup is given default data rather than
    // nothing.
    clsTemplateInfo fresh;
    txtName->setText(templateInfo ? templateInfo->getProductName() : modL10::tr(QStringLiteral("New Template")));
    jPageSetup1->setTemplateInfo(templateInfo ? templateInfo : &fresh);
    jPageSetup1->resetUI();
}

void frmLabelProduct::initializeValuesForAdd(const QString& categoryName)
{
    m_oldName.clear();
    m_category = categoryName.trimmed();
    showProductData(nullptr);
    setDialogMode(Mode::Add);
    setWindowTitle(modCaptionsCommon::getCaptionAddTemplate());
}

// When the product is not found everything stays as the previous call left it, the mode included,
// and initializeValuesForDuplication relies on that. The category is cleared because an update
// does not file the product anywhere.
void frmLabelProduct::initializeValuesForEdit(const QString& productName)
{
    const auto product = m_catalogue ? m_catalogue->getLabelData(productName) : nullptr;
    if (!product)
        return;
    // Taken from the record rather than the argument; updateExistingProduct uses it as the key of
    // the product to replace.
    m_oldName = product->getProductName();
    m_category.clear();
    showProductData(product.get());
    setDialogMode(Mode::Edit);
    setWindowTitle(modCaptionsCommon::getCaptionEditItem(m_oldName));
}

void frmLabelProduct::initializeValuesForDuplication(const QString& productName, const QString& categoryName)
{
    initializeValuesForEdit(productName);
    // On a new dialog the mode is still Add if the product was not found, and duplication stops
    // there with an empty new template on show.
    if (m_mode != Mode::Edit)
        return;
    m_category = categoryName.trimmed();
    // The box still holds the original's name, which addNewProduct refuses as already present, so
    // the user has to change it before OK succeeds.
    setDialogMode(Mode::Duplicate);
    setWindowTitle(modCaptionsCommon::getCaptionDuplicateItem(productName));
}

// Takes a record rather than a name, so the product need not be in the catalogue. A null record
// changes nothing.
void frmLabelProduct::initializeValuesForCustomize(const clsTemplateInfo* templateInfo)
{
    if (!templateInfo)
        return;
    m_oldName = templateInfo->getProductName();
    m_category = modProductBuildCommon::getCustomTemplateCategory();
    showProductData(templateInfo);
    setDialogMode(Mode::Customize);
    setWindowTitle(modCaptionsCommon::getCaptionCustomizeItem(m_oldName));
}

bool frmLabelProduct::isAddToCustomChecked() const { return chkAddToCustom->isChecked(); }

QString frmLabelProduct::getProductName() const { return txtName->text().trimmed(); }

std::shared_ptr<clsTemplateInfo> frmLabelProduct::getProductInfo() const
{
    auto info = std::make_shared<clsTemplateInfo>();
    info->assignObject(*jPageSetup1->getTemplateInfo());
    // Set after the copy, so that the name in the box wins over the one the page setup's record
    // carries.
    info->setProductName(getProductName());
    return info;
}

void frmLabelProduct::setPrinterName(const QString& name) { jPageSetup1->setPrinterName(name); }

QString frmLabelProduct::getPrinterName() const { return jPageSetup1->getPrinterName(); }

// Puts the user back on the name, selected for retyping. It returns false so that a failed step
// can end with it.
bool frmLabelProduct::refuse()
{
    txtName->setFocus();
    txtName->selectAll();
    return false;
}

bool frmLabelProduct::addNewProduct()
{
    const QString name = getProductName();
    if (m_catalogue->isProductPresent(name)) {
        modMSGTemplate::showProductExistsMessage();
        return refuse();
    }
    // The product has to be in the catalogue before it is filed in a category, so a failure here
    // ends the attempt.
    if (!m_catalogue->addProduct(*getProductInfo(), QString()))
        return refuse();
    // The two lists of every and of no category file nothing; the user is
    // told that the new product sits in no category yet.
    using M = clsTemplateDBManager;
    if (M::isEntry(m_category, M::kAllProducts) || M::isEntry(m_category, M::kUnassignedProducts))
        modMSGTemplate::showProductAddedMessage();
    else if (!m_category.isEmpty() && !m_catalogue->addProductInCategory(m_category, name))
        modMSGTemplate::showProductAddedWithCategoryErrorMessage(name, m_category);
    // A failed filing still counts as stored: the product is in the catalogue by now, the message
    // has told the user, and the dialog may close.
    return true;
}

bool frmLabelProduct::updateExistingProduct()
{
    const QString name = getProductName();
    // The product may have left the catalogue since the dialog was opened; there would be nothing
    // to update.
    if (!m_catalogue->isProductPresent(m_oldName)) {
        modMSGTemplate::showProductNameNotFoundMessage();
        return refuse();
    }
    // A name that differs from the old one in case alone is let through, as the product found
    // could be the very one being edited. "Card" to "CARD" passes, while "Card" to an existing
    // "Badge" is refused.
    if (name != m_oldName && name.compare(m_oldName, Qt::CaseInsensitive) != 0 && m_catalogue->isProductPresent(name)) {
        modMSGTemplate::showProductNameExistsMessage();
        return refuse();
    }
    // The update gets the new record together with the old name, so a rename and a change of data
    // are one call.
    return m_catalogue->updateProduct(*getProductInfo(), m_oldName) || refuse();
}

void frmLabelProduct::cmdOK_Click()
{
    if (getProductName().isEmpty()) {
        modMSGTemplate::showEnterProductNameMessage();
        refuse();
        return;
    }
    // The template lists show these texts as fixed entries above the names.
    if (clsTemplateDBManager::isReservedWord(getProductName())) {
        // An edit says it cannot update; every other mode adds a product.
        if (m_mode == Mode::Edit)
            modMSGTemplate::showReservedProductNameMessage(getProductName());
        else
            modMSGTemplate::showReservedNewProductNameMessage(getProductName());
        refuse();
        return;
    }
    bool stored = false;
    switch (m_mode) {
    case Mode::Add:
    case Mode::Duplicate:
        stored = addNewProduct();
        break;
    case Mode::Edit:
        stored = updateExistingProduct();
        break;
    case Mode::Customize:
        if (!isAddToCustomChecked() || !m_catalogue->isProductPresent(getProductName())) {
            // Without the tick nothing is written and OK succeeds at once; with it, a name not yet
            // in the catalogue is added under the custom category.
            stored = !isAddToCustomChecked() || addNewProduct();
        } else if (!m_catalogue->isCustomProduct(getProductName())) {
            // Standard stock is never replaced by a customised copy.
            modMSGTemplate::showProductExistsMessage();
            stored = refuse();
        } else if (modMSGTemplate::confirmOverwriteCustomProduct(getProductName())) {
            // The update looks its product up by m_oldName. Pointing that at the typed name
            // overwrites the confirmed product rather than the one customising began with. If the
            // user declines, stored stays false and the dialog remains open.
            m_oldName = getProductName();
            stored = updateExistingProduct();
        }
        break;
    }
    if (!stored)
        return;
    // Reached only after a successful store or an unticked customise, so a true status means that
    // the name and record can be read.
    m_exitStatus = true;
    accept();
}

