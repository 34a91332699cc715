/*
 * Runs the common life of the object property dialogs: it copies the object, lets the derived
 * class fill its controls from the copy, and writes the copy back on Ok or Apply.
 * setOriginalObject comes first, since it sets the target that handBack needs. The derived class
 * supplies the tabs and the transfer in both directions, while the print condition is handled here
 * for all kinds that have one.
 */
#include "designer/dialogs/frmPropertyDialog.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "document/clsDocument.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/printability/jPrintability.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmPropertyDialog::frmPropertyDialog(QWidget* owner, int32_t objectType, int32_t helpContextId)
    : QDialog(owner), m_objectType(objectType), m_helpContextId(helpContextId),
      m_queue(std::make_shared<clsEventQueue>())
{
    setModal(true);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Every tab shows its caption whole: the dialog widens to the row of
    // tabs rather than hide some behind scroll arrows.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setElideMode(Qt::ElideNone);
    clsDialogButtons kit(this, clsDialogButtons::Arrangement::Box);
    QDialogButtonBox* buttons = kit.translateCaptions().windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp, &cmdApply).box();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addWidget(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmPropertyDialog::cmdOK_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmPropertyDialog::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPropertyDialog::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmPropertyDialog::cmdHelp_Click);
}

frmPropertyDialog::~frmPropertyDialog() = default;

// Wraps the page in a frame whose stretch keeps the content at the top. The name uses the count
// before adding, so the first frame is fraTabs0.
QWidget* frmPropertyDialog::addTab(QWidget* page, QStringView caption)
{
    auto* frame = new QWidget(SSTab1);
    frame->setObjectName(QStringLiteral("fraTabs%1").arg(SSTab1->count()));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(page);
    layout->addStretch();
    SSTab1->addTab(frame, text(caption));
    return frame;
}

// Tries the shared order of tab bar, pages and buttons first, and falls back to Qt's own order
// when that reports no move.
bool frmPropertyDialog::focusNextPrevChild(bool next)
{
    return modWindowKit::focusNextInTabbedDialog(this, SSTab1->tabBar(), {cmdOK, cmdCancel, cmdApply, cmdHelp}, next)
           || QDialog::focusNextPrevChild(next);
}

bool frmPropertyDialog::isFilling() const
{
    return m_queue->areEventsLocked();
}

// Keeps a plain pointer to the caller's object, which must therefore outlive every Ok and Apply.
// For null, an object of the dialog's kind owned by the dialog takes its place, so the later steps
// work the same way.
void frmPropertyDialog::setOriginalObject(clsObject* object)
{
    if (!object) {
        m_fallback = std::make_shared<clsObject>();
        m_fallback->setObjectData(m_objectType, nullptr);
        object = m_fallback.get();
    }
    m_original = object;
    m_working.setObjectData(m_objectType, nullptr);
    m_working.assignObject(*object);
    // The print condition comes last, after the tabs of the dialog's kind.
    if (!jPrintability1 && hasPrintCondition()) {
        jPrintability1 = new jPrintability(this);
        jPrintability1->setObjectName(QStringLiteral("jPrintability1"));
        addTab(jPrintability1, modPropertyDialogs::key::printConditionTab);
        // The rest of the dialog was localised when it was made.
        modL10::localizeForm(jPrintability1);
    }
    SSTab1->setCurrentIndex(0);
    // Holds until the method returns, so isFilling is true for the controls' change handlers while
    // the tabs and the print condition are being filled.
    clsEventLock lock(m_queue);
    writeValuesToUI(m_working);
    // Without the document's data session the editor stays empty and the
    // object keeps its own condition.
    clsZDOSession* session = m_document ? m_document->getZDOSession().get() : nullptr;
    m_printabilityShown = jPrintability1 && session;
    if (jPrintability1) {
        jPrintability1->initializePrintability(session, &m_working.getPrintability());
        jPrintability1->setEnabled(m_printabilityShown);
    }
}

// Brings the working copy up to date from the controls and returns a reference to it, not a new
// object. The print condition is taken only if its editor was really filled; otherwise the empty
// editor would wipe the object's own.
clsObject& frmPropertyDialog::fetchCurrentObject()
{
    readValuesFromUI(m_working);
    if (m_printabilityShown)
        m_working.setPrintability(jPrintability1->getPrintability());
    return m_working;
}

void frmPropertyDialog::disableApply(bool disabled)
{
    // While an object is being added Apply stays off, whatever the caller asks for.
    cmdApply->setEnabled(!disabled && !m_adding);
}

// The order matters: a failed check returns before the preferences or the original are touched,
// and the refresh needs the new values already assigned.
bool frmPropertyDialog::handBack()
{
    if (!m_original || !valuesAreValid())
        return false;
    savePanelPreferences();
    m_original->assignObject(fetchCurrentObject());
    // Objects whose bounds follow their content re-fit them.
    m_original->setProperty(infDesignObject::pidRefresh, QString());
    m_changed = true;
    return true;
}

void frmPropertyDialog::cmdOK_Click()
{
    // When the hand-back is refused the dialog stays open with the user's entries.
    if (!handBack())
        return;
    setAccepted(true);
    accept();
}

void frmPropertyDialog::cmdApply_Click()
{
    // Tests the state again because the method can also be reached without a click on the button.
    // The signal is sent only after the original has its new values.
    if (cmdApply->isEnabled() && !m_adding && handBack())
        emit objectApplied();
}

// Drops the working copy's edits by not handing them back; values already applied remain in the
// original.
void frmPropertyDialog::cmdCancel_Click()
{
    setAccepted(false);
    reject();
}

void frmPropertyDialog::cmdHelp_Click()
{
    modHelp::showHelpTopic(m_helpContextId);
}
