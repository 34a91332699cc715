#pragma once
// One page of a keyed table for a grid: a check-mark column, the record
// number "#" (the record's place in the list's order), then the table's
// columns by name. The check marks belong to record keys, not to
// grid rows, so a sorted list, another page or a row another desk inserted
// never shows a mark on a record the user did not choose.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

class clsZDORecordView;

class clsRecordPageModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Grid columns before the table's columns: the check marks and "#".
    static constexpr int kCheckColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kFirstDataColumn = 2;

    explicit clsRecordPageModel(QObject* parent = nullptr);
    // The grid column of a table column (named without regard to case), -1
    // for none; and the table column of a grid column.
    int columnOfName(const QString& name) const;
    QString nameOfColumn(int column) const;
    // "#" drawn as a link (blue, underlined): a click views the record.
    void setShowRecordLinks(bool links) { m_links = links; }
    bool showRecordLinks() const { return m_links; }
    // Picture columns show their picture instead of "Binary Data".
    void setShowPictures(bool pictures);
    // The 1-based place of a page row in the list's order (its "#"); and
    // the row of a place, -1 off the page. The rows stand in the order of
    // their places, ascending or descending (numberOrderDescending).
    int32_t positionOfRow(int32_t row) const
    {
        return m_page * m_pageSize + (m_descending ? int32_t(m_rows.size()) - row : row + 1);
    }
    int32_t rowOfPosition(int32_t position) const;
    // The page's rows shown from its last record to its first (a list
    // opens so: the page's newest records on top). The places, and with
    // them the pages, typed ranges and what is checked, stay as they are.
    void setNumberOrderDescending(bool descending);
    bool numberOrderDescending() const { return m_descending; }
    // "first-last of count" of the page shown; empty without records.
    QString pageRangeText() const;

    void setTable(clsKeyedTable* table);
    clsKeyedTable* table() const { return m_table; }
    void setPageSize(int32_t rows);
    int32_t pageSize() const { return m_pageSize; }
    // 0-based page; clamped to the pages there are. Re-reads the page; a
    // page that cannot be read keeps the rows shown (pageNotRead).
    void showPage(int32_t pageIndex);
    int32_t currentPage() const { return m_page; }
    int32_t pageCount() const;
    // Re-reads the count and the current page (the table may have changed).
    void reload();

    QVariant keyAt(int32_t row) const;
    // The key of the page's first record in the list's order (the bottom
    // row while the rows are shown from the last record); none without rows.
    QVariant firstKeyOfPage() const { return keyAt(m_descending ? int32_t(m_rows.size()) - 1 : 0); }
    int32_t rowOfKey(const QVariant& key) const;
    const clsKeyedTable::Row* rowAt(int32_t row) const;
    // The row of that key as the page read it, once after each read of the
    // page and only in the same action: what the form shows right after
    // moving to a page needs no second read; false (read it anew)
    // otherwise.
    bool takeFreshRow(const QVariant& key, clsKeyedTable::Row& row);

    // The checked records' keys, in the order they were checked.
    QList<QVariant> selectedKeys() const { return m_selected; }
    void setSelectedKeys(const QList<QVariant>& keys);
    void setChecked(const QVariant& key, bool checked);
    bool isChecked(const QVariant& key) const;
    // Checks the records as well as those already checked.
    void addChecked(const QList<QVariant>& keys);
    // Paints checked rows in the selection colour, so the list shows what
    // is picked rather than where the cursor is.
    void setMarkChecked(bool mark) { m_markChecked = mark; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A data column orders the whole list by its values (the places follow
    // that order, from page 1); "#" or the check marks put the rows of the
    // page in the order of their places, ascending or descending, and bring
    // back the list's own order when a column had ordered it.
    void sort(int column, Qt::SortOrder order) override;
    // Header texts by column name (without regard to case); a column
    // without one shows its name.
    void setColumnCaptions(const QHash<QString, QString>& captions);
    // How the cells of a column show its values, by column name (without
    // regard to case): formatted by the column's attributes; a column
    // without them shows the value's display text.
    void setColumnFormats(const QHash<QString, std::shared_ptr<const clsZDOColumnAttributes>>& formats);
    // The captions and formats the record view gives the table's columns.
    void showColumnsAs(const clsZDORecordView* view);

signals:
    void selectionChanged();
    void pageChanged(int32_t page, int32_t pageCount);
    // The page asked for could not be read (the table's error, as the
    // engine gave it: a server that does not answer): the rows shown, and
    // the page, stay as they were.
    void pageNotRead(const QString& why);
    // The rows may stand in another order or be others (sorted, read
    // again, another table): the records' places may have changed.
    void orderChanged();

private:
    // A value the page shows in a column formatted as a date that reads as
    // no date (it would show as an empty cell): told once per column, with
    // the record, the field and the text, after the events next run.
    void tellUnreadableDates();

    QHash<QString, QString> m_captions;
    QHash<QString, std::shared_ptr<const clsZDOColumnAttributes>> m_formats;
    QSet<QString> m_toldUnreadableDates;
    clsKeyedTable* m_table = nullptr;
    QList<clsKeyedTable::Row> m_rows;
    QList<QVariant> m_selected;
    // The checked keys, so that a row asks in constant time even when every
    // record of a large table is checked: whole numbers as numbers, other
    // keys by their text.
    struct CheckedKeys {
        QSet<qlonglong> numbers;
        QSet<QString> texts;
        void clear();
        void insert(const QVariant& key);
        void remove(const QVariant& key);
        bool contains(const QVariant& key) const;
    };
    CheckedKeys m_checked;
    int32_t m_pageSize = 50;
    int32_t m_page = 0;
    bool m_fresh = false;
    bool m_markChecked = false;
    bool m_links = true;
    bool m_pictures = false;
    bool m_descending = false;
    // A click on a data column's header ordered the list.
    bool m_columnSorted = false;
    QString m_numberCaption;
    // The page's pictures, decoded once per read of the page.
    mutable QHash<qint64, QImage> m_pictureCells;
};
