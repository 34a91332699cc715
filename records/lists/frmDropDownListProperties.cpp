/*
 * Runs the dialog for one drop-down list, whose rows are edited in place while the collection
 * stays untouched until OK. initialize fills the controls from the named list, or from default
 * properties when no list bears the name, and notes which case it is. One line edit floats over
 * the current row and writes what is typed straight into it, so ending an edit means no more than
 * hiding the box. On OK, readValuesFromDialog checks the name and then the rows, gathers them in a
 * working object, and then changes the stored descriptor or adds a new one.
 */
#include "records/lists/frmDropDownListProperties.h"

#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modTitleRoom.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* tool(QWidget* parent, const char* name, const char* icon, const char* tip)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoRaise(true);
    // A tool button takes focus by Tab alone by default; strong focus lets a click move the focus
    // here too.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

frmDropDownListProperties::frmDropDownListProperties(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDropDownListProperties"));
    setWindowTitle(QStringLiteral("Drop-Down List Properties"));
    auto* lblName = new QLabel(QStringLiteral("List &Name:"), this);
    lblName->setObjectName(QStringLiteral("lblName"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    modL10::setDoNotTranslate(txtName);
    lblName->setBuddy(txtName);
    auto* lblEntries = new QLabel(QStringLiteral("List &Entries:"), this);
    lblEntries->setObjectName(QStringLiteral("lblDropDownLists"));
    grdDropDownListValues = new QListWidget(this);
    grdDropDownListValues->setObjectName(QStringLiteral("grdDropDownListValues"));
    modL10::setDoNotTranslate(grdDropDownListValues);
    grdDropDownListValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblEntries->setBuddy(grdDropDownListValues);
    // A child of the viewport, because visualItemRect answers in viewport coordinates and editRow
    // uses that rectangle as the box's geometry unchanged.
    txtListValue = new QLineEdit(grdDropDownListValues->viewport());
    txtListValue->setObjectName(QStringLiteral("txtListValue"));
    modL10::setDoNotTranslate(txtListValue);
    txtListValue->hide();
    // textEdited comes from the user's typing and not from setText, so filling the box in editRow
    // does not write the trimmed text back. A row holding a leading blank keeps it until something
    // is typed.
    connect(txtListValue, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (QListWidgetItem* item = grdDropDownListValues->currentItem())
            item->setText(text);
    });
    // Enter ends the row's editing, not the dialog; Esc too.
    txtListValue->installEventFilter(this);
    // Double click, F2 or Enter on a row edits it.
    connect(grdDropDownListValues, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { editRow(grdDropDownListValues->row(item)); });
    cmdAddValue = tool(this, "ADD", "list-add", "Add Value");
    cmdDeleteValue = tool(this, "DELETE", "list-remove", "Delete");
    cmdRaiseValue = tool(this, "RAISE", "go-up", "Raise");
    cmdLowerValue = tool(this, "LOWER", "go-down", "Lower");
    auto* toolbar = new QHBoxLayout;
    for (QToolButton* b : {cmdAddValue, cmdDeleteValue, cmdRaiseValue, cmdLowerValue})
        toolbar->addWidget(b);
    toolbar->addStretch();
    chkAllowNonListEntries = new QCheckBox(QStringLiteral("Allo&w non-list entries"), this);
    chkAllowNonListEntries->setObjectName(QStringLiteral("chkAllowNonListEntries"));
    chkAddNonListEntries = new QCheckBox(QStringLiteral("&Add to list"), this);
    chkAddNonListEntries->setObjectName(QStringLiteral("chkAddNonListEntries"));
    chkSortListAlphabetically = new QCheckBox(QStringLiteral("&Sort list alphabetically"), this);
    chkSortListAlphabetically->setObjectName(QStringLiteral("chkSortListAlphabetically"));
    auto* indented = new QHBoxLayout;
    indented->addSpacing(19);
    indented->addWidget(chkAddNonListEntries);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblName);
    nameRow->addWidget(txtName, 1);
    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("fraSeparator"));
    rule->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(lblEntries);
    layout->addWidget(grdDropDownListValues, 1);
    layout->addLayout(toolbar);
    layout->addWidget(chkAllowNonListEntries);
    layout->addLayout(indented);
    layout->addWidget(chkSortListAlphabetically);
    layout->addWidget(rule);
    layout->addLayout(clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row());
    setMinimumSize(254, 345);

    // Adding to the list has a meaning only while non-list entries are allowed, so the second box
    // follows the first. Disabling it does not clear its check mark.
    connect(chkAllowNonListEntries, &QCheckBox::toggled, chkAddNonListEntries, &QWidget::setEnabled);
    // The box writes into whichever item is current. Left open across a change of row, it would
    // put the old row's text into the new one.
    connect(grdDropDownListValues, &QListWidget::currentRowChanged, this, [this] {
        hideListValueEditor();
        updateToolbarButtons();
    });
    connect(cmdAddValue, &QToolButton::clicked, this, &frmDropDownListProperties::addListValue);
    connect(cmdDeleteValue, &QToolButton::clicked, this, [this] {
        hideListValueEditor();
        // takeItem hands the item over to the caller, which must delete it. With no current row it
        // gives null, and deleting null does nothing.
        delete grdDropDownListValues->takeItem(grdDropDownListValues->currentRow());
        updateToolbarButtons();
    });
    // Neither this button nor the next checks the target row; moveListValue turns away one outside
    // the list.
    connect(cmdRaiseValue, &QToolButton::clicked, this,
            [this] { moveListValue(grdDropDownListValues->currentRow() - 1); });
    connect(cmdLowerValue, &QToolButton::clicked, this,
            [this] { moveListValue(grdDropDownListValues->currentRow() + 1); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // A failed check leaves the dialog open on the field or row to correct.
        if (readValuesFromDialog()) {
            m_ok = true;
            accept();
        }
    });
    modL10::localizeForm(this);
    modTitleRoom::fit(*this);
    // toggled is emitted on a change only, so the state that goes with the unchecked box above has
    // to be set by hand.
    chkAddNonListEntries->setEnabled(false);
    updateToolbarButtons();
}

void frmDropDownListProperties::initialize(clsDropDownLists* lists, const QString& listName)
{
    if (!lists)
        return;
    // The collection is borrowed and used again on OK, so it must outlive the dialog's use.
    m_lists = lists;
    m_name = listName;
    const auto desc = lists->getDropDownListDesc(listName);
    m_new = desc == nullptr;
    // The controls are filled from a copy. A new list, or one without properties, shows the
    // defaults of a fresh object.
    clsDropDownListProperties properties;
    if (desc && desc->getDropDownListProperties())
        properties.assignObject(*desc->getDropDownListProperties());
    txtName->setText(listName);
    grdDropDownListValues->clear();
    hideListValueEditor();
    grdDropDownListValues->addItems(properties.getListEntries());
    chkAllowNonListEntries->setChecked(properties.getAllowNonListEntries());
    chkAddNonListEntries->setChecked(properties.getAddNonListEntries());
    chkSortListAlphabetically->setChecked(properties.getSortListAlphabetically());
    // Set outright, because setChecked emits no signal when the box already had that value.
    chkAddNonListEntries->setEnabled(chkAllowNonListEntries->isChecked());
    if (grdDropDownListValues->count() > 0)
        grdDropDownListValues->setCurrentRow(0);
    updateToolbarButtons();
}

QStringList frmDropDownListProperties::rows() const
{
    QStringList out;
    for (int r = 0; r < grdDropDownListValues->count(); ++r)
        out << grdDropDownListValues->item(r)->text();
    return out;
}

// With three rows and the last one current, index 2, Delete and Raise are on and Lower is off,
// since 2 < 2 fails. No current row is -1 and turns all three off.
void frmDropDownListProperties::updateToolbarButtons()
{
    const int rows = grdDropDownListValues->count();
    const int current = grdDropDownListValues->currentRow();
    cmdAddValue->setEnabled(rows < clsDropDownListProperties::getMaxListEntries());
    // The last row stays: a list is emptied by deleting the list itself.
    cmdDeleteValue->setEnabled(rows > 1 && current >= 0);
    cmdLowerValue->setEnabled(current >= 0 && current < rows - 1);
    cmdRaiseValue->setEnabled(current > 0);
}

void frmDropDownListProperties::editRow(int row)
{
    QListWidgetItem* item = grdDropDownListValues->item(row);
    if (!item)
        return;
    // The row is made current before the box is shown, since a change of row hides the box; in the
    // other order the edit would close as it opened. The list may also scroll here, so the
    // rectangle is taken afterwards.
    grdDropDownListValues->setCurrentRow(row);
    txtListValue->setGeometry(grdDropDownListValues->visualItemRect(item));
    txtListValue->setText(item->text().trimmed());
    txtListValue->show();
    txtListValue->setFocus();
    txtListValue->selectAll();
}

bool frmDropDownListProperties::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtListValue && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The typed text is already in the row, so Escape ends the edit without undoing it.
        // Returning true keeps the key from the dialog, which would take Enter for its default
        // button and Escape for Cancel.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            hideListValueEditor();
            grdDropDownListValues->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDropDownListProperties::hideListValueEditor()
{
    txtListValue->hide();
}

void frmDropDownListProperties::addListValue()
{
    if (grdDropDownListValues->count() >= clsDropDownListProperties::getMaxListEntries())
        return;
    // The new row goes in above the current one: with row 2 current it becomes row 2 and the old
    // one row 3. An empty list has current row -1, which is raised to 0.
    const int row = std::max(0, grdDropDownListValues->currentRow());
    grdDropDownListValues->insertItem(row, modL10::tr(QStringLiteral("New")));
    editRow(row);
    updateToolbarButtons();
}

void frmDropDownListProperties::moveListValue(int to)
{
    hideListValueEditor();
    const int from = grdDropDownListValues->currentRow();
    if (from < 0 || to < 0 || to >= grdDropDownListValues->count() || to == from)
        return;
    // Taking the item out can change the current row, so both positions are settled before. The
    // target counts in the list as it is once the item is back: moving B in A, B, C to 2 leaves A,
    // C and then gives A, C, B.
    QListWidgetItem* item = grdDropDownListValues->takeItem(from);
    grdDropDownListValues->insertItem(to, item);
    grdDropDownListValues->setCurrentRow(to);
    updateToolbarButtons();
}

// The checks all come before the first write to a descriptor, so a refused name or row leaves the
// collection as it was.
bool frmDropDownListProperties::readValuesFromDialog()
{
    if (!m_lists)
        return false;
    const QString name = txtName->text().trimmed();
    txtName->setText(name);
    if (name.isEmpty()) {
        modMessages::showBlankDropDownListNameMessage();
        txtName->setFocus();
        return false;
    }
    // A rename (case alone included) to a name another list bears.
    if ((m_new || name != m_name) && m_lists->doesDropDownListDescExist(name)
        && (m_new || name.compare(m_name, Qt::CaseInsensitive) != 0)) {
        modMessages::showDropDownListExistsMessage(name);
        txtName->setFocus();
        return false;
    }
    clsDropDownListProperties working;
    for (int r = 0; r < grdDropDownListValues->count(); ++r) {
        const QString text = grdDropDownListValues->item(r)->text();
        if (text.trimmed().isEmpty()) {
            modMessages::showBlankDropDownListEntryMessage();
            editRow(r);
            return false;
        }
        // Only the rows above have been gathered so far, so of two equal entries the later one is
        // opened for editing. The comparison takes the trimmed text, while the row's text is added
        // as it stands.
        if (working.doesListEntryExist(text.trimmed())) {
            modMessages::showDuplicateDropDownListEntryMessage(text.trimmed());
            editRow(r);
            return false;
        }
        working.addListEntry(text);
    }
    if (chkSortListAlphabetically->isChecked())
        working.sortList();
    working.setAllowNonListEntries(chkAllowNonListEntries->isChecked());
    // A check mark left in the disabled box is not stored.
    working.setAddNonListEntries(chkAllowNonListEntries->isChecked() && chkAddNonListEntries->isChecked());
    working.setSortListAlphabetically(chkSortListAlphabetically->isChecked());
    // An existing list is fetched by the name it had in initialize, since the collection does not
    // know the new one yet.
    auto desc = m_new ? std::make_shared<clsDropDownListDesc>() : m_lists->getDropDownListDesc(m_name);
    if (!desc)
        return false;
    // For an existing list this is the stored descriptor itself, so it changes in place and keeps
    // its position. A new one joins the collection through the add below, which checks the name
    // once more.
    desc->setDropDownListName(name);
    desc->setDropDownListProperties(&working);
    return !m_new || m_lists->addDropDownListDesc(desc);
}
