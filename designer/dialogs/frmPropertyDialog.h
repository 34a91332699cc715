#pragma once
// What every object property dialog shares: the edited object and a deep
// working copy of it, the tab strip, and Ok, Cancel, Apply and Help. The
// controls are filled from the object and read back into the working copy;
// the object itself changes only on Ok or Apply, and the dialog reports
// whether it changed at all, so the caller records one undo step for every
// Apply and the Ok of one showing (an applied change is never left without
// its step, even when the dialog ends with Cancel).
#include "document/clsObject.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class QPushButton;
class QTabWidget;
class clsEventQueue;
class jPrintability;

class frmPropertyDialog : public QDialog {
    Q_OBJECT
public:
    frmPropertyDialog(QWidget* owner, int32_t objectType, int32_t helpContextId);
    ~frmPropertyDialog() override;

    // The document that holds the object (its data session and fields).
    void setDocument(std::shared_ptr<clsDocument> document) { m_document = std::move(document); }
    const std::shared_ptr<clsDocument>& getDocument() const { return m_document; }
    // The display unit of the document that holds the object.
    void setDisplayUnit(int32_t unit) { m_displayUnit = unit; }
    int32_t displayUnit() const { return m_displayUnit; }
    // Keeps the object, takes the working copy and fills every tab from the
    // object. Without an object a default one of the dialog's kind is edited.
    void setOriginalObject(clsObject* object);
    clsObject* getOriginalObject() const { return m_original; }
    // The controls read into the working copy, which is returned.
    clsObject& fetchCurrentObject();
    virtual void disableApply(bool disabled);
    bool isAccepted() const { return m_accepted; }
    // The object is being added: Apply stays disabled for the whole
    // showing, whatever disableApply is told later.
    void setAddingObject(bool adding) { m_adding = adding; }
    void setAccepted(bool accepted) { m_accepted = accepted; }
    // True once Ok or Apply handed values back to the object.
    bool changedObject() const { return m_changed; }

signals:
    // Apply handed the values to the object: the canvas shows it again.
    void objectApplied();

public:
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdHelp = nullptr;
    // The print condition tab (last), on every dialog whose object has one.
    jPrintability* jPrintability1 = nullptr;

protected:
    // Whether the dialog's object carries its own print condition (an
    // object group's members carry theirs).
    virtual bool hasPrintCondition() const { return true; }
    // Adds a tab whose page holds the given widget.
    QWidget* addTab(QWidget* page, QStringView caption);
    virtual void writeValuesToUI(const clsObject& object) = 0;
    virtual void readValuesFromUI(clsObject& object) = 0;
    virtual void savePanelPreferences() {}
    // Whether the shown values may be handed back; a dialog that refuses
    // says why itself.
    virtual bool valuesAreValid() { return true; }
    // True while the controls are being filled: change handlers return.
    bool isFilling() const;
    clsObject& workingCopy() { return m_working; }
    // Ok and Apply: the values handed back to the object; false keeps the
    // dialog open with nothing changed.
    virtual bool handBack();
    void setChangedObject() { m_changed = true; }
    std::shared_ptr<clsEventQueue> queue() const { return m_queue; }
    // Tab goes from the tab bar through the shown page's controls to the
    // buttons and round to the tab bar, Shift+Tab back, whatever order the
    // pages' controls were made in.
    bool focusNextPrevChild(bool next) override;

private:
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    int32_t m_objectType;
    int32_t m_helpContextId;
    int32_t m_displayUnit = 0;
    std::shared_ptr<clsDocument> m_document;
    clsObject* m_original = nullptr;
    std::shared_ptr<clsObject> m_fallback;
    clsObject m_working;
    bool m_accepted = false;
    bool m_adding = false;
    bool m_changed = false;
    bool m_printabilityShown = false;
    std::shared_ptr<clsEventQueue> m_queue;
};
