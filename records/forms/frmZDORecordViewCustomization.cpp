/*
 * Wraps the layout editor in a dialog with menus, a toolbar and a pop-up menu, all of which send
 * their commands to jRecordCustomize1. The editor changes the caller's record view directly, so OK
 * has nothing to write, while Cancel and Revert copy m_saved back over the view. initializeDialog
 * must run before the dialog is of use: it takes that copy and has the editor build its items. The
 * editor reports each change of selection, and the commands are enabled by the number of items
 * selected. The close box and Esc both pass through closeEvent, which chooses between the OK and
 * the Cancel path.
 */
#include "records/forms/frmZDORecordViewCustomization.h"

#include "core/files/modFilePathsCommon.h"
#include "records/forms/jRecordCustomize.h"
#include "records/forms/modLayoutCommandsTable.h"
#include "records/forms/modRecordFormDialogs.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modMessages.h"
#include "widgets/controls/modSvgIcons.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Takes the bare file name from the command table, without folder or extension.
QIcon ownPicture(const char* file)
{
    return modSvgIcons::icon(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/") +
                             QString::fromLatin1(file) + QStringLiteral(".svg"));
}

} // namespace

frmZDORecordViewCustomization::frmZDORecordViewCustomization(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDORecordViewCustomization"));
    setWindowTitle(QStringLiteral("Customize Layout"));
    setSizeGripEnabled(true);
    // 11520 by 8910 twips.
    setMinimumSize(768, 594);
    tlbProperties = new QToolBar(this);
    tlbProperties->setObjectName(QStringLiteral("tlbProperties"));
    tlbProperties->setIconSize(QSize(24, 24));
    jRecordCustomize1 = new jRecordCustomize(this);
    fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    fraSeparator->setFrameShadow(QFrame::Sunken);
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons();
    cmdOK = dialogButtons.ok(modCaptionsCommon::key::captionOkWithKey);
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    auto* buttons = dialogButtons.row();
    // Enter in the editor never closes the dialog: OK is pressed or clicked.
    cmdOK->setDefault(false);
    cmdOK->setAutoDefault(false);
    // Drops any connection from Cancel to this dialog made so far, leaving cmdCancel_Click,
    // connected below, as the one slot here that the click reaches. After that connect, this line
    // would remove it too.
    disconnect(cmdCancel, nullptr, this, nullptr);
    // Creates mnuBar and mnuPopupMenu, so it has to come before the layout takes the menu bar and
    // before localizeForm goes over the form.
    buildMenus();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mnuBar);
    layout->addWidget(tlbProperties);
    layout->addWidget(jRecordCustomize1, 1);
    layout->addWidget(fraSeparator);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDORecordViewCustomization::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDORecordViewCustomization::cmdCancel_Click);
    connect(jRecordCustomize1, &jRecordCustomize::eveSelectionChanged, this,
            &frmZDORecordViewCustomization::updateCommandStates);
    connect(jRecordCustomize1, &jRecordCustomize::eveShowPopupMenu, this,
            [this](const QPoint& at) { mnuPopupMenu->popup(at); });
    // closeEvent asks about saving once this is set, even if the view compares equal to the saved
    // copy.
    connect(jRecordCustomize1, &jRecordCustomize::columnAttributesModified, this, [this] { m_fieldsModified = true; });
    modL10::localizeForm(this);
    // Nothing is selected yet, so the commands start in the state for an empty selection.
    updateCommandStates({});
}

frmZDORecordViewCustomization::~frmZDORecordViewCustomization() = default;

// Gives null for a name that was never registered; updateCommandStates relies on this to pass over
// table entries without an action.
QAction* frmZDORecordViewCustomization::action(const QString& name) const
{
    return m_actions.value(name);
}

// Makes one QAction per command and adds that same object to the menus and, for the grouped
// commands, to the toolbar. Enabling or disabling it once therefore changes it everywhere it
// appears.
void frmZDORecordViewCustomization::buildMenus()
{
    mnuBar = new QMenuBar(this);
    mnuBar->setObjectName(QStringLiteral("mnuBar"));
    QMenuBar* bar = mnuBar;
    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuLayout = bar->addMenu(QStringLiteral("&Layout"));
    mnuLayout->setObjectName(QStringLiteral("mnuLayout"));
    mnuPopupMenu = new QMenu(this);
    mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));

    struct Group {
        const char* name;
        const char* caption;
        size_t from;
        size_t to;
    };
    // The last two numbers are a half-open range in kCommands: "Align" takes entries 0 to 5,
    // horizontal spacing 6 to 9 and vertical spacing 10 to 13. Entry 14, same width, is added by
    // itself below. Inserting or moving a table entry shifts these ranges and that index.
    const Group groups[] = {
        {"Align", "&Align", 0, 6},
        {"HorizontalSpacing", "&Horizontal Spacing", 6, 10},
        {"VerticalSpacing", "&Vertical Spacing", 10, 14},
    };
    for (const Group& g : groups) {
        QMenu* edit = mnuEdit->addMenu(QString::fromUtf8(g.caption));
        edit->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(g.name));
        QMenu* popup = mnuPopupMenu->addMenu(QString::fromUtf8(g.caption));
        popup->setObjectName(QStringLiteral("mnuPopup") + QString::fromLatin1(g.name));
        for (size_t i = g.from; i < g.to; ++i) {
            const auto& c = modLayoutCommandsTable::kCommands[i];
            if (c.menuSeparatorBefore) {
                edit->addSeparator();
                popup->addSeparator();
            }
            if (c.toolbarGroupBefore)
                tlbProperties->addSeparator();
            auto* a = new QAction(QString::fromUtf8(c.caption), this);
            a->setObjectName(QString::fromLatin1(c.menuName));
            a->setToolTip(QString::fromUtf8(c.tooltip));
            a->setIcon(ownPicture(c.picture));
            // The picture is meant for the toolbar button; the menus show the caption alone.
            a->setIconVisibleInMenu(false);
            const auto command = c.command;
            connect(a, &QAction::triggered, this, [this, command] { jRecordCustomize1->arrange(command); });
            edit->addAction(a);
            popup->addAction(a);
            tlbProperties->addAction(a);
            m_actions.insert(a->objectName(), a);
        }
    }
    // Has no picture and is not put on the toolbar, so it is reached from the Edit and pop-up
    // menus.
    const auto& sameWidth = modLayoutCommandsTable::kCommands[14];
    auto* same = new QAction(QString::fromUtf8(sameWidth.caption), this);
    same->setObjectName(QString::fromLatin1(sameWidth.menuName));
    connect(same, &QAction::triggered, this, [this] { jRecordCustomize1->arrange(modRecordFormLayout::Arrange::SameWidth); });
    mnuEdit->addAction(same);
    mnuPopupMenu->addAction(same);
    m_actions.insert(same->objectName(), same);
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuFieldPropertiesSeparator"));
    auto* properties = mnuEdit->addAction(QStringLiteral("Field &Properties..."));
    properties->setObjectName(QStringLiteral("mnuFieldProperties"));
    connect(properties, &QAction::triggered, this, [this] { jRecordCustomize1->showFieldProperties(); });
    m_actions.insert(properties->objectName(), properties);

    auto* tabOrder = mnuLayout->addAction(QStringLiteral("Set &Tab Order..."));
    tabOrder->setObjectName(QStringLiteral("mnuLayoutTabOrder"));
    connect(tabOrder, &QAction::triggered, this, &frmZDORecordViewCustomization::mnuLayoutTabOrder_Click);
    mnuLayout->addSeparator();
    auto* reset = mnuLayout->addAction(QStringLiteral("Reset To &Default Layout..."));
    reset->setObjectName(QStringLiteral("mnuLayoutDefault"));
    connect(reset, &QAction::triggered, this, &frmZDORecordViewCustomization::mnuLayoutDefault_Click);
    mnuLayout->addSeparator();
    auto* revert = mnuLayout->addAction(QStringLiteral("&Revert Layout..."));
    revert->setObjectName(QStringLiteral("mnuLayoutRevert"));
    connect(revert, &QAction::triggered, this, &frmZDORecordViewCustomization::mnuLayoutRevert_Click);
    // Registered so that action() finds them by name. Their handlers test m_view themselves, since
    // these entries do not depend on a selection.
    for (QAction* a : {tabOrder, reset, revert})
        m_actions.insert(a->objectName(), a);
}

// Also serves Revert, which passes the dialog's own members back in; that is why every argument is
// kept. The view is edited in place and must outlive the dialog's use of it.
void frmZDORecordViewCustomization::initializeDialog(clsZDORecordView* view, const QStringList& columns,
                                                     const QStringList& pictureColumns,
                                                     const QHash<QString, QVariant>& values,
                                                     const DocumentPtr& document)
{
    m_view = view;
    m_columns = columns;
    m_pictureColumns = pictureColumns;
    m_values = values;
    m_document = document;
    if (view)
        m_saved.assignObject(*view);
    // initializeData just stores the data; the items appear with rearrangeUI. The editor signals a
    // selection during the rebuild only if part of it was dropped, so the command states are
    // brought up to date explicitly.
    jRecordCustomize1->initializeData(view, columns, pictureColumns, values, document);
    jRecordCustomize1->rearrangeUI();
    updateCommandStates(jRecordCustomize1->getSelectedIndices());
}

// A command is enabled from its own minimum number of selected items upwards, while field
// properties need exactly one, as that dialog edits a single column.
void frmZDORecordViewCustomization::updateCommandStates(const std::vector<int32_t>& selection)
{
    const auto n = int32_t(selection.size());
    for (const auto& c : modLayoutCommandsTable::kCommands)
        if (QAction* a = action(QString::fromLatin1(c.menuName)))
            a->setEnabled(n >= modRecordFormLayout::minimumSelection(c.command));
    if (QAction* a = action(QStringLiteral("mnuFieldProperties")))
        a->setEnabled(n == 1);
}

// Needed after the column order or the default-position flag was changed in the view from outside
// the editor, because the frames are created in that order.
void frmZDORecordViewCustomization::rebuildEditor()
{
    jRecordCustomize1->rearrangeUI();
    jRecordCustomize1->resizeMe();
}

void frmZDORecordViewCustomization::cmdOK_Click()
{
    m_exitStatus = true;
    accept();
}

// The view is restored before reject(), so a caller looking at it when the dialog ends sees the
// layout as it was at opening.
void frmZDORecordViewCustomization::cmdCancel_Click()
{
    if (m_view)
        m_view->assignObject(m_saved);
    m_exitStatus = false;
    reject();
}

void frmZDORecordViewCustomization::closeEvent(QCloseEvent* event)
{
    // The window's close box ends through OK or Cancel, asking first when
    // the layout changed.
    event->ignore();
    // With no view or no change there is nothing to ask about, and the window ends as cancelled.
    if (!m_view || (m_view->isSameAs(&m_saved) && !m_fieldsModified)) {
        cmdCancel_Click();
        return;
    }
    if (modMSGDB::confirmSaveChanges())
        cmdOK_Click();
    else
        cmdCancel_Click();
}

void frmZDORecordViewCustomization::keyPressEvent(QKeyEvent* event)
{
    // Esc is the close box: it asks before a changed layout is dropped.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog answers Esc with reject(), which would skip cmdCancel_Click and leave the edits
        // in the view. close() leads to closeEvent instead.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmZDORecordViewCustomization::mnuLayoutDefault_Click()
{
    if (!m_view || !modMessages::confirmRestoreDefaultLayout())
        return;
    // The fields follow the table's column order when the two correspond
    // one to one; otherwise the order stays.
    clsZDOColumnAttributesList& list = m_view->getColumnAttributesList();
    // Both tests are needed: with 5 table columns and 4 described ones, or with equal counts but a
    // column the view does not describe, the order is left alone.
    bool corresponds = list.getNumberOfItems() == int32_t(m_columns.size());
    for (const QString& c : std::as_const(m_columns))
        corresponds = corresponds && m_view->doesColumnExistInColumnAttributesList(c);
    if (corresponds)
        for (int32_t i = 0; i < int32_t(m_columns.size()); ++i)
            m_view->repositionColumnByName(m_columns[i], i + 1);
    // Sets the flag for default positions and moves nothing; the rebuild that follows computes the
    // places.
    jRecordCustomize1->resetCustomization();
    rebuildEditor();
}

void frmZDORecordViewCustomization::mnuLayoutRevert_Click()
{
    if (!m_view || !modMessages::confirmRevertLayout())
        return;
    m_view->assignObject(m_saved);
    // The editor still shows the dropped layout, so it is given the restored view and builds its
    // items anew.
    initializeDialog(m_view, m_columns, m_pictureColumns, m_values, m_document);
}

void frmZDORecordViewCustomization::mnuLayoutTabOrder_Click()
{
    // The tab order dialog has already written the new order to the view when it answers true.
    if (!m_view || !modRecordFormDialogs::showTabOrderDialog(m_view, this))
        return;
    m_fieldsModified = true;
    rebuildEditor();
}
