#pragma once
// Lets the user choose between the design interface and the operator
// interface of the ID-card program; Next stores the choice in the start-up
// record (interface 0 design, 1 operator). Escape closes without storing.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmSelectInterface : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectInterface(QWidget* parent = nullptr);

    bool isNextClicked() const { return m_nextClicked; }

    QGroupBox* fraInterface = nullptr;
    QLabel* lblTitle = nullptr;
    QRadioButton* optDesignInterface = nullptr;
    QLabel* lblDesignInterface = nullptr;
    QRadioButton* optOperatorInterface = nullptr;
    QLabel* lblOperatorInterface = nullptr;
    QLabel* lblInterfaceNote = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdNext = nullptr;

public slots:
    void cmdNext_Click();
    void cmdHelp_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_nextClicked = false;
};
