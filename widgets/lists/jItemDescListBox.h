#pragma once
// The names of an item-description list in a plain list box. A double-click
// hands the entry to the host to edit (editItem), rebuilds the rows and
// announces the entry then selected (selectItem).
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QListWidget;
class clsEventQueue;

class jItemDescListBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kMinimumTwips = 100;

    explicit jItemDescListBox(QWidget* parent = nullptr);
    ~jItemDescListBox() override;

    void setItemDescList(const clsItemDescList* list);
    const ItemDescListPtr& getItemDescList() const { return m_itemDescList; }
    ItemDescPtr getSelectedItem() const;
    void setSelectedFromID(int32_t id);
    void setSelectedFromName(const QString& name);
    QList<QWidget*> getControls() const;
    const std::shared_ptr<clsEventQueue>& eventQueue() const { return m_eventQueue; }

    QListWidget* lstItemDescs = nullptr;

public slots:
    void lstItemDescs_DblClick();

signals:
    void selectItem(ItemDescPtr& item);
    void editItem(ItemDescPtr& item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillListBox();

    ItemDescListPtr m_itemDescList;
    std::shared_ptr<clsEventQueue> m_eventQueue;
};
