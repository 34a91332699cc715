/*
 * Carries out a print run or page preview inside one blocking call while its window still answers
 * the user. spawnPrintTask shows the window and calls runTask, which hands the window to a local
 * print engine as its progress object. The engine calls back into shouldPrintingBeStopped, which
 * updates the counters and lets waiting events run. The button, key and close handlers run within
 * that callback and only set m_stopRequested and m_cancelled, which the same callback then reports
 * to the engine. Both flags belong to one run, so they are set anew before the engine starts.
 */
#include "print/dialogs/frmPrintProgress.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtError.h"
#include "print/printers/clsPrinterSettings.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintProgress::frmPrintProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintProgress"));
    setWindowTitle(QStringLiteral("Print Progress"));
    setModal(true);
    // The widgets have Qt parents, which delete them; the label and button members are plain
    // pointers that own nothing.
    auto* frame = new QGroupBox(QStringLiteral("Print Status"), this);
    frame->setObjectName(QStringLiteral("fraPrintStatus"));
    lblPageStatus = new QLabel(frame);
    lblPageStatus->setObjectName(QStringLiteral("lblPageStatus"));
    lblLabelStatus = new QLabel(frame);
    lblLabelStatus->setObjectName(QStringLiteral("lblLabelStatus"));
    auto* status = new QVBoxLayout(frame);
    status->addWidget(lblPageStatus);
    status->addWidget(lblLabelStatus);
    cmdStop = new QPushButton(QStringLiteral("&Stop"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel Printing (Previewing)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdStop);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(cmdStop, &QPushButton::clicked, this, &frmPrintProgress::cmdStop_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintProgress::cmdCancel_Click);
    // Comes last, when all child widgets exist and hold their English texts.
    modL10::localizeForm(this);
}

// The result speaks only of cancelling: a run ended by an exception still returns true, with the
// outcome failed, so a caller must also ask getOutcome.
bool frmPrintProgress::spawnPrintTask(int32_t printTask, const std::shared_ptr<clsDocument>& document,
                                      const std::shared_ptr<clsDrawTarget>& previewPicture,
                                      const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage,
                                      int32_t endPage, int32_t printSide, bool showPrompts)
{
    m_cancelled = false;
    // Failed is assumed until the engine reports, so the early return below leaves the right
    // outcome.
    m_outcome = clsPrintEngine::Outcome::failed;
    if (!document || (printTask != taskPreview && printTask != taskPrint))
        return false;
    try {
        // show returns at once, unlike exec, so the run goes on in this call; being modal, the
        // window still keeps input from the program's other windows.
        show();
        runTask(printTask, document, previewPicture, recordset, startPage, endPage, printSide, showPrompts);
    } catch (const std::exception& e) {
        // Caught here so that the window is hidden after a failed run as well.
        modCLShare::reportCaught(QStringLiteral("frmPrintProgress.Activate"), &e);
        m_outcome = clsPrintEngine::Outcome::failed;
    }
    // The window closes whatever the run came to.
    m_stopRequested = true;
    // From here on a close is an ordinary one and no longer counts as a cancel.
    m_isActive = false;
    hide();
    return !m_cancelled;
}

void frmPrintProgress::runTask(int32_t printTask, const std::shared_ptr<clsDocument>& document,
                               const std::shared_ptr<clsDrawTarget>& previewPicture,
                               const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                               int32_t printSide, bool showPrompts)
{
    m_task = printTask;
    m_isActive = true;
    // Null when the document's settings are of another class; the run then goes without graphics
    // mode, at 300 DPI and without spooling each page.
    const auto settings = std::dynamic_pointer_cast<clsPrinterSettings>(document->getPrinterSettings());
    clsPrintEngine engine;
    engine.setProgress(this);
    if (printTask == taskPreview) {
        setWindowTitle(modL10::tr(QStringLiteral("Preview Progress")));
        // The flag is still true from construction or the last run, and the first poll would end
        // the job if it were not cleared.
        m_stopRequested = false;
        // A preview draws startPage alone; endPage plays no part.
        engine.previewCurrentPage(previewPicture, document, recordset, startPage, printSide,
                                  settings && settings->getPrintAsGraphics(), showPrompts);
    } else {
        setWindowTitle(modL10::tr(QStringLiteral("Synchronizing Printer")));
        lblPageStatus->setText(modL10::tr(QStringLiteral("Synchronizing...")));
        lblLabelStatus->clear();
        // The printer is synchronized before its settings are read for printPages below, so the
        // engine gets the values as they stand afterwards.
        if (settings)
            settings->synchronizeWithPrinter();
        lblPageStatus->setText(modL10::tr(QStringLiteral("Synchronized")));
        setWindowTitle(modL10::tr(QStringLiteral("Print Progress")));
        m_stopRequested = false;
        engine.printPages(document, startPage, endPage, printSide, settings && settings->getPrintAsGraphics(),
                          settings ? settings->getPrintDPI() : 300, settings && settings->getSpoolEachPage(),
                          showPrompts);
    }
    // Not reached when the engine throws; spawnPrintTask sets the outcome then.
    m_outcome = engine.getOutcome();
    // The engine can end as cancelled without the Cancel button, and wasCancelled must agree with
    // the outcome.
    if (m_outcome == clsPrintEngine::Outcome::cancelled)
        m_cancelled = true;
}

bool frmPrintProgress::shouldPrintingBeStopped(clsDrawContext& context, int32_t, CollLayersPtr&,
                                               bool& cancelCurrentJob, bool& freezePrompting)
{
    const clsPrintContext& pc = context.getPrintContext();
    // A preview has one page, so a page count would tell nothing.
    if (m_task == taskPrint)
        lblPageStatus->setText(modL10::tr(QStringLiteral("Page {%s} of {%s}"), pc.getPageCounter().getNowPrinting(),
                                          pc.getPageCounter().getFullCount()));
    else
        lblPageStatus->clear();
    lblLabelStatus->setText(modL10::tr(QStringLiteral("Label {%s} of {%s}"), pc.getLabelCounter().getNowPrinting(),
                                       pc.getLabelCounter().getFullCount()));
    freezePrompting = true;
    // Clicks and keys are handled inside this call, on the same thread. Once a stop is requested
    // no more events are taken here, so the question of cmdStop_Click cannot come up again.
    if (!m_stopRequested && m_isActive)
        QCoreApplication::processEvents();
    // Read after the events, so a click just handled counts in this very poll: Cancel gives true
    // for both answers, Stop only for the returned one.
    cancelCurrentJob = m_cancelled;
    return m_stopRequested;
}

void frmPrintProgress::cmdStop_Click()
{
    // Only printing asks first, as paper is at stake; a preview stops at once. The run waits while
    // the question is open, because this handler runs inside the engine's poll, and any answer but
    // Yes lets it continue unchanged.
    if (m_task == taskPrint) {
        const int32_t answer = modCLShare::showMessage(
            QStringLiteral("Only the labels entered to this point will be printed.\r\nTo avoid printing the current "
                           "page as well, click Cancel.\r\n\r\nAre you sure you want to stop printing?"),
            mb::YesNo, QStringLiteral("Stop Printing"), true);
        if (answer != mb::Yes)
            return;
    }
    m_stopRequested = true;
}

void frmPrintProgress::cmdCancel_Click()
{
    // Both flags are needed: the first ends the run, the second makes the engine drop the job
    // instead of finishing it.
    m_stopRequested = true;
    m_cancelled = true;
}

void frmPrintProgress::closeEvent(QCloseEvent* event)
{
    // Closing the window during a run cancels it.
    if (m_isActive) {
        m_stopRequested = true;
        m_cancelled = true;
        // The window must stay until the engine has returned; spawnPrintTask, still running
        // beneath this handler, hides it then.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmPrintProgress::keyPressEvent(QKeyEvent* event)
{
    // QDialog would take Escape as a rejection and dismiss the window in the middle of the run, so
    // it acts as Stop instead.
    if (event->key() == Qt::Key_Escape) {
        cmdStop_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
