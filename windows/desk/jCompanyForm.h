#pragma once
// What the visitor main window shows while it has no usable company: four
// quick links to get a company open, the four steps that configure a
// company, and the Getting Started Guide. The links run the company
// commands on behalf of the host window.
#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class infCompanyForm;
class jHyperLabel;

class jCompanyForm : public QWidget {
    Q_OBJECT
public:
    explicit jCompanyForm(QWidget* parent = nullptr);

    // Keeps the host, then refreshUI. Links do nothing before.
    void initializeControl(infCompanyForm* host);
    // The company file Continue Last Session would open.
    void refreshUI();

    QFrame* fraBorder = nullptr;
    jHyperLabel* jhl_last = nullptr;
    jHyperLabel* jhl_open = nullptr;
    jHyperLabel* jhl_sample = nullptr;
    jHyperLabel* jhl_create = nullptr;
    QPlainTextEdit* txtLast = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void jhl_last_Click();
    void jhl_open_Click();
    void jhl_sample_Click();
    void jhl_create_Click();
    void cmdHelp_Click();

private:
    infCompanyForm* m_host = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
