#pragma once
// The Print dialog of a design document, which lives with the operator's
// print windows above the designer: the main window's File > Print asks for
// it through this service. The
// dialog writes copies, start cell, quantity column and record selection
// into the document as they change and runs the print job itself.
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class clsDocument;

class infPrintDialogs {
public:
    static constexpr const char* serviceName = "infPrintDialogs";
    struct Result {
        // True only when a print job ran to its end (a stopped, cancelled
        // or failed job is not printed).
        bool printed = false;
        bool previewed = false;
        // The document's print settings changed: mark it as needing saving.
        bool modified = false;
    };
    virtual ~infPrintDialogs() = default;
    virtual Result showPrintDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner) = 0;
    // The Print dialog over the print selection a record editor has just
    // set: it offers no record selection of its own. The dialog names the
    // records by listedPlaces, the places the editor's list shows them at
    // ("6,18", of listedRows), when given: a list sorted by a click on a
    // heading places them otherwise than the design's order.
    virtual Result printSelectedRecords(const std::shared_ptr<clsDocument>& document, QWidget* owner,
                                        const QString& listedPlaces = {}, int32_t listedRows = 0) = 0;
};
