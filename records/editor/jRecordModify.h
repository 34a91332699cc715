#pragma once
// The record modify control: one record's field items open for entry while
// a record is added or changed, or several are changed at once. Picture
// items have a menu (browse, capture, edit, automatic edit, clear, copy,
// paste, save) and image-path items one (browse, capture to a file named
// from the record). It shows no preview of the design.
#include "records/editor/jRecordItemHost.h"

class QMenu;

class jRecordModify : public jRecordItemHost {
    Q_OBJECT
public:
    explicit jRecordModify(QWidget* parent = nullptr);
    // The captions of required columns left blank.
    QStringList missingRequired() const;
    // Why entered values cannot be stored, one text per item.
    // Checks the entries again and shows each reason at its item.
    QStringList refusals();
    // Gives the focus to the first item the user can enter (a new record's
    // first field); false when there is none.
    bool focusFirstEntry();
    // Several records updated at once: each item shows a tick, and only the
    // ticked items are written.
    void setUpdateTicks(bool shown);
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
    std::unique_ptr<QMenu> pictureMenu(jRecordItem* item) override;
    std::unique_ptr<QMenu> imagePathMenu(jRecordItem* item);
    // Only the commands that show or copy are offered while the source
    // cannot be written.
    void setReadOnlySource(bool readOnly) { m_readOnlySource = readOnly; }

signals:
    // A list learned an entry.
    void dropDownListsChanged();

protected:
    void itemAdded(jRecordItem* item) override;

private:
    void capturePath(jRecordItem* item);
    void savePicture(jRecordItem* item);
    QString fieldText(const QString& column) const;

    bool m_ticks = false;
    bool m_readOnlySource = false;
};
