#pragma once
// What the company's resource list panels share: the item list with Add,
// Edit and Delete on the left (its handlers are the panel's), the
// setup-changed flag, and the event queue that is locked while the panel
// fills itself so that the list's selection events do not redraw halfway.
#include "core/collections/clsItemDesc.h"

#include <QWidget>
#include <functional>
#include <memory>

class QHBoxLayout;
class clsAdminDBIRes;
class clsEventQueue;
class clsItemDescList;
class jItemDescList;

class jAdminResListPanel : public QWidget {
    Q_OBJECT
public:
    // Set by every accepted add, edit or delete; never set back.
    bool isSetupChanged() const { return m_setupChanged; }

    jItemDescList* jItemDescList1 = nullptr;

signals:
    void setupChanged();

protected:
    struct Captions {
        QString header;
        QString addTip;
        QString editTip;
        QString deleteTip;
    };

    explicit jAdminResListPanel(QWidget* parent);

    // Under the lock: the captions, the entries (none: the list stays as
    // it is), the entry of that ID selected and shown.
    void fillPanel(const Captions& captions, const clsItemDescList* entries, int32_t selectID);
    void markChanged();
    // After the user confirmed: checks the right to change the company setup
    // and runs remove on the open company's store; a refusal is shown with
    // the store's text. True when it was removed.
    bool removeFromStore(const std::function<bool(clsAdminDBIRes&)>& remove, const QString& fallback);

    virtual void setUIForSelectedItem(const ItemDescPtr& item) = 0;
    virtual void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) = 0;
    virtual void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) = 0;
    virtual void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) = 0;

    // The list sits first; the panel adds its own part to the right.
    QHBoxLayout* m_layout = nullptr;
    std::shared_ptr<clsEventQueue> m_eventQueue;

private:
    void connectList();

    bool m_setupChanged = false;
};
