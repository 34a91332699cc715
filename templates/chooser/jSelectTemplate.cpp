#include "templates/chooser/jSelectTemplate.h"

#include "document/clsTemplateInfo.h"
#include "graphics/clsStdPicture.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/modTemplatePreview.h"
#include "templates/managers/frmLabelProduct.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kPreviewSize = 180;
}

jSelectTemplate::jSelectTemplate(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jSelectTemplate"));
    auto* lblCategory = new QLabel(QStringLiteral("&Category:"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    lblCategory->setBuddy(cboCategory);
    auto* lblProduct = new QLabel(QStringLiteral("&Product:"), this);
    lstProducts = new QListWidget(this);
    lstProducts->setObjectName(QStringLiteral("lstProducts"));
    lstProducts->setMinimumWidth(260);
    lblProduct->setBuddy(lstProducts);
    picPreview = new QLabel(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setFixedSize(kPreviewSize, kPreviewSize);
    picPreview->setAlignment(Qt::AlignCenter);
    lblSize = new QLabel(this);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    cmdFind = new QPushButton(QStringLiteral("F&ind..."), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdPageSetup = new QPushButton(QStringLiteral("Page &Setup..."), this);
    cmdPageSetup->setObjectName(QStringLiteral("cmdPageSetup"));
    // Category and product names are data, shown as stored.
    for (QObject* o : {static_cast<QObject*>(cboCategory), static_cast<QObject*>(lstProducts),
                       static_cast<QObject*>(lblSize)})
        modL10::setDoNotTranslate(o);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lblCategory, 0, 0);
    grid->addWidget(cboCategory, 0, 1);
    grid->addWidget(cmdFind, 0, 2);
    grid->addWidget(lblProduct, 1, 0, Qt::AlignTop);
    grid->addWidget(lstProducts, 1, 1, 2, 1);
    grid->addWidget(picPreview, 1, 2);
    grid->addWidget(lblSize, 2, 2, Qt::AlignTop);
    grid->addWidget(cmdPageSetup, 3, 2);
    connect(cboCategory, &QComboBox::currentIndexChanged, this, [this] { fillProducts(); });
    connect(lstProducts, &QListWidget::currentRowChanged, this, [this] {
        m_customized.reset();
        refreshPreview();
        emit productChanged(getSelectedProduct());
    });
    connect(cmdFind, &QPushButton::clicked, this, &jSelectTemplate::findTemplate);
    connect(cmdPageSetup, &QPushButton::clicked, this, &jSelectTemplate::customizeTemplate);
}

void jSelectTemplate::initializeUI(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName,
                                   const QString& productName)
{
    m_catalogue = std::move(catalogue);
    m_group = groupName;
    {
        const QSignalBlocker block(cboCategory);
        cboCategory->clear();
        cboCategory->addItem(allCategories());
        if (m_catalogue)
            cboCategory->addItems(m_catalogue->getCategoriesInGroup(m_group));
    }
    setEnabled(m_catalogue != nullptr);
    fillProducts();
    if (!selectProduct(productName) && lstProducts->count() > 0)
        lstProducts->setCurrentRow(0);
}

void jSelectTemplate::fillProducts()
{
    const QString keep = getSelectedProduct();
    {
        const QSignalBlocker block(lstProducts);
        lstProducts->clear();
        if (m_catalogue)
            lstProducts->addItems(cboCategory->currentIndex() <= 0
                                      ? m_catalogue->getProductsInGroup(m_group)
                                      : m_catalogue->getProductsInCategory(cboCategory->currentText()));
    }
    const auto found = lstProducts->findItems(keep, Qt::MatchFixedString);
    lstProducts->setCurrentRow(found.isEmpty() ? (lstProducts->count() ? 0 : -1) : lstProducts->row(found.first()));
    refreshPreview();
    emit productChanged(getSelectedProduct());
}

QString jSelectTemplate::getSelectedProduct() const
{
    const QListWidgetItem* item = lstProducts->currentItem();
    return item ? item->text() : QString();
}

QString jSelectTemplate::getSelectedCategory() const
{
    return cboCategory->currentIndex() > 0 ? cboCategory->currentText() : QString();
}

bool jSelectTemplate::selectCategory(const QString& categoryName)
{
    const int index = cboCategory->findText(categoryName, Qt::MatchFixedString);
    if (index <= 0)
        return false;
    cboCategory->setCurrentIndex(index);
    return true;
}

bool jSelectTemplate::selectProduct(const QString& productName)
{
    if (productName.trimmed().isEmpty())
        return false;
    for (int pass = 0; pass < 2; ++pass) {
        const auto found = lstProducts->findItems(productName.trimmed(), Qt::MatchFixedString);
        if (!found.isEmpty()) {
            lstProducts->setCurrentItem(found.first());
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
    frmFindTemplate dialog(m_catalogue, m_group, this);
    dialog.exec();
    if (!dialog.getExitStatus() || dialog.getProductName().isEmpty())
        return;
    const int category = cboCategory->findText(dialog.getCategoryName(), Qt::MatchFixedString);
    if (category > 0)
        cboCategory->setCurrentIndex(category);
    selectProduct(dialog.getProductName());
}

void jSelectTemplate::customizeTemplate()
{
    const auto current = getTemplateInfo();
    if (!current)
        return;
    frmLabelProduct dialog(m_catalogue, this);
    dialog.setMeasuringUnit(m_unit);
    dialog.initializeValuesForCustomize(current.get());
    dialog.exec();
    if (!dialog.getExitStatus())
        return;
    m_unit = dialog.getMeasuringUnit();
    if (dialog.isAddToCustomChecked()) {
        const QString category = modProductBuildCommon::getCustomTemplateCategory();
        if (!selectCategory(category.isEmpty() ? QStringLiteral("Custom Badges") : category))
            fillProducts();
        selectProduct(dialog.getProductName());
        return;
    }
    m_customized = dialog.getProductInfo();
    refreshPreview();
}

void jSelectTemplate::refreshPreview()
{
    const auto info = getTemplateInfo();
    if (!info) {
        picPreview->clear();
        lblSize->clear();
        return;
    }
    const QImage picture = modTemplatePreview::previewOfTemplate(*info, QSize(kPreviewSize, kPreviewSize));
    if (!picture.isNull())
        picPreview->setPixmap(QPixmap::fromImage(picture));
    else
        picPreview->clear();
    const auto outline = info->getOutlineObject();
    const auto in = [](double mils) { return QLocale().toString(mils / 1000.0, 'f', 3); };
    lblSize->setText(QStringLiteral("%1 x %2 in\n%3 x %4")
                         .arg(in(outline ? outline->getLabelWidth() : 0), in(outline ? outline->getLabelHeight() : 0))
                         .arg(info->getColumns())
                         .arg(info->getRows()));
}
