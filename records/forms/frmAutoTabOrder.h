#pragma once
// "Set Tab Order": whether the automatic order runs across the form row
// by row or down it column by column.
#include <QDialog>

class QPushButton;
class QRadioButton;

class frmAutoTabOrder : public QDialog {
    Q_OBJECT
public:
    enum Style : int32_t { None = 0, AcrossThenDown = 2, DownThenAcross = 3 };

    explicit frmAutoTabOrder(QWidget* parent = nullptr);
    // None unless closed with OK.
    int32_t getColumnOrderStyle() const { return m_style; }

    QRadioButton* optLeftToRight = nullptr;
    QRadioButton* optTopToBottom = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    int32_t m_style = None;
};
