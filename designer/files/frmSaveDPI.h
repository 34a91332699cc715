#pragma once
// Save Options: the resolution, in dots per inch, at which one side of a
// design is written as a picture, with the picture's size in pixels shown
// as the resolution changes. The highest resolution offered makes the
// longer side about 4096 pixels (never less than 72 dpi); the lowest is 50.
// Ok keeps the resolution as the workstation's save-as resolution.
#include <QDialog>
#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;
class clsDocument;
class jSpinText;

class frmSaveDPI : public QDialog {
    Q_OBJECT
public:
    explicit frmSaveDPI(QWidget* parent = nullptr);

    // Takes the design whose size is shown; a missing one is ignored.
    void setDocument(std::shared_ptr<clsDocument> document);
    int32_t getSaveDPI() const;
    bool getExitStatus() const { return m_exitStatus; }
    void savePreferences();

    // The range for a design of the given size in mils: 50 to the
    // resolution at which the longer side is 4096 pixels, at least 72.
    static int32_t maximumResolution(double widthMils, double heightMils);

    QLabel* lblSaveMsg = nullptr;
    QLabel* lblSaveDPI = nullptr;
    jSpinText* jSpinTextDPI = nullptr;
    QLabel* lblDPI = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void initializeResolutionRange(double widthMils, double heightMils);
    void refreshImageSize();
    void cmdOK_Click();
    void cmdCancel_Click();

    std::shared_ptr<clsDocument> m_document;
    bool m_exitStatus = false;
};

namespace modDialogs {

// The resolution a design is saved as a picture at, offered at the one
// last used: the chosen one; 0 when cancelled or without a design, -1 when
// the dialog failed (silently).
int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

} // namespace modDialogs
