#pragma once
// The editor of a printability record: always print, do not print, or print
// for the records that match the print condition ("Condition..."), and the
// black (K) panel. Every choice changes the working copy at once;
// getPrintability hands out the working copy itself.
#include "document/clsPrintability.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class clsEventQueue;
class clsZDOSession;

class jPrintability : public QWidget {
    Q_OBJECT
public:
    explicit jPrintability(QWidget* parent = nullptr);
    ~jPrintability() override;

    // Nothing happens without a session or a record; otherwise the working
    // copy takes the record's values and the controls show them.
    void initializePrintability(clsZDOSession* session, const clsPrintability* printability);
    clsPrintability* getPrintability() const { return m_printability.get(); }
    // The word the three choices name ("object" until set).
    void setAppliesToCaption(const QString& word);

    QGroupBox* fraPrintCondition = nullptr;
    QRadioButton* optAlwaysPrint = nullptr;
    QRadioButton* optDoNotPrint = nullptr;
    QRadioButton* optPrintConditionally = nullptr;
    QPushButton* cmdPrintCondition = nullptr;
    QCheckBox* chkPrintInKPanel = nullptr;

    // Never less than 3615 x 990 twips, nor less than its choices need in
    // the language shown: a host shrunk further keeps every choice whole.
    QSize minimumSizeHint() const override;

private:
    void writeValuesToUI();
    void setCriteria(int32_t criteria);
    void cmdPrintCondition_Click();

    std::shared_ptr<clsEventQueue> m_events;
    std::unique_ptr<clsPrintability> m_printability;
    clsZDOSession* m_session = nullptr;
};
