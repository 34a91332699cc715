#pragma once
// The scanner frame of the Records tab: "Scan" fills the record being
// added (a new one when none is) from a scanned ID document, "..." opens
// the group's scanner configuration, and while the scanner is loaded with
// automatic feed on, a document fed while a record is being added or
// changed is scanned into it without a button press.
#include "visitor/groups/clsCardholderGroupBinding.h"
#include <functional>
#include <memory>

#include <QWidget>

class QPushButton;
class QTimer;
class jDBEditor;

class jIDScanPanel : public QWidget {
    Q_OBJECT
public:
    explicit jIDScanPanel(jDBEditor* editor, QWidget* parent = nullptr);

    void setGroup(const CardholderGroupPtr& group);

    QWidget* panelWidget() { return this; }
    QPushButton* scanButton() const { return cmdScanDocument; }
    QPushButton* settingsButton() const { return cmdScannerSetup; }
    // The badge document whose scanner settings and field mapping a scan
    // uses (nullptr: none), whether its data session reads its table, and
    // how a changed mapping is written back (false with the reason, left
    // empty when the store has shown it).
    void setBadge(std::shared_ptr<clsDocument> document, bool linked,
                  std::function<bool(QString& error)> saveDocument);
    // Asked when a scan starts; on false (the check has told the user why)
    // nothing is scanned.
    void setScanPermission(std::function<bool()> mayScan) { m_mayScan = std::move(mayScan); }
    // Starts or stops the automatic feed as the scanner settings say.
    void refreshFeedTimer();

    QPushButton* cmdScanDocument = nullptr;
    QPushButton* cmdScannerSetup = nullptr;
    QTimer* tmrCheckFeed = nullptr;

    void cmdScanDocument_Click();
    void cmdScannerSetup_Click();

signals:
    // The group's record view changed (the field mapping was set).
    void recordViewChanged();

private:
    void tmrCheckFeed_Timer();
    std::shared_ptr<class infScanner> scanner() const;
    class clsZDORecordView* recordView() const;

    jDBEditor* m_editor;
    std::shared_ptr<clsDocument> m_document;
    bool m_linked = false;
    std::function<bool(QString&)> m_saveDocument;
    std::function<bool()> m_mayScan;
    bool m_scanning = false;
};
