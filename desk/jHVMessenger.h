#pragma once
// The message area of the visitor main window: it runs the alerts of a
// check-in or check-out one by one, each waiting for Acknowledge (with its
// clearance code where the alert asks for one, typed in a masked box) or
// Cancel. Waiting is a state of the panel, not a loop: the window learns
// the outcome through alertsFinished.
#include "visitor/rules/clsAdminResAlert.h"

#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class jHVMessenger : public QWidget {
    Q_OBJECT
public:
    explicit jHVMessenger(QWidget* parent = nullptr);

    // Shows the first alert; an empty list finishes at once.
    void showAlerts(const QList<AdminResAlertPtr>& alerts);
    bool isWaiting() const { return m_current >= 0; }
    AdminResAlertPtr currentAlert() const;

    QGroupBox* fraMessages = nullptr;
    QLabel* lblAccessStatus = nullptr;
    QLabel* lblMessages = nullptr;
    QLabel* lblClearanceCode = nullptr;
    QLineEdit* txtClearanceCode = nullptr;
    QPushButton* cmdAlertAck = nullptr;
    QPushButton* cmdCancel = nullptr;

signals:
    // True when every alert was acknowledged, false when one was cancelled.
    void alertsFinished(bool acknowledged);

public slots:
    void cmdAlertAck_Click();
    void cmdCancel_Click();

private:
    void showCurrent();
    void finish(bool acknowledged);

    QList<AdminResAlertPtr> m_alerts;
    int m_current = -1;
};
