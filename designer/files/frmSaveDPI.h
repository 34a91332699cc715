#pragma once
// Save Options: the resolution, in dots per inch, at which a design is
// written as a picture.
#include <QDialog>

class QSpinBox;
class QPushButton;

class frmSaveDPI : public QDialog {
    Q_OBJECT
public:
    explicit frmSaveDPI(QWidget* parent = nullptr);
    int resolution() const;
    void setResolution(int dpi);

    QSpinBox* spnResolution = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
