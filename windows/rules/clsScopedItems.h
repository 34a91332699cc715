#pragma once
// The rules or alerts a list control shows, kept by ID beside the control's
// entries (which carry only names and IDs), with the steps the access rule
// and alert lists share: reading the control's entries from the store, and
// the entries' add, edit and delete, each done in the company file first.
#include "core/collections/clsItemDescList.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modL10.h"
#include "widgets/lists/jItemDescList.h"

#include <QHash>
#include <functional>
#include <memory>
#include <optional>

template <class T>
class clsScopedItems {
public:
    using Ptr = std::shared_ptr<T>;
    using Reader = std::function<std::optional<QList<Ptr>>(clsAdminDBIRes&)>;

    // Reads the items (read gives nothing for a list type that lists
    // nothing) and gives the control's entries, one for each. A store that
    // cannot be read says so.
    void reload(clsItemDescList& entries, const Reader& read, const QString& unreadable)
    {
        m_items.clear();
        const auto res = modRuleWindows::resources();
        std::optional<QList<Ptr>> items = QList<Ptr>();
        if (res && read)
            items = read(*res);
        if (!items)
            modRuleWindows::showStoreError(res.get(), unreadable);
        entries.clearList();
        for (const Ptr& item : items.value_or(QList<Ptr>())) {
            if (!item)
                continue;
            entries.addItem(item->name, nullptr, item->id);
            m_items.insert(item->id, item);
        }
    }

    Ptr of(const ItemDescPtr& entry) const { return entry ? m_items.value(entry->getID()) : nullptr; }

    QList<Ptr> inListOrder(const jItemDescList* list) const
    {
        QList<Ptr> out;
        const auto& entries = list->getItemDescList();
        for (int32_t i = 1; entries && i <= entries->getNumberOfItemDescs(); ++i)
            if (const Ptr item = of(entries->getItemDescAtPosition(i)))
                out.append(item);
        return out;
    }

    // A new item named like the entry; runDialog stores it.
    bool add(const ItemDescPtr& entry, const std::function<bool(T&)>& runDialog)
    {
        auto item = std::make_shared<T>();
        item->name = entry->getName();
        if (!runDialog(*item))
            return false;
        m_items.insert(item->id, item);
        return named(entry, *item);
    }

    bool edit(const ItemDescPtr& entry, const std::function<bool(T&)>& runDialog)
    {
        const Ptr item = of(entry);
        return item && runDialog(*item) && named(entry, *item);
    }

    // After the user said yes: erase removes it from the company file.
    bool remove(const ItemDescPtr& entry, const std::function<bool(clsAdminDBIRes&, int32_t)>& erase,
                const QString& fallback)
    {
        const int32_t id = entry->getID();
        if (!modRuleWindows::store([&](clsAdminDBIRes& res) { return erase(res, id); }, fallback))
            return false;
        m_items.remove(id);
        return true;
    }

private:
    static bool named(const ItemDescPtr& entry, const T& item)
    {
        entry->setID(item.id);
        entry->setName(item.name);
        return true;
    }

    QHash<int32_t, Ptr> m_items;
};
