#pragma once
// The About box: program name, maker's address, version, web link and the
// maker's notices.
#include <QDialog>

class QLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblProgramTitle = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* lblWWW = nullptr;
    QLabel* lblProgramCredit = nullptr;
    QLabel* lblRights = nullptr;
    QLabel* lblWarning = nullptr;

public slots:
    void lblWWW_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
