#pragma once
// Lets a user type the translation of one English text into the current
// language and stores it in the language database.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmAddL10DB : public QDialog {
    Q_OBJECT
public:

    explicit frmAddL10DB(QWidget* parent = nullptr);

    void initializeUI(const QString& englishText, int languageCode);
    QString getTranslatedText() const { return m_translated; }
    bool getExitStatus() const { return m_exitStatus; }

    QLabel* lblTranslateMessage = nullptr;
    QLineEdit* txtTranslate = nullptr;
    QLabel* lblTranslateTo = nullptr;
    QLineEdit* txtTranslatedText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QString m_english;
    QString m_translated;
    bool m_exitStatus = false;
};
