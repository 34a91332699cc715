#include "operator/print/clsContinuousFeedDialog.h"

#include "document/clsTemplateInfo.h"
#include "operator/print/frmContinuousFeed.h"

bool clsContinuousFeedDialog::showContinuousFeedDialog(clsTemplateInfo& templateInfo, int32_t& displayUnit,
                                                       QString& printerName, QWidget* owner)
{
    frmContinuousFeed wizard(owner);
    wizard.initializeValuesForContinuousFeed(templateInfo, displayUnit, printerName);
    wizard.exec();
    if (!wizard.getExitStatus() || !wizard.getProductInfo())
        return false;
    templateInfo.assignObject(*wizard.getProductInfo());
    displayUnit = wizard.getMeasuringUnit();
    printerName = wizard.getPrinterName();
    return true;
}
