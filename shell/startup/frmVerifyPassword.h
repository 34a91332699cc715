#pragma once
// Asks for the password of a design document before it opens.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmVerifyPassword : public QDialog {
    Q_OBJECT
public:
    explicit frmVerifyPassword(QWidget* parent = nullptr);

    void setFilePath(const QString& path);
    // The check of what the user typed against the document (which keeps
    // only a digest of its password); without one nothing is accepted.
    void setPasswordCheck(std::function<bool(const QString&)> check) { m_check = std::move(check); }
    bool getExitStatus() const { return m_exitStatus; }

    // The path as the label shows it (as plain text, so "&" stays "&"): at
    // most 50 characters, "..." and the last 47 for a longer one.
    static QString displayPath(const QString& path);

    QLabel* lblPasswordMsg = nullptr;
    QLabel* lblFilePath = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void txtPassword_Change();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_filePath;
    std::function<bool(const QString&)> m_check;
    bool m_exitStatus = false;
};

namespace modDialogs {

// The password asked before the design file at path opens; check tells
// whether what the user typed is the design's password. True when it was
// entered; false on Cancel or a (silent) failure. The normal pointer shows
// while it is up.
bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check, QWidget* owner);

} // namespace modDialogs
