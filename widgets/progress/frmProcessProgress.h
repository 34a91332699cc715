#pragma once
// The modal progress dialog of a long task. Its first showing raises
// startProcess once; the owner runs the task in that handler, letting
// events through between steps (QCoreApplication::processEvents) so the
// dots move and Cancel can be pressed, and calls hideForm at the end.
// Cancel hides the dialog and raises endProcess; ending the dialog raises
// endProcess too unless it was raised before. A task that knows its size
// shows it with setProgress.
#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class frmProcessProgress : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDotsInterval = 500;
    static constexpr int kMaximumDots = 20;

    explicit frmProcessProgress(QWidget* parent = nullptr);
    ~frmProcessProgress() override;

    void initializeUI(const QString& title, const QString& message, const QString& progressCaption);
    void hideForm();
    // Shows a bar of value out of maximum under the dots (hidden until used).
    void setProgress(int32_t value, int32_t maximum);
    // Ends the dialog as unloading it does: endProcess unless raised before.
    void unload();
    bool wasCancelled() const { return m_cancelled; }

    // Loads, initialises and shows the dialog modally, then unloads it.
    static void showProcessProgressDialog(frmProcessProgress& dialog, const QString& title, const QString& message,
                                          const QString& progressCaption);
    // The dots' next caption: two more dots, back to two past twenty.
    static QString nextDots(const QString& dots);

    QLabel* lblMessage = nullptr;
    QLabel* lblProgressCaption = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* barProgress = nullptr;
    QPushButton* cmdCancel = nullptr;
    QTimer* timerProgress = nullptr;

public slots:
    void cmdCancel_Click();
    void timerProgress_Timer();

signals:
    void startProcess();
    void endProcess();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void raiseEnd();
    void raiseStart();

    // How long the task waits for the window manager to make the dialog
    // the active window before it starts anyway.
    static constexpr int kActivationWait = 250;

    bool m_shown = false;
    bool m_startRaised = false;
    bool m_endRaised = false;
    bool m_cancelled = false;
};
