#pragma once
// The entries of a list box or combo box as the model hands them to a
// window: texts with their item data, and the entries to select. The model
// fills one and returns it; the window fills its box from it
// (modListControls::fillBox), so no model code touches a widget.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class clsBoxList {
public:
    struct Entry {
        QString text;
        QVariant data;
        bool operator==(const Entry&) const = default;
    };

    void clear()
    {
        m_entries.clear();
        m_selected.clear();
    }
    // Adds an entry and returns its index.
    int32_t addItem(const QString& text, const QVariant& data = QVariant())
    {
        m_entries.append(Entry{text, data});
        return static_cast<int32_t>(m_entries.size() - 1);
    }
    // Appends the entries and selections of another list after these.
    void append(const clsBoxList& other);
    int32_t count() const { return static_cast<int32_t>(m_entries.size()); }
    // Selects the entry (one more, in a box that selects several); an index
    // outside the list selects nothing.
    void selectIndex(int32_t index);
    bool isAnySelected() const { return !m_selected.isEmpty(); }
    // The last entry selected, or -1.
    int32_t currentIndex() const { return m_selected.isEmpty() ? -1 : m_selected.last(); }
    QString currentText() const;
    // Clears, adds the texts and selects the first.
    void fillWith(const QStringList& texts);
    // The first entry selected when none is.
    void selectFirstWhenNone();

    const QList<Entry>& entries() const { return m_entries; }
    QStringList texts() const;
    const QList<int32_t>& selected() const { return m_selected; }

private:
    QList<Entry> m_entries;
    QList<int32_t> m_selected;
};
