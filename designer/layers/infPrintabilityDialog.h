#pragma once
// The Print Condition dialog, which lives above the data layer: whether a
// layer or an object prints always, never or for the records that match a
// condition, and whether it goes to the black (K) panel. The layers window
// and the property dialogs ask for it through this service.
#include <QString>

class QWidget;
class clsPrintability;
class clsZDOSession;

class infPrintabilityDialog {
public:
    static constexpr const char* serviceName = "infPrintabilityDialog";
    virtual ~infPrintabilityDialog() = default;
    // title empty: "Print Condition"; appliesTo: the word the choices name
    // ("layer", "object"). The record changes only on Ok (true).
    virtual bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                        clsPrintability& printability, QWidget* owner) = 0;
};
