#pragma once
// The modal "Select Date..." dialog: a month calendar with Ok, Cancel and
// Help. Moving to another month or year keeps the day of the month.
#include <QDialog>
#include <QVariant>

class QCalendarWidget;
class QPushButton;

class frmDateSelector : public QDialog {
    Q_OBJECT
public:
    explicit frmDateSelector(QWidget* parent = nullptr);

    // An empty value shows today.
    void initializeDateSelector(const QVariant& value);
    bool getExitStatus() const { return m_exitStatus; }
    // The selected date as a date-time value (rt::OleDate).
    QVariant getDate() const;

    QCalendarWidget* Calendar1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void Calendar1_PageChanged(int year, int month);

private:
    bool m_exitStatus = false;
};

namespace modDialogs {

// Select Date... opened on the date (today when empty): the chosen date; an
// empty value when not accepted or on a failure, which is reported.
QVariant showDateSelector(const QVariant& date, QWidget* owner);

} // namespace modDialogs
