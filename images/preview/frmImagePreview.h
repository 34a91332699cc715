#pragma once
// "Image Preview": a picture value (a prompted picture field's bytes) with
// its size in pixels, replaced by browsing, capturing or editing. Ok
// answers the new picture only when the user changed it.
#include "objects/images/clsFieldValue.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class jImageSource;

class frmImagePreview : public QDialog {
    Q_OBJECT
public:
    explicit frmImagePreview(QWidget* parent = nullptr);
    void setImageBytes(const QVariant& bytes);
    QVariant getImageBytes() const { return m_image.getValue(); }
    // True only when Ok was pressed and the picture was changed.
    bool getExitStatus() const { return m_ok && m_changed; }
    // "Image size:  640 x 480".
    QString imageSizeText() const;

    jImageSource* jImageSource1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QStatusBar* StatusBar1 = nullptr;

private:
    void showSize();

    clsFieldValue m_image;
    bool m_ok = false;
    bool m_changed = false;
    QLabel* m_sizePanel = nullptr;
};
