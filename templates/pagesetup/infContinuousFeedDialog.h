#pragma once
// The Continuous Feed wizard, which lives above the data layer: page setup
// asks it to turn a template into one column of labels on a strip of paper
// the chosen printer offers. On Finish the template, the display unit and
// the printer name come back changed; otherwise nothing changes.
#include <QString>
#include <cstdint>

class QWidget;
class clsTemplateInfo;

class infContinuousFeedDialog {
public:
    static constexpr const char* serviceName = "infContinuousFeedDialog";
    virtual ~infContinuousFeedDialog() = default;
    virtual bool showContinuousFeedDialog(clsTemplateInfo& templateInfo, int32_t& displayUnit, QString& printerName,
                                          QWidget* owner) = 0;
};
