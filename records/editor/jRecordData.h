#pragma once
// The record data panel: one record's columns as labelled entries, read
// only while browsing and open for entry while adding or changing. The
// entries are found by column name, never by position.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QHash>
#include <QWidget>

class QFormLayout;
class QLineEdit;
class jPictureEntry;

class jRecordData : public QWidget {
    Q_OBJECT
public:
    explicit jRecordData(QWidget* parent = nullptr);
    // Builds one entry per column, labelled, limited and hidden as the
    // column's attributes say (found by column name).
    // Picture columns (binary) get a picture entry.
    void setColumns(const QStringList& columns, const std::vector<clsZDOColumnAttributes>& attributes = {},
                    const QStringList& pictureColumns = {});
    void showRow(const clsKeyedTable::Row* row, const QStringList& columns);
    // Empties the entries; for a new record the columns' default values
    // are entered.
    void clearEntries(bool withDefaults = false);
    // The captions of required columns left blank.
    QStringList missingRequired() const;
    void setEditable(bool editable);
    QLineEdit* entry(const QString& column) const { return m_entries.value(column); }
    jPictureEntry* pictureEntry(const QString& column) const { return m_pictures.value(column); }
    // The entries as values by column: all of them, or (changedOnly) those
    // the user changed since the last showRow/clearEntries. An empty entry
    // is a NULL.
    QHash<QString, QVariant> values(bool changedOnly) const;

private:
    QFormLayout* m_form = nullptr;
    QStringList m_columns;
    QHash<QString, QLineEdit*> m_entries;
    QHash<QString, jPictureEntry*> m_pictures;
    QHash<QString, clsZDOColumnAttributes> m_attributes;
};
