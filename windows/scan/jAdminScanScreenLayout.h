#pragma once
// The Company Setup page that sets how the scan screen of every desk
// looks: its prompt, background colour, and a background picture with its
// position. It edits the company's visitor options record handed in.
#include <QImage>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsOptionsHVGlobal;
class jColorLabel;

class jAdminScanScreenLayout : public QWidget {
    Q_OBJECT
public:
    explicit jAdminScanScreenLayout(QWidget* parent = nullptr);

    // Fills the controls; an empty record is replaced by a new one with
    // the defaults, which the caller receives.
    void initializeUI(std::shared_ptr<clsOptionsHVGlobal>& options);
    // Writes the controls into the record (a new one when empty) and
    // returns it.
    std::shared_ptr<clsOptionsHVGlobal> getOptions(std::shared_ptr<clsOptionsHVGlobal>& options) const;

    QLabel* lblScanScreenText = nullptr;
    QLineEdit* txtScanScreenText = nullptr;
    QLabel* lblScanScreenBackgroundColor = nullptr;
    jColorLabel* jclScanScreenBackground = nullptr;
    QCheckBox* chkScanScreenGraphic = nullptr;
    QGroupBox* fraBackgroundImageContainer = nullptr;
    QLabel* imgBackground = nullptr;
    QPushButton* cmdBrowseImage = nullptr;
    QPushButton* cmdDefaultImage = nullptr;
    QLabel* lblScanScreenGraphicPosition = nullptr;
    QComboBox* cboScanScreenGraphicPosition = nullptr;

    QImage getPreviewPicture() const { return m_picture; }

private:
    void showPicture(const QImage& picture);
    void enablePictureControls();
    void cmdBrowseImage_Click();
    void cmdDefaultImage_Click();

    QImage m_picture;
    bool m_enabling = false;
};
