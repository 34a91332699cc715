#pragma once
// The names of an item-description list in a one-column list view with Add,
// Edit and Delete under it. The host carries each operation out in its
// handler of addItem, editItem or deleteItem and sets succeeded; the control
// then updates its own list and rows and announces the selected entry.
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsEventQueue;

class jItemDescList : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kStripWidthTwips = 2925;
    static constexpr int32_t kStripHeightTwips = 345;
    static constexpr int32_t kGapTwips = 75;

    explicit jItemDescList(QWidget* parent = nullptr);
    ~jItemDescList() override;

    void setItemDescList(const clsItemDescList* list);
    void setColumnHeaderText(const QString& text);
    void setAddCaption(const QString& text);
    void setEditCaption(const QString& text);
    void setDeleteCaption(const QString& text);
    void setAddTooltip(const QString& text);
    void setEditTooltip(const QString& text);
    void setDeleteTooltip(const QString& text);
    const ItemDescListPtr& getItemDescList() const { return m_itemDescList; }
    void setBaseName(const QString& name) { m_baseName = name; }
    QString getBaseName() const { return m_baseName; }
    bool containsItems() const;
    ItemDescPtr getSelectedItem() const;
    int32_t getSelectedIndex() const;
    void setEnabledState(bool enabled);
    void setSelectedFromID(int32_t id);
    void setSelectedFromName(const QString& name);
    void showCommandButtons(bool showAdd, bool showEdit, bool showDelete);
    QList<QWidget*> getControls() const;
    void createItem();
    void editSelectedItem();
    void deleteSelectedItem();
    const std::shared_ptr<clsEventQueue>& eventQueue() const { return m_eventQueue; }

    QTreeWidget* lsvItemDescs = nullptr;
    QFrame* fraButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;

signals:
    void selectItem(ItemDescPtr& item);
    void addItem(ItemDescPtr& item, bool& succeeded);
    void editItem(ItemDescPtr& item, bool& succeeded);
    void deleteItem(ItemDescPtr& item, bool& succeeded);
    void emptyList();
    void ListChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillListView();
    // The buttons' strip at the width its captions need; the control is
    // never narrower.
    void fitButtonStrip();
    void updateButtonStates();
    void fitColumnWidth();
    void selectRow(int32_t position);
    void announceSelected();
    void lsvItemDescs_Click(QTreeWidgetItem* item);
    void lsvItemDescs_DblClick();

    ItemDescListPtr m_itemDescList;
    QString m_baseName;
    std::shared_ptr<clsEventQueue> m_eventQueue;
};
