#pragma once
// The record form's dialogs, each loaded, shown modally, read back and
// closed: the tab order of a record view and its automatic order.
#include <cstdint>

class QWidget;
class clsZDORecordView;

namespace modRecordFormDialogs {

// True when OK wrote a (possibly unchanged) order into the view.
bool showTabOrderDialog(clsZDORecordView* view, QWidget* parent);
// 2 across then down, 3 down then across, 0 on Cancel.
int32_t showAutoTabOrderDialog(QWidget* parent);

} // namespace modRecordFormDialogs
