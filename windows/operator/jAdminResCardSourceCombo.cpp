/*
 * Lists the groups the logged-in user may use and keeps one of them loaded as the current group. A
 * new choice goes through makeCurrent, whether it was picked, asked for by name or ID, or restored
 * by a reload: the group being left is saved, the new one loaded and the drop-down put in step.
 * The event queue is locked during these changes, and signals are raised once the lock is gone.
 */
#include "windows/operator/jAdminResCardSourceCombo.h"

#include "core/collections/clsEventLock.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

std::shared_ptr<clsAdminPrdLocal> prdLocal()
{
    return modApp::getPrdLocal();
}

} // namespace

jAdminResCardSourceCombo::jAdminResCardSourceCombo(QWidget* parent)
    : QWidget(parent)
    , m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jAdminResCardSourceCombo1"));
    cboCardSource = new QComboBox(this);
    cboCardSource->setObjectName(QStringLiteral("cboCardSource"));
    cboCardSource->setToolTip(QStringLiteral("Select Format"));
    cboCardSource->setMinimumContentsLength(20);
    cmdCardSourceSetup = new QPushButton(QStringLiteral("..."), this);
    cmdCardSourceSetup->setObjectName(QStringLiteral("cmdCardSourceSetup"));
    cmdCardSourceSetup->setToolTip(QStringLiteral("Format Setup"));
    cmdCardSourceSetup->setAutoDefault(false);
    QFont bold = cmdCardSourceSetup->font();
    bold.setBold(true);
    cmdCardSourceSetup->setFont(bold);
    cmdCardSourceSetup->setMaximumWidth(cmdCardSourceSetup->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboCardSource, 1);
    layout->addWidget(cmdCardSourceSetup);
    // Qt emits activated only when the user picks an entry, so the setCurrentIndex calls in this
    // class do not come back through the click handler.
    connect(cboCardSource, &QComboBox::activated, this, &jAdminResCardSourceCombo::cboCardSource_Click);
    connect(cmdCardSourceSetup, &QPushButton::clicked, this, &jAdminResCardSourceCombo::cmdCardSourceSetup_Click);
    // No setup dialog can be set yet, so this hides the button. setSetupDialog does not refresh
    // it; loadCardSources does, so the dialog has to be set before the list is loaded for the
    // button to appear.
    setUIForRoles();
}

jAdminResCardSourceCombo::~jAdminResCardSourceCombo() = default;

bool jAdminResCardSourceCombo::loadCardSources()
{
    // A reload reads every group afresh (another company may hold the same
    // IDs); the current group's pending design was written by the command
    // that changed the company.
    m_current.reset();
    const auto res = modVisitorStores::resources();
    const auto user = modApp::getAdminAccUser();
    const auto groups = res ? res->getCardSourcesForUserID(user ? user->getUserID() : 0) : std::nullopt;
    setUIForRoles();
    if (!groups)
        return false;
    clsEventLock lock(m_events);
    cboCardSource->clear();
    m_ids.clear();
    for (const auto& g : *groups) {
        cboCardSource->addItem(g.name, g.id);
        m_ids << g.id;
    }
    const auto local = prdLocal();
    // With remembered ID 7 and groups 3 and 5, findData gives -1, index becomes 0 and group 3 is
    // made current; once loaded, 3 is the remembered ID. An empty list keeps -1 and leaves no
    // group current.
    int index = cboCardSource->findData(local ? local->getLastCardSourceID() : 0);
    if (index < 0 && cboCardSource->count() > 0)
        index = 0;
    cboCardSource->setCurrentIndex(index);
    if (index >= 0)
        makeCurrent(cboCardSource->itemData(index).toInt());
    return true;
}

bool jAdminResCardSourceCombo::selectCardSource(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    // When two groups share a name, the current one wins, otherwise the first in the list.
    if (m_current && m_current->getName() == name)
        return true;
    const int index = cboCardSource->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    return selectCardSourceID(cboCardSource->itemData(index).toInt());
}

bool jAdminResCardSourceCombo::selectCardSourceID(int32_t id)
{
    if (!m_ids.contains(id))
        return false;
    if (m_current && m_current->getID() == id)
        return true;
    if (!makeCurrent(id))
        return false;
    // A caller that holds the lock gets the switch without the signal.
    if (!m_events->areEventsLocked())
        emit eveCardSourceChanged();
    return true;
}

// Switching saves the group being left first. When the store refuses its
// design (the store said why), the user chooses: stay with the group, or
// switch and lose the change; nothing is dropped unasked.
bool jAdminResCardSourceCombo::makeCurrent(int32_t id)
{
    if (!saveCurrentCardSource()) {
        const bool drop = modCLShare::showMessage(
                              QStringLiteral("The changes to this group's badge design were not saved. Choose "
                                             "another group anyway and lose them?"),
                              mb::YesNo | mb::DefaultButton2 | mb::Exclamation, QString(), true)
            == mb::Yes;
        if (!drop) {
            clsEventLock lock(m_events);
            // The user's pick has already moved the drop-down, so it is put back to the group that
            // stays current.
            cboCardSource->setCurrentIndex(cboCardSource->findData(getSelectedID()));
            return false;
        }
    }
    // The old group is let go here. If load returns null, no group is current and the remembered
    // ID stays as it was.
    m_current = clsOperatorCardSource::load(id);
    if (const auto local = prdLocal(); local && m_current)
        local->setLastCardSourceID(id);
    clsEventLock lock(m_events);
    cboCardSource->setCurrentIndex(cboCardSource->findData(id));
    return m_current != nullptr;
}

bool jAdminResCardSourceCombo::saveCurrentCardSource() { return !m_current || m_current->saveDesign(); }

void jAdminResCardSourceCombo::cboCardSource_Click()
{
    if (m_events->areEventsLocked())
        return;
    {
        clsEventLock lock(m_events);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int32_t id = cboCardSource->currentData().toInt();
        if (!m_current || m_current->getID() != id)
            makeCurrent(id);
        QApplication::restoreOverrideCursor();
    }
    // Raised after the block has released the lock, and also when the same entry was picked again
    // or the user chose to stay. The signal names no group: the outcome is read from
    // getSelectedCardSource, which may be null.
    emit eveCardSourceChanged();
}

void jAdminResCardSourceCombo::cmdCardSourceSetup_Click()
{
    if (!isCardSourceSetupOffered())
        return;
    bool changed = false;
    {
        clsEventLock lock(m_events);
        // loadCardSources drops the current group without saving it, so a pending design has to be
        // written first. A refused save ends the command before the dialog opens.
        if (!saveCurrentCardSource())
            return;
        changed = m_setupDialog(getSelectedID());
        if (changed)
            loadCardSources();
    }
    if (changed)
        emit eveListChanged();
}

bool jAdminResCardSourceCombo::isCardSourceSetupOffered() const
{
    return m_setupDialog && modAdminAccRoles::getAllowCompanySetup();
}

void jAdminResCardSourceCombo::setUIForRoles()
{
    const bool offered = isCardSourceSetupOffered();
    cmdCardSourceSetup->setEnabled(offered);
    cmdCardSourceSetup->setVisible(offered);
}
