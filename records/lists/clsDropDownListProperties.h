#pragma once
// The entries of one drop-down value list and the rules that govern them:
// sorted or not, whether a typed text outside the list is allowed, and
// whether such a text is learned into the list. Entries are unique under
// exact comparison ("Red" and "red" are two entries).
#include "core/taggedtext/infPersistent.h"

#include <QStringList>

class clsDropDownListProperties : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDropDownListProperties"); }
    QString getSaveTag() const override { return QStringLiteral("DropDownListProperties"); }
    QString writeObject() const override;
    // Reads the rules, and the entries only when their number agrees with
    // the stored count (a damaged list reads as empty, never half).
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Trimmed of blanks; false for an empty or already present text.
    bool addListEntry(const QString& text);
    void clearList() { m_entries.clear(); }
    // 1 = first; nothing outside the list.
    void removeListEntry(int32_t position);
    const QStringList& getListEntries() const { return m_entries; }
    QString getListEntry(int32_t position) const;
    int32_t getNumberOfListEntries() const { return int32_t(m_entries.size()); }
    bool doesListEntryExist(const QString& text) const { return m_entries.contains(text); }
    // Ascending by character code (upper case before lower case), stable.
    void sortList();

    bool getSortListAlphabetically() const { return m_sort; }
    void setSortListAlphabetically(bool v) { m_sort = v; }
    bool getAllowNonListEntries() const { return m_allow; }
    void setAllowNonListEntries(bool v) { m_allow = v; }
    bool getAddNonListEntries() const { return m_add; }
    void setAddNonListEntries(bool v) { m_add = v; }
    // The limit of the properties dialog's rows; a list that learned typed
    // entries may hold more.
    static constexpr int32_t getMaxListEntries() { return 100; }

    bool isSameAs(const clsDropDownListProperties* other) const;

private:
    QStringList m_entries;
    bool m_sort = false;
    bool m_allow = false;
    bool m_add = false;
};
