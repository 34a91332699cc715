#include "records/forms/modRecordFormDialogs.h"

#include "records/forms/frmAutoTabOrder.h"
#include "records/forms/frmZDORecordView.h"

namespace modRecordFormDialogs {

bool showTabOrderDialog(clsZDORecordView* view, QWidget* parent)
{
    if (!view || view->getColumnAttributesList().getNumberOfItems() == 0)
        return false;
    frmZDORecordView dialog(parent);
    dialog.initializeFormat(view);
    dialog.exec();
    return dialog.isFormatModified();
}

int32_t showAutoTabOrderDialog(QWidget* parent)
{
    frmAutoTabOrder dialog(parent);
    dialog.exec();
    return dialog.getColumnOrderStyle();
}

} // namespace modRecordFormDialogs
