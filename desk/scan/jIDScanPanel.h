#pragma once
// The scanner frame of the Records tab: "Scan ID" fills the record being
// added (a new one when none is) from a scanned ID document, "..." opens
// the group's scanner configuration, and while the scanner is loaded with
// automatic feed on, a document fed while a record is being added or
// changed is scanned into it without a button press.
#include "desk/clsCardholderGroupBinding.h"

#include <QWidget>

class QPushButton;
class QTimer;
class jDBEditor;

class jIDScanPanel : public QWidget {
    Q_OBJECT
public:
    explicit jIDScanPanel(jDBEditor* editor, QWidget* parent = nullptr);

    void setGroup(CardholderGroupPtr group);
    // Starts or stops the feed timer as the settings say.
    void refreshFeedTimer();

    QPushButton* cmdScan = nullptr;
    QPushButton* cmdScannerSettings = nullptr;
    QTimer* tmrFeed = nullptr;

    void cmdScan_Click();
    void cmdScannerSettings_Click();

signals:
    // The group's record view changed (the field mapping was set).
    void recordViewChanged();

private:
    void tmrFeed_Timer();
    std::shared_ptr<class infScanner> scanner() const;

    jDBEditor* m_editor;
    CardholderGroupPtr m_group;
    bool m_scanning = false;
};
