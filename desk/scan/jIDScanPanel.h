#pragma once
// The scanner frame of the Records tab: "Scan" fills the record being
// added (a new one when none is) from a scanned ID document, "..." opens
// the group's scanner configuration, and while the scanner is loaded with
// automatic feed on, a document fed while a record is being added or
// changed is scanned into it without a button press.
#include "desk/clsCardholderGroupBinding.h"
#include "operator/window/infDeskWindows.h"

#include <QWidget>

class QPushButton;
class QTimer;
class jDBEditor;

class jIDScanPanel : public QWidget, public infIDScanPanel {
    Q_OBJECT
public:
    explicit jIDScanPanel(jDBEditor* editor, QWidget* parent = nullptr);

    void setGroup(const CardholderGroupPtr& group);

    // infIDScanPanel
    QWidget* panelWidget() override { return this; }
    QPushButton* scanButton() const override { return cmdScanDocument; }
    QPushButton* settingsButton() const override { return cmdScannerSetup; }
    void setBadge(std::shared_ptr<clsDocument> document, bool linked,
                  std::function<bool(QString& error)> saveDocument) override;
    void setScanPermission(std::function<bool()> mayScan) override { m_mayScan = std::move(mayScan); }
    void refreshFeedTimer() override;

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
