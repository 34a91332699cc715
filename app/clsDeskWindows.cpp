/*
 * Runs the Logs window modally and reports the record picked in it through the caller's callback;
 * also makes the ID-scan panel.
 */
#include "app/clsDeskWindows.h"

#include "desk/logs/frmAdminLogView.h"
#include "desk/scan/jIDScanPanel.h"

#include <optional>
#include <utility>

void clsDeskWindows::showLogView(QWidget* owner, int32_t cardSourceID, int32_t locationID,
                                 std::function<void(int32_t, const QString&)> viewRecord)
{
    // Stays empty when the window closes without a pick, and the callback is then not called.
    std::optional<std::pair<int32_t, QString>> chosen;
    {
        frmAdminLogView window(owner);
        window.initializeLogView(cardSourceID, locationID);
        QObject::connect(&window, &frmAdminLogView::viewRecord, &window,
                         [&window, &chosen](int32_t group, const QString& cardHolderID) {
                             // The values are copied out because they are used after the window is
                             // destroyed; reject() then ends exec().
                             chosen.emplace(group, cardHolderID);
                             window.reject();
                         });
        window.exec();
    }
    // The record is shown once the Logs window is gone.
    if (chosen && viewRecord)
        viewRecord(chosen->first, chosen->second);
}

infIDScanPanel* clsDeskWindows::createIDScanPanel(jDBEditor* editor, QWidget* parent)
{
    return new jIDScanPanel(editor, parent);
}
