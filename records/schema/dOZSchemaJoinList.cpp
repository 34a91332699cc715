/*
 * Builds a panel that lists custom joins by name, shows the tables and relation of the chosen one,
 * and lets the user add, edit and delete joins. The work runs on m_joins, the panel's own list:
 * initializeUI and refreshUI load it, the three commands alter it, and changed passes it on to the
 * session's schema when m_applyToSession is set. fillList rebuilds the visible rows after each
 * load or change and ends in showDescription, which picks between the description and a message.
 * The rows hold only names, so the chosen join is looked up in m_joins by its text.
 */
#include "records/schema/dOZSchemaJoinList.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/modZDOTableSources.h"
#include "data/select/infZDOFilter.h"
#include "data/session/clsZDOSession.h"
#include "records/schema/modSchemaDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "texts/modMSGDB.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

dOZSchemaJoinList::dOZSchemaJoinList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDOSJLJoins"));
    lstJoins = new QListWidget(this);
    lstJoins->setObjectName(QStringLiteral("lstJoins"));
    // Join names are the user's data, so the list is tagged to be left out of translation, as are
    // the boxes that show table names and the relation.
    lstJoins->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cmdAdd = new QPushButton(QStringLiteral("&Add"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(modCaptionsCommon::getCaptionAddJoin());
    cmdEdit = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    // The command, not the menu of the same English words.
    modL10::setCaptionByKey(cmdEdit, modRecordsTexts::key::editCommand);
    cmdEdit->setToolTip(modCaptionsCommon::getCaptionEditJoin());
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setToolTip(modCaptionsCommon::getCaptionDeleteJoin());
    // In a dialog Qt makes push buttons auto-default, so Enter could press one of these instead of
    // the host's own default button.
    for (QPushButton* p : {cmdAdd, cmdEdit, cmdDelete})
        p->setAutoDefault(false);

    fraDescription = new QGroupBox(QStringLiteral("Description"), this);
    fraDescription->setObjectName(QStringLiteral("fraDescription"));
    const auto readOnly = [this](QLineEdit* box, const char* name) {
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        box->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
        box->setBackgroundRole(QPalette::Button);
        return box;
    };
    lblLHSTable = new QLabel(QStringLiteral("Left Hand Side Table:"), fraDescription);
    lblLHSTable->setObjectName(QStringLiteral("lblLHSTable"));
    txtLHSTable = readOnly(new QLineEdit(fraDescription), "txtLHSTable");
    lblRHSTable = new QLabel(QStringLiteral("Right Hand Side Table:"), fraDescription);
    lblRHSTable->setObjectName(QStringLiteral("lblRHSTable"));
    txtRHSTable = readOnly(new QLineEdit(fraDescription), "txtRHSTable");
    lblJoinCondition = new QLabel(QStringLiteral("Relation:"), fraDescription);
    lblJoinCondition->setObjectName(QStringLiteral("lblJoinCondition"));
    txtJoinCondition = new QPlainTextEdit(fraDescription);
    txtJoinCondition->setObjectName(QStringLiteral("txtJoinCondition"));
    txtJoinCondition->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtJoinCondition->setReadOnly(true);
    txtJoinCondition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtJoinCondition->setBackgroundRole(QPalette::Button);
    lblLHSTable->setBuddy(txtLHSTable);
    lblRHSTable->setBuddy(txtRHSTable);
    lblJoinCondition->setBuddy(txtJoinCondition);
    auto* fields = new QVBoxLayout(fraDescription);
    for (QWidget* w : std::initializer_list<QWidget*>{lblLHSTable, txtLHSTable, lblRHSTable, txtRHSTable,
                                                      lblJoinCondition})
        fields->addWidget(w);
    fields->addWidget(txtJoinCondition, 1);

    fraErrorMessage = new QFrame(this);
    fraErrorMessage->setObjectName(QStringLiteral("fraErrorMessage"));
    lblErrorMsg = new QLabel(fraErrorMessage);
    lblErrorMsg->setObjectName(QStringLiteral("lblErrorMsg"));
    lblErrorMsg->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblErrorMsg->setWordWrap(true);
    lblErrorMsg->setAlignment(Qt::AlignCenter);
    auto* message = new QVBoxLayout(fraErrorMessage);
    message->addWidget(lblErrorMsg);

    auto* side = new QVBoxLayout;
    side->addWidget(cmdAdd);
    side->addWidget(cmdEdit);
    side->addWidget(cmdDelete);
    side->addStretch();
    auto* body = new QHBoxLayout(this);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(lstJoins, 1);
    body->addLayout(side);
    // The message panel stands where the description does.
    auto* desc = new QVBoxLayout;
    desc->addWidget(fraDescription, 1);
    // Both panels get the same stretch, and showDescription hides one whenever it shows the other,
    // so the visible one fills the whole column.
    desc->addWidget(fraErrorMessage, 1);
    body->addLayout(desc, 2);
    connect(cmdAdd, &QPushButton::clicked, this, &dOZSchemaJoinList::addItem);
    connect(cmdEdit, &QPushButton::clicked, this, &dOZSchemaJoinList::editItem);
    connect(cmdDelete, &QPushButton::clicked, this, &dOZSchemaJoinList::deleteItem);
    // A double click arrives even while Edit is disabled, which is why editItem checks the chosen
    // entry itself.
    connect(lstJoins, &QListWidget::itemDoubleClicked, this, &dOZSchemaJoinList::editItem);
    connect(lstJoins, &QListWidget::currentRowChanged, this, &dOZSchemaJoinList::showDescription);
}

// A null joins leaves m_joins as it is, empty on a new panel. An empty linkedTable turns off the
// tracking of the associated join, since editItem and deleteItem then never set
// m_associatedChanged.
void dOZSchemaJoinList::initializeUI(clsZDOSession* session, const clsZDOSchemaJoinList* joins,
                                     const QString& selected, const QString& linkedTable, bool applyToSession)
{
    m_session = session;
    if (joins)
        m_joins.assignObject(*joins);
    m_linkedTable = linkedTable;
    m_applyToSession = applyToSession;
    fillList(selected);
}

// The chosen name is read first, because fillList clears the rows. Without m_applyToSession the
// schema does not have the edits made here, so m_joins is kept and only the rows are rebuilt;
// reloading would lose those edits.
void dOZSchemaJoinList::refreshUI()
{
    const QString selected = getSelectedJoin();
    if (m_applyToSession && m_session && m_session->getSchema())
        if (const auto* joins = dynamic_cast<const clsZDOSchemaJoinList*>(m_session->getSchema()->getJoinSources()))
            m_joins.assignObject(*joins);
    fillList(selected);
}

// Runs after m_joins has been altered, since it hands the whole list to the schema and not the
// single change. Without m_applyToSession it only marks the list as changed.
void dOZSchemaJoinList::changed()
{
    m_changed = true;
    if (m_applyToSession && m_session && m_session->getSchema())
        m_session->getSchema()->setJoinSources(&m_joins);
}

QString dOZSchemaJoinList::getSelectedJoin() const
{
    const QListWidgetItem* item = lstJoins->currentItem();
    return item ? item->text() : QString();
}

void dOZSchemaJoinList::fillList(const QString& selected)
{
    // Clearing the rows and choosing one would each call showDescription on a half-filled list;
    // with the signals blocked it runs once, at the end.
    const QSignalBlocker block(lstJoins);
    lstJoins->clear();
    for (int32_t i = 1; i <= m_joins.getNumberOfJoins(); ++i) {
        const ItemDescPtr entry = m_joins.getJoinItemDescAtIndex(i);
        if (!entry)
            continue;
        lstJoins->addItem(entry->getName());
        // Rows count from 0 and skipped entries take none, so the row just added is count() - 1,
        // not i - 1: when entry 2 of 3 is missing, entry 3 stands in row 1. Without a match no row
        // is chosen and the message panel shows.
        if (entry->getName().compare(selected, Qt::CaseInsensitive) == 0)
            lstJoins->setCurrentRow(lstJoins->count() - 1);
    }
    showDescription();
}

void dOZSchemaJoinList::showDescription()
{
    const ItemDescPtr entry = m_joins.getJoinItemDescByName(getSelectedJoin());
    // The join is null both when nothing is chosen and when the entry holds something other than a
    // join; the messages below tell the two cases apart.
    const auto* join = entry ? dynamic_cast<const clsZDOSchemaJoin*>(entry->getItem().get()) : nullptr;
    cmdEdit->setEnabled(join != nullptr);
    // Delete needs only a chosen row, so an entry that holds no valid join can still be removed,
    // though not edited.
    cmdDelete->setEnabled(lstJoins->currentItem() != nullptr);
    if (!join) {
        if (lstJoins->count() == 0)
            lblErrorMsg->setText(modMSGDB::getMessageClickAddToCreateJoin());
        else if (!entry)
            lblErrorMsg->setText(modMSGDB::getMessageSelectJoinToView());
        else
            lblErrorMsg->setText(modMSGDB::getMessageInvalidJoin());
        fraDescription->hide();
        fraErrorMessage->show();
        txtLHSTable->clear();
        txtRHSTable->clear();
        txtJoinCondition->clear();
        return;
    }
    fraErrorMessage->hide();
    fraDescription->show();
    txtLHSTable->setText(join->getLHSTableName());
    txtRHSTable->setText(join->getRHSTableName());
    // The relation in the quotes of the session's database.
    const clsZDOSchema* schema = m_session ? m_session->getSchema() : nullptr;
    // Without a schema the relation is still shown, with its names in square brackets.
    const QString prefix = schema ? schema->getIdentifierPrefix() : QStringLiteral("[");
    const QString suffix = schema ? schema->getIdentifierSuffix() : QStringLiteral("]");
    const infZDOCondition* filter = join->getFilter();
    txtJoinCondition->setPlainText(filter ? filter->getCondition(prefix, suffix) : QString());
}

QString dOZSchemaJoinList::newJoinName() const
{
    // The base name followed by the largest number after it in a name, plus 1.
    const QString base = modZDOTableSources::getJoinBaseName();
    // The base name is escaped so that characters such as $ count as plain text. The match runs
    // from start to end, so a name with more text after its number is not counted.
    const QRegularExpression pattern(u'^' + QRegularExpression::escape(base) + QStringLiteral("(\\d+)$"),
                                     QRegularExpression::CaseInsensitiveOption);
    qint64 largest = 0;
    for (int32_t i = 1; i <= m_joins.getNumberOfJoins(); ++i)
        if (const ItemDescPtr entry = m_joins.getJoinItemDescAtIndex(i))
            if (const auto match = pattern.match(entry->getName()); match.hasMatch())
                largest = std::max(largest, match.captured(1).toLongLong());
    // With the numbers 1, 2 and 5 in use the result is 6: gaps are not filled. With no numbered
    // name it is 1.
    return base + QString::number(largest + 1);
}

void dOZSchemaJoinList::addItem()
{
    clsItemDesc entry;
    entry.setItem(std::make_shared<clsZDOSchemaJoin>());
    // The dialog fills the local entry, so a cancelled dialog leaves m_joins untouched.
    if (!modSchemaDialogs::showSchemaJoinDialog(m_session, m_joins.getItemDescList(), entry, newJoinName(), this))
        return;
    m_joins.addJoinItemDesc(&entry);
    changed();
    fillList(entry.getName());
}

void dOZSchemaJoinList::editItem()
{
    const ItemDescPtr stored = m_joins.getJoinItemDescByName(getSelectedJoin());
    if (!stored || !dynamic_cast<const clsZDOSchemaJoin*>(stored->getItem().get()))
        return;
    // Kept before the entry is overwritten: after a rename only the old name can still match
    // m_linkedTable.
    const QString oldName = stored->getName();
    clsItemDesc entry;
    // The dialog works on a copy, so the stored entry changes only once the dialog is accepted.
    entry.assignObject(*stored);
    if (!modSchemaDialogs::showSchemaJoinDialog(m_session, m_joins.getItemDescList(), entry, QString(), this))
        return;
    stored->assignObject(entry);
    changed();
    // Editing the associated join changes what the document reads, renamed or not.
    if (!m_linkedTable.isEmpty() && oldName.compare(m_linkedTable, Qt::CaseInsensitive) == 0)
        m_associatedChanged = true;
    fillList(entry.getName());
}

void dOZSchemaJoinList::deleteItem()
{
    const QString name = getSelectedJoin();
    if (name.isEmpty() || !modMSGDB::confirmDeleteTable(3, name))
        return;
    m_joins.removeJoinByName(name);
    changed();
    if (!m_linkedTable.isEmpty() && name.compare(m_linkedTable, Qt::CaseInsensitive) == 0)
        m_associatedChanged = true;
    // The empty name matches no join, so nothing is chosen after a delete and the panel asks the
    // user to choose or to add one.
    fillList(QString());
}
