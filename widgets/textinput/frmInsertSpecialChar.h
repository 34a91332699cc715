#pragma once
// The Insert Special Character dialog: every special character of the
// table with its description; Insert (or a double-click on a row) takes
// the current row, Cancel and the close box take nothing. The controls ask
// for it below, through the dialog launcher, which gives the chosen
// mnemonic as a "[[mnemonic]]" tag, or the empty text.
#include <QDialog>

class QPushButton;
class QTableWidget;

class frmInsertSpecialChar : public QDialog {
    Q_OBJECT
public:
    explicit frmInsertSpecialChar(QWidget* parent = nullptr);

    // True only after Insert or a double-click on a row.
    bool getExitStatus() const { return m_exitStatus; }
    // The mnemonic of the current row ("FNC1", "200"), without brackets.
    QString getSelectedChar() const;

    QTableWidget* msgInsertSpecialChar = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdInsert_Click();
    void cmdCancel_Click();

private:
    void fillSpecialCharGrid();

    bool m_exitStatus = false;
};

namespace modSpecialCharDialog {

// Insert Special Character: the chosen character as a "[[mnemonic]]" tag;
// empty when nothing was chosen or on a (silent) failure.
QString showInsertSpecialCharDialog(QWidget* parent = nullptr);

} // namespace modSpecialCharDialog
