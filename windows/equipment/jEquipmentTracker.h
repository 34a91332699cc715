#pragma once
// The Equipment In/Out tab: one equipment transaction at a time, as three
// pages. The items' ID tags are entered; the carrier's card ID is scanned
// or typed and found in the selected cardholder group; the summary shows
// the carrier and the items, and Check In or Check Out runs the company's
// alerts for the carrier, then writes one person log entry with one
// equipment entry per item (all in one transaction) and shows the outcome.
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/equipment/jEquipmentTrackList.h"
#include "visitor/rules/clsAdminResAlert.h"

#include <QDateTime>
#include <QSize>
#include <QWidget>
#include <array>
#include <QSet>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTimer;
class jHVMessenger;

class jEquipmentTracker : public QWidget {
    Q_OBJECT
public:
    enum Page { EntryPage = 0, CarrierPage, SummaryPage };
    static constexpr int32_t kCheckIn = 6;
    static constexpr int32_t kCheckOut = 7;

    explicit jEquipmentTracker(QWidget* parent = nullptr);

    // The group the carrier is looked up in and this desk's location; an
    // open transaction is discarded.
    void initializeEquipmentTracker(CardholderGroupPtr group, int32_t locationID);
    void resetUI();
    void setSubmitTimerInterval(int32_t milliseconds);
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    Page getPage() const { return m_page; }
    // The carrier's ID as the found record holds it.
    QString getCarrierID() const { return m_carrierID; }
    // 6 check in, 7 check out, 0 none (no log), -1 mixed.
    int32_t getSuggestedAction() const;
    bool isBusy() const { return m_busy; }

    jEquipmentTrackList* jEquipmentTrackList1 = nullptr;
    QStackedWidget* stkPages = nullptr;
    QGroupBox* fraCarrierScan = nullptr;
    QLineEdit* txtKeyFieldValueScan = nullptr;
    QTimer* tmrCarrierScan = nullptr;
    QGroupBox* fraSummary = nullptr;
    std::array<QLabel*, 8> lblFieldName{};
    std::array<QLabel*, 8> lblFieldData{};
    // The cardholder's photo on the summary page.
    QLabel* picPhoto = nullptr;
    static constexpr QSize kPhotoSize{96, 120};
    QListWidget* lstEquipment = nullptr;
    QLineEdit* txtComments = nullptr;
    QPushButton* cmdCheckIn = nullptr;
    QPushButton* cmdCheckOut = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblOutcome = nullptr;
    jHVMessenger* jhvmEquipmentMessenger = nullptr;

signals:
    // A carrier's ID is about to be looked up: the host may choose the
    // group it belongs to (initializeEquipmentTracker then keeps the
    // transaction).
    void CarrierScanSubmit(const QString& carrierID);
    // The carrier's transaction is over (Back from the summary, Cancel, or
    // a check-in or check-out done): the host may go back to the group it
    // had before the carrier's ID chose another.
    void ReleaseCardSource();

public slots:
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdCheckIn_Click();
    void cmdCheckOut_Click();

protected:
    // An access key pressed in a text box (the ID boxes, the comments) is
    // no typing: the wizard's command
    // whose key it is acts (nothing when it is off), another goes to the
    // window, and the key never becomes part of an ID submitted.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(Page page);
    void setPageControls();
    // The user starts the next entry: the last one's outcome is taken away.
    void startNextEntry();
    void showSummaryPage();
    void showReportFields();
    void startTransaction(int32_t action);
    void completeTransaction(bool alertsAcknowledged);
    void setTransactionButtonsEnabled(bool enabled);
    void releaseCardSource();
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    CardholderGroupPtr m_group;
    int32_t m_locationID = 0;
    Page m_page = EntryPage;
    QString m_carrierID;
    bool m_busy = false;
    bool m_carrierLookup = false;
    int32_t m_action = 0;
    // The items the summary showed in (by ID): lent only while still in;
    // and those it showed out: taken back only while still out.
    mutable QSet<int32_t> m_shownIn;
    mutable QSet<int32_t> m_shownOut;
    std::function<QDateTime()> m_clock;
};
