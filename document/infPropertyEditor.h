#pragma once
// The property dialog of a design object kind, as the object wrapper uses
// it. The dialogs live in the designer; each kind hands out its own.
#include <memory>

class clsDocument;
class clsObject;

class infPropertyEditor {
public:
    virtual ~infPropertyEditor() = default;
    virtual void setDocument(std::shared_ptr<clsDocument> document) = 0;
    // Keeps the wrapper being edited and fills the controls from a copy.
    virtual void setOriginalObject(std::shared_ptr<clsObject> object) = 0;
    virtual void disableApply(bool disable) = 0;
    // Shows the dialog modally and returns when it is closed.
    virtual void showModal() = 0;
    virtual bool isAccepted() const = 0;
    // Releases the dialog's controls after use.
    virtual void unload() = 0;
};
