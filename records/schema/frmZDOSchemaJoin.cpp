/*
 * Edits one custom join: its name, its left and right tables and the relation between them.
 * initializeDialog copies the entry and fills the boxes, and the relation editor works on a
 * private command that holds just the two chosen tables. A change in either table box reads the
 * join back from the controls and sets the editor up again for the new pair. Ok checks name,
 * tables and relation in that order and only then writes a new join into m_entry. The m_events
 * lock keeps the box signals quiet while code, not the user, fills them.
 */
#include "records/schema/frmZDOSchemaJoin.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsItemDescList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXTable.h"
#include "data/catalog/modZDOTableSources.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDOSession.h"
#include "records/query/dOZFilter.h"
#include "records/query/jCriteriaGrid.h"
#include "records/query/modQueryDialogs.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/lists/modListControls.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmZDOSchemaJoin::frmZDOSchemaJoin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSchemaJoin"));
    setWindowTitle(QStringLiteral("Custom Join Properties"));
    // The helper returns a plain QWidget pointer, hence the casts back to the real type below;
    // each cast must name the type created in the same line.
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    lblJoinName = static_cast<QLabel*>(named(new QLabel(QStringLiteral("&Name*:"), this), "lblJoinName"));
    txtJoinName = static_cast<QLineEdit*>(named(new QLineEdit(this), "txtJoinName"));
    txtJoinName->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtJoinName->installEventFilter(this);
    lblJoinNameConvention = static_cast<QLabel*>(
        named(new QLabel(QStringLiteral("*Join name must begin with a '$'"), this), "lblJoinNameConvention"));
    lblLHSTableName = static_cast<QLabel*>(named(new QLabel(QStringLiteral("L.&H.S. Table:"), this), "lblLHSTableName"));
    cboLHSTableName = static_cast<QComboBox*>(named(new QComboBox(this), "cboLHSTableName"));
    lblRHSTableName = static_cast<QLabel*>(named(new QLabel(QStringLiteral("&R.H.S. Table:"), this), "lblRHSTableName"));
    cboRHSTableName = static_cast<QComboBox*>(named(new QComboBox(this), "cboRHSTableName"));
    lblJoinCondition = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Re&lation:"), this), "lblJoinCondition"));
    dOZFilter1 = new dOZFilter(this);
    dOZFilter1->setObjectName(QStringLiteral("dOZFilter1"));
    dOZFilter1->setKvqFilterUIOption(2);
    for (QWidget* w : {static_cast<QWidget*>(cboLHSTableName), static_cast<QWidget*>(cboRHSTableName)})
        w->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblJoinName->setBuddy(txtJoinName);
    lblLHSTableName->setBuddy(cboLHSTableName);
    lblRHSTableName->setBuddy(cboRHSTableName);
    // The label's access key leads to the criteria grid inside the editor, not to the editor's
    // frame.
    lblJoinCondition->setBuddy(dOZFilter1->msgFilterCriteria);

    auto* form = new QFormLayout;
    form->addRow(lblJoinName, txtJoinName);
    form->addRow(QString(), lblJoinNameConvention);
    form->addRow(lblLHSTableName, cboLHSTableName);
    form->addRow(lblRHSTableName, cboRHSTableName);
    auto* row = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(lblJoinCondition);
    top->addWidget(dOZFilter1, 1);
    top->addLayout(row);
    setMinimumSize(640, 420);
    modQueryDialogs::followEditMode(dOZFilter1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOSchemaJoin::cmdOK_Click);
    for (QComboBox* box : {cboLHSTableName, cboRHSTableName})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            // Code that fills the boxes holds the lock; only a choice by the user sets the
            // relation editor up again.
            if (!m_events.areEventsLocked())
                refreshRelationEditor();
        });
    modL10::localizeForm(this);
}

// Defined here because deleting the command held by m_command needs its full type, which this file
// includes.
frmZDOSchemaJoin::~frmZDOSchemaJoin() = default;

bool frmZDOSchemaJoin::eventFilter(QObject* watched, QEvent* event)
{
    // The selection waits for the next turn of the event loop, since the box handles the focus,
    // and a click that caused it, only after this filter and could drop the selection again. The
    // event itself is passed on as usual.
    if (watched == txtJoinName && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtJoinName, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmZDOSchemaJoin::initializeDialog(clsZDOSession* session, const clsItemDescList* existing,
                                        const clsItemDesc& entry)
{
    m_session = session;
    m_existing = existing;
    m_entry.assignObject(entry);
    m_originalName = entry.getName();
    auto join = std::make_shared<clsZDOSchemaJoin>();
    // The stored join is copied, so the editing does not touch it. An entry without a join starts
    // from an empty one.
    if (const auto* stored = dynamic_cast<const clsZDOSchemaJoin*>(entry.getItem().get()))
        join->assignObject(*stored);
    // The boxes must hold their tables before writeJoinToUI can choose the join's tables in them.
    fillTableBoxes();
    // Unlocked, choosing the left table would rebuild the editor at once with the right table not
    // yet set and the stored relation not yet loaded. writeJoinToUI sets the editor up once both
    // are chosen.
    m_events.lockEvents();
    txtJoinName->setText(entry.getName());
    writeJoinToUI(*join);
    m_events.unlockEvents();
}

QString frmZDOSchemaJoin::getJoinName() const
{
    return txtJoinName->text().trimmed();
}

void frmZDOSchemaJoin::fillTableBoxes()
{
    if (!m_session || !m_session->getSchema())
        return;
    m_events.lockEvents();
    cboLHSTableName->clear();
    cboRHSTableName->clear();
    const ZDOXTableListPtr tables = m_session->getSchema()->getCatalog()->getZDOXTableList();
    const int32_t count = tables ? tables->getNumberOfTables() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const clsZDOXTable* table = tables->getTableAtIndex(i);
        // Only base tables may be the sides of a join: no views, no queries.
        if (!table || !modZDOTableSources::isTableTypeTable(table->getTableType()))
            continue;
        cboLHSTableName->addItem(table->getTableName());
        cboRHSTableName->addItem(table->getTableName());
    }
    if (cboLHSTableName->count() > 0) {
        cboLHSTableName->setCurrentIndex(0);
        // With tables A, B and C a new join starts as A and B. With a single table both boxes show
        // it, and areJoinTablesValid later refuses the join.
        cboRHSTableName->setCurrentIndex(cboRHSTableName->count() >= 2 ? 1 : 0);
    }
    m_events.unlockEvents();
}

void frmZDOSchemaJoin::writeJoinToUI(const clsZDOSchemaJoin& join)
{
    // A new join keeps the boxes' first two tables.
    if (!join.getLHSTableName().isEmpty())
        modListControls::selectItemByText(cboLHSTableName, join.getLHSTableName());
    if (!join.getRHSTableName().isEmpty())
        modListControls::selectItemByText(cboRHSTableName, join.getRHSTableName());
    // A stored table that no longer exists is replaced by what the box shows.
    clsZDOSchemaJoin shown;
    // The copy brings the stored relation along; only the table names are taken from the boxes, so
    // the editor and the boxes agree on the pair.
    shown.assignObject(join);
    shown.setLHSTableName(cboLHSTableName->currentText());
    shown.setRHSTableName(cboRHSTableName->currentText());
    initializeRelationEditor(shown);
}

void frmZDOSchemaJoin::initializeRelationEditor(const clsZDOSchemaJoin& join)
{
    const QStringList tables{join.getLHSTableName(), join.getRHSTableName()};
    // The editor gets a command of its own on the session's connection, so the trial tables and
    // relation never enter the session's command. It is kept in a member because the editor
    // receives a bare pointer and the command must outlive this call.
    m_command = std::make_unique<clsZDOCommand>();
    if (m_session)
        m_command->setActiveConnection(m_session->getConnection());
    m_command->setCommandType(2);
    clsZDOSelectStatement* statement = m_command->getSelectStatement();
    statement->getSelectTableChoice()->setTableChoice(0);
    statement->getSelectTableChoice()->setTableList(&tables);
    statement->getSelectFilterChoice()->setFilterChoice(1);
    clsZDOFilter relation;
    // A missing filter, or one of another type, leaves the relation empty.
    if (const auto* filter = dynamic_cast<const clsZDOFilter*>(join.getFilter()))
        relation.assignObject(*filter);
    statement->getSelectFilterChoice()->setObject(&relation);
    dOZFilter1->initializeFilterData(m_command.get(), &relation, 2, false);
}

void frmZDOSchemaJoin::refreshRelationEditor()
{
    // The criteria edited so far stay; the editor offers the new tables' columns.
    clsZDOSchemaJoin join;
    // Read before the editor is set up again, because that step replaces the command and loads the
    // relation passed in.
    readJoinFromUI(join);
    initializeRelationEditor(join);
}

// Ok, the relation check and the editor's refresh all read the controls here, so the join that is
// checked is built the same way as the one that is stored.
void frmZDOSchemaJoin::readJoinFromUI(clsZDOSchemaJoin& join)
{
    join.setLHSTableName(cboLHSTableName->currentText());
    join.setRHSTableName(cboRHSTableName->currentText());
    join.setFilter(dOZFilter1->getFilter());
}

bool frmZDOSchemaJoin::isJoinNameValid()
{
    const QString name = getJoinName();
    const auto refuse = [this] {
        txtJoinName->setFocus();
        txtJoinName->selectAll();
        return false;
    };
    if (name.isEmpty()) {
        modMSGDB::showEnterUniqueJoinNameMessage();
        return refuse();
    }
    if (!modZDOTableSources::isJoinSourceName(name)) {
        modMSGDB::showInvalidJoinNameMessage();
        // The box receives the name in its proper form, but Ok is still refused: the user sees the
        // changed name and must confirm it with another Ok.
        txtJoinName->setText(modZDOTableSources::getJoinSourceName(name));
        return refuse();
    }
    // The edited join may keep its name or change only its letter case.
    const QString original = m_originalName.trimmed();
    // This test must come before the search in m_existing, which can hold the edited join itself
    // and would report its own name as taken. Changing $Sales to $SALES passes here. Without
    // m_existing no search is made.
    if (!original.isEmpty() && name.compare(original, Qt::CaseInsensitive) == 0)
        return true;
    if (m_existing && m_existing->doesItemDescExist(name)) {
        modMSGDB::showJoinNameExistsMessage(name);
        return refuse();
    }
    return true;
}

bool frmZDOSchemaJoin::areJoinTablesValid()
{
    // Both boxes are filled with the same tables, so counting one is enough.
    if (cboLHSTableName->count() < 2) {
        modMSGDB::showJoinNeedsTwoTablesMessage();
        return false;
    }
    if (!modListControls::isListIndexValid(cboLHSTableName)) {
        modMSGDB::showSelectLeftTableMessage();
        cboLHSTableName->setFocus();
        return false;
    }
    if (!modListControls::isListIndexValid(cboRHSTableName)) {
        modMSGDB::showSelectRightTableMessage();
        cboRHSTableName->setFocus();
        return false;
    }
    // An exact comparison will do, as both texts come from the same table list and one table is
    // spelled alike in both.
    if (cboLHSTableName->currentText() == cboRHSTableName->currentText()) {
        modMSGDB::showSameJoinTablesMessage();
        cboRHSTableName->setFocus();
        return false;
    }
    return true;
}

bool frmZDOSchemaJoin::isJoinRelationValid()
{
    if (!dOZFilter1->isInputValid()) {
        dOZFilter1->msgFilterCriteria->setFocus();
        return false;
    }
    clsZDOSchemaJoin join;
    readJoinFromUI(join);
    clsZDOSchema* schema = m_session ? m_session->getSchema() : nullptr;
    // The order matters: the join is first brought in line with the schema and then checked
    // against it. Without a schema the relation cannot be checked and is refused.
    if (!schema || !join.synchronize(schema) || !join.isJoinValid(schema, false)) {
        modMSGDB::showInvalidJoinRelationshipMessage();
        dOZFilter1->msgFilterCriteria->setFocus();
        return false;
    }
    return true;
}

bool frmZDOSchemaJoin::isInputValid()
{
    // Stops at the first failure, so the user gets one message at a time. The relation comes last
    // because its check builds a join from the tables checked just before.
    return isJoinNameValid() && areJoinTablesValid() && isJoinRelationValid();
}

void frmZDOSchemaJoin::cmdOK_Click()
{
    if (!isInputValid())
        return;
    auto join = std::make_shared<clsZDOSchemaJoin>();
    readJoinFromUI(*join);
    // m_entry changes only here, after all checks, so a cancelled dialog leaves it as
    // initializeDialog copied it. It receives a newly made join, not the stored one, which stays
    // unchanged.
    m_entry.setName(modZDOTableSources::getJoinSourceName(getJoinName()));
    m_entry.setItem(join);
    m_exit = true;
    accept();
}
