#pragma once
// Software Update: asks the maker's web site for the published version and
// shows whether a newer one exists, with a link to the update page. The
// check runs in the background; the dialog answers the user meanwhile.
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class clsUpdateCheck;

class frmSoftwareUpdate : public QDialog {
    Q_OBJECT
public:
    enum class State { Searching, Failed, UpdateFound, UpToDate };

    // Starts the check at once (address and version from the program).
    explicit frmSoftwareUpdate(QWidget* parent = nullptr);
    // Starts the check with a given version-file address (tests).
    frmSoftwareUpdate(const QString& versionFileAddress, const QString& ownVersion, int timeoutMs,
                      QWidget* parent = nullptr);

    State state() const { return m_state; }
    clsUpdateCheck* check() const { return m_check; }

    QLabel* lblStatus = nullptr;
    QLabel* lblLinkLabel = nullptr;
    QLabel* jHyperLabelUpdates = nullptr;
    QPushButton* cmdRetry = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdRetry_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
    void jHyperLabelUpdates_Click();

signals:
    // Emitted when a check has ended and the dialog shows its outcome.
    void checkFinished();

private:
    void build();
    void enterSearching();
    void growToText();
    void showOutcome(int32_t errorCode, bool newerVersion, const QString& publishedVersion);

    clsUpdateCheck* m_check = nullptr;
    State m_state = State::Searching;
};
