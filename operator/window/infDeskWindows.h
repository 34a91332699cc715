#pragma once
// What the operator window opens of the visitor desk's windows, which sit
// above it: the Logs window and the ID-document scanner frame. The program
// installs them; the window asks for them when it is built and when the
// command runs.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class QWidget;
class clsDocument;
class jDBEditor;

// The scanner frame ("Scan" and "...") over a record editor.
class infIDScanPanel {
public:
    virtual ~infIDScanPanel() = default;
    virtual QWidget* panelWidget() = 0;
    virtual QPushButton* scanButton() const = 0;
    virtual QPushButton* settingsButton() const = 0;
    // The badge document whose scanner settings and field mapping a scan
    // uses (nullptr: none), whether its data session reads its table, and
    // how a changed mapping is written back (false with the reason, left
    // empty when the store has shown it).
    virtual void setBadge(std::shared_ptr<clsDocument> document, bool linked,
                          std::function<bool(QString& error)> saveDocument) = 0;
    // Asked when a scan starts; on false (the check has told the user why)
    // nothing is scanned.
    virtual void setScanPermission(std::function<bool()> mayScan) = 0;
    // Starts or stops the automatic feed as the scanner settings say.
    virtual void refreshFeedTimer() = 0;
};

class infDeskWindows {
public:
    static constexpr const char* serviceName = "infDeskWindows";
    virtual ~infDeskWindows() = default;

    // The Logs window over the group's log at the location, modal. When the
    // user asks for a logged person's record the window closes and
    // viewRecord gets the person's group and cardholder ID.
    virtual void showLogView(QWidget* owner, int32_t cardSourceID, int32_t locationID,
                             std::function<void(int32_t cardSourceID, const QString& cardHolderID)> viewRecord) = 0;
    // A scanner frame that fills the editor's record, owned by parent.
    virtual infIDScanPanel* createIDScanPanel(jDBEditor* editor, QWidget* parent) = 0;
};
