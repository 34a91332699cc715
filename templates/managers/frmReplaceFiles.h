#pragma once
// "Confirm replace": asked while templates are exported to files that
// already exist or imported over products of the same name, when more
// items follow, so that one answer can stand for all of them. The answer
// is the index of the button pressed: 0 "&Yes", 1 "Y&es to all", 2 "&No"
// (the default), 3 "N&o to all", 4 "&Cancel"; 4 until a button is pressed
// and when the window is closed.
#include <QDialog>

class QLabel;
class QPushButton;

class frmReplaceFiles : public QDialog {
    Q_OBJECT
public:
    explicit frmReplaceFiles(QWidget* parent = nullptr);

    // The message, the question and the caption, each trimmed.
    void initializeUI(const QString& message, const QString& question, const QString& title);
    int32_t getMessageBoxResult() const { return m_answer; }

    QLabel* lblMessage = nullptr;
    QLabel* lblQuestion = nullptr;
    // Indexed by the answer each gives.
    QPushButton* cmdMsgButtons[5] = {};

private:
    void cmdMsgButtons_Click(int32_t index);

    int32_t m_answer = 4;
};
