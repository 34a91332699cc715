#include "templates/chooser/frmFindTemplate.h"

#include "core/helpers/modMeasurements.h"
#include "shell/launch/modLaunch.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/clsTemplateDBManager.h"
#include "templates/chooser/jTemplatePreview.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Inches, the unit the width and height boxes start in and the search takes.
constexpr int32_t kInches = 1;

// A caption as a column header: without its access key, also where a
// translation adds it in brackets ("... (&Z)").
QString withoutAccessKey(QString caption)
{
    static const QRegularExpression added(QStringLiteral("\\s*\\(&.\\)"));
    return caption.remove(added).remove(QLatin1Char('&'));
}

} // namespace

frmFindTemplate::frmFindTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& groupName, QWidget* parent)
    : QDialog(parent), m_catalogue(std::move(catalogue)), m_group(groupName)
{
    setObjectName(QStringLiteral("frmFindTemplate"));
    setWindowTitle(QStringLiteral("Find Template"));
    auto* criteria = new QGridLayout;
    int row = 0;
    auto criterion = [&](QCheckBox*& check, const char* name, const char* caption, QWidget* input) {
        check = new QCheckBox(QString::fromUtf8(caption), this);
        check->setObjectName(QString::fromLatin1(name));
        criteria->addWidget(check, row, 0);
        criteria->addWidget(input, row++, 1);
        input->setEnabled(false);
        connect(check, &QCheckBox::toggled, input, &QWidget::setEnabled);
    };
    txtProductName = new QLineEdit(this);
    txtProductName->setObjectName(QStringLiteral("txtProductName"));
    criterion(chkProductName, "chkProductName", "Card Si&ze", txtProductName);
    txtCategoryName = new QLineEdit(this);
    txtCategoryName->setObjectName(QStringLiteral("txtCategoryName"));
    criterion(chkCategory, "chkCategory", "Card &Type", txtCategoryName);
    jLabelWidth = new jTextbox(this);
    jLabelWidth->setObjectName(QStringLiteral("jLabelWidth"));
    jLabelWidth->setValues(0, 100000, 1, kInches, true);
    criterion(chkLabelWidth, "chkLabelWidth", "Label &Width Matches", jLabelWidth);
    jLabelHeight = new jTextbox(this);
    jLabelHeight->setObjectName(QStringLiteral("jLabelHeight"));
    jLabelHeight->setValues(0, 100000, 1, kInches, true);
    criterion(chkLabelHeight, "chkLabelHeight", "Label &Height Matches", jLabelHeight);
    jLabelScale = new jMeasuringUnit(this);
    jLabelScale->setObjectName(QStringLiteral("jLabelScale"));
    jLabelScale->setMeasuringUnit(kInches);
    criteria->addWidget(jLabelScale, row - 2, 2, 2, 1, Qt::AlignVCenter);
    jLabelsAcross = new jSpinText(this);
    jLabelsAcross->setObjectName(QStringLiteral("jLabelsAcross"));
    jLabelsAcross->initializeValues(1, 500, 1, true);
    criterion(chkLabelsAcross, "chkLabelsAcross", "Labels &Across", jLabelsAcross);
    jLabelsDown = new jSpinText(this);
    jLabelsDown->setObjectName(QStringLiteral("jLabelsDown"));
    jLabelsDown->initializeValues(1, 500, 1, true);
    criterion(chkLabelsDown, "chkLabelsDown", "Labels &Down", jLabelsDown);
    chkProductName->setChecked(true);
    // Enter in a length box is looked at before the box brings its text into
    // its range, so a length the search refuses stays as typed.
    jLabelWidth->txtNumber->installEventFilter(this);
    jLabelHeight->txtNumber->installEventFilter(this);
    connect(jLabelScale, &jMeasuringUnit::measuringUnitChanged, this, [this](int32_t unit) {
        jLabelWidth->setDisplayUnit(unit);
        jLabelHeight->setDisplayUnit(unit);
    });

    cmdSearch = new QPushButton(QStringLiteral("&Search"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    lsvProductMap = new QTreeWidget(this);
    lsvProductMap->setObjectName(QStringLiteral("lsvProductMap"));
    lsvProductMap->setRootIsDecorated(false);
    lsvProductMap->setUniformRowHeights(true);
    lsvProductMap->setMinimumSize(420, 200);
    lsvProductMap->installEventFilter(this);
    modL10::setDoNotTranslate(lsvProductMap);
    lblSearchresults = new QLabel(QStringLiteral("Search &Results:"), this);
    lblSearchresults->setObjectName(QStringLiteral("lblSearchresults"));
    lblSearchresults->setBuddy(lsvProductMap);
    lblFinalResult = new QLabel(this);
    lblFinalResult->setObjectName(QStringLiteral("lblFinalResult"));
    fraPreview = new QGroupBox(QStringLiteral("Preview"), this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    jTemplatePreview1 = new jTemplatePreview(fraPreview);
    jTemplatePreview1->setObjectName(QStringLiteral("jTemplatePreview1"));
    (new QVBoxLayout(fraPreview))->addWidget(jTemplatePreview1);

    clsDialogButtons buttons(this);
    cmdOK = buttons.ok(modCaptionsCommon::key::captionOkWithKey);
    buttons.plainButtons();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.help();
    cmdOK->setEnabled(false);
    // OK is the default only while the list has the focus; reached by Tab it
    // takes Enter itself, which would otherwise go to Search and run it again.
    cmdOK->setDefault(false);
    cmdSearch->setDefault(true);
    connect(cmdSearch, &QPushButton::clicked, this, &frmFindTemplate::cmdSearch_Click);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(this, &QDialog::rejected, this, [this] { m_exitStatus = false; });
    connect(lsvProductMap, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (!m_searching && item)
            takeRow(lsvProductMap->indexOfTopLevelItem(item));
    });
    connect(lsvProductMap, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!m_searching && item)
            takeRow(lsvProductMap->indexOfTopLevelItem(item));
    });
    connect(lsvProductMap, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (cmdOK->isEnabled())
            cmdOK->click();
    });
    lsvProductMap->header()->setSectionsClickable(true);
    connect(lsvProductMap->header(), &QHeaderView::sectionClicked, this, &frmFindTemplate::sortByColumn);
    connect(lsvProductMap->header(), &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        if (lsvProductMap->header()->isSortIndicatorShown())
            lsvProductMap->sortItems(column, order);
    });

    auto* search = new QHBoxLayout;
    search->addStretch();
    search->addWidget(cmdSearch);
    auto* results = new QHBoxLayout;
    auto* list = new QVBoxLayout;
    list->addWidget(lblSearchresults);
    list->addWidget(lsvProductMap, 1);
    list->addWidget(lblFinalResult);
    results->addLayout(list, 1);
    results->addWidget(fraPreview, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(criteria);
    layout->addLayout(search);
    layout->addLayout(results, 1);
    layout->addLayout(buttons.row());
    // Each criterion's box before its input, then the search and the list.
    const QList<QWidget*> order = {chkProductName, txtProductName, chkCategory,   txtCategoryName, chkLabelWidth,
                                   jLabelWidth,    chkLabelHeight, jLabelHeight,  jLabelScale,     chkLabelsAcross,
                                   jLabelsAcross,  chkLabelsDown,  jLabelsDown,   cmdSearch,       lsvProductMap,
                                   cmdOK,          cmdCancel,      cmdHelp};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    modL10::localizeForm(this);
    // The columns are headed by the two name criteria, without their keys.
    lsvProductMap->setHeaderLabels({withoutAccessKey(chkCategory->text()), withoutAccessKey(chkProductName->text())});
    lsvProductMap->setColumnWidth(0, 160);
}

bool frmFindTemplate::isAnyCriteriaSpecified() const
{
    // Texts count as typed: blanks are a criterion too.
    return (chkLabelsAcross->isChecked() && jLabelsAcross->getCurrentValue() != 0)
        || (chkLabelsDown->isChecked() && jLabelsDown->getCurrentValue() != 0)
        || (chkCategory->isChecked() && !txtCategoryName->text().isEmpty())
        || (chkProductName->isChecked() && !txtProductName->text().isEmpty()) || chkLabelHeight->isChecked()
        || chkLabelWidth->isChecked();
}

bool frmFindTemplate::lengthsAreValid()
{
    for (const auto& [check, box] : {std::pair{chkLabelWidth, jLabelWidth}, std::pair{chkLabelHeight, jLabelHeight}}) {
        if (!check->isChecked())
            continue;
        bool ok = false;
        const double number = modBasicControls::readDecimal(box->txtNumber->text(), &ok);
        const double mils = ok ? modMeasurements::convertToMils(box->getDisplayUnit(), number) : 0.0;
        if (ok && std::isfinite(mils) && mils > 0 && mils <= box->getMaxValue())
            continue;
        modCaptionsCommon::showEnterValidNumberMessage();
        box->txtNumber->setFocus();
        box->txtNumber->selectAll();
        return false;
    }
    return true;
}

void frmFindTemplate::cmdSearch_Click()
{
    if (!lengthsAreValid())
        return;
    if (!isAnyCriteriaSpecified()) {
        lsvProductMap->clear();
        return;
    }
    QScopedValueRollback<bool> searching(m_searching, true);
    // An unticked criterion is empty, which matches every product; lengths
    // go to the catalogue in inches.
    const auto inches = [](const jTextbox* box) {
        return QString::number(modMeasurements::convertFromMils(box->getValue(), kInches), 'g', 15);
    };
    // A length matches the stock sizes it stands for as shown: to the
    // decimals typed, and at least to the two the chooser's size summary
    // shows ("2.63" finds the 2.625 inch stock the summary shows so).
    const auto tolerance = [](const jTextbox* box) {
        const QString text = box->txtNumber->text().trimmed();
        const qsizetype point = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
        const int decimals = std::max<int>(2, point < 0 ? 0 : int(text.size() - point - 1));
        const double half = 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
        const double mils = modMeasurements::convertToMils(box->getDisplayUnit(), half);
        return QString::number(modMeasurements::convertFromMils(mils, kInches), 'g', 15);
    };
    clsTemplateDB::Criteria c;
    if (chkProductName->isChecked())
        c.productName = txtProductName->text();
    if (chkCategory->isChecked())
        c.categoryName = txtCategoryName->text();
    if (chkLabelWidth->isChecked()) {
        c.width = inches(jLabelWidth);
        c.widthTolerance = tolerance(jLabelWidth);
    }
    if (chkLabelHeight->isChecked()) {
        c.height = inches(jLabelHeight);
        c.heightTolerance = tolerance(jLabelHeight);
    }
    if (chkLabelsDown->isChecked())
        c.rows = QString::number(jLabelsDown->getCurrentValue());
    if (chkLabelsAcross->isChecked())
        c.columns = QString::number(jLabelsAcross->getCurrentValue());
    lsvProductMap->setUpdatesEnabled(false);
    lsvProductMap->clear();
    QList<QTreeWidgetItem*> items;
    if (m_catalogue) {
        // A category shows in the user's language; the row keeps its
        // catalogue name, which the dialog hands back.
        const auto row = [](const QString& shown, const QString& category, const QString& product) {
            auto* item = new QTreeWidgetItem(QStringList{shown, product});
            item->setData(0, Qt::UserRole, category);
            return item;
        };
        for (const auto& [category, product] : m_catalogue->findProducts(c, m_group))
            items << row(clsTemplateDBManager::shown(category), category, product);
        if (m_listUnassigned) {
            const QString unassigned = clsTemplateDBManager::shown(clsTemplateDBManager::kUnassignedProducts);
            for (const QString& product : m_catalogue->findUnassignedProducts(c))
                items << row(unassigned, unassigned, product);
        }
    }
    lsvProductMap->addTopLevelItems(items);
    // A sorted list stays sorted.
    if (QHeaderView* header = lsvProductMap->header(); header->isSortIndicatorShown())
        lsvProductMap->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
    lsvProductMap->setUpdatesEnabled(true);
    if (items.isEmpty()) {
        cmdOK->setEnabled(false);
    } else {
        lsvProductMap->setCurrentItem(lsvProductMap->topLevelItem(0));
        takeRow(0);
        lsvProductMap->setFocus();
        cmdOK->setEnabled(true);
    }
    lblFinalResult->setText(modCaptionsCommon::getCaptionMatchesFound(int32_t(items.size())));
}

void frmFindTemplate::takeRow(int row)
{
    const QTreeWidgetItem* item = lsvProductMap->topLevelItem(row);
    if (!item)
        return;
    m_categoryName = item->data(0, Qt::UserRole).toString();
    m_productName = item->text(1);
    // The catalogue does not change while the dialog is open, so a product
    // already shown (the first match of a longer word, often) stays drawn.
    if (m_previewedProduct == m_productName)
        return;
    m_previewedProduct = m_productName;
    const auto info = m_catalogue ? m_catalogue->getLabelData(m_productName) : nullptr;
    if (info)
        jTemplatePreview1->previewLabelLayout(info.get());
    else
        jTemplatePreview1->clear();
}

void frmFindTemplate::sortByColumn(int column)
{
    // The first click sorts ascending; from then on the header flips its
    // indicator itself (the same column reverses, another one ascends).
    QHeaderView* header = lsvProductMap->header();
    if (header->isSortIndicatorShown())
        return;
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, Qt::AscendingOrder);
    lsvProductMap->sortItems(column, Qt::AscendingOrder);
}

// The list holding the focus makes OK the default button; leaving it gives
// the default back to Search.
bool frmFindTemplate::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == jLabelWidth->txtNumber || watched == jLabelHeight->txtNumber) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !lengthsAreValid())
            return true;
    }
    if (watched == lsvProductMap && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        cmdOK->setDefault(in);
        cmdSearch->setDefault(!in);
    }
    return QDialog::eventFilter(watched, event);
}

void frmFindTemplate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtProductName->setFocus();
}

namespace modDialogs {

bool showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              QString& productName, QString& categoryName, bool listUnassigned, QWidget* owner)
{
    return quietly(false, [&] {
        frmFindTemplate dialog(catalogue, group, owner);
        dialog.listUnassigned(listUnassigned);
        showModal(dialog);
        if (!dialog.getExitStatus() || dialog.getProductName().isEmpty())
            return false;
        categoryName = dialog.getCategoryName();
        productName = dialog.getProductName();
        return true;
    });
}

} // namespace modDialogs
