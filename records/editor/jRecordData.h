#pragma once
// The record data panel: a record modify control and a record view control
// in the same place, one of them shown as the record action says (view:
// the view control with the design's preview; add, modify, modify
// several: the modify control). Both show the same record; a switch hands
// the copied picture to the control that becomes active. Only the control
// on screen builds its items and shows each row; the other keeps them until
// it is made current or asked for an item.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"
#include "document/clsDocument.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QStackedLayout;
class clsDropDownLists;
class clsZDORecordView;
class jRecordItemHost;
class jRecordModify;
class jRecordView;

class jRecordData : public QWidget {
    Q_OBJECT
public:
    // The record editor's actions.
    enum RecordAction : int32_t { ActionAdd = 0, ActionModify = 1, ActionView = 2, ActionUpdateSelected = 3 };

    explicit jRecordData(QWidget* parent = nullptr);
    void setDropDownLists(std::shared_ptr<clsDropDownLists> lists);
    // The control on screen builds its items, the other when first needed
    // (see jRecordItemHost::setColumns); both controls and their items
    // share the caller's attributes without copies.
    void setColumns(const QStringList& columns, std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes,
                    const QStringList& pictureColumns = {}, const QHash<QString, int32_t>& columnTypes = {});
    void setStoredPlaces(bool on);
    bool usesStoredPlaces() const;
    // The layout the view control's preview place comes from.
    void setRecordView(clsZDORecordView* view);
    void setDocument(const DocumentPtr& document);
    void setKeyColumn(const QString& column);
    void showRow(const clsKeyedTable::Row* row, const QStringList& columns);
    // Shows the control the action needs; an unchanged action changes
    // nothing.
    void reconfigureUIForRecordAction(int32_t action);
    int32_t getRecordAction() const { return m_action; }
    jRecordItemHost* activeControl() const;
    // Only the view control shows a preview.
    void showHideDocumentPreview(bool show);

    jRecordModify* jrmRecordsControl = nullptr;
    jRecordView* jrvRecordsControl = nullptr;

signals:
    // A list learned an entry in the modify control.
    void dropDownListsChanged();

private:
    void setActiveRecordControl(jRecordItemHost* control);

    QStackedLayout* m_stack = nullptr;
    int32_t m_action = ActionView;
};
