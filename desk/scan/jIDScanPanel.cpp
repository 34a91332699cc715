#include "desk/scan/jIDScanPanel.h"

#include "data/session/clsZDORecordView.h"
#include "desk/modDeskTexts.h"
#include "desk/scan/frmScanner.h"
#include "dialogs/launcher/modDialogs.h"
#include "desk/scan/modScanToRecord.h"
#include "images/idscan/infScanner.h"
#include "images/idscan/modScannerScanShell.h"
#include "records/editor/jDBEditor.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyRights.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

jIDScanPanel::jIDScanPanel(jDBEditor* editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("fraScanner"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cmdScan = new QPushButton(QStringLiteral("Scan I&D"), this);
    cmdScan->setObjectName(QStringLiteral("cmdScan"));
    cmdScannerSettings = new QPushButton(QStringLiteral("..."), this);
    cmdScannerSettings->setObjectName(QStringLiteral("cmdScannerSettings"));
    cmdScannerSettings->setToolTip(QStringLiteral("Scanner Configuration"));
    cmdScannerSettings->setMaximumWidth(cmdScannerSettings->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    layout->addWidget(cmdScan);
    layout->addWidget(cmdScannerSettings);
    tmrFeed = new QTimer(this);
    tmrFeed->setObjectName(QStringLiteral("tmrFeed"));
    tmrFeed->setInterval(2000);
    connect(cmdScan, &QPushButton::clicked, this, &jIDScanPanel::cmdScan_Click);
    connect(cmdScannerSettings, &QPushButton::clicked, this, &jIDScanPanel::cmdScannerSettings_Click);
    connect(tmrFeed, &QTimer::timeout, this, &jIDScanPanel::tmrFeed_Timer);
    modL10::localizeForm(this);
}

void jIDScanPanel::setGroup(CardholderGroupPtr group)
{
    m_group = std::move(group);
    const bool linked = m_group && m_group->isLinked();
    cmdScan->setEnabled(linked);
    cmdScannerSettings->setEnabled(linked && modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup));
    refreshFeedTimer();
}

namespace {

clsZDORecordView* recordView(const CardholderGroupPtr& group)
{
    return group && group->isLinked() ? dynamic_cast<clsZDORecordView*>(group->getZDOSession()->getRecordView())
                                      : nullptr;
}

} // namespace

std::shared_ptr<infScanner> jIDScanPanel::scanner() const
{
    return m_group ? std::dynamic_pointer_cast<infScanner>(m_group->getScanner()) : nullptr;
}

void jIDScanPanel::refreshFeedTimer()
{
    const auto settings = scanner();
    if (settings && settings->getAutoFeed() && modScannerScanShell::isScanShellLoaded() && recordView(m_group))
        tmrFeed->start();
    else
        tmrFeed->stop();
}

void jIDScanPanel::tmrFeed_Timer()
{
    // A fed document fills only a record being added or changed.
    const auto settings = scanner();
    const int32_t action = m_editor->getRecordAction();
    if (m_scanning || !settings || (action != jDBEditor::ActionAdd && action != jDBEditor::ActionModify)
        || !settings->isScannerLoaded())
        return;
    tmrFeed->stop();
    cmdScan_Click();
    refreshFeedTimer();
}

void jIDScanPanel::cmdScan_Click()
{
    const auto settings = scanner();
    clsZDORecordView* view = recordView(m_group);
    if (m_scanning || !settings || !view)
        return;
    if (!modScannerScanShell::isScanShellReady())
        return;
    modScanDialogs::applyStoredDocumentSource();
    m_scanning = true;
    // The scan fills the record being added or changed, else a new one
    // (the editor checks the right to add).
    const int32_t action = m_editor->getRecordAction();
    if (action != jDBEditor::ActionAdd && action != jDBEditor::ActionModify)
        m_editor->executeAdd();
    const int32_t now = m_editor->getRecordAction();
    if ((now == jDBEditor::ActionAdd || now == jDBEditor::ActionModify) && settings->SCAN()) {
        const QStringList unread =
            modScanToRecord::fillRecord(*settings, view->getColumnAttributesList(), *m_editor->jRecordData1);
        // The page is not kept once its fields are in the record.
        modScannerScanShell::releaseLastScan();
        modScanToRecord::showUnreadFields(unread);
    }
    m_scanning = false;
    refreshFeedTimer();
}

void jIDScanPanel::cmdScannerSettings_Click()
{
    // The mapping is part of the group's configuration.
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup)) {
        modDeskTexts::showNotPermitted();
        return;
    }
    const auto settings = scanner();
    clsZDORecordView* view = recordView(m_group);
    if (!settings || !view)
        return;
    if (!modScannerScanShell::isScanShellReady())
        return;
    modScanDialogs::applyStoredDocumentSource();
    const QString before = view->writeObject();
    modDialogs::showScannerConfigurationDialog(settings, view, window());
    if (view->writeObject() != before) {
        if (!m_group->saveDocument())
            modCaptionsCommon::showDataErrorText(m_group->getError());
        emit recordViewChanged();
    }
    refreshFeedTimer();
}
