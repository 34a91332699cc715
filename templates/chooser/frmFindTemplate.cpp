#include "templates/chooser/frmFindTemplate.h"

#include "templates/catalogue/clsTemplateDB.h"
#include "texts/modL10.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmFindTemplate::frmFindTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue)), m_group(groupName)
{
    setObjectName(QStringLiteral("frmFindTemplate"));
    setWindowTitle(QStringLiteral("Find Template"));
    auto* form = new QFormLayout;
    auto box = [&](QLineEdit*& edit, const char* name, const char* caption) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, &frmFindTemplate::refreshResults);
    };
    box(txtProductName, "txtProductName", "&Product name:");
    box(txtCategoryName, "txtCategoryName", "Ca&tegory name:");
    box(txtWidth, "txtWidth", "Label &width (in):");
    box(txtHeight, "txtHeight", "Label &height (in):");
    box(txtRows, "txtRows", "&Rows:");
    box(txtColumns, "txtColumns", "C&olumns:");
    lvwResults = new QTreeWidget(this);
    lvwResults->setObjectName(QStringLiteral("lvwResults"));
    lvwResults->setRootIsDecorated(false);
    lvwResults->setHeaderLabels({QStringLiteral("Category"), QStringLiteral("Product")});
    // Fixed column widths: fitting them to the contents would measure every
    // row of the list at each keystroke.
    lvwResults->setUniformRowHeights(true);
    lvwResults->setColumnWidth(0, 160);
    lvwResults->setMinimumSize(420, 200);
    modL10::setDoNotTranslate(lvwResults);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvwResults, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(lvwResults, &QTreeWidget::currentItemChanged, this,
            [this] { cmdOK->setEnabled(lvwResults->currentItem() != nullptr); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lvwResults, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
    lvwResults->setHeaderLabels({modL10::tr(QStringLiteral("Category")), modL10::tr(QStringLiteral("Product"))});
    refreshResults();
}

void frmFindTemplate::refreshResults()
{
    lvwResults->setUpdatesEnabled(false);
    lvwResults->clear();
    if (m_catalogue) {
        clsTemplateDB::Criteria c{txtProductName->text(), txtCategoryName->text(), txtWidth->text(),
                                  txtHeight->text(),      txtRows->text(),         txtColumns->text()};
        QList<QTreeWidgetItem*> items;
        for (const auto& [category, product] : m_catalogue->findProducts(c, m_group, m_listUnassigned))
            items << new QTreeWidgetItem(QStringList{category, product});
        lvwResults->addTopLevelItems(items);
    }
    lvwResults->setUpdatesEnabled(true);
    if (lvwResults->topLevelItemCount() > 0)
        lvwResults->setCurrentItem(lvwResults->topLevelItem(0));
    cmdOK->setEnabled(lvwResults->currentItem() != nullptr);
}

void frmFindTemplate::listUnassigned(bool on)
{
    m_listUnassigned = on;
    refreshResults();
}

QString frmFindTemplate::selectedProduct() const
{
    const QTreeWidgetItem* item = lvwResults->currentItem();
    return item ? item->text(1) : QString();
}

QString frmFindTemplate::selectedCategory() const
{
    const QTreeWidgetItem* item = lvwResults->currentItem();
    return item ? item->text(0) : QString();
}
