#include "templates/chooser/jSelectTemplate.h"
#include "templates/chooser/frmFindTemplate.h"

#include "document/clsTemplateInfo.h"
#include "core/helpers/modMeasurements.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/clsTemplateDBManager.h"
#include "templates/chooser/jTemplatePreview.h"
#include "templates/managers/frmLabelProduct.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

jSelectTemplate::jSelectTemplate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jSelectTemplate"));
    // The category, product and Find stand in one frame.
    auto* fraSelectTemplate = new QFrame(this);
    fraSelectTemplate->setObjectName(QStringLiteral("fraSelectTemplate"));
    lblCategory = new QLabel(QStringLiteral("Card &Type"), fraSelectTemplate);
    lblCategory->setObjectName(QStringLiteral("lblCategory"));
    cboCategory = new QComboBox(fraSelectTemplate);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lblCategory->setBuddy(cboCategory);
    auto* lblProduct = new QLabel(QStringLiteral("Card Si&ze"), fraSelectTemplate);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    cboProduct = new QComboBox(fraSelectTemplate);
    cboProduct->setObjectName(QStringLiteral("cboProduct"));
    cboProduct->setMinimumWidth(260);
    cboProduct->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblProduct->setBuddy(cboProduct);
    const QIcon picFind = QIcon::fromTheme(QStringLiteral("edit-find"));
    cmdFind = new QPushButton(picFind, QStringLiteral("F&ind Template..."), fraSelectTemplate);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdPageSetup = new QPushButton(QStringLiteral("Page Set&up..."), this);
    cmdPageSetup->setObjectName(QStringLiteral("cmdPageSetup"));
    auto* fraLabelSize = new QGroupBox(this);
    fraLabelSize->setObjectName(QStringLiteral("fraLabelSize"));
    lblPageSizeAll = new QLabel(fraLabelSize);
    lblPageSizeAll->setObjectName(QStringLiteral("lblPageSizeAll"));
    lblLabelSizeAll = new QLabel(fraLabelSize);
    lblLabelSizeAll->setObjectName(QStringLiteral("lblLabelSizeAll"));
    auto* sizes = new QVBoxLayout(fraLabelSize);
    sizes->addWidget(lblPageSizeAll);
    sizes->addWidget(lblLabelSizeAll);
    auto* fraDocPreview = new QGroupBox(QStringLiteral("Preview"), this);
    fraDocPreview->setObjectName(QStringLiteral("fraDocPreview"));
    jTemplatePreview1 = new jTemplatePreview(fraDocPreview);
    jTemplatePreview1->setObjectName(QStringLiteral("jTemplatePreview1"));
    (new QVBoxLayout(fraDocPreview))->addWidget(jTemplatePreview1);
    // Category and product names are data, shown as stored.
    for (QObject* o :
         std::initializer_list<QObject*>{cboCategory, cboProduct, lblPageSizeAll, lblLabelSizeAll, jTemplatePreview1})
        modL10::setDoNotTranslate(o);
    auto* choice = new QGridLayout(fraSelectTemplate);
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(lblCategory, 0, 0);
    choice->addWidget(cboCategory, 0, 1);
    choice->addWidget(cmdFind, 0, 2);
    choice->addWidget(lblProduct, 1, 0);
    choice->addWidget(cboProduct, 1, 1);
    choice->setColumnStretch(1, 1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(fraSelectTemplate, 0, 0, 1, 3);
    grid->addWidget(cmdPageSetup, 1, 2);
    grid->addWidget(fraLabelSize, 2, 0, 1, 2, Qt::AlignTop);
    grid->addWidget(fraDocPreview, 2, 2);
    grid->setColumnStretch(1, 1);
    // Tab follows the rows as they read: the type and Find, then the size
    // under them, then Page Setup.
    QWidget::setTabOrder(cboCategory, cmdFind);
    QWidget::setTabOrder(cmdFind, cboProduct);
    QWidget::setTabOrder(cboProduct, cmdPageSetup);
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] { fillProducts(); });
    connect(cboProduct, &QComboBox::currentIndexChanged, this, [this] {
        m_customized.reset();
        m_chosenPrinter.clear();
        refreshPreview();
        emit productChanged(getSelectedProduct());
    });
    connect(cmdFind, &QPushButton::clicked, this, &jSelectTemplate::findTemplate);
    connect(cmdPageSetup, &QPushButton::clicked, this, &jSelectTemplate::customizeTemplate);
}

QSize jSelectTemplate::minimumSizeHint() const
{
    // 15 twips to a pixel.
    return QWidget::minimumSizeHint().expandedTo(QSize(6315 / 15, 3510 / 15));
}

QString jSelectTemplate::allProducts() { return clsTemplateDBManager::shown(clsTemplateDBManager::kAllProducts); }

void jSelectTemplate::initializeUI(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName,
                                   const QString& productName)
{
    m_catalogue = std::move(catalogue);
    m_group = groupName;
    m_unit = modDefaults::getDefaultMeasuringUnit();
    {
        const QSignalBlocker block(cboCategory);
        cboCategory->clear();
        cboCategory->addItem(allProducts());
        // A category shows in the user's language; its stored name, which
        // the catalogue knows it by, rides along.
        if (m_catalogue)
            for (const QString& name : m_catalogue->getCategoriesInGroup(m_group))
                cboCategory->addItem(clsTemplateDBManager::shown(name), name);
    }
    setEnabled(m_catalogue != nullptr);
    fillProducts();
    if (!selectProduct(productName) && cboProduct->count() > 0)
        cboProduct->setCurrentIndex(0);
}

void jSelectTemplate::fillProducts()
{
    const QString keep = getSelectedProduct();
    {
        const QSignalBlocker block(cboProduct);
        cboProduct->clear();
        if (m_catalogue)
            cboProduct->addItems(cboCategory->currentIndex() <= 0
                                     ? m_catalogue->getProductsInGroup(m_group)
                                     : m_catalogue->getProductsInCategory(getSelectedCategory()));
        const int found = cboProduct->findText(keep, Qt::MatchFixedString);
        cboProduct->setCurrentIndex(found >= 0 ? found : (cboProduct->count() ? 0 : -1));
    }
    refreshPreview();
    emit productChanged(getSelectedProduct());
}

QString jSelectTemplate::getSelectedProduct() const { return cboProduct->currentText(); }

QString jSelectTemplate::getSelectedCategory() const
{
    return cboCategory->currentIndex() > 0 ? cboCategory->currentData().toString() : QString();
}

int jSelectTemplate::categoryIndex(const QString& categoryName) const
{
    for (int i = 1; i < cboCategory->count(); ++i)
        if (cboCategory->itemData(i).toString().compare(categoryName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool jSelectTemplate::selectCategory(const QString& categoryName)
{
    const int index = categoryIndex(categoryName);
    if (index <= 0)
        return false;
    // The category shown already lists its products as the catalogue held
    // them: they are read again.
    if (index == cboCategory->currentIndex())
        fillProducts();
    else
        cboCategory->setCurrentIndex(index);
    return true;
}

void jSelectTemplate::showCategoryBox(bool show)
{
    lblCategory->setVisible(show);
    cboCategory->setVisible(show);
}

void jSelectTemplate::setMeasuringUnit(int32_t unit)
{
    m_unit = unit;
    refreshPreview();
}

bool jSelectTemplate::selectProduct(const QString& productName)
{
    if (productName.trimmed().isEmpty())
        return false;
    for (int pass = 0; pass < 2; ++pass) {
        const int found = cboProduct->findText(productName.trimmed(), Qt::MatchFixedString);
        if (found >= 0) {
            cboProduct->setCurrentIndex(found);
            return true;
        }
        if (cboCategory->currentIndex() == 0)
            return false;
        cboCategory->setCurrentIndex(0);
    }
    return false;
}

std::shared_ptr<clsTemplateInfo> jSelectTemplate::getTemplateInfo() const
{
    if (m_customized) {
        auto copy = std::make_shared<clsTemplateInfo>();
        copy->assignObject(*m_customized);
        return copy;
    }
    const QString product = getSelectedProduct();
    return m_catalogue && !product.isEmpty() ? m_catalogue->getLabelData(product) : nullptr;
}

void jSelectTemplate::findTemplate()
{
    QString product;
    QString categoryName;
    if (!modDialogs::showSearchTemplateDialog(m_catalogue, m_group, product, categoryName, false, this))
        return;
    const int category = categoryIndex(categoryName);
    if (category > 0)
        cboCategory->setCurrentIndex(category);
    selectProduct(product);
}

void jSelectTemplate::customizeTemplate()
{
    const auto current = getTemplateInfo();
    if (!current)
        return;
    frmLabelProduct dialog(m_catalogue, this);
    dialog.setMeasuringUnit(m_unit);
    const QString printer = m_chosenPrinter.isEmpty() ? m_hostPrinter : m_chosenPrinter;
    dialog.setPrinterName(printer);
    dialog.initializeValuesForCustomize(current.get());
    dialog.exec();
    if (!dialog.getExitStatus())
        return;
    m_unit = dialog.getMeasuringUnit();
    // The printer goes with the layout it was chosen for, also when that
    // layout is stored and selected as a product of its own.
    const QString chosen = dialog.getPrinterName();
    if (dialog.isAddToCustomChecked()) {
        const QString category = modProductBuildCommon::getCustomTemplateCategory();
        if (!selectCategory(category.isEmpty() ? QStringLiteral("Custom Badges") : category))
            fillProducts();
        selectProduct(dialog.getProductName());
    } else {
        m_customized = dialog.getProductInfo();
        refreshPreview();
    }
    m_chosenPrinter = chosen == m_hostPrinter ? QString() : chosen;
}

void jSelectTemplate::refreshPreview()
{
    const auto info = getTemplateInfo();
    jTemplatePreview1->previewLabelLayout(info.get());
    jTemplatePreview1->setToolTip(info ? info->getDescription(m_unit) : QString());
    // The size summary in the chosen unit, shortest form ("3.5 in").
    const clsTemplateInfo fallback;
    const clsTemplateInfo& shown = info ? *info : fallback;
    const QString unit = modMeasurements::getUnitAbbreviation(m_unit);
    // The locale's decimal separator, no thousands separator: 3375, not
    // 3,375 (or 3.375, which reads as three and a bit).
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const auto length = [&](double mils) {
        const double value = std::round(modMeasurements::convertFromMils(mils, m_unit) * 100) / 100;
        return locale.toString(value, 'g', 15) + u' ' + unit;
    };
    // The words, the numbers (the user's locale) and the unit are all in
    // the user's language.
    const auto outline = shown.getOutlineObject();
    lblLabelSizeAll->setText(modL10::getLocalizedString(QStringLiteral("Label: ")) +
                             length(outline ? outline->getLabelWidth() : 0) + QStringLiteral(" x ") +
                             length(outline ? outline->getLabelHeight() : 0));
    lblPageSizeAll->setText(modL10::getLocalizedString(QStringLiteral("Page: ")) + length(shown.getPageWidth()) +
                            QStringLiteral(" x ") + length(shown.getPageHeight()));
}
