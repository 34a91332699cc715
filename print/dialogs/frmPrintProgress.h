#pragma once
// The window every print run and page preview of a design document takes
// place in. spawnPrintTask shows it, runs the print engine for the task and
// hides it again; the engine polls it once per label cell, which shows the
// page and label counters and lets the user stop (the job ends normally
// with the labels drawn so far) or cancel (the job is dropped). The caller
// learns the run's true outcome.
#include "print/engine/clsPrintEngine.h"
#include "print/engine/infPrintProgress.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class clsDocument;
class clsDrawTarget;
class clsZDORecordset;

class frmPrintProgress : public QDialog, public infPrintProgress {
    Q_OBJECT
public:
    enum Task : int32_t { taskPreview = 0, taskPrint = 1 };

    explicit frmPrintProgress(QWidget* parent = nullptr);

    // Runs the task: 0 previews page startPage into the picture, 1 prints
    // pages startPage to endPage. True unless the user cancelled. A missing
    // document or an unknown task runs nothing and is a failure.
    bool spawnPrintTask(int32_t printTask, const std::shared_ptr<clsDocument>& document,
                        const std::shared_ptr<clsDrawTarget>& previewPicture,
                        const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                        int32_t printSide, bool showPrompts);
    // What the last run came to.
    clsPrintEngine::Outcome getOutcome() const { return m_outcome; }
    bool wasCancelled() const { return m_cancelled; }

    bool shouldPrintingBeStopped(clsDrawContext& context, int32_t side, CollLayersPtr& layers, bool& cancelCurrentJob,
                                 bool& freezePrompting) override;

public slots:
    void cmdStop_Click();
    void cmdCancel_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runTask(int32_t printTask, const std::shared_ptr<clsDocument>& document,
                 const std::shared_ptr<clsDrawTarget>& previewPicture,
                 const std::shared_ptr<clsZDORecordset>& recordset, int32_t startPage, int32_t endPage,
                 int32_t printSide, bool showPrompts);

    QLabel* lblPageStatus = nullptr;
    QLabel* lblLabelStatus = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdCancel = nullptr;

    int32_t m_task = taskPrint;
    bool m_stopRequested = true;
    bool m_cancelled = false;
    bool m_isActive = false;
    clsPrintEngine::Outcome m_outcome = clsPrintEngine::Outcome::notRun;
};
