#pragma once
// A list editor: the item list with Add, Edit and Delete on the left (its
// handlers are the panel's), the changed flag, and the event queue that is
// locked while the panel fills itself so that the list's selection events
// do not redraw halfway. The panel adds its own part to the right.
#include "core/collections/clsItemDesc.h"

#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QGroupBox;
class QHBoxLayout;
class clsEventQueue;
class clsItemDescList;
class jItemDescList;

class jListEditorPanel : public QWidget {
    Q_OBJECT
public:
    // Set by every accepted add, edit or delete; never set back.
    bool isSetupChanged() const { return m_setupChanged; }

    jItemDescList* jItemDescList1 = nullptr;

    // At least the design's smallest size, and as large as the list's
    // buttons and the panel's own part need in the language shown.
    QSize minimumSizeHint() const override;

signals:
    void setupChanged();

protected:
    struct Captions {
        QString header;
        QString addTip;
        QString editTip;
        QString deleteTip;
        // The name a new entry starts with, numbered to be unique (none:
        // the add handler names it).
        QString baseName = QString();
    };
    // What entries without a single one do to the list.
    enum class WhenEmpty { KeepList, ClearList };

    // With frameName, the list and the panel's own part sit in a group box
    // of that name (without a title) filling the panel.
    explicit jListEditorPanel(QWidget* parent, const char* frameName = nullptr);

    // The design's smallest size of the panel (see minimumSizeHint).
    void setDesignedMinimum(const QSize& size) { m_designedMinimum = size; updateGeometry(); }

    // Under the lock: the captions, the entries (none, or none in them
    // while whenEmpty keeps the list: the list stays as it is), the entry of
    // that ID selected and shown.
    void fillPanel(const Captions& captions, const clsItemDescList* entries, int32_t selectID,
                   WhenEmpty whenEmpty = WhenEmpty::KeepList);
    void markChanged();
    // The selected entry is shown however the selection moves (the arrow
    // keys too), not only when an entry is clicked.
    void followSelection();

    virtual void setUIForSelectedItem(const ItemDescPtr& item) = 0;
    virtual void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) = 0;
    virtual void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) = 0;
    virtual void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) = 0;

    // The list sits first; the panel adds its own part to the right.
    QHBoxLayout* m_layout = nullptr;
    // The group box around the list and the panel's part (nullptr without).
    QGroupBox* m_frame = nullptr;
    std::shared_ptr<clsEventQueue> m_eventQueue;

private:
    void connectList();

    bool m_setupChanged = false;
    QSize m_designedMinimum{200, 133};
};
