#pragma once
// "Select Application Identifier": every AI of the identifier table in a
// two-column grid (AI, Description) with the given AI selected. OK, or a
// double click, returns the chosen AI and makes it the user's default AI;
// OK stays disabled while no row is chosen.
#include <QDialog>

class QPushButton;
class QTableWidget;

class frmUccAIList : public QDialog {
    Q_OBJECT
public:
    explicit frmUccAIList(QWidget* parent = nullptr);
    // Fills the grid with the AI selected ("00" for the empty text).
    void initializeUI(const QString& code);
    QString getCode() const { return m_code; }
    bool isOkClicked() const { return m_ok; }

    QTableWidget* msgAI;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateOk();
    void scrollChosenRowToTop();
    QString m_code;
    bool m_ok = false;
};
