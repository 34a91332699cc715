#pragma once
// A mapping from a fixed list of field names (left column, not editable)
// to fields of a database (right column, empty when unmapped). A click on
// a right-hand cell, or F4, Space or Enter there, opens a drop-down of the
// database's fields over the cell; its empty first entry unmaps the field.
// Nothing reaches the host until it reads the grid back.
#include "core/collections/clsTokenValuePairList.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QFocusEvent;
class QMouseEvent;
class QTableWidget;
class clsEventQueue;

class jFieldMapping : public QWidget {
    Q_OBJECT
public:
    explicit jFieldMapping(QWidget* parent = nullptr);

    // Shows a copy of the mapping and offers the names; with autoMap the
    // values still empty are filled from the names that match (by name,
    // then without blanks and "_", then by synonym; each name once, in
    // list order). Values already set are never changed.
    void initializeFieldMapping(const clsTokenValuePairList& mapping, const QStringList& mappableFields, bool autoMap);
    void setColumnHeaders(const QString& fieldHeader, const QString& mappedHeader);
    // Empties the list, then one pair per row in row order.
    void readValuesFromUI(clsTokenValuePairList& mapping) const;
    void writeValuesToUI(const clsTokenValuePairList& mapping, const QStringList& mappableFields);

    QTableWidget* msgFieldMapping = nullptr;
    QComboBox* cboMappableFields = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillMappableFields(const QStringList& names);
    void showMappingList(int row);
    void setMappingListVisible(bool visible);
    void cboMappableFields_Click(int index);
    void cboMappableFields_LostFocus(const QFocusEvent& focus);
    void msgFieldMapping_MouseUp(const QMouseEvent& mouse);
    void msgFieldMapping_Scroll();

    int m_currentRow = -1;
    std::shared_ptr<clsEventQueue> m_eventQueue;
};
