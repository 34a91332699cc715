#include "dialogs/print/frmPrintProgress.h"

#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsDrawContext.h"
#include "dialogs/print/jUserForm.h"
#include "print/engine/clsPrintOptions.h"
#include "document/clsIDModules.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/stripe/clsMagStripe.h"
#include "shell/help/modHelp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modTitleRoom.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QWindow>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = jUserForm::kTwipsPerPixel;
// The prompt layout's design size and the smallest window it allows.
constexpr int32_t kPromptFrameWidth = 6600;
constexpr int32_t kPromptFrameHeight = 5760;
constexpr int32_t kMinPromptWidth = 6735;
constexpr int32_t kMinPromptHeight = 6195;
constexpr int32_t kHelpContextId = 23;

int px(int32_t twips)
{
    return twips / kTwipsPerPixel;
}

QRect rectTwips(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace

frmPrintProgress::frmPrintProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintProgress"));
    setWindowTitle(QStringLiteral("Print Progress"));
    setModal(true);
    buildProgressFrame();
    buildPromptFrame();
    fraPrompt->hide();
    modL10::localizeForm(this);
    // Keys typed after a run, while the window system still counts this
    // window focused, go back to the window the run was shown over.
    qApp->installEventFilter(this);
    // The progress frame gives the window its width: wide enough for each
    // title a run shows.
    int titleRoom = 0;
    for (const QString& title : {modL10::tr(QStringLiteral("Preview Progress")),
                                 modL10::tr(QStringLiteral("Synchronizing Printer")), windowTitle()})
        titleRoom = std::max(titleRoom, modTitleRoom::widthFor(*this, title));
    // It is as tall as its counters need once a run shows them, in the
    // language's script (a line of Devanagari is taller than the font's).
    setStatus(modL10::tr(QStringLiteral("Page {%s} of {%s}"), 1, 1), modL10::tr(QStringLiteral("Label {%s} of {%s}"), 1, 1));
    const int counted = fraProgress->layout()->sizeHint().height();
    setStatus(QString(), QString());
    fraProgress->resize(std::max(fraProgress->width(), titleRoom), std::max(fraProgress->height(), counted));
    setProperty(modL10::kHelpContextProperty, kHelpContextId);
}

frmPrintProgress::~frmPrintProgress() = default;

void frmPrintProgress::buildProgressFrame()
{
    fraProgress = new QWidget(this);
    fraProgress->setObjectName(QStringLiteral("fraProgress"));
    auto* frame = new QGroupBox(QStringLiteral("Print Status"), fraProgress);
    frame->setObjectName(QStringLiteral("fraPrintStatus"));
    lblPageStatus[0] = new QLabel(frame);
    lblPageStatus[0]->setObjectName(QStringLiteral("lblPageStatus"));
    lblLabelStatus[0] = new QLabel(frame);
    lblLabelStatus[0]->setObjectName(QStringLiteral("lblLabelStatus"));
    auto* status = new QVBoxLayout(frame);
    status->addWidget(lblPageStatus[0]);
    status->addWidget(lblLabelStatus[0]);
    // Stop and Cancel share the frame's width under the status.
    clsDialogButtons commands(this, clsDialogButtons::Arrangement::Placed);
    commands.inFrame(fraProgress).windowHandlesButtons();
    cmdStop[0] = commands.add("cmdStop", u"&Stop");
    cmdCancel[0] = commands.cancel(u"&Cancel");
    cmdCancel[0]->setToolTip(QStringLiteral("Cancel Printing (Previewing)"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdStop[0]);
    buttons->addWidget(cmdCancel[0]);
    auto* layout = new QVBoxLayout(fraProgress);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    fraProgress->setGeometry(rectTwips(0, 0, 3240, 1785));
}

void frmPrintProgress::buildPromptFrame()
{
    fraPrompt = new QWidget(this);
    fraPrompt->setObjectName(QStringLiteral("fraPrompt"));
    fraPrompt->setGeometry(rectTwips(0, 0, kPromptFrameWidth, kPromptFrameHeight));
    auto* frame = new QGroupBox(QStringLiteral("Print Status"), fraPrompt);
    frame->setObjectName(QStringLiteral("fraPrintStatus_1"));
    frame->setGeometry(rectTwips(1860, 150, 2895, 975));
    lblPageStatus[1] = new QLabel(frame);
    lblPageStatus[1]->setObjectName(QStringLiteral("lblPageStatus_1"));
    // The counters take the frame's inner width: a long job's counts in the
    // longer languages ("Étiquette 10000 sur 10000") fit; each row is tall
    // enough for the descenders and for Hindi's taller script.
    lblPageStatus[1]->setGeometry(rectTwips(150, 300, 2595, 255));
    lblLabelStatus[1] = new QLabel(frame);
    lblLabelStatus[1]->setObjectName(QStringLiteral("lblLabelStatus_1"));
    lblLabelStatus[1]->setGeometry(rectTwips(150, 570, 2595, 255));
    lblPageStatus[1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblLabelStatus[1]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    jUserForm1 = new jUserForm(fraPrompt);
    jUserForm1->setObjectName(QStringLiteral("jUserForm1"));
    jUserForm1->setGeometry(rectTwips(330, 1365, 3780, 3150));
    fraPreview = new QWidget(fraPrompt);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    fraPreview->setGeometry(rectTwips(4245, 1740, 2220, 2505));
    imgPreview = new QLabel(fraPreview);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setGeometry(0, 0, fraPreview->width(), fraPreview->height());
    fraButtons = new QWidget(fraPrompt);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    fraButtons->setGeometry(rectTwips(330, 4860, 6225, 705));
    chkApplyToAll = new QCheckBox(QStringLiteral("&Use this data for all remaining labels"), fraButtons);
    chkApplyToAll->setObjectName(QStringLiteral("chkApplyToAll"));
    // The row above the buttons is the box's alone: its caption takes the
    // whole width of the buttons' frame and the height Hindi's script needs.
    chkApplyToAll->setGeometry(rectTwips(0, 0, 6225, 330));
    // The prompt's commands at the design's positions.
    clsDialogButtons commands(this, clsDialogButtons::Arrangement::Placed);
    commands.inFrame(fraButtons).windowHandlesButtons();
    cmdNext = commands.ok(u"&Print", "cmdNext");
    cmdStop[1] = commands.add("cmdStop_1", u"&Stop");
    cmdCancel[1] = commands.cancel(u"&Cancel", "cmdCancel_1");
    commands.windowHandlesButtons(false).helpTopic(clsDialogButtons::HelpTopic::ContextProperty);
    cmdHelp = commands.help();
    int32_t left = 1455;
    for (QPushButton* button : {cmdNext, cmdStop[1], cmdCancel[1], cmdHelp}) {
        button->setGeometry(rectTwips(left, 360, 1125, 345));
        left += 1215;
    }
    for (int i = 0; i < 2; ++i) {
        connect(cmdStop[i], &QPushButton::clicked, this, &frmPrintProgress::cmdStop_Click);
        connect(cmdCancel[i], &QPushButton::clicked, this, &frmPrintProgress::cmdCancel_Click);
    }
    connect(cmdNext, &QPushButton::clicked, this, &frmPrintProgress::cmdNext_Click);
    setPromptEnabled(false);
}

bool frmPrintProgress::spawnPrintTask(Task printTask, const std::shared_ptr<clsDocument>& document,
                                      const std::shared_ptr<clsDrawTarget>& previewPicture,
                                      const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage,
                                      int32_t endPage, PrintSide printSide, bool showPrompts)
{
    m_cancelled = false;
    m_applyToAll = false;
    m_lastPoll.invalidate();
    QPointer<QWidget> keysBefore;
    m_outcome = clsPrintEngine::Outcome::failed;
    if (!document || (printTask != taskPreview && printTask != taskPrint))
        return false;
    try {
        m_document = document;
        m_promptRequired = showPrompts && printTask == taskPrint && document->requiresPrompting();
        chkApplyToAll->setChecked(false);
        printEngineResize();
        keysBefore = QApplication::activeWindow();
        m_keysBack = keysBefore != this ? keysBefore : m_keysBack;
        show();
        runTask(printTask, document, previewPicture, recordset, startPage, endPage, printSide, showPrompts);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmPrintProgress.Activate"), &e);
        m_outcome = clsPrintEngine::Outcome::failed;
    }
    // The window closes whatever the run came to.
    m_stopRequested = true;
    m_isActive = false;
    m_document.reset();
    hide();
    // The keys go back to the window they were in: hidden, this window
    // leaves the activation nowhere (a page drawn for the preview would
    // otherwise leave the preview deaf to the keyboard until clicked).
    if (keysBefore && keysBefore != this && keysBefore->isVisible()) {
        if (QApplication::activeWindow() != keysBefore)
            keysBefore->activateWindow();
        // On X11 this window's loss of the focus is told only after a pause
        // in which no other window took it, while the window manager has
        // already given the focus back to that window without telling it
        // again: the program would then count no window active and the keys
        // would do nothing until a click. What is told in the moment after
        // the run leaves the keys in the window they were in.
        // The focus this window was given as it showed may be told after it
        // hid, too.
        auto* watch = new QObject(keysBefore);
        const QPointer<QWindow> mine = windowHandle();
        connect(qApp, &QGuiApplication::focusWindowChanged, watch, [watch, mine, target = keysBefore](QWindow* now) {
            if (now && now != mine)
                return;
            if (target && target->isVisible())
                QApplication::setActiveWindow(target);
            watch->deleteLater();
        });
        QTimer::singleShot(2000, watch, &QObject::deleteLater);
    }
    return !m_cancelled;
}

void frmPrintProgress::runTask(Task printTask, const std::shared_ptr<clsDocument>& document,
                               const std::shared_ptr<clsDrawTarget>& previewPicture,
                               const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                               PrintSide printSide, bool showPrompts)
{
    m_task = printTask;
    m_isActive = true;
    const auto settings = clsPrinterSettings::ofDocument(*document);
    clsPrintEngine engine;
    engine.setProgress(this);
    engine.setJobState(m_jobState);
    if (printTask == taskPreview) {
        setWindowTitle(modCaptionsCommon::getCaptionPreviewProgress());
        m_stopRequested = false;
        engine.previewCurrentPage(previewPicture, document, recordset, startPage, printSide,
                                  settings && settings->getPrintAsGraphics(), showPrompts);
    } else {
        setWindowTitle(modL10::tr(QStringLiteral("Synchronizing Printer")));
        setStatus(modL10::tr(QStringLiteral("Synchronizing...")), QString());
        if (settings)
            settings->synchronizeWithPrinter();
        setStatus(modL10::tr(QStringLiteral("Synchronized")), QString());
        if (!confirmMagStripe(*document, settings.get())) {
            m_outcome = clsPrintEngine::Outcome::notRun;
            return;
        }
        setWindowTitle(modCaptionsCommon::getCaptionPrintProgress());
        m_stopRequested = false;
        engine.printPages(document, startPage, endPage, printSide, settings && settings->getPrintAsGraphics(),
                          settings ? settings->getPrintDPI() : 300, settings && settings->getSpoolEachPage(),
                          showPrompts);
    }
    m_outcome = engine.getOutcome();
    if (m_outcome == clsPrintEngine::Outcome::cancelled)
        m_cancelled = true;
}

bool frmPrintProgress::confirmMagStripe(const clsDocument& document, const clsPrinterSettings* settings)
{
    try {
        const auto stripe = clsMagStripe::ofDocument(document);
        if (!stripe || !stripe->isAnyTrackEnabled() || !settings
            || modKVH::isCardPrinterType(settings->getPrinterType()))
            return true;
        const QString driver = modKVH::kvhGetPrinterDriverName(settings->getPrinterObject().get());
        return modCaptionsCommon::confirmMagneticStripeNotSupported(driver);
    } catch (const std::exception&) {
        // A question that cannot be asked does not hold the job.
        return true;
    }
}

void frmPrintProgress::showPromptLayout(CollLayersPtr& layers)
{
    m_task = taskPrint;
    m_promptRequired = true;
    setWindowTitle(modCaptionsCommon::getCaptionPrintProgress());
    printEngineResize();
    showCounters(1, 1, 1, 1);
    jUserForm1->setStripe(m_document ? clsMagStripe::ofDocument(*m_document) : nullptr);
    jUserForm1->loadFields(layers);
    setPromptEnabled(true);
}

// The page counter shows while printing only; a preview counts labels.
void frmPrintProgress::showCounters(int32_t page, int32_t pages, int32_t label, int32_t labels)
{
    setStatus(m_task == taskPrint ? modL10::tr(QStringLiteral("Page {%s} of {%s}"), page, pages) : QString(),
              modL10::tr(QStringLiteral("Label {%s} of {%s}"), label, labels));
}

void frmPrintProgress::setStatus(const QString& page, const QString& label)
{
    for (int i = 0; i < 2; ++i) {
        lblPageStatus[i]->setText(page);
        lblLabelStatus[i]->setText(label);
    }
}

bool frmPrintProgress::shouldPrintingBeStopped(clsDrawContext& context, DesignSide side, CollLayersPtr& layers,
                                               bool& cancelCurrentJob, bool& freezePrompting)
{
    // Without prompts the counters and Stop/Cancel need no more than a look
    // every few hundredths of a second: a label costs less than repainting.
    constexpr qint64 kPollMs = 40;
    if (!m_promptRequired && m_lastPoll.isValid() && m_lastPoll.elapsed() < kPollMs) {
        cancelCurrentJob = m_cancelled;
        freezePrompting = m_applyToAll;
        return m_stopRequested;
    }
    m_lastPoll.start();
    const clsPrintContext& pc = context.getPrintContext();
    showCounters(pc.getPageCounter().getNowPrinting(), pc.getPageCounter().getFullCount(),
                 pc.getLabelCounter().getNowPrinting(), pc.getLabelCounter().getFullCount());
    if (m_promptRequired)
        previewLabelLayout(side, pc.getCellCounter().getNowPrinting());
    freezePrompting = m_applyToAll;
    if (m_promptRequired && !m_stopRequested) {
        // The stripe is encoded, and so asked for, with the card's front.
        const auto document = context.getDocument();
        jUserForm1->setStripe(side == DesignSide::front && document ? clsMagStripe::ofDocument(*document) : nullptr);
        jUserForm1->loadFields(layers);
        if (jUserForm1->needsToBePrompted(context) && !freezePrompting) {
            waitForUserResponse(context, layers);
        } else {
            if (m_isActive && m_document)
                jUserForm1->readUserResponse(layers);
            freezePrompting = true;
        }
    }
    if (!m_stopRequested && m_isActive)
        QCoreApplication::processEvents();
    cancelCurrentJob = m_cancelled;
    return m_stopRequested;
}

bool frmPrintProgress::waitForSerialNumbers(int32_t milliseconds)
{
    setStatus(modCatalogue::text(modPrintTexts::key::waitingForSerialNumbers), QString());
    if (!m_cancelled) {
        QEventLoop pause;
        QTimer::singleShot(milliseconds, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return !m_cancelled;
}

void frmPrintProgress::setPromptEnabled(bool on)
{
    cmdNext->setEnabled(on);
    chkApplyToAll->setEnabled(on);
    if (on)
        jUserForm1->enableUserForm();
    else
        jUserForm1->disableUserForm();
}

void frmPrintProgress::waitForUserResponse(clsDrawContext& context, CollLayersPtr& layers)
{
    // The user types the answers under the normal pointer, whatever the job
    // shows around it; the job's pointer comes back when the wait ends.
    struct NormalPointer {
        NormalPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
        ~NormalPointer() { QApplication::restoreOverrideCursor(); }
    } pointer;
    m_responded = false;
    setPromptEnabled(true);
    jUserForm1->refreshUserForm(context);
    QElapsedTimer clock;
    clock.start();
    m_waiting = true;
    while (!m_stopRequested && !m_responded && m_isActive) {
        if (clock.elapsed() >= m_promptTimeoutMs) {
            if (!modCaptionsCommon::confirmNeedMoreTime()) {
                // The label is never printed with answers nobody gave for it:
                // the job ends here, keeping what was printed before.
                m_stopRequested = true;
                break;
            }
            clock.restart();
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    m_waiting = false;
    setPromptEnabled(false);
    if (m_document && m_responded && m_isActive && !m_stopRequested)
        jUserForm1->readUserResponse(layers);
}

void frmPrintProgress::previewLabelLayout(DesignSide side, int32_t cell)
{
    try {
        const auto page = m_document ? m_document->getPageSettings() : nullptr;
        const auto tpl = page ? page->getTemplateInfo() : nullptr;
        if (!tpl)
            return;
        const auto options = clsPrintOptions::ofDocument(*m_document);
        const bool downColumns = options && options->getPrintDirection() == 1;
        const int32_t widthMils = fraPreview->width() * kTwipsPerPixel * 1000 / 1440;
        const int32_t heightMils = fraPreview->height() * kTwipsPerPixel * 1000 / 1440;
        const PicturePtr picture =
            tpl->generatePagePreview(true, cell, cell, downColumns, side == DesignSide::back, widthMils, heightMils);
        if (!picture || picture->image().isNull())
            return;
        const QImage scaled = picture->image().scaled(fraPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        imgPreview->setPixmap(QPixmap::fromImage(scaled));
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmPrintProgress.previewLabelLayout"), &e);
    }
}

void frmPrintProgress::printEngineResize()
{
    m_inLayout = true;
    const QRect old = geometry();
    QSize size;
    if (m_promptRequired) {
        fraProgress->hide();
        fraPrompt->show();
        size = QSize(fraPrompt->width() + px(160), fraPrompt->height() + px(470));
        setMinimumSize(px(kMinPromptWidth), px(kMinPromptHeight));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        fraPrompt->hide();
        fraProgress->show();
        size = QSize(fraProgress->width() + px(160), fraProgress->height() + px(470));
        setMinimumSize(size);
        setMaximumSize(size);
    }
    // The window keeps its centre; it first opens over the window that
    // started the job (its owner, else the window the user is in).
    QPoint centre = old.center();
    if (!isVisible()) {
        QWidget* over = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
        if (over && over != this && over->isVisible())
            centre = over->frameGeometry().center();
    }
    resize(size);
    move(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    m_inLayout = false;
    if (m_promptRequired)
        resizeEvent(nullptr);
}

void frmPrintProgress::resizeEvent(QResizeEvent* event)
{
    if (event)
        QDialog::resizeEvent(event);
    if (!m_promptRequired || m_inLayout)
        return;
    // The buttons stay in the lower right corner; the prompt control takes
    // the height between them and the status.
    fraPrompt->resize(std::max(fraPrompt->width(), px(kPromptFrameWidth)), std::max(0, height() - fraPrompt->y()));
    fraButtons->move(fraPrompt->width() - fraButtons->width() - px(30),
                     fraPrompt->height() - fraButtons->height() - px(30));
    jUserForm1->resize(jUserForm1->width(), std::max(0, fraButtons->y() - jUserForm1->y() - px(30)));
}

void frmPrintProgress::cmdNext_Click()
{
    if (!m_waiting)
        return;
    m_responded = true;
    // One press answers one label: a second click never confirms the next
    // label's prompt before the user saw it.
    cmdNext->setEnabled(false);
    if (chkApplyToAll->isChecked()) {
        m_applyToAll = true;
        setPromptEnabled(false);
    }
}

void frmPrintProgress::cmdHelp_Click()
{
    modHelp::showHelpTopic(kHelpContextId);
}

void frmPrintProgress::cmdStop_Click()
{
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
    m_stopRequested = true;
    m_cancelled = true;
}

void frmPrintProgress::closeEvent(QCloseEvent* event)
{
    // Closing the window during a run cancels it.
    if (m_isActive) {
        m_stopRequested = true;
        m_cancelled = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmPrintProgress::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    // On an X11 display the focus this window was given as it showed may be
    // told after it hid; the keys typed then (Esc, Tab, letters) come here
    // while the access keys already work in the window the run was shown
    // over. They are that window's: its focused control takes them.
    auto* w = qobject_cast<QWidget*>(watched);
    if (isVisible() || !w || w->window() != this || !m_keysBack || !m_keysBack->isVisible())
        return QDialog::eventFilter(watched, event);
    QWidget* to = m_keysBack->focusWidget() ? m_keysBack->focusWidget() : m_keysBack.data();
    const auto* keys = static_cast<QKeyEvent*>(event);
    QKeyEvent copy(type, keys->key(), keys->modifiers(), keys->text(), keys->isAutoRepeat(), ushort(keys->count()));
    QCoreApplication::sendEvent(to, &copy);
    return true;
}

void frmPrintProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdStop_Click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
