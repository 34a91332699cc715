/*
 * Runs the Scan and setup buttons beside a record editor and fills the editor's record from a
 * scanned document. The host supplies the document through setGroup or setBadge, and the scanner
 * settings and record view are looked up from it at each use. A scan passes a row of checks, opens
 * a new record when none is being edited, then copies the fields into the editor's controls. With
 * automatic feed on, a timer starts the same path, and m_scanning keeps two scans from
 * overlapping. The timer's conditions are weighed again after a new badge, a completed scan or a
 * setup.
 */
#include "windows/scan/jIDScanPanel.h"

#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "windows/desk/modDeskTexts.h"
#include "windows/scan/frmScanner.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/scan/modScanToRecord.h"
#include "images/idscan/infScanner.h"
#include "images/idscan/modScannerScanShell.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyRights.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

// The editor must not be null: the timer and the Scan button call it unchecked. The buttons get
// their enabled state from setBadge.
jIDScanPanel::jIDScanPanel(jDBEditor* editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("fraScanner"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Every letter of "Scan" is taken beside it (the editor's Save, Cancel,
    // the Admin menu, Print or New): the key is M.
    cmdScanDocument = new QPushButton(QStringLiteral("Scan (&M)"), this);
    cmdScanDocument->setObjectName(QStringLiteral("cmdScanDocument"));
    cmdScannerSetup = new QPushButton(QStringLiteral("..."), this);
    cmdScannerSetup->setObjectName(QStringLiteral("cmdScannerSetup"));
    cmdScannerSetup->setToolTip(QStringLiteral("Scanner Configuration"));
    cmdScannerSetup->setMaximumWidth(cmdScannerSetup->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    layout->addWidget(cmdScanDocument);
    layout->addWidget(cmdScannerSetup);
    tmrCheckFeed = new QTimer(this);
    tmrCheckFeed->setObjectName(QStringLiteral("tmrCheckFeed"));
    tmrCheckFeed->setInterval(2000);
    connect(cmdScanDocument, &QPushButton::clicked, this, &jIDScanPanel::cmdScanDocument_Click);
    connect(cmdScannerSetup, &QPushButton::clicked, this, &jIDScanPanel::cmdScannerSetup_Click);
    connect(tmrCheckFeed, &QTimer::timeout, this, &jIDScanPanel::tmrCheckFeed_Timer);
    modL10::localizeForm(this);
}

// Adapts a group to setBadge. With a null group the save function is still made but not reached,
// because without a document scanner() gives null and the setup returns before saving.
void jIDScanPanel::setGroup(const CardholderGroupPtr& group)
{
    setBadge(group ? group->getDocument() : nullptr, group && group->isLinked(), [group](QString& error) {
        if (group->saveDocument())
            return true;
        error = group->getError();
        return false;
    });
}

void jIDScanPanel::setBadge(std::shared_ptr<clsDocument> document, bool linked,
                            std::function<bool(QString& error)> saveDocument)
{
    m_document = std::move(document);
    // True only with a document, which lets recordView use m_document without a check of its own.
    m_linked = m_document && linked;
    m_saveDocument = std::move(saveDocument);
    cmdScanDocument->setEnabled(m_linked);
    cmdScannerSetup->setEnabled(m_linked && modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup));
    // Comes last, since it reads the document and the linked state set above.
    refreshFeedTimer();
}

// Null when the badge is not linked, has no session, or its record view is of another type.
// Callers must check it.
clsZDORecordView* jIDScanPanel::recordView() const
{
    const clsZDOSession* session = m_linked ? m_document->getZDOSession().get() : nullptr;
    return session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
}

// Needs a document but not a linked one, so callers that need the record view test that
// separately.
std::shared_ptr<infScanner> jIDScanPanel::scanner() const
{
    return m_document ? infScanner::ofDocument(*m_document) : nullptr;
}

// Starting a running QTimer begins its interval anew, so the next tick comes a full two seconds
// after this call.
void jIDScanPanel::refreshFeedTimer()
{
    const auto settings = scanner();
    if (settings && settings->getAutoFeed() && modScannerScanShell::isScanShellLoaded() && recordView())
        tmrCheckFeed->start();
    else
        tmrCheckFeed->stop();
}

void jIDScanPanel::tmrCheckFeed_Timer()
{
    // A fed document fills only a record being added or changed.
    const auto settings = scanner();
    const int32_t action = m_editor->getRecordAction();
    const clsZDORecordView* view = recordView();
    // These returns leave the timer running, so the same test is made at the next tick, for
    // instance once the user has begun a record.
    if (m_scanning || !settings || (action != jDBEditor::ActionAdd && action != jDBEditor::ActionModify)
        || !settings->isScannerLoaded() || !view || !modScanToRecord::hasMappedField(view->getColumnAttributesList()))
        return;
    // No tick should arrive during the scan. The click handler restarts the timer only when it
    // runs to its end, so the refresh below covers its early returns.
    tmrCheckFeed->stop();
    cmdScanDocument_Click();
    refreshFeedTimer();
}

void jIDScanPanel::cmdScanDocument_Click()
{
    const auto settings = scanner();
    clsZDORecordView* view = recordView();
    if (m_scanning || !settings || !view)
        return;
    // The rights of the window that holds the editor, asked again now.
    if (m_mayScan && !m_mayScan())
        return;
    // Without a mapping a scan would open a record and fill nothing.
    if (!modScanToRecord::hasMappedField(view->getColumnAttributesList())) {
        modCLShare::showMessage(QStringLiteral("No field is mapped to the scanner, so a scan would fill nothing. Map the "
                                               "fields in Data > Configure Scanner... (the \"...\" button beside Scan)."),
                                mb::OKOnly | mb::Information, QString(), true);
        return;
    }
    if (!modScannerScanShell::isScanShellReady())
        return;
    modScanDialogs::applyStoredDocumentSource();
    // Asked before a record is opened, so a false answer leaves the editor as it was.
    if (!modScanDialogs::chooseImageFileWhereNoScanner())
        return;
    // Set only after the last early return. A return added between here and the reset would leave
    // it set and block later scans.
    m_scanning = true;
    // The scan fills the record being added or changed, else a new one
    // (the editor checks the right to add).
    const int32_t action = m_editor->getRecordAction();
    // Remembers whether this scan opened the record. If the user was already changing one, started
    // is false and a failed scan leaves that edit alone.
    const bool started = action != jDBEditor::ActionAdd && action != jDBEditor::ActionModify;
    if (started)
        m_editor->executeAdd();
    // Read again because executeAdd may not have opened a record. In that case nothing is scanned.
    const int32_t now = m_editor->getRecordAction();
    if (now == jDBEditor::ActionAdd || now == jDBEditor::ActionModify) {
        if (settings->SCAN()) {
            const QStringList unread = modScanToRecord::fillRecord(*settings, view->getColumnAttributesList(),
                                                                   *m_editor->jRecordData1->jrmRecordsControl);
            // The page is not kept once its fields are in the record.
            modScannerScanShell::releaseLastScan();
            modScanToRecord::showUnreadFields(unread);
        } else if (started && now == jDBEditor::ActionAdd) {
            // A scan that failed leaves no empty record behind it.
            m_editor->executeCancel();
        }
    }
    m_scanning = false;
    refreshFeedTimer();
}

void jIDScanPanel::cmdScannerSetup_Click()
{
    // The mapping is part of the group's configuration.
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup)) {
        modDeskTexts::showNotPermitted();
        return;
    }
    const auto settings = scanner();
    clsZDORecordView* view = recordView();
    if (!settings || !view)
        return;
    if (!modScannerScanShell::isScanShellReady())
        return;
    modScanDialogs::applyStoredDocumentSource();
    // The dialog works on the view itself, so its written form is compared before and after to
    // learn whether anything changed. An unchanged view is not saved.
    const QString before = view->writeObject();
    modDialogs::showScannerConfigurationDialog(settings, view, window());
    if (view->writeObject() != before) {
        QString error;
        // The function is tested first because calling an empty std::function throws.
        if ((!m_saveDocument || !m_saveDocument(error)) && !error.isEmpty())
            modCaptionsCommon::showDataErrorText(error);
        // Sent whether or not the save succeeded, since the view in memory has changed either way.
        emit recordViewChanged();
    }
    // The dialog also receives the scanner settings, so automatic feed is looked at again even
    // when the view is unchanged.
    refreshFeedTimer();
}
