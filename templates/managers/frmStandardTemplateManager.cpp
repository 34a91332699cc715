/*
 * Runs the window that maintains the stock of groups, categories and products on three tabs.
 * Changes go to the catalogue through m_manager or the database it holds, and the lists, selectors
 * and move-to boxes are then refilled from there. The current row of one tab steers the selector
 * of the next: a group sets cboGroups, a category sets cboCategories. While code fills a box,
 * m_filling is above zero and the selection handlers stand back. The two applied choices remember
 * what a list was filled for, so a hidden tab catches up when it is opened. The constructor leaves
 * the boxes empty; initializeValues fills them.
 */
#include "templates/managers/frmStandardTemplateManager.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/managers/frmExportTemplates.h"

#include "platform/runtime/clsCollection.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/managers/modTemplateTransfer.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "texts/modMSGTemplate.h"
#include "texts/modTextsDialogs.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using M = clsTemplateDBManager;

// Names typed by the user are kept to this many characters.
constexpr int kNameLength = 60;

// Returns the widget with its own type, so that a new expression can be wrapped and assigned in
// one step.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The tip goes through tr here because the list is then marked as not to be translated: its
// entries are names from the catalogue and have to stay as they are. Extended selection lets
// delete, move and export work on several entries at once.
QListWidget* list(QWidget* parent, const char* name, const char* tip)
{
    auto* l = named(new QListWidget(parent), name);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setToolTip(modL10::tr(QString::fromUtf8(tip)));
    modL10::setDoNotTranslate(l);
    return l;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    // The box is still empty when the window is laid out, so its width is asked for in characters
    // rather than taken from its entries.
    c->setMinimumContentsLength(20);
    modL10::setDoNotTranslate(c);
    return c;
}

// Names are matched without regard to letter case: "Wine" and "WINE" count as one name.
bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A list with its buttons beside it and, under them, an optional row.
QWidget* tab(QTabWidget* tabs, const char* name, const char* caption, QWidget* selectorRow, QListWidget* box,
             std::initializer_list<QPushButton*> buttons, QLayout* below)
{
    // Laying the widgets out on the page also makes them its children, although the constructor
    // creates them with the window as parent. The page's index is its place in the order of calls,
    // and refreshUIForTabs counts on that order.
    auto* page = named(new QWidget(tabs), name);
    auto* side = new QVBoxLayout;
    for (QPushButton* b : buttons)
        side->addWidget(b);
    // The stretch takes the spare height, which keeps the buttons at the top beside the list.
    side->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addLayout(side);
    auto* layout = new QVBoxLayout(page);
    // Both the selector row and the lower row may be null, as they are for the Groups tab, which
    // has neither.
    if (selectorRow)
        layout->addWidget(selectorRow);
    layout->addLayout(row, 1);
    if (below)
        layout->addLayout(below);
    tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

QWidget* selectorRow(QWidget* parent, const char* labelName, const char* caption, QComboBox* box)
{
    auto* row = new QWidget(parent);
    auto* label = named(new QLabel(QString::fromUtf8(caption), row), labelName);
    label->setBuddy(box);
    box->setParent(row);
    auto* l = new QHBoxLayout(row);
    // The page's own layout already has margins; without this the selector would be indented
    // against the list under it.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(label);
    l->addWidget(box, 1);
    return row;
}

QHBoxLayout* moveRow(QPushButton* move, QComboBox* target)
{
    auto* row = new QHBoxLayout;
    row->addWidget(move);
    row->addWidget(target, 1);
    return row;
}

int selectedCount(const QListWidget* box) { return int(box->selectedItems().size()); }

// The entry named (any case), else the first.
int rowToSelect(const QStringList& names, const QString& select)
{
    // Gives -1 for an empty list, which leaves the box with no current entry. With the names
    // "Beer" and "Wine", "wine" gives 1, while "Tea" or an empty text falls back to 0.
    for (int i = 0; i < names.size(); ++i)
        if (same(names.at(i), select))
            return i;
    return names.isEmpty() ? -1 : 0;
}

} // namespace

// Builds the three tabs first and connects the signals afterwards, so that nothing reacts to a
// half-built window. No catalogue data is read here.
frmStandardTemplateManager::frmStandardTemplateManager(std::shared_ptr<clsTemplateDB> catalogue, QWidget* parent)
    : QDialog(parent), m_manager(std::move(catalogue))
{
    setObjectName(QStringLiteral("frmStandardTemplateManager"));
    setWindowTitle(QStringLiteral("Manage Standard Templates"));
    sstMasterTable = named(new QTabWidget(this), "sstMasterTable");

    lstGroups = list(this, "lstGroups", "Select a group from the list of groups");
    cmdAddGroup = modWindowKit::button(this, "cmdAddGroup", "&Add", modWindowKit::Enter::LeavesToDefault);
    cmdRenameGroup = modWindowKit::button(this, "cmdRenameGroup", "&Rename", modWindowKit::Enter::LeavesToDefault);
    cmdDeleteGroup = modWindowKit::button(this, "cmdDeleteGroup", "&Delete", modWindowKit::Enter::LeavesToDefault);
    cmdDuplicateGroup = modWindowKit::button(this, "cmdDuplicateGroup", "D&uplicate", modWindowKit::Enter::LeavesToDefault);
    // The Groups tab has to be added first, Categories second and Products third: refreshUIForTabs
    // knows the tabs by the indexes 0, 1 and 2.
    fraGroups = tab(sstMasterTable, "fraGroups", "&Groups", nullptr, lstGroups,
                    {cmdAddGroup, cmdRenameGroup, cmdDeleteGroup, cmdDuplicateGroup}, nullptr);

    cboGroups = combo(this, "cboGroups");
    lstCategories = list(this, "lstCategories", "Select a category from the list of categories");
    cmdAddCategory = modWindowKit::button(this, "cmdAddCategory", "&Add", modWindowKit::Enter::LeavesToDefault);
    cmdRenameCategory = modWindowKit::button(this, "cmdRenameCategory", "&Rename", modWindowKit::Enter::LeavesToDefault);
    cmdDeleteCategory = modWindowKit::button(this, "cmdDeleteCategory", "&Delete", modWindowKit::Enter::LeavesToDefault);
    cmdDuplicateCategory = modWindowKit::button(this, "cmdDuplicateCategory", "D&uplicate", modWindowKit::Enter::LeavesToDefault);
    cmdMoveToGroup = modWindowKit::button(this, "cmdMoveToGroup", "&Move To >", modWindowKit::Enter::LeavesToDefault);
    cboMoveToGroup = combo(this, "cboMoveToGroup");
    cboMoveToGroup->setToolTip(modL10::tr(QStringLiteral("Move selected categories to this group")));
    fraCategories = tab(sstMasterTable, "fraCategories", "Ca&tegories",
                        selectorRow(this, "lblGroupCategories", "Group:", cboGroups), lstCategories,
                        {cmdAddCategory, cmdRenameCategory, cmdDeleteCategory, cmdDuplicateCategory},
                        moveRow(cmdMoveToGroup, cboMoveToGroup));

    cboCategories = combo(this, "cboCategories");
    lstProducts = list(this, "lstProducts", "Select a product from the list of products");
    cmdAddProduct = modWindowKit::button(this, "cmdAddProduct", "&Add", modWindowKit::Enter::LeavesToDefault);
    cmdEditProduct = modWindowKit::button(this, "cmdEditProduct", "&Edit", modWindowKit::Enter::LeavesToDefault);
    // The command, not the menu of the same English words.
    modL10::setCaptionByKey(cmdEditProduct, modRecordsTexts::key::editCommand);
    cmdDeleteProduct = modWindowKit::button(this, "cmdDeleteProduct", "&Delete", modWindowKit::Enter::LeavesToDefault);
    cmdDuplicateProduct = modWindowKit::button(this, "cmdDuplicateProduct", "D&uplicate", modWindowKit::Enter::LeavesToDefault);
    cmdSearch = modWindowKit::button(this, "cmdSearch", "Sea&rch...", modWindowKit::Enter::LeavesToDefault);
    cmdImport = modWindowKit::button(this, "cmdImport", "&Import...", modWindowKit::Enter::LeavesToDefault);
    cmdExport = modWindowKit::button(this, "cmdExport", "E&xport...", modWindowKit::Enter::LeavesToDefault);
    cmdMoveToCategory = modWindowKit::button(this, "cmdMoveToCategory", "&Move To >", modWindowKit::Enter::LeavesToDefault);
    cboMoveToCategory = combo(this, "cboMoveToCategory");
    cboMoveToCategory->setToolTip(modL10::tr(QStringLiteral("Move selected products to this category")));
    fraProducts = tab(sstMasterTable, "fraProducts", "&Products",
                      selectorRow(this, "lblCategoryProducts", "Category:", cboCategories), lstProducts,
                      {cmdAddProduct, cmdEditProduct, cmdDeleteProduct, cmdDuplicateProduct, cmdSearch, cmdImport,
                       cmdExport},
                      moveRow(cmdMoveToCategory, cboMoveToCategory));

    clsDialogButtons dialogButtons(this);
    // The help and close buttons are connected further down by this window itself.
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdHelp = dialogButtons.help();
    cmdClose = dialogButtons.close();
    // The command buttons are created so that they leave Enter to the default button, which is
    // this one.
    cmdClose->setDefault(true);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstMasterTable, 1);
    layout->addLayout(buttons);

    // Pairs each command button with its handler; a new command needs a button above and a row
    // here, or its click does nothing.
    const std::pair<QPushButton*, void (frmStandardTemplateManager::*)()> commands[] = {
        {cmdAddGroup, &frmStandardTemplateManager::cmdAddGroup_Click},
        {cmdRenameGroup, &frmStandardTemplateManager::cmdRenameGroup_Click},
        {cmdDuplicateGroup, &frmStandardTemplateManager::cmdDuplicateGroup_Click},
        {cmdDeleteGroup, &frmStandardTemplateManager::cmdDeleteGroup_Click},
        {cmdAddCategory, &frmStandardTemplateManager::cmdAddCategory_Click},
        {cmdRenameCategory, &frmStandardTemplateManager::cmdRenameCategory_Click},
        {cmdDuplicateCategory, &frmStandardTemplateManager::cmdDuplicateCategory_Click},
        {cmdDeleteCategory, &frmStandardTemplateManager::cmdDeleteCategory_Click},
        {cmdMoveToGroup, &frmStandardTemplateManager::cmdMoveToGroup_Click},
        {cmdAddProduct, &frmStandardTemplateManager::cmdAddProduct_Click},
        {cmdEditProduct, &frmStandardTemplateManager::cmdEditProduct_Click},
        {cmdDuplicateProduct, &frmStandardTemplateManager::cmdDuplicateProduct_Click},
        {cmdDeleteProduct, &frmStandardTemplateManager::cmdDeleteProduct_Click},
        {cmdMoveToCategory, &frmStandardTemplateManager::cmdMoveToCategory_Click},
        {cmdSearch, &frmStandardTemplateManager::cmdSearch_Click},
        {cmdImport, &frmStandardTemplateManager::cmdImport_Click},
        {cmdExport, &frmStandardTemplateManager::cmdExport_Click},
    };
    for (const auto& [b, slot] : commands)
        connect(b, &QPushButton::clicked, this, slot);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Tabs are refreshed on opening, because a selector may have been set from the tab before
    // while its own list was out of sight.
    connect(sstMasterTable, &QTabWidget::currentChanged, this, [this] { refreshUIForTabs(); });
    // A change made by code is ignored here. Filling the box clears it and adds entries, which
    // changes the index on the way, and the category list would otherwise be refilled from those
    // passing states.
    connect(cboGroups, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            applyGroupSelector();
    });
    connect(cboCategories, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            applyCategorySelector();
    });
    // A click or a change of selection sets the list's buttons (and the next
    // tab's selector); a double click on one entry renames or edits it.
    const struct {
        QListWidget* list;
        void (frmStandardTemplateManager::*refresh)();
        void (frmStandardTemplateManager::*open)();
    } lists[] = {
        {lstGroups, &frmStandardTemplateManager::refreshGroupButtons, &frmStandardTemplateManager::cmdRenameGroup_Click},
        {lstCategories, &frmStandardTemplateManager::refreshCategoryButtons,
         &frmStandardTemplateManager::cmdRenameCategory_Click},
        {lstProducts, &frmStandardTemplateManager::refreshProductUIButtons,
         &frmStandardTemplateManager::cmdEditProduct_Click},
    };
    // The member pointers are copied into the lambdas, because the table they come from is gone
    // once the constructor returns.
    for (const auto& l : lists) {
        auto refresh = [this, refresh = l.refresh] {
            if (!m_filling)
                (this->*refresh)();
        };
        connect(l.list, &QListWidget::itemSelectionChanged, this, refresh);
        // Clicking the entry that is already selected changes no selection, yet the next tab's
        // selector may have been moved elsewhere in the meantime; the click signal brings it back
        // to this entry.
        connect(l.list, &QListWidget::itemClicked, this, refresh);
        // With several entries selected a double click does nothing, since a rename or an edit
        // works on a single name.
        connect(l.list, &QListWidget::itemDoubleClicked, this, [this, list = l.list, open = l.open] {
            if (selectedCount(list) == 1)
                (this->*open)();
        });
    }
    // Comes last, when the captions it goes over have all been set.
    modL10::localizeForm(this);
}

// Fills the whole window and opens it on the Groups tab. The order matters: the category list is
// read for the text in cboGroups and the product list for the text in cboCategories, so each
// selector is filled before the list that depends on it.
void frmStandardTemplateManager::initializeValues()
{
    {
        // Held over the whole filling, so that neither the boxes nor the change of tab start a
        // refresh. It is a counter and not a flag: here it goes from 0 to 1, fillBox takes it to 2
        // and back to 1, and the guard stays up until this block ends.
        QScopedValueRollback<int> lock(m_filling, m_filling + 1);
        fillGroups(QString());
        fillBox(cboGroups, m_manager.groupsList(true, true), QString());
        fillCategories(QString());
        fillCategorySelector(QString());
        fillProducts(QString());
        sstMasterTable->setCurrentIndex(0);
    }
    // An empty applied choice differs from the text of a filled selector, so the Categories and
    // Products tabs fill their lists again on the first visit.
    m_appliedGroupChoice.clear();
    m_appliedCategoryChoice.clear();
    refreshCategoryMoveToControls();
    refreshProductMoveToControls();
    // The selectors open on all categories and all products.
    refreshGroupUIButtons(false);
    refreshCategoryUIButtons(false);
    refreshProductUIButtons();
}

// Replaces the entries and makes one of them current, which in this selection mode also selects
// it. Signals sent meanwhile are ignored under the lock, so the caller has to refresh the buttons
// afterwards.
void frmStandardTemplateManager::fillBox(QListWidget* box, const QStringList& names, const QString& select)
{
    QScopedValueRollback<int> lock(m_filling, m_filling + 1);
    box->clear();
    box->addItems(names);
    box->setCurrentRow(rowToSelect(names, select));
}

// The text to select is handed in as a string of its own, so a caller can pass the box's current
// text and keep the choice although the box is cleared here. A text that is gone from the new
// entries gives way to the first one. The handler of the selector does not run, so a caller that
// changes the choice has to bring the dependent list up to date itself.
void frmStandardTemplateManager::fillBox(QComboBox* box, const QStringList& names, const QString& select)
{
    QScopedValueRollback<int> lock(m_filling, m_filling + 1);
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(rowToSelect(names, select));
}

void frmStandardTemplateManager::fillGroups(const QString& select)
{
    fillBox(lstGroups, m_manager.groupsList(false, false), select);
}

// Reads the selector's text at the time of the call, so cboGroups must already hold the choice
// wanted.
void frmStandardTemplateManager::fillCategories(const QString& select)
{
    fillBox(lstCategories, m_manager.categoriesForChoice(cboGroups->currentText()), select);
}

// Like the categories, this follows the text in cboCategories and not the category current in
// lstCategories.
void frmStandardTemplateManager::fillProducts(const QString& select)
{
    fillBox(lstProducts, m_manager.productsForChoice(cboCategories->currentText()), select);
}

void frmStandardTemplateManager::fillCategorySelector(const QString& select)
{
    fillBox(cboCategories, m_manager.allCategoriesList(true, true), select);
}

// The move-to list offers every group (category) but the one shown; a
// destination chosen before stays chosen while it is still offered.
void frmStandardTemplateManager::fillMoveToCombo(const QComboBox* source, QComboBox* target)
{
    // Read before the refill, which clears the box.
    const QString keep = target->currentText();
    // The prompt entry always stands at index 0, and moveSelected takes index 0 as no destination
    // chosen. With "Beer", "Tea" and "Wine" in the source and "Tea" shown, the target holds the
    // prompt, "Beer" and "Wine"; if "Tea" had been the destination, the choice falls back to the
    // prompt.
    QStringList names{M::shown(M::kSelect)};
    for (int i = 0; i < source->count(); ++i) {
        const QString name = source->itemText(i);
        if (name != source->currentText() && !M::isReservedWord(name))
            names << name;
    }
    fillBox(target, names, keep);
}

// True when the selector stands on a real group rather than on one of its fixed entries or on
// nothing. New and duplicated categories are filed under a group only in that case.
bool frmStandardTemplateManager::isShowingGroup() const
{
    const QString choice = cboGroups->currentText();
    return !choice.isEmpty() && !M::isEntry(choice, M::kAllCategories) && !M::isEntry(choice, M::kUnassignedCategories);
}

// The same test for categories; an import files the products under the category shown only when
// this holds.
bool frmStandardTemplateManager::isShowingCategory() const
{
    const QString choice = cboCategories->currentText();
    return !choice.isEmpty() && !M::isEntry(choice, M::kAllProducts) && !M::isEntry(choice, M::kUnassignedProducts);
}

// Compares the selector with the choice its list was last filled for. For example, a click on the
// group "Wine" sets cboGroups under the lock, so its handler does nothing and the applied choice
// stays as it was; opening the Categories tab finds the difference and fills the list then. If
// both are equal, the list keeps its selection.
void frmStandardTemplateManager::refreshUIForTabs()
{
    if (m_filling)
        return;
    // A selector changed while its tab was hidden takes effect now.
    if (sstMasterTable->currentIndex() == 1 && cboGroups->currentText() != m_appliedGroupChoice)
        applyGroupSelector();
    // The Products tab, which depends on cboCategories in the same way.
    if (sstMasterTable->currentIndex() == 2 && cboCategories->currentText() != m_appliedCategoryChoice)
        applyCategorySelector();
}

// Does the full work of a changed group choice. The refresh of the buttons also moves
// cboCategories to the first category of the new list, so the Products tab will follow in its turn
// when it is opened.
void frmStandardTemplateManager::applyGroupSelector()
{
    fillCategories(QString());
    refreshCategoryUIButtons();
    refreshCategoryMoveToControls();
    // Recorded at the end, so that returning to this tab with the same choice does not fill the
    // list again and lose the selection.
    m_appliedGroupChoice = cboGroups->currentText();
}

// The counterpart for products. Products are the last step of the chain, so no further selector is
// set from here.
void frmStandardTemplateManager::applyCategorySelector()
{
    fillProducts(QString());
    refreshProductUIButtons();
    refreshProductMoveToControls();
    m_appliedCategoryChoice = cboCategories->currentText();
}

// The table in the constructor holds pointers to methods without parameters, and a default
// argument cannot be used through such a pointer; hence these two wrappers.
void frmStandardTemplateManager::refreshGroupButtons() { refreshGroupUIButtons(); }
void frmStandardTemplateManager::refreshCategoryButtons() { refreshCategoryUIButtons(); }

// Sets the buttons from the selection and, if asked, carries the current group over to the
// Categories tab. The lock keeps the row set here from calling this method again, and keeps the
// selector from filling the category list at once; that waits until the tab is opened.
void frmStandardTemplateManager::refreshGroupUIButtons(bool followInSelector)
{
    QScopedValueRollback<int> lock(m_filling, m_filling + 1);
    const int n = lstGroups->count();
    if (n > 0 && lstGroups->currentRow() < 0)
        lstGroups->setCurrentRow(0);
    // With one group selected all three buttons are on; with two, only Delete stays on, because a
    // rename or a copy needs one source. With none, all three are off.
    const int s = selectedCount(lstGroups);
    cmdDeleteGroup->setEnabled(n > 0 && s >= 1);
    cmdRenameGroup->setEnabled(n > 0 && s == 1);
    cmdDuplicateGroup->setEnabled(n > 0 && s == 1);
    // The Categories tab then shows the current group's categories.
    if (const QListWidgetItem* current = lstGroups->currentItem(); current && followInSelector)
        modListControls::selectItemByText(cboGroups, current->text());
}

// Works as for groups, with the current category steering cboCategories.
void frmStandardTemplateManager::refreshCategoryUIButtons(bool followInSelector)
{
    {
        QScopedValueRollback<int> lock(m_filling, m_filling + 1);
        const int n = lstCategories->count();
        if (n > 0 && lstCategories->currentRow() < 0)
            lstCategories->setCurrentRow(0);
        const int s = selectedCount(lstCategories);
        cmdDeleteCategory->setEnabled(n > 0 && s >= 1);
        cmdRenameCategory->setEnabled(n > 0 && s == 1);
        cmdDuplicateCategory->setEnabled(n > 0 && s == 1);
        if (const QListWidgetItem* current = lstCategories->currentItem(); current && followInSelector)
            modListControls::selectItemByText(cboCategories, current->text());
    }
    // The move controls also depend on the number of selected categories, so they are set on every
    // change of selection.
    enableCategoryMoveToControls();
}

// Has no selector to steer, since no tab depends on the current product.
void frmStandardTemplateManager::refreshProductUIButtons()
{
    {
        QScopedValueRollback<int> lock(m_filling, m_filling + 1);
        const int n = lstProducts->count();
        if (n > 0 && lstProducts->currentRow() < 0)
            lstProducts->setCurrentRow(0);
        const int s = selectedCount(lstProducts);
        cmdDeleteProduct->setEnabled(n > 0 && s >= 1);
        // Export takes several products, as Delete does; Edit and Duplicate take exactly one.
        cmdExport->setEnabled(n > 0 && s >= 1);
        cmdEditProduct->setEnabled(n > 0 && s == 1);
        cmdDuplicateProduct->setEnabled(n > 0 && s == 1);
    }
    enableProductMoveToControls();
}

// Moves start from a group (category) or the unassigned entries, never from all.
void frmStandardTemplateManager::enableCategoryMoveToControls()
{
    const bool movable = selectedCount(lstCategories) > 0 && !M::isEntry(cboGroups->currentText(), M::kAllCategories);
    cmdMoveToGroup->setEnabled(movable);
    cboMoveToGroup->setEnabled(movable);
}

// Needed after the entries or the choice of cboGroups have changed, because the destinations are
// drawn from that box. A mere change of selection needs the enabling step alone.
void frmStandardTemplateManager::refreshCategoryMoveToControls()
{
    enableCategoryMoveToControls();
    fillMoveToCombo(cboGroups, cboMoveToGroup);
}

// Moves start from a group (category) or the unassigned entries, never from all.
void frmStandardTemplateManager::enableProductMoveToControls()
{
    const bool movable = selectedCount(lstProducts) > 0 && !M::isEntry(cboCategories->currentText(), M::kAllProducts);
    cmdMoveToCategory->setEnabled(movable);
    cboMoveToCategory->setEnabled(movable);
}

void frmStandardTemplateManager::refreshProductMoveToControls()
{
    enableProductMoveToControls();
    fillMoveToCombo(cboCategories, cboMoveToCategory);
}

// Returns an empty string both when the box is cancelled and when the answer is blank; callers
// treat the two alike and change nothing.
QString frmStandardTemplateManager::askName(const QString& prompt, const QString& title, const QString& proposed,
                                            const QString& current)
{
    // The prompt is translated before the current name is added, since a text with a name in it
    // would not match a translation.
    QString text = modL10::tr(prompt);
    if (!current.isEmpty())
        text += QStringLiteral("\r\n'") + current + u'\'';
    QString answer;
    if (!modTextsDialogs::showInputBox(text, modL10::tr(title), proposed, answer))
        return QString();
    // Trimmed a second time because the cut may fall just after a space: if the 60th character is
    // a space, 59 characters remain.
    return answer.trimmed().left(kNameLength).trimmed();
}

// The list shows the categories of one choice only, so a name that is free there may be taken
// elsewhere in the catalogue. The loop therefore asks the catalogue: with "Category1" and
// "Category2" present, a proposal of "Category1" ends at "Category3". The first round may try the
// same name again, which costs one more look.
QString frmStandardTemplateManager::getUniqueCategoryName() const
{
    QString name = modListControls::getUniqueNameForNewListItem(lstCategories, QStringLiteral("Category"));
    for (int n = 1; m_manager.isCategoryPresent(name); ++n)
        name = QStringLiteral("Category") + QString::number(n);
    return name;
}

// The checks before a rename or a copy, each refusal with its message.
bool frmStandardTemplateManager::checkName(bool group, const QString& oldName, const QString& newName)
{
    // The fixed entries of the selectors are known by their text. A group or category with such a
    // name would be taken for one of them and would be left out of the move-to lists.
    if (M::isReservedWord(newName)) {
        group ? modMSGTemplate::showReservedGroupNameMessage(newName)
              : modMSGTemplate::showReservedCategoryNameMessage(newName);
        return false;
    }
    // An empty old name means something new is being added. Otherwise the source of the rename or
    // copy must still be in the catalogue, which may no longer agree with the list on the screen.
    if (!oldName.isEmpty() && !(group ? m_manager.isGroupPresent(oldName) : m_manager.isCategoryPresent(oldName))) {
        group ? modMSGTemplate::showGroupNameNotFoundMessage() : modMSGTemplate::showCategoryNameNotFoundMessage();
        return false;
    }
    const bool caseOnly = !oldName.isEmpty() && same(oldName, newName) && oldName != newName;
    if (!caseOnly && (group ? m_manager.isGroupPresent(newName) : m_manager.isCategoryPresent(newName))) {
        // The message for a name in use depends on the task: one for adding, another for a rename
        // or a copy.
        if (oldName.isEmpty())
            group ? modMSGTemplate::showTemplateGroupExistsMessage() : modMSGTemplate::showCategoryExistsMessage();
        else
            group ? modMSGTemplate::showGroupNameExistsMessage() : modMSGTemplate::showCategoryNameExistsMessage();
        return false;
    }
    return true;
}

// Adds the group, then makes it current in the list. The selector is refilled with its old choice,
// but the last refresh moves it on to the new group, so the Categories tab opens on that.
void frmStandardTemplateManager::cmdAddGroup_Click()
{
    const QString name = askName(QStringLiteral("Specify a group name:"), QStringLiteral("Add Group"),
                                 modListControls::getUniqueNameForNewListItem(lstGroups, QStringLiteral("Group")));
    if (!name.isEmpty()) {
        clsGroupInfo group(name);
        // The order of the two conditions matters: a refused name has had its message and must not
        // reach the catalogue.
        if (checkName(true, QString(), name) && m_manager.addGroup(group)) {
            fillGroups(group.getName());
            fillBox(cboGroups, m_manager.groupsList(true, true), cboGroups->currentText());
        }
        fillMoveToCombo(cboGroups, cboMoveToGroup);
    }
    refreshGroupUIButtons();
}

void frmStandardTemplateManager::cmdRenameGroup_Click()
{
    // A double click or a button may come here while the list has no current entry.
    const QListWidgetItem* current = lstGroups->currentItem();
    if (!current)
        return;
    const QString oldName = current->text();
    const QString name =
        askName(QStringLiteral("Enter a new name for the group:"), QStringLiteral("Rename Group"), oldName, oldName);
    // A change of letter case alone is not made.
    if (!name.isEmpty() && !same(name, oldName) && checkName(true, oldName, name)) {
        // The stored record is taken and only its name replaced, so that the group's other data
        // goes through the update unchanged. checkName has just found the group, so the empty
        // record is a fallback.
        clsGroupInfo group = m_manager.getGroupData(oldName).value_or(clsGroupInfo());
        group.setName(name);
        if (m_manager.updateGroup(group, oldName)) {
            // Worked out before the refill, while the selector still shows the old name; the
            // renamed group then stays chosen under its new name.
            const bool shown = same(oldName, cboGroups->currentText());
            fillBox(cboGroups, m_manager.groupsList(true, true), shown ? group.getName() : cboGroups->currentText());
            if (shown)
                m_appliedGroupChoice = cboGroups->currentText();
            fillGroups(group.getName());
            fillMoveToCombo(cboGroups, cboMoveToGroup);
        }
    }
    refreshGroupUIButtons();
}

// Asks for a name, checks it together with the source and lets the catalogue make the copy. A
// refusal leaves the lists as they are, and the source stays current.
void frmStandardTemplateManager::cmdDuplicateGroup_Click()
{
    const QListWidgetItem* current = lstGroups->currentItem();
    if (!current || selectedCount(lstGroups) != 1)
        return;
    const QString source = current->text();
    const QString name = askName(QStringLiteral("Specify a group name for the duplicate:"),
                                 QStringLiteral("Duplicate Group"),
                                 modListControls::getUniqueNameForNewListItem(lstGroups, QStringLiteral("Group")));
    if (!name.isEmpty()) {
        if (checkName(true, source, name)) {
            // The copy starts from the source's record and takes the new name; the source's name
            // goes to duplicateGroup separately.
            clsGroupInfo copy = m_manager.getGroupData(source).value_or(clsGroupInfo());
            copy.setName(name);
            if (m_manager.duplicateGroup(source, copy)) {
                fillGroups(copy.getName());
                fillBox(cboGroups, m_manager.groupsList(true, true), cboGroups->currentText());
                // The category list is read again as well, for the choice that cboGroups still
                // holds; the refresh at the end then moves the selector to the copy.
                fillCategories(QString());
            }
        }
        fillMoveToCombo(cboGroups, cboMoveToGroup);
    }
    refreshGroupUIButtons();
}

// Shared by the three Delete buttons; the caller hands in the question to ask and the manager's
// method that removes one name. The list passed also decides which selector and which dependent
// list are refilled. Callers refresh the buttons and the move-to boxes afterwards.
void frmStandardTemplateManager::deleteSelected(QListWidget* box, bool (*confirm)(),
                                                bool (clsTemplateDBManager::*remove)(const QString&))
{
    const QStringList names = modListControls::getSelectedItemsCollectionFromListBox(box);
    if (names.isEmpty() || !confirm())
        return;
    // Has to be found before anything is removed and the list refilled, since it depends on the
    // rows and the selection as they are now.
    const QString next = modListControls::getItemTextToSelectAfterDelete(box);
    for (const QString& name : names)
        (m_manager.*remove)(name);
    // Groups and categories each appear in a selector on the next tab; products do not, so for
    // them this stays null and the whole step is skipped.
    QComboBox* selector = box == lstGroups ? cboGroups : box == lstCategories ? cboCategories : nullptr;
    if (selector) {
        // The selector falls back to all entries when it showed a deleted one.
        const bool shown = names.contains(selector->currentText(), Qt::CaseInsensitive);
        // Read after the removal, so the deleted names are already gone. If cboGroups showed
        // "Wine" and "Wine" was among the names, the first entry is chosen; if it showed "Tea",
        // "Tea" stays.
        const QStringList entries =
            box == lstGroups ? m_manager.groupsList(true, true) : m_manager.allCategoriesList(true, true);
        fillBox(selector, entries, shown ? entries.first() : selector->currentText());
        // fillBox keeps the selector's handler quiet, so the list that depended on the deleted
        // entry is refilled here and the new choice recorded with it.
        if (shown && box == lstGroups) {
            fillCategories(QString());
            m_appliedGroupChoice = cboGroups->currentText();
        } else if (shown) {
            fillProducts(QString());
            m_appliedCategoryChoice = cboCategories->currentText();
        }
    }
    // Refilled last, with the neighbour found above as the current entry; if that is not in the
    // list, the first entry is taken.
    if (box == lstGroups)
        fillGroups(next);
    else if (box == lstCategories)
        fillCategories(next);
    else
        fillProducts(next);
}

void frmStandardTemplateManager::cmdDeleteGroup_Click()
{
    deleteSelected(lstGroups, &modMSGTemplate::confirmDeleteGroups, &clsTemplateDBManager::deleteGroup);
    // Draws on the entries of cboGroups, so it has to follow deleteSelected, which refills that
    // box.
    fillMoveToCombo(cboGroups, cboMoveToGroup);
    refreshGroupUIButtons();
}

void frmStandardTemplateManager::cmdAddCategory_Click()
{
    // The proposed name is free in the whole catalogue, not just in the group shown.
    const QString name = askName(QStringLiteral("Specify a category:"), QStringLiteral("Add Category"),
                                 getUniqueCategoryName());
    if (!name.isEmpty()) {
        clsCategoryInfo category(name);
        // Filed under the group shown, in the same transaction.
        const QString group = isShowingGroup() ? cboGroups->currentText() : QString();
        // The group is empty when all or the unassigned categories are shown; the new category
        // then belongs to no group.
        if (checkName(false, QString(), name) && m_manager.addCategory(category, group)) {
            fillCategories(category.getName());
            // The selector on the Products tab gets the new entry and keeps its choice for the
            // moment; the refresh at the end moves it to the new category.
            fillCategorySelector(cboCategories->currentText());
        }
        refreshCategoryMoveToControls();
    }
    refreshCategoryUIButtons();
}

// Follows the same steps as the rename of a group. A cancelled box, an unchanged name or a refused
// one goes straight to the refresh of the buttons.
void frmStandardTemplateManager::cmdRenameCategory_Click()
{
    const QListWidgetItem* current = lstCategories->currentItem();
    if (!current)
        return;
    const QString oldName = current->text();
    const QString name = askName(QStringLiteral("Enter a new name for the category:"),
                                 QStringLiteral("Rename Category"), oldName, oldName);
    if (!name.isEmpty() && !same(name, oldName) && checkName(false, oldName, name)) {
        clsCategoryInfo category = m_manager.getCategoryData(oldName).value_or(clsCategoryInfo());
        category.setName(name);
        if (m_manager.updateCategory(category, oldName)) {
            // As with groups, taken before the selector is refilled, so that a category shown
            // there stays chosen under its new name.
            const bool shown = same(oldName, cboCategories->currentText());
            fillCategorySelector(shown ? category.getName() : cboCategories->currentText());
            if (shown)
                m_appliedCategoryChoice = cboCategories->currentText();
            fillCategories(category.getName());
            // The renamed category is also a possible destination for products, so that box has to
            // take up the new name.
            fillMoveToCombo(cboCategories, cboMoveToCategory);
        }
    }
    refreshCategoryUIButtons();
}

void frmStandardTemplateManager::cmdDuplicateCategory_Click()
{
    const QListWidgetItem* current = lstCategories->currentItem();
    // The source must be one clear choice; the current row alone does not tell, as several entries
    // may be selected.
    if (!current || selectedCount(lstCategories) != 1)
        return;
    const QString source = current->text();
    const QString name = askName(QStringLiteral("Specify a category name for the duplicate:"),
                                 QStringLiteral("Duplicate Category"), getUniqueCategoryName());
    if (!name.isEmpty()) {
        if (checkName(false, source, name)) {
            clsCategoryInfo copy = m_manager.getCategoryData(source).value_or(clsCategoryInfo());
            copy.setName(name);
            // The copy is filed under the group shown only.
            if (m_manager.duplicateCategory(source, copy, isShowingGroup() ? cboGroups->currentText() : QString())) {
                fillCategories(copy.getName());
                fillCategorySelector(cboCategories->currentText());
                // The product list is read again for the category chosen in cboCategories.
                fillProducts(QString());
            }
        }
        fillMoveToCombo(cboCategories, cboMoveToCategory);
    }
    refreshCategoryUIButtons();
}

void frmStandardTemplateManager::cmdDeleteCategory_Click()
{
    deleteSelected(lstCategories, &modMSGTemplate::confirmDeleteCategories, &clsTemplateDBManager::deleteCategory);
    // The move-to lists never offer a deleted category.
    refreshCategoryMoveToControls();
    // Comes after deleteSelected has refilled cboCategories, from which the destinations for
    // products are taken.
    refreshProductMoveToControls();
    refreshCategoryUIButtons();
}

void frmStandardTemplateManager::cmdMoveToGroup_Click()
{
    moveSelected(false);
    refreshCategoryUIButtons();
}

// Files the selected categories (products) into the destination chosen and
// takes them out of the group (category) shown; the list is then refilled.
void frmStandardTemplateManager::moveSelected(bool products)
{
    QComboBox* target = products ? cboMoveToCategory : cboMoveToGroup;
    if (m_filling)
        return;
    // Index 0 is the prompt and -1 an empty box; neither is a place to move to. The focus goes to
    // the box so that the user can choose at once.
    if (target->currentIndex() <= 0) {
        products ? modMSGTemplate::showNoDestinationCategoryMessage() : modMSGTemplate::showNoDestinationGroupMessage();
        target->setFocus();
        return;
    }
    const QString destination = target->currentText();
    const bool yes = products ? modMSGTemplate::confirmMoveProductsToCategory(destination)
                              : modMSGTemplate::confirmMoveCategoriesToGroup(destination);
    if (!yes)
        return;
    if (products) {
        // The choice shown is handed on as the place to take the products from. It may be the
        // entry for unassigned products, but not the one for all products, for which the move
        // controls are disabled.
        m_manager.moveSelectedProductsToCategory(destination, cboCategories->currentText(),
                                                 modListControls::getSelectedItemsCollectionFromListBox(lstProducts));
        // The selection has to be read before this, as the refill replaces it with the first entry
        // of what is left.
        fillProducts(QString());
    } else {
        m_manager.moveSelectedCategoriesToGroup(destination, cboGroups->currentText(),
                                                modListControls::getSelectedItemsCollectionFromListBox(lstCategories));
        fillCategories(QString());
    }
}

// Runs the same dialog for adding, editing and duplicating. It works on the catalogue this window
// holds, so the list can be read again as soon as it closes.
void frmStandardTemplateManager::runProductDialog(ProductCommand command)
{
    // Edit and Duplicate need exactly one selected product and otherwise return without a word;
    // Add works with any selection, even in an empty list.
    const QString first = modListControls::getFirstSelectedItemText(lstProducts);
    if (command != ProductCommand::Add && (first.isEmpty() || selectedCount(lstProducts) != 1))
        return;
    // A new product is filed under the category shown; "Unassigned
    // Products" is handed on too, so that the dialog can say the product is
    // in no category. "All Products" files it under none.
    const QString shown = cboCategories->currentText();
    const QString category = M::isEntry(shown, M::kAllProducts) ? QString() : shown;
    frmLabelProduct dialog(m_manager.getTemplateDB(), this);
    if (command == ProductCommand::Add)
        dialog.initializeValuesForAdd(category);
    else if (command == ProductCommand::Edit)
        dialog.initializeValuesForEdit(first);
    else
        dialog.initializeValuesForDuplication(first, category);
    dialog.exec();
    // The name is taken from the dialog and not from the old selection, because the user may have
    // changed it there. Without a stored result the list and its selection are left alone.
    if (dialog.getExitStatus())
        fillProducts(dialog.getProductName());
    if (command != ProductCommand::Edit)
        refreshProductMoveToControls();
    refreshProductUIButtons();
}

void frmStandardTemplateManager::cmdAddProduct_Click() { runProductDialog(ProductCommand::Add); }
void frmStandardTemplateManager::cmdEditProduct_Click() { runProductDialog(ProductCommand::Edit); }
void frmStandardTemplateManager::cmdDuplicateProduct_Click() { runProductDialog(ProductCommand::Duplicate); }

void frmStandardTemplateManager::cmdDeleteProduct_Click()
{
    deleteSelected(lstProducts, &modMSGTemplate::confirmDeleteProducts, &clsTemplateDBManager::deleteProduct);
    // Brings the move controls in line with the refilled list, which may now be empty.
    refreshProductMoveToControls();
    refreshProductUIButtons();
}

void frmStandardTemplateManager::cmdMoveToCategory_Click()
{
    moveSelected(true);
    refreshProductUIButtons();
    refreshProductMoveToControls();
}

// The dialog hands back the product and the category it was found in. If that category is already
// shown, just the selection moves; otherwise the selector changes and the list is filled for it.
void frmStandardTemplateManager::cmdSearch_Click()
{
    // The manager keeps every group's stock, so its search covers every
    // category and the products in none.
    QString category;
    QString product;
    if (modDialogs::showSearchTemplateDialog(m_manager.getTemplateDB(), QString(), product, category, true, this)) {
        if (same(category, cboCategories->currentText())) {
            QScopedValueRollback<int> lock(m_filling, m_filling + 1);
            // The list allows several selected entries, so the old ones are cleared first; the
            // product found is then the only one selected.
            modListControls::unselectAllListBoxItems(lstProducts);
            modListControls::selectListBoxItemByText(lstProducts, product);
        } else {
            {
                // The lock stops the selector's handler, which would fill the list with its first
                // product selected. The fill below is then the only one, and it selects the
                // product found.
                QScopedValueRollback<int> lock(m_filling, m_filling + 1);
                modListControls::selectItemByText(cboCategories, category);
            }
            fillProducts(product);
            // The handler did not run, so the choice is recorded here; otherwise the next visit to
            // the tab would fill the list again and lose the product found.
            m_appliedCategoryChoice = cboCategories->currentText();
        }
    }
    refreshProductUIButtons();
    refreshProductMoveToControls();
}

// Returns the names of the products imported, and an empty list when there is no database, no file
// or nothing was taken in. The products are filed under the category shown, or under none when the
// selector stands on a fixed entry.
QStringList frmStandardTemplateManager::importTemplateFiles(const QStringList& files)
{
    if (!m_manager.getTemplateDB() || files.isEmpty())
        return {};
    // The standard stock is what this window maintains: a product of the
    // same name is replaced when the user agrees.
    const QStringList imported = modTemplateTransfer::importTemplateFiles(
        *m_manager.getTemplateDB(), files, isShowingCategory() ? cboCategories->currentText() : QString(), true);
    if (!imported.isEmpty()) {
        // Selects the first imported product; the others are selected below. For "A", "B" and "C",
        // the fill selects "A", and mid(1) leaves "B" and "C" for the second step.
        fillProducts(imported.first());
        modTemplateTransfer::showImported(imported);
        // Held while the other products are selected, so that the buttons are set once, at the
        // end, and not for every entry.
        QScopedValueRollback<int> lock(m_filling, m_filling + 1);
        const QStringList rest = imported.mid(1);
        modListControls::selectListBoxItemsFromCollection(lstProducts, &rest);
    }
    // Runs even when nothing was imported; the buttons then simply match the old selection.
    refreshProductUIButtons();
    refreshProductMoveToControls();
    return imported;
}

void frmStandardTemplateManager::cmdImport_Click()
{
    // The result is null when nothing was chosen. The loop tests it before asking for the count,
    // and the empty list makes importTemplateFiles return at once.
    const auto chosen = modCommonDialog::browseForTemplateFiles(QString(), this);
    QStringList files;
    // The collection counts from 1, so three files are the items 1, 2 and 3.
    for (int i = 1; chosen && i <= chosen->count(); ++i)
        files << chosen->item(i);
    importTemplateFiles(files);
}

void frmStandardTemplateManager::cmdExport_Click()
{
    const QStringList names = modListControls::getSelectedItemsCollectionFromListBox(lstProducts);
    if (names.isEmpty() || !m_manager.getTemplateDB())
        return;
    // The dialog gets a copy that it can change, so the names exported are those it leaves in kept
    // and not necessarily the whole selection.
    QStringList kept = names;
    const auto files = modDialogs::showExportTemplatesDialog(kept, this);
    // Products and files go together by position, so the two lists must be equally long; with five
    // names and four files nothing is exported.
    if (files && files->size() == kept.size())
        modTemplateTransfer::exportProducts(*m_manager.getTemplateDB(), kept, *files);
}
