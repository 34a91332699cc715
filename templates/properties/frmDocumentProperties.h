#pragma once
// Document Properties: the current design's front background (colour and
// picture), whether the design is double-sided, and the document password.
// The password is kept only as a salted digest, so its boxes start empty:
// a protected document keeps its password unless the user types a new one
// twice or unticks the protection.
#include <QDialog>
#include <QImage>

class clsDocument;
class frmOUDoc;
class jColorLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDocumentProperties : public QDialog {
    Q_OBJECT
public:
    explicit frmDocumentProperties(QWidget* parent = nullptr);

    // Edits the window's document; on OK the window shows the new sides and
    // background and its document needs saving. True after OK.
    static bool showDocumentPropertiesDialog(frmOUDoc* window, QWidget* owner);

    void setDocument(const clsDocument* document);
    // Writes the choices into the document (nothing without one).
    void getDocument(clsDocument* document) const;
    bool getExitStatus() const { return m_exitStatus; }

    QCheckBox* chkBackgroundColor = nullptr;
    jColorLabel* jBackgroundColor = nullptr;
    QCheckBox* chkBackGroundImage = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    QCheckBox* chkDocumentDoubleSided = nullptr;
    QCheckBox* chkUsePassword = nullptr;
    QLineEdit* txtPassword1 = nullptr;
    QLineEdit* txtPassword2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdBrowseImage_Click();

private:
    bool isUserInputValid();
    void refreshEnabled();
    void showImage();

    bool m_exitStatus = false;
    bool m_hadPassword = false;
    QImage m_image;
    QLabel* m_lblPassword1 = nullptr;
    QLabel* m_lblPassword2 = nullptr;
};
