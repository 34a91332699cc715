#pragma once
// The magnetic stripe dialog, as the document's stripe is edited: the
// dialogs layer installs it.
#include <QWidget>
#include <memory>

class clsDocument;

class infMagStripeEditor {
public:
    static constexpr const char* serviceName = "infMagStripeEditor";
    virtual ~infMagStripeEditor() = default;
    // Edits the document's stripe; true when the user confirmed and the
    // stripe took the edited values.
    virtual bool editMagStripe(const std::shared_ptr<clsDocument>& document, QWidget* parent) = 0;
};
