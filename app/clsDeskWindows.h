#pragma once
// The visitor desk's Logs window and ID-scanner frame, as the operator
// window opens them.
#include "operator/window/infDeskWindows.h"

class clsDeskWindows : public infDeskWindows {
public:
    void showLogView(QWidget* owner, int32_t cardSourceID, int32_t locationID,
                     std::function<void(int32_t cardSourceID, const QString& cardHolderID)> viewRecord) override;
    infIDScanPanel* createIDScanPanel(jDBEditor* editor, QWidget* parent) override;
};
