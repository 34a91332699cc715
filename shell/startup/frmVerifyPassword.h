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
    void setFilePassword(const QString& password);
    // A check of what the user typed that takes the place of comparing it
    // with the stored password (a document that keeps only a digest).
    void setPasswordCheck(std::function<bool(const QString&)> check) { m_check = std::move(check); }
    bool getExitStatus() const { return m_exitStatus; }

    // The path as the label shows it (as plain text, so "&" stays "&"): at
    // most 50 characters, "..." and the last 47 for a longer one.
    static QString displayPath(const QString& path);

    QLabel* lblPasswordMsg = nullptr;
    QLabel* lblFilePath = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void txtPassword_Change();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_filePath;
    QString m_password;
    std::function<bool(const QString&)> m_check;
    bool m_exitStatus = false;
};

// Shows the prompt modally for a document and answers whether the user
// entered its password. An empty password needs no prompt.
bool verifyDocumentPassword(const QString& filePath, const QString& password, QWidget* parent = nullptr);
