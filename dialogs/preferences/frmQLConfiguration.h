#pragma once
// The Local Settings dialog: a list of categories beside the page of the
// selected one. Its one category, "Security Policy", edits the company's own
// policy (held in the company-wide preference record) in place. There is no
// cancel: every way of closing the window (Close, Escape, the title bar)
// stores what the editor shows into the record; destroying the dialog
// stores nothing.
#include <QDialog>
#include <QList>
#include <cstdint>
#include <memory>

class QGroupBox;
class QListWidget;
class QPushButton;
class QFrame;
class clsEventQueue;
class jSecurityPolicy;

class frmQLConfiguration : public QDialog {
    Q_OBJECT
public:
    explicit frmQLConfiguration(QWidget* parent = nullptr);
    ~frmQLConfiguration() override;

    // Prepares the dialog; false when it must not be shown.
    bool initializeDialog();
    int32_t shownPage() const { return m_shownPage; }

    QListWidget* lsvCategories = nullptr;
    QList<QGroupBox*> fraConfigCategory;
    jSecurityPolicy* jSecurityPolicy1 = nullptr;
    QFrame* fraButtons = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    void lsvCategories_Click();
    void cmdClose_Click();
    void cmdHelp_Click();
    // Escape closes as Close does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showSelectedPage();

    std::shared_ptr<clsEventQueue> m_events;
    int32_t m_shownPage = 0;
};
