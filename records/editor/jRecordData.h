#pragma once
// The record data panel: one record's columns as a form of field items,
// read only while browsing and open for entry while adding or changing.
// The items are found by column name, never by position. Picture items
// have a menu (browse, capture, edit, automatic edit, clear, copy, paste,
// save) and image-path items one (browse, capture to a file named from
// the record).
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QFormLayout;
class QLineEdit;
class QMenu;
class clsDropDownLists;
class jPictureEntry;
class jRecordItem;

class jRecordData : public QWidget {
    Q_OBJECT
public:
    explicit jRecordData(QWidget* parent = nullptr);
    ~jRecordData() override;
    // The value lists the columns' formats name (the record view's).
    void setDropDownLists(std::shared_ptr<clsDropDownLists> lists);
    // Builds one item per column, labelled, limited and hidden as the
    // column's attributes say (found by column name), in the order of the
    // attributes' form positions where they have one.
    // Picture columns (binary) get a picture item.
    void setColumns(const QStringList& columns, const std::vector<clsZDOColumnAttributes>& attributes = {},
                    const QStringList& pictureColumns = {});
    // True: the next setColumns puts each item (caption and input) where
    // its column's stored bounds say, as the layout editor left it, and
    // the items without stored bounds below them; false: the items stand
    // one under the other in a form that fits their texts.
    void setStoredPlaces(bool on) { m_storedPlaces = on; }
    bool usesStoredPlaces() const { return m_storedPlaces; }
    void showRow(const clsKeyedTable::Row* row, const QStringList& columns);
    // Empties the items; for a new record the columns' default values
    // are entered.
    void clearEntries(bool withDefaults = false);
    // The captions of required columns left blank.
    QStringList missingRequired() const;
    // Why entered values cannot be stored, one text per item.
    // Checks the entries again and shows each reason at its item.
    QStringList refusals();
    void setEditable(bool editable);
    // Several records updated at once: each item shows a tick, and only the
    // ticked items are written.
    void setUpdateTicks(bool shown);
    QLineEdit* entry(const QString& column) const;
    jPictureEntry* pictureEntry(const QString& column) const;
    jRecordItem* item(const QString& column) const { return m_items.value(column); }
    // The entries as values by column: all of them, or (changedOnly) those
    // the user changed since the last showRow/clearEntries (while ticks are
    // shown: those ticked). An empty entry is a NULL.
    QHash<QString, QVariant> values(bool changedOnly) const;
    // Adds the texts typed into drop-down combos whose lists learn new
    // entries; true when a list changed.
    bool learnDropDownEntries();

    // The menus of a picture item and of an image-path item, built for that
    // item as they pop up (for the keyboard: Shift+F10 or the menu key on
    // the item).
    std::unique_ptr<QMenu> pictureMenu(jRecordItem* item);
    std::unique_ptr<QMenu> imagePathMenu(jRecordItem* item);
    // Only the commands that show or copy are offered while the source
    // cannot be written.
    void setReadOnlySource(bool readOnly) { m_readOnlySource = readOnly; }

signals:
    // A list learned an entry.
    void dropDownListsChanged();

private:
    void capturePath(jRecordItem* item);
    void savePicture(jRecordItem* item);
    QString fieldText(const QString& column) const;

    void placeStoredItems();

    QFormLayout* m_form = nullptr;
    // The boxes of the items while they stand at stored places.
    std::vector<QWidget*> m_frames;
    bool m_storedPlaces = false;
    QStringList m_columns;
    QHash<QString, jRecordItem*> m_items;
    QHash<QString, clsZDOColumnAttributes> m_attributes;
    std::shared_ptr<clsDropDownLists> m_lists;
    QByteArray m_copiedPicture;
    bool m_editable = false;
    bool m_ticks = false;
    bool m_readOnlySource = false;
};
