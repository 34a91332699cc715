#pragma once
// The record form's dialogs, each loaded, shown modally, read back and
// closed: the tab order of a record view and its automatic order, and the
// drop-down value lists.
#include <cstdint>

#include <QString>

class QWidget;
class clsDocument;
class clsDropDownLists;
class clsZDORecordView;

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace modRecordFormDialogs {

// "Customize Layout" on the record view (edited in place) for a table of
// those columns, showing those values beside the design's preview (none
// shows none); true when OK kept the layout, false when Cancel put the
// view back as it was.
bool showRecordViewCustomizationDialog(clsZDORecordView* view, const QStringList& columns,
                                       const QStringList& pictureColumns, const QHash<QString, QVariant>& values,
                                       const std::shared_ptr<clsDocument>& document, QWidget* parent);

// True when OK wrote a (possibly unchanged) order into the view.
bool showTabOrderDialog(clsZDORecordView* view, QWidget* parent);
// 2 across then down, 3 down then across, 0 on Cancel.
int32_t showAutoTabOrderDialog(QWidget* parent);
// The drop-down list dialogs, which store into the lists themselves on OK:
// true after OK; false on Cancel, without lists or on a (silent) failure.
// Drop-Down Lists Setup over the lists.
bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* parent);
// Drop-Down List Properties of the list of that name, or of a new one when
// none bears it.
bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName, QWidget* parent);

} // namespace modRecordFormDialogs
