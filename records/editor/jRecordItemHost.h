#pragma once
// What the record modify and record view controls share: one record's
// columns as a form of field items, found by column name, never by
// position. The items stand one under the other in a form that fits their
// texts, or where their columns' stored bounds say, as the layout editor
// left them. A host that shows the design's preview places it beside them.
//
// A host that is not on screen builds nothing: it keeps the columns, the
// last row shown and the editable state, and builds its items (showing that
// row) when it is first shown or first asked for an item, an entry or the
// entered values. Through its functions a hidden host behaves as if it had
// built its items at once.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"
#include "records/editor/clsRecordItemList.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class clsDropDownLists;
class jPictureEntry;
class jRecordItem;

class jRecordItemHost : public QWidget {
    Q_OBJECT
public:
    ~jRecordItemHost() override;
    // The value lists the columns' formats name (the record view's).
    void setDropDownLists(std::shared_ptr<clsDropDownLists> lists);
    // One item per column, labelled, limited and hidden as the column's
    // attributes say (found by column name), in the order of the
    // attributes' form positions where they have one.
    // Picture columns (binary) get a picture item. Built at once while the
    // host is on screen, else when first needed. The attributes (none: no
    // column described) may be shared by several hosts: the host and its
    // items keep them as they are, without copies of their own.
    // columnTypes gives the table's data types by column name: a date or
    // time column the attributes do not describe still gets a date item,
    // which stores the date read in the user's format rather than the
    // text typed (which a server would read in its own date style).
    void setColumns(const QStringList& columns, std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes,
                    const QStringList& pictureColumns = {}, const QHash<QString, int32_t>& columnTypes = {});
    // True: the next setColumns puts each item (caption and input) where
    // its column's stored bounds say, and the items without stored bounds
    // below them; false: the items stand one under the other.
    void setStoredPlaces(bool on) { m_storedPlaces = on; }
    bool usesStoredPlaces() const { return m_storedPlaces; }
    // Shown at once while the host is on screen, else kept until it is.
    void showRow(const clsKeyedTable::Row* row, const QStringList& columns);
    // Empties the items; for a new record the columns' default values
    // are entered.
    void clearEntries(bool withDefaults = false);
    void setEditable(bool editable);
    // The drop-downs again from their lists, after a list learned an entry.
    void refillLists();
    QLineEdit* entry(const QString& column) const;
    jPictureEntry* pictureEntry(const QString& column) const;
    jRecordItem* item(const QString& column) const;
    // The items are built and show the last row (what a hidden host left
    // for later is done now).
    void catchUp() const;
    bool hasPendingWork() const { return m_columnsPending || m_rowPending; }

    // The picture "&Copy Picture" took, which the record data panel hands
    // from one control to the other when it switches.
    const QByteArray& getCopiedImage() const { return m_copiedPicture; }
    void setCopiedImage(const QByteArray& picture) { m_copiedPicture = picture; }
    // The menu of a picture item, built for that item as it pops up (a
    // right click, or Shift+F10 or the menu key on the item).
    virtual std::unique_ptr<QMenu> pictureMenu(jRecordItem* item) = 0;

protected:
    explicit jRecordItemHost(QWidget* parent);
    // A new item, for the host to connect to.
    virtual void itemAdded(jRecordItem*) {}
    // The form mode: a host may put a widget to the right of the items.
    QHBoxLayout* sideLayout() const { return m_side; }
    // The host places its preview: in the form mode beside the items; at
    // stored places given the room in twips and the number of picture
    // items. Returns where it stands in pixels (empty for none or the form
    // mode).
    virtual QRect placePreview(bool, int32_t, int32_t, int32_t) { return {}; }
    // After showRow.
    virtual void rowShown(const clsKeyedTable::Row*, const QStringList&) {}
    int dpi() const { return logicalDpiX(); }
    // The columns are kept for a build still to come.
    bool itemsPending() const { return m_columnsPending; }
    void showEvent(QShowEvent* event) override;

    // The items, one per column, found by column name.
    clsRecordItemList common;
    std::shared_ptr<clsDropDownLists> m_lists;
    QByteArray m_copiedPicture;
    bool m_editable = false;
    // The items show stored values formatted by their columns' attributes
    // (a host whose items are never entered).
    bool m_showFormatted = false;

private:
    void buildItems(const QStringList& columns,
                    const std::shared_ptr<const std::vector<clsZDOColumnAttributes>>& attributes,
                    const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes);
    void removeItems();
    void applyRow(const clsKeyedTable::Row* row, const QStringList& columns);
    void placeStoredItems();
    // Items made after the window's other controls would come last in its
    // Tab order, after every control below the form: they take the form's
    // place, after the last control before it.
    void placeInTabOrder();

    // What a hidden host was given and has not built or shown yet.
    struct PendingColumns {
        QStringList columns;
        std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes;
        QStringList pictureColumns;
        QHash<QString, int32_t> columnTypes;
        bool storedPlaces = false;
    };
    PendingColumns m_pendingColumns;
    bool m_columnsPending = false;
    clsKeyedTable::Row m_pendingRow;
    QStringList m_pendingRowColumns;
    bool m_pendingRowNull = true;
    bool m_rowPending = false;

    QFormLayout* m_form = nullptr;
    QHBoxLayout* m_side = nullptr;
    // The boxes of the items while they stand at stored places.
    std::vector<QWidget*> m_frames;
    bool m_storedPlaces = false;
};
