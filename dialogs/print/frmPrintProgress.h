#pragma once
// The window every print run and page preview of a design document takes
// place in. spawnPrintTask shows it, runs the print engine for the task and
// hides it again; the engine polls it once per label cell, which shows the
// page and label counters and lets the user stop (the job ends normally
// with the labels drawn so far) or cancel (the job is dropped). The caller
// learns the run's true outcome.
//
// A print run of a document whose fill-in fields ask for data uses the
// prompt layout: the prompt control lists the fields, a picture of the
// sheet shows the cell being printed, and the label waits for Print. A
// prompt left unanswered asks whether more time is needed; No stops the
// job before that label, so a label never prints with earlier answers the
// user did not confirm. The answers live in the fields for the run only;
// they are never written into the document.
//
// While another job holds the design's serial numbers the status says the
// job waits for them, and Cancel ends the wait (the engine refuses the job
// once its wait is over).
#include "print/engine/clsPrintEngine.h"
#include "print/engine/infPrintProgress.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class clsDocument;
class clsPrintJobState;
class clsDrawTarget;
class clsPrinterSettings;
class clsZDORecordset;
class jUserForm;

class frmPrintProgress : public QDialog, public infPrintProgress {
    Q_OBJECT
public:
    // What a run does: preview one page into a picture, or print pages.
    enum class Task : int32_t { preview = 0, print = 1 };
    static constexpr Task taskPreview = Task::preview;
    static constexpr Task taskPrint = Task::print;
    // How long a prompt waits before asking whether more time is needed.
    static constexpr int32_t kPromptTimeoutMs = 300 * 1000;

    explicit frmPrintProgress(QWidget* parent = nullptr);
    ~frmPrintProgress() override;

    // Runs the task: a preview of page startPage into the picture, or a
    // print of pages startPage to endPage. True unless the user cancelled. A
    // missing document or an unknown task runs nothing and is a failure.
    bool spawnPrintTask(Task printTask, const std::shared_ptr<clsDocument>& document,
                        const std::shared_ptr<clsDrawTarget>& previewPicture,
                        const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                        PrintSide printSide, bool showPrompts);
    // The job state the runs start from (clsPrintEngine::setJobState).
    void setJobState(std::shared_ptr<clsPrintJobState> state) { m_jobState = std::move(state); }
    // What the last run came to.
    clsPrintEngine::Outcome getOutcome() const { return m_outcome; }
    bool wasCancelled() const { return m_cancelled; }
    // Whether the last run used the prompt layout.
    bool isPromptLayout() const { return m_promptRequired; }

    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide side, CollLayersPtr& layers,
                                 bool& cancelCurrentJob, bool& freezePrompting) override;
    // The status says the job waits for its design's serial numbers; the
    // window's events (Cancel among them) are handled meanwhile.
    bool waitForSerialNumbers(int32_t milliseconds) override;

    jUserForm* userForm() const { return jUserForm1; }
    // Shows the prompt layout asking for the fill-in fields of layers, as a
    // print run shows it at a label that asks for data, without a run: the
    // counters read label 1 of 1 and the prompt is ready for answers.
    void showPromptLayout(CollLayersPtr& layers);
    // The wait before the time-out question (tests shorten it).
    void setPromptTimeout(int32_t milliseconds) { m_promptTimeoutMs = milliseconds; }
    // True while a prompt waits for the user.
    bool isWaitingForUser() const { return m_waiting; }

public slots:
    void cmdStop_Click();
    void cmdCancel_Click();
    void cmdNext_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void runTask(Task printTask, const std::shared_ptr<clsDocument>& document,
                 const std::shared_ptr<clsDrawTarget>& previewPicture,
                 const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                 PrintSide printSide, bool showPrompts);
    void buildProgressFrame();
    void buildPromptFrame();
    void printEngineResize();
    void setStatus(const QString& page, const QString& label);
    void showCounters(int32_t page, int32_t pages, int32_t label, int32_t labels);
    // A stripe on a printer that is no card printer: True to print anyway.
    bool confirmMagStripe(const clsDocument& document, const clsPrinterSettings* settings);
    void setPromptEnabled(bool on);
    void waitForUserResponse(clsDrawContext& context, CollLayersPtr& layers);
    void previewLabelLayout(DesignSide side, int32_t cell);

    QWidget* fraProgress = nullptr;
    QWidget* fraPrompt = nullptr;
    QWidget* fraButtons = nullptr;
    QWidget* fraPreview = nullptr;
    QLabel* imgPreview = nullptr;
    // Element 0 in the progress layout, element 1 in the prompt layout.
    QLabel* lblPageStatus[2] = {};
    QLabel* lblLabelStatus[2] = {};
    QPushButton* cmdStop[2] = {};
    QPushButton* cmdCancel[2] = {};
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdHelp = nullptr;
    QCheckBox* chkApplyToAll = nullptr;
    jUserForm* jUserForm1 = nullptr;

    std::shared_ptr<clsDocument> m_document;
    Task m_task = taskPrint;
    bool m_stopRequested = true;
    bool m_cancelled = false;
    bool m_isActive = false;
    bool m_promptRequired = false;
    bool m_responded = true;
    bool m_applyToAll = false;
    bool m_inLayout = false;
    int32_t m_promptTimeoutMs = kPromptTimeoutMs;
    bool m_waiting = false;
    clsPrintEngine::Outcome m_outcome = clsPrintEngine::Outcome::notRun;
    // When the counters were last shown and the window's events handled.
    QElapsedTimer m_lastPoll;
    std::shared_ptr<clsPrintJobState> m_jobState;
    // The window the last run was shown over: keys the window system still
    // delivers to this window once it hid are that window's.
    QPointer<QWidget> m_keysBack;
};
