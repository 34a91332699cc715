#pragma once
// The record view of a data session: the ordered column attributes (field
// order on the record form, tab order and grid order), the drop-down value
// lists its text columns offer, where the badge preview sits on the record
// form (a box of the same stored form as the columns') and whether the form
// places its fields at default positions. Block
// "RecordView". While AutoUpdate is on, the view follows its command's
// columns after every change of the command.
#include "core/collections/clsEventQueue.h"
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/session/infZDORecordView.h"

class clsZDORecordView : public infZDORecordView {
public:
    clsZDORecordView();
    ~clsZDORecordView() override { setActiveCommand(nullptr); }

    QString className() const override { return QStringLiteral("clsZDORecordView"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // Deep copy of the attributes, drop-down lists, preview bounds, default
    // positions flag and AutoUpdate; never the active command.
    bool assignObject(const infPersistent& other) override;
    bool isSameAs(const clsZDORecordView* other) const;
    bool areColumnAttributesListSame(const clsZDOColumnAttributesList* list) const { return m_list.isSameAs(list); }

    void setUseDefaultPositions(bool v) { m_useDefaultPositions = v; }
    bool getUseDefaultPositions() const { return m_useDefaultPositions; }
    void renameTable(const QString& oldName, const QString& newName) override { m_list.renameTable(oldName, newName); }
    void renameColumn(const QString& table, const QString& oldName, const QString& newName) override
    {
        m_list.renameColumn(table, oldName, newName);
    }
    // False while a synchronisation of this view runs, or without columns.
    bool synchronize(const clsZDOXColumnList* columns) override;

    // The drop-down lists' stored block, kept as read until the lists have
    // a class of their own here; none gives the empty collection.
    void setDropDownListsBlock(const QString& block);
    QString getDropDownListsBlock() const { return m_dropDownLists; }

    clsZDOColumnAttributesList& getColumnAttributesList() { return m_list; }
    const clsZDOColumnAttributesList& getColumnAttributesList() const { return m_list; }
    clsZDOColumnAttributesList::Entry getColumnAttributes(const QString& name) const { return m_list.getColumnAttributes(name); }
    clsZDOColumnAttributesList::Entry getColumnAttributesAtIndex(int32_t index) const
    {
        return m_list.getColumnAttriubtesAtIndex(index);
    }
    bool doesColumnExistInColumnAttributesList(const QString& name) const
    {
        return m_list.doesColumnExistInColumnAttributesList(name);
    }
    int32_t getColumnAttributePosition(const QString& name) const { return m_list.getColumnAttributePosition(name); }
    // A column's value as the record windows show it and designs print it:
    // its display text, formatted by the column's attributes where the view
    // has them.
    QString getFormattedData(const QString& column, const QVariant& value) const;
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    bool swapColumnPositions(const QString& name1, const QString& name2);
    bool repositionColumnByName(const QString& name, int32_t newPosition);
    bool repositionColumn(int32_t position, int32_t newPosition) { return m_list.repositionColumn(position, newPosition); }
    bool repositionColumnBounds(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height)
    {
        return m_list.repositionColumnBounds(name, left, top, width, height);
    }
    std::shared_ptr<clsZDOXColumnList> getOrderedColumnList(const clsZDOXColumnList* columns) const
    {
        return m_list.getOrderedColumnList(columns);
    }
    std::shared_ptr<clsZDOXColumnList> getVisibleColumnList(const clsZDOXColumnList* columns) const
    {
        return m_list.getVisibleColumnList(columns);
    }

    void setActiveCommand(clsZDOCommand* command) override;
    clsZDOCommand* getActiveCommand() const { return m_command; }
    void setAutoUpdate(bool on) override { m_autoUpdate = on; }
    bool getAutoUpdate() const { return m_autoUpdate; }
    clsColumnBounds& getPreviewBounds() { return m_preview; }
    const clsColumnBounds& getPreviewBounds() const { return m_preview; }
    void setPreviewBounds(const clsColumnBounds* bounds);
    void setPreviewDimensions(int32_t left, int32_t top, int32_t width, int32_t height)
    {
        m_preview.setBounds(left, top, width, height);
    }

    void commandModified() override;

private:
    clsZDOColumnAttributesList m_list;
    clsColumnBounds m_preview;
    QString m_dropDownLists;
    QString m_error;
    bool m_autoUpdate = false;
    bool m_useDefaultPositions = true;
    std::shared_ptr<clsEventQueue> m_queue = std::make_shared<clsEventQueue>();
    clsZDOCommand* m_command = nullptr;
};
